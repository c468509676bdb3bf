#pragma once
#include "engine/filters/FilterWork.h"

// Text (1000): a text watermark, placed on the grid or tiled.
class CFilterWorkText : public CFilterWork
{
public:
    int32_t Id() const override { return FilterId::Text; }
    bool Apply(CImageFilters& filters) const override;
    bool EditsOnPhoto(const SFilterRecord& record) const override;
};
