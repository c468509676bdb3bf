#include "engine/filters/FilterWorkVintageFrame.h"

#include "engine/frames/FrameDrawing.h"
#include "engine/frames/FrameWindowSize.h"
#include "engine/frames/FrameWorkingBytes.h"
#include "engine/filters/ImageFilters.h"
#include "model/FilterViews.h"

// A frame it cannot use throws before the photo is touched.
bool CFilterWorkVintageFrame::Apply(CImageFilters& filters) const
{
    FrameDrawing::LayAround(*filters.Target, filters.Record, FrameStyles::EKind::Vintage,
                            FrameStyles::VintageRatios, filters.QuickFrames,
                            filters.VintageFrameCache, filters.VintageStyle);
    return true;
}

FilterResultSize::SSize CFilterWorkVintageFrame::ResultSize(const SFilterRecord& record,
                                                            double width, double height) const
{
    const SFrameValues values = SFrameValues::Read(record);
    return FrameWindowSize::Of(FrameStyles::VintageRatios, FrameStyles::VintageCount, values.Style,
                               values.RandomStyle != 0, width, height);
}

qint64 CFilterWorkVintageFrame::WorkingBytes(qint64 pictureBytes, qint64 madeBytes) const
{
    return FrameWorkingBytes::LaidAround(pictureBytes, madeBytes);
}
