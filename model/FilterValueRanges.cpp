#include "model/FilterValueRanges.h"

#include "model/FilterDescription.h"

namespace FilterValueRanges {

bool Find(int32_t id, int index, SRange& range)
{
    const FilterDescription::SValue* value = FilterDescription::FindValue(id, index);
    if (!value || !value->RefusedOutside)
        return false;
    range = {value->Minimum, value->Maximum};
    return true;
}

int FirstOutOfRange(const SFilterRecord& record)
{
    const int count = qMin(int(record.ValueCount), SFilterRecord::MaxValues);
    for (int i = 0; i < count; ++i) {
        SRange range;
        // Written so that not a number is outside too.
        if (Find(record.Id, i, range) && !(record.Values[i] >= range.Min && record.Values[i] <= range.Max))
            return i;
    }
    return -1;
}

}
