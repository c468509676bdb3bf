#pragma once
#include <QTabBar>

// A tab bar whose tabs are never narrower than a minimum width, so short titles still give
// tabs of one size.
class CTabBarEx : public QTabBar
{
    Q_OBJECT

public:
    explicit CTabBarEx(QWidget* parent = nullptr);

    int MinimumTabWidth() const { return MinimumWidth; }

protected:
    QSize tabSizeHint(int index) const override;

private:
    int32_t MinimumWidth = 125;
};
