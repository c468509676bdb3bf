#include "preview/WorkingCopy.h"

#include "engine/visible/BandedScale.h"
#include "engine/visible/ImageCache.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/PhotoSnapshot.h"
#include "engine/formats/RawReader.h"
#include "engine/formats/UprightPhoto.h"
#include "model/FilterDescription.h"
#include "model/FilterViews.h"
#include "model/Utils.h"

#include <atomic>
#include <cmath>
#include <cstring>

namespace WorkingCopy {

namespace {

std::atomic<int> applied{0};

bool IsJpeg(const QString& path)
{
    const QString extension = ImageInput::Extension(path);
    return extension == "JPG" || extension == "JPEG" || extension == "JPE";
}

}

QSize PhotoSize(const QString& path)
{
    // One read of the photo's bytes for its size.
    const PhotoSnapshot::CHold hold;
    // RAW files are not pinged (ImageMagick would start its RAW delegate): LibRaw tells.
    const int reader = CImageManager().GetReader(path);
    if (reader == 2) {
        const QSize size = RawReader::Size(path);
        return size.width() > 1000000 || size.height() > 1000000 ? QSize() : size;
    }
    if (reader != 1)
        return QSize();
    const QByteArray file = ImageInput::SafeInputPath(path);
    if (file.isEmpty())
        return QSize();
    const ImageInput::SPing ping = ImageInput::Ping(file);
    if (ping.Frames.isEmpty())
        return QSize();
    const ImageInput::SFrame& frame = ping.Frames.first();
    if (frame.Width <= 0 || frame.Height <= 0 || frame.Width > 1000000 || frame.Height > 1000000)
        return QSize();
    return UprightPhoto::ShownSize(QSize(int(frame.Width), int(frame.Height)), frame.Orientation);
}

QSize CopySize(QSize photoSize, double zoom)
{
    if (photoSize.isEmpty() || !(zoom > 0) || zoom / 100.0 > LargestShare)
        return QSize();
    const double share = zoom / 100.0;
    return QSize(std::max(1, int(std::ceil(photoSize.width() * share - 1e-9))),
                 std::max(1, int(std::ceil(photoSize.height() * share - 1e-9))));
}

double Factor(QSize copySize, QSize photoSize)
{
    return photoSize.width() > 0 ? double(copySize.width()) / photoSize.width() : 1.0;
}

bool IsScalable(const SFilterRecord& record)
{
    const FilterDescription::SFilter* filter = FilterDescription::Find(record.Id);
    // A filter that stores values none of which is described may hold lengths.
    return filter && (filter->ValueCount == 0 || !filter->Values.isEmpty());
}

bool IsScalable(const QList<SFilterRecord>& records)
{
    for (const SFilterRecord& record : records) {
        if (record.Active && !IsScalable(record))
            return false;
    }
    return true;
}

SFilterRecord Scaled(const SFilterRecord& record, double factor)
{
    return FilterDescription::ScaledLengths(record, factor);
}

bool Apply(CImageManager& engine, const SFilterRecord& record, double factor)
{
    const QSize before(int(engine.Image().columns()), int(engine.Image().rows()));
    // Frames are resized by a quick smooth scale on the copy only; the engine's later
    // full-size renders resize them as the written photos do.
    engine.Filters().QuickFrames = true;
    ++applied;
    const bool ok = engine.ApplyFilter(Scaled(record, factor));
    engine.Filters().QuickFrames = false;
    if (!ok)
        return false;
    if (record.Id != FilterId::Rotate)
        return true;
    const double degrees = SRotateValues::Read(record).Degrees;
    if (!std::isfinite(degrees) || std::fmod(degrees, 90.0) == 0)
        return true;
    try {
        Magick::Image& image = engine.Image();
        const QSize after(int(image.columns()), int(image.rows()));
        if (after == before)
            return true;   // the turn's condition left the photo as it was
        const double radians = std::fmod(degrees, 360.0) * M_PI / 180.0;
        const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
        const QSize box(std::min(after.width(), int(std::ceil(before.width() * c + before.height() * s))),
                        std::min(after.height(), int(std::ceil(before.width() * s + before.height() * c))));
        if (box != after) {
            // The crop is measured on the picture itself, not on the canvas the turn left.
            image.page(Magick::Geometry(0, 0, 0, 0));
            image.crop(Magick::Geometry(size_t(box.width()), size_t(box.height()),
                                        (after.width() - box.width()) / 2,
                                        (after.height() - box.height()) / 2));
            image.page(Magick::Geometry(0, 0, 0, 0));
        }
    } catch (const std::exception& e) {
        LogDebug("WorkingCopy::Apply", QString("! ") + e.what());
    }
    return true;
}

int Applied()
{
    return applied;
}

bool IsRandom(const SFilterRecord& record)
{
    const FilterDescription::SFilter* filter = FilterDescription::Find(record.Id);
    if (!filter)
        return false;
    for (const FilterDescription::SValue& value : filter->Values) {
        if (std::strcmp(value.Name, "RandomStyle") == 0 && value.Place >= 0
            && value.Place < SFilterRecord::MaxValues)
            return FilterDescription::StoredValue(record, value.Place) != 0;
    }
    return false;
}

bool Read(const QString& path, QSize copySize, CImageManager& into)
{
    if (copySize.isEmpty())
        return false;
    // The plan and the decode learn from one read of the photo's bytes.
    const PhotoSnapshot::CHold hold;
    CImageManager reader;
    if (reader.GetReader(path) == 2) {
        // A copy of at most half the photo's sides comes from LibRaw's half-size decode.
        const QSize photoSize = RawReader::Size(path);
        SReducedDecode plan;
        plan.RawHalfSize = !photoSize.isEmpty() && copySize.width() * 2 <= photoSize.width()
                           && copySize.height() * 2 <= photoSize.height();
        reader.SetReducedDecode(plan);
    } else if (IsJpeg(path)) {
        const QByteArray file = ImageInput::SafeInputPath(path);
        const ImageInput::SPing ping = file.isEmpty() ? ImageInput::SPing() : ImageInput::Ping(file);
        if (!ping.Frames.isEmpty() && ping.Coder == "JPEG") {
            const ImageInput::SFrame& frame = ping.Frames.first();
            SReducedDecode plan;
            plan.FullSize = QSize(int(frame.Width), int(frame.Height));
            // The hint is in the file's stored orientation; the read turns the photo upright.
            plan.Hint = UprightPhoto::SwapsSides(frame.Orientation) ? copySize.transposed() : copySize;
            reader.SetReducedDecode(plan);
        }
    }
    // The scaled decode gives at least the size asked for, at most twice it.
    if (!reader.Read(path) || !reader.Image().isValid() || !ScaleDown(reader, copySize))
        return false;
    into = reader;
    return true;
}

bool ReadDecoded(const QString& path, QSize copySize, CImageManager& into)
{
    // A preview-mode read takes the photo from the cache; one that another render replaced
    // meanwhile is decoded (and cached) as that render's read would have.
    if (copySize.isEmpty() || CIMImageCache::GetInstance()->Key() != path)
        return false;
    CImageManager reader;
    reader.SetPreviewMode(true);
    if (!reader.Read(path) || !reader.Image().isValid())
        return false;
    // The cache holds the photo upright at its full size: at least the copy's sides.
    const QSize photo(int(reader.Image().columns()), int(reader.Image().rows()));
    if (photo.width() < copySize.width() || photo.height() < copySize.height() || !ScaleDown(reader, copySize))
        return false;
    into = reader;
    return true;
}

bool ScaleDown(CImageManager& copy, QSize copySize)
{
    try {
        Magick::Image& image = copy.Image();
        // Box averaging (at most halving) is smooth, and made in bands side by side it takes
        // some milliseconds where ImageMagick's own took a tenth of a second at 2x.
        if ((int(image.columns()) != copySize.width() || int(image.rows()) != copySize.height())
            && !BandedScale::Scale(image, copySize, BandedScale::ThreadsBesideWindow()))
            return false;
    } catch (const std::exception& e) {
        LogDebug("WorkingCopy::ScaleDown", QString("! ") + e.what());
        return false;
    }
    return int(copy.Image().columns()) == copySize.width() && int(copy.Image().rows()) == copySize.height();
}

QSize FullSize(QSize copyResult, QSize copySize, QSize photoSize)
{
    if (copyResult == copySize)
        return photoSize;
    const double fx = photoSize.width() > 0 ? double(copySize.width()) / photoSize.width() : 1.0;
    const double fy = photoSize.height() > 0 ? double(copySize.height()) / photoSize.height() : 1.0;
    return QSize(std::max(1, int(std::lround(copyResult.width() / fx))),
                 std::max(1, int(std::lround(copyResult.height() / fy))));
}

}
