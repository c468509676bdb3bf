#include "platform/TerminationSignals.h"

#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How a child process ended: "exit N" or "signal N".
QString Ending(int status)
{
    if (WIFEXITED(status))
        return QStringLiteral("exit %1").arg(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return QStringLiteral("signal %1").arg(WTERMSIG(status));
    return QStringLiteral("other");
}

}

class TestTerminationSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalIsToldThroughTheEventLoop_data();
    void signalIsToldThroughTheEventLoop();
    void secondSignalIsToldAsHurry();
    void endingsOfAChild_data();
    void endingsOfAChild();
};

void TestTerminationSignals::signalIsToldThroughTheEventLoop_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

// The signal is only noted by the handler; the owner hears of it from its event loop, and
// the earlier action is back once the object is gone.
void TestTerminationSignals::signalIsToldThroughTheEventLoop()
{
    QFETCH(int, signal);
    // Whatever this test inherited (a background job may ignore SIGINT), the program's case.
    struct sigaction inherited {};
    struct sigaction before {};
    before.sa_handler = SIG_DFL;
    sigemptyset(&before.sa_mask);
    sigaction(signal, &before, &inherited);
    {
        Platform::CTerminationSignals caught;
        QSignalSpy received(&caught, &Platform::CTerminationSignals::Received);
        QCOMPARE(caught.Caught(), 0);
        QCOMPARE(::raise(signal), 0);
        QCOMPARE(caught.Caught(), signal);
        QCOMPARE(received.size(), 0);
        QVERIFY(received.wait(5000));
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().at(0).toInt(), signal);
    }
    struct sigaction after {};
    sigaction(signal, &inherited, &after);
    QVERIFY(after.sa_handler == SIG_DFL);
}

// While the owner accepts a hurry, a second signal comes through the event loop after the
// first, instead of ending the program.
void TestTerminationSignals::secondSignalIsToldAsHurry()
{
    struct sigaction inherited[2] {};
    const int handled[2] = {SIGTERM, SIGINT};
    for (int i = 0; i < 2; ++i) {
        struct sigaction plain {};
        plain.sa_handler = SIG_DFL;
        sigemptyset(&plain.sa_mask);
        sigaction(handled[i], &plain, &inherited[i]);
    }
    {
        Platform::CTerminationSignals caught;
        QSignalSpy received(&caught, &Platform::CTerminationSignals::Received);
        QSignalSpy hurried(&caught, &Platform::CTerminationSignals::Hurried);
        Platform::CTerminationSignals::AcceptHurry(true);
        QCOMPARE(::raise(SIGTERM), 0);
        QCOMPARE(::raise(SIGINT), 0);
        QVERIFY(hurried.wait(5000));
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().at(0).toInt(), int(SIGTERM));
        QCOMPARE(hurried.size(), 1);
        QCOMPARE(hurried.first().at(0).toInt(), int(SIGINT));
        QCOMPARE(caught.Caught(), int(SIGTERM));
    }
    for (int i = 0; i < 2; ++i)
        sigaction(handled[i], &inherited[i], nullptr);
}

void TestTerminationSignals::endingsOfAChild_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");   // 0: none
    QTest::addColumn<bool>("ignoredAtStart");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("hurry");   // the owner accepts a hurry
    QTest::addColumn<int>("third");    // 0: none
    // The child ends with 0 when the first signal was caught and nothing else happened.
    QTest::newRow("one signal is only noted") << int(SIGTERM) << 0 << false << "exit 0" << false << 0;
    QTest::newRow("a second one ends at once") << int(SIGTERM) << int(SIGTERM) << false << QString("signal %1").arg(SIGTERM) << false << 0;
    QTest::newRow("a second one of another kind") << int(SIGTERM) << int(SIGINT) << false << QString("signal %1").arg(SIGINT) << false << 0;
    // A background job of a shell ignores SIGINT: it stays ignored, nothing is caught.
    QTest::newRow("ignored at start stays ignored") << int(SIGINT) << int(SIGINT) << true << "exit 3" << false << 0;
    // Ending by the signal gives the status a caller expects of it.
    QTest::newRow("ended by the signal caught") << int(SIGINT) << -1 << false << QString("signal %1").arg(SIGINT) << false << 0;
    // A closed terminal: the program ends by SIGHUP, as a shell expects (129).
    QTest::newRow("SIGHUP is noted") << int(SIGHUP) << 0 << false << "exit 0" << false << 0;
    QTest::newRow("ended by SIGHUP") << int(SIGHUP) << -1 << false << QString("signal %1").arg(SIGHUP) << false << 0;
    QTest::newRow("nohup's SIGHUP stays ignored") << int(SIGHUP) << int(SIGHUP) << true << "exit 3" << false << 0;
    // A terminal or pipe that went away, before its SIGHUP or with none, no longer ends the
    // program before it has told how its work ended.
    QTest::newRow("a closed pipe after SIGHUP") << int(SIGHUP) << int(SIGPIPE) << false << "exit 0" << false << 0;
    QTest::newRow("a closed pipe after SIGTERM") << int(SIGTERM) << int(SIGPIPE) << false << "exit 0" << false << 0;
    // An owner that can end at once, in order (a run saving its log), hears the second one.
    QTest::newRow("a second one hurries") << int(SIGTERM) << int(SIGTERM) << false << "exit 0" << true << 0;
    QTest::newRow("a third one ends at once") << int(SIGTERM) << int(SIGINT) << false
                                              << QString("signal %1").arg(SIGTERM) << true << int(SIGTERM);
    // A closed pipe before any handler: the start of a program whose output is read by "| head".
    QTest::newRow("a closed pipe, broken pipes ignored") << int(SIGPIPE) << -2 << false << "exit 0" << false << 0;
}

// Run in a child process, whose ending is what is checked.
void TestTerminationSignals::endingsOfAChild()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, ignoredAtStart);
    QFETCH(QString, ending);
    QFETCH(bool, hurry);
    QFETCH(int, third);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE})
            ::signal(signal, SIG_DFL);
        if (ignoredAtStart)
            ::signal(first, SIG_IGN);
        if (second == -2) {
            Platform::IgnoreBrokenPipes();
            ::raise(first);
            ::_exit(0);
        }
        Platform::CTerminationSignals caught;
        Platform::CTerminationSignals::AcceptHurry(hurry);
        ::raise(first);
        if (caught.Caught() != first)
            ::_exit(3);
        if (second > 0)
            ::raise(second);
        if (second < 0)
            Platform::EndBySignal(caught.Caught());
        if (third > 0)
            ::raise(third);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QCOMPARE(Ending(status), ending);
}

QTEST_GUILESS_MAIN(TestTerminationSignals)

#include "tst_terminationsignals.moc"
