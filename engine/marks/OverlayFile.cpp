#include "engine/marks/OverlayFile.h"

#include "engine/formats/ImageInput.h"
#include "engine/formats/PhotoSnapshot.h"
#include "engine/formats/PixelAccess.h"
#include "model/Utils.h"

namespace OverlayFile {

bool Load(Magick::Image& cache, Magick::Image& out, QString& cacheKey, const QString& path,
          bool applyOpacity, float opacityPercent)
{
    const QString logName = QStringLiteral("CImageFilters::LoadImage");
    if (cache.columns() != 0 && path == cacheKey) {
        out = cache;
    } else {
        // Only the absolute path of an existing regular file reaches ImageMagick: a relative
        // name could otherwise select a coder ("text:", "msl:") instead of naming a file.
        // The checks and the decode read one version of the file, never mapped.
        const PhotoSnapshot::CHold hold;
        const QByteArray file = ImageInput::SafeInputPath(path);
        if (file.isEmpty() || !ImageInput::WithinPixelLimits(file))
            return false;
        Magick::Image read;
        read.subImage(0);   // only the first frame of an animation or a multi-page file
        read.subRange(1);
        try {
            ImageInput::ReadSnapshot(read, file, false);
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

} // namespace OverlayFile
