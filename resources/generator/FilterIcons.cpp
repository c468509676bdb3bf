#include "FilterIcons.h"

#include "Canvas.h"
#include "Noise.h"
#include "Strip.h"

#include <QtMath>

using namespace Canvas;

namespace {

// The photo every filter works on, a landscape print.
const QRectF PhotoRect(6, 11, 52, 40);

void AllCategory(QPainter& p)
{
    const QColor colours[4] = {Colour::Blue, Colour::Orange, Colour::Green, Colour::Purple};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        p.drawRoundedRect(QRectF(8 + (i % 2) * 26, 8 + (i / 2) * 26, 22, 22), 5, 5);
    }
}

void UserCategory(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(222, 237, 250));
    p.drawEllipse(QPointF(32, 32), 27, 27);
    QPainterPath person;
    person.addEllipse(QPointF(32, 24), 10, 10);
    QPainterPath body;
    body.moveTo(13, 52);
    body.cubicTo(14, 38, 24, 35, 32, 35);
    body.cubicTo(40, 35, 50, 38, 51, 52);
    body.closeSubpath();
    QPainterPath disc;
    disc.addEllipse(QPointF(32, 32), 27, 27);
    p.setBrush(Colour::Blue);
    p.drawPath(person.united(body).intersected(disc));
    p.setBrush(Colour::Orange);
    p.drawPath(Star(QPointF(50, 15), 10, 4.4));
}

void EditCategory(QPainter& p)
{
    Photo(p, QRectF(4, 16, 44, 34), 3);
    p.setPen(QPen(Colour::Edge, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 16, 44, 34), 3, 3);
    Wand(p, QPointF(26, 58), QPointF(54, 18), 6);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Sun);
    p.drawPath(Sparkle(QPointF(52, 10), 9));
    p.drawPath(Sparkle(QPointF(38, 8), 5));
    p.drawPath(Sparkle(QPointF(60, 28), 4.5));
}

void PrintedPhoto(QPainter& p, const QRectF& r = PhotoRect)
{
    Photo(p, r, 3);
    p.setPen(QPen(Colour::Edge, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 3, 3);
}

void MarksCategory(QPainter& p)
{
    PrintedPhoto(p);
    // A copyright mark stamped over the photo.
    p.setPen(QPen(QColor(255, 255, 255, 235), 5));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QPointF(32, 31), 15, 15);
    p.setPen(QPen(QColor(255, 255, 255, 235), 4.5, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(Arc(QPointF(32, 31), 7, 40, 280));
}

void TextMark(QPainter& p)
{
    PrintedPhoto(p, QRectF(4, 8, 46, 36));
    const QPainterPath t = Lettering(QStringLiteral("T"), 36, QPointF(44, 40));
    p.setPen(QPen(Colour::Ink, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(t);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Paper);
    p.drawPath(t);
}

void LogoMark(QPainter& p)
{
    PrintedPhoto(p, QRectF(4, 8, 46, 36));
    Badge(p, QPointF(44, 44), 16, Colour::Blue);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Paper);
    p.drawPath(Star(QPointF(44, 45), 10, 4.2));
}

void AutoRotate(QPainter& p)
{
    // An upright print with the turn arrow, and the sparkle that says "automatic".
    const QRectF r(21, 16, 24, 34);
    Photo(p, r, 2.5);
    p.setPen(QPen(Colour::Edge, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 2.5, 2.5);
    CircularArrow(p, QPointF(33, 33), 26, 200, -200, Colour::Blue, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Sun);
    p.drawPath(Sparkle(QPointF(11, 13), 9));
}

void Crop(QPainter& p)
{
    const QRectF r(16, 16, 32, 32);
    Photo(p, r, 0);
    p.setPen(QPen(Colour::Ink, 5.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    QPolygonF a, b;
    a << QPointF(16, 5) << QPointF(16, 48) << QPointF(59, 48);
    b << QPointF(5, 16) << QPointF(48, 16) << QPointF(48, 59);
    p.drawPolyline(a);
    p.drawPolyline(b);
}

void Resize(QPainter& p)
{
    p.setPen(QPen(Colour::Ink, 2.5, Qt::DashLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6, 7, 51, 51));
    PrintedPhoto(p, QRectF(5, 33, 26, 25));
    p.setPen(QPen(Colour::Blue, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 34), QPointF(47, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Blue);
    p.drawPath(ArrowHead(QPointF(55, 9), -45, 15, 15));
}

void Rotate(QPainter& p)
{
    p.save();
    p.translate(30, 36);
    p.rotate(-14);
    PrintedPhoto(p, QRectF(-20, -15, 40, 30));
    p.restore();
    CircularArrow(p, QPointF(32, 34), 27, 150, -135, Colour::Blue, 4.5);
}

void ShapeFrame(QPainter& p)
{
    Card(p, PhotoRect, 3, 1.5);
    QPainterPath heart;
    const double cx = 32, top = 20, bottom = 47;
    heart.moveTo(cx, bottom);
    heart.cubicTo(14, 38, 8, 26, 16, 18);
    heart.cubicTo(22, 12, 30, 15, cx, top);
    heart.cubicTo(34, 15, 42, 12, 48, 18);
    heart.cubicTo(56, 26, 50, 38, cx, bottom);
    heart.closeSubpath();
    PhotoIn(p, heart, QRectF(10, 14, 44, 34));
}

void GrungeFrame(QPainter& p)
{
    Card(p, PhotoRect, 3, 1.5);
    // A ragged outline from fixed offsets, the same on every build.
    CRng rng(7);
    const QRectF in = PhotoRect.adjusted(5, 5, -5, -5);
    QPolygonF edge;
    const int perSide = 9;
    auto jitter = [&rng] { return rng.Range(-2.6, 2.6); };
    for (int i = 0; i < perSide; ++i)
        edge << QPointF(in.left() + in.width() * i / perSide, in.top() + jitter());
    for (int i = 0; i < perSide; ++i)
        edge << QPointF(in.right() + jitter(), in.top() + in.height() * i / perSide);
    for (int i = 0; i < perSide; ++i)
        edge << QPointF(in.right() - in.width() * i / perSide, in.bottom() + jitter());
    for (int i = 0; i < perSide; ++i)
        edge << QPointF(in.left() + jitter(), in.bottom() - in.height() * i / perSide);
    QPainterPath clip;
    clip.addPolygon(edge);
    clip.closeSubpath();
    PhotoIn(p, clip, in.adjusted(-3, -3, 3, 3));
}

void MitredFrame(QPainter& p, const QRectF& outer, double border, const QColor& light, const QColor& dark)
{
    const QRectF inner = outer.adjusted(border, border, -border, -border);
    const QPointF o[4] = {outer.topLeft(), outer.topRight(), outer.bottomRight(), outer.bottomLeft()};
    const QPointF i[4] = {inner.topLeft(), inner.topRight(), inner.bottomRight(), inner.bottomLeft()};
    // Light comes from the top left: top and left sides lit, the others in shade.
    const QColor side[4] = {light, dark.lighter(115), dark, light.darker(112)};
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 4; ++k) {
        QPolygonF poly;
        poly << o[k] << o[(k + 1) % 4] << i[(k + 1) % 4] << i[k];
        p.setBrush(side[k]);
        p.drawPolygon(poly);
    }
    p.setPen(QPen(dark.darker(140), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(outer.adjusted(0.6, 0.6, -0.6, -0.6));
    p.drawRect(inner);
}

void PictureFrame(QPainter& p)
{
    const QRectF outer(4, 9, 56, 46);
    Photo(p, outer.adjusted(8, 8, -8, -8), 0);
    MitredFrame(p, outer, 8, QColor(206, 150, 92), QColor(128, 74, 34));
}

void VintageFrame(QPainter& p)
{
    const QRectF outer(4, 8, 56, 48);
    MitredFrame(p, outer, 7, QColor(236, 204, 120), QColor(160, 118, 38));
    const QRectF mat = outer.adjusted(7, 7, -7, -7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(244, 232, 206));
    p.drawRect(mat);
    QPainterPath oval;
    oval.addEllipse(mat.adjusted(4, 3, -4, -3));
    PhotoIn(p, oval, mat, true);
    p.setPen(QPen(QColor(160, 118, 38), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(mat.adjusted(4, 3, -4, -3));
    // Ornaments on the corners.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 226, 150));
    for (const QPointF& c : {outer.topLeft() + QPointF(3.5, 3.5), outer.topRight() + QPointF(-3.5, 3.5),
                             outer.bottomRight() + QPointF(-3.5, -3.5), outer.bottomLeft() + QPointF(3.5, -3.5)})
        p.drawPath(Sparkle(c, 4.2, 0.5));
}

void Raise(QPainter& p)
{
    const QRectF r = PhotoRect;
    Photo(p, r, 0);
    const double b = 7;
    QPolygonF lit, shade;
    lit << r.topLeft() << r.topRight() << r.topRight() + QPointF(-b, b) << r.topLeft() + QPointF(b, b)
        << r.bottomLeft() + QPointF(b, -b) << r.bottomLeft();
    shade << r.bottomRight() << r.bottomLeft() << r.bottomLeft() + QPointF(b, -b)
          << r.bottomRight() + QPointF(-b, -b) << r.topRight() + QPointF(-b, b) << r.topRight();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawPolygon(lit);
    p.setBrush(QColor(0, 0, 0, 95));
    p.drawPolygon(shade);
    p.setPen(QPen(Colour::Edge, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void Shadow(QPainter& p)
{
    const QRectF r(4, 8, 46, 38);
    // A soft shadow from stacked translucent layers, darkest at the centre.
    p.setPen(Qt::NoPen);
    for (int i = 6; i >= 0; --i) {
        p.setBrush(QColor(30, 40, 50, 24));
        const double grow = i * 1.3;
        p.drawRoundedRect(r.translated(8, 9).adjusted(-grow, -grow, grow, grow), 3 + grow, 3 + grow);
    }
    PrintedPhoto(p, r);
}

void SimpleBorder(QPainter& p)
{
    const QRectF outer = PhotoRect.adjusted(-1, -1, 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Slate);
    p.drawRect(outer);
    Photo(p, outer.adjusted(7, 7, -7, -7), 0);
}

void DrawFilterTile(QPainter& p, int column, int row)
{
    switch (row) {
    case 0:
        if (column == 0)
            AllCategory(p);
        else if (column == 1)
            UserCategory(p);
        return;
    case 1:
        if (column == 0)
            MarksCategory(p);
        else if (column == 2)
            TextMark(p);
        else if (column == 3)
            LogoMark(p);
        return;
    case 2:
        if (column == 0)
            AutoRotate(p);
        else if (column == 3)
            Crop(p);
        else if (column == 5)
            Resize(p);
        else if (column == 8)
            Rotate(p);
        return;
    case 3:
    case 4:
        if (column == 0)
            EditCategory(p);
        return;
    case 5:
        switch (column) {
        case 0: ShapeFrame(p); return;
        case 1: GrungeFrame(p); return;
        case 2: PictureFrame(p); return;
        case 3: VintageFrame(p); return;
        case 4: Raise(p); return;
        case 5: Shadow(p); return;
        case 6: SimpleBorder(p); return;
        default: return;
        }
    default:
        return;
    }
}

}

namespace FilterIcons {

QImage Strip(int tile)
{
    return DrawStrip(18, 6, tile, 64, DrawFilterTile);
}

}
