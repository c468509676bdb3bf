#pragma once
#include "engine/filters/FilterWork.h"

// Mask (1020): lays a landscape or portrait mask picture over the photo.
class CFilterWorkMask : public CFilterWork
{
public:
    int32_t Id() const override { return FilterId::Mask; }
    bool Apply(CImageFilters& filters) const override;
    qint64 WorkingBytes(qint64 pictureBytes, qint64 madeBytes) const override;
};
