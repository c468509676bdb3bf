#pragma once
#include "engine/filters/FilterWork.h"

// Vintage Frame (2004): lays an old frame picture around the photo.
class CFilterWorkVintageFrame : public CFilterWork
{
public:
    int32_t Id() const override { return FilterId::VintageFrame; }
    bool Apply(CImageFilters& filters) const override;
    FilterResultSize::SSize ResultSize(const SFilterRecord& record, double width,
                                       double height) const override;
    qint64 WorkingBytes(qint64 pictureBytes, qint64 madeBytes) const override;
    bool ChangesSize() const override { return true; }
};
