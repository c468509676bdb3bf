#include "step2/FilterStatesList.h"

#include <utility>

CFilterStatesList::CFilterStatesList(QObject* parent)
    : QObject(parent)
{
}

void CFilterStatesList::PushState(const SFilterRecord& rec)
{
    if (Count < MaxStates && Current == Count) {
        States[Count] = rec;
        ++Count;
        ++Current;
    } else if (Current == MaxStates) {
        for (int i = 1; i < MaxStates; ++i)
            States[i - 1] = std::move(States[i]);
        States[MaxStates - 1] = rec;
    } else {
        States[Current] = rec;
        ++Current;
        Count = Current;
    }
}

SFilterRecord CFilterStatesList::Undo()
{
    if (Current > 1)
        --Current;
    return Current > 0 ? States[Current - 1] : SFilterRecord();
}

SFilterRecord CFilterStatesList::Redo()
{
    if (Current < Count)
        ++Current;
    return Current > 0 ? States[Current - 1] : SFilterRecord();
}
