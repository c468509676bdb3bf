#include "engine/FilterWorkGrungeFrame.h"

#include "engine/ImageFilters.h"

// A frame it cannot use throws before the photo is touched.
bool CFilterWorkGrungeFrame::Apply(CImageFilters& filters) const
{
    filters.ApplyGrungeFrame();
    return true;
}
