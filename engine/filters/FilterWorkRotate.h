#pragma once
#include "engine/filters/FilterWork.h"

// Rotate (5070): turns photos of the chosen shape by an angle; the canvas grows to hold them.
class CFilterWorkRotate : public CFilterWork
{
public:
    int32_t Id() const override { return FilterId::Rotate; }
    bool Apply(CImageFilters& filters) const override;
    FilterResultSize::SSize ResultSize(const SFilterRecord& record, double width,
                                       double height) const override;
    SDecodeStep DecodeStep(const SFilterRecord& record, int width, int height) const override;
    bool ChangesSize() const override { return true; }
};
