#include "step3/ProfileIcons.h"

int ProfileIconIndex(const SProfileRecord& record, const QSize& categoryCell,
                     const SProfileIconGrid& grid, int previous)
{
    const int categoryIcon =
        categoryCell.width() + categoryCell.height() * grid.filterColumns + grid.formatCount;
    const int icon = record.Icon;
    int index;
    if (icon == 0)
        index = categoryIcon;
    else if (icon >= 1000 && icon <= 1999)
        index = icon % 100 < grid.formatCount ? icon % 100 : -1;
    else if (icon >= 2000 && icon <= 2999)
        index = icon % 100 < grid.filterColumns
                    ? icon % 100 + (icon % 1000) / 100 * grid.filterColumns + grid.formatCount
                    : -1;
    else
        index = previous >= 0 ? previous : categoryIcon;
    // A number from a file may name an icon the strips do not have.
    if (index < 0 || index >= grid.iconCount)
        index = categoryIcon;
    return index;
}
