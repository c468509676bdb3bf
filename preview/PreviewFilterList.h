#pragma once
#include "model/FilterRecord.h"

#include <QList>

// What a preview needs to know about its filter list, apart from any widget.
namespace PreviewFilterList {

// Frames, shadow, border and rotate give a result of another size than the photo; a resize
// gives the size it is asked for.
bool IsSizeChanging(int id);
bool HasSizeChangingFilter(const QList<SFilterRecord>& filters);
bool HasResize(const QList<SFilterRecord>& filters);
// The result's size differs from the photo's and no resize fixes it: the fit zoom then follows
// the result, not the photo.
bool FitsToResult(const QList<SFilterRecord>& filters);

// An untiled text or logo, a crop or a resize: a filter the user can edit on the photo.
bool IsOverlayRecord(const SFilterRecord& record);
bool HasOverlayFilter(const QList<SFilterRecord>& filters);
// Overlay editing is in force: overlay mode, exactly one record, and that record editable.
bool IsOverlayEditing(const QList<SFilterRecord>& filters, bool overlayMode);

// A resize frame whose aspect is fixed (mode 0 with keep-aspect, or modes 1-3): it has no
// edge handles.
bool IsResizeLocked(const SFilterRecord& record);

// The render thread shows a crop or resize on a darkened copy of the whole photo when one is
// active, or present while the view edits overlays.
bool NeedsDimmedBackdrop(const QList<SFilterRecord>& filters, bool overlayMode);

}
