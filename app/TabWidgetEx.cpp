#include "app/TabWidgetEx.h"

#include "app/TabBarEx.h"

CTabWidgetEx::CTabWidgetEx(QWidget* parent)
    : QTabWidget(parent)
    , TabBar(new CTabBarEx(this))
{
    setTabBar(TabBar);
}
