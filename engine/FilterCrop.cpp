#include "engine/FilterGeometry.h"
#include "engine/ImageFilters.h"

// Crop (5020): values 0-3 left, top, width, height of the kept rectangle; value 4 unit
// (1 percent).
bool CImageFilters::Crop()
{
    const FilterGeometry::SCropPlan plan =
        FilterGeometry::CropPlan(Record, int(Target->columns()), int(Target->rows()));
    if (plan.Skip)
        return true;
    if (plan.Width <= 0 || plan.Height <= 0)
        return false;   // an empty rectangle would mean "to the edge" to ImageMagick

    // ImageMagick crops against the virtual canvas; a PNG or GIF offset would shift the cut.
    Target->repage();
    Target->crop(Magick::Geometry(size_t(plan.Width), size_t(plan.Height),
                                  static_cast<ssize_t>(plan.Left), static_cast<ssize_t>(plan.Top)));
    Target->repage();
    return true;
}
