#include "preview/PreviewFilterList.h"

namespace PreviewFilterList {

bool IsSizeChanging(int id)
{
    return id == FilterId::PictureFrame || id == FilterId::VintageFrame || id == FilterId::Shadow
        || id == FilterId::SimpleBorder || id == FilterId::Rotate;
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
        if (record.Id == FilterId::Resize)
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
    switch (record.Id) {
    case FilterId::Text:
        return record.Values[6] == 0;
    case FilterId::Logo:
        return record.Values[3] == 0;
    case FilterId::Crop:
    case FilterId::Resize:
        return true;
    default:
        return false;
    }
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
    const double mode = record.Values[3];
    return (mode == 0 && record.Values[2] == 1) || mode == 1 || mode == 2 || mode == 3;
}

bool NeedsDimmedBackdrop(const QList<SFilterRecord>& filters, bool overlayMode)
{
    for (const SFilterRecord& record : filters) {
        if (record.Id != FilterId::Crop && record.Id != FilterId::Resize)
            continue;
        if (record.Active || overlayMode)
            return true;
    }
    return false;
}

}
