#include "preview/OverlayZones.h"

namespace OverlayEdit {

namespace {

bool Between(int low, int value, int high)
{
    return low < value && value < high;
}

}

int HitTest(const QRect& box, int a, int b, bool withEdges)
{
    const int X = box.x();
    const int Y = box.y();
    const int W = box.width();
    const int H = box.height();
    const int e = EdgeBand;
    const int r = RotateBand;

    if (withEdges) {
        if (Between(X, a, X + e) && Between(Y + e, b, Y + H - e))
            return LeftEdge;
        if (Between(X + W - e, a, X + W) && Between(Y + e, b, Y + H - e))
            return RightEdge;
        if (Between(X + e, a, X + W - e) && Between(Y, b, Y + e))
            return TopEdge;
        if (Between(X + e, a, X + W - e) && Between(Y + H - e, b, Y + H))
            return BottomEdge;
    }
    const bool left = Between(X, a, X + e);
    const bool right = Between(X + W - e, a, X + W);
    const bool top = Between(Y, b, Y + e);
    const bool bottom = Between(Y + H - e, b, Y + H);
    if (left && top)
        return TopLeftCorner;
    if (right && top)
        return TopRightCorner;
    if (left && bottom)
        return BottomLeftCorner;
    if (right && bottom)
        return BottomRightCorner;

    const bool outLeft = Between(X - r, a, X);
    const bool outRight = Between(X + W, a, X + W + r);
    const bool outTop = Between(Y - r, b, Y);
    const bool outBottom = Between(Y + H, b, Y + H + r);
    if ((outLeft || outRight) && (outTop || outBottom))
        return RotateZone;

    if (Between(X, a, X + W) && Between(Y, b, Y + H))
        return Inside;
    return Outside;
}

bool IsCorner(int zone)
{
    return zone >= TopLeftCorner && zone <= BottomRightCorner;
}

bool IsLeftSide(int zone)
{
    return zone == LeftEdge || zone == TopLeftCorner || zone == BottomLeftCorner;
}

bool IsRightSide(int zone)
{
    return zone == RightEdge || zone == TopRightCorner || zone == BottomRightCorner;
}

bool IsTopSide(int zone)
{
    return zone == TopEdge || zone == TopLeftCorner || zone == TopRightCorner;
}

bool IsBottomSide(int zone)
{
    return zone == BottomEdge || zone == BottomLeftCorner || zone == BottomRightCorner;
}

Cursor CursorForZone(int zone, MouseKind kind, bool cropOrResize, bool previewEnabled)
{
    if (!previewEnabled)
        zone = Outside;
    switch (zone) {
    case LeftEdge:
    case RightEdge:
        return Cursor::SizeHorizontal;
    case TopEdge:
    case BottomEdge:
        return Cursor::SizeVertical;
    case TopLeftCorner:
    case BottomRightCorner:
        return Cursor::SizeTopLeftDiagonal;
    case TopRightCorner:
    case BottomLeftCorner:
        return Cursor::SizeTopRightDiagonal;
    case Inside:
        switch (kind) {
        case MouseKind::Press: return Cursor::ClosedHand;
        case MouseKind::Hover: return Cursor::OpenHand;
        case MouseKind::ResizeFrame: return Cursor::Arrow;
        }
        return Cursor::Arrow;
    case RotateZone:
        return cropOrResize ? Cursor::Unchanged : Cursor::Rotate;
    default:
        return Cursor::Arrow;
    }
}

}
