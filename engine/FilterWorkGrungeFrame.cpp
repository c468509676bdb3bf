#include "engine/FilterWorkGrungeFrame.h"

#include "engine/FrameDrawing.h"
#include "engine/ImageFilters.h"
#include "engine/PixelAccess.h"
#include "model/FilterViews.h"

// A frame it cannot use throws before the photo is touched.
bool CFilterWorkGrungeFrame::Apply(CImageFilters& filters) const
{
    const SFrameValues values = SFrameValues::Read(filters.Record);
    const Magick::Image mask =
        FrameDrawing::Load(FrameStyles::EKind::Grunge, filters.GrungeFrameCache, filters.GrungeStyle,
                           nullptr, false, values.Style, values.RandomStyle != 0.0);
    // Rough edges follow the photo's long side.
    FrameDrawing::CutOutByMask(*filters.Target, mask, PixelAccess::ColorFromValue(values.BackgroundColour),
                               values.TransparentBackground != 0.0, true);
    return true;
}
