#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the photo sits in the view while overlays are edited, and how a text or logo box on it
// becomes a position code with margins.
namespace OverlayEdit {

// The photo shown whole and centred in the view. All values in logical pixels; Scale is
// logical pixels per photo pixel.
struct SDisplayGeometry
{
    double Scale = 1.0;
    QPoint Offset;          // top-left corner of the displayed photo in the view
    QSize Displayed;        // the displayed photo's size
    bool IsValid() const { return Displayed.width() > 0 && Displayed.height() > 0 && Scale > 0; }
};

// The fit of an image of size image into a view of size view (single-precision ratios, as the
// render thread fits it). Invalid when either has an empty side.
SDisplayGeometry DisplayGeometry(QSize view, QSize image);

// Which side or corner a box was held at.
enum class BoxStop { None, Left, Top, Right, Bottom, TopLeft, BottomLeft, TopRight, BottomRight };

struct SClampedBox
{
    QPoint Position;        // the box's top-left, inside the displayed photo
    BoxStop Stop = BoxStop::None;
    bool Clamped = false;
};

// Holds a box (relative to the displayed photo) inside displayed. A box beyond a corner is put
// into that corner; otherwise each side is held on its own (left, top, right, bottom) and the
// last one held is reported.
SClampedBox ClampBox(const QRect& box, QSize displayed);

// A text's or logo's anchor cell (0 top-left ... 8 bottom-right, row x 3 + column) and its
// margins in photo pixels, from where its box lies on the displayed photo.
struct SPlacement
{
    int Code = 4;
    double MarginX = 0;
    double MarginY = 0;
};

// The box is clamped first; a box that fits no cell is centred (code 4).
SPlacement ComputePlacement(const QRect& box, QSize displayed, double scale);

}
