#pragma once
#include <QPoint>
#include <QRect>

#include <functional>

// Finds the rows a view shows, by whole lines, without asking for every row's rectangle: from
// the row at the top-left it steps down line by line, probing just below the current row, and
// counts the rows a line holds from the first step. Shared by the icon list and the table.
struct SVisibleRangeProbe
{
    std::function<int(const QPoint&)> rowAt;   // -1 where there is no row
    std::function<QRect(int)> rectOf;          // the row's rectangle in viewport coordinates
    QRect viewport;
    int spacing = 0;                           // gap the view leaves around its rows
};

// first: row at the top-left (-1 when none); last: first + the rows of every line that reaches
// into the viewport. Neither is clipped to the row count; the callers do that.
void WalkVisibleRange(const SVisibleRangeProbe& probe, int& first, int& last);
