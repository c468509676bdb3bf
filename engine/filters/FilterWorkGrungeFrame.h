#pragma once
#include "engine/filters/FilterWork.h"

// Grunge Frame (2002): cuts the photo out along rough edges.
class CFilterWorkGrungeFrame : public CFilterWork
{
public:
    int32_t Id() const override { return FilterId::GrungeFrame; }
    bool Apply(CImageFilters& filters) const override;
    qint64 WorkingBytes(qint64 pictureBytes, qint64 madeBytes) const override;
};
