#include "engine/memory/PixelBudget.h"

#include <QMutexLocker>

#include <algorithm>
#include <utility>

namespace {
constexpr unsigned long pollMs = 100;
}

CPixelBudget::CPixelBudget(qint64 bytes)
    : TotalBytes(std::max<qint64>(0, bytes))
{
}

CPixelBudget::EGrant CPixelBudget::Acquire(qint64 bytes, const std::function<bool()>& stop,
                                           const std::function<void()>& beforeWait, qint64 held)
{
    held = std::max<qint64>(0, held);
    if (bytes <= 0 || bytes > TotalBytes) {
        Release(held);
        return bytes <= 0 ? EGrant::Granted : EGrant::TooLarge;
    }
    QMutexLocker locker(&Lock);
    bool letGo = false;
    while (Held - held > TotalBytes - bytes) {
        if (Reclaim) {
            const std::function<void()> reclaim = Reclaim;
            locker.unlock();
            reclaim();
            locker.relock();
            if (Held - held <= TotalBytes - bytes)
                break;
        }
        if (!letGo) {
            letGo = true;
            if (beforeWait) {
                locker.unlock();
                beforeWait();
                locker.relock();
            }
            // What it held goes back once its memory did: a waiting worker holds nothing.
            if (held > 0) {
                Held = std::max<qint64>(0, Held - held);
                held = 0;
                Released.wakeAll();
            }
            if (Held <= TotalBytes - bytes)
                break;
        }
        if (stop && stop())
            return EGrant::Stopped;
        Released.wait(&Lock, pollMs);
    }
    Held += bytes - held;
    Most = std::max(Most, Held);
    return EGrant::Granted;
}

bool CPixelBudget::TryAcquire(qint64 bytes)
{
    if (bytes <= 0)
        return true;
    QMutexLocker locker(&Lock);
    if (bytes > TotalBytes || Held > TotalBytes - bytes)
        return false;
    Held += bytes;
    Most = std::max(Most, Held);
    return true;
}

void CPixelBudget::SetReclaim(std::function<void()> reclaim)
{
    QMutexLocker locker(&Lock);
    Reclaim = std::move(reclaim);
}

void CPixelBudget::Release(qint64 bytes)
{
    if (bytes <= 0)
        return;
    {
        QMutexLocker locker(&Lock);
        Held = std::max<qint64>(0, Held - bytes);
    }
    Released.wakeAll();
}

qint64 CPixelBudget::InUse() const
{
    QMutexLocker locker(&Lock);
    return Held;
}

qint64 CPixelBudget::Peak() const
{
    QMutexLocker locker(&Lock);
    return Most;
}
