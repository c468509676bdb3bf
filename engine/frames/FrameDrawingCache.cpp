#include "engine/frames/FrameDrawingCache.h"

#include "engine/memory/PixelBudget.h"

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
    qint64 Charged = 0;   // taken from the budget for it
};

CPixelBudget* budget = nullptr;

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

void GiveBack(const SEntry& entry)
{
    if (budget)
        budget->Release(entry.Charged);
}

// Under the lock.
void DropAll()
{
    for (const SEntry& entry : Entries())
        GiveBack(entry);
    Entries().clear();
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
    entries.remove_if([&](const SEntry& entry) {
        if (!(entry.Key == key))
            return false;
        GiveBack(entry);
        return true;
    });
    SEntry entry{key, prepared};
    if (budget) {
        // Older pictures make room for it where they can; without room it is made again.
        entry.Charged = prepared.Bytes();
        while (!budget->TryAcquire(entry.Charged)) {
            if (entries.empty())
                return;
            GiveBack(entries.back());
            entries.pop_back();
        }
    }
    entries.push_front(entry);
    while (entries.size() > size_t(MostEntries) || Total() > MostBytes) {
        GiveBack(entries.back());
        entries.pop_back();
    }
}

void Clear()
{
    QMutexLocker locker(&Lock());
    DropAll();
}

void ChargeTo(CPixelBudget* to)
{
    QMutexLocker locker(&Lock());
    DropAll();
    budget = to;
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
