#include "preview/PreviewFilterList.h"

#include "engine/filters/FilterRegistry.h"
#include "engine/filters/FilterWork.h"
#include "model/FilterViews.h"

namespace PreviewFilterList {

bool IsSizeChanging(int id)
{
    const CFilterWork* filter = FilterRegistry::Find(id);
    return filter && filter->ChangesSize();
}

bool HasSizeChangingFilter(const QList<SFilterRecord>& filters)
{
    for (const SFilterRecord& record : filters) {
        if (IsSizeChanging(record.Id))
            return true;
    }
    return false;
}

bool HasResize(const QList<SFilterRecord>& filters)
{
    for (const SFilterRecord& record : filters) {
        const CFilterWork* filter = FilterRegistry::Find(record.Id);
        if (filter && filter->SetsSize())
            return true;
    }
    return false;
}

bool FitsToResult(const QList<SFilterRecord>& filters)
{
    return HasSizeChangingFilter(filters) && !HasResize(filters);
}

bool IsOverlayRecord(const SFilterRecord& record)
{
    const CFilterWork* filter = FilterRegistry::Find(record.Id);
    return filter && filter->EditsOnPhoto(record);
}

bool HasOverlayFilter(const QList<SFilterRecord>& filters)
{
    for (const SFilterRecord& record : filters) {
        if (IsOverlayRecord(record))
            return true;
    }
    return false;
}

bool IsOverlayEditing(const QList<SFilterRecord>& filters, bool overlayMode)
{
    return overlayMode && filters.size() == 1 && IsOverlayRecord(filters.first());
}

bool IsResizeLocked(const SFilterRecord& record)
{
    const SResizeValues values = SResizeValues::Read(record);
    const double mode = values.Mode;
    return (mode == 0 && values.KeepAspect == 1) || mode == 1 || mode == 2 || mode == 3;
}

bool NeedsDimmedBackdrop(const QList<SFilterRecord>& filters, bool overlayMode)
{
    for (const SFilterRecord& record : filters) {
        const CFilterWork* filter = FilterRegistry::Find(record.Id);
        if (!filter || !filter->ShowsWholePhoto())
            continue;
        if (record.Active || overlayMode)
            return true;
    }
    return false;
}

}
