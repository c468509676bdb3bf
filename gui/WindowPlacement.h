#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of the given frame size goes when centred on rect: centred with integer
// division that truncates toward zero, then pushed back inside area (the screen's available
// geometry; right and bottom are its last pixel column and row) when it sticks out. An empty
// area places it without that limit.
QPoint CenteredPosition(const QRect& rect, const QSize& frame, const QRect& area);

// Moves widget so that its frame is centred on rect, kept on the primary screen's available
// area. Does nothing for a null widget.
void CenterWidgetOnRect(const QRect& rect, QWidget* widget);
