// The leftovers of runs killed while writing: real processes (this test program started again
// as a writer) that are killed with SIGKILL in the middle of a write, or that still run, and
// the start-up sweep of a later process.
#include "platform/AtomicFile.h"
#include "platform/TempFolder.h"
#include "platform/WriteJournal.h"
#include "platform/WriteJournalFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <sys/wait.h>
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
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    names.removeIf([](const QString& name) { return !name.startsWith(QLatin1Char('.')); });
    return names;
}

bool Touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("mine") == 4;
}

// The pid of a process that has ended.
qint64 EndedPid()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return qint64(pid);
}

// A journal line naming name in folder, with the folder's own device and inode.
QByteArray EntryFor(const QString& folder, const QByteArray& name, quint64 inodeShift = 0)
{
    struct stat st {};
    ::stat(QFile::encodeName(folder).constData(), &st);
    Platform::WriteJournalFormat::SEntry entry;
    entry.Device = quint64(st.st_dev);
    entry.Inode = quint64(st.st_ino) + inodeShift;
    entry.Folder = QFile::encodeName(QDir(folder).canonicalPath());
    entry.Name = name;
    return Platform::WriteJournalFormat::EntryLine(entry);
}

enum class EMeddling { None, LookAlikeBeside, FolderToLinkElsewhere, FolderToLinkToItself, ChangedLater, FileToLink };

}

class TestWriteJournal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void killedWriterIsSweptRunningOnesAreKept();
    void temporaryNameCarriesThePid();
    void cleanEndLeavesNoJournal();
    void onlyTheNamedUnchangedLeftoverGoes_data();
    void onlyTheNamedUnchangedLeftoverGoes();
    void forgedJournalsRemoveNothing_data();
    void forgedJournalsRemoveNothing();
    void journalsWithoutAUsablePidAreLeftAlone_data();
    void journalsWithoutAUsablePidAreLeftAlone();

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

void TestWriteJournal::onlyTheNamedUnchangedLeftoverGoes_data()
{
    QTest::addColumn<EMeddling>("meddling");
    QTest::addColumn<bool>("removed");
    QTest::newRow("untouched") << EMeddling::None << true;
    QTest::newRow("a look-alike of the user's beside it") << EMeddling::LookAlikeBeside << true;
    QTest::newRow("folder replaced by a link elsewhere") << EMeddling::FolderToLinkElsewhere << false;
    QTest::newRow("folder moved, a link to it in its place") << EMeddling::FolderToLinkToItself << false;
    QTest::newRow("leftover changed after the journal") << EMeddling::ChangedLater << false;
    QTest::newRow("leftover replaced by a link") << EMeddling::FileToLink << false;
}

// A run killed in the middle of its write, then the user's files around its leftover change
// before the next start. Only the leftover itself, where and as it was left, is removed.
void TestWriteJournal::onlyTheNamedUnchangedLeftoverGoes()
{
    QFETCH(EMeddling, meddling);
    QFETCH(bool, removed);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString out = tmp.filePath("out");
    const QString elsewhere = tmp.filePath("elsewhere");
    QVERIFY(QDir().mkpath(out));
    QVERIFY(QDir().mkpath(elsewhere));
    QProcess killed;
    QVERIFY(StartWriter(killed, out + "/killed.tif", true));
    QVERIFY(killed.waitForFinished(10000));
    const QStringList left = Hidden(out);
    QCOMPARE(left.size(), 1);
    const QString leftover = left.first();
    const QString pidMark = leftover.mid(leftover.lastIndexOf(QLatin1Char('.'))).section(QLatin1Char('-'), 0, 0);   // ".<pid>"

    QStringList mustStay;   // paths of files that are not the leftover
    QString leftoverNow = out + "/" + leftover;
    switch (meddling) {
    case EMeddling::None:
        break;
    case EMeddling::LookAlikeBeside:
        mustStay << out + "/.notes.txt" + pidMark + "-cafe";
        QVERIFY(Touch(mustStay.last()));
        break;
    case EMeddling::FolderToLinkElsewhere:
        QVERIFY(QDir().rename(out, out + ".moved"));
        QVERIFY(QFile::link(elsewhere, out));
        QVERIFY(Touch(elsewhere + "/" + leftover));
        mustStay << elsewhere + "/" + leftover;
        leftoverNow = out + ".moved/" + leftover;
        break;
    case EMeddling::FolderToLinkToItself:
        QVERIFY(QDir().rename(out, out + ".moved"));
        QVERIFY(QFile::link(out + ".moved", out));
        leftoverNow = out + ".moved/" + leftover;
        break;
    case EMeddling::ChangedLater: {
        const QDateTime later = QDateTime::currentDateTime().addSecs(60);
        QFile file(leftoverNow);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(later, QFileDevice::FileModificationTime));
        break;
    }
    case EMeddling::FileToLink:
        QVERIFY(Touch(elsewhere + "/target.tif"));
        QVERIFY(QFile::remove(leftoverNow));
        QVERIFY(QFile::link(elsewhere + "/target.tif", leftoverNow));
        mustStay << elsewhere + "/target.tif";
        break;
    }

    const QStringList swept = Platform::RemoveDeadRunLeftovers();
    QCOMPARE(swept, removed ? QStringList{QDir(out).canonicalPath() + "/" + leftover} : QStringList());
    QCOMPARE(QFileInfo(leftoverNow).exists() || QFileInfo(leftoverNow).isSymLink(), !removed);
    for (const QString& path : mustStay)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    // The dead run's journal goes either way.
    QCOMPARE(Journals(), QStringList());
}

void TestWriteJournal::forgedJournalsRemoveNothing_data()
{
    QTest::addColumn<QByteArray>("contents");   // FOLDER, NAME, ENTRY (a true line for NAME)
    const QByteArray header = Platform::WriteJournalFormat::Header();
    QTest::newRow("an older version's, naming the folder") << QByteArray("FOLDER\n");
    QTest::newRow("another folder's device and inode") << header + "WRONG";
    QTest::newRow("a name with a slash") << header + "SLASHED";
    QTest::newRow("garbage after a true line") << header + "ENTRY" + "12 x y z\n";
    QTest::newRow("a relative folder") << header + "RELATIVE";
}

// Journals of an ended process that were not written as this program writes them: the files
// that look like that process's leftovers stay.
void TestWriteJournal::forgedJournalsRemoveNothing()
{
    QFETCH(QByteArray, contents);
    const qint64 pid = EndedPid();
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString folder = QDir(tmp.filePath("out")).absolutePath();
    QVERIFY(QDir().mkpath(folder + "/sub"));
    const QByteArray name = ".photo.jpg." + QByteArray::number(pid) + "-ab";
    QVERIFY(Touch(folder + "/" + QString::fromLatin1(name)));
    contents.replace("FOLDER", QFile::encodeName(folder));
    contents.replace("ENTRY", EntryFor(folder, name));
    contents.replace("WRONG", EntryFor(folder, name, 1));
    contents.replace("SLASHED", EntryFor(folder + "/sub", "../" + name));
    contents.replace("RELATIVE", EntryFor(folder, name).replace(QFile::encodeName(QDir(folder).canonicalPath()).toPercentEncoding("/"), "out"));
    const QString journal = Platform::PrivateTempFolder() + "/Writing-" + QString::number(pid) + "-ab";
    QFile file(journal);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();

    QCOMPARE(Platform::RemoveDeadRunLeftovers(), QStringList());
    QVERIFY(QFileInfo::exists(folder + "/" + QString::fromLatin1(name)));
    QVERIFY(!QFileInfo::exists(journal));
}

void TestWriteJournal::journalsWithoutAUsablePidAreLeftAlone_data()
{
    QTest::addColumn<QString>("journal");
    QTest::addColumn<QString>("filePid");   // the pid the look-alike file carries
    QTest::newRow("pid 0") << "Writing-0-ab" << "0";
    QTest::newRow("pid 1") << "Writing-1-ab" << "1";
    QTest::newRow("a pid beyond 64 bits") << "Writing-99999999999999999999-ab" << "0";
    QTest::newRow("a pid beyond the kernel's") << "Writing-4194305-ab" << "4194305";
    QTest::newRow("a leading zero") << "Writing-0300-ab" << "300";
    QTest::newRow("no hex suffix") << "Writing-0-x" << "0";
}

// Such journals are no journal of this program: nothing they name is removed, by either form
// of contents, and they are left where they are.
void TestWriteJournal::journalsWithoutAUsablePidAreLeftAlone()
{
    QFETCH(QString, journal);
    QFETCH(QString, filePid);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString folder = QDir(tmp.filePath("out")).absolutePath();
    QVERIFY(QDir().mkpath(folder + "/sub"));
    const QByteArray name = ".photo.jpg." + filePid.toLatin1() + "-ab";
    QVERIFY(Touch(folder + "/" + QString::fromLatin1(name)));
    const QString path = Platform::PrivateTempFolder() + "/" + journal;
    for (const QByteArray& contents : {QFile::encodeName(folder) + "\n",
                                       Platform::WriteJournalFormat::Header() + EntryFor(folder, name)}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
        file.close();
        QCOMPARE(Platform::RemoveDeadRunLeftovers(), QStringList());
        QVERIFY(QFileInfo::exists(folder + "/" + QString::fromLatin1(name)));
        QVERIFY(QFileInfo::exists(path));
    }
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
