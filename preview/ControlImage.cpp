#include "preview/ControlImage.h"

#include "preview/DialogGSWarning.h"
#include "engine/formats/ImageConversions.h"
#include "engine/marks/ScreenRatio.h"
#include "gui/ImageCache.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "preview/PreviewFilterList.h"
#include "preview/PreviewZoom.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QThreadPool>

using PreviewZoom::RoundHalfUp;

namespace {

// Logical sizes of the interface pictures; the cache may hand out their double-size variants
// (InterfacePixmap of gui/ImageCache.h keeps them at these sizes).
constexpr int PlaceholderSide = 128;
constexpr int CursorSide = 16;

}

CControlImage::CControlImage(QWidget* parent)
    : QScrollArea(parent),
      settings(CUserProfile::GetInstance()),
      imageCache(CImageCache::GetInstance()),
      overlay(*this)
{
    QImage placeholderImage = imageCache->GetImage(QStringLiteral("Preview-Placeholder.png"), false, true);
    // On the dark theme the placeholder is only a faint hint.
    if (settings->ThemeId == 1)
        placeholderImage = SetPixmapAlpha(placeholderImage, 20);
    placeholder = InterfacePixmap(placeholderImage, PlaceholderSide);
    rotateCursor = InterfacePixmap(imageCache->GetImage(QStringLiteral("Cursor-Rotate.png"), false, true),
                                   CursorSide);
    viewPixmap = placeholder;

    result.SetPreviewMode(true);
    zoomed.SetPreviewMode(true);
    connect(&thread, &CControlImageThread::Show, this, &CControlImage::Showup, Qt::QueuedConnection);
    connect(&thread, &CControlImageThread::ShowPart, this, &CControlImage::ShowupPart, Qt::QueuedConnection);
    connect(&thread, &CControlImageThread::SignalDisplayGSMessage, this,
            &CControlImage::DisplayGSMessage, Qt::QueuedConnection);
    connect(&thread, &CControlImageThread::SignalNoResult, this, &CControlImage::OnNoResult,
            Qt::QueuedConnection);
    thread.start(QThread::InheritPriority);
}

CControlImage::~CControlImage()
{
    thread.Stop();
}

void CControlImage::SetViewLabel(QLabel* label)
{
    viewLabel = label;
    // The overlay's arithmetic puts the photo in the middle of the view.
    if (viewLabel)
        viewLabel->setAlignment(Qt::AlignCenter);
}

// ---------------------------------------------------------------- requests

bool CControlImage::StartPreview(const QString& photo)
{
    if (!previewEnabled || photo.isEmpty() || !QFileInfo(photo).isFile())
        return false;
    busy = true;
    path = photo;

    // Nothing reads the photo here: a ping may decode the whole file (PNG does). The fit is
    // known when a result of this photo was shown before; else the render thread fits the
    // result it makes (a zoom of 0).
    fitZoom = ComputeFitZoom();

    const bool keepsSize = !HasSizeChangingFilter() || PreviewFilterList::HasResize(filters);
    if (path == lastPath && keepsSize && fitZoom > 0) {
        requestedZoom = zoom;
    } else {
        pan = QPoint(0, 0);
        requestedZoom = fitZoom;
    }

    // A linked view showing the same photo lends its zoom and pan.
    if (linkedView && !PreviewFilterList::FitsToResult(filters) && !HasOverlayFilter()
        && linkedView->imageShown && linkedView->path == path && requestedZoom != fitZoom) {
        pan = linkedView->pan;
        requestedZoom = linkedView->zoom;
        if (linkedView->primaryFlag)
            fitZoom = linkedView->fitZoom;
    }
    zoom = requestedZoom;

    SPreviewRequest request;
    request.Path = path;
    if (!IsOverlayEditing())
        request.Filters = filters;
    request.Viewport = viewportSize;
    request.PixelRatio = PixelRatio();
    request.Pan = pan;
    request.Zoom = requestedZoom;
    request.FitZoom = fitZoom;
    request.OverlayMode = overlayMode;
    busySerial = thread.RequestRender(request);
    lastPath = path;
    TellZoomState();
    return true;
}

void CControlImage::PrepareCopy(const QString& photo)
{
    // A photo shown or being rendered has its copy: a wish taken after the render would read it
    // again wherever the shared copies have let it go.
    if (!previewEnabled || photo.isEmpty() || (photo == path && (imageShown || busy)))
        return;
    SPreviewRequest wish;
    wish.Path = photo;
    if (!IsOverlayEditing())
        wish.Filters = filters;
    wish.Viewport = PreviewZoom::DeviceSize(viewport()->size(), PixelRatio());
    thread.RequestCopy(wish);
}

void CControlImage::PrepareFilters(const QString& photo, const QList<SFilterRecord>& next)
{
    if (!previewEnabled || photo.isEmpty())
        return;
    SPreviewRequest wish;
    wish.Path = photo;
    if (!PreviewFilterList::IsOverlayEditing(next, overlayMode))
        wish.Filters = next;
    wish.Viewport = PreviewZoom::DeviceSize(viewport()->size(), PixelRatio());
    // The photo on show keeps its zoom unless the new list changes its size (StartPreview).
    const bool keepsSize = !PreviewFilterList::HasSizeChangingFilter(next) || PreviewFilterList::HasResize(next);
    if (photo == path && imageShown && keepsSize)
        wish.Zoom = zoom;
    thread.RequestCopy(wish);
}

void CControlImage::ClearFilters()
{
    filters.clear();
}

void CControlImage::AddFilters(const QList<SFilterRecord>& records)
{
    filters.append(records);
}

void CControlImage::Clear()
{
    thread.ClearImages();
    ReleasePictures();
    resultFullSize = QSize();
    resultPath.clear();
    ShowPixmap(placeholder, true);
    path.clear();
    imageShown = false;
    TellZoomState();
}

void CControlImage::ShowPlaceholder()
{
    setCursor(Qt::ArrowCursor);
    ShowPixmap(placeholder, true);
    UpdateOverlay(false, true);
    overlay.Hide();
}

void CControlImage::ResetLabel()
{
    FitLabel();
    ShowPixmap(placeholder, true);
    if (viewLabel)
        viewLabel->setPixmap(viewPixmap);
}

bool CControlImage::UpdateView()
{
    if (!previewEnabled)
        return false;
    if (ZoomedSize().isEmpty()) {
        LogDebug("CControlImage::UpdateView", "- imageResized is invalid!");
        return false;
    }
    const QRect visible = PreviewZoom::VisibleRect(pan, ZoomedSize(), viewportSize);
    // The render thread's picture holds the visible part unless a pan went beyond it.
    // A pan beyond an exact visible area waiting for its margin: the rougher picture kept
    // beside it takes its pixels, once.
    if (!picture.Covers(visible) && around.Covers(visible)) {
        SViewPicture merged = ViewPicture::OverRougher(picture, around);
        ReleasePainted({std::move(picture.Picture), std::move(around.Picture)});
        picture = std::move(merged);
        around = SViewPicture();
    }
    // Else only what the pan uncovered is converted here (scaled from the result while the
    // zoomed copy the part shown belongs to is still made), the rest copied from the picture,
    // with a quarter of a viewport around it: the next moves of the drag only copy pixels.
    if (!picture.Covers(visible)) {
        const QRect withMargin = visible
                                     .adjusted(-viewportSize.width() / 4, -viewportSize.height() / 4,
                                               viewportSize.width() / 4, viewportSize.height() / 4)
                                     .intersected(QRect(QPoint(0, 0), ZoomedSize()));
        SViewPicture extended = partSerial ? ViewPicture::Extended(picture, result.Image(), partZoomedSize, withMargin)
                                           : ViewPicture::Extended(picture, zoomed.Image(), withMargin);
        ReleasePainted({std::move(picture.Picture)});
        picture = std::move(extended);
    }
    QImage part = picture.Part(visible);
    part.setDevicePixelRatio(PixelRatio());
    ShowPixmap(QPixmap::fromImage(std::move(part)), false);
    UpdateOverlay(false, false);
    return true;
}

void CControlImage::UpdateOverlay(bool keepGeometry, bool skipDim)
{
    FitLabel();
    if (overlayMode)
        overlay.Update(keepGeometry, skipDim);
    // The placeholder keeps the ratio of the variant the cache gave; results are in device pixels.
    if (!viewIsPlaceholder)
        viewPixmap.setDevicePixelRatio(PixelRatio());
    if (viewLabel)
        viewLabel->setPixmap(viewPixmap);
    neverDrawn = false;
}

void CControlImage::Refit()
{
    if (imageShown && previewEnabled)
        RefitAfterResize();
}

bool CControlImage::ZoomIn()
{
    if (IsOverlayEditing())
        return true;
    if (zoom >= PreviewZoom::MaximumZoom)
        return true;
    return SetZoom(PreviewZoom::ZoomInStep(zoom));
}

bool CControlImage::ZoomOut()
{
    if (IsOverlayEditing())
        return true;
    fitZoom = ComputeFitZoom();
    if (fitZoom >= zoom)
        return true;
    return SetZoom(PreviewZoom::ZoomOutStep(zoom, fitZoom));
}

bool CControlImage::ZoomToFit()
{
    if (IsOverlayEditing())
        return true;
    fitZoom = ComputeFitZoom();
    return SetZoom(0);
}

bool CControlImage::ZoomTo100()
{
    if (IsOverlayEditing())
        return true;
    return SetZoom(100);
}

QSize CControlImage::ResultSize() const
{
    // A result made on a working copy stands for the full-size one, which zooms refer to.
    return result.Image().isValid() ? resultFullSize : QSize();
}

// ---------------------------------------------------------------- results

bool CControlImage::Showup()
{
    LogDebug("CControlImage::Showup");
    SPreviewResult shown;
    if (!thread.TakeResult(shown))
        return false;
    // A sharper picture of the same zoomed result keeps the rougher one with its margin beside it.
    // The whole result of the zoom whose part the view shows keeps the pan it may have moved since.
    const bool afterPart = partSerial != 0 && shown.Serial == partSerial;
    partSerial = 0;
    partZoomedSize = QSize();
    SViewPicture nextAround;
    if (shown.Sharper && zoomed.Image().isValid() && shown.Zoomed.Image().isValid()
        && zoomed.Image().columns() == shown.Zoomed.Image().columns() && zoomed.Image().rows() == shown.Zoomed.Image().rows())
        nextAround = ViewPicture::AroundSharper(picture, around, shown.Picture);
    ReleasePictures();
    try {
        result = shown.Result;
        zoomed = shown.Zoomed;
        picture = std::move(shown.Picture);
        around = std::move(nextAround);
        resultFullSize = shown.FullSize;
    } catch (const std::exception& e) {
        LogDebug("CControlImage::Showup", QString("! ") + e.what());
        return false;
    }
    // The copies report to nobody: only the render thread's objects show progress.
    result.SetProgressReceiver(nullptr);
    zoomed.SetProgressReceiver(nullptr);
    result.Status().Abort = false;
    zoomed.Status().Abort = false;
    resultPath = shown.Path;
    const SImageProperties photo = result.GetImageInfo();
    photoSize = QSize(int(photo.Width), int(photo.Height));
    photoSizePath = shown.Path;

    // The thread may have fitted the zoom to a result of another size: follow it.
    zoom = requestedZoom = shown.Zoom;
    if (shown.Refitted)
        fitZoom = shown.FitZoom;
    if (afterPart)
        pan = PreviewZoom::ClampPan(pan, ZoomedSize(), viewportSize);
    else if (!shown.Sharper)
        pan = shown.Pan;
    // The result was made for the size the view had when it was asked for; the view may have
    // been resized (laid out, shown) since.
    // 1:1 on a photo smaller than the view is below the fit, and is the person's choice too.
    const bool atFit = RoundHalfUp(shown.Zoom) == RoundHalfUp(shown.FitZoom);
    const double currentFit = ComputeFitZoom();
    UpdateView();
    emit UpdateZoomPercent(RoundHalfUp(zoom));
    if (shown.Serial >= busySerial)
        busy = false;
    imageShown = true;
    TellZoomState();
    if (atFit && currentFit > 0 && !qFuzzyCompare(currentFit, zoom)) {
        fitZoom = currentFit;
        RequestFit();
    }
    return true;
}

void CControlImage::ShowupPart()
{
    SPreviewPart shown;
    if (!imageShown || !thread.TakePart(shown))
        return;
    ReleasePainted({std::move(picture.Picture), std::move(around.Picture)});
    picture = std::move(shown.Picture);
    around = SViewPicture();
    partSerial = shown.Serial;
    partZoomedSize = shown.ZoomedSize;
    pan = shown.Pan;
    zoom = requestedZoom = shown.Zoom;
    UpdateView();
    emit UpdateZoomPercent(RoundHalfUp(zoom));
}

void CControlImage::OnNoResult(quint64 serial, int reason)
{
    // Only the end of the latest preview says the view is no longer busy.
    if (serial < busySerial)
        return;
    busy = false;
    // A photo that cannot be read shows nothing rather than the photo before it, and there is
    // nothing to zoom or fit again.
    if (reason == CControlImageThread::ReadDropped && resultPath != path) {
        ShowPlaceholder();
        imageShown = false;
    }
    TellZoomState();
}

void CControlImage::DisplayGSMessage(QString extension)
{
    CDialogGSWarning notice(this);
    if (notice.ShouldWarn(extension))
        notice.exec();
}

// ---------------------------------------------------------------- zoom

double CControlImage::ComputeFitZoom()
{
    viewportSize = PreviewZoom::DeviceSize(viewport()->size(), PixelRatio());
    if (photoSizePath != path || photoSize.isEmpty())
        return 0;
    QSize reference = photoSize;
    // A frame, border, shadow or rotate changes the size: fit the result, once there is one
    // of this photo.
    if (PreviewFilterList::FitsToResult(filters) && resultPath == path && !ResultSize().isEmpty())
        reference = ResultSize();
    return PreviewZoom::FitZoom(viewportSize, reference);
}

bool CControlImage::SetZoom(float z)
{
    if (!ZoomAvailability::ViewZooms(ZoomState(), linkedView ? linkedView->ZoomState() : SZoomViewState()))
        return false;
    requestedZoom = z;
    if (requestedZoom == zoom)
        return true;
    if (RoundHalfUp(z) == 0)
        requestedZoom = fitZoom;
    zoom = requestedZoom;
    setCursor(RoundHalfUp(zoom) > RoundHalfUp(fitZoom) && previewEnabled ? Qt::OpenHandCursor
                                                                           : Qt::ArrowCursor);
    thread.RequestZoom(requestedZoom, fitZoom, pan, viewportSize);
    return true;
}

void CControlImage::RefitAfterResize()
{
    const double oldFit = fitZoom;
    fitZoom = ComputeFitZoom();
    // Only a view at its fit follows the new size; any zoom the person chose stays.
    if (RoundHalfUp(oldFit) != RoundHalfUp(zoom))
        UpdateView();
    else
        RequestFit();
}

bool CControlImage::RequestFit()
{
    // A render in flight is checked against the view's size when its result arrives.
    if (!imageShown || busy)
        return false;
    // Only this view's size changed: a busy linked view does not hold it back.
    zoom = requestedZoom = fitZoom;
    setCursor(Qt::ArrowCursor);
    thread.RequestZoom(requestedZoom, fitZoom, pan, viewportSize);
    return true;
}

// ---------------------------------------------------------------- mouse and size

void CControlImage::mousePressEvent(QMouseEvent* event)
{
    if (RoundHalfUp(zoom) > RoundHalfUp(fitZoom) && previewEnabled)
        setCursor(Qt::ClosedHandCursor);
    pressPosition = PreviewZoom::Truncated(event->position());
    if (!overlayMode)
        return;
    overlay.Press(pressPosition);
    QScrollArea::mousePressEvent(event);
}

void CControlImage::mouseMoveEvent(QMouseEvent* event)
{
    if (IsOverlayEditing()) {
        if (overlayMode) {
            const QPoint position = PreviewZoom::Truncated(event->position());
            SFilterRecord changed;
            if (event->buttons() == Qt::NoButton) {
                overlay.Hover(position);
            } else if (event->buttons() == Qt::LeftButton && overlay.Drag(position, changed)) {
                filters.first() = changed;
                emit UpdateFilterInterface(changed);
            }
        }
        QScrollArea::mouseMoveEvent(event);
        return;
    }
    if (event->buttons() == Qt::LeftButton && zoom > fitZoom && previewEnabled) {
        const QPoint delta = PreviewZoom::DragDelta(pressPosition, event->position(), PixelRatio());
        pan = PreviewZoom::ClampPan(pan - delta, ZoomedSize(), viewportSize);
        UpdateView();
        pressPosition = PreviewZoom::Truncated(event->position());
    } else if (event->buttons() != Qt::LeftButton) {
        setCursor(Qt::ArrowCursor);
    }
}

void CControlImage::mouseReleaseEvent(QMouseEvent* event)
{
    SyncLinkedPan();
    if (cursor().shape() == Qt::ClosedHandCursor)
        setCursor(Qt::OpenHandCursor);
    QScrollArea::mouseReleaseEvent(event);
}

void CControlImage::wheelEvent(QWheelEvent* event)
{
    // The view never scrolls: the page or dialog around it does.
    event->ignore();
}

void CControlImage::resizeEvent(QResizeEvent* event)
{
    if (imageShown) {
        setCursor(Qt::ArrowCursor);
        ShowPixmap(placeholder, true);
        UpdateOverlay(false, true);
        overlay.Hide();
    }
    // Without a switching flag the view is never in the middle of a page change.
    FitLabel();
    if (switchingFlag && *switchingFlag)
        UpdateView();
    else if (imageShown && previewEnabled)
        RefitAfterResize();
    QScrollArea::resizeEvent(event);
}

// ---------------------------------------------------------------- helpers

void CControlImage::FitLabel()
{
    if (viewLabel)
        viewLabel->setGeometry(QRect(viewLabel->pos(), viewport()->size()));
}

void CControlImage::SyncLinkedPan()
{
    if (!linkedView || !linkedView->result.Image().isValid())
        return;
    linkedView->pan = PreviewZoom::LinkedPan(pan, ResultSize(), linkedView->ResultSize());
    linkedView->UpdateView();
}

bool CControlImage::HasOverlayFilter() const
{
    return PreviewFilterList::HasOverlayFilter(filters);
}

bool CControlImage::HasSizeChangingFilter() const
{
    return PreviewFilterList::HasSizeChangingFilter(filters);
}

bool CControlImage::IsOverlayEditing() const
{
    return PreviewFilterList::IsOverlayEditing(filters, overlayMode);
}

void CControlImage::ShowPixmap(const QPixmap& pixmap, bool isPlaceholder)
{
    viewPixmap = pixmap;
    viewIsPlaceholder = isPlaceholder;
    if (isPlaceholder)
        emit ZoomPercentCleared();
}

QSize CControlImage::ZoomedSize() const
{
    if (partSerial)
        return partZoomedSize;
    const Magick::Image& image = zoomed.Image();
    return image.isValid() ? QSize(int(image.columns()), int(image.rows())) : QSize();
}

void CControlImage::ReleasePictures()
{
    QList<Magick::Image> images{result.Image(), zoomed.Image()};
    QList<QImage> painted{std::move(picture.Picture), std::move(around.Picture)};
    result.Reset();
    zoomed.Reset();
    partSerial = 0;
    partZoomedSize = QSize();
    picture = SViewPicture();
    around = SViewPicture();
    QThreadPool::globalInstance()->start([images = std::move(images), painted = std::move(painted)]() mutable {
        images.clear();
        painted.clear();
    });
}

void CControlImage::ReleasePainted(QList<QImage> painted)
{
    QThreadPool::globalInstance()->start([painted = std::move(painted)]() mutable { painted.clear(); });
}

double CControlImage::PixelRatio() const
{
    // The engine draws overlays for the screen's ratio; the view must agree with it.
    return ScreenPixelRatio();
}

void CControlImage::TellZoomState()
{
    const SZoomViewState now = ZoomState();
    if (now.ImageShown == toldZoomState.ImageShown && now.Rendering == toldZoomState.Rendering)
        return;
    toldZoomState = now;
    emit ZoomStateChanged();
}
