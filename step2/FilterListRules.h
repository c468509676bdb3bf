#pragma once
#include "listview/ListThumbItem.h"

#include <cstdint>

// Rules of the Step 2 filter list that need no widget.
namespace FilterListRules {

// Icons per row of the filter icon sheet.
constexpr int SheetColumns = 18;

// Slot of a filter's icon in the list's icons: the catalogue's icon position in the row of the
// filter's group (the thousands of its id).
int IconIndex(int32_t catalogueIcon, int32_t id);

// The rows a drop leaves selected: the moved rows, next to each other. None (first -1) when the
// drop moved nothing, which happens for a drop with no row selected.
struct SRowRange
{
    int first = -1;
    int count = 0;
};
SRowRange SelectionAfterDrop(const ListDragDrop& moves, int rowCount);

}
