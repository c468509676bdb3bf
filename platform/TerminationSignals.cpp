#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace Platform {

namespace {

constexpr int Handled[] = {SIGTERM, SIGINT, SIGHUP};
constexpr size_t HandledCount = std::size(Handled);

// Shared with the handler, which may touch nothing else.
volatile sig_atomic_t CaughtSignal = 0;
volatile sig_atomic_t HurrySignal = 0;
std::atomic<bool> CaughtAny{false};
std::atomic<bool> HurryAccepted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the handler sets it");
int PipeFds[2] = {-1, -1};
struct sigaction Earlier[HandledCount];
bool Installed[HandledCount] = {};
struct sigaction EarlierPipe;
bool PipeIgnored = false;

void setDefault(int signal)
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

// Async-signal-safe: sig_atomic_t, write, sigaction and raise only.
void onSignal(int signal)
{
    const bool first = CaughtSignal == 0;
    if (!first && (HurrySignal != 0 || !HurryAccepted.load(std::memory_order_relaxed))) {
        // Asked again while ending: end now. The signal is blocked in its own handler, so it
        // is delivered, with its default action, as this returns.
        setDefault(signal);
        raise(signal);
        return;
    }
    if (first) {
        CaughtSignal = signal;
        CaughtAny.store(true, std::memory_order_relaxed);
    } else {
        // The owner ends at once, in order, what the first one let wind down.
        HurrySignal = signal;
    }
    const int saved = errno;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(PipeFds[1], &byte, 1);
    errno = saved;
}

}

CTerminationSignals::CTerminationSignals(QObject* parent) : QObject(parent)
{
    CaughtSignal = 0;
    HurrySignal = 0;
    CaughtAny.store(false);
    HurryAccepted.store(false);
    if (::pipe2(PipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        PipeFds[0] = PipeFds[1] = -1;
        return;
    }
    Notifier = new QSocketNotifier(PipeFds[0], QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &CTerminationSignals::OnReadable);

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : Handled)
        sigaddset(&action.sa_mask, signal);
    // Interrupted system calls elsewhere in the program go on as if nothing happened.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < HandledCount; ++i) {
        if (sigaction(Handled[i], nullptr, &Earlier[i]) != 0 || Earlier[i].sa_handler == SIG_IGN)
            continue;
        Installed[i] = sigaction(Handled[i], &action, nullptr) == 0;
    }
    // A terminal or pipe that went away (before its SIGHUP arrives, or with none) makes a write
    // to it fail instead of ending the program before its work and its log are done.
    PipeIgnored = sigaction(SIGPIPE, nullptr, &EarlierPipe) == 0;
    IgnoreBrokenPipes();
}

CTerminationSignals::~CTerminationSignals()
{
    HurryAccepted.store(false);
    for (size_t i = 0; i < HandledCount; ++i) {
        if (Installed[i])
            sigaction(Handled[i], &Earlier[i], nullptr);
        Installed[i] = false;
    }
    // After a hang-up the terminal stays gone: what the program still says must not end it.
    if (PipeIgnored && CaughtSignal != SIGHUP)
        sigaction(SIGPIPE, &EarlierPipe, nullptr);
    PipeIgnored = false;
    delete Notifier;
    for (int& fd : PipeFds) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

int CTerminationSignals::Caught()
{
    return CaughtSignal;
}

const std::atomic<bool>* CTerminationSignals::CaughtFlag()
{
    return &CaughtAny;
}

QString CTerminationSignals::Name(int signal)
{
    switch (signal) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QString::number(signal);
    }
}

void CTerminationSignals::AcceptHurry(bool on)
{
    HurryAccepted.store(on);
}

void CTerminationSignals::OnReadable()
{
    char byte = 0;
    while (::read(PipeFds[0], &byte, 1) == 1) {
    }
    if (!ReceivedTold) {
        ReceivedTold = true;
        emit Received(int(CaughtSignal));
    }
    // A second signal is told once; a third has ended the program already.
    if (HurrySignal != 0) {
        Notifier->setEnabled(false);
        emit Hurried(int(HurrySignal));
    }
}

void IgnoreBrokenPipes()
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

void EndBySignal(int signal)
{
    setDefault(signal);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
    // Not reached for the signals handled here, whose default action ends the program.
    _exit(128 + signal);
}

void WaitForSignalAt(const char* point)
{
    if (qgetenv("GLIMMERSET_SIGNAL_AT") != point)
        return;
    std::fprintf(stderr, "glimmerset: waiting for a signal at %s\n", point);
    std::fflush(stderr);
    for (int waited = 0; CaughtSignal == 0 && waited < 6000; ++waited)
        ::usleep(10000);
}

}
