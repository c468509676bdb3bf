#include "engine/ImageCache.h"

#include "engine/PixelAccess.h"
#include "model/Utils.h"

#include <QMutexLocker>

#include <algorithm>

namespace {

// Rows copied between two looks at the abort flag (a few milliseconds of work).
constexpr int BandRows = 256;

}

CIMImageCache* CIMImageCache::GetInstance()
{
    // Never destroyed: render threads may still be finishing while the program exits.
    static CIMImageCache* instance = new CIMImageCache();
    return instance;
}

bool CIMImageCache::CheckAndLoad(const QString& path, Magick::Image& image,
                                 SImageProperties& out)
{
    LogDebug("CIMImageCache::CheckAndLoad");
    QMutexLocker locker(&lock);
    if (key.isEmpty() || path != key)
        return false;
    LogDebug("CIMImageCache::CheckAndLoad",
             QString::asprintf("properties.width x height: %d x %d", int(properties.Width),
                               int(properties.Height)));
    try {
        LogDebug("CIMImageCache::CheckAndLoad",
                 QString::asprintf("Size: %d / channels: %d", int(pixels.size()), 4));
        Magick::Image rebuilt = PixelAccess::FromRgba(int(properties.Width),
                                                      int(properties.Height), pixels);
        rebuilt.matte(properties.HasAlpha);
        rebuilt.attribute("EXIF:DateTimeOriginal", properties.DateTime.toStdString());
        rebuilt.attribute("EXIF:Make", properties.Make.toStdString());
        rebuilt.attribute("EXIF:Model", properties.Model.toStdString());
        rebuilt.resolutionUnits(properties.ResolutionUnit == 1
                                    ? Magick::PixelsPerInchResolution
                                    : Magick::PixelsPerCentimeterResolution);
        rebuilt.density(Magick::Geometry(size_t(properties.XResolution),
                                         size_t(properties.YResolution)));
        if (properties.Orientation >= 1 && properties.Orientation <= 8)
            rebuilt.orientation(Magick::OrientationType(properties.Orientation));
        image = rebuilt;
        out = properties;
        return true;
    } catch (const std::exception& e) {
        LogDebug("CIMImageCache::CheckAndLoad", QString("! ") + e.what());
        return false;
    }
}

bool CIMImageCache::CheckAndLoadArea(const QString& path, const QRect& area, Magick::Image& image,
                                     SImageProperties& out)
{
    QMutexLocker locker(&lock);
    if (key.isEmpty() || path != key || area.isEmpty()
        || !QRect(0, 0, int(properties.Width), int(properties.Height)).contains(area))
        return false;
    try {
        QByteArray part;
        part.reserve(qsizetype(area.width()) * area.height() * 4);
        const qsizetype rowBytes = qsizetype(properties.Width) * 4;
        for (int y = area.top(); y <= area.bottom(); ++y)
            part.append(pixels.constData() + y * rowBytes + qsizetype(area.left()) * 4, qsizetype(area.width()) * 4);
        Magick::Image rebuilt = PixelAccess::FromRgba(area.width(), area.height(), part);
        rebuilt.matte(properties.HasAlpha);
        image = rebuilt;
        out = properties;
        return true;
    } catch (const std::exception& e) {
        LogDebug("CIMImageCache::CheckAndLoadArea", QString("! ") + e.what());
        return false;
    }
}

void CIMImageCache::Write(const QString& path, const Magick::Image& source,
                          const SImageProperties& given, const std::atomic<bool>* abort)
{
    LogDebug("CIMImageCache::Write");
    QMutexLocker locker(&lock);
    if (!key.isEmpty() && path == key)
        return;

    pixels.clear();
    key.clear();
    properties = given;
    try {
        // The image handed in is shared with the engine object: work on a copy.
        Magick::Image image = source;
        if (image.colorSpace() == Magick::GRAYColorspace) {
            LogDebug("CIMImageCache::Write",
                     "Image has less than 3 channels and we will not cache it!");
            return;
        }
        properties.Width = int64_t(image.columns());
        properties.Height = int64_t(image.rows());
        properties.HasAlpha = image.matte();
        properties.DateTime = QString::fromStdString(image.attribute("EXIF:DateTimeOriginal"));
        properties.Make = QString::fromStdString(image.attribute("EXIF:Make"));
        properties.Model = QString::fromStdString(image.attribute("EXIF:Model"));
        properties.XResolution = image.xResolution();
        properties.YResolution = image.yResolution();
        properties.ResolutionUnit =
            image.resolutionUnits() == Magick::PixelsPerCentimeterResolution ? 2 : 1;
        const int orientation = int(image.orientation());
        properties.Orientation = (orientation >= 2 && orientation <= 8) ? orientation : 1;

        // In bands of rows, so that an abort stops a copy of a large photo at once.
        const int width = int(image.columns());
        const int height = int(image.rows());
        QByteArray bytes;
        for (int y = 0; y < height; y += BandRows) {
            if (abort && abort->load()) {
                LogDebug("CIMImageCache::Write", "- Aborted");
                return;
            }
            const QByteArray band = PixelAccess::Read(image, QRect(0, y, width, std::min(BandRows, height - y)), "RGBA");
            if (band.isEmpty())
                return;
            if (bytes.isEmpty())
                bytes.reserve(qsizetype(width) * height * 4);
            bytes.append(band);
        }
        LogDebug("CIMImageCache::Write",
                 QString::asprintf("Size: %d / channels: %d", int(bytes.size()), 4));
        if (bytes.isEmpty())
            return;
        pixels = bytes;
        key = path;
    } catch (const std::exception& e) {
        LogDebug("CIMImageCache::Write", QString("! ") + e.what());
        pixels.clear();
        key.clear();
    }
}

void CIMImageCache::Clear()
{
    QMutexLocker locker(&lock);
    pixels.clear();
    key.clear();
    properties = SImageProperties();
}

QString CIMImageCache::Key() const
{
    QMutexLocker locker(&lock);
    return key;
}
