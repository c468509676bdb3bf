#include "model/FilterValueRanges.h"

namespace FilterValueRanges {

namespace {

struct SEntry
{
    int32_t Id;
    int Index;
    SRange Range;
};

// The shadow's opacity percentage and sigma: its settings page offers 0 to 99 for both.
constexpr SEntry Entries[] = {
    {FilterId::Shadow, 0, {0, 99}},
    {FilterId::Shadow, 1, {0, 99}},
};

}

bool Find(int32_t id, int index, SRange& range)
{
    for (const SEntry& entry : Entries) {
        if (entry.Id == id && entry.Index == index) {
            range = entry.Range;
            return true;
        }
    }
    return false;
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
