#pragma once
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QtGlobal>

class QPainter;

// The outline of a text's letters. Qt strokes every edge of the letters with the full pen,
// however far it reaches beyond the picture: its time grows with the pen's width (a text of
// some 6000 path elements takes seconds at width 100 and minutes at 30000). A pen that reaches
// beyond the picture is therefore cut to it before it is filled, and an outline whose cost
// stays too high even so is refused before anything is drawn.
namespace TextOutline {

// The work of stroking path elements with a pen of width on a picture: elements times the
// part of the width that lands on the picture (at most its diagonal).
qint64 Work(int elements, int width, QSize picture);

// The most work a text's outline may take: some seconds of drawing on this kind of machine.
constexpr qint64 WorkBudget = 2'000'000;

// Fills path with the painter's brush and strokes it with its pen, on the painter's picture.
// An invisible pen strokes nothing.
void Draw(QPainter& painter, const QPainterPath& path);

// The filled outline cut to rect: each polygon clipped against the rectangle's four sides.
// Within rect it covers the same points as the outline, by the winding rule.
QPainterPath ClippedTo(const QPainterPath& outline, const QRectF& rect);

}
