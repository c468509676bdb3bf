#include "engine/filters/FilterWorkBorder.h"

#include "engine/filters/FilterGeometry.h"
#include "engine/filters/ImageFilters.h"
#include "engine/formats/PixelAccess.h"
#include "model/FilterViews.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

bool CFilterWorkBorder::Apply(CImageFilters& filters) const
{
    Magick::Image& target = *filters.Target;
    const int width = int(target.columns());
    const int height = int(target.rows());
    const FilterGeometry::SBorderPlan border = FilterGeometry::BorderPlan(filters.Record, width, height);
    const Magick::Color colour =
        PixelAccess::ColorFromValue(SBorderValues::Read(filters.Record).Colour, 255);

    // The copy keeps the photo's profiles, attributes and progress monitor.
    Magick::Image canvas(target);
    char geometry[128];
    std::snprintf(geometry, sizeof geometry, "%fx%f", width + border.Left + border.Right,
                  height + border.Top + border.Bottom);
    canvas.backgroundColor(colour);
    canvas.extent(Magick::Geometry(geometry));
    // The whole canvas takes the colour, under the photo too (it shows through transparency).
    canvas.erase();
    canvas.composite(target, static_cast<ssize_t>(border.Left), static_cast<ssize_t>(border.Top),
                     Magick::OverCompositeOp);
    target = canvas;
    return true;
}

FilterResultSize::SSize CFilterWorkBorder::ResultSize(const SFilterRecord& record, double width,
                                                      double height) const
{
    if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max())
        return {FilterResultSize::Unbounded, FilterResultSize::Unbounded};
    const FilterGeometry::SBorderPlan border = FilterGeometry::BorderPlan(record, int(width), int(height));
    return {std::max(0.0, std::ceil(width + border.Left + border.Right)),
            std::max(0.0, std::ceil(height + border.Top + border.Bottom))};
}
