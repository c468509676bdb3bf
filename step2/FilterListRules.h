#pragma once
#include <cstdint>

// Rules of the Step 2 filter list that need no widget.
namespace FilterListRules {

// Icons per row of the filter icon sheet.
constexpr int SheetColumns = 18;

// Slot of a filter's icon in the list's icons: the catalogue's icon position in the row of the
// filter's group (the thousands of its id).
int IconIndex(int32_t catalogueIcon, int32_t id);

}
