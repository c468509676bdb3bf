#include "engine/filters/FilterWorkText.h"

#include "engine/filters/WatermarkPlacement.h"
#include "model/FilterViews.h"

bool CFilterWorkText::Apply(CImageFilters& filters) const
{
    return WatermarkPlacement::Apply(filters);
}

// A tiled text fills the photo: there is no one placement to drag.
bool CFilterWorkText::EditsOnPhoto(const SFilterRecord& record) const
{
    return STextValues::Read(record).Tile == 0;
}
