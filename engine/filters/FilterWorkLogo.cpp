#include "engine/filters/FilterWorkLogo.h"

#include "engine/filters/WatermarkPlacement.h"
#include "model/FilterViews.h"

bool CFilterWorkLogo::Apply(CImageFilters& filters) const
{
    return WatermarkPlacement::Apply(filters);
}

// A tiled logo fills the photo: there is no one placement to drag.
bool CFilterWorkLogo::EditsOnPhoto(const SFilterRecord& record) const
{
    return SLogoValues::Read(record).Tile == 0;
}
