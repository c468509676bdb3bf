#include "preview/PreviewOverlay.h"

#include "engine/filters/PreviewGeometry.h"
#include "model/FilterDescription.h"
#include "model/FilterViews.h"
#include "model/Rounding.h"
#include "model/UserProfile.h"
#include "preview/ControlImage.h"
#include "preview/OverlayDrag.h"
#include "preview/OverlayHandles.h"
#include "preview/OverlayRecord.h"
#include "preview/PreviewFilterList.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

using namespace OverlayEdit;
using namespace OverlayRecord;
using FilterDescription::EOnPhoto;
using FilterDescription::OnPhoto;

namespace {

Qt::CursorShape CursorShape(Cursor cursor)
{
    switch (cursor) {
    case Cursor::SizeHorizontal: return Qt::SizeHorCursor;
    case Cursor::SizeVertical: return Qt::SizeVerCursor;
    case Cursor::SizeTopLeftDiagonal: return Qt::SizeFDiagCursor;
    case Cursor::SizeTopRightDiagonal: return Qt::SizeBDiagCursor;
    case Cursor::ClosedHand: return Qt::ClosedHandCursor;
    case Cursor::OpenHand: return Qt::OpenHandCursor;
    default: return Qt::ArrowCursor;
    }
}

bool SameValues(const SFilterRecord& a, const SFilterRecord& b)
{
    return std::equal(std::begin(a.Values), std::end(a.Values), std::begin(b.Values));
}

}

CPreviewOverlay::CPreviewOverlay(CControlImage& owner) : view(owner)
{
    QObject::connect(&marks, &CMarkPictureRender::Ready, &marks,
                     [this](const SMarkRequest& request, const QImage& picture, const QRect& rect) {
                         MarkReady(request, picture, rect);
                     });
}

bool CPreviewOverlay::IsEditable() const
{
    return view.IsOverlayEditing();
}

bool CPreviewOverlay::HasEdges(const SFilterRecord& record) const
{
    const EOnPhoto edit = OnPhoto(record.Id);
    if (edit == EOnPhoto::Mark)
        return false;
    return !(edit == EOnPhoto::ResizeBox && PreviewFilterList::IsResizeLocked(record));
}

QSize CPreviewOverlay::PhotoSize() const
{
    return view.ResultSize();
}

double CPreviewOverlay::Ratio() const
{
    return view.PixelRatio();
}

// ---------------------------------------------------------------- drawing

void CPreviewOverlay::Update(bool keepGeometry, bool skipDim)
{
    if (!overlayLabel)
        return;
    const bool shown = view.filters.size() == 1 && view.HasOverlayFilter()
                       && !view.settings->CurrentPhotoPath.isEmpty() && view.previewEnabled;
    geometry = DisplayGeometry(view.viewport()->size(), PhotoSize());
    if (!shown || !geometry.IsValid()) {
        Hide();
        return;
    }
    overlayLabel->setAttribute(Qt::WA_NoSystemBackground);
    SFilterRecord record = view.filters.first();
    const EOnPhoto edit = OnPhoto(record.Id);
    if (edit == EOnPhoto::Mark) {
        ShowMark(record, keepGeometry);
        return;
    }
    marks.Cancel();
    if (edit == EOnPhoto::ResizeBox && !skipDim)
        DarkenViewPicture();
    QPixmap picture;
    QRect rect;
    if (!DrawRecord(picture, rect, record)) {
        Hide();
        return;
    }
    if (!keepGeometry)
        overlayLabel->setGeometry(rect);
    overlayLabel->setPixmap(picture);
    overlayLabel->raise();
    overlayLabel->show();
}

void CPreviewOverlay::Hide()
{
    marks.Cancel();
    if (overlayLabel)
        overlayLabel->hide();
}

bool CPreviewOverlay::DrawRecord(QPixmap& picture, QRect& rect, SFilterRecord& record)
{
    switch (OnPhoto(record.Id)) {
    case EOnPhoto::CropBox:
        return DrawCropOverlay(picture, rect, record);
    case EOnPhoto::ResizeBox:
        return DrawResizeOverlay(picture, rect, record);
    default:
        return false;
    }
}

void CPreviewOverlay::ShowMark(const SFilterRecord& record, bool keepGeometry)
{
    const SMarkRequest request = MarkRequest(record);
    if (hasMark && markDrawn.SameMark(request)) {
        // A picture of other values still on its way is not wanted any more.
        marks.Cancel();
        PlaceMark(keepGeometry);
        return;
    }
    markMovesLabel = (marks.IsPending() && markMovesLabel) || !keepGeometry;
    marks.Request(request);
}

SMarkRequest CPreviewOverlay::MarkRequest(const SFilterRecord& record) const
{
    // The engine's own renderer at display scale: the frame is the mark the batch will draw.
    SMarkRequest request;
    request.Record = record;
    request.Path = view.path;
    if (record.Id == FilterId::Text)
        request.Properties = view.result.GetImageInfo();   // tags expand with this photo's data
    request.Displayed = geometry.Displayed;
    request.Scale = geometry.Scale;
    request.Offset = geometry.Offset;
    return request;
}

void CPreviewOverlay::MarkReady(const SMarkRequest& request, const QImage& picture, const QRect& rect)
{
    markDrawn = request;
    markPicture = picture;
    markRect = rect;
    hasMark = true;
    if (overlayLabel)
        PlaceMark(!markMovesLabel);
}

QPixmap CPreviewOverlay::MarkPixmap()
{
    QImage image = markPicture;
    DrawCornerMarks(image);
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(Ratio());
    return picture;
}

void CPreviewOverlay::PlaceMark(bool keepGeometry)
{
    if (markPicture.isNull() || markRect.isEmpty()) {
        overlayLabel->hide();
        return;
    }
    if (!keepGeometry)
        overlayLabel->setGeometry(markRect);
    markFrame = markRect.size();
    overlayLabel->setPixmap(MarkPixmap());
    overlayLabel->raise();
    overlayLabel->show();
}

bool CPreviewOverlay::DrawCropOverlay(QPixmap& picture, QRect& rect, SFilterRecord record)
{
    CImageFilters::GetCropRect(rect, record, geometry.Displayed.width(),
                               geometry.Displayed.height(), geometry.Scale);
    const QSize device(TruncateTowardZero(rect.width() * Ratio()), TruncateTowardZero(rect.height() * Ratio()));
    if (device.isEmpty())
        return false;
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(255, 255, 255, 10));
    QPainter painter(&image);
    // Six pixels at the normal ratio; the same look on a denser screen.
    painter.setPen(QPen(QBrush(QColor(255, 255, 255, 100)), 6 * Ratio(), Qt::DotLine, Qt::SquareCap,
                        Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(image.rect());
    painter.end();
    DrawCornerHandles(image);
    DrawEdgeHandles(image);
    picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(Ratio());
    rect.translate(geometry.Offset);
    return true;
}

bool CPreviewOverlay::DrawResizeOverlay(QPixmap& picture, QRect& rect, SFilterRecord& record)
{
    Magick::Image display = view.zoomed.Image();
    if (!view.result.Image().isValid() || !display.isValid())
        return false;
    try {
        // The result may be a working copy: the resize is measured on the photo it stands for.
        rect = PreviewGeometry::ResizeRect(PhotoSize(), display, record, geometry.Displayed.width(),
                                           geometry.Displayed.height(), geometry.Scale);
    } catch (const std::exception&) {
        return false;
    }
    CImageManager resized;
    resized.SetImage(display);
    QImage image = resized.ToImage(QRect(0, 0, TruncateTowardZero(rect.width() * Ratio()),
                                         TruncateTowardZero(rect.height() * Ratio())));
    if (image.isNull())
        return false;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    DrawCornerHandles(image);
    if (HasEdges(record))
        DrawEdgeHandles(image);
    rect.translate(geometry.Offset);
    picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(Ratio());
    view.settings->SetStatusText(QString());
    return true;
}

void CPreviewOverlay::DarkenViewPicture()
{
    if (view.viewIsPlaceholder || view.viewPixmap.isNull())
        return;
    QImage image = view.viewPixmap.toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(std::max(qRed(p) - 100, 0), std::max(qGreen(p) - 100, 0),
                            std::max(qBlue(p) - 100, 0), 255);
        }
    }
    view.viewPixmap = QPixmap::fromImage(image);
}

void CPreviewOverlay::DrawCornerMarks(QImage& picture)
{
    // Invisible after a press outside, until the next press on the mark.
    if (hotZone == Outside)
        return;
    QPainter painter(&picture);
    // A thin dark rim keeps the white marks visible on a bright sky or a white text.
    painter.setPen(QPen(QColor(0, 0, 0, 150), 1));
    painter.setBrush(QColor(255, 255, 255, 200));
    for (const QRect& r : CornerMarks(picture.size(), HandleSize(Ratio())))
        painter.drawRect(r.adjusted(0, 0, -1, -1));
}

void CPreviewOverlay::DrawCornerHandles(QImage& picture)
{
    DrawHandles(picture, CornerHandles(picture.size(), HandleSize(Ratio())));
}

void CPreviewOverlay::DrawEdgeHandles(QImage& picture)
{
    DrawHandles(picture, EdgeHandles(picture.size(), HandleSize(Ratio())));
}

void CPreviewOverlay::DrawHandles(QImage& picture, const QVector<QRect>& handles)
{
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(255, 255, 255, 196));
    for (const QRect& r : handles)
        painter.drawRect(r);
}

// ---------------------------------------------------------------- mouse

void CPreviewOverlay::SetZoneCursor(int zone, MouseKind kind)
{
    const SFilterRecord record = view.filters.value(0);
    const EOnPhoto edit = OnPhoto(record.Id);
    const bool frame = edit == EOnPhoto::CropBox || edit == EOnPhoto::ResizeBox;
    const Cursor choice = CursorForZone(zone, kind, frame, view.previewEnabled);
    if (choice == Cursor::Unchanged)
        return;
    if (choice == Cursor::Rotate) {
        view.setCursor(Ratio() != 1 ? QCursor(view.rotateCursor, 8, 8) : QCursor(view.rotateCursor));
        return;
    }
    view.setCursor(CursorShape(choice));
}

void CPreviewOverlay::Press(QPoint position)
{
    pressPosition = position;
    stoppedRight = stoppedBottom = false;
    const SFilterRecord record = view.filters.value(0);
    if (!overlayLabel || !overlayLabel->isVisible()) {
        hotZone = Outside;
        return;
    }
    labelAtPress = overlayLabel->pos();
    hotZone = HitTest(overlayLabel->geometry(), position.x(), position.y(), HasEdges(record));
    if (!IsEditable() || !view.previewEnabled)
        return;
    const EOnPhoto edit = OnPhoto(record.Id);
    SetZoneCursor(hotZone, edit == EOnPhoto::ResizeBox ? MouseKind::ResizeFrame : MouseKind::Press);
    // The corner marks show or hide with the new hot zone.
    if (edit == EOnPhoto::Mark)
        view.UpdateOverlay(true, false);
}

void CPreviewOverlay::Hover(QPoint position)
{
    if (!overlayLabel || !overlayLabel->isVisible() || !IsEditable())
        return;
    const SFilterRecord record = view.filters.first();
    SetZoneCursor(HitTest(overlayLabel->geometry(), position.x(), position.y(), HasEdges(record)),
                  OnPhoto(record.Id) == EOnPhoto::ResizeBox ? MouseKind::ResizeFrame : MouseKind::Hover);
}

bool CPreviewOverlay::Drag(QPoint position, SFilterRecord& changed)
{
    // A drag that started outside the frame moves nothing.
    if (!overlayLabel || !overlayLabel->isVisible() || !IsEditable() || hotZone == Outside
        || !geometry.IsValid())
        return false;
    movePosition = position;
    const QPoint delta = movePosition - pressPosition;
    SFilterRecord record = view.filters.first();
    switch (OnPhoto(record.Id)) {
    case EOnPhoto::Mark:
        DragTextOrLogo(record, delta);
        break;
    case EOnPhoto::CropBox:
        if (!DragCrop(record, delta))
            return false;
        break;
    case EOnPhoto::ResizeBox:
        if (!DragResize(record, delta))
            return false;
        break;
    default:
        return false;
    }
    if (SameValues(record, view.filters.first()))
        return false;
    changed = record;
    return true;
}

bool CPreviewOverlay::DragTextOrLogo(SFilterRecord& record, QPoint delta)
{
    const bool text = record.Id == FilterId::Text;
    if (hotZone == Inside) {
        overlayLabel->move(labelAtPress + movePosition - pressPosition);
    } else {
        SMarkValues mark = SMarkValues::Read(record);
        if (IsCorner(hotZone)) {
            if (text)
                mark.Size = TextSizeAfterCornerDrag(mark.Size, hotZone, TruncateTowardZero(mark.Placement), delta,
                                                    geometry.Scale, int(STextValues::Read(record).Text.size()));
            else {
                const double before = std::max(mark.Size, 1.0);
                mark.Size = LogoScaleAfterCornerDrag(mark.Size, hotZone, TruncateTowardZero(mark.Placement), delta,
                                                     markFrame);
                // The picture of this step may still be on its way: the next step measures
                // the frame the logo has at its new scale.
                markFrame = (QSizeF(markFrame) * (mark.Size / before)).toSize();
            }
        } else if (hotZone == RotateZone) {
            const QRect box = overlayLabel->geometry();
            const QPoint centre(box.x() + box.width() / 2, box.y() + box.height() / 2);
            mark.Rotation = RotationAfterDrag(mark.Rotation, centre, pressPosition, movePosition);
            mark.Size = std::max(mark.Size, 1.0);
        }
        mark.Write(record);
        // The next step is measured from here; the label takes the new picture when it comes.
        pressPosition = movePosition;
        ShowMark(record, false);
    }
    Commit(record);
    return true;
}

bool CPreviewOverlay::DragCrop(SFilterRecord& record, QPoint delta)
{
    if (hotZone == Inside) {
        overlayLabel->move(labelAtPress + movePosition - pressPosition);
    } else if (hotZone >= LeftEdge && hotZone <= BottomRightCorner) {
        const SCropDrag drag = DragCropFrame(CropFrame(record), IsPercent(record),
                                             hotZone, delta, geometry.Scale, PhotoSize());
        SetCropFrame(record, drag.Frame);
        stoppedRight = drag.StoppedRight;
        stoppedBottom = drag.StoppedBottom;
        QPixmap picture;
        QRect rect;
        if (DrawCropOverlay(picture, rect, record))
            FinishStep(picture, rect, movePosition);
    } else {
        // The rotate zone: a crop frame does not turn.
        return false;
    }
    Commit(record);
    return true;
}

bool CPreviewOverlay::DragResize(SFilterRecord& record, QPoint delta)
{
    if (hotZone < LeftEdge || hotZone > BottomRightCorner)
        return false;
    const bool percent = IsPercent(record);
    const SResizeFrame dragged = DragResizeFrame(ResizeFrame(record), percent,
                                                 PreviewFilterList::IsResizeLocked(record), hotZone,
                                                 delta, geometry.Scale, PhotoSize());
    SetResizeFrame(record, dragged);

    // Drawing settles the box as the resize does (the larger size to the longer side in mode 0
    // with the aspect kept), in the record's own unit.
    const auto draw = [&](QPixmap& picture, QRect& rect) { return DrawResizeOverlay(picture, rect, record); };
    QPixmap picture;
    QRect rect;
    if (!draw(picture, rect))
        return false;
    // A frame larger than the photo takes the whole photo on that axis.
    bool exceeded = false;
    const SResizeFrame held = HoldResizeFrame(ResizeFrame(record), percent,
                                              QSizeF(picture.size()) / Ratio(), geometry.Displayed,
                                              PhotoSize(), &exceeded);
    if (exceeded) {
        SetResizeFrame(record, held);
        if (!draw(picture, rect))
            return false;
    }
    FinishStep(picture, rect, movePosition);
    return true;
}

void CPreviewOverlay::FinishStep(const QPixmap& picture, const QRect& rect, QPoint position)
{
    overlayLabel->setGeometry(rect);
    overlayLabel->setPixmap(picture);
    pressPosition = position;
}

void CPreviewOverlay::Commit(SFilterRecord& record)
{
    const QRect box = overlayLabel->geometry().translated(-geometry.Offset);
    switch (OnPhoto(record.Id)) {
    case EOnPhoto::Mark: {
        const bool text = record.Id == FilterId::Text;
        // Sizing keeps the anchor; a logo also keeps it when turned.
        if (IsCorner(hotZone) || (!text && hotZone == RotateZone))
            return;
        const SPlacement placement = ComputePlacement(box, geometry.Displayed, geometry.Scale);
        SMarkValues mark = SMarkValues::Read(record);
        mark.Placement = placement.Code;
        mark.OffsetX = placement.MarginX;
        mark.OffsetY = placement.MarginY;
        mark.Write(record);
        const SClampedBox held = ClampBox(box, geometry.Displayed);
        if (held.Clamped)
            overlayLabel->move(geometry.Offset + held.Position);
        return;
    }
    case EOnPhoto::CropBox: {
        const SCropCommit commit = CommitCropFrame(CropFrame(record),
                                                   IsPercent(record), box, geometry.Displayed,
                                                   geometry.Scale, PhotoSize(), hotZone,
                                                   stoppedRight, stoppedBottom);
        SetCropFrame(record, commit.Frame);
        if (commit.Moved)
            overlayLabel->move(geometry.Offset + commit.FramePosition);
        return;
    }
    default:
        return;
    }
}
