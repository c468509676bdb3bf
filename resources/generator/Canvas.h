#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <functional>

// Shared drawing vocabulary of the interface images: one palette, one photo motif and a few
// shapes, so that every icon of the program looks like one family.
namespace Canvas {

namespace Colour {
inline const QColor Ink(58, 70, 81);           // outlines and dark glyphs
inline const QColor InkLight(214, 221, 227);   // glyphs on dark backgrounds
inline const QColor Edge(150, 162, 173);       // outline of paper and cards
inline const QColor Paper(255, 255, 255);
inline const QColor SkyTop(92, 178, 236);
inline const QColor SkyBottom(196, 231, 252);
inline const QColor Sun(255, 184, 28);
inline const QColor HillBack(126, 196, 104);
inline const QColor HillFront(52, 150, 84);
inline const QColor Blue(42, 138, 212);
inline const QColor BlueDark(27, 96, 160);
inline const QColor Green(46, 168, 92);
inline const QColor Orange(243, 150, 44);
inline const QColor Red(222, 72, 58);
inline const QColor Purple(136, 90, 196);
inline const QColor Teal(28, 160, 152);
inline const QColor Slate(84, 100, 116);
inline const QColor Gold(214, 168, 60);
inline const QColor Wood(150, 92, 44);
}

// A transparent ARGB image of the given size.
QImage NewImage(int width, int height);

// Runs draw with an antialiased painter whose unit square is `units` wide and fills `size`
// pixels; the icon drawings are made in a 64-unit box and scaled to every size.
QImage DrawScaled(int width, int height, double units, const std::function<void(QPainter&)>& draw);

// The photo that recurs in the icons: sky, sun and two hills inside a rounded rectangle.
// Sepia gives the old-photo look of the vintage frames.
void Photo(QPainter& p, const QRectF& r, double radius, bool sepia = false);
// The photo clipped to any outline.
void PhotoIn(QPainter& p, const QPainterPath& clip, const QRectF& r, bool sepia = false);
// The motif rendered into an image of its own (for masking with the frame pictures).
QImage PhotoImage(int width, int height);

// A white card with a soft edge, the paper of prints and documents.
void Card(QPainter& p, const QRectF& r, double radius, double edgeWidth);

// Lettering from Liberation Sans Bold (loaded from the Debian font file), as an outline whose
// cap height is `capHeight` units, centred on `centre`.
QPainterPath Lettering(const QString& text, double capHeight, const QPointF& centre, bool serif = false);
// False when the font files could not be loaded (the generator then stops).
bool LoadFonts();

// An arrow head at `tip`, pointing along `direction` (degrees, 0 = right, 90 = down).
QPainterPath ArrowHead(const QPointF& tip, double directionDeg, double length, double width);
// An open arc of a circle from start to start+span degrees (Qt convention: counter-clockwise).
QPainterPath Arc(const QPointF& centre, double radius, double startDeg, double spanDeg);
// The point of the arc at an angle (Qt convention).
QPointF ArcPoint(const QPointF& centre, double radius, double angleDeg);
// A circular arrow: the arc plus a head at its end, tangent to the arc.
void CircularArrow(QPainter& p, const QPointF& centre, double radius, double startDeg, double spanDeg,
                   const QColor& colour, double width);

// A four-pointed sparkle, the program's "glimmer".
QPainterPath Sparkle(const QPointF& centre, double radius, double waist = 0.28);
// A five-pointed star.
QPainterPath Star(const QPointF& centre, double outer, double inner, double rotateDeg = -90);
// A cog wheel with `teeth` teeth and a hole.
QPainterPath Gear(const QPointF& centre, double outer, double inner, double hole, int teeth);
// A folder: back with tab and a front flap.
void Folder(QPainter& p, const QRectF& r, const QColor& colour);
// A closed envelope.
void Envelope(QPainter& p, const QRectF& r, const QColor& paper, const QColor& edge, double edgeWidth);
// A magic wand from `from` (handle) to `to` (tip).
void Wand(QPainter& p, const QPointF& from, const QPointF& to, double width);
// A round badge: filled disc with a thin white ring.
void Badge(QPainter& p, const QPointF& centre, double radius, const QColor& fill);

}
