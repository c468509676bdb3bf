#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>

// What one drag step does to a text, logo, crop or resize record, apart from any widget.
// Mouse movements are in logical pixels; scale is the display scale (logical pixels per photo
// pixel). No step ever yields NaN or infinity: degenerate input leaves the value as it was.
namespace OverlayEdit {

// ---- text and logo corners

enum class Axis { None, Horizontal, Vertical };

// Which movement a corner drag counts, and its factor, for an overlay anchored at positionCode
// (0 top-left ... 8 bottom-right). When the anchor cell lies in the dragged corner's column the
// vertical movement counts (twice for the middle row; not at all when the anchor is that very
// corner); otherwise the horizontal movement counts (twice for the centre column).
struct SCornerStep
{
    Axis Direction = Axis::None;
    int Factor = 1;
};
SCornerStep CornerStep(int zone, int positionCode);

// The counted movement, positive outward from the dragged corner.
double OutwardMove(int zone, Axis axis, QPoint delta);

// Text size (value 9) after a corner drag: factor x d / (1.8 x scale x characters) across,
// factor x d / (3.5 x scale) down; at least 1. An empty text has no width to scale by, so a
// horizontal step leaves its size alone.
double TextSizeAfterCornerDrag(double size, int zone, int positionCode, QPoint delta,
                               double scale, int textLength);

// Logo scale in percent (value 6) after a corner drag: (L + factor x d) x scale / L with L the
// frame's width or height; at least 1.
double LogoScaleAfterCornerDrag(double percent, int zone, int positionCode, QPoint delta,
                                QSize frame);

// ---- text and logo rotation

// The rotation (degrees, 0-359) after the mouse moved from press to move around centre. The
// angles are the arc tangents of the slopes seen from the centre; a jump of 90 degrees or more
// (the arc tangent flipping at the vertical) counts as -1 degree. A point on the centre has no
// angle: the rotation stays.
double RotationAfterDrag(double rotation, QPoint centre, QPoint press, QPoint move);

// ---- crop frame

// Left, top, width and height in the record's unit (photo pixels, or percent of the photo).
struct SCropFrame
{
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

struct SCropDrag
{
    SCropFrame Frame;
    bool StoppedRight = false;     // the right side would have left the photo
    bool StoppedBottom = false;
};

// One step of dragging an edge or corner (zones 1-8) of a crop frame on a photo of size photo.
// Left and top sides stop at 0; right and bottom sides keep their size when they would leave
// the photo. A width or height below 1 puts left and top back and raises it to 1.
SCropDrag DragCropFrame(const SCropFrame& frame, bool percent, int zone, QPoint delta,
                        double scale, QSize photo);

struct SCropCommit
{
    SCropFrame Frame;
    QPoint FramePosition;          // where the frame belongs, relative to the displayed photo
    bool Moved = false;            // the frame had left the photo and was put back
};

// Settles a crop frame after a drag step. A moved frame (zone 9) or one held back inside the
// photo takes its left and top from where the box lies on the displayed photo; an edge drag
// keeps the exact values of the step, so that dragging one side never nudges the other by
// display rounding. A frame stopped at the right or bottom (by the drag or by holding it
// inside) is put against that border, growing to the whole photo when a side drag started at
// the opposite border.
SCropCommit CommitCropFrame(const SCropFrame& frame, bool percent, const QRect& box,
                            QSize displayed, double scale, QSize photo, int zone,
                            bool stoppedRight, bool stoppedBottom);

// ---- resize frame

struct SResizeFrame
{
    double Width = 0;    // in the record's unit (photo pixels, or percent)
    double Height = 0;
};

// One step of dragging an edge or corner of a resize frame: the edges add the outward
// movement to width or height, the corners to both. A locked frame (fixed aspect) has no
// edges. Either side below 1 makes both 1.
SResizeFrame DragResizeFrame(const SResizeFrame& frame, bool percent, bool locked, int zone,
                             QPoint delta, double scale, QSize photo);

// A drawn resize frame larger than the displayed photo on an axis takes the whole photo on
// that axis (the photo's pixels, or 100 %). exceeded tells whether anything changed.
SResizeFrame HoldResizeFrame(const SResizeFrame& frame, bool percent, QSizeF drawn,
                             QSize displayed, QSize photo, bool* exceeded);

}
