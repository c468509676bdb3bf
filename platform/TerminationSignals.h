#pragma once
#include <QObject>
#include <QString>

#include <atomic>

class QSocketNotifier;

namespace Platform {

// SIGTERM, SIGINT and SIGHUP (a service being stopped, Ctrl+C in a terminal, the terminal or
// the ssh session closed), caught for as long as an object of this class lives, so that the
// program can end what it is doing and say so before it ends. The handler only notes the
// signal and writes a byte to a pipe; Received then comes on the owner's thread, from its
// event loop. A second signal before the program ends (the first still being handled) ends it
// at once, by that signal, except while the owner accepts a hurry (AcceptHurry): then it comes
// as Hurried, for the owner to end what it does at once but in order (its log saved, where its
// results wait named), and only a third ends the program at once. A signal that was ignored
// when the object was made (a shell starts a background job with SIGINT ignored, nohup ignores
// SIGHUP) stays ignored. SIGPIPE is ignored meanwhile: the terminal may be gone before its
// SIGHUP arrives (or a pipe reading the program's terminal output ended), and writing to it
// must not end the program before its work and its log are done. One object at a time;
// destroying it puts the earlier actions back.
class CTerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit CTerminationSignals(QObject* parent = nullptr);
    ~CTerminationSignals() override;

    // The first signal caught so far, 0 for none (also before Received has come, and still
    // after the object is gone, until the next one is made).
    static int Caught();
    // Set by the handler together with Caught, for work that can be asked to end by a flag
    // (a folder walk).
    static const std::atomic<bool>* CaughtFlag();

    // "SIGTERM", "SIGINT", "SIGHUP", or the number.
    static QString Name(int signal);

    // While on, a second signal is told as Hurried instead of ending the program. For work
    // whose orderly end is short once it stops waiting (a run that saves its log), set while an
    // event loop of the owner's thread runs to hear it. Off when the object is made.
    static void AcceptHurry(bool on);

signals:
    void Received(int signal);
    void Hurried(int signal);

private:
    void OnReadable();

    QSocketNotifier* Notifier = nullptr;
    bool ReceivedTold = false;
};

// Makes a write to a pipe or terminal that went away fail instead of ending the program by
// SIGPIPE, for the whole of its life: called first thing in main, before anything is written
// (a run read through "| head -c 10" lost its run log to the start-up trace).
void IgnoreBrokenPipes();

// Ends the program by signal, with the status a caller sees for it (a shell's 128 + its
// number): its default action is put back and it is raised. Does not return.
[[noreturn]] void EndBySignal(int signal);

// For tests of the program as a whole: when the environment variable GLIMMERSET_SIGNAL_AT
// names point, says so on stderr ("glimmerset: waiting for a signal at <point>") and waits,
// for at most a minute, until an object of CTerminationSignals has caught a signal. Nothing
// otherwise.
void WaitForSignalAt(const char* point);

}
