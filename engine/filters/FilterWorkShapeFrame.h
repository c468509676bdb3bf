#pragma once
#include "engine/filters/FilterWork.h"

// Shape Frame (2001): cuts the photo out along a shape.
class CFilterWorkShapeFrame : public CFilterWork
{
public:
    int32_t Id() const override { return FilterId::ShapeFrame; }
    bool Apply(CImageFilters& filters) const override;
    qint64 WorkingBytes(qint64 pictureBytes, qint64 madeBytes) const override;
};
