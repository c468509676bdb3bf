#pragma once
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace Platform {

// SIGTERM and SIGINT (a service being stopped, Ctrl+C in a terminal), caught for as long as
// an object of this class lives, so that the program can end what it is doing and say so
// before it ends. The handler only notes the signal and writes a byte to a pipe; Received
// then comes on the owner's thread, from its event loop. A second signal before the program
// ends (the first still being handled) ends it at once, by that signal. A signal that was
// ignored when the object was made (a shell starts a background job with SIGINT ignored)
// stays ignored. One object at a time; destroying it puts the earlier actions back.
class CTerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit CTerminationSignals(QObject* parent = nullptr);
    ~CTerminationSignals() override;

    // The first signal caught so far, 0 for none (also before Received has come).
    int Caught() const;

    // "SIGTERM", "SIGINT", or the number.
    static QString Name(int signal);

signals:
    void Received(int signal);

private:
    void OnReadable();

    QSocketNotifier* Notifier = nullptr;
};

// Ends the program by signal, with the status a caller sees for it (a shell's 128 + its
// number): its default action is put back and it is raised. Does not return.
[[noreturn]] void EndBySignal(int signal);

}
