#include "engine/FilterWorkShapeFrame.h"

#include "engine/ImageFilters.h"

// A frame it cannot use throws before the photo is touched.
bool CFilterWorkShapeFrame::Apply(CImageFilters& filters) const
{
    filters.ApplyShapeFrame();
    return true;
}
