#include "ShellImages.h"

#include "Canvas.h"
#include "Strip.h"

#include <QtMath>

using namespace Canvas;

namespace {

// ---- Small themed glyphs (16-unit tiles) ----------------------------------------------------

void Magnifier(QPainter& p, const QColor& ink, int sign)
{
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(6.6, 6.6), 4.6, 4.6);
    p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.2, 10.2), QPointF(14, 14));
    p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(4.3, 6.6), QPointF(8.9, 6.6));
    if (sign > 0)
        p.drawLine(QPointF(6.6, 4.3), QPointF(6.6, 8.9));
}

void MinimalTile(QPainter& p, int column, int row, const QColor& ink)
{
    const QPen line(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setBrush(Qt::NoBrush);
    if (row == 0) {
        switch (column) {
        case 0: {  // fit to the window: four corners pushed outwards
            p.setPen(line);
            const double a = 2, b = 14, k = 4.5;
            QPolygonF c[4];
            c[0] << QPointF(a, a + k) << QPointF(a, a) << QPointF(a + k, a);
            c[1] << QPointF(b - k, a) << QPointF(b, a) << QPointF(b, a + k);
            c[2] << QPointF(b, b - k) << QPointF(b, b) << QPointF(b - k, b);
            c[3] << QPointF(a + k, b) << QPointF(a, b) << QPointF(a, b - k);
            for (const QPolygonF& poly : c)
                p.drawPolyline(poly);
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawRoundedRect(QRectF(5.5, 5.5, 5, 5), 1, 1);
            break;
        }
        case 1: {  // actual pixels, 1:1
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawPath(Lettering(QStringLiteral("1:1"), 7.6, QPointF(8, 8)));
            break;
        }
        case 2: Magnifier(p, ink, +1); break;
        case 3: Magnifier(p, ink, -1); break;
        case 4:
            p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
            p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
            break;
        case 5:
            p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
            break;
        default: break;
        }
        return;
    }
    switch (column) {
    case 0:
    case 1: {  // undo, and redo as its mirror image
        p.save();
        if (column == 1) {
            p.translate(16, 0);
            p.scale(-1, 1);
        }
        p.setPen(QPen(ink, 1.7, Qt::SolidLine, Qt::RoundCap));
        QPainterPath hook;
        hook.moveTo(4.5, 6);
        hook.lineTo(9.5, 6);
        hook.cubicTo(12.8, 6, 14, 8.4, 14, 10);
        hook.cubicTo(14, 11.8, 12.6, 13.5, 9.5, 13.5);
        hook.lineTo(6.5, 13.5);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(ArrowHead(QPointF(1.4, 6), 180, 5, 7));
        p.restore();
        break;
    }
    case 4: {  // custom: a pencil
        p.save();
        p.translate(8, 8);
        p.rotate(45);
        p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(-2.2, -7.5, 4.4, 10.5));
        QPolygonF tip;
        tip << QPointF(-2.2, 3) << QPointF(0, 7.4) << QPointF(2.2, 3);
        p.setBrush(ink);
        p.drawPolygon(tip);
        p.drawLine(QPointF(-2.2, -4.8), QPointF(2.2, -4.8));
        p.restore();
        break;
    }
    default: break;
    }
}

// ---- Toolbar and list icons (64-unit tiles) ---------------------------------------------------

void Print(QPainter& p, const QRectF& r, double angle, double border = 3.5)
{
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    const QRectF local(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    // A short shadow under every print.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 30, 40, 55));
    p.drawRoundedRect(local.translated(1.2, 1.8), 2.5, 2.5);
    Card(p, local, 2.5, 1.2);
    Photo(p, local.adjusted(border, border, -border, -border), 1);
    p.restore();
}

void PlusBadge(QPainter& p, const QPointF& c, double r, const QColor& fill)
{
    Badge(p, c, r, fill);
    p.setPen(QPen(Colour::Paper, r * 0.36, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-r * 0.48, 0), c + QPointF(r * 0.48, 0));
    p.drawLine(c + QPointF(0, -r * 0.48), c + QPointF(0, r * 0.48));
}

void WizardStepTile(QPainter& p, int column, int)
{
    switch (column) {
    case 0:  // add photos
        Print(p, QRectF(4, 12, 40, 32), -10);
        Print(p, QRectF(14, 18, 40, 32), 6);
        PlusBadge(p, QPointF(47, 47), 14, Colour::Green);
        break;
    case 1:  // edit photos
        Print(p, QRectF(4, 16, 44, 36), -4);
        Wand(p, QPointF(24, 60), QPointF(56, 20), 6.5);
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::Sun);
        p.drawPath(Sparkle(QPointF(53, 11), 10));
        p.drawPath(Sparkle(QPointF(37, 7), 5));
        break;
    case 2: {  // set up the output: a folder with a cog
        Folder(p, QRectF(3, 10, 50, 42), Colour::Orange);
        p.setPen(QPen(Colour::Paper, 2.5));
        p.setBrush(Colour::Slate);
        p.drawPath(Gear(QPointF(47, 46), 15, 11, 5, 8));
        break;
    }
    case 3: {  // process
        QRadialGradient g(QPointF(26, 22), 34);
        g.setColorAt(0, Colour::Green.lighter(120));
        g.setColorAt(1, Colour::Green.darker(112));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(32, 32), 27, 27);
        QPolygonF play;
        play << QPointF(25, 18) << QPointF(46, 32) << QPointF(25, 46);
        p.setBrush(Colour::Paper);
        p.setPen(QPen(Colour::Paper, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolygon(play);
        break;
    }
    case 4: {  // help
        QRadialGradient g(QPointF(26, 22), 34);
        g.setColorAt(0, Colour::Blue.lighter(118));
        g.setColorAt(1, Colour::BlueDark);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(32, 32), 27, 27);
        p.setBrush(Colour::Paper);
        p.drawPath(Lettering(QStringLiteral("?"), 30, QPointF(32, 32)));
        break;
    }
    default: break;
    }
}

void OutputTile(QPainter& p, int column, int)
{
    switch (column) {
    case 0:  // a folder on this computer
        Folder(p, QRectF(5, 9, 54, 46), Colour::Orange);
        break;
    case 1: {  // e-mail
        Envelope(p, QRectF(4, 13, 56, 38), Colour::Paper, Colour::Blue, 4);
        break;
    }
    case 2: {  // upload: a cloud with an arrow
        QPainterPath cloud;
        cloud.addEllipse(QPointF(20, 38), 12, 12);
        cloud.addEllipse(QPointF(34, 29), 16, 16);
        cloud.addEllipse(QPointF(48, 38), 11, 11);
        cloud.addRoundedRect(QRectF(8, 36, 52, 14), 7, 7);
        cloud = cloud.simplified();
        QLinearGradient g(QPointF(0, 13), QPointF(0, 50));
        g.setColorAt(0, Colour::Teal.lighter(125));
        g.setColorAt(1, Colour::Teal);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(cloud);
        // The arrow rises out of the cloud.
        p.setPen(QPen(Colour::Paper, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Colour::BlueDark);
        QPolygonF arrow;
        arrow << QPointF(34, 24) << QPointF(46, 38) << QPointF(39, 38) << QPointF(39, 56) << QPointF(29, 56)
              << QPointF(29, 38) << QPointF(22, 38);
        p.drawPolygon(arrow);
        break;
    }
    default: break;
    }
}

void SocialTile(QPainter& p, int column, int)
{
    switch (column) {
    case 0:  // the newsletter
        Envelope(p, QRectF(6, 14, 52, 36), Colour::Paper, Colour::Orange, 4);
        break;
    case 1:
    case 2: {
        const QColor fill = column == 1 ? QColor(59, 89, 172) : QColor(33, 161, 236);
        QRadialGradient g(QPointF(26, 22), 36);
        g.setColorAt(0, fill.lighter(118));
        g.setColorAt(1, fill);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(32, 32), 28, 28);
        p.setBrush(Colour::Paper);
        p.drawPath(Lettering(column == 1 ? QStringLiteral("f") : QStringLiteral("t"), 30, QPointF(32, 33)));
        break;
    }
    default: break;
    }
}

// The program's mark: two prints and a sparkle, in a 128-unit box.
void AppMark(QPainter& p, bool withBackdrop)
{
    if (withBackdrop) {
        QLinearGradient g(QPointF(0, 8), QPointF(0, 120));
        g.setColorAt(0, QColor(70, 170, 240));
        g.setColorAt(1, QColor(24, 86, 158));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(8, 8, 112, 112), 26, 26);
        // A soft sheen across the top.
        QLinearGradient sheen(QPointF(0, 8), QPointF(0, 64));
        sheen.setColorAt(0, QColor(255, 255, 255, 60));
        sheen.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(sheen);
        p.drawRoundedRect(QRectF(8, 8, 112, 56), 26, 26);
    }
    Print(p, QRectF(20, 40, 66, 52), -12, 6);
    Print(p, QRectF(40, 50, 66, 52), 7, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 90));
    p.drawPath(Sparkle(QPointF(94, 32), 19));
    p.setBrush(QColor(255, 240, 190));
    p.drawPath(Sparkle(QPointF(72, 20), 8));
}

void MarkSilhouette(QPainter& p, const QColor& colour)
{
    // The mark as flat shapes, for the faint corner symbol of the lists.
    auto card = [&p](const QRectF& r, double angle) {
        p.save();
        p.translate(r.center());
        p.rotate(angle);
        const QRectF local(-r.width() / 2, -r.height() / 2, r.width(), r.height());
        QPainterPath outer, inner;
        outer.addRoundedRect(local, 3, 3);
        inner.addRect(local.adjusted(6, 6, -6, -6));
        p.drawPath(outer.subtracted(inner));
        // The landscape inside the print, as one hill line.
        QPainterPath hill;
        const QRectF in = local.adjusted(6, 6, -6, -6);
        hill.moveTo(in.left(), in.bottom());
        hill.lineTo(in.left(), in.top() + in.height() * 0.75);
        hill.cubicTo(in.left() + in.width() * 0.35, in.top() + in.height() * 0.40, in.left() + in.width() * 0.6,
                     in.top() + in.height() * 0.45, in.right(), in.top() + in.height() * 0.7);
        hill.lineTo(in.right(), in.bottom());
        hill.closeSubpath();
        p.drawPath(hill);
        p.drawEllipse(QPointF(in.left() + in.width() * 0.72, in.top() + in.height() * 0.3), 4, 4);
        p.restore();
    };
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    card(QRectF(20, 40, 66, 52), -12);
    card(QRectF(40, 50, 66, 52), 7);
    p.drawPath(Sparkle(QPointF(94, 32), 19));
    p.drawPath(Sparkle(QPointF(72, 20), 8));
}

void LightBulb(QPainter& p)
{
    // 128-unit box.
    const QPointF c(64, 54);
    p.setPen(Qt::NoPen);
    QRadialGradient glow(c, 58);
    glow.setColorAt(0, QColor(255, 214, 80, 120));
    glow.setColorAt(1, QColor(255, 214, 80, 0));
    p.setBrush(glow);
    p.drawEllipse(c, 58, 58);
    p.setPen(QPen(QColor(255, 184, 28), 5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 7; ++i) {
        const double a = qDegreesToRadians(180.0 + i * 30.0);
        const QPointF dir(std::cos(a), std::sin(a));
        p.drawLine(c + dir * 40, c + dir * 50);
    }
    QPainterPath bulb;
    bulb.moveTo(50, 86);
    bulb.cubicTo(48, 74, 36, 68, 36, 52);
    bulb.cubicTo(36, 36, 49, 26, 64, 26);
    bulb.cubicTo(79, 26, 92, 36, 92, 52);
    bulb.cubicTo(92, 68, 80, 74, 78, 86);
    bulb.closeSubpath();
    QRadialGradient glass(QPointF(56, 44), 40);
    glass.setColorAt(0, QColor(255, 250, 214));
    glass.setColorAt(0.55, QColor(255, 222, 96));
    glass.setColorAt(1, QColor(246, 172, 20));
    p.setPen(QPen(QColor(214, 140, 10), 2.5));
    p.setBrush(glass);
    p.drawPath(bulb);
    // The glowing filament.
    p.setPen(QPen(QColor(255, 255, 255, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath filament;
    filament.moveTo(56, 84);
    filament.lineTo(56, 66);
    filament.cubicTo(56, 58, 72, 58, 72, 66);
    filament.lineTo(72, 84);
    p.setBrush(Qt::NoBrush);
    p.drawPath(filament);
    // The screw base.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        QLinearGradient metal(QPointF(48, 0), QPointF(80, 0));
        metal.setColorAt(0, QColor(120, 132, 144));
        metal.setColorAt(0.4, QColor(222, 228, 233));
        metal.setColorAt(1, QColor(104, 116, 128));
        p.setBrush(metal);
        p.drawRoundedRect(QRectF(49, 87 + i * 7, 30, 6), 3, 3);
    }
    p.setBrush(QColor(70, 80, 90));
    p.drawRoundedRect(QRectF(56, 107, 16, 6), 3, 3);
}

void StepMarker(QPainter& p, const QPointF& c, int number)
{
    p.setPen(QPen(Colour::Paper, 2.5));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(c, 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Paper);
    p.drawPath(Lettering(QString::number(number), 13, c));
}

}

namespace ShellImages {

QImage MinimalIcons(int scale, bool darkTheme)
{
    const QColor ink = darkTheme ? Colour::InkLight : Colour::Ink;
    return DrawStrip(6, 2, 16 * scale, 16,
                     [&ink](QPainter& p, int column, int row) { MinimalTile(p, column, row, ink); });
}

QImage WizardSteps(int scale)
{
    return DrawStrip(5, 1, 32 * scale, 64, WizardStepTile);
}

QImage OutputIcons(int width, int height)
{
    // The strip is wider than its three tiles; the rest stays empty.
    QImage img = NewImage(width, height);
    QPainter p(&img);
    p.drawImage(0, 0, DrawStrip(3, 1, height, 64, OutputTile));
    return img;
}

QImage SocialIcons(int scale)
{
    return DrawStrip(3, 1, 48 * scale, 64, SocialTile);
}

QImage PreviewPlaceholder(int scale, bool darkTheme)
{
    // Dark windows show it faded to a few per cent, so it is drawn light there.
    const QColor ink = darkTheme ? QColor(236, 240, 244) : QColor(196, 204, 212);
    return DrawScaled(128 * scale, 128 * scale, 128, [&ink](QPainter& p) {
        p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        const QRectF r(18, 28, 92, 72);
        p.drawEllipse(QPointF(84, 50), 8, 8);
        // The hill line runs out under the frame, so its ends never show.
        QPainterPath inside;
        inside.addRoundedRect(r, 8, 8);
        p.save();
        p.setClipPath(inside);
        QPainterPath hills;
        hills.moveTo(10, 99);
        hills.lineTo(48, 60);
        hills.lineTo(70, 84);
        hills.lineTo(80, 74);
        hills.lineTo(118, 104);
        p.drawPath(hills);
        p.restore();
        p.drawRoundedRect(r, 8, 8);
    });
}

QImage RotateCursor(int scale, bool darkTheme)
{
    const QColor ink = darkTheme ? Colour::Paper : QColor(20, 24, 28);
    const QColor halo = darkTheme ? QColor(20, 24, 28) : Colour::Paper;
    return DrawScaled(16 * scale, 16 * scale, 16, [&](QPainter& p) {
        // A halo keeps the cursor visible on any photo.
        CircularArrow(p, QPointF(8, 8.4), 5, 120, 280, halo, 3.4);
        CircularArrow(p, QPointF(8, 8.4), 5, 120, 280, ink, 1.6);
    });
}

QImage TipBanner(int scale)
{
    return DrawScaled(128 * scale, 128 * scale, 128, LightBulb);
}

QImage WizardPicture()
{
    QImage img = NewImage(148, 240);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(QPointF(0, 0), QPointF(60, 240));
    bg.setColorAt(0, QColor(64, 164, 236));
    bg.setColorAt(1, QColor(20, 72, 140));
    p.fillRect(img.rect(), bg);
    // Soft light spots.
    p.setPen(Qt::NoPen);
    for (const auto& spot : {std::pair<QPointF, double>{{30, 40}, 60}, {{130, 150}, 70}, {{20, 220}, 50}}) {
        QRadialGradient g(spot.first, spot.second);
        g.setColorAt(0, QColor(255, 255, 255, 36));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(g);
        p.drawEllipse(spot.first, spot.second, spot.second);
    }
    p.save();
    p.translate(14, 6);
    p.scale(0.94, 0.94);
    AppMark(p, false);
    p.restore();
    // The three steps, joined by a dotted path.
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.5, Qt::DotLine, Qt::RoundCap));
    p.drawLine(QPointF(36, 146), QPointF(36, 214));
    const double ys[3] = {132, 172, 212};
    for (int i = 0; i < 3; ++i)
        StepMarker(p, QPointF(36, ys[i]), i + 1);
    p.save();
    p.translate(66, ys[0] - 18);
    p.scale(36 / 64.0, 36 / 64.0);
    Print(p, QRectF(4, 12, 40, 32), -10);
    Print(p, QRectF(14, 18, 40, 32), 6);
    p.restore();
    p.save();
    p.translate(66, ys[1] - 18);
    p.scale(36 / 64.0, 36 / 64.0);
    Print(p, QRectF(4, 16, 44, 36), -4);
    Wand(p, QPointF(24, 60), QPointF(56, 20), 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Sun);
    p.drawPath(Sparkle(QPointF(53, 11), 10));
    p.restore();
    p.save();
    p.translate(66, ys[2] - 18);
    p.scale(36 / 64.0, 36 / 64.0);
    Folder(p, QRectF(3, 10, 54, 44), Colour::Orange);
    p.restore();
    p.end();
    return img;
}

QImage AppIcon(int size)
{
    return DrawScaled(size, size, 128, [](QPainter& p) { AppMark(p, true); });
}

QImage SettingsTabs()
{
    return DrawStrip(2, 1, 32, 64, [](QPainter& p, int column, int) {
        if (column == 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(Colour::Slate);
            p.drawPath(Gear(QPointF(32, 32), 27, 20, 9, 9));
            p.setBrush(Colour::Blue);
            p.drawEllipse(QPointF(32, 32), 5, 5);
        } else {
            Print(p, QRectF(4, 8, 42, 34), -8);
            Print(p, QRectF(18, 22, 42, 34), 5);
        }
    });
}

QImage Mail(int width, int height)
{
    // Drawn in a 128-unit square at the top; the taller plain image leaves room below.
    QImage img = NewImage(width, height);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width / 128.0, width / 128.0);
    Envelope(p, QRectF(12, 36, 104, 70), Colour::Paper, Colour::Blue, 5);
    Badge(p, QPointF(98, 38), 20, Colour::Red);
    QPainterPath heart;
    const QPointF c(98, 40);
    heart.moveTo(c.x(), c.y() + 10);
    heart.cubicTo(c.x() - 14, c.y() + 1, c.x() - 11, c.y() - 12, c.x(), c.y() - 5);
    heart.cubicTo(c.x() + 11, c.y() - 12, c.x() + 14, c.y() + 1, c.x(), c.y() + 10);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Paper);
    p.drawPath(heart);
    p.end();
    return img;
}

QImage AddHint(int scale)
{
    return DrawScaled(32 * scale, 32 * scale, 32, [](QPainter& p) {
        const QColor grey(176, 184, 192);
        p.setPen(QPen(grey, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 14, 14);
        p.setPen(QPen(grey, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 9), QPointF(16, 23));
        p.drawLine(QPointF(9, 16), QPointF(23, 16));
    });
}

QImage OverlaySymbol(int width, int height, bool darkTheme)
{
    // Drawn opaque first and faded as a whole, so that overlapping shapes keep one tone.
    QImage solid = NewImage(width, height);
    QPainter p(&solid);
    p.setRenderHint(QPainter::Antialiasing);
    // The mark spans about x 15..113 and y 12..106 of its 128-unit box: fit that to the
    // height with a unit to spare on each side, right-aligned.
    const double k = height / 96.0;
    p.translate(width - 114 * k, -11 * k);
    p.scale(k, k);
    MarkSilhouette(p, darkTheme ? QColor(255, 255, 255) : QColor(40, 60, 80));
    p.end();
    QImage out = NewImage(width, height);
    QPainter q(&out);
    q.setOpacity(darkTheme ? 0.10 : 0.09);
    q.drawImage(0, 0, solid);
    q.end();
    return out;
}

}
