#include "platform/FileSettle.h"

#include "platform/TestHook.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <utility>
#include <sys/vfs.h>

namespace Platform::FileSettle {

namespace {

constexpr qint64 Millisecond = 1000000;
constexpr qint64 SettleTime = 2000 * Millisecond;
constexpr qint64 BoundTime = 30000 * Millisecond;
// FAT keeps modification times in 2 s steps; exFAT's 10 ms field is often left unused.
constexpr qint64 CoarseStep = 2000 * Millisecond;
// A few ticks of the kernel's clock at its slowest (100 Hz).
constexpr qint64 TickStep = 40 * Millisecond;
// How often a file being watched is looked at, and a stop asked for.
constexpr qint64 LookInterval = 50 * Millisecond;

std::atomic<qint64> settleForTests{0};
std::atomic<qint64> boundForTests{0};

CTestHook<qint64(const SFileIdentity&)>& StepHook()
{
    static CTestHook<qint64(const SFileIdentity&)> hook;
    return hook;
}

thread_local const std::function<bool()>* stopWhen = nullptr;

qint64 Settle()
{
    const qint64 test = settleForTests.load();
    return test > 0 ? test : SettleTime;
}

qint64 Bound()
{
    const qint64 test = boundForTests.load();
    return test > 0 ? test : BoundTime;
}

// The margin for the file a state describes; `type` gives its file system's type (statfs), or
// -1 when that cannot be told. Old files pass on the largest margin without asking.
qint64 MarginOf(const SFileIdentity& state, const std::function<qint64()>& type)
{
    if (const auto hook = StepHook().Get())
        return Settle() + hook(state);
    if (ClearlyOlder(state, Settle() + CoarseStep))
        return Settle() + CoarseStep;
    const qint64 fileSystem = type();
    return Settle() + (fileSystem < 0 ? CoarseStep : TimeStepOfType(fileSystem));
}

qint64 MarginOf(int descriptor, const SFileIdentity& state)
{
    return MarginOf(state, [descriptor]() -> qint64 {
        struct statfs fs {};
        return ::fstatfs(descriptor, &fs) == 0 ? qint64(fs.f_type) : -1;
    });
}

bool StopAsked()
{
    if (stopWhen && (*stopWhen)())
        return true;
    QThread* thread = QThread::currentThread();
    return thread && thread->isInterruptionRequested();
}

bool OnMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

}

qint64 TimeStepOfType(qint64 type)
{
    switch (quint32(type)) {
    case 0x4d44:       // FAT (msdos, vfat)
    case 0x2011BAB0:   // exFAT
    case 0x65735546:   // FUSE, which older systems mount exFAT and NTFS through
        return CoarseStep;
    default:
        return TickStep;
    }
}

bool ClearlyOlder(const SFileIdentity& state, qint64 margin)
{
    return state.Valid && state.Changed() <= state.SeenNanoseconds - margin;
}

qint64 SettlesAt(const SFileIdentity& state, qint64 stableSince, qint64 margin)
{
    return std::min(state.Changed(), stableSince) + margin;
}

bool WaitUntilSettled(int descriptor, SFileIdentity& state)
{
    state = FileIdentityOf(descriptor);
    if (!state.Valid)
        return true;   // what reads it finds the fault
    qint64 margin = MarginOf(descriptor, state);
    if (ClearlyOlder(state, margin) || OnMainThread())
        return true;
    const QDeadlineTimer bound(Bound() / Millisecond);
    qint64 stableSince = state.SeenNanoseconds;
    while (!StopAsked()) {
        const qint64 left = SettlesAt(state, stableSince, margin) - state.SeenNanoseconds;
        QThread::usleep(std::max(Millisecond, std::min(left, LookInterval)) / 1000);
        margin = MarginOf(descriptor, state);
        const SFileIdentity now = FileIdentityOf(descriptor);
        if (!now.Valid) {
            state = now;
            return true;
        }
        if (now != state)
            stableSince = now.SeenNanoseconds;
        state = now;
        if (state.SeenNanoseconds >= SettlesAt(state, stableSince, margin))
            return true;
        if (bound.hasExpired())
            return false;
    }
    return false;
}

bool IsSettledAndUnchanged(const QString& path, const SFileIdentity& read)
{
    if (!IsUnchanged(path, read))
        return false;
    const qint64 margin = MarginOf(read, [&path]() -> qint64 {
        struct statfs fs {};
        return ::statfs(QFile::encodeName(path).constData(), &fs) == 0 ? qint64(fs.f_type) : -1;
    });
    return ClearlyOlder(read, margin);
}

QString StillWrittenReason()
{
    return QCoreApplication::translate("FileSettle", "still being written");
}

CStopWhen::CStopWhen(std::function<bool()> stop) : m_stop(std::move(stop)), m_outer(stopWhen)
{
    stopWhen = &m_stop;
}

CStopWhen::~CStopWhen()
{
    stopWhen = m_outer;
}

void SetTimeStepHookForTests(std::function<qint64(const SFileIdentity& file)> hook)
{
    StepHook().Set(std::move(hook));
}

void SetTimesForTests(qint64 settleMilliseconds, qint64 boundMilliseconds)
{
    settleForTests = std::max<qint64>(0, settleMilliseconds) * Millisecond;
    boundForTests = std::max<qint64>(0, boundMilliseconds) * Millisecond;
}

}
