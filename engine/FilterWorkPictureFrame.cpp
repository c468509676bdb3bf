#include "engine/FilterWorkPictureFrame.h"

#include "engine/FrameWindowSize.h"
#include "engine/ImageFilters.h"

// A frame it cannot use throws before the photo is touched.
bool CFilterWorkPictureFrame::Apply(CImageFilters& filters) const
{
    filters.ApplyPictureFrame();
    return true;
}

FilterResultSize::SSize CFilterWorkPictureFrame::ResultSize(const SFilterRecord& record, double width,
                                                       double height) const
{
    return FrameWindowSize::Of(FrameStyles::PictureRatios, FrameStyles::PictureCount, record.Values[0],
                               record.Values[3] != 0, width, height);
}
