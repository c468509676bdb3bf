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

#include <atomic>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const WriterVariable = "GLIMMERSET_TEST_WRITER";
// "<finished>": the writer first writes so many files whole beside its target (and as many
// again that it cancels), with a file of its own open all the while.
const char* const FinishedVariable = "GLIMMERSET_TEST_FINISHED";

// Every folder the sweep opens goes through openat: the names it opened with O_PATH, counted
// while OpenCounts is set (on this thread only).
QHash<QByteArray, int>* OpenCounts = nullptr;

}

extern "C" int openat(int folder, const char* path, int flags, ...)
{
    using Real = int (*)(int, const char*, int, ...);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "openat"));
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    if (OpenCounts && (flags & O_PATH))
        (*OpenCounts)[QByteArray(path)] += 1;
    return real(folder, path, flags, mode);
}

namespace {

// The writer: opens its journal, starts writing target and, when told to die, is killed
// with SIGKILL before it can commit; otherwise it waits for a line on its input and cancels.
int RunWriter(const QByteArray& target, bool die)
{
    Platform::StartWriteJournal();
    const int finished = qEnvironmentVariableIntValue(FinishedVariable);
    Platform::CAtomicFile held(QFile::decodeName(target + ".held"));
    if (finished > 0 && !held.Open())
        return 2;
    for (int i = 0; i < finished; ++i) {
        if (!Platform::WriteFileAtomically(QFile::decodeName(target) + QString(".%1").arg(i), "whole"))
            return 2;
        Platform::CAtomicFile cancelled(QFile::decodeName(target) + QString(".cancelled%1").arg(i));
        if (!cancelled.Open())
            return 2;
    }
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
    void killedRunsJournalNamesOnlyWhatIsStillOpen();
    void hundredThousandEntriesOpenEachFolderOnce();
    void lineCutShortByAFullDiskSpoilsNoOtherLine();

private:
    // Starts this program as a writer of target; returns once it is writing.
    bool StartWriter(QProcess& process, const QString& target, bool die, int finished = 0);
    QStringList Journals() const;

    QTemporaryDir m_dir;
};

bool TestWriteJournal::StartWriter(QProcess& process, const QString& target, bool die, int finished)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(WriterVariable, QString::fromLatin1(die ? "die:" : "wait:") + target);
    env.insert(FinishedVariable, QString::number(finished));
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

// A run wrote 200 files whole and cancelled 200 more, with one file open all the while, and
// was killed while writing the next: its journal names the two files still open and no
// other, and the next start removes just those two.
void TestWriteJournal::killedRunsJournalNamesOnlyWhatIsStillOpen()
{
    const QString out = m_dir.filePath("finished");
    QVERIFY(QDir().mkpath(out));
    QProcess killed;
    QVERIFY(StartWriter(killed, out + "/photo.jpg", true, 200));
    const qint64 pid = killed.processId();
    QVERIFY(killed.waitForFinished(10000));
    QCOMPARE(killed.exitStatus(), QProcess::CrashExit);

    const QStringList journals = Journals();
    QCOMPARE(journals.size(), 1);
    QFile journal(Platform::PrivateTempFolder() + "/" + journals.first());
    QVERIFY(journal.open(QIODevice::ReadOnly));
    QList<Platform::WriteJournalFormat::SEntry> entries;
    QVERIFY(Platform::WriteJournalFormat::ParseJournal(journal.readAll(), pid, entries));
    QStringList named;
    for (const Platform::WriteJournalFormat::SEntry& entry : entries)
        named.append(QString::fromUtf8(entry.Name));
    named.sort();
    const QStringList left = Hidden(out);
    QCOMPARE(left.size(), 2);
    QCOMPARE(named, left);

    QStringList expected;
    for (const QString& name : left)
        expected.append(QDir(out).canonicalPath() + "/" + name);
    QStringList removed = Platform::RemoveDeadRunLeftovers();
    removed.sort();
    QCOMPARE(removed, expected);
    QCOMPARE(Hidden(out), QStringList());
    for (int i = 0; i < 200; ++i)
        QVERIFY(QFileInfo(out + QString("/photo.jpg.%1").arg(i)).size() == 5);
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 200);
}

// The journal of a killed run of an earlier version, which named every file it ever wrote:
// 100,000 entries in 100 folders. A tenth of them were left over; the others were renamed into
// place (their results stand beside them) or never made. The sweep removes exactly the
// leftovers, keeps every other file, and opens each folder on the way once.
void TestWriteJournal::hundredThousandEntriesOpenEachFolderOnce()
{
    constexpr int Folders = 100;
    constexpr int PerFolder = 1000;
    const qint64 pid = EndedPid();
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString top = QDir(tmp.filePath("sweep-top")).absolutePath();
    QByteArray journal = Platform::WriteJournalFormat::Header();
    QSet<QString> leftovers;
    QStringList kept;
    for (int f = 0; f < Folders; ++f) {
        const QString folder = top + QString("/sweep-g%1/sweep-f%2").arg(f / 10).arg(f);
        QVERIFY(QDir().mkpath(folder));
        for (int i = 0; i < PerFolder; ++i) {
            const QByteArray name = ".photo" + QByteArray::number(i) + ".jpg." + QByteArray::number(pid) + "-"
                                    + QByteArray::number(i, 16);
            journal += EntryFor(folder, name);
            if (i % 10 == 0) {
                QVERIFY(Touch(folder + "/" + QString::fromLatin1(name)));
                leftovers.insert(QDir(folder).canonicalPath() + "/" + QString::fromLatin1(name));
            } else if (i % 10 == 1) {
                kept << folder + QString("/photo%1.jpg").arg(i);
                QVERIFY(Touch(kept.last()));
            }
        }
        // Files of the user's that look like leftovers but are not named.
        kept << folder + "/.photo0.jpg." + QString::number(pid) + "-ffff" << folder + "/.notes." + QString::number(pid) + "-0";
        QVERIFY(Touch(kept.at(kept.size() - 2)) && Touch(kept.last()));
    }
    QCOMPARE(leftovers.size(), Folders * PerFolder / 10);
    QFile file(Platform::PrivateTempFolder() + "/Writing-" + QString::number(pid) + "-ab");
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(journal), journal.size());
    file.close();

    QHash<QByteArray, int> opened;
    OpenCounts = &opened;
    const QStringList removed = Platform::RemoveDeadRunLeftovers();
    OpenCounts = nullptr;

    QCOMPARE(removed.size(), leftovers.size());
    QCOMPARE(QSet<QString>(removed.begin(), removed.end()), leftovers);
    for (const QString& path : std::as_const(leftovers))
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    for (const QString& path : std::as_const(kept))
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QVERIFY(!file.exists());
    QCOMPARE(opened.value("sweep-top"), 1);
    for (int g = 0; g < Folders / 10; ++g)
        QCOMPARE(opened.value("sweep-g" + QByteArray::number(g)), 1);
    for (int f = 0; f < Folders; ++f)
        QCOMPARE(opened.value("sweep-f" + QByteArray::number(f)), 1);
    // The folders above: once each (a name may stand at several levels).
    QHash<QByteArray, int> above;
    for (const QByteArray& segment : QFile::encodeName(QDir(top).canonicalPath()).split('/')) {
        if (!segment.isEmpty())
            above[segment] += 1;
    }
    for (auto it = above.cbegin(); it != above.cend(); ++it)
        QVERIFY2(opened.value(it.key()) == it.value(), it.key().constData());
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

// A full disk cut an entry's line short: the file it named is not recorded (it may be left
// over), but the lines written before and after it stay readable. Before, the cut line ran into
// the next one, and the sweep could read no line of the journal at all. The limit on a file's
// size makes the disk full for the journal alone.
void TestWriteJournal::lineCutShortByAFullDiskSpoilsNoOtherLine()
{
    const QString out = m_dir.filePath("full");
    QVERIFY(QDir().mkpath(out));
    QVERIFY(Platform::StartWriteJournal());
    Platform::CAtomicFile first(out + "/first.jpg");
    QVERIFY(first.Open());
    const QString journal = Platform::OwnWriteJournal();

    struct rlimit previous {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit full = previous;
    full.rlim_cur = rlim_t(QFileInfo(journal).size() + 10);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
    Platform::CAtomicFile cut(out + "/cut.jpg");
    const bool cutOpened = cut.Open();
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, ignored);
    QVERIFY(cutOpened);

    Platform::CAtomicFile third(out + "/third.jpg");
    QVERIFY(third.Open());
    QFile file(journal);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<Platform::WriteJournalFormat::SEntry> entries;
    QVERIFY(Platform::WriteJournalFormat::ParseJournal(file.readAll(), qint64(::getpid()), entries));
    QStringList named;
    for (const Platform::WriteJournalFormat::SEntry& entry : entries)
        named.append(QString::fromUtf8(entry.Name));
    QCOMPARE(named.size(), 2);
    QVERIFY2(named.at(0).startsWith(".first.jpg.") && named.at(1).startsWith(".third.jpg."), qPrintable(named.join(' ')));

    first.Cancel();
    cut.Cancel();
    third.Cancel();
    Platform::EndWriteJournal();
    QCOMPARE(Hidden(out), QStringList());
}
