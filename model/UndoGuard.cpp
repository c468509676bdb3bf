#include "model/UndoGuard.h"

#include "model/StatesList.h"

CUndoGuard::CUndoGuard(CStatesList* history)
    : History(history)
    , WasSuspended(history->Suspended)
{
    History->Suspended = true;
}

CUndoGuard::~CUndoGuard()
{
    Release();
}

void CUndoGuard::Release()
{
    if (Released)
        return;
    History->Suspended = WasSuspended;
    Released = true;
}

bool CUndoGuard::Record(uint8_t tag)
{
    // One guard, one step.
    if (Released)
        return false;
    Release();
    if (History->Suspended)
        return false;
    History->PushState(tag);
    return true;
}
