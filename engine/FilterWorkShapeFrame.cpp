#include "engine/FilterWorkShapeFrame.h"

#include "engine/FrameDrawing.h"
#include "engine/ImageFilters.h"
#include "engine/PixelAccess.h"
#include "model/FilterViews.h"

// A frame it cannot use throws before the photo is touched.
bool CFilterWorkShapeFrame::Apply(CImageFilters& filters) const
{
    const SFrameValues values = SFrameValues::Read(filters.Record);
    const bool blurred = values.Edges != 0.0;
    const Magick::Image mask =
        FrameDrawing::Load(FrameStyles::EKind::Shape, filters.ShapeFrameCache, filters.ShapeStyle,
                           &filters.ShapeBlurred, blurred, values.Style, values.RandomStyle != 0.0);
    // Shapes are stretched to the photo, not turned: a star stays upright on a portrait photo.
    FrameDrawing::CutOutByMask(*filters.Target, mask, PixelAccess::ColorFromValue(values.BackgroundColour),
                               values.TransparentBackground != 0.0, false);
    return true;
}
