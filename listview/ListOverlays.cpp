#include "listview/ListOverlays.h"

#include <QGuiApplication>
#include <QPainter>

namespace ListOverlays {

SListOverlay ImageHint(const QImage& image, const QString& resourceName, int offsetX, int offsetY,
                       bool drawAlways, int anchor)
{
    SListOverlay hint;
    hint.kind = SListOverlay::Image;
    hint.text = resourceName;
    hint.image = image;
    hint.offsetX = offsetX;
    hint.offsetY = offsetY;
    hint.drawAlways = drawAlways;
    hint.anchor = anchor;
    return hint;
}

SListOverlay TextHint(const QString& text, int offsetY, bool drawAlways, const QFont& font,
                      const QColor& color)
{
    SListOverlay hint;
    hint.kind = SListOverlay::Text;
    hint.text = text;
    hint.offsetY = offsetY;
    hint.drawAlways = drawAlways;
    hint.font = font;
    hint.color = color;
    return hint;
}

void Paint(QPainter& painter, const QList<SListOverlay>& hints, const QSize& viewport, bool empty)
{
    const int ratio = qMax(1, int(qGuiApp->devicePixelRatio()));
    const int w = viewport.width();
    const int h = viewport.height();
    for (const SListOverlay& hint : hints) {
        if (!hint.drawAlways && !empty)
            continue;
        if (hint.kind == SListOverlay::Image) {
            if (hint.image.isNull())
                continue;
            QImage image = hint.image;
            image.setDevicePixelRatio(ratio);
            const int iw = image.width();
            const int ih = image.height();
            int x;
            int y;
            if (hint.anchor == SListOverlay::BottomRight) {
                x = w + hint.offsetX - iw / ratio;
                y = h + hint.offsetY - ih / ratio;
            } else {
                x = w / 2 - (iw / 2) / ratio + hint.offsetX;
                y = h / 2 - (ih / 2) / ratio + hint.offsetY;
            }
            painter.save();
            painter.drawImage(QPoint(x, y), image);
            painter.restore();
        } else {
            painter.save();
            painter.setPen(hint.color);
            painter.setFont(hint.font);
            painter.drawText(QRect(0, h / 2 + hint.offsetY, w, 100), Qt::AlignHCenter | Qt::AlignTop,
                             hint.text);
            painter.restore();
        }
    }
}

}
