#pragma once
#include "engine/filters/ImageFilters.h"
#include "model/FilterRecord.h"
#include "preview/MarkPictureRender.h"
#include "preview/OverlayPlacement.h"
#include "preview/OverlayZones.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QVector>

class CControlImage;
class QLabel;

// The on-photo editing of the preview view's one text, logo, crop or resize record: draws the
// record as a frame with handles on the overlay label, and turns presses and drags on it into
// new record values. The arithmetic lives in OverlayZones, OverlayPlacement, OverlayDrag and
// OverlayHandles; this class only paints, moves the label and sets cursors.
//
// Text and logo pictures come from the engine's own renderer at display scale, so the frame
// sits exactly where the engine will put the mark. They are drawn off the window's thread: the
// label keeps the last picture until the new one arrives, and a picture already drawn for the
// same record and place is reused at once. GUI thread only.
class CPreviewOverlay
{
public:
    explicit CPreviewOverlay(CControlImage& view);

    void SetLabel(QLabel* label) { overlayLabel = label; }
    QLabel* Label() const { return overlayLabel; }

    // Shows the frame of the view's record over the displayed photo (hiding it when the view
    // is not editing a record). Without keepGeometry the label moves to the frame; without
    // skipDim a resize frame first darkens the view's picture of the photo.
    void Update(bool keepGeometry, bool skipDim);
    void Hide();
    // A text or logo picture is still being drawn for the record shown.
    bool IsDrawingMark() const { return marks.IsPending(); }

    void Press(QPoint position);
    void Hover(QPoint position);
    // One drag step; true when it changed the record, which is then in changed.
    bool Drag(QPoint position, SFilterRecord& changed);

    int HotZone() const { return hotZone; }
    const OverlayEdit::SDisplayGeometry& Geometry() const { return geometry; }

private:
    bool IsEditable() const;
    bool HasEdges(const SFilterRecord& record) const;
    void SetZoneCursor(int zone, OverlayEdit::MouseKind kind);
    QSize PhotoSize() const;
    double Ratio() const;

    // A text or logo: shows the picture drawn for record at once when there is one, else asks
    // for it (the label takes it when it arrives, moving to it unless keepGeometry).
    void ShowMark(const SFilterRecord& record, bool keepGeometry);
    SMarkRequest MarkRequest(const SFilterRecord& record) const;
    void MarkReady(const SMarkRequest& request, const QImage& picture, const QRect& rect);
    // The last mark picture with its corner marks, in device pixels with the ratio set.
    QPixmap MarkPixmap();
    void PlaceMark(bool keepGeometry);

    // Each draws the record's frame into picture (device pixels, ratio set) and gives its
    // place in the view; false when there is nothing to draw.
    bool DrawCropOverlay(QPixmap& picture, QRect& rect, SFilterRecord record);
    // Settles the record's width and height as the resize would (see GetResizeRect).
    bool DrawResizeOverlay(QPixmap& picture, QRect& rect, SFilterRecord& record);
    bool DrawRecord(QPixmap& picture, QRect& rect, SFilterRecord& record);
    void DrawCornerMarks(QImage& picture);
    void DrawCornerHandles(QImage& picture);
    void DrawEdgeHandles(QImage& picture);
    // White squares with a black outline: the handles of crop and resize frames.
    void DrawHandles(QImage& picture, const QVector<QRect>& handles);
    void DarkenViewPicture();

    // Drag steps by kind of record; each returns false when it changed nothing.
    bool DragTextOrLogo(SFilterRecord& record, QPoint delta);
    bool DragCrop(SFilterRecord& record, QPoint delta);
    bool DragResize(SFilterRecord& record, QPoint delta);
    // A drag step that redrew the frame: the label takes it and the next step is measured
    // from here.
    void FinishStep(const QPixmap& picture, const QRect& rect, QPoint position);
    // Placement, holding inside the photo and the crop's stops, after a step.
    void Commit(SFilterRecord& record);

    CControlImage& view;
    QLabel* overlayLabel = nullptr;
    CMarkPictureRender marks;
    // The last mark picture that arrived (without corner marks), what it was drawn for and its
    // place in the view.
    QImage markPicture;
    SMarkRequest markDrawn;
    QRect markRect;
    bool hasMark = false;
    // The waiting picture moves the label to its place when it arrives.
    bool markMovesLabel = false;
    // The size of the mark as last drawn or, during a logo's corner drag, as the steps since
    // then made it: each step scales the logo by the frame it would have.
    QSize markFrame;
    OverlayEdit::SDisplayGeometry geometry;
    int hotZone = OverlayEdit::Inside;
    QPoint pressPosition;
    QPoint movePosition;
    QPoint labelAtPress;
    bool stoppedRight = false;
    bool stoppedBottom = false;
};
