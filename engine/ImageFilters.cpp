#include "engine/ImageFilters.h"

#include "engine/ColourMarks.h"
#include "engine/FilterRegistry.h"
#include "engine/FilterResultSize.h"
#include "engine/FilterWork.h"
#include "engine/ImageInput.h"
#include "engine/PixelAccess.h"
#include "engine/PixelLimits.h"
#include "model/Utils.h"

CImageFilters::CImageFilters()
{
    // Caches start empty and styles at -1 through the member initialisers.
    Path.clear();
    Record.Name.clear();
}

CImageFilters::~CImageFilters() = default;

bool CImageFilters::Apply()
{
    if (Target == nullptr || Target->columns() == 0 || Target->rows() == 0)
        return false;
    const CFilterWork* const filter = FilterRegistry::Find(Record.Id);
    if (filter == nullptr)
        return false;   // no filter has this id

    // A result the pixel memory cannot hold is refused before any of it is made: ImageMagick
    // would refuse it too, but only after the filter had worked on it for a while.
    const FilterResultSize::SSize result =
        FilterResultSize::Of(Record, double(Target->columns()), double(Target->rows()));
    if (!PixelLimits::WithinLimits(result.Width, result.Height)) {
        LogDebug(QStringLiteral("CImageFilters::Apply"),
                 QStringLiteral("! ImageFilters::Apply Error: the result would be %1 x %2 pixels, "
                                "more than the %3 megapixels (%4 a side) a picture may have")
                     .arg(result.Width, 0, 'f', 0).arg(result.Height, 0, 'f', 0)
                     .arg(PixelLimits::MaxArea() / 1000000).arg(PixelLimits::MaxSide()));
        return false;
    }

    // Magick images share their pixels until one is changed, so the copy is cheap; a filter
    // that fails half-way (a crop outside the photo turns it into 1×1) must not leave its
    // half-done work in the photo that is then written.
    Magick::Image* const original = Target;
    Magick::Image work(*original);
    Target = &work;

    bool ok = false;
    try {
        if (ColourMarks::DrawsColour(Record.Id))
            ColourMarks::MakeRgb(work);
        ok = filter->Apply(*this);
    } catch (const Magick::Exception& e) {
        LogDebug(QStringLiteral("CImageFilters::Apply"),
                 QStringLiteral("! ImageFilters::Apply Error: ") + QString::fromLocal8Bit(e.what()));
        ok = false;
    } catch (...) {
        ok = false;
    }

    Target = original;
    if (ok)
        *original = work;
    return ok;
}

// The filters by name: each runs on *Target without Apply's copy and size check.
bool CImageFilters::ApplyCustomMask() { return Run(FilterId::Mask); }
bool CImageFilters::ApplyRaise() { return Run(FilterId::Raise); }
bool CImageFilters::ApplyShadow() { return Run(FilterId::Shadow); }
bool CImageFilters::ApplySimpleBorder() { return Run(FilterId::SimpleBorder); }
bool CImageFilters::AutoRotate() { return Run(FilterId::AutoRotate); }
bool CImageFilters::Crop() { return Run(FilterId::Crop); }
bool CImageFilters::Resize() { return Run(FilterId::Resize); }
bool CImageFilters::Rotate() { return Run(FilterId::Rotate); }

bool CImageFilters::Run(int32_t id)
{
    return FilterRegistry::Find(id)->Apply(*this);
}

bool CImageFilters::LoadImage(Magick::Image& cache, Magick::Image& out, QString& cacheKey,
                              QString path, bool applyOpacity, float opacityPercent)
{
    const QString logName = QStringLiteral("CImageFilters::LoadImage");
    if (cache.columns() != 0 && path == cacheKey) {
        out = cache;
    } else {
        // Only the absolute path of an existing regular file reaches ImageMagick: a relative
        // name could otherwise select a coder ("text:", "msl:") instead of naming a file.
        const QByteArray file = ImageInput::SafeInputPath(path);
        if (file.isEmpty() || !ImageInput::WithinPixelLimits(file))
            return false;
        Magick::Image read;
        read.subImage(0);   // only the first frame of an animation or a multi-page file
        read.subRange(1);
        try {
            read.read(file.toStdString());
        } catch (const Magick::Warning& warning) {
            LogDebug(logName, QStringLiteral("Warning: ") + QString::fromLocal8Bit(warning.what()));
        } catch (const std::exception& e) {
            ImageInput::NoteGhostscriptFailure(file);
            LogDebug(logName, QStringLiteral("An unknown error occured while loading the watermark image."));
            return false;
        } catch (...) {
            LogDebug(logName, QStringLiteral("An unknown error occured while loading the watermark image."));
            return false;
        }
        if (read.columns() == 0 || read.rows() == 0) {
            LogDebug(logName, QStringLiteral("An unknown error occured while loading the watermark image."));
            return false;
        }
        cache = read;
        cacheKey = path;
        out = read;
    }

    out.matte(true);
    if (applyOpacity) {
        // Whole percentages give exact steps: 100 % removes 255, so the overlay vanishes.
        const int d = int(double(opacityPercent) * 255.0 / 100.0);
        if (d != 0) {
            QByteArray alpha = PixelAccess::Read(out, "A");
            for (char& a : alpha) {
                const int value = qBound(0, int(uchar(a)) - d, 255);
                a = char(value);
            }
            PixelAccess::Write(out, alpha, "A");
        }
    }
    return true;
}
