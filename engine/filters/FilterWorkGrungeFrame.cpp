#include "engine/filters/FilterWorkGrungeFrame.h"

#include "engine/frames/FrameDrawing.h"
#include "engine/frames/FrameWorkingBytes.h"
#include "engine/filters/ImageFilters.h"

// A frame it cannot use throws before the photo is touched.
bool CFilterWorkGrungeFrame::Apply(CImageFilters& filters) const
{
    // Rough edges follow the photo's long side.
    FrameDrawing::CutOut(*filters.Target, filters.Record, FrameStyles::EKind::Grunge, true, filters.QuickFrames,
                         filters.GrungeFrameCache, filters.GrungeStyle, nullptr);
    return true;
}

qint64 CFilterWorkGrungeFrame::WorkingBytes(qint64 pictureBytes, qint64 madeBytes) const
{
    Q_UNUSED(madeBytes);   // the photo's own size
    return FrameWorkingBytes::CutOut(pictureBytes);
}
