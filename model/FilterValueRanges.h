#pragma once
#include "model/FilterRecord.h"

// The record values whose settings hold them to a range that the engine relies on: a file
// that gives one of them a value outside it is refused at load, as no settings page could
// have made it (a shadow sigma of 3000 blurred a 100 × 68 photo for over ten minutes).
namespace FilterValueRanges {

struct SRange
{
    double Min = 0;
    double Max = 0;
};

// The range of value index of a filter of type id; false when that value has none to keep.
bool Find(int32_t id, int index, SRange& range);

// The first value of the record outside its range, or -1.
int FirstOutOfRange(const SFilterRecord& record);

}
