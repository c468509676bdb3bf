#pragma once
#include "platform/FileIdentity.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// A file another program is still writing is not read as if it were finished. Linux stamps a
// file's times when a write starts, not while it goes on (one write() of a large photo, a
// camera or a copy appending piece by piece), and a file system stamps them in steps (FAT and
// exFAT in 2 s, others in the kernel clock's ticks), so a state that holds from before a read to
// after it may still hide a write. A file has settled once its status-change time lies a margin
// before the moment it is seen: the settle time (2 s) plus its file system's time step (2 s on
// FAT, exFAT and FUSE, which may serve either; 40 ms, a few ticks, elsewhere). Old files, the
// usual case, pass at once; a file changed since then is watched until it has; a change time
// in the future (another machine's clock) counts from the first sight of the state.
namespace Platform::FileSettle {

// The time step of a file system of this type (statfs f_type), in nanoseconds.
qint64 TimeStepOfType(qint64 type);

// True when the state's change time lies at least margin nanoseconds before it was seen.
bool ClearlyOlder(const SFileIdentity& state, qint64 margin);

// When a state first seen at stableSince (and unchanged since) has settled: its change time, or
// the first sight when that comes earlier (a change time in the future), plus the margin.
qint64 SettlesAt(const SFileIdentity& state, qint64 stableSince, qint64 margin);

// Waits until the open file has settled and leaves its state in *state (what a read of it
// starts from). False when it is still being written once the bound (30 s) has passed, or when
// the wait was stopped (CStopWhen, or the thread's interruption). On the application's main
// thread (the window's) it never waits: the file is taken as it stands, and a source so read
// is never removed (IsSettledAndUnchanged).
bool WaitUntilSettled(int descriptor, SFileIdentity& state);

// The one test a source passes before it is removed: the path still leads to the very file
// `read` describes, in the same state, and that state had settled when it was read (a same-size
// rewrite within the file system's time step keeps every time, so a read any closer to the
// last change could not tell the versions apart).
bool IsSettledAndUnchanged(const QString& path, const SFileIdentity& read);

// Why a file that has not settled is not read: "still being written".
QString StillWrittenReason();

// While one lives on a thread, a wait there ends as soon as stop() says so.
class CStopWhen
{
public:
    explicit CStopWhen(std::function<bool()> stop);
    ~CStopWhen();
    CStopWhen(const CStopWhen&) = delete;
    CStopWhen& operator=(const CStopWhen&) = delete;

private:
    std::function<bool()> m_stop;
    const std::function<bool()>* m_outer;
};

// Test seams. The hook gives the time step of the file a state describes, in nanoseconds, in
// place of its file system's; it is asked whenever a file is not clearly older than any margin
// (at each look while one is watched). Empty to remove.
void SetTimeStepHookForTests(std::function<qint64(const SFileIdentity& file)> hook);
// The settle time and the bound in milliseconds in place of 2 s and 30 s; 0 for those.
void SetTimesForTests(qint64 settleMilliseconds, qint64 boundMilliseconds);

}
