#include "listview/VisibleRange.h"

namespace {

// The number of rows a line holds when the first step finds no second line.
constexpr int NoSecondLine = 9999;

}

void WalkVisibleRange(const SVisibleRangeProbe& probe, int& first, int& last)
{
    const int s = probe.spacing;
    const QPoint origin(s, s);
    first = probe.rowAt(origin);
    // Scrolled so that the top-left lands in the gap between two lines: the first row is the
    // one just below it. Without this the walk would find no row, and the range would become
    // the whole list.
    for (int dy = 1; first < 0 && dy <= 2 * s + 1; ++dy)
        first = probe.rowAt(QPoint(s, s + dy));

    int current = first;
    int stride = 0;
    last = 0;
    bool firstProbe = true;
    for (;;) {
        QPoint p(s, s + 1);
        if (current >= 0) {
            const QRect r = probe.rectOf(current);
            p = QPoint(s, r.y() + r.height() + s + 1);
        }
        const int next = probe.rowAt(p);
        if (firstProbe) {
            stride = next >= 0 && first >= 0 ? next - first : NoSecondLine;
            if (stride <= 0)
                stride = NoSecondLine;
            last = stride - 1;
            firstProbe = false;
        } else if (stride == NoSecondLine) {
            last = NoSecondLine;
        } else {
            last += stride;
        }
        // A probe that finds the row it started from would never leave the viewport.
        const bool stuck = next >= 0 && next == current;
        current = next;
        if (!probe.viewport.contains(p) || p == QPoint(s, s + 1) || stuck)
            break;
    }
    last += first;
}
