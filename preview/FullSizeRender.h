#pragma once
#include "engine/ImageManager.h"
#include "engine/formats/ProgressStatus.h"
#include "preview/PreviewRequest.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <functional>

// The full-size results of the photos and filters that views show on working copies, made one
// at a time on a thread of their own and kept for zooms beyond the copies. One for the whole
// program, so that two views never make full-size results at once; views showing the same photo
// and filters share one. A view's render thread never waits for it: when a view asks for
// another photo or other filters, the job it waited for is abandoned through its own abort flag
// (unless another view waits for it too) and this thread winds it down by itself. A kept result
// is handed out only for the same photo file (unchanged since), filters and overlay mode.
//
// Views are told apart by an owner key (their render thread). Each view is interested in one
// photo and filter list at a time: at most one kept result per view, freed on this thread once
// no view is interested in it any more.
class CFullSizeRender : public QThread, public CProgressReceiver
{
    Q_OBJECT

public:
    // Called on this thread, with the serial the owner gave, once the result it waits for is
    // kept. It must not call back into this class.
    using Made = std::function<void(quint64 serial)>;

    static CFullSizeRender* GetInstance();

    // ---- any thread
    // Makes the full-size result of job for owner, after settleMs unless it is needed sooner;
    // owner only joins a result kept or being made already. Owner's interest in any other
    // result ends.
    void Make(const void* owner, const SPreviewRequest& job, unsigned long settleMs, Made made);
    // Owner's interest in results for other photos or filters than job's ends.
    void KeepOnlyFor(const void* owner, const SPreviewRequest& job);
    // Owner's interest ends; its Made is not called any more once this returns.
    void Forget(const void* owner);
    // A view (owner: its render thread) comes and goes. Once the last view has gone, the work
    // it left is abandoned and the thread waited for before Detach returns, so that no preview
    // work outlives the views (it would write its trace while the program tears down). A view
    // that comes later starts the thread again.
    void Attach(const void* owner);
    void Detach(const void* owner);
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
    struct SJob
    {
        SPreviewRequest Request;
        QList<SWaiter> Waiters;
        QElapsedTimer Queued;
        unsigned long Settle = 0;
    };
    struct SKept
    {
        CImageManager Result;
        SPreviewRequest For;
        QDateTime Modified;         // the photo's file time when it was read
        QList<const void*> Owners;
    };

    CFullSizeRender() = default;
    // Same photo, filters and overlay mode.
    static bool SameResult(const SPreviewRequest& a, const SPreviewRequest& b);
    // Reads the photo and applies the filters at full size into engine; false when abandoned
    // or failed.
    bool Render(const SPreviewRequest& job, CImageManager& engine, quint64 generation);
    bool IsAbandoned(quint64 generation) const { return stop || generation != current.load(); }
    // Under lock: ends owner's interest in every result but job's (all when job is null).
    void LeaveOthersLocked(const void* owner, const SPreviewRequest* job);
    void AbandonRunningLocked();
    // Under lock: abandons the running job, drops the waiting ones and wakes the thread.
    void DropAllWorkLocked();
    int KeptIndexLocked(const SPreviewRequest& job) const;

    mutable QMutex lock;
    QWaitCondition wake;
    // Guarded by lock.
    QList<SJob> queue;              // jobs to make, oldest first
    bool running = false;
    SJob making;                    // the job being made (while running)
    SProgressStatus* status = nullptr;  // the abort flag of the engine at work
    QList<SKept> kept;
    QList<CImageManager> unwanted;  // results to free on this thread
    QList<const void*> views;       // the views there are (Attach)
    bool parking = false;           // the last view has gone: the thread ends

    std::atomic<quint64> current{0};  // the generation of the job being made
    std::atomic<bool> stop{false};
};
