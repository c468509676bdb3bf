#include "preview/OverlayDrag.h"

#include "preview/OverlayPlacement.h"
#include "preview/OverlayZones.h"

#include <algorithm>
#include <cmath>

namespace OverlayEdit {

namespace {

constexpr double Pi = 3.14159265358979323846;

// A record value that can take part in arithmetic; anything else counts as min.
double AtLeast(double value, double min)
{
    return std::isfinite(value) ? std::max(value, min) : min;
}

bool UsableScale(double scale)
{
    return std::isfinite(scale) && scale > 0;
}

// Position codes outside the grid are placed as the top-left cell, as the engine places them.
int GridCell(int positionCode)
{
    return positionCode >= 0 && positionCode <= 8 ? positionCode : 0;
}

// The angle of point p seen from centre, in degrees (-90 to 90); false on the centre itself.
bool SlopeAngle(QPoint centre, QPoint p, double& degrees)
{
    const double dx = p.x() - centre.x();
    const double dy = p.y() - centre.y();
    if (dx == 0 && dy == 0)
        return false;
    degrees = std::atan(dy / dx) * 180.0 / Pi;
    return true;
}

}

SCornerStep CornerStep(int zone, int positionCode)
{
    SCornerStep step;
    if (!IsCorner(zone))
        return step;
    const int cell = GridCell(positionCode);
    const int anchorRow = cell / 3;
    const int anchorColumn = cell % 3;
    const int cornerColumn = IsLeftSide(zone) ? 0 : 2;
    const int cornerRow = IsTopSide(zone) ? 0 : 2;
    if (anchorColumn == cornerColumn) {
        if (anchorRow == cornerRow)
            return step;
        step.Direction = Axis::Vertical;
        step.Factor = anchorRow == 1 ? 2 : 1;
    } else {
        step.Direction = Axis::Horizontal;
        step.Factor = anchorColumn == 1 ? 2 : 1;
    }
    return step;
}

double OutwardMove(int zone, Axis axis, QPoint delta)
{
    switch (axis) {
    case Axis::Horizontal:
        return IsLeftSide(zone) ? -delta.x() : delta.x();
    case Axis::Vertical:
        return IsTopSide(zone) ? -delta.y() : delta.y();
    default:
        return 0;
    }
}

double TextSizeAfterCornerDrag(double size, int zone, int positionCode, QPoint delta,
                               double scale, int textLength)
{
    const SCornerStep step = CornerStep(zone, positionCode);
    size = AtLeast(size, 1);
    if (step.Direction == Axis::None || !UsableScale(scale))
        return size;
    const double d = OutwardMove(zone, step.Direction, delta);
    if (step.Direction == Axis::Horizontal) {
        if (textLength > 0)
            size += step.Factor * d / (1.8 * scale * textLength);
    } else {
        size += step.Factor * d / (3.5 * scale);
    }
    return AtLeast(size, 1);
}

double LogoScaleAfterCornerDrag(double percent, int zone, int positionCode, QPoint delta,
                                QSize frame)
{
    const SCornerStep step = CornerStep(zone, positionCode);
    percent = AtLeast(percent, 1);
    if (step.Direction == Axis::None)
        return percent;
    const double L = step.Direction == Axis::Horizontal ? frame.width() : frame.height();
    if (L <= 0)
        return percent;
    const double d = OutwardMove(zone, step.Direction, delta);
    return AtLeast((L + step.Factor * d) * percent / L, 1);
}

double RotationAfterDrag(double rotation, QPoint centre, QPoint press, QPoint move)
{
    if (!std::isfinite(rotation))
        rotation = 0;
    double from = 0;
    double to = 0;
    if (!SlopeAngle(centre, press, from) || !SlopeAngle(centre, move, to))
        return rotation;
    if (std::abs(from - to) >= 90)
        from = to + 1;
    rotation += to - from;
    if (rotation > 359)
        rotation -= 360;
    if (rotation < 0)
        rotation += 360;
    return rotation;
}

SCropDrag DragCropFrame(const SCropFrame& frame, bool percent, int zone, QPoint delta,
                        double scale, QSize photo)
{
    SCropDrag result;
    result.Frame = frame;
    if (photo.isEmpty() || !UsableScale(scale) || zone < LeftEdge || zone > BottomRightCorner)
        return result;
    const double Wp = photo.width();
    const double Hp = photo.height();
    const double toX = percent ? Wp / 100 : 1;
    const double toY = percent ? Hp / 100 : 1;
    double left = frame.Left * toX;
    double top = frame.Top * toY;
    double width = frame.Width * toX;
    double height = frame.Height * toY;
    const double dx = delta.x() / scale;
    const double dy = delta.y() / scale;

    if (IsLeftSide(zone)) {
        const double moved = left + dx;
        if (moved <= 0) {
            left = 0;
        } else {
            left = moved;
            width -= dx;
        }
    }
    if (IsTopSide(zone)) {
        const double moved = top + dy;
        if (moved <= 0) {
            top = 0;
        } else {
            top = moved;
            height -= dy;
        }
    }
    if (IsRightSide(zone)) {
        const double grown = width + dx;
        if (left + grown <= Wp)
            width = grown;
        else
            result.StoppedRight = true;
    }
    if (IsBottomSide(zone)) {
        const double grown = height + dy;
        if (top + grown <= Hp)
            height = grown;
        else
            result.StoppedBottom = true;
    }

    SCropFrame out{left / toX, top / toY, width / toX, height / toY};
    if (out.Width < 1 || out.Height < 1) {
        out.Left = frame.Left;
        out.Top = frame.Top;
        out.Width = std::max(out.Width, 1.0);
        out.Height = std::max(out.Height, 1.0);
    }
    result.Frame = out;
    return result;
}

SCropCommit CommitCropFrame(const SCropFrame& frame, bool percent, const QRect& box,
                            QSize displayed, double scale, QSize photo, int zone,
                            bool stoppedRight, bool stoppedBottom)
{
    SCropCommit commit;
    commit.Frame = frame;
    commit.FramePosition = box.topLeft();
    if (displayed.isEmpty() || !UsableScale(scale))
        return commit;
    const SClampedBox held = ClampBox(box, displayed);
    commit.FramePosition = held.Position;
    commit.Moved = held.Clamped;

    SCropFrame& f = commit.Frame;
    if (zone == Inside || held.Clamped) {
        f.Left = percent ? held.Position.x() * 100.0 / displayed.width() : held.Position.x() / scale;
        f.Top = percent ? held.Position.y() * 100.0 / displayed.height() : held.Position.y() / scale;
    }
    const double wholeWidth = percent ? 100.0 : photo.width();
    const double wholeHeight = percent ? 100.0 : photo.height();

    BoxStop stop = held.Stop;
    if (stoppedRight && stoppedBottom)
        stop = BoxStop::BottomRight;
    else if (stoppedRight)
        stop = BoxStop::Right;
    else if (stoppedBottom)
        stop = BoxStop::Bottom;

    switch (stop) {
    case BoxStop::Right:
        if (zone == RightEdge && f.Left == 0)
            f.Width = wholeWidth;
        f.Left = wholeWidth - f.Width;
        break;
    case BoxStop::Bottom:
        if (zone == BottomEdge && f.Top == 0)
            f.Height = wholeHeight;
        f.Top = wholeHeight - f.Height;
        break;
    case BoxStop::BottomRight:
        if (zone == BottomRightCorner && f.Left == 0 && f.Top == 0) {
            f.Width = wholeWidth;
            f.Height = wholeHeight;
        }
        f.Left = wholeWidth - f.Width;
        f.Top = wholeHeight - f.Height;
        break;
    case BoxStop::TopRight:
        f.Left = wholeWidth - f.Width;
        break;
    case BoxStop::BottomLeft:
        f.Top = wholeHeight - f.Height;
        break;
    default:
        break;
    }
    return commit;
}

SResizeFrame DragResizeFrame(const SResizeFrame& frame, bool percent, bool locked, int zone,
                             QPoint delta, double scale, QSize photo)
{
    if (photo.isEmpty() || !UsableScale(scale) || zone < LeftEdge || zone > BottomRightCorner)
        return frame;
    if (locked && !IsCorner(zone))
        return frame;
    const double toX = percent ? photo.width() / 100.0 : 1;
    const double toY = percent ? photo.height() / 100.0 : 1;
    double width = frame.Width * toX;
    double height = frame.Height * toY;
    const double dx = delta.x() / scale;
    const double dy = delta.y() / scale;
    if (IsLeftSide(zone))
        width -= dx;
    if (IsRightSide(zone))
        width += dx;
    if (IsTopSide(zone))
        height -= dy;
    if (IsBottomSide(zone))
        height += dy;
    SResizeFrame out{width / toX, height / toY};
    if (!(out.Width >= 1) || !(out.Height >= 1))
        out = SResizeFrame{1, 1};
    return out;
}

SResizeFrame HoldResizeFrame(const SResizeFrame& frame, bool percent, QSizeF drawn,
                             QSize displayed, QSize photo, bool* exceeded)
{
    SResizeFrame out = frame;
    bool changed = false;
    if (drawn.width() > displayed.width()) {
        out.Width = percent ? 100.0 : photo.width();
        changed = true;
    }
    if (drawn.height() > displayed.height()) {
        out.Height = percent ? 100.0 : photo.height();
        changed = true;
    }
    if (exceeded)
        *exceeded = changed;
    return out;
}

}
