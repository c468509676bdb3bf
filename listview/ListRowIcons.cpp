#include "listview/ListRowIcons.h"

#include <QPixmap>

namespace ListRowIcons {

bool TakePendingIcon(SListThumbItem& item, QList<QIcon>* icons)
{
    if (!item.pending)
        return false;
    if (icons && item.iconIndex >= 0 && item.iconIndex < icons->size() && !item.pendingImage.isNull())
        (*icons)[item.iconIndex] = QIcon(QPixmap::fromImage(item.pendingImage));
    item.pendingImage = QImage();
    item.pending = false;
    return true;
}

QIcon IconAt(const QList<QIcon>* icons, int slot)
{
    if (!icons || slot < 0 || slot >= icons->size())
        return QIcon();
    return icons->at(slot);
}

QString PhotoToolTip(const QString& plainText)
{
    if (plainText.isEmpty())
        return QString();
    return QStringLiteral("<p style='white-space:pre'>") + plainText.toHtmlEscaped()
           + QStringLiteral("</p>");
}

void ChangeBrightness(QImage& image, int amount)
{
    if (amount == 0 || image.isNull())
        return;
    if (image.depth() != 32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    const int factor = amount < 0 ? 100 - amount : 100 + amount;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            if (color.alpha() == 0 || (color.red() == 0 && color.green() == 0 && color.blue() == 0))
                continue;
            image.setPixelColor(x, y, amount < 0 ? color.darker(factor) : color.lighter(factor));
        }
    }
}

}
