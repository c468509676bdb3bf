#pragma once
#include "engine/filters/FilterWork.h"

// Resize (5040): scales the photo to a box, a side or a percentage.
class CFilterWorkResize : public CFilterWork
{
public:
    int32_t Id() const override { return FilterId::Resize; }
    bool Apply(CImageFilters& filters) const override;
    FilterResultSize::SSize ResultSize(const SFilterRecord& record, double width,
                                       double height) const override;
    SDecodeStep DecodeStep(const SFilterRecord& record, int width, int height) const override;
    bool SetsSize() const override { return true; }
    bool EditsOnPhoto(const SFilterRecord& record) const override;
    bool ShowsWholePhoto() const override { return true; }
};
