#include "preview/ControlImageThread.h"

#include "engine/PixelAccess.h"
#include "model/FormatsEnum.h"
#include "model/Rounding.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "preview/PreviewFilterList.h"
#include "preview/PreviewZoom.h"

#include "preview/UnreadablePhotos.h"
#include "preview/WorkingCopy.h"
#include "preview/WorkingCopyCache.h"

#include <QMutexLocker>

#include <algorithm>
#include <magick/monitor.h>

namespace {

constexpr unsigned long PollMs = 50;
// Halved copies kept for zoom steps: down to an eighth of the result's sides.
constexpr int MaxHalvings = 3;

bool FitsOn(const Magick::Image& picture, const Magick::Image& backdrop)
{
    return picture.columns() <= backdrop.columns() && picture.rows() <= backdrop.rows();
}

// A kept copy reports to nobody: its monitor's client data is the status of the object that
// made it, which may be gone when the copy is next scaled.
void DetachProgressMonitor(Magick::Image& image)
{
    MagickCore::SetImageInfoProgressMonitor(image.imageInfo(), nullptr, nullptr);
    if (image.isValid()) {
        image.modifyImage();
        MagickCore::SetImageProgressMonitor(image.image(), nullptr, nullptr);
    }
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
      formats(CFormatsEnum::GetInstance())
{
    work.SetPreviewMode(true);
    zoomWork.SetPreviewMode(true);
}

CControlImageThread::~CControlImageThread()
{
    Stop();
}

quint64 CControlImageThread::RequestRender(const SPreviewRequest& next)
{
    QMutexLocker locker(&lock);
    work.Status().Abort = true;
    const quint64 serial = request.Serial + 1;
    request = next;
    request.Op = SPreviewRequest::OpRender;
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
    if (request.Op != SPreviewRequest::OpRender)
        request.Op = SPreviewRequest::OpZoom;
    request.Serial += 1;
    latestSerial = request.Serial;
    cancel = false;
    wake.wakeAll();
    return request.Serial;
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
}

void CControlImageThread::ClearImages()
{
    QMutexLocker locker(&lock);
    if (request.Op != SPreviewRequest::OpIdle) {
        cancel = true;
        work.Status().Abort = true;
    }
    request.Path.clear();
    published = SPreviewResult();
    hasResult = false;
}

void CControlImageThread::SetFilters(const QList<SFilterRecord>& filters)
{
    QMutexLocker locker(&lock);
    request.Filters = filters;
}

bool CControlImageThread::TakeResult(SPreviewResult& out) const
{
    QMutexLocker locker(&lock);
    if (!hasResult)
        return false;
    out = published;
    resultTaken = true;
    return true;
}

void CControlImageThread::ShowStatus(SProgressStatus* status)
{
    if (stop || !status)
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
            if (!stop && !cancel && request.Op == SPreviewRequest::OpIdle)
                wake.wait(&lock, PollMs);
            // The view has let go of the result before the one it took: its pixels are freed
            // here, not on the window's thread (a full-size result takes a tenth of a second).
            if (resultTaken) {
                released = replaced;
                replaced = CImageManager();
            }
        }
        released.Reset();
        if (stop)
            break;

        SPreviewRequest job;
        quint64 cancelled = 0;
        {
            QMutexLocker locker(&lock);
            if (cancel) {
                if (request.Op != SPreviewRequest::OpIdle)
                    cancelled = request.Serial;
                request.Op = SPreviewRequest::OpIdle;
                cancel = false;
            }
            job = request;
            work.Status().Abort = false;
        }
        if (cancelled) {
            SetStatusText(QString());
            emit SignalNoResult(cancelled, Cancelled);
        }
        if (job.Op == SPreviewRequest::OpIdle)
            continue;

        const Outcome outcome = job.Op == SPreviewRequest::OpRender ? ThreadOpStartPreview(job)
                                                                  : ThreadOpZoom(job);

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
        zoomWork.Reset();
    }
    work.Reset();
    zoomWork.Reset();
}

bool CControlImageThread::IsAborted(const SPreviewRequest& job)
{
    return stop || cancel || latestSerial != job.Serial || work.Status().Abort.load();
}

CControlImageThread::Outcome CControlImageThread::ThreadOpStartPreview(const SPreviewRequest& job,
                                                                      Source source, bool keepZoom)
{
    LogDebug("CControlImageThread::ThreadOpStartPreview");
    SProgressStatus& status = work.Status();
    halves.clear();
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

    // A working copy when the photo is shown well below its size and every filter's lengths
    // can be scaled to it. Editing a mark, crop or resize on the photo keeps the full size:
    // the overlay measures the photo itself.
    QSize copySize;
    QSize photoSize;
    if (source != Source::FullSize && !allPages && !(job.OverlayMode && job.Filters.isEmpty())
        && WorkingCopy::IsScalable(job.Filters)) {
        photoSize = CWorkingCopyCache::GetInstance()->PhotoSize(job.Path);
        const double shown = job.Zoom > 0 ? job.Zoom : PreviewZoom::FitZoom(job.Viewport, photoSize);
        copySize = WorkingCopy::CopySize(photoSize, std::max(shown, copyZoomAtLeast));
    }

    bool ok;
    if (allPages) {
        LogDebug("CControlImageThread::ThreadOpStartPreview", "Read multipage");
        ok = work.ReadAllPages(job.Path);
    } else if (!copySize.isEmpty() && ReadWorkingCopy(job.Path, copySize)) {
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
    bool dim = DimOriginal(job, dimmed);

    QList<SFilterRecord> active;
    bool sizeChanged = false;
    bool resized = false;
    for (const SFilterRecord& record : job.Filters) {
        if (!record.Active)
            continue;
        active.append(record);
        sizeChanged = sizeChanged || PreviewFilterList::IsSizeChanging(record.Id);
        resized = resized || record.Id == FilterId::Resize;
    }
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

    // A result larger than the photo (an enlarging resize) would be cut to the photo's size on
    // the backdrop: it is shown whole instead, as it will be written.
    if (dim && !FitsOn(work.Image(), dimmed))
        dim = false;
    if (dim) {
        try {
            const Magick::Image& result = work.Image();
            const int x = (int(dimmed.columns()) - int(result.columns())) / 2;
            const int y = (int(dimmed.rows()) - int(result.rows())) / 2;
            dimmed.composite(result, x, y, Magick::OverCompositeOp);
            work.SetImage(dimmed);
        } catch (const std::exception& e) {
            LogDebug("CControlImageThread::ThreadOpStartPreview", QString("! ") + e.what());
        }
    }
    work.DrawCheckerboard();

    // A result of another size than the photo (frames, border, shadow, rotate) and a request
    // without a zoom of its own (the photo's size was unknown) show the fit of the result.
    double zoom = job.Zoom;
    double fitZoom = job.FitZoom;
    bool refitted = keepZoom && keptZoomRefitted;
    const QSize madeSize(int(work.Image().columns()), int(work.Image().rows()));
    const QSize resultSize = onCopy ? WorkingCopy::FullSize(madeSize, copySize, photoSize) : madeSize;
    if (!keepZoom && ((sizeChanged && !resized) || !(zoom > 0))) {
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
    if (scaled && work.Image().isValid() && zoomWork.Image().isValid()) {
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

bool CControlImageThread::ReadWorkingCopy(const QString& path, QSize copySize)
{
    CWorkingCopyCache* copies = CWorkingCopyCache::GetInstance();
    CImageManager copy;
    if (!copies->Find(path, copySize, copy)) {
        if (!WorkingCopy::Read(path, copySize, copy))
            return false;
        copies->Store(path, copySize, copy);
    }
    // The engine's filters keep their loaded pictures (frames, masks) from render to render.
    const CImageFilters loaded = work.Filters();
    work = copy;
    work.Filters() = loaded;
    work.SetPreviewMode(true);
    work.SetProgressReceiver(this);
    return true;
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
    {
        QMutexLocker locker(&lock);
        if (hasResult) {
            source = published.Result;
            size = published.FullSize;
            factor = published.Factor;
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
    // A result made on a working copy shows no more than the copy's pixels: a larger zoom
    // renders again (on a larger copy, or at full size).
    if (source.Image().isValid() && factor < 1 && zoom / 100.0 > factor * (1 + 1e-6)) {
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
    QPoint pan;
    const bool ok = source.Image().isValid() && zoom > 0
                    && ZoomCopy(source, size, zoom, fitZoom, job, pan, true);
    Outcome outcome = Outcome::NoResult;
    if (ok) {
        if (IsAborted(job))
            outcome = Outcome::Aborted;
        else if (Publish(job, source, size, factor, pan, zoom, fitZoom, refitted))
            outcome = Outcome::Shown;
        else
            outcome = Outcome::Aborted;
        if (outcome == Outcome::Shown)
            emit Show();
    }
    status.Done = true;
    ShowStatus(&status);
    return outcome;
}

bool CControlImageThread::ZoomCopy(const CImageManager& source, QSize full, double zoom, double fitZoom,
                                   const SPreviewRequest& job, QPoint& pan, bool useHalves)
{
    QSize previous;
    {
        QMutexLocker locker(&lock);
        if (hasResult)
            previous = QSize(int(published.Zoomed.Image().columns()),
                             int(published.Zoomed.Image().rows()));
    }
    if (!source.Image().isValid())
        return false;
    zoomWork = source;
    // Its own status: nobody aborts the scaling, a new request is noticed right after it.
    zoomWork.Status().Abort = false;
    zoomWork.Status().Text = work.Status().Text;
    zoomWork.SetProgressReceiver(this);
    // The size always follows the full-size result, whichever copy is scaled.
    const QSize size(RoundHalfUp(double(full.width()) * zoom / 100.0),
                     RoundHalfUp(double(full.height()) * zoom / 100.0));
    // Halving applies to a full-size result only: a working copy is about the zoomed size.
    const bool atFullSize = int(source.Image().columns()) == full.width()
                            && int(source.Image().rows()) == full.height();
    const int times = useHalves && atFullSize ? PreviewZoom::HalvingsForZoom(zoom, MaxHalvings) : 0;
    if (times > 0) {
        try {
            zoomWork.SetImage(Halved(source.Image(), times));
        } catch (const std::exception& e) {
            LogDebug("CControlImageThread::ZoomCopy", QString("! ") + e.what());
            zoomWork = source;
        }
    }
    if (!zoomWork.ScaleTo(size))
        return false;
    const QSize zoomed(int(zoomWork.Image().columns()), int(zoomWork.Image().rows()));
    pan = PreviewZoom::RecentredPan(job.Pan, previous, zoomed, job.Viewport, zoom, fitZoom);
    return true;
}

Magick::Image CControlImageThread::Halved(const Magick::Image& full, int times)
{
    while (halves.size() < times) {
        const Magick::Image& from = halves.isEmpty() ? full : halves.last();
        if (from.columns() < 2 || from.rows() < 2)
            break;
        Magick::Image half(from);
        Magick::Geometry geometry((from.columns() + 1) / 2, (from.rows() + 1) / 2);
        geometry.aspect(true);
        half.scale(geometry);
        // The copy outlives this request: its monitor would point at the status of the zoom
        // that made it, gone by the next step.
        DetachProgressMonitor(half);
        halves.append(half);
    }
    const int available = int(std::min<qsizetype>(times, halves.size()));
    return available > 0 ? halves.at(available - 1) : full;
}

bool CControlImageThread::DimOriginal(const SPreviewRequest& job, Magick::Image& dimmed)
{
    if (!PreviewFilterList::NeedsDimmedBackdrop(job.Filters, job.OverlayMode))
        return false;
    try {
        dimmed = work.Image();
        dimmed.gamma(0.4);
        const Magick::Image shade = PixelAccess::Filled(int(dimmed.columns()), int(dimmed.rows()),
                                                        qRgba(0, 0, 0, 166));
        dimmed.composite(shade, 0, 0, Magick::OverCompositeOp);
        return true;
    } catch (const std::exception& e) {
        LogDebug("CControlImageThread::DimOriginal", QString("! ") + e.what());
        dimmed = Magick::Image();
        return false;
    }
}

bool CControlImageThread::Publish(const SPreviewRequest& job, const CImageManager& result,
                                  QSize full, double factor, QPoint pan, double zoom,
                                  double fitZoom, bool refitted)
{
    QMutexLocker locker(&lock);
    if (request.Serial != job.Serial || cancel || stop)
        return false;
    if (!resultTaken && replaced.Image().isValid()) {
        // Never taken: the view never held it.
    } else {
        replaced = published.Result;
    }
    resultTaken = false;
    published.Result = result;
    published.Zoomed = zoomWork;
    // Copies taken from here share the pixels: a copy in preview mode would clone them to
    // attach its progress monitor, which for a full-size result costs the GUI thread a tenth of
    // a second or more.
    published.Result.SetPreviewMode(false);
    published.Zoomed.SetPreviewMode(false);
    published.FullSize = full;
    published.Factor = factor;
    published.Path = job.Path;
    published.Pan = pan;
    published.Zoom = zoom;
    published.FitZoom = fitZoom;
    published.Refitted = refitted;
    published.Serial = job.Serial;
    hasResult = true;
    return true;
}
