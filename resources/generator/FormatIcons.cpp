#include "FormatIcons.h"

#include "Canvas.h"
#include "Strip.h"

using namespace Canvas;

namespace {

struct SFormatLook
{
    const char* Label;
    QColor Band;
};

// A sheet of paper with a folded corner.
QPainterPath PagePath(const QRectF& r, double fold)
{
    QPainterPath page;
    page.moveTo(r.left() + 2, r.top());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.right(), r.bottom() - 2);
    page.quadTo(r.right(), r.bottom(), r.right() - 2, r.bottom());
    page.lineTo(r.left() + 2, r.bottom());
    page.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - 2);
    page.lineTo(r.left(), r.top() + 2);
    page.quadTo(r.left(), r.top(), r.left() + 2, r.top());
    page.closeSubpath();
    return page;
}

void Page(QPainter& p, const QRectF& r)
{
    const double fold = 13;
    p.setPen(QPen(Colour::Edge, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Colour::Paper);
    p.drawPath(PagePath(r, fold));
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold - 2);
    corner.quadTo(r.right() - fold, r.top() + fold, r.right() - fold + 2, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(QColor(226, 232, 237));
    p.drawPath(corner);
    Photo(p, QRectF(r.left() + 6, r.top() + 7, r.width() - 12 - fold + 6, 21), 2);
}

void Band(QPainter& p, const SFormatLook& look)
{
    const QRectF band(6, 36, 52, 21);
    p.setPen(Qt::NoPen);
    p.setBrush(look.Band);
    p.drawRoundedRect(band, 3.5, 3.5);
    p.setBrush(Colour::Paper);
    p.drawPath(Lettering(QString::fromLatin1(look.Label), 12.5, band.center()));
}

void KeepFormat(QPainter& p)
{
    // Two pages, and an equals sign: every photo keeps the format it came in.
    Page(p, QRectF(7, 2, 36, 46));
    Page(p, QRectF(19, 8, 38, 50));
    const QRectF band(6, 36, 52, 21);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::Slate);
    p.drawRoundedRect(band, 3.5, 3.5);
    p.setBrush(Colour::Paper);
    p.drawRoundedRect(QRectF(22, 40.5, 20, 4.2), 1.5, 1.5);
    p.drawRoundedRect(QRectF(22, 48.3, 20, 4.2), 1.5, 1.5);
}

void DrawFormatTile(QPainter& p, int column, int)
{
    static const SFormatLook looks[FormatIcons::Count] = {
        {"", QColor()},
        {"IMG", QColor(104, 118, 132)},
        {"JPG", Colour::Blue},
        {"TIF", Colour::Orange},
        {"PNG", Colour::Green},
        {"GIF", Colour::Purple},
        {"BMP", Colour::Teal},
        {"PSD", QColor(30, 64, 130)},
        {"RAW", QColor(52, 58, 64)},
        {"PDF", Colour::Red},
    };
    if (column == 0) {
        KeepFormat(p);
        return;
    }
    Page(p, QRectF(13, 4, 38, 54));
    Band(p, looks[column]);
}

}

namespace FormatIcons {

QImage Strip(int tile)
{
    return DrawStrip(Count, 1, tile, 64, DrawFormatTile);
}

}
