#include "app/TabBarEx.h"

CTabBarEx::CTabBarEx(QWidget* parent)
    : QTabBar(parent)
{
}

QSize CTabBarEx::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    if (size.width() < MinimumWidth)
        size.setWidth(MinimumWidth);
    return size;
}
