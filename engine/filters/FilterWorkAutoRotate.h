#pragma once
#include "engine/filters/FilterWork.h"

// Auto Rotate (5000): turns a photo upright by its EXIF orientation.
class CFilterWorkAutoRotate : public CFilterWork
{
public:
    int32_t Id() const override { return FilterId::AutoRotate; }
    bool Apply(CImageFilters& filters) const override;
    SDecodeStep DecodeStep(const SFilterRecord& record, int width, int height) const override;
};
