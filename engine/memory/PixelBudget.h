#pragma once
#include <QMutex>
#include <QWaitCondition>
#include <QtGlobal>

#include <functional>

// The pixel memory a batch may hold at once, shared by its workers. Before a worker decodes a
// photo it takes the bytes the photo will need at its peak; when the others hold too much for
// them to fit it waits until they give theirs back; a photo that needs more than the whole
// budget is refused at once. Each worker holds at most one photo's bytes at a time, so a
// waiting worker always gets its turn once the others have finished their photos.
class CPixelBudget
{
public:
    explicit CPixelBudget(qint64 bytes);

    enum class EGrant
    {
        Granted,
        TooLarge,   // more than the whole budget: the photo can never fit
        Stopped,    // stop() said so while waiting
    };
    // Takes `bytes` (0 or less takes nothing), waiting while they do not fit beside what the
    // others hold; asks stop() at least every 100 ms while it waits. beforeWait, when given, is
    // called once (without the budget's lock) before the first wait: the waiting worker lets go
    // of what it holds that no share counts yet. held: what the caller holds already, which the
    // request takes the place of; kept while the request fits at once, else given back (after
    // beforeWait) so that a waiting worker holds nothing. Granted: the caller holds `bytes` in
    // all; otherwise nothing.
    EGrant Acquire(qint64 bytes, const std::function<bool()>& stop,
                   const std::function<void()>& beforeWait = {}, qint64 held = 0);
    // Takes `bytes` only when they fit now, for what a cache keeps beside the photos.
    bool TryAcquire(qint64 bytes);
    // Gives back what Acquire or TryAcquire took.
    void Release(qint64 bytes);
    // Asked, without the budget's lock, while a request does not fit: a cache that took bytes
    // with TryAcquire gives them back, so that photos go before kept pictures.
    void SetReclaim(std::function<void()> reclaim);

    qint64 Total() const { return TotalBytes; }
    qint64 InUse() const;
    // The most bytes held at once since the budget was made.
    qint64 Peak() const;

private:
    const qint64 TotalBytes;
    mutable QMutex Lock;
    QWaitCondition Released;
    qint64 Held = 0;
    qint64 Most = 0;
    std::function<void()> Reclaim;
};
