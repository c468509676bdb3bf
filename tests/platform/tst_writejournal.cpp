// The leftovers of runs killed while writing: real processes (this test program started again
// as a writer) that are killed with SIGKILL in the middle of a write, or that still run, and
// the start-up sweep of a later process.
#include "platform/AtomicFile.h"
#include "platform/TempFolder.h"
#include "platform/WriteJournal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

const char* const WriterVariable = "GLIMMERSET_TEST_WRITER";

// The writer: opens its journal, starts writing target and, when told to die, is killed
// with SIGKILL before it can commit; otherwise it waits for a line on its input and cancels.
int RunWriter(const QByteArray& target, bool die)
{
    Platform::StartWriteJournal();
    Platform::CAtomicFile file(QFile::decodeName(target));
    if (!file.Open() || !file.Write(QByteArray(4096, 'x')))
        return 2;
    std::puts("writing");
    std::fflush(stdout);
    if (die)
        ::raise(SIGKILL);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 3;
    file.Cancel();
    Platform::EndWriteJournal();
    return 0;
}

QStringList Hidden(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    names.removeIf([](const QString& name) { return !name.startsWith(QLatin1Char('.')); });
    return names;
}

}

class TestWriteJournal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void killedWriterIsSweptRunningOnesAreKept();
    void temporaryNameCarriesThePid();
    void cleanEndLeavesNoJournal();

private:
    // Starts this program as a writer of target; returns once it is writing.
    bool StartWriter(QProcess& process, const QString& target, bool die);
    QStringList Journals() const;

    QTemporaryDir m_dir;
};

bool TestWriteJournal::StartWriter(QProcess& process, const QString& target, bool die)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(WriterVariable, QString::fromLatin1(die ? "die:" : "wait:") + target);
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationFilePath(), {});
    if (!process.waitForStarted(10000))
        return false;
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(10000))
            break;
    }
    return process.readLine().startsWith("writing");
}

QStringList TestWriteJournal::Journals() const
{
    return QDir(Platform::PrivateTempFolder()).entryList({QStringLiteral("Writing-*")}, QDir::Files, QDir::Name);
}

void TestWriteJournal::init()
{
    QVERIFY(m_dir.isValid());
    for (const QString& name : Journals())
        QFile::remove(Platform::PrivateTempFolder() + QLatin1Char('/') + name);
}

void TestWriteJournal::killedWriterIsSweptRunningOnesAreKept()
{
    const QString out = m_dir.filePath("out");
    QVERIFY(QDir().mkpath(out));

    // Killed in the middle of its write: its hidden file stays behind.
    QProcess killed;
    QVERIFY(StartWriter(killed, out + "/killed.tif", true));
    QVERIFY(killed.waitForFinished(10000));
    QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
    const QStringList left = Hidden(out);
    QCOMPARE(left.size(), 1);
    QVERIFY2(left.first().startsWith(".killed.tif."), qPrintable(left.first()));

    // Another run that is writing right now, and this process's own write in progress.
    QProcess running;
    QVERIFY(StartWriter(running, out + "/running.tif", false));
    QVERIFY(Platform::StartWriteJournal());
    Platform::CAtomicFile own(out + "/own.tif");
    QVERIFY(own.Open());
    // A stranger's hidden file that looks like a leftover of the killed run but is not in a
    // folder its journal names.
    const QString elsewhere = m_dir.filePath("elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    QFile look(elsewhere + "/" + left.first());
    QVERIFY(look.open(QIODevice::WriteOnly));
    look.close();
    QCOMPARE(Hidden(out).size(), 3);

    const QStringList removed = Platform::RemoveDeadRunLeftovers();
    QCOMPARE(removed, QStringList{out + "/" + left.first()});
    const QStringList kept = Hidden(out);
    QCOMPARE(kept.size(), 2);
    QVERIFY(kept.filter(".running.tif.").size() == 1);
    QVERIFY(kept.filter(".own.tif.").size() == 1);
    QVERIFY(QFileInfo::exists(elsewhere + "/" + left.first()));
    // The killed run's journal is gone; the running ones stay.
    QCOMPARE(Journals().size(), 2);

    running.write("done\n");
    QVERIFY(running.waitForFinished(10000));
    QCOMPARE(running.exitCode(), 0);
    own.Cancel();
    Platform::EndWriteJournal();
    QCOMPARE(Hidden(out), QStringList());
    QCOMPARE(Journals(), QStringList());
}

void TestWriteJournal::temporaryNameCarriesThePid()
{
    const QByteArray name = Platform::TemporaryNameBeside("/photos/out/a.jpg");
    QVERIFY2(name.startsWith("/photos/out/.a.jpg." + QByteArray::number(qint64(::getpid())) + "-"), name.constData());
}

void TestWriteJournal::cleanEndLeavesNoJournal()
{
    QVERIFY(Platform::StartWriteJournal());
    QVERIFY(Platform::WriteFileAtomically(m_dir.filePath("clean.jpg"), "bytes"));
    QCOMPARE(Journals().size(), 1);
    Platform::EndWriteJournal();
    QCOMPARE(Journals(), QStringList());
    QCOMPARE(Platform::RemoveDeadRunLeftovers(), QStringList());
    QFile clean(m_dir.filePath("clean.jpg"));
    QVERIFY(clean.open(QIODevice::ReadOnly));
    QCOMPARE(clean.readAll(), QByteArray("bytes"));
}

int main(int argc, char* argv[])
{
    const QByteArray writer = qgetenv(WriterVariable);
    if (!writer.isEmpty()) {
        const int colon = writer.indexOf(':');
        return RunWriter(writer.mid(colon + 1), writer.left(colon) == "die");
    }
    QCoreApplication app(argc, argv);
    TestWriteJournal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_writejournal.moc"
