#include "preview/OverlayRecord.h"

#include "model/FilterViews.h"

namespace OverlayRecord {

bool IsPercent(const SFilterRecord& record)
{
    const double unit = record.Id == FilterId::Crop ? SCropValues::Read(record).Unit
                                                    : SResizeValues::Read(record).Unit;
    return unit == 1;
}

OverlayEdit::SCropFrame CropFrame(const SFilterRecord& crop)
{
    const SCropValues values = SCropValues::Read(crop);
    return {values.Left, values.Top, values.Width, values.Height};
}

void SetCropFrame(SFilterRecord& crop, const OverlayEdit::SCropFrame& frame)
{
    SCropValues values = SCropValues::Read(crop);
    values.Left = frame.Left;
    values.Top = frame.Top;
    values.Width = frame.Width;
    values.Height = frame.Height;
    values.Write(crop);
}

OverlayEdit::SResizeFrame ResizeFrame(const SFilterRecord& resize)
{
    const SResizeValues values = SResizeValues::Read(resize);
    return {values.Width, values.Height};
}

void SetResizeFrame(SFilterRecord& resize, const OverlayEdit::SResizeFrame& frame)
{
    SResizeValues values = SResizeValues::Read(resize);
    values.Width = frame.Width;
    values.Height = frame.Height;
    values.Write(resize);
}

}
