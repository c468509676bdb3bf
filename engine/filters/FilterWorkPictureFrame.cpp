#include "engine/filters/FilterWorkPictureFrame.h"

#include "engine/frames/FrameDrawing.h"
#include "engine/frames/FrameWindowSize.h"
#include "engine/frames/FrameWorkingBytes.h"
#include "engine/filters/ImageFilters.h"
#include "model/FilterViews.h"

// A frame it cannot use throws before the photo is touched.
bool CFilterWorkPictureFrame::Apply(CImageFilters& filters) const
{
    FrameDrawing::LayAround(*filters.Target, filters.Record, FrameStyles::EKind::Picture,
                            FrameStyles::PictureRatios, filters.QuickFrames,
                            filters.PictureFrameCache, filters.PictureStyle);
    return true;
}

FilterResultSize::SSize CFilterWorkPictureFrame::ResultSize(const SFilterRecord& record,
                                                            double width, double height) const
{
    const SFrameValues values = SFrameValues::Read(record);
    return FrameWindowSize::Of(FrameStyles::PictureRatios, FrameStyles::PictureCount, values.Style,
                               values.RandomStyle != 0, width, height);
}

qint64 CFilterWorkPictureFrame::WorkingBytes(qint64 pictureBytes, qint64 madeBytes) const
{
    return FrameWorkingBytes::LaidAround(pictureBytes, madeBytes);
}
