#include "engine/FrameDrawingCache.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <list>
#include <utility>

namespace FrameDrawingCache {

namespace {

struct SEntry
{
    SKey Key;
    SPrepared Prepared;
};

QMutex& Lock()
{
    static QMutex lock;
    return lock;
}

// The most recently used first.
std::list<SEntry>& Entries()
{
    static std::list<SEntry> entries;
    return entries;
}

qint64 Total()
{
    qint64 total = 0;
    for (const SEntry& entry : Entries())
        total += entry.Prepared.Bytes();
    return total;
}

} // namespace

bool SKey::operator==(const SKey& other) const
{
    return File == other.File && FileSize == other.FileSize && Modified == other.Modified
           && Size == other.Size && Turned == other.Turned && Quick == other.Quick;
}

qint64 SPrepared::Bytes() const
{
    // ImageMagick holds 16 bits for each of red, green, blue and opacity.
    return qint64(Picture.columns()) * qint64(Picture.rows()) * 8 + Alpha.size() + Quick.sizeInBytes();
}

SKey KeyOf(const QString& file, QSize size, bool turned, bool quick)
{
    SKey key;
    const QFileInfo info(file);
    if (!info.isFile())
        return key;
    key.File = info.absoluteFilePath();
    key.FileSize = info.size();
    key.Modified = info.lastModified().toMSecsSinceEpoch();
    key.Size = size;
    key.Turned = turned;
    key.Quick = quick;
    return key;
}

bool Find(const SKey& key, SPrepared& out)
{
    if (!key.IsValid())
        return false;
    QMutexLocker locker(&Lock());
    std::list<SEntry>& entries = Entries();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->Key == key) {
            entries.splice(entries.begin(), entries, it);
            out = entries.front().Prepared;
            return true;
        }
    }
    return false;
}

void Store(const SKey& key, const SPrepared& prepared)
{
    if (!key.IsValid() || prepared.Bytes() > MostBytes)
        return;
    QMutexLocker locker(&Lock());
    std::list<SEntry>& entries = Entries();
    entries.remove_if([&](const SEntry& entry) { return entry.Key == key; });
    entries.push_front(SEntry{key, prepared});
    while (entries.size() > size_t(MostEntries) || Total() > MostBytes)
        entries.pop_back();
}

void Clear()
{
    QMutexLocker locker(&Lock());
    Entries().clear();
}

int Count()
{
    QMutexLocker locker(&Lock());
    return int(Entries().size());
}

qint64 HeldBytes()
{
    QMutexLocker locker(&Lock());
    return Total();
}

} // namespace FrameDrawingCache
