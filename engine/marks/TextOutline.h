#pragma once
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QtGlobal>

class QPainter;

// The outline of a text's letters. Qt strokes every edge of the letters with the full pen,
// however far it reaches beyond the picture: its time grows with the pen's width (a text of
// some 6000 path elements takes seconds at width 100 and minutes at 30000). A pen that reaches
// beyond the picture is therefore cut to it before it is filled.
namespace TextOutline {


// Fills path with the painter's brush and strokes it with its pen, on the painter's picture.
// An invisible pen strokes nothing.
void Draw(QPainter& painter, const QPainterPath& path);

// The filled outline cut to rect: each polygon clipped against the rectangle's four sides.
// Within rect it covers the same points as the outline, by the winding rule.
QPainterPath ClippedTo(const QPainterPath& outline, const QRectF& rect);

}
