#pragma once
#include <QTabWidget>

class CTabBarEx;

// A tab widget with CTabBarEx tabs.
class CTabWidgetEx : public QTabWidget
{
    Q_OBJECT

public:
    explicit CTabWidgetEx(QWidget* parent = nullptr);

private:
    CTabBarEx* TabBar;   // owned through Qt's parent link
};
