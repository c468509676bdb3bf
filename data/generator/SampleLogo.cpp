#include "SampleLogo.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

// A six-bladed aperture: each blade is the ring's disc cut by a rotated half-plane, which
// leaves the hexagonal opening in the middle.
void DrawAperture(QPainter& p, const QPointF& c, double r)
{
    QRadialGradient ring(c, r);
    ring.setColorAt(0.0, QColor(255, 214, 120));
    ring.setColorAt(1.0, QColor(214, 140, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(26, 40, 56));
    p.drawEllipse(c, r * 0.84, r * 0.84);

    const double inner = r * 0.78;
    const double hole = r * 0.30;
    QPainterPath disc;
    disc.addEllipse(c, inner, inner);
    for (int i = 0; i < 6; ++i) {
        const double a = i * Pi / 3;
        const QPointF dir(std::cos(a), std::sin(a));
        const QPointF tangent(-dir.y(), dir.x());
        const QPointF edge = c + dir * hole;
        QPainterPath half;
        QPolygonF poly;
        poly << edge - tangent * r * 2 << edge + tangent * r * 2 << edge + tangent * r * 2 + dir * r * 2
             << edge - tangent * r * 2 + dir * r * 2;
        half.addPolygon(poly);
        // Each blade also stops at its neighbour's cutting line, so blades overlap like a lens.
        const double b = a + Pi / 3;
        const QPointF dir2(std::cos(b), std::sin(b));
        const QPointF tangent2(-dir2.y(), dir2.x());
        const QPointF edge2 = c + dir2 * hole;
        QPolygonF poly2;
        poly2 << edge2 - tangent2 * r * 2 << edge2 + tangent2 * r * 2 << edge2 + tangent2 * r * 2 - dir2 * r * 2
              << edge2 - tangent2 * r * 2 - dir2 * r * 2;
        QPainterPath cut;
        cut.addPolygon(poly2);
        const QPainterPath blade = disc.intersected(half).intersected(cut);
        QLinearGradient g(c + dir * hole, c + dir * inner);
        const int shade = 150 + 14 * i;
        g.setColorAt(0, QColor(shade, shade - 40, 60));
        g.setColorAt(1, QColor(shade + 40, shade - 10, 90));
        p.setBrush(g);
        p.setPen(QPen(QColor(40, 30, 20, 160), 1.2));
        p.drawPath(blade);
    }
    // a glint on the lens behind the blades
    QRadialGradient glint(c + QPointF(-hole * 0.3, -hole * 0.3), hole * 0.9);
    glint.setColorAt(0, QColor(180, 220, 255, 220));
    glint.setColorAt(1, QColor(40, 70, 110, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(glint);
    QPainterPath opening;
    for (int i = 0; i < 6; ++i) {
        const double a = i * Pi / 3 + Pi / 6;
        const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * (hole / std::cos(Pi / 6));
        if (i == 0)
            opening.moveTo(pt);
        else
            opening.lineTo(pt);
    }
    opening.closeSubpath();
    p.drawPath(opening);
}

}

namespace SampleLogo {

QImage Draw()
{
    const int w = 640, h = 240;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QRectF badge(4, 4, w - 8, h - 8);
    QLinearGradient bg(badge.topLeft(), badge.bottomLeft());
    bg.setColorAt(0, QColor(30, 72, 96));
    bg.setColorAt(1, QColor(14, 32, 48));
    p.setPen(QPen(QColor(222, 168, 72), 4));
    p.setBrush(bg);
    p.drawRoundedRect(badge, 26, 26);
    p.setPen(QPen(QColor(222, 168, 72, 120), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(badge.adjusted(10, 10, -10, -10), 18, 18);

    DrawAperture(p, QPointF(124, h / 2.0), 84);

    // Texts as paths so that the letters can carry a gradient and an outline.
    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(64);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    QPainterPath name;
    name.addText(QPointF(232, 128), title, QStringLiteral("GLIMMER"));
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(24);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 9);
    QPainterPath sub;
    sub.addText(QPointF(236, 176), small, QStringLiteral("PHOTOGRAPHY"));

    QLinearGradient gold(0, 70, 0, 130);
    gold.setColorAt(0, QColor(255, 236, 180));
    gold.setColorAt(1, QColor(226, 160, 60));
    p.setPen(QPen(QColor(60, 36, 10), 2));
    p.setBrush(gold);
    p.drawPath(name);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 240, 244));
    p.drawPath(sub);
    p.setPen(QPen(QColor(222, 168, 72), 2));
    p.drawLine(QPointF(236, 146), QPointF(606, 146));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

}
