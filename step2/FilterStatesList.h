#pragma once
#include "model/FilterRecord.h"

#include <QObject>
#include <cstdint>

// The filter settings dialog's own undo history of one filter record: up to 50 states,
// separate from the project's history. The dialog reads the counters and sets the skip flag
// itself.
class CFilterStatesList : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxStates = 50;

    explicit CFilterStatesList(QObject* parent = nullptr);

    // Stores rec after the state on screen. At the end it appends (full: the oldest state is
    // dropped); after undos it drops the states that could have been redone.
    void PushState(const SFilterRecord& rec);
    // The state before the one on screen, which becomes the one on screen; the state on
    // screen when there is none before it.
    SFilterRecord Undo();
    // The state after the one on screen, likewise; the state on screen when there is none.
    SFilterRecord Redo();

    bool CanUndo() const { return Current > 1; }
    bool CanRedo() const { return Current < Count; }
    // The stored state at index (0 to Count - 1), for the tests.
    const SFilterRecord& At(int index) const { return States[index]; }

    // Number of stored states, 0 to 50.
    int32_t Count = 0;
    // Number of states up to and including the one on screen (slot Current - 1).
    int32_t Current = 0;
    // The next push is dropped once (it answers an undo or a redo).
    bool Skip = false;

private:
    SFilterRecord States[MaxStates];
};
