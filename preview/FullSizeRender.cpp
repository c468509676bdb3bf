#include "preview/FullSizeRender.h"

#include "model/Utils.h"
#include "preview/DimmedBackdrop.h"
#include "preview/FilterStages.h"
#include "preview/PreviewFilterList.h"
#include "preview/UnreadablePhotos.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutexLocker>
#include <magick/monitor.h>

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

void CFullSizeRender::AbandonLocked()
{
    ++current;
    if (status)
        status->Abort = true;
    waiting = false;
    pending = SPreviewRequest();
    waiters.clear();
}

void CFullSizeRender::DropKeptLocked()
{
    if (kept.Image().isValid())
        dropKept = true;
    keptOwners.clear();
    wake.wakeAll();
}

bool CFullSizeRender::IsKeptLocked(const SPreviewRequest& job) const
{
    return !dropKept && kept.Image().isValid() && SameResult(keptFor, job)
           && keptModified == ModifiedTime(job.Path);
}

void CFullSizeRender::Make(const void* owner, const SPreviewRequest& job, unsigned long settleMs,
                           Made made)
{
    QMutexLocker locker(&lock);
    if (stop || job.Path.isEmpty())
        return;
    if (IsKeptLocked(job)) {
        if (!keptOwners.contains(owner))
            keptOwners.append(owner);
        return;
    }
    const SWaiter waiter{owner, job.Serial, std::move(made)};
    if (pending.Op != SPreviewRequest::OpIdle && SameResult(pending, job)) {
        waiters.removeIf([owner](const SWaiter& w) { return w.Owner == owner; });
        waiters.append(waiter);
        // Asked for at once (a zoom) while it waits for the settle: it starts now.
        if (waiting && settleMs < settle) {
            settle = settleMs;
            wake.wakeAll();
        }
        return;
    }
    // The newest job wins: one full-size result at a time.
    AbandonLocked();
    DropKeptLocked();
    pending = job;
    pending.Op = SPreviewRequest::OpRender;
    waiters.append(waiter);
    waiting = true;
    settle = settleMs;
    if (!isRunning())
        start(QThread::LowPriority);
    wake.wakeAll();
}

void CFullSizeRender::KeepOnlyFor(const void* owner, const SPreviewRequest& job)
{
    QMutexLocker locker(&lock);
    if (pending.Op != SPreviewRequest::OpIdle && !SameResult(pending, job)) {
        waiters.removeIf([owner](const SWaiter& w) { return w.Owner == owner; });
        if (waiters.isEmpty())
            AbandonLocked();
    }
    if (kept.Image().isValid() && !SameResult(keptFor, job)) {
        keptOwners.removeAll(owner);
        if (keptOwners.isEmpty())
            DropKeptLocked();
    }
}

void CFullSizeRender::Forget(const void* owner)
{
    QMutexLocker locker(&lock);
    waiters.removeIf([owner](const SWaiter& w) { return w.Owner == owner; });
    if (pending.Op != SPreviewRequest::OpIdle && waiters.isEmpty())
        AbandonLocked();
    keptOwners.removeAll(owner);
    if (keptOwners.isEmpty())
        DropKeptLocked();
}

bool CFullSizeRender::Take(const SPreviewRequest& job, CImageManager& out) const
{
    QMutexLocker locker(&lock);
    if (!IsKeptLocked(job))
        return false;
    out = kept;
    return true;
}

bool CFullSizeRender::IsBusyFor(const void* owner) const
{
    QMutexLocker locker(&lock);
    if (!running)
        return false;
    for (const SWaiter& waiter : waiters) {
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
        AbandonLocked();
        wake.wakeAll();
    }
    wait();
    QMutexLocker locker(&lock);
    kept = CImageManager();
    keptOwners.clear();
}

void CFullSizeRender::run()
{
    for (;;) {
        CImageManager released;
        SPreviewRequest job;
        quint64 generation = 0;
        {
            QMutexLocker locker(&lock);
            while (!stop && !waiting && !dropKept)
                wake.wait(&lock);
            if (stop)
                break;
            // A result no longer wanted is freed here, not on the thread that dropped it.
            if (dropKept) {
                released = kept;
                kept = CImageManager();
                keptFor = SPreviewRequest();
                dropKept = false;
            }
            if (waiting) {
                job = pending;
                generation = current;
                // Edits come in bursts: the work starts once no newer job came for a while,
                // so that it rarely competes with the next edit for the processor.
                QElapsedTimer settled;
                settled.start();
                while (!stop && generation == current && quint64(settled.elapsed()) < settle)
                    wake.wait(&lock, settle - quint64(settled.elapsed()));
                if (!stop && generation == current) {
                    waiting = false;
                    running = true;
                } else {
                    job = SPreviewRequest();
                }
            }
        }
        released = CImageManager();
        if (job.Path.isEmpty())
            continue;

        CImageManager engine;
        {
            QMutexLocker locker(&lock);
            status = &engine.Status();
            // Abandoned meanwhile: the flag was not there to be set.
            if (IsAbandoned(generation))
                engine.Status().Abort = true;
        }
        const QDateTime modified = ModifiedTime(job.Path);
        const bool ok = Render(job, engine, generation);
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
            if (!IsAbandoned(generation)) {
                if (ok) {
                    // With the photo's facts (size, EXIF) the view reads from a result.
                    kept = engine;
                    kept.Filters() = CImageFilters();
                    kept.SetImage(result);
                    keptFor = job;
                    keptModified = modified;
                    keptOwners.clear();
                    for (const SWaiter& waiter : waiters)
                        keptOwners.append(waiter.Owner);
                    dropKept = false;
                    // Told under the lock: an owner that forgets first is never called.
                    for (const SWaiter& waiter : waiters) {
                        if (waiter.Call)
                            waiter.Call(waiter.Serial);
                    }
                }
                pending = SPreviewRequest();
                waiters.clear();
            }
        }
        result = Magick::Image();
        engine = CImageManager();
    }
}

bool CFullSizeRender::Render(const SPreviewRequest& job, CImageManager& engine, quint64 generation)
{
    engine.SetPreviewMode(true);
    engine.SetProgressReceiver(this);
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
