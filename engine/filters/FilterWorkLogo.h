#pragma once
#include "engine/filters/FilterWork.h"

// Logo (1010): a picture watermark, placed on the grid or tiled.
class CFilterWorkLogo : public CFilterWork
{
public:
    int32_t Id() const override { return FilterId::Logo; }
    bool Apply(CImageFilters& filters) const override;
    bool EditsOnPhoto(const SFilterRecord& record) const override;
};
