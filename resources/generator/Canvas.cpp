#include "Canvas.h"

#include <QFontDatabase>
#include <QtMath>

namespace Canvas {

namespace {
QString SansFamily;
QString SerifFamily;

QColor ToSepia(const QColor& c)
{
    const double grey = 0.30 * c.red() + 0.59 * c.green() + 0.11 * c.blue();
    return QColor(qBound(0, int(grey * 1.07 + 28), 255), qBound(0, int(grey * 0.93 + 14), 255),
                  qBound(0, int(grey * 0.72), 255), c.alpha());
}
}

QImage NewImage(int width, int height)
{
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage DrawScaled(int width, int height, double units, const std::function<void(QPainter&)>& draw)
{
    QImage img = NewImage(width, height);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(width / units, width / units);
    draw(p);
    p.end();
    return img;
}

void PhotoIn(QPainter& p, const QPainterPath& clip, const QRectF& r, bool sepia)
{
    auto tone = [sepia](const QColor& c) { return sepia ? ToSepia(c) : c; };
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, tone(Colour::SkyTop));
    sky.setColorAt(0.7, tone(Colour::SkyBottom));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(r);
    const double s = std::min(r.width(), r.height());
    p.setBrush(tone(Colour::Sun));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.72, r.top() + r.height() * 0.30), s * 0.13, s * 0.13);
    QPainterPath back;
    back.moveTo(r.left(), r.top() + r.height() * 0.72);
    back.cubicTo(r.left() + r.width() * 0.20, r.top() + r.height() * 0.42, r.left() + r.width() * 0.42,
                 r.top() + r.height() * 0.40, r.left() + r.width() * 0.62, r.top() + r.height() * 0.66);
    back.lineTo(r.right(), r.top() + r.height() * 0.60);
    back.lineTo(r.right(), r.bottom());
    back.lineTo(r.left(), r.bottom());
    back.closeSubpath();
    p.setBrush(tone(Colour::HillBack));
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(r.left(), r.bottom());
    front.lineTo(r.left(), r.top() + r.height() * 0.86);
    front.cubicTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.66, r.left() + r.width() * 0.70,
                  r.top() + r.height() * 0.64, r.right(), r.top() + r.height() * 0.80);
    front.lineTo(r.right(), r.bottom());
    front.closeSubpath();
    p.setBrush(tone(Colour::HillFront));
    p.drawPath(front);
    p.restore();
}

void Photo(QPainter& p, const QRectF& r, double radius, bool sepia)
{
    QPainterPath clip;
    clip.addRoundedRect(r, radius, radius);
    PhotoIn(p, clip, r, sepia);
}

QImage PhotoImage(int width, int height)
{
    QImage img = NewImage(width, height);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Photo(p, QRectF(0, 0, width, height), 0);
    return img;
}

void Card(QPainter& p, const QRectF& r, double radius, double edgeWidth)
{
    p.save();
    p.setPen(QPen(Colour::Edge, edgeWidth));
    p.setBrush(Colour::Paper);
    const double h = edgeWidth / 2;
    p.drawRoundedRect(r.adjusted(h, h, -h, -h), radius, radius);
    p.restore();
}

bool LoadFonts()
{
    const QString dir = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
    const int sans = QFontDatabase::addApplicationFont(dir + QStringLiteral("LiberationSans-Bold.ttf"));
    const int serif = QFontDatabase::addApplicationFont(dir + QStringLiteral("LiberationSerif-Bold.ttf"));
    if (sans < 0 || serif < 0)
        return false;
    SansFamily = QFontDatabase::applicationFontFamilies(sans).value(0);
    SerifFamily = QFontDatabase::applicationFontFamilies(serif).value(0);
    return !SansFamily.isEmpty() && !SerifFamily.isEmpty();
}

QPainterPath Lettering(const QString& text, double capHeight, const QPointF& centre, bool serif)
{
    // Drawn as outlines from a large size: no hinting, the same shapes at every scale.
    QFont font(serif ? SerifFamily : SansFamily);
    font.setPixelSize(200);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Liberation's cap height is about 0.72 of the pixel size.
    const double k = capHeight / (200 * 0.72);
    QTransform t;
    t.scale(k, k);
    path = t.map(path);
    const QRectF box = path.boundingRect();
    // Centre horizontally on the ink, vertically on the cap height.
    return path.translated(centre.x() - box.center().x(), centre.y() + capHeight / 2);
}

QPainterPath ArrowHead(const QPointF& tip, double directionDeg, double length, double width)
{
    const double a = qDegreesToRadians(directionDeg);
    const QPointF dir(std::cos(a), std::sin(a));
    const QPointF normal(-dir.y(), dir.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - dir * length + normal * (width / 2));
    head.lineTo(tip - dir * length - normal * (width / 2));
    head.closeSubpath();
    return head;
}

QPointF ArcPoint(const QPointF& centre, double radius, double angleDeg)
{
    const double a = qDegreesToRadians(angleDeg);
    return centre + QPointF(std::cos(a) * radius, -std::sin(a) * radius);
}

QPainterPath Arc(const QPointF& centre, double radius, double startDeg, double spanDeg)
{
    QPainterPath path;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    path.arcMoveTo(box, startDeg);
    path.arcTo(box, startDeg, spanDeg);
    return path;
}

void CircularArrow(QPainter& p, const QPointF& centre, double radius, double startDeg, double spanDeg,
                   const QColor& colour, double width)
{
    p.save();
    // The head covers the last part of the arc: stop the stroke under it.
    const double headLength = width * 2.4;
    const double headSpan = qRadiansToDegrees(headLength / radius) * (spanDeg < 0 ? -1 : 1);
    QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(Arc(centre, radius, startDeg, spanDeg - headSpan * 0.6));
    const double end = startDeg + spanDeg;
    const QPointF tip = ArcPoint(centre, radius, end);
    // Tangent in screen coordinates: counter-clockwise arcs move towards angle + 90 degrees.
    const double tangent = -(end + (spanDeg > 0 ? 90 : -90));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(ArrowHead(tip, tangent, headLength, width * 2.6));
    p.restore();
}

QPainterPath Sparkle(const QPointF& c, double r, double waist)
{
    QPainterPath path;
    const double w = r * waist;
    path.moveTo(c.x(), c.y() - r);
    path.quadTo(c.x() + w * 0.35, c.y() - w * 0.35, c.x() + r, c.y());
    path.quadTo(c.x() + w * 0.35, c.y() + w * 0.35, c.x(), c.y() + r);
    path.quadTo(c.x() - w * 0.35, c.y() + w * 0.35, c.x() - r, c.y());
    path.quadTo(c.x() - w * 0.35, c.y() - w * 0.35, c.x(), c.y() - r);
    path.closeSubpath();
    return path;
}

QPainterPath Star(const QPointF& c, double outer, double inner, double rotateDeg)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = qDegreesToRadians(rotateDeg + i * 36.0);
        const double r = i % 2 ? inner : outer;
        const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath Gear(const QPointF& c, double outer, double inner, double hole, int teeth)
{
    QPainterPath path;
    const double step = 360.0 / teeth;
    for (int i = 0; i < teeth; ++i) {
        const double a0 = i * step;
        // Each tooth: up the flank, across the top, down the flank, along the root.
        const double pts[4][2] = {{a0 - step * 0.22, inner}, {a0 - step * 0.14, outer},
                                  {a0 + step * 0.14, outer}, {a0 + step * 0.22, inner}};
        for (int k = 0; k < 4; ++k) {
            const double a = qDegreesToRadians(pts[k][0]);
            const QPointF pt = c + QPointF(std::cos(a) * pts[k][1], std::sin(a) * pts[k][1]);
            if (i == 0 && k == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
    }
    path.closeSubpath();
    QPainterPath centre;
    centre.addEllipse(c, hole, hole);
    return path.subtracted(centre);
}

void Folder(QPainter& p, const QRectF& r, const QColor& colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    const double w = r.width(), h = r.height();
    QPainterPath back;
    back.addRoundedRect(QRectF(r.left(), r.top() + h * 0.08, w, h * 0.92), w * 0.06, w * 0.06);
    QPainterPath tab;
    tab.addRoundedRect(QRectF(r.left(), r.top(), w * 0.42, h * 0.3), w * 0.05, w * 0.05);
    p.setBrush(colour.darker(125));
    p.drawPath(back.united(tab));
    // Paper peeking out of the folder.
    p.setBrush(Colour::Paper);
    p.drawRoundedRect(QRectF(r.left() + w * 0.08, r.top() + h * 0.18, w * 0.84, h * 0.5), w * 0.03, w * 0.03);
    QPainterPath front;
    front.moveTo(r.left(), r.top() + h * 0.32);
    front.lineTo(r.right(), r.top() + h * 0.32);
    front.lineTo(r.right(), r.bottom() - w * 0.06);
    front.quadTo(r.right(), r.bottom(), r.right() - w * 0.06, r.bottom());
    front.lineTo(r.left() + w * 0.06, r.bottom());
    front.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - w * 0.06);
    front.closeSubpath();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, colour.lighter(115));
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.drawPath(front);
    p.restore();
}

void Envelope(QPainter& p, const QRectF& r, const QColor& paper, const QColor& edge, double edgeWidth)
{
    p.save();
    const double h = edgeWidth / 2;
    const QRectF in = r.adjusted(h, h, -h, -h);
    p.setPen(QPen(edge, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(paper);
    p.drawRoundedRect(in, in.width() * 0.06, in.width() * 0.06);
    QPainterPath flap;
    flap.moveTo(in.left() + edgeWidth * 0.6, in.top() + edgeWidth * 0.6);
    flap.lineTo(in.center().x(), in.top() + in.height() * 0.58);
    flap.lineTo(in.right() - edgeWidth * 0.6, in.top() + edgeWidth * 0.6);
    p.setBrush(Qt::NoBrush);
    p.drawPath(flap);
    p.restore();
}

void Wand(QPainter& p, const QPointF& from, const QPointF& to, double width)
{
    p.save();
    const QPointF d = to - from;
    const QPointF tipStart = from + d * 0.72;
    p.setPen(QPen(Colour::Ink, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, tipStart);
    // The white tip keeps a dark rim so that it shows on white paper too.
    p.setPen(QPen(Colour::Ink, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tipStart, to);
    p.setPen(QPen(QColor(246, 248, 250), width * 0.55, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tipStart + (to - tipStart) * 0.12, to);
    p.restore();
}

void Badge(QPainter& p, const QPointF& c, double r, const QColor& fill)
{
    p.save();
    p.setPen(QPen(Colour::Paper, r * 0.16));
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
    p.restore();
}

}
