#include "engine/filters/FilterWorkRotate.h"

#include "engine/filters/FilterGeometry.h"
#include "engine/filters/ImageFilters.h"
#include "model/FilterViews.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool CFilterWorkRotate::Apply(CImageFilters& filters) const
{
    Magick::Image& target = *filters.Target;
    const SRotateValues values = SRotateValues::Read(filters.Record);
    if (!FilterGeometry::RotateApplies(values.Condition, int(target.columns()), int(target.rows())))
        return true;
    // The canvas grows to hold the turned photo; the corners take the background colour.
    target.rotate(values.Degrees);
    return true;
}

FilterResultSize::SSize CFilterWorkRotate::ResultSize(const SFilterRecord& record, double width,
                                                      double height) const
{
    const SRotateValues values = SRotateValues::Read(record);
    constexpr double most = std::numeric_limits<int>::max();
    if (!FilterGeometry::RotateApplies(values.Condition, int(std::min(width, most)),
                                       int(std::min(height, most))))
        return {width, height};
    const double degrees = values.Degrees;
    if (!std::isfinite(degrees))
        return {width, height};
    // Quarter turns are exact.
    if (std::fmod(degrees, 180.0) == 0)
        return {width, height};
    if (std::fmod(degrees, 90.0) == 0)
        return {height, width};
    const double radians = std::fmod(degrees, 360.0) * M_PI / 180.0;
    const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
    // The bounding box, plus the pixels ImageMagick's shears may add at the edges.
    return {std::ceil(width * c + height * s) + 2, std::ceil(width * s + height * c) + 2};
}

// Only quarter turns let the decode go on: any other angle grows the canvas before the resize.
SDecodeStep CFilterWorkRotate::DecodeStep(const SFilterRecord& record, int width, int height) const
{
    SDecodeStep step;
    const SRotateValues values = SRotateValues::Read(record);
    if (std::fmod(values.Degrees, 90.0) != 0.0)
        return step;
    step.Kind = SDecodeStep::Passes;
    step.Turns = FilterGeometry::RotateApplies(values.Condition, width, height)
                 && std::fmod(std::fabs(values.Degrees), 180.0) == 90.0;
    return step;
}
