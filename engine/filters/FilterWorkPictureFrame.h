#pragma once
#include "engine/filters/FilterWork.h"

// Picture Frame (2003): lays a frame picture around the photo.
class CFilterWorkPictureFrame : public CFilterWork
{
public:
    int32_t Id() const override { return FilterId::PictureFrame; }
    bool Apply(CImageFilters& filters) const override;
    FilterResultSize::SSize ResultSize(const SFilterRecord& record, double width,
                                       double height) const override;
    qint64 WorkingBytes(qint64 pictureBytes, qint64 madeBytes) const override;
    bool ChangesSize() const override { return true; }
};
