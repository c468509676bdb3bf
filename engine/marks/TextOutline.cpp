#include "engine/marks/TextOutline.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

// One side of the rectangle: the points on its inner side stay, an edge that crosses it is cut
// where it crosses. Winding numbers of the points inside are kept.
QPolygonF ClipSide(const QPolygonF& in, bool vertical, double at, bool keepBelow)
{
    QPolygonF out;
    const qsizetype n = in.size();
    const auto coordinate = [vertical](const QPointF& p) { return vertical ? p.x() : p.y(); };
    const auto inside = [&](const QPointF& p) {
        return keepBelow ? coordinate(p) <= at : coordinate(p) >= at;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF& a = in[i];
        const QPointF& b = in[(i + 1) % n];
        const bool aIn = inside(a);
        if (aIn)
            out << a;
        if (aIn != inside(b)) {
            const double t = (at - coordinate(a)) / (coordinate(b) - coordinate(a));
            out << a + (b - a) * t;
        }
    }
    return out;
}

}

QPainterPath TextOutline::ClippedTo(const QPainterPath& outline, const QRectF& rect)
{
    QPainterPath clipped;
    clipped.setFillRule(Qt::WindingFill);
    for (QPolygonF polygon : outline.toSubpathPolygons()) {
        polygon = ClipSide(polygon, true, rect.left(), false);
        polygon = ClipSide(polygon, true, rect.right(), true);
        polygon = ClipSide(polygon, false, rect.top(), false);
        polygon = ClipSide(polygon, false, rect.bottom(), true);
        if (polygon.size() > 2) {
            clipped.addPolygon(polygon);
            clipped.closeSubpath();
        }
    }
    return clipped;
}

void TextOutline::Draw(QPainter& painter, const QPainterPath& path)
{
    const QPen pen = painter.pen();
    const QSize picture(painter.device()->width(), painter.device()->height());
    const double diagonal = std::hypot(double(picture.width()), double(picture.height()));
    if (pen.style() == Qt::NoPen || pen.color().alpha() == 0) {
        painter.setPen(Qt::NoPen);
        painter.drawPath(path);
        painter.setPen(pen);
        return;
    }
    if (pen.widthF() <= diagonal) {
        painter.drawPath(path);
        return;
    }
    // Fill and stroke in the order the painter takes them; the stroke is cut a little outside
    // the picture, so that its edge pixels are covered as before.
    painter.setPen(Qt::NoPen);
    painter.drawPath(path);
    const QPainterPath outline = QPainterPathStroker(pen).createStroke(path);
    painter.fillPath(ClippedTo(outline, QRectF(0, 0, picture.width(), picture.height()).adjusted(-4, -4, 4, 4)),
                     pen.brush());
    painter.setPen(pen);
}
