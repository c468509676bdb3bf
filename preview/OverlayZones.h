#pragma once
#include <QRect>

// Where the mouse is on an overlay frame, and which cursor that zone shows.
namespace OverlayEdit {

// The zones of an overlay frame; the numbers are the ones the drag rules speak of.
enum Zone : int {
    LeftEdge = 1,
    RightEdge = 2,
    TopEdge = 3,
    BottomEdge = 4,
    TopLeftCorner = 5,
    TopRightCorner = 6,
    BottomLeftCorner = 7,
    BottomRightCorner = 8,
    Inside = 9,
    RotateZone = 10,
    Outside = 11,
};

// Width of the edge and corner bands inside the frame, and of the rotate squares outside its
// corners, in logical pixels.
constexpr int EdgeBand = 10;
constexpr int RotateBand = 20;

// The zone of point (a, b) for a frame at box. All comparisons are strict; edges come first,
// then corners, the rotate squares, the inside and the outside. Without edges (text, logo,
// a locked resize frame) an edge band counts as inside.
int HitTest(const QRect& box, int a, int b, bool withEdges);

bool IsCorner(int zone);
bool IsLeftSide(int zone);     // left edge, top-left or bottom-left corner
bool IsRightSide(int zone);
bool IsTopSide(int zone);
bool IsBottomSide(int zone);

// Cursors of the zones.
enum class Cursor {
    Unchanged,
    Arrow,
    SizeHorizontal,
    SizeVertical,
    SizeTopLeftDiagonal,     // top-left to bottom-right
    SizeTopRightDiagonal,    // top-right to bottom-left
    ClosedHand,
    OpenHand,
    Rotate,
};
// What a mouse event is: a press, a hover, or any event over a resize frame (which does not
// move, so its inside shows the arrow).
enum class MouseKind { Press = 1, Hover = 2, ResizeFrame = 3 };

// The cursor for zone. A disabled preview shows the outside's arrow everywhere; crop and resize
// frames keep the cursor they have in the rotate zone (they do not rotate).
Cursor CursorForZone(int zone, MouseKind kind, bool cropOrResize, bool previewEnabled);

}
