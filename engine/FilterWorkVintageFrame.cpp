#include "engine/FilterWorkVintageFrame.h"

#include "engine/FrameWindowSize.h"
#include "engine/ImageFilters.h"

// A frame it cannot use throws before the photo is touched.
bool CFilterWorkVintageFrame::Apply(CImageFilters& filters) const
{
    filters.ApplyVintageFrame();
    return true;
}

FilterResultSize::SSize CFilterWorkVintageFrame::ResultSize(const SFilterRecord& record, double width,
                                                       double height) const
{
    return FrameWindowSize::Of(FrameStyles::VintageRatios, FrameStyles::VintageCount, record.Values[0],
                               record.Values[3] != 0, width, height);
}
