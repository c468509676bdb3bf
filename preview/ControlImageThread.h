#pragma once
#include "engine/ImageManager.h"
#include "engine/formats/ProgressStatus.h"
#include "model/FilterRecord.h"
#include "preview/DimmedBackdrop.h"
#include "preview/ExactPartKeep.h"
#include "preview/FilterStages.h"
#include "preview/FullSizeRender.h"
#include "preview/PreviewRequest.h"
#include "preview/PreviewResults.h"
#include "preview/ZoomedCopy.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <functional>
#include <future>
#include <optional>

class CUserProfile;
class CFormatsEnum;

// The render thread of one preview view. It wakes at each request and runs the latest one:
// read the photo and apply the filters (Render), or rescale the last result (Zoom).
// A photo shown at no more than WorkingCopy::LargestShare of its size is filtered on a working
// copy of the shown size (shared copies: CWorkingCopyCache), with the results of the leading
// filters kept (CFilterStages); a zoom that needs more pixels than the copy has renders again
// on a larger copy, and above WorkingCopy::LargestShare takes the full-size result that
// CFullSizeRender makes in the background once a result on a copy has been shown (the copy is
// shown scaled up until that result is there). A new
// request aborts the running one through the engine's abort flag, and the thread runs again
// with the new request, so the latest request always wins and none is lost. A photo that cannot
// be read ends its request at once (ReadDropped) and is not read again until its file changes.
// Each result goes with the picture the view paints (ViewPicture), converted here.
//
// One mutex guards the request, the flags' bookkeeping and the hand-over of results; the abort
// flag itself is atomic, as the engine's progress callbacks read it while an operation runs.
class CControlImageThread : public QThread, public CProgressReceiver
{
    Q_OBJECT

public:
    // Why an operation ended without a result and will not run again.
    enum EndReason : int { FilterFailed = 1, ReadDropped = 2, Cancelled = 3, NoResult = 4 };

    explicit CControlImageThread(QObject* parent = nullptr);
    // Stops the loop and waits for it.
    ~CControlImageThread() override;

    // ---- GUI thread
    // Aborts the running operation and hands over a new Render request; returns its serial.
    quint64 RequestRender(const SPreviewRequest& request);
    // The same for a Zoom request (zoom, fit zoom, pan, viewport). A Render not yet finished
    // stays a Render: it picks up the new zoom itself.
    quint64 RequestZoom(double zoom, double fitZoom, QPoint pan, QSize viewport);
    // Reads, once the thread is idle and the wish has been the latest for a moment, the working
    // copy a render of wish.Path (at the fit of wish.Viewport) starts from into the shared
    // copies, so that a render asked for after a wait finds it, and applies the wish's filters
    // to the copy at wish.Zoom (0: the fit); the latest wish wins, a render asked for drops it.
    // The full-size work for another photo or other filters stops.
    void RequestCopy(const SPreviewRequest& wish);
    // Drops the running or pending operation: it is not run again.
    void Cancel();
    // Ends the loop (the view's destructor) and waits for it.
    void Stop();
    // Forgets the photo: results, path, pending operation (the running one is cancelled).
    void ClearImages();
    // Replaces the filter list of the request.
    void SetFilters(const QList<SFilterRecord>& filters);
    // A copy of the latest result; false when there is none.
    bool TakeResult(SPreviewResult& out) const;
    // The same without taking it for the view's (checks and benchmarks).
    bool PeekResult(SPreviewResult& out) const;
    // The visible part of the latest zoom, handed over before its whole result (ShowPart);
    // false when there is none or the whole result, or a newer request, came since.
    bool TakePart(SPreviewPart& out);
    // The abort flag of the running operation (the owners' cancel sets it with Cancel).
    SProgressStatus& Status() { return work.Status(); }
    // True while the full-size result for zooms is made in the background.
    bool IsMakingFullSize() const { return fullSize->IsBusyFor(this); }

    // ---- render thread (and the engine's progress callbacks)
    void ShowStatus(SProgressStatus* status) override;

signals:
    // A result is ready: TakeResult has it.
    void Show();
    // The visible part of a zoom is ready before its whole result: TakePart has it.
    void ShowPart();
    // A document that needs Ghostscript could not be read (extension as spelled in its name).
    void SignalDisplayGSMessage(QString extension);
    // The operation of request serial ended without a result and will not run again.
    void SignalNoResult(quint64 serial, int reason);
    // The full-size result of request serial is made and kept for zooms beyond the copy.
    void FullSizeKept(quint64 serial);

protected:
    void run() override;

private:
    enum class Outcome { Shown, Aborted, ReadFailed, Failed, NoResult };

    // How a render picks its picture: a working copy for the photo's fit (or the zoom asked
    // for), a copy for exactly the zoom asked for (a first copy was too small for the result's
    // fit), or the full-size photo.
    enum class Source { Auto, CopyAtZoom, FullSize };
    // keepZoom: a zoom needed more pixels than the shown result has; the render keeps it.
    Outcome ThreadOpStartPreview(const SPreviewRequest& job, Source source = Source::Auto,
                                 bool keepZoom = false);
    Outcome ThreadOpZoom(const SPreviewRequest& job);
    // Reads the working copy RequestCopy wished for into the shared copies, then applies the
    // wish's filters to it: the render after the wait starts from their kept results
    // (CFilterStages) and backdrop. A request or another wish stops the filters.
    void PrepareWishedCopy(const SPreviewRequest& wish);
    void PrefilterWish(const SPreviewRequest& wish);
    // The full-size result of request serial is kept (on the background's thread): a view
    // zoomed beyond the copy it shows is zoomed again, now from the full-size result.
    void FullSizeMade(quint64 serial);
    // Applies the active records (scaled by factor on a copy), from the first without a kept
    // result; false when one failed.
    bool ApplyFilters(const SPreviewRequest& job, const QList<SFilterRecord>& active,
                      QSize copySize, double factor);
    // Scales source by zoom (a percentage of full, the full-size result's size) into zoomed
    // and recentres the pan; false when there is nothing to scale or scaling fails.
    // A zoom step (useHalves) may scale a halved copy of the result (CZoomedCopy). previous:
    // the zoomed size the request's pan refers to (none: the result handed over last).
    bool ZoomCopy(const CImageManager& source, QSize full, double zoom, double fitZoom,
                  const SPreviewRequest& job, QPoint& pan, bool useHalves = false,
                  std::optional<QSize> previous = std::nullopt);
    // Starts making, on a thread of its own, the exact pixels of the visible area alone (see
    // ExactVisibleArea) for job zoomed to zoomedSize at pan, while the copy is scaled up here;
    // it stops early once dropped is set (which must outlive the future).
    std::future<SViewPicture> StartExactArea(const SPreviewRequest& job, const SImageProperties& photo, QSize full,
                                             QSize zoomedSize, QPoint pan, const std::atomic<bool>* dropped);
    // Whether the exact area waits on for the decoded photo: until the full-size result of job
    // is kept, for a while.
    std::function<bool()> ExactAreaWaiting(const SPreviewRequest& job) const;
    // The zoomed size the view's pan refers to: of the result handed over last, or of the part
    // the view took since (none: empty).
    QSize PresentZoomedSize() const;
    // Hands over the visible area's exact pixels after the copy scaled up: first (waited for;
    // invalid: made here), then with a margin.
    // firstShown: the first went with the copy scaled up.
    void ShowExactAreas(const SPreviewRequest& job, std::future<SViewPicture>& first, bool firstShown,
                        const SImageProperties& photo, const CImageManager& source, QSize full, double factor,
                        QPoint pan, double zoom, double fitZoom, bool refitted);
    // True when the job is to stop: a newer request, a cancel, a stop or the abort flag.
    bool IsAborted(const SPreviewRequest& job);
    // True when next renders what the wish being prefiltered is for (under lock).
    bool IsPrefiltered(const SPreviewRequest& next) const;
    // Hands the result over when the job is still the latest; false when it is not.
    bool Publish(const SPreviewRequest& job, const CImageManager& result, QSize full,
                 double factor, QPoint pan, double zoom, double fitZoom, bool refitted,
                 bool sharper = false, SViewPicture exact = SViewPicture());
    // Hands over the visible part of job's zoom before its whole result; false when a newer
    // request or the whole result came first, or (not exact: of the copy scaled up) the exact
    // pixels did.
    bool PublishPart(const SPreviewRequest& job, SViewPicture picture, QSize zoomedSize, QPoint pan, double zoom,
                     bool exact);
    void SetStatusText(const QString& text);

    CUserProfile* settings;
    CFormatsEnum* formats;

    mutable QMutex lock;
    QWaitCondition wake;            // a request, cancel or stop for the loop
    // Guarded by lock.
    SPreviewRequest request;
    SPreviewRequest copyWish;       // RequestCopy's, run while idle; no path: none
    QElapsedTimer copyWishAge;      // since copyWish was made
    CPreviewResults results;
    bool fullSizeNew = false;       // the background has kept a full-size result since
    bool prefiltering = false;      // a wish's filters run (PrefilterWish)
    quint64 shownSerial = 0;        // the serial of the last result handed over
    SPreviewPart part;              // the visible part of the latest zoom, before its result
    bool hasPart = false;
    quint64 exactPartSerial = 0;    // the request whose exact part was handed over
    QSize partTakenSize;            // the view took a part of a zoomed copy of this size since
                                    // the last result: its pan refers to that size
    SPreviewRequest prefiltered;    // that wish

    // Written under lock, read anywhere.
    std::atomic<quint64> latestSerial{0};
    std::atomic<bool> cancel{false};
    std::atomic<bool> stop{false};

    // Render thread only.
    CImageManager work;             // reads the photo and takes the filters
    CZoomedCopy zoomed;             // the result scaled to the zoom
    CFilterStages stages;           // the leading filters' results on the last working copy
    DimmedBackdrop::CKept backdrops;   // the last copy's dimmed backdrop
    bool keptZoomRefitted = false;  // a render again for a kept zoom: that zoom was a fit
    double copyZoomAtLeast = 0;     // a render again for a zoom makes a copy of at least this zoom
    bool quiet = false;             // a wish's filters run: no progress on the status bar

    // The last exact part made for a zoom beyond the copy, for the steps after it (any thread).
    CExactPartKeep exactParts;

    // The full-size result for zooms beyond a working copy, made on a thread of its own.
    CFullSizeRender* fullSize;
};
