#include "gui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPoint CenteredPosition(const QRect& rect, const QSize& frame, const QRect& area)
{
    const int w = frame.width();
    const int h = frame.height();
    int x = rect.x() + (rect.width() - w) / 2;
    int y = rect.y() + (rect.height() - h) / 2;
    if (area.isEmpty())
        return QPoint(x, y);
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
    return QPoint(x, y);
}

void CenterWidgetOnRect(const QRect& rect, QWidget* widget)
{
    if (!widget)
        return;
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QRect area = screens.isEmpty() ? QRect() : screens.first()->availableGeometry();
    widget->move(CenteredPosition(rect, widget->frameGeometry().size(), area));
}
