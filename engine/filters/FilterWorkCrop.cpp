#include "engine/filters/FilterWorkCrop.h"

#include "engine/filters/FilterGeometry.h"
#include "engine/filters/ImageFilters.h"

bool CFilterWorkCrop::Apply(CImageFilters& filters) const
{
    Magick::Image& target = *filters.Target;
    const FilterGeometry::SCropPlan plan =
        FilterGeometry::CropPlan(filters.Record, int(target.columns()), int(target.rows()));
    if (plan.Skip)
        return true;
    if (plan.Width <= 0 || plan.Height <= 0)
        return false;   // an empty rectangle would mean "to the edge" to ImageMagick

    // ImageMagick crops against the virtual canvas; a PNG or GIF offset would shift the cut.
    target.repage();
    target.crop(Magick::Geometry(size_t(plan.Width), size_t(plan.Height),
                                 static_cast<ssize_t>(plan.Left), static_cast<ssize_t>(plan.Top)));
    target.repage();
    return true;
}

bool CFilterWorkCrop::EditsOnPhoto(const SFilterRecord& record) const
{
    Q_UNUSED(record);
    return true;
}
