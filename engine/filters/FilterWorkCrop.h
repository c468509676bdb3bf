#pragma once
#include "engine/filters/FilterWork.h"

// Crop (5020): keeps a rectangle of the photo, in pixels or percent.
class CFilterWorkCrop : public CFilterWork
{
public:
    int32_t Id() const override { return FilterId::Crop; }
    bool Apply(CImageFilters& filters) const override;
    bool EditsOnPhoto(const SFilterRecord& record) const override;
    bool ShowsWholePhoto() const override { return true; }
};
