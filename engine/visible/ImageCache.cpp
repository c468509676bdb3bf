#include "engine/visible/ImageCache.h"

#include "engine/formats/PixelAccess.h"
#include "engine/memory/LargeBuffers.h"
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
    // The whole photo once it is copied in, as the copy is not read whole while it runs.
    AwaitCopyOf(path);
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
    const bool cached = !key.isEmpty() && path == key;
    const bool beingCopied = !copyingKey.isEmpty() && path == copyingKey;
    if (!(cached || beingCopied) || area.isEmpty()
        || !QRect(0, 0, int(properties.Width), int(properties.Height)).contains(area))
        return false;
    if (beingCopied) {
        if (!LoadAreaBeingCopied(area, image))
            return false;
        out = properties;
        return true;
    }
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
    const QMutexLocker oneAtATime(&writing);
    // The image handed in is shared with the engine object: work on a copy.
    const Magick::Image image = source;
    {
        QMutexLocker locker(&lock);
        if (!key.isEmpty() && path == key)
            return;
        pixels.clear();
        key.clear();
        properties = given;
        try {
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
        } catch (const std::exception& e) {
            LogDebug("CIMImageCache::Write", QString("! ") + e.what());
            return;
        }
        // Parts of the photo are read while it is copied (a zoom's visible area).
        copying = image;
        copyingKey = path;
    }
    const QByteArray bytes = CopyIn(image, abort);
    QMutexLocker locker(&lock);
    copying = Magick::Image();
    copyingKey.clear();
    if (bytes.isEmpty())
        return;
    pixels = bytes;
    key = path;
}

QByteArray CIMImageCache::CopyIn(const Magick::Image& image, const std::atomic<bool>* abort)
{
    try {
        // In bands of rows, so that an abort stops a copy of a large photo at once.
        const int width = int(image.columns());
        const int height = int(image.rows());
        QByteArray bytes;
        for (int y = 0; y < height; y += BandRows) {
            if (abort && abort->load()) {
                LogDebug("CIMImageCache::Write", "- Aborted");
                return QByteArray();
            }
            const QByteArray band = PixelAccess::Read(image, QRect(0, y, width, std::min(BandRows, height - y)), "RGBA");
            if (band.isEmpty())
                return QByteArray();
            if (bytes.isEmpty())
                LargeBuffers::Reserve(bytes, qsizetype(width) * height * 4);
            bytes.append(band);
        }
        LogDebug("CIMImageCache::Write",
                 QString::asprintf("Size: %d / channels: %d", int(bytes.size()), 4));
        return bytes;
    } catch (const std::exception& e) {
        LogDebug("CIMImageCache::Write", QString("! ") + e.what());
        return QByteArray();
    }
}

bool CIMImageCache::LoadAreaBeingCopied(const QRect& area, Magick::Image& image) const
{
    try {
        // The same conversion as the copy's, so the same pixels as the cache will give.
        const QByteArray part = PixelAccess::Read(copying, area, "RGBA");
        if (part.isEmpty())
            return false;
        Magick::Image rebuilt = PixelAccess::FromRgba(area.width(), area.height(), part);
        rebuilt.matte(properties.HasAlpha);
        image = rebuilt;
        return true;
    } catch (const std::exception& e) {
        LogDebug("CIMImageCache::LoadAreaBeingCopied", QString("! ") + e.what());
        return false;
    }
}

void CIMImageCache::AwaitCopyOf(const QString& path) const
{
    {
        const QMutexLocker locker(&lock);
        if (copyingKey.isEmpty() || path != copyingKey)
            return;
    }
    const QMutexLocker waited(&writing);
}

void CIMImageCache::Clear()
{
    // After a copy running now, which would fill the cache again.
    const QMutexLocker oneAtATime(&writing);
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

bool CIMImageCache::HasAreas(const QString& path) const
{
    QMutexLocker locker(&lock);
    return !path.isEmpty() && (path == key || path == copyingKey);
}
