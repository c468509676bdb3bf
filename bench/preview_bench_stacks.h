#pragma once
// What held the GUI thread: with PREVIEW_BENCH_STACKS=MS set, a thread of its own watches the
// watchdog's ticks and, while the GUI thread has missed them for MS milliseconds or more,
// interrupts it every 3 ms with a signal whose handler notes its call stack. After each timed
// action the stacks of its blocks are printed (on the error output), symbolised with addr2line,
// the most frequent first. Linux only; a benchmark's tool, never the program's.
#include <QString>

namespace BlockStacks {

// Starts the sampling thread when PREVIEW_BENCH_STACKS is set; GUI thread, once.
void Start();
bool Enabled();
// From the watchdog's tick on the GUI thread: the gap since the tick before (ns); counted is
// false when the benchmark's own work filled it.
void Tick(qint64 gapNs, bool counted);
// Forgets the blocks noted so far (the start of an action).
void Begin();
// Prints the blocks noted since Begin with their stacks.
void Report(const QString& action);

}
