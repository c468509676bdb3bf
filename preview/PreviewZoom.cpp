#include "preview/PreviewZoom.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PreviewZoom {

namespace {

int HeldInIntRange(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double top = double(std::numeric_limits<int>::max());
    constexpr double bottom = double(std::numeric_limits<int>::min());
    return int(std::clamp(value, bottom, top));
}

}

int RoundHalfUp(double value)
{
    const double whole = std::trunc(value);
    return HeldInIntRange(whole + (value - whole >= 0.5 ? 1.0 : 0.0));
}

int RoundHalfAway(double value)
{
    return HeldInIntRange(std::round(value));
}

QSize DeviceSize(QSize logical, double devicePixelRatio)
{
    return QSize(RoundHalfUp(logical.width() * devicePixelRatio),
                 RoundHalfUp(logical.height() * devicePixelRatio));
}

double FitZoom(QSize viewport, QSize reference)
{
    if (reference.width() <= 0 || reference.height() <= 0 || viewport.width() <= 0
        || viewport.height() <= 0)
        return 0;
    double fit = viewport.width() * 100.0 / reference.width();
    if (HeldInIntRange(std::trunc(reference.height() * fit / 100.0)) > viewport.height())
        fit = viewport.height() * 100.0 / reference.height();
    return fit;
}

float ZoomInStep(double zoom)
{
    return float(std::min(MaximumZoom, zoom * ZoomStep));
}

float ZoomOutStep(double zoom, double fitZoom)
{
    return float(std::max(fitZoom, zoom / ZoomStep));
}

QPoint ClampPan(QPoint pan, QSize zoomed, QSize viewport)
{
    const int x = std::max(0, std::min(pan.x(), zoomed.width() - viewport.width()));
    const int y = std::max(0, std::min(pan.y(), zoomed.height() - viewport.height()));
    return QPoint(x, y);
}

QRect VisibleRect(QPoint pan, QSize zoomed, QSize viewport)
{
    const QPoint origin = ClampPan(pan, zoomed, viewport);
    return QRect(origin, QSize(std::min(viewport.width(), zoomed.width()),
                               std::min(viewport.height(), zoomed.height())));
}

QPoint RecentredPan(QPoint pan, QSize previous, QSize zoomed, QSize viewport, double zoom,
                    double fitZoom)
{
    double cx = 50;
    double cy = 50;
    if (zoom > fitZoom) {
        const QSize base = previous.width() > 0 && previous.height() > 0 ? previous : zoomed;
        if (base.width() > 0 && base.height() > 0) {
            cx = (pan.x() + viewport.width() * 0.5) * 100.0 / base.width();
            cy = (pan.y() + viewport.height() * 0.5) * 100.0 / base.height();
        }
    }
    return QPoint(RoundHalfUp(zoomed.width() * cx / 100.0 - viewport.width() * 0.5),
                  RoundHalfUp(zoomed.height() * cy / 100.0 - viewport.height() * 0.5));
}

QPoint DragDelta(QPoint from, QPointF to, double devicePixelRatio)
{
    return QPoint(RoundHalfAway((to.x() - from.x()) * devicePixelRatio),
                  RoundHalfAway((to.y() - from.y()) * devicePixelRatio));
}

QPoint LinkedPan(QPoint pan, QSize thisResult, QSize linkedResult)
{
    if (thisResult == linkedResult)
        return pan;
    if (thisResult.isEmpty() || linkedResult.isEmpty())
        return QPoint(0, 0);
    const double rx = double(thisResult.width()) / linkedResult.width();
    const double ry = double(thisResult.height()) / linkedResult.height();
    return QPoint(RoundHalfUp(pan.x() / rx), RoundHalfUp(pan.y() / ry));
}

QPoint Truncated(QPointF position)
{
    return QPoint(HeldInIntRange(std::trunc(position.x())), HeldInIntRange(std::trunc(position.y())));
}

int HalvingsForZoom(double zoom, int maxHalvings)
{
    if (!(zoom > 0) || !std::isfinite(zoom))
        return 0;
    int halvings = 0;
    double level = 100.0;
    while (halvings < maxHalvings && zoom <= level / 2) {
        level /= 2;
        ++halvings;
    }
    return halvings;
}

}
