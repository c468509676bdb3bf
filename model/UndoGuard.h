#pragma once
#include <cstdint>

class CStatesList;

// Keeps one user action one undo step: while the guard lives, the changes inside record
// nothing; when it ends, the history's suspension is back to what it was before. Record ends
// the suspension early and records the project as one state, unless an outer guard (a load,
// a rebuild) still holds the history, whose own step then covers this change. A change made in
// one go is recorded with CUndoGuard(history).Record(tag).
class CUndoGuard
{
public:
    explicit CUndoGuard(CStatesList* history);
    ~CUndoGuard();
    CUndoGuard(const CUndoGuard&) = delete;
    CUndoGuard& operator=(const CUndoGuard&) = delete;

    // Records one state with tag (1: a naming-only change); true when it did.
    bool Record(uint8_t tag);

private:
    void Release();

    CStatesList* History;
    bool WasSuspended;
    bool Released = false;
};
