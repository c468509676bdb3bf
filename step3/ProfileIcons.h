#pragma once
#include "step3/ProfileRecord.h"

// Which icon of the profile chooser's list a profile shows. The list's icons are the format
// icons followed by the filter icons (as CImageCache::GetIcons cuts them).
struct SProfileIconGrid
{
    int filterColumns = 0;   // icons in one row of the filter strip
    int formatCount = 0;     // format icons before the first filter icon
    int iconCount = 0;       // all icons of the list
};

// Icon 0: the category's cell of the filter strip; 1000-1999: format icon Icon mod 100;
// 2000-2999: filter icon in column Icon mod 100 of row (Icon mod 1000) div 100; any other
// number: `previous`, the icon of the profile listed just before (none: -1). An index that
// names no icon of the list, and "other" for the first profile, give the category's icon.
int ProfileIconIndex(const SProfileRecord& record, const QSize& categoryCell,
                     const SProfileIconGrid& grid, int previous);
