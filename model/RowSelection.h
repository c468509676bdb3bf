#pragma once
#include <QList>

// Where a list's selection goes after an edit of its rows, for the Step 1 photo lists and the
// Step 2 filter list alike.
namespace RowSelection {

// Rows next to each other: first -1 and count 0 is no selection.
struct SRowRange
{
    int first = -1;
    int count = 0;
};

// The rows a drop leaves selected: the moved rows, next to each other, from the gap the first
// move went to. Rows moved down end one place above that gap. None when the drop moved
// nothing or the list is empty.
SRowRange AfterDrop(int firstGap, int movedDown, int moved, int rowCount);

// The same for the moves of one drop, in the order they were applied (each with from and to).
template <typename Moves>
SRowRange AfterDrop(const Moves& moves, int rowCount)
{
    if (moves.isEmpty())
        return SRowRange();
    int movedDown = 0;
    for (const auto& move : moves)
        if (move.from < move.to)
            ++movedDown;
    return AfterDrop(int(moves.constFirst().to), movedDown, int(moves.size()), rowCount);
}

// The row that becomes current after rows were removed from a list of rowCountBefore rows:
// the one that followed the last removed row, or the new last row when none followed; -1 when
// the list is then empty. Rows outside the list are not removed and count for nothing.
int AfterRemoval(const QList<int>& removedRows, int rowCountBefore);

// The rows in ascending order, each once: how an edit walks a selection given in any order.
QList<int> SortedOnce(QList<int> rows);

}
