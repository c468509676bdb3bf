#include "step2/FilterListRules.h"

#include <QtGlobal>

namespace FilterListRules {

int IconIndex(int32_t catalogueIcon, int32_t id)
{
    return catalogueIcon + SheetColumns * (id / 1000);
}

SRowRange SelectionAfterDrop(const ListDragDrop& moves, int rowCount)
{
    SRowRange range;
    if (moves.isEmpty() || rowCount <= 0)
        return range;
    int downwards = 0;
    for (const SDragDrop& move : moves)
        if (move.from < move.to)
            ++downwards;
    // Rows moved down end one place above the gap they were dropped into.
    range.first = qBound(0, moves.constFirst().to - downwards, rowCount - 1);
    range.count = qMin(int(moves.size()), rowCount - range.first);
    return range;
}

}
