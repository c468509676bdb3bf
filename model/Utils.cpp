#include "model/Utils.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

const QString APPLICATION_NAME = QStringLiteral("Glimmerset");
const QString ORGANIZATION_NAME = QStringLiteral("Hollowbrook");

QString ElideText(const QString& text, int maxChars, bool quoted)
{
    const int keep = qMax(0, maxChars);
    QString result;
    if (text.size() > keep) {
        qsizetype start = text.size() - keep;
        // Never keep half of a surrogate pair.
        if (start < text.size() && text.at(start).isLowSurrogate())
            ++start;
        result = QStringLiteral("...") + text.mid(start);
    } else {
        result = text;
    }
    if (quoted)
        result = QLatin1Char('"') + result + QLatin1Char('"');
    return result;
}

void CenterWidgetOnRect(const QRect& rect, QWidget* widget)
{
    if (!widget)
        return;
    const QRect frame = widget->frameGeometry();
    const int w = frame.width();
    const int h = frame.height();
    int x = rect.x() + (rect.width() - w) / 2;
    int y = rect.y() + (rect.height() - h) / 2;

    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!screens.isEmpty()) {
        const QRect area = screens.first()->availableGeometry();
        const int right = area.left() + area.width() - 1;
        const int bottom = area.top() + area.height() - 1;
        if (x < area.left())
            x = area.left();
        else if (x + w > right)
            x = right - w;
        if (y < area.top())
            y = area.top();
        else if (y + h > bottom)
            y = bottom - h;
    }
    widget->move(x, y);
}
