#pragma once
#include "engine/filters/FilterWork.h"

// Shadow (2020): a blurred drop shadow around the photo, on a white underlay if asked.
class CFilterWorkShadow : public CFilterWork
{
public:
    int32_t Id() const override { return FilterId::Shadow; }
    bool Apply(CImageFilters& filters) const override;
    FilterResultSize::SSize ResultSize(const SFilterRecord& record, double width,
                                       double height) const override;
    qint64 WorkingBytes(qint64 pictureBytes, qint64 madeBytes) const override;
    bool ChangesSize() const override { return true; }
};
