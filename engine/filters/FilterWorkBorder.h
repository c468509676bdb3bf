#pragma once
#include "engine/filters/FilterWork.h"

// Simple Border (2030): a coloured band on each side of the photo.
class CFilterWorkBorder : public CFilterWork
{
public:
    int32_t Id() const override { return FilterId::SimpleBorder; }
    bool Apply(CImageFilters& filters) const override;
    FilterResultSize::SSize ResultSize(const SFilterRecord& record, double width,
                                       double height) const override;
    bool ChangesSize() const override { return true; }
};
