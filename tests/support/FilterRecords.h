#pragma once
// Comparing filter records field by field, all 32 values and 16 texts included.
#include "model/FilterRecord.h"

namespace TestSupport {

inline bool SameFilterRecord(const SFilterRecord& a, const SFilterRecord& b)
{
    if (a.Id != b.Id || a.Name != b.Name || a.Description != b.Description
        || a.ValueCount != b.ValueCount || a.TextCount != b.TextCount || a.Active != b.Active)
        return false;
    for (int i = 0; i < SFilterRecord::MaxValues; ++i)
        if (a.Values[i] != b.Values[i])
            return false;
    for (int i = 0; i < SFilterRecord::MaxTexts; ++i)
        if (a.Texts[i] != b.Texts[i])
            return false;
    return true;
}

}
