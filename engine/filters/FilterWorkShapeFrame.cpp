#include "engine/filters/FilterWorkShapeFrame.h"

#include "engine/frames/FrameDrawing.h"
#include "engine/frames/FrameWorkingBytes.h"
#include "engine/filters/ImageFilters.h"

// A frame it cannot use throws before the photo is touched.
bool CFilterWorkShapeFrame::Apply(CImageFilters& filters) const
{
    // Shapes are stretched to the photo, not turned: a star stays upright on a portrait photo.
    FrameDrawing::CutOut(*filters.Target, filters.Record, FrameStyles::EKind::Shape, false, filters.QuickFrames,
                         filters.ShapeFrameCache, filters.ShapeStyle, &filters.ShapeBlurred);
    return true;
}

qint64 CFilterWorkShapeFrame::WorkingBytes(qint64 pictureBytes, qint64 madeBytes) const
{
    Q_UNUSED(madeBytes);   // the photo's own size
    return FrameWorkingBytes::CutOut(pictureBytes);
}
