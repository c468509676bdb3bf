#pragma once
#include "engine/ImageManager.h"
#include "engine/ProgressStatus.h"
#include "preview/PreviewRequest.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <functional>

// The full-size result of a photo and its filters, made on a thread of its own while views
// show results made on working copies, and kept for a zoom beyond the copy. One for the whole
// program: at most one full-size result is made and kept at a time, and views showing the same
// photo and filters share it; the newest job wins. A view's render thread never waits for it:
// a job for another photo or other filters abandons the running one through its own abort flag
// and this thread winds it down by itself. A kept result is handed out only for the same photo
// file (unchanged since), filters and overlay mode.
//
// Views are told apart by an owner key (their render thread); a view that asks for another
// photo or filters, or is cleared or closed, gives up its interest, and a job or result nobody
// is interested in any more is abandoned or freed.
class CFullSizeRender : public QThread, public CProgressReceiver
{
    Q_OBJECT

public:
    // Called on this thread, with the serial the owner gave, once the result it waits for is
    // kept. It must not call back into this class.
    using Made = std::function<void(quint64 serial)>;

    static CFullSizeRender* GetInstance();

    // ---- any thread
    // Makes the full-size result of job for owner, after settleMs without a newer job; when it
    // is kept or being made already, owner only joins it. Another job's result is abandoned.
    void Make(const void* owner, const SPreviewRequest& job, unsigned long settleMs, Made made);
    // Owner gives up its interest in a job or result other than for job's photo and filters.
    void KeepOnlyFor(const void* owner, const SPreviewRequest& job);
    // Owner gives up all its interest; its Made is not called any more once this returns.
    void Forget(const void* owner);
    // The kept result for job; false when there is none for it.
    bool Take(const SPreviewRequest& job, CImageManager& out) const;
    // True while a result owner waits for is being made (after its settle time).
    bool IsBusyFor(const void* owner) const;

    // Abandons what runs and frees what is kept, waiting for the thread (the program's end).
    void Stop();

    // ---- this thread (the engine's progress callbacks): no progress is shown
    void ShowStatus(SProgressStatus*) override {}

protected:
    void run() override;

private:
    struct SWaiter
    {
        const void* Owner = nullptr;
        quint64 Serial = 0;
        Made Call;
    };

    CFullSizeRender() = default;
    // Same photo, filters and overlay mode.
    static bool SameResult(const SPreviewRequest& a, const SPreviewRequest& b);
    // Reads the photo and applies the filters at full size into engine; false when abandoned
    // or failed.
    bool Render(const SPreviewRequest& job, CImageManager& engine, quint64 generation);
    bool IsAbandoned(quint64 generation) const { return stop || generation != current.load(); }
    // Under lock.
    void AbandonLocked();
    void DropKeptLocked();
    bool IsKeptLocked(const SPreviewRequest& job) const;

    mutable QMutex lock;
    QWaitCondition wake;
    // Guarded by lock.
    SPreviewRequest pending;        // the job waited for or being made (Op != OpIdle)
    QList<SWaiter> waiters;         // who waits for it
    bool waiting = false;           // pending is still to be started
    unsigned long settle = 0;
    bool running = false;           // pending is being made
    SProgressStatus* status = nullptr;  // the abort flag of the engine at work
    CImageManager kept;             // the kept full-size result (or none)
    SPreviewRequest keptFor;
    QDateTime keptModified;         // the photo's file time when it was read
    QList<const void*> keptOwners;  // the views that showed its photo and filters last
    bool dropKept = false;          // the kept result is to be freed on this thread

    std::atomic<quint64> current{0};  // the generation of the job being made
    std::atomic<bool> stop{false};
};
