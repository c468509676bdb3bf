#pragma once
#include "engine/filters/FilterWork.h"

// Raise (2010): a raised or lowered bevel around the photo's edge.
class CFilterWorkRaise : public CFilterWork
{
public:
    int32_t Id() const override { return FilterId::Raise; }
    bool Apply(CImageFilters& filters) const override;
};
