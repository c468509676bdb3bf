#include "engine/FilterGeometry.h"
#include "engine/ImageFilters.h"
#include "model/FilterViews.h"
#include "engine/PixelAccess.h"

#include <cstdio>

// Simple Border (2030): values 0-3 top, bottom, left, right; value 4 unit (1 percent);
// value 5 colour; value 6 uniform (all sides take the top).
bool CImageFilters::ApplySimpleBorder()
{
    const int width = int(Target->columns());
    const int height = int(Target->rows());
    const FilterGeometry::SBorderPlan border = FilterGeometry::BorderPlan(Record, width, height);
    const Magick::Color colour = PixelAccess::ColorFromValue(SBorderValues::Read(Record).Colour, 255);

    // The copy keeps the photo's profiles, attributes and progress monitor.
    Magick::Image canvas(*Target);
    char geometry[128];
    std::snprintf(geometry, sizeof geometry, "%fx%f", width + border.Left + border.Right,
                  height + border.Top + border.Bottom);
    canvas.backgroundColor(colour);
    canvas.extent(Magick::Geometry(geometry));
    // The whole canvas takes the colour, under the photo too (it shows through transparency).
    canvas.erase();
    canvas.composite(*Target, static_cast<ssize_t>(border.Left), static_cast<ssize_t>(border.Top),
                     Magick::OverCompositeOp);
    *Target = canvas;
    return true;
}
