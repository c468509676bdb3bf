#include "listview/ListMoves.h"

#include <algorithm>

namespace ListMoves {

void MoveEntry(QList<int32_t>& order, int32_t from, int32_t to)
{
    MoveListItem(order, from, to);
}

ListDragDrop PlanDrop(QList<int32_t> rows, int32_t target)
{
    std::sort(rows.begin(), rows.end());
    ListDragDrop moves;
    const qsizetype count = rows.size();
    for (qsizetype k = 0; k < count; ++k) {
        const int32_t row = rows[k];
        moves.append(SDragDrop{row, target});
        // Where the rows still to move are after this move: the entries between the old and
        // the new place shifted by one.
        const int32_t vacated = row > target ? row + 1 : row;
        for (qsizetype j = k; j < count; ++j) {
            if (vacated < rows[j] && rows[j] < target)
                --rows[j];
            else if (target < rows[j] && rows[j] < vacated)
                ++rows[j];
        }
        if (!(vacated < target))
            ++target;
    }
    return moves;
}

}
