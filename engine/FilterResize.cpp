#include "engine/FilterGeometry.h"
#include "engine/ImageFilters.h"

// Resize (5040): value 0 width, 1 height, 2 keep aspect, 3 mode, 4 unit (1 percent),
// 5 do not enlarge.
bool CImageFilters::Resize()
{
    const FilterGeometry::SResizePlan plan =
        FilterGeometry::ResizePlan(Record, int(Target->columns()), int(Target->rows()));
    if (plan.Skip)
        return true;
    // Scale (box averaging) is much faster than resize and good enough for downsizing photos.
    Target->scale(Magick::Geometry(plan.Geometry.toStdString()));
    return true;
}
