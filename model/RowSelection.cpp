#include "model/RowSelection.h"

#include <QtGlobal>

#include <algorithm>

namespace RowSelection {

SRowRange AfterDrop(int firstGap, int movedDown, int moved, int rowCount)
{
    SRowRange range;
    if (moved <= 0 || rowCount <= 0)
        return range;
    range.first = qBound(0, firstGap - movedDown, rowCount - 1);
    range.count = qMin(moved, rowCount - range.first);
    return range;
}

int AfterRemoval(const QList<int>& removedRows, int rowCountBefore)
{
    QList<int> rows;
    for (int row : removedRows)
        if (row >= 0 && row < rowCountBefore)
            rows.append(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const int remaining = rowCountBefore - int(rows.size());
    if (remaining <= 0)
        return -1;
    if (rows.isEmpty())
        return 0;
    // The row after the last removed one has moved up by the number of rows removed.
    return qMin(rows.constLast() - int(rows.size()) + 1, remaining - 1);
}

QList<int> SortedOnce(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

}
