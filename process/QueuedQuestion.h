#pragma once
#include <atomic>
#include <functional>

// A question a worker thread puts to the GUI thread without ever blocking it. The asker stores
// what it asks, raises its waiting flag (release) and emits a queued signal; the GUI thread,
// once it has the answer, stores it and lowers the flag (release), which wakes the asker at
// once; the asker reads the answer only after it has seen the flag lowered (acquire). Its
// stop condition is looked at every RUN_POLL_MS.
// A stop withdraws the question: the asker lowers the flag itself and goes on without an
// answer, and an answer that comes later finds nobody waiting.
namespace QueuedQuestion {

// Asker side, after the signal went out: true when the answer came, false when stopRequested
// ended the wait first (the question is then withdrawn).
bool WaitForAnswer(std::atomic<bool>& waiting, const std::function<bool()>& stopRequested);

// GUI side: true while the asker still waits, so that an answer may be stored.
inline bool IsOpen(const std::atomic<bool>& waiting)
{
    return waiting.load(std::memory_order_acquire);
}

// GUI side, after the answer is stored: hands it over and wakes the asker.
void Answered(std::atomic<bool>& waiting);

}
