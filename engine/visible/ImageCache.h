#pragma once
#include "engine/formats/ImageProperties.h"

#include <Magick++.h>
#include <QByteArray>
#include <QRect>
#include <QMutex>
#include <QString>
#include <atomic>

// The previews' one-entry decode cache: the photo last read in preview mode, kept as 8-bit
// RGBA bytes with its properties, so that re-filtering the same photo skips decoding.
// One process-wide instance, used by several render threads. One Write runs at a time; while it
// copies a photo in (up to a second for 50 MP on a busy machine), parts of that photo can be read
// already (CheckAndLoadArea), from the decoded photo being copied, with the same pixels.
class CIMImageCache
{
public:
    static CIMImageCache* GetInstance();

    // True when path is the cached one (case-sensitive): image is rebuilt from the cached
    // bytes and properties receive the cached record.
    bool CheckAndLoad(const QString& path, Magick::Image& image, SImageProperties& properties);
    // The same for the part area of the cached photo only (its pixels as CheckAndLoad gives
    // them), also while Write copies that photo in; false also when area is not inside it.
    bool CheckAndLoadArea(const QString& path, const QRect& area, Magick::Image& image,
                          SImageProperties& properties);
    // Stores a copy of the image under path with the given properties, unless path is the
    // cached one already. A grey image is not cached and empties the cache. With abort, the
    // copy stops as soon as it is set, and the cache is left empty.
    void Write(const QString& path, const Magick::Image& image, const SImageProperties& properties,
               const std::atomic<bool>* abort = nullptr);
    void Clear();
    // The photo cached whole (empty while a Write copies one in).
    QString Key() const;
    // True when CheckAndLoadArea can read parts of path: it is cached or being copied in.
    bool HasAreas(const QString& path) const;

private:
    CIMImageCache() = default;

    // The photo's pixels as the cache holds them; empty when abort was set or a read failed.
    static QByteArray CopyIn(const Magick::Image& image, const std::atomic<bool>* abort);
    // Under lock: area of the photo being copied in, as the cache will hold it.
    bool LoadAreaBeingCopied(const QRect& area, Magick::Image& image) const;
    // Waits for a Write of path that is copying it in.
    void AwaitCopyOf(const QString& path) const;

    mutable QMutex writing;   // held by Write from start to end: one at a time
    mutable QMutex lock;      // guards the fields below, held only briefly
    QByteArray pixels;        // Width x Height x 4 bytes, RGBA
    QString key;
    SImageProperties properties;
    // The photo a Write copies in (shared with the caller, which leaves it untouched meanwhile),
    // with properties already set for it; no key: none.
    Magick::Image copying;
    QString copyingKey;
};
