#include "preview/FullSizeRender.h"

#include "engine/memory/HeapTrim.h"
#include "engine/memory/OutOfMemory.h"
#include "engine/MagickSetup.h"
#include "model/Utils.h"
#include "platform/FileSettle.h"
#include "preview/DimmedBackdrop.h"
#include "preview/FilterStages.h"
#include "preview/PreviewFilterList.h"
#include "preview/UnreadablePhotos.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutexLocker>
#include <magick/monitor.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The photo's file as last written: a kept result of an older version is not used.
QDateTime ModifiedTime(const QString& path)
{
    return QFileInfo(path).lastModified();
}

// The kept result outlives the engine that made it: its monitor must point at nobody.
void DetachProgressMonitor(Magick::Image& image)
{
    MagickCore::SetImageInfoProgressMonitor(image.imageInfo(), nullptr, nullptr);
    if (image.isValid()) {
        image.modifyImage();
        MagickCore::SetImageProgressMonitor(image.image(), nullptr, nullptr);
    }
}

CFullSizeRender* instance = nullptr;

void StopAtExit()
{
    if (instance)
        instance->Stop();
}

}

CFullSizeRender* CFullSizeRender::GetInstance()
{
    // Never destroyed: it only stops, before the program's end tears ImageMagick down.
    static CFullSizeRender* made = [] {
        instance = new CFullSizeRender();
        qAddPostRoutine(StopAtExit);
        return instance;
    }();
    return made;
}

bool CFullSizeRender::SameResult(const SPreviewRequest& a, const SPreviewRequest& b)
{
    if (a.Path != b.Path || a.OverlayMode != b.OverlayMode || a.Filters.size() != b.Filters.size())
        return false;
    for (int i = 0; i < a.Filters.size(); ++i) {
        if (!CFilterStages::SameRecord(a.Filters.at(i), b.Filters.at(i)))
            return false;
    }
    return true;
}

void CFullSizeRender::AbandonRunningLocked()
{
    ++current;
    if (status)
        status->Abort = true;
    making.Waiters.clear();
}

void CFullSizeRender::DropAllWorkLocked()
{
    if (running)
        AbandonRunningLocked();
    queue.clear();
    wake.wakeAll();
}

int CFullSizeRender::KeptIndexLocked(const SPreviewRequest& job) const
{
    for (int i = 0; i < kept.size(); ++i) {
        if (SameResult(kept.at(i).For, job) && kept.at(i).Modified == ModifiedTime(job.Path))
            return i;
    }
    return -1;
}

void CFullSizeRender::LeaveOthersLocked(const void* owner, const SPreviewRequest* job)
{
    auto other = [job](const SPreviewRequest& request) { return !job || !SameResult(request, *job); };
    auto mine = [owner](const SWaiter& waiter) { return waiter.Owner == owner; };
    if (running && other(making.Request)) {
        making.Waiters.removeIf(mine);
        if (making.Waiters.isEmpty())
            AbandonRunningLocked();
    }
    for (int i = queue.size() - 1; i >= 0; --i) {
        if (!other(queue.at(i).Request))
            continue;
        queue[i].Waiters.removeIf(mine);
        if (queue.at(i).Waiters.isEmpty())
            queue.removeAt(i);
    }
    for (int i = kept.size() - 1; i >= 0; --i) {
        if (!other(kept.at(i).For))
            continue;
        kept[i].Owners.removeAll(owner);
        if (kept.at(i).Owners.isEmpty()) {
            // Freed on this class's thread: a full-size result takes a while to free.
            unwanted.append(kept.at(i).Result);
            kept.removeAt(i);
            wake.wakeAll();
        }
    }
}

void CFullSizeRender::Make(const void* owner, const SPreviewRequest& job, unsigned long settleMs,
                           Made made)
{
    QMutexLocker locker(&lock);
    if (stop || job.Path.isEmpty())
        return;
    LeaveOthersLocked(owner, &job);
    const int at = KeptIndexLocked(job);
    if (at >= 0) {
        if (!kept.at(at).Owners.contains(owner))
            kept[at].Owners.append(owner);
        return;
    }
    SWaiter waiter{owner, job.Serial, std::move(made)};
    auto mine = [owner](const SWaiter& w) { return w.Owner == owner; };
    if (running && SameResult(making.Request, job)) {
        making.Waiters.removeIf(mine);
        making.Waiters.append(waiter);
        return;
    }
    for (SJob& queued : queue) {
        if (SameResult(queued.Request, job)) {
            queued.Waiters.removeIf(mine);
            queued.Waiters.append(waiter);
            // Asked for at once (a zoom) while it waits for the settle: it starts sooner.
            if (settleMs < queued.Settle) {
                queued.Settle = settleMs;
                queued.Queued.start();
                wake.wakeAll();
            }
            return;
        }
    }
    SJob added;
    added.Request = job;
    added.Waiters.append(waiter);
    added.Settle = settleMs;
    added.Queued.start();
    queue.append(added);
    if (!isRunning())
        start(QThread::LowPriority);
    wake.wakeAll();
}

void CFullSizeRender::KeepOnlyFor(const void* owner, const SPreviewRequest& job)
{
    QMutexLocker locker(&lock);
    LeaveOthersLocked(owner, &job);
}

void CFullSizeRender::Forget(const void* owner)
{
    QMutexLocker locker(&lock);
    LeaveOthersLocked(owner, nullptr);
}

void CFullSizeRender::Attach(const void* owner)
{
    QMutexLocker locker(&lock);
    if (!views.contains(owner))
        views.append(owner);
}

void CFullSizeRender::Detach(const void* owner)
{
    {
        QMutexLocker locker(&lock);
        LeaveOthersLocked(owner, nullptr);
        if (!views.removeOne(owner) || !views.isEmpty())
            return;
        parking = true;
        DropAllWorkLocked();
    }
    // No view is left to ask for work (their render threads have ended), so nothing starts
    // the thread again meanwhile.
    wait();
    QMutexLocker locker(&lock);
    parking = false;
}

bool CFullSizeRender::Take(const SPreviewRequest& job, CImageManager& out) const
{
    QMutexLocker locker(&lock);
    const int at = KeptIndexLocked(job);
    if (at < 0)
        return false;
    out = kept.at(at).Result;
    return true;
}

bool CFullSizeRender::IsBusyFor(const void* owner) const
{
    QMutexLocker locker(&lock);
    if (!running)
        return false;
    for (const SWaiter& waiter : making.Waiters) {
        if (waiter.Owner == owner)
            return true;
    }
    return false;
}

void CFullSizeRender::Stop()
{
    {
        QMutexLocker locker(&lock);
        stop = true;
        DropAllWorkLocked();
    }
    wait();
    QMutexLocker locker(&lock);
    kept.clear();
    unwanted.clear();
}

void CFullSizeRender::run()
{
    // Background work: the processor goes to the views' own renders first. ImageMagick's
    // worker threads, started from this thread, inherit its niceness.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
    for (;;) {
        QList<CImageManager> released;
        SPreviewRequest job;
        quint64 generation = 0;
        bool parked = false;
        {
            QMutexLocker locker(&lock);
            for (;;) {
                if (stop || parking || !unwanted.isEmpty())
                    break;
                // Edits come in bursts: a job starts once it has waited its settle time, so
                // that it rarely competes with the next edit for the processor.
                qint64 wait = -1;
                int ready = -1;
                for (int i = 0; i < queue.size() && ready < 0; ++i) {
                    const qint64 left = qint64(queue.at(i).Settle) - queue.at(i).Queued.elapsed();
                    if (left <= 0)
                        ready = i;
                    else if (wait < 0 || left < wait)
                        wait = left;
                }
                if (ready >= 0) {
                    making = queue.takeAt(ready);
                    running = true;
                    job = making.Request;
                    generation = ++current;
                    break;
                }
                if (wait < 0)
                    wake.wait(&lock);
                else
                    wake.wait(&lock, quint64(wait));
            }
            if (stop)
                break;
            // Results no longer wanted are freed here, not on the thread that dropped them.
            released.swap(unwanted);
            parked = parking && job.Path.isEmpty();
        }
        released.clear();
        if (parked)
            break;
        if (job.Path.isEmpty())
            continue;

        // No heap trim starts while the full-size pictures come and go.
        const HeapTrim::CRenderWork rendering;
        const MagickSetup::CThreadedWork magickWork;
        CImageManager engine;
        {
            QMutexLocker locker(&lock);
            status = &engine.Status();
            // Abandoned meanwhile: the flag was not there to be set.
            if (IsAbandoned(generation))
                engine.Status().Abort = true;
        }
        const QDateTime modified = ModifiedTime(job.Path);
        const bool ok = OutOfMemory::Unless([&] { return Render(job, engine, generation); }).value_or(false);
        Magick::Image result;
        if (ok) {
            result = engine.Image();
            engine.Reset();
            DetachProgressMonitor(result);
        }
        {
            QMutexLocker locker(&lock);
            status = nullptr;
            running = false;
            if (ok && !IsAbandoned(generation) && !making.Waiters.isEmpty()) {
                SKept made;
                // With the photo's facts (size, EXIF) the view reads from a result.
                made.Result = engine;
                made.Result.Filters() = CImageFilters();
                made.Result.SetImage(result);
                made.For = job;
                made.Modified = modified;
                for (const SWaiter& waiter : making.Waiters)
                    made.Owners.append(waiter.Owner);
                kept.append(made);
                // Told under the lock: an owner that forgets first is never called.
                for (const SWaiter& waiter : making.Waiters) {
                    if (waiter.Call)
                        waiter.Call(waiter.Serial);
                }
            }
            making = SJob();
        }
        result = Magick::Image();
        engine = CImageManager();
    }
}

bool CFullSizeRender::Render(const SPreviewRequest& job, CImageManager& engine, quint64 generation)
{
    engine.SetPreviewMode(true);
    engine.SetProgressReceiver(this);
    // A photo still being written is waited for only while the render is wanted.
    const Platform::FileSettle::CStopWhen abandoned([this, generation] { return IsAbandoned(generation); });
    if (UnreadablePhotos::IsUnchanged(job.Path) || !engine.Read(job.Path) || IsAbandoned(generation))
        return false;
    Magick::Image dimmed;
    const bool dim = PreviewFilterList::NeedsDimmedBackdrop(job.Filters, job.OverlayMode)
                     && DimmedBackdrop::Make(engine.Image(), dimmed);
    for (const SFilterRecord& record : job.Filters) {
        if (IsAbandoned(generation))
            return false;
        if (record.Active && !engine.ApplyFilter(record))
            return false;
    }
    if (IsAbandoned(generation))
        return false;
    if (dim && DimmedBackdrop::Place(engine.Image(), dimmed))
        engine.SetImage(dimmed);
    dimmed = Magick::Image();
    engine.DrawCheckerboard();
    return !IsAbandoned(generation) && engine.Image().isValid();
}
