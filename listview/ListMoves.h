#pragma once
#include "listview/ListThumbItem.h"

#include <QList>
#include <cstdint>

// How a drop reorders a list: pure functions shared by the icon list and the detail table.
namespace ListMoves {

// Moves one entry of an order list into the gap `to` (0 before the first entry, count after
// the last): moved down it ends at to - 1, moved up at to; equal positions change nothing.
// The same rule as CListImages::MoveImage, so rows and photo records stay in step.
void MoveEntry(QList<int32_t>& order, int32_t from, int32_t to);

// The moves that put the selected rows next to each other, in their old order, before the
// drop row `target` (the row count drops them at the end). Applying them one after another
// with MoveEntry gives the new order: rows {0, 1} on 3 give 2, 0, 1, 3.
ListDragDrop PlanDrop(QList<int32_t> selectedRows, int32_t target);

}
