#include "preview/ControlImageThread.h"

#include "engine/memory/HeapTrim.h"
#include "engine/memory/OutOfMemory.h"
#include "engine/MagickSetup.h"
#include "model/FormatsEnum.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/FileSettle.h"
#include "preview/DimmedBackdrop.h"
#include "preview/ExactVisibleArea.h"
#include "preview/PreviewFilterList.h"
#include "preview/PreviewSource.h"
#include "preview/PreviewZoom.h"

#include "preview/UnreadablePhotos.h"
#include "preview/WorkingCopy.h"

#include <QElapsedTimer>
#include <QMutexLocker>

#include <algorithm>
#include <optional>

namespace {

constexpr unsigned long PollMs = 50;
// How long a shown result on a copy stays unchanged before its full-size result is made.
constexpr unsigned long SettleMs = 400;
// How long a zoom's exact visible area waits for the background to decode the photo.
constexpr qint64 DecodeWaitMs = 20000;
// How long a wish for a copy stays the latest before its read starts: photos passed over at a
// key's repeat are not read (the read cannot be stopped, and a render waits for it).
constexpr qint64 CopySettleMs = 100;
// An exact area's margin of more full-size pixels than this waits MarginSettleMs after the
// visible area: steps clicked in a row do not wait for a large margin of a step already left
// (its filters look at the abort flag between steps; a second at 50 MP 2x). A smaller one is
// made at once, and the step after it is cut from it.
constexpr qint64 PromptMarginPixels = 3000000;
constexpr int MarginSettleMs = 400;
constexpr int MarginPollMs = 20;

// The records a render applies, and what they do to the photo's size.
struct SActiveChain
{
    QList<SFilterRecord> Records;
    bool SizeChanged = false;   // a record makes a result of another size
    bool Resized = false;       // a resize among them
};

SActiveChain ActiveChain(const QList<SFilterRecord>& filters)
{
    SActiveChain chain;
    for (const SFilterRecord& record : filters) {
        if (!record.Active)
            continue;
        chain.Records.append(record);
        chain.SizeChanged = chain.SizeChanged || PreviewFilterList::IsSizeChanging(record.Id);
        chain.Resized = chain.Resized || record.Id == FilterId::Resize;
    }
    return chain;
}

QString Extension(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1);
}

}

CControlImageThread::CControlImageThread(QObject* parent)
    : QThread(parent),
      settings(CUserProfile::GetInstance()),
      formats(CFormatsEnum::GetInstance()),
      fullSize(CFullSizeRender::GetInstance())
{
    work.SetPreviewMode(true);
    fullSize->Attach(this);
}

CControlImageThread::~CControlImageThread()
{
    Stop();
}

quint64 CControlImageThread::RequestRender(const SPreviewRequest& next)
{
    // Another photo or other filters: the full-size work for the shown ones stops at once.
    fullSize->KeepOnlyFor(this, next);
    QMutexLocker locker(&lock);
    // The filters run for the wish of this very render go on: it starts from their results.
    if (!(prefiltering && IsPrefiltered(next)))
        work.Status().Abort = true;
    const quint64 serial = request.Serial + 1;
    request = next;
    request.Op = SPreviewRequest::OpRender;
    copyWish = SPreviewRequest();
    request.Serial = serial;
    latestSerial = serial;
    // A new request supersedes an earlier cancel: it must run.
    cancel = false;
    wake.wakeAll();
    return serial;
}

quint64 CControlImageThread::RequestZoom(double zoom, double fitZoom, QPoint pan, QSize viewport)
{
    QMutexLocker locker(&lock);
    work.Status().Abort = true;
    request.Zoom = zoom;
    request.FitZoom = fitZoom;
    request.Pan = pan;
    request.Viewport = viewport;
    // A render whose result is shown already, and only winds up, is done: its result is zoomed.
    if (request.Op != SPreviewRequest::OpRender || shownSerial == request.Serial)
        request.Op = SPreviewRequest::OpZoom;
    request.Serial += 1;
    latestSerial = request.Serial;
    cancel = false;
    wake.wakeAll();
    return request.Serial;
}

void CControlImageThread::RequestCopy(const SPreviewRequest& wish)
{
    fullSize->KeepOnlyFor(this, wish);
    QMutexLocker locker(&lock);
    copyWish = wish;
    copyWishAge.start();
    // The filters run for an older wish stop.
    if (prefiltering)
        work.Status().Abort = true;
    wake.wakeAll();
}

void CControlImageThread::Cancel()
{
    QMutexLocker locker(&lock);
    cancel = true;
    work.Status().Abort = true;
    wake.wakeAll();
}

void CControlImageThread::Stop()
{
    {
        QMutexLocker locker(&lock);
        stop = true;
        work.Status().Abort = true;
        wake.wakeAll();
    }
    wait();
    fullSize->Detach(this);
}

void CControlImageThread::ClearImages()
{
    fullSize->Forget(this);
    QMutexLocker locker(&lock);
    if (request.Op != SPreviewRequest::OpIdle) {
        cancel = true;
        work.Status().Abort = true;
    }
    request.Path.clear();
    exactParts.Clear();
    copyWish = SPreviewRequest();
    results.Clear();
    hasPart = false;
    partTakenSize = QSize();
}

void CControlImageThread::SetFilters(const QList<SFilterRecord>& filters)
{
    QMutexLocker locker(&lock);
    request.Filters = filters;
}

bool CControlImageThread::TakeResult(SPreviewResult& out) const
{
    QMutexLocker locker(&lock);
    return results.Take(out);
}

bool CControlImageThread::PeekResult(SPreviewResult& out) const
{
    QMutexLocker locker(&lock);
    return results.Peek(out);
}

bool CControlImageThread::TakePart(SPreviewPart& out)
{
    QMutexLocker locker(&lock);
    if (!hasPart || part.Serial != request.Serial)
        return false;
    out = part;
    partTakenSize = part.ZoomedSize;
    hasPart = false;
    part = SPreviewPart();
    return true;
}

bool CControlImageThread::PublishPart(const SPreviewRequest& job, SViewPicture picture, QSize zoomedSize, QPoint pan,
                                      double zoom, bool exact)
{
    if (picture.Picture.isNull())
        return false;
    picture.Picture.setDevicePixelRatio(job.PixelRatio);
    SPreviewPart displaced;
    {
        QMutexLocker locker(&lock);
        if (request.Serial != job.Serial || shownSerial == job.Serial || cancel || stop
            || (!exact && exactPartSerial == job.Serial))
            return false;
        if (exact)
            exactPartSerial = job.Serial;
        displaced = std::move(part);
        part.Picture = std::move(picture);
        part.ZoomedSize = zoomedSize;
        part.Pan = pan;
        part.Zoom = zoom;
        part.Serial = job.Serial;
        hasPart = true;
    }
    emit ShowPart();
    return true;
}

void CControlImageThread::ShowStatus(SProgressStatus* status)
{
    if (stop || quiet || !status)
        return;
    SetStatusText(status->Done || status->Abort ? QString() : status->Text);
}

void CControlImageThread::SetStatusText(const QString& text)
{
    if (settings)
        settings->SetStatusText(text);
}

void CControlImageThread::run()
{
    LogDebug("CControlImageThread::run");
    for (;;) {
        CImageManager released;
        {
            // A request wakes the thread at once; the time-out only keeps the loop alive.
            QMutexLocker locker(&lock);
            if (!stop && !cancel && !fullSizeNew && request.Op == SPreviewRequest::OpIdle) {
                // A wish for a copy is taken once it has been the latest for CopySettleMs.
                unsigned long waitMs = PollMs;
                if (!copyWish.Path.isEmpty())
                    waitMs = static_cast<unsigned long>(std::max<qint64>(0, CopySettleMs - copyWishAge.elapsed()));
                if (waitMs > 0)
                    wake.wait(&lock, waitMs);
            }
            // The view has let go of the result before the one it took: its pixels are freed
            // here, not on the window's thread (a full-size result takes a tenth of a second).
            released = results.Released();
        }
        released.Reset();
        if (stop)
            break;

        SPreviewRequest job;
        SPreviewRequest wish;
        quint64 cancelled = 0;
        {
            QMutexLocker locker(&lock);
            if (cancel) {
                if (request.Op != SPreviewRequest::OpIdle)
                    cancelled = request.Serial;
                request.Op = SPreviewRequest::OpIdle;
                cancel = false;
            }
            // A view zoomed beyond the copy it shows is zoomed again from the full-size result
            // just made; the zoom keeps its serial.
            if (fullSizeNew) {
                fullSizeNew = false;
                if (request.Op == SPreviewRequest::OpIdle && results.HasResult()
                    && results.Present().Factor < 1
                    && results.Present().Zoom / 100.0 > results.Present().Factor * (1 + 1e-6)) {
                    request.Op = SPreviewRequest::OpZoom;
                    request.Pan = results.Present().Pan;
                }
            }
            job = request;
            if (job.Op == SPreviewRequest::OpIdle && !copyWish.Path.isEmpty()
                && copyWishAge.elapsed() >= CopySettleMs) {
                std::swap(wish, copyWish);
                prefiltered = wish;
                prefiltering = true;
            }
            work.Status().Abort = false;
        }
        if (cancelled) {
            SetStatusText(QString());
            emit SignalNoResult(cancelled, Cancelled);
        }
        // A photo still being written is waited for only while the job stands.
        const Platform::FileSettle::CStopWhen aborted([this, &job] { return IsAborted(job); });
        if (job.Op == SPreviewRequest::OpIdle) {
            if (!OutOfMemory::Unless([&] { PrepareWishedCopy(wish); return true; }))
                LogDebug("CControlImageThread::run", "! ran out of memory: " + wish.Path);
            QMutexLocker locker(&lock);
            prefiltering = false;
            continue;
        }

        // No heap trim starts while this job's pictures come and go (until the loop waits again).
        const HeapTrim::CRenderWork rendering;
        const MagickSetup::CThreadedWork magickWork;
        // Memory that runs out shows this photo as unread, the next one is shown as usual.
        const Outcome outcome = OutOfMemory::Unless([&] {
                                    return job.Op == SPreviewRequest::OpRender ? ThreadOpStartPreview(job)
                                                                               : ThreadOpZoom(job);
                                }).value_or(Outcome::ReadFailed);

        quint64 ended = 0;
        int reason = 0;
        {
            // Under the lock, so that a request written meanwhile is either seen here (and
            // run next round) or written after this bookkeeping: never wiped out by it.
            QMutexLocker locker(&lock);
            if (cancel && !stop) {
                if (request.Op != SPreviewRequest::OpIdle && outcome != Outcome::Shown) {
                    ended = request.Serial;
                    reason = Cancelled;
                }
                request.Op = SPreviewRequest::OpIdle;
                cancel = false;
            } else if (request.Serial == job.Serial) {
                switch (outcome) {
                case Outcome::Aborted:
                    break;
                case Outcome::ReadFailed:
                    // Not tried again until the photo changes (or another is asked for).
                    request.Op = SPreviewRequest::OpIdle;
                    ended = job.Serial;
                    reason = ReadDropped;
                    break;
                case Outcome::Shown:
                    request.Op = SPreviewRequest::OpIdle;
                    break;
                case Outcome::Failed:
                    request.Op = SPreviewRequest::OpIdle;
                    ended = job.Serial;
                    reason = FilterFailed;
                    break;
                case Outcome::NoResult:
                    request.Op = SPreviewRequest::OpIdle;
                    ended = job.Serial;
                    reason = NoResult;
                    break;
                }
            }
            work.Status().Abort = false;
        }
        if (ended) {
            if (reason == Cancelled)
                SetStatusText(QString());
            emit SignalNoResult(ended, reason);
        }
        // The published result keeps its own reference to the pixels.
        work.Reset();
        zoomed.Reset();
        if (outcome == Outcome::Shown) {
            bool onCopy = false;
            {
                QMutexLocker locker(&lock);
                onCopy = results.HasResult() && results.Present().Factor < 1;
            }
            // Once shown on a copy and settled, the full-size result is made for zooms. A mark,
            // crop or resize edited on the photo stays at the fit: a zoom asks for it itself.
            if (onCopy && !(job.OverlayMode && job.Filters.isEmpty()))
                fullSize->Make(this, job, SettleMs, [this](quint64 serial) { FullSizeMade(serial); });
        }
    }
    work.Reset();
    zoomed.Reset();
}

void CControlImageThread::PrepareWishedCopy(const SPreviewRequest& wish)
{
    // Several pages flattened are read whole: no copy for them.
    if (wish.Path.isEmpty() || (settings && settings->MultipageWriteMode() == 1))
        return;
    // The read decodes the photo and frees it again, as a render does: no heap trim meanwhile.
    const HeapTrim::CRenderWork reading;
    const MagickSetup::CThreadedWork magickWork;
    if (PreviewSource::PrepareCopy(wish.Path, wish.Filters, wish.Viewport))
        PrefilterWish(wish);
}

void CControlImageThread::PrefilterWish(const SPreviewRequest& wish)
{
    const SActiveChain chain = ActiveChain(wish.Filters);
    const QList<SFilterRecord>& active = chain.Records;
    const bool sizeChanged = chain.SizeChanged;
    const bool resized = chain.Resized;
    // The copy the render after the wait picks: at the fit of a photo not shown yet, at the
    // zoom of the photo on show.
    QSize photoSize;
    const QSize copySize = PreviewSource::CopySize(wish.Path, wish.Filters, wish.Zoom, wish.Viewport, 0,
                                                   photoSize, sizeChanged && !resized);
    // The kept results of this photo on another copy are what its render starts from if the
    // guess was wrong: filters run on this copy would push them out.
    const QSize kept = stages.KeptSize(wish.Path);
    if (!kept.isEmpty() && kept != copySize)
        return;
    if (active.isEmpty() || copySize.isEmpty() || IsAborted(wish)
        || !PreviewSource::ReadWorkingCopy(wish.Path, copySize, work, this))
        return;
    // Nothing of it is shown: no progress either.
    quiet = true;
    const SImageProperties photo = work.GetImageInfo();
    if (photo.Width > 0 && photo.Height > 0)
        photoSize = QSize(int(photo.Width), int(photo.Height));
    Magick::Image dimmed;
    if (PreviewFilterList::NeedsDimmedBackdrop(wish.Filters, wish.OverlayMode))
        backdrops.Make(work.Image(), dimmed);
    ApplyFilters(wish, active, copySize, WorkingCopy::Factor(copySize, photoSize));
    quiet = false;
    work.Reset();
}

void CControlImageThread::FullSizeMade(quint64 serial)
{
    // Zooms beyond the copy take the full-size result from now on.
    exactParts.Clear();
    {
        QMutexLocker locker(&lock);
        fullSizeNew = true;
        wake.wakeAll();
    }
    emit FullSizeKept(serial);
}

bool CControlImageThread::IsAborted(const SPreviewRequest& job)
{
    // A wish (no operation) is stopped by the abort flag alone: the render it is for may start.
    const bool superseded = job.Op != SPreviewRequest::OpIdle && latestSerial != job.Serial;
    return stop || cancel || superseded || work.Status().Abort.load();
}

bool CControlImageThread::IsPrefiltered(const SPreviewRequest& next) const
{
    if (next.Path != prefiltered.Path || next.Viewport != prefiltered.Viewport || next.OverlayMode
        || next.Filters.size() != prefiltered.Filters.size())
        return false;
    for (int i = 0; i < next.Filters.size(); ++i) {
        if (!CFilterStages::SameRecord(next.Filters.at(i), prefiltered.Filters.at(i)))
            return false;
    }
    return true;
}

CControlImageThread::Outcome CControlImageThread::ThreadOpStartPreview(const SPreviewRequest& job,
                                                                      Source source, bool keepZoom)
{
    LogDebug("CControlImageThread::ThreadOpStartPreview");
    SProgressStatus& status = work.Status();
    zoomed.DropHalves();
    work.SetProgressReceiver(this);
    status.Percent = 0;
    status.Done = false;
    ShowStatus(&status);
    status.Text = tr("Loading") + QStringLiteral("...");

    if (UnreadablePhotos::IsUnchanged(job.Path)) {
        LogDebug("CControlImageThread::ThreadOpStartPreview", "- Failed before and unchanged since");
        status.Abort = true;
        ShowStatus(&status);
        return Outcome::ReadFailed;
    }

    // Counting pages pings every frame: only worth it when several pages would be flattened.
    const bool allPages = settings && settings->MultipageWriteMode() == 1
                          && work.GetPageCount(job.Path) > 1;

    const SActiveChain chain = ActiveChain(job.Filters);
    const QList<SFilterRecord>& active = chain.Records;
    const bool sizeChanged = chain.SizeChanged;
    const bool resized = chain.Resized;
    // A result of another size than the photo is fitted anew below.
    const bool refits = !keepZoom && sizeChanged && !resized;

    // A working copy when the photo is shown well below its size.
    QSize photoSize;
    QSize copySize = source == Source::FullSize || allPages
                         ? QSize()
                         : PreviewSource::CopySize(job.Path, job.Filters, job.Zoom, job.Viewport,
                                                   copyZoomAtLeast, photoSize, refits);

    bool ok;
    if (allPages) {
        LogDebug("CControlImageThread::ThreadOpStartPreview", "Read multipage");
        ok = work.ReadAllPages(job.Path);
    } else if (!copySize.isEmpty() && PreviewSource::ReadWorkingCopy(job.Path, copySize, work, this)) {
        LogDebug("CControlImageThread::ThreadOpStartPreview", "Working copy");
        ok = true;
    } else {
        LogDebug("CControlImageThread::ThreadOpStartPreview", "Read singlepage");
        copySize = QSize();
        ok = work.Read(job.Path);
    }
    status.Success = ok;
    if (!work.Image().isValid())
        LogDebug("CControlImageThread::ThreadOpStartPreview", "- Image is invalid!");

    if (!ok && formats) {
        const QString extension = Extension(job.Path);
        if (formats->GetFormat(extension).NeedsGhostscript)
            emit SignalDisplayGSMessage(extension);
    }
    if (!ok || IsAborted(job)) {
        LogDebug("CControlImageThread::ThreadOpStartPreview", "- Abort the operation");
        // A read stopped by the abort flag is no failure of the photo.
        const bool aborted = ok || IsAborted(job);
        if (!aborted)
            UnreadablePhotos::Remember(job.Path);
        status.Abort = true;
        ShowStatus(&status);
        return aborted ? Outcome::Aborted : Outcome::ReadFailed;
    }
    const bool onCopy = !copySize.isEmpty();
    {
        // The read's own facts: the full-size photo, upright.
        const SImageProperties photo = work.GetImageInfo();
        if (photo.Width > 0 && photo.Height > 0)
            photoSize = QSize(int(photo.Width), int(photo.Height));
    }
    const double factor = onCopy ? WorkingCopy::Factor(copySize, photoSize) : 1.0;

    Magick::Image dimmed;
    const bool dim = PreviewFilterList::NeedsDimmedBackdrop(job.Filters, job.OverlayMode)
                     && (onCopy ? backdrops.Make(work.Image(), dimmed) : DimmedBackdrop::Make(work.Image(), dimmed));

    if (!ApplyFilters(job, active, copySize, factor)) {
        if (!IsAborted(job)) {
            // A failed filter ends the preview; its status must not stay on the bar.
            status.Done = true;
            ShowStatus(&status);
            return Outcome::Failed;
        }
    }
    if (IsAborted(job)) {
        if (!stop)
            SetStatusText(QString());
        return Outcome::Aborted;
    }

    if (dim && DimmedBackdrop::Place(work.Image(), dimmed))
        work.SetImage(dimmed);
    work.DrawCheckerboard();

    // A result of another size than the photo (frames, border, shadow, rotate) and a request
    // without a zoom of its own (the photo's size was unknown) show the fit of the result.
    double zoom = job.Zoom;
    double fitZoom = job.FitZoom;
    bool refitted = keepZoom && keptZoomRefitted;
    const QSize madeSize(int(work.Image().columns()), int(work.Image().rows()));
    const QSize resultSize = onCopy ? WorkingCopy::FullSize(madeSize, copySize, photoSize) : madeSize;
    if (refits || (!keepZoom && !(zoom > 0))) {
        // A resize is shown against the photo it was made from: the fit is the photo's.
        const bool fitsPhoto = resized && !photoSize.isEmpty();
        zoom = PreviewZoom::FitZoom(job.Viewport, fitsPhoto ? photoSize : resultSize);
        fitZoom = zoom;
        refitted = true;
    }
    // The copy was made for the photo's fit; a result that fits larger needs a larger copy.
    if (onCopy && zoom / 100.0 > factor * (1 + 1e-6)) {
        SPreviewRequest larger = job;
        larger.Zoom = zoom;
        larger.FitZoom = fitZoom;
        keptZoomRefitted = refitted;
        const Outcome again = ThreadOpStartPreview(
            larger, source == Source::Auto ? Source::CopyAtZoom : Source::FullSize, true);
        keptZoomRefitted = false;
        return again;
    }

    QPoint pan;
    const bool scaled = zoom > 0 && ZoomCopy(work, resultSize, zoom, fitZoom, job, pan);
    if (IsAborted(job)) {
        if (!stop)
            SetStatusText(QString());
        return Outcome::Aborted;
    }
    Outcome outcome = Outcome::NoResult;
    if (scaled && work.Image().isValid() && zoomed.Zoomed().Image().isValid()) {
        outcome = Publish(job, work, resultSize, factor, pan, zoom, fitZoom, refitted)
                      ? Outcome::Shown
                      : Outcome::Aborted;
        if (outcome == Outcome::Shown)
            emit Show();
    } else {
        LogDebug("CControlImageThread::ThreadOpStartPreview", "- image or imageResized is invalid!");
    }
    status.Done = true;
    ShowStatus(&status);
    return outcome;
}

bool CControlImageThread::ApplyFilters(const SPreviewRequest& job, const QList<SFilterRecord>& active,
                                       QSize copySize, double factor)
{
    SProgressStatus& status = work.Status();
    const bool onCopy = !copySize.isEmpty();
    int first = 0;
    if (onCopy) {
        const CImageFilters loaded = work.Filters();
        first = stages.Longest(job.Path, copySize, active, work);
        work.Filters() = loaded;
        work.SetPreviewMode(true);
    }
    for (int i = first; i < active.size(); ++i) {
        const SFilterRecord& record = active.at(i);
        work.SetProgressReceiver(this);
        status.Text = tr("Applying '%1' filter").arg(record.Name) + QStringLiteral("...");
        const bool ok = onCopy ? WorkingCopy::Apply(work, record, factor) : work.ApplyFilter(record);
        status.Success = ok;
        if (!ok)
            return false;
        if (IsAborted(job))
            return true;
        if (onCopy)
            stages.Keep(job.Path, copySize, active, i + 1, work);
    }
    return true;
}

CControlImageThread::Outcome CControlImageThread::ThreadOpZoom(const SPreviewRequest& job)
{
    SProgressStatus& status = work.Status();
    status.Percent = 0;
    status.Done = false;
    status.Text = tr("Zooming") + QStringLiteral("...");
    ShowStatus(&status);

    CImageManager source;
    QSize size;
    double factor = 1;
    double shownZoom = 0;
    {
        QMutexLocker locker(&lock);
        if (results.HasResult()) {
            source = results.Present().Result;
            size = results.Present().FullSize;
            factor = results.Present().Factor;
            shownZoom = results.Present().Zoom;
        }
    }
    double zoom = job.Zoom;
    double fitZoom = job.FitZoom;
    bool refitted = false;
    if (!(zoom > 0)) {
        zoom = PreviewZoom::FitZoom(job.Viewport, size);
        fitZoom = zoom;
        refitted = true;
    }
    // A zoom that a copy cannot serve takes the full-size result made in the background. Until
    // it is there, the copy is shown scaled up and the full-size result made at once (or
    // its making continued): it is shown when it is kept (FullSizeMade).
    bool copyScaledUp = false;
    bool sharper = false;
    // A step from a copy shown scaled up (a zoom beyond three quarters came before) scales that
    // copy again and waits for the same full-size result: a larger copy would decode the photo
    // whole and filter it beside the full-size render, seconds at 50 MP.
    const bool shownScaledUp = factor < 1 && shownZoom / 100.0 > factor * (1 + 1e-6);
    const bool beyondCopy = factor < 1 && zoom / 100.0 > factor * (1 + 1e-6);
    if (source.Image().isValid() && beyondCopy && (zoom / 100.0 > WorkingCopy::LargestShare || shownScaledUp)) {
        CImageManager full;
        if (fullSize->Take(job, full)) {
            sharper = qFuzzyCompare(shownZoom, zoom);
            source = full;
            size = QSize(int(full.Image().columns()), int(full.Image().rows()));
            factor = 1;
        } else {
            fullSize->Make(this, job, 0, [this](quint64 serial) { FullSizeMade(serial); });
            copyScaledUp = true;
            // Scaled up to the full-size result's exact size where it is known, so that the
            // full-size result later takes the very same place.
            const SImageProperties photo = source.GetImageInfo();
            const QSize exact = ExactVisibleArea::FullSize(job, QSize(int(photo.Width), int(photo.Height)));
            if (exact.isValid())
                size = exact;
        }
    }
    // A result made on a working copy shows no more than the copy's pixels: a larger zoom
    // renders again on a larger copy.
    if (!copyScaledUp && source.Image().isValid() && factor < 1 && zoom / 100.0 > factor * (1 + 1e-6)) {
        SPreviewRequest again = job;
        again.Zoom = zoom;
        again.FitZoom = fitZoom;
        keptZoomRefitted = refitted;
        // Room for the next zoom steps: a copy of up to half the photo's size, which a JPEG
        // decodes scaled.
        copyZoomAtLeast = std::min(2 * zoom, WorkingCopy::StepsShare * 100);
        const Outcome outcome = ThreadOpStartPreview(again, Source::Auto, true);
        keptZoomRefitted = false;
        copyZoomAtLeast = 0;
        return outcome;
    }
    // The visible area's exact pixels are made side by side with the copy scaled up, which
    // takes a second at 50 MP. The decode cache they are made from holds 8-bit samples: a photo
    // of deeper samples waits for the full-size result.
    const bool exactAreas = copyScaledUp && source.Image().depth() <= 8;
    const SImageProperties photo = source.GetImageInfo();
    const QSize expectedSize = CZoomedCopy::SizeFor(size, zoom);
    // The size the view's pan refers to, before a part of this zoom reaches it.
    const QSize previousSize = PresentZoomedSize();
    const QPoint expectedPan = PreviewZoom::RecentredPan(job.Pan, previousSize, expectedSize, job.Viewport,
                                                         zoom, fitZoom);
    // Set when the first area is not wanted any more; the future waits for its thread at the end.
    std::atomic<bool> firstDropped{false};
    std::future<SViewPicture> firstExact;
    if (exactAreas && zoom > 0)
        firstExact = StartExactArea(job, photo, size, expectedSize, expectedPan, &firstDropped);
    // A zoomed copy of which the view gets a part anyway shows that part first, scaled alone:
    // the whole copy takes a few tenths of a second at 50 MP (seconds on a busy machine). Not
    // for a step that scales a halved copy, which is small.
    const bool atFullSize = source.Image().isValid() && int(source.Image().columns()) == size.width()
                            && int(source.Image().rows()) == size.height();
    if (zoom > 0 && job.Zoom > 0 && !(atFullSize && PreviewZoom::HalvingsForZoom(zoom, 3) > 0)) {
        SViewPicture first = ViewPicture::PartForView(source.Image(), expectedSize, expectedPan, job.Viewport);
        if (!first.Picture.isNull() && !IsAborted(job))
            PublishPart(job, std::move(first), expectedSize, expectedPan, zoom, !copyScaledUp);
    }
    QPoint pan;
    const bool ok = source.Image().isValid() && zoom > 0
                    && ZoomCopy(source, size, zoom, fitZoom, job, pan, true, previousSize);
    Outcome outcome = Outcome::NoResult;
    // The visible area's exact pixels made while the copy was scaled up are shown with it.
    const bool firstStillFits = pan == expectedPan && zoomed.Size() == expectedSize;
    SViewPicture exactWithCopy;
    bool firstTaken = false;
    if (ok && firstExact.valid() && firstStillFits
        && firstExact.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        exactWithCopy = firstExact.get();
        firstTaken = true;
    }
    if (ok) {
        if (IsAborted(job))
            outcome = Outcome::Aborted;
        else if (Publish(job, source, size, factor, pan, zoom, fitZoom, refitted, sharper, std::move(exactWithCopy)))
            outcome = Outcome::Shown;
        else
            outcome = Outcome::Aborted;
        if (outcome == Outcome::Shown)
            emit Show();
    }
    // The copy scaled up is on screen; the visible area's exact pixels follow before the
    // full-size result, where the filters allow a crop.
    if (outcome == Outcome::Shown && exactAreas) {
        // Made for another pan or size than the copy scaled up took: made again here.
        if (!firstStillFits) {
            firstDropped = true;
            firstExact = std::future<SViewPicture>();
        }
        ShowExactAreas(job, firstExact, firstTaken, photo, source, size, factor, pan, zoom, fitZoom, refitted);
    }
    firstDropped = true;
    status.Done = true;
    ShowStatus(&status);
    return outcome;
}

std::future<SViewPicture> CControlImageThread::StartExactArea(const SPreviewRequest& job, const SImageProperties& photo, QSize full,
                                                              QSize zoomedSize, QPoint pan,
                                                              const std::atomic<bool>* dropped)
{
    return std::async(std::launch::async, [this, job, photo, full, zoomedSize, pan, dropped] {
        SViewPicture exact = ExactVisibleArea::Make(job, photo, full, zoomedSize, pan, ExactVisibleArea::VisibleOnly,
                                                    ExactAreaWaiting(job),
                                                    [this, job, dropped] { return *dropped || IsAborted(job); },
                                                    &work.Status().Abort, &exactParts);
        // Shown at once, before the copy scaled up is whole.
        if (!exact.Picture.isNull() && !*dropped)
            PublishPart(job, exact, zoomedSize, pan, job.Zoom, true);
        return exact;
    });
}

std::function<bool()> CControlImageThread::ExactAreaWaiting(const SPreviewRequest& job) const
{
    // The photo is decoded by the background's render, until its result is kept.
    QElapsedTimer waited;
    waited.start();
    return [this, job, waited] {
        CImageManager kept;
        return waited.elapsed() < DecodeWaitMs && !fullSize->Take(job, kept);
    };
}

void CControlImageThread::ShowExactAreas(const SPreviewRequest& job, std::future<SViewPicture>& first, bool firstShown,
                                         const SImageProperties& photo, const CImageManager& source, QSize full,
                                         double factor, QPoint pan, double zoom, double fitZoom, bool refitted)
{
    const std::function<bool()> waiting = ExactAreaWaiting(job);
    for (const QList<double>* margins : {&ExactVisibleArea::VisibleOnly, &ExactVisibleArea::WithMargin}) {
        if (margins == &ExactVisibleArea::VisibleOnly && firstShown)
            continue;
        // The first margin's full-size pixels: the viewport twice over each way, at the zoom.
        const double scale = 100.0 / zoom;
        const double marginPixels = 4.0 * job.Viewport.width() * job.Viewport.height() * scale * scale;
        if (margins == &ExactVisibleArea::WithMargin && marginPixels > double(PromptMarginPixels)) {
            for (int waited = 0; waited < MarginSettleMs && !IsAborted(job); waited += MarginPollMs)
                QThread::msleep(MarginPollMs);
        }
        SViewPicture exact;
        if (margins == &ExactVisibleArea::VisibleOnly && first.valid())
            exact = first.get();
        else
            exact = ExactVisibleArea::Make(job, photo, full, zoomed.Size(), pan, *margins, waiting,
                                           [this, &job] { return IsAborted(job); }, &work.Status().Abort, &exactParts);
        if (exact.Picture.isNull() || !Publish(job, source, full, factor, pan, zoom, fitZoom, refitted, true, std::move(exact)))
            break;
        emit Show();
    }
}

QSize CControlImageThread::PresentZoomedSize() const
{
    QMutexLocker locker(&lock);
    if (partTakenSize.isValid())
        return partTakenSize;
    if (!results.HasResult())
        return QSize();
    return QSize(int(results.Present().Zoomed.Image().columns()), int(results.Present().Zoomed.Image().rows()));
}

bool CControlImageThread::ZoomCopy(const CImageManager& source, QSize full, double zoom, double fitZoom,
                                   const SPreviewRequest& job, QPoint& pan, bool useHalves, std::optional<QSize> previous)
{
    const QSize from = previous ? *previous : PresentZoomedSize();
    if (!zoomed.Make(source, full, zoom, useHalves))
        return false;
    pan = PreviewZoom::RecentredPan(job.Pan, from, zoomed.Size(), job.Viewport, zoom, fitZoom);
    return true;
}

bool CControlImageThread::Publish(const SPreviewRequest& job, const CImageManager& result,
                                  QSize full, double factor, QPoint pan, double zoom,
                                  double fitZoom, bool refitted, bool sharper, SViewPicture exact)
{
    // Converted here, so that the window's thread only copies pixels to paint them.
    SViewPicture picture = exact.Picture.isNull()
                               ? ViewPicture::ForView(zoomed.Zoomed().Image(), pan, job.Viewport, job.PixelRatio)
                               : std::move(exact);
    if (!picture.Picture.isNull())
        picture.Picture.setDevicePixelRatio(job.PixelRatio);
    // Declared before the lock: the results displaced are freed after it is let go.
    SPreviewPart displacedPart;
    std::optional<CPreviewResults::SDisplaced> displaced;
    QMutexLocker locker(&lock);
    if (request.Serial != job.Serial || cancel || stop)
        return false;
    shownSerial = job.Serial;
    hasPart = false;
    partTakenSize = QSize();
    displacedPart = std::move(part);
    part = SPreviewPart();
    SPreviewResult facts;
    facts.FullSize = full;
    facts.Factor = factor;
    facts.Path = job.Path;
    facts.Pan = pan;
    facts.Zoom = zoom;
    facts.FitZoom = fitZoom;
    facts.Refitted = refitted;
    facts.Serial = job.Serial;
    facts.Sharper = sharper;
    facts.Picture = std::move(picture);
    displaced.emplace(results.Publish(result, zoomed.Zoomed(), facts));
    return true;
}
