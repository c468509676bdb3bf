#pragma once
#include "engine/ImageProperties.h"

#include <Magick++.h>
#include <QByteArray>
#include <QRect>
#include <QMutex>
#include <QString>
#include <atomic>

// The previews' one-entry decode cache: the photo last read in preview mode, kept as 8-bit
// RGBA bytes with its properties, so that re-filtering the same photo skips decoding.
// One process-wide instance; every operation holds its lock, as several render threads use it.
class CIMImageCache
{
public:
    static CIMImageCache* GetInstance();

    // True when path is the cached one (case-sensitive): image is rebuilt from the cached
    // bytes and properties receive the cached record.
    bool CheckAndLoad(const QString& path, Magick::Image& image, SImageProperties& properties);
    // The same for the part area of the cached photo only (its pixels as CheckAndLoad gives
    // them); false also when area is not inside the photo.
    bool CheckAndLoadArea(const QString& path, const QRect& area, Magick::Image& image,
                          SImageProperties& properties);
    // Stores a copy of the image under path with the given properties, unless path is the
    // cached one already. A grey image is not cached and empties the cache. With abort, the
    // copy stops as soon as it is set, and the cache is left empty.
    void Write(const QString& path, const Magick::Image& image, const SImageProperties& properties,
               const std::atomic<bool>* abort = nullptr);
    void Clear();
    QString Key() const;

private:
    CIMImageCache() = default;

    mutable QMutex lock;
    QByteArray pixels;        // Width x Height x 4 bytes, RGBA
    QString key;
    SImageProperties properties;
};
