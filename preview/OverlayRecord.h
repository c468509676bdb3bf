#pragma once
#include "model/FilterRecord.h"
#include "preview/OverlayDrag.h"

// The crop and resize boxes the on-photo overlay drags, read from and written to the filter's
// record through its named values.
namespace OverlayRecord {

// Whether a crop or resize record gives its box in percent of the photo.
bool IsPercent(const SFilterRecord& record);

OverlayEdit::SCropFrame CropFrame(const SFilterRecord& crop);
void SetCropFrame(SFilterRecord& crop, const OverlayEdit::SCropFrame& frame);

OverlayEdit::SResizeFrame ResizeFrame(const SFilterRecord& resize);
void SetResizeFrame(SFilterRecord& resize, const OverlayEdit::SResizeFrame& frame);

}
