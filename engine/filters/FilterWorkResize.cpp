#include "engine/filters/FilterWorkResize.h"

#include "engine/filters/FilterGeometry.h"
#include "engine/filters/ImageFilters.h"
#include "model/FilterViews.h"

#include <limits>

bool CFilterWorkResize::Apply(CImageFilters& filters) const
{
    Magick::Image& target = *filters.Target;
    const FilterGeometry::SResizePlan plan =
        FilterGeometry::ResizePlan(filters.Record, int(target.columns()), int(target.rows()));
    if (plan.Skip)
        return true;
    // Scale (box averaging) is much faster than resize and good enough for downsizing photos.
    target.scale(Magick::Geometry(plan.Geometry.toStdString()));
    return true;
}

// ImageMagick's own reading of the geometry the filter hands it for this photo.
FilterResultSize::SSize CFilterWorkResize::ResultSize(const SFilterRecord& record, double width,
                                                      double height) const
{
    if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max())
        return {FilterResultSize::Unbounded, FilterResultSize::Unbounded};
    const FilterGeometry::SResizePlan plan = FilterGeometry::ResizePlan(record, int(width), int(height));
    if (plan.Skip)
        return {width, height};
    // Magick::Geometry reads a 0 side as "to scale".
    const std::string geometry = Magick::Geometry(plan.Geometry.toStdString());
    ssize_t x = 0, y = 0;
    size_t w = size_t(width), h = size_t(height);
    MagickCore::ParseMetaGeometry(geometry.c_str(), &x, &y, &w, &h);
    return {double(w), double(h)};
}

SDecodeStep CFilterWorkResize::DecodeStep(const SFilterRecord& record, int width, int height) const
{
    SDecodeStep step;
    const FilterGeometry::SResizePlan plan = FilterGeometry::ResizePlan(record, width, height);
    if (plan.Skip || plan.Size.isEmpty())
        return step;
    step.Kind = SDecodeStep::Resizes;
    step.Size = plan.Size;
    // The exact size in pixels: percent units or a fit must not follow the smaller decode.
    step.Exact = record;
    SResizeValues exact;
    exact.Width = plan.Size.width();
    exact.Height = plan.Size.height();
    exact.Write(step.Exact);
    return step;
}

bool CFilterWorkResize::EditsOnPhoto(const SFilterRecord& record) const
{
    Q_UNUSED(record);
    return true;
}
