#include "model/UserProfile.h"
#include "model/Utils.h"
#include "process/RunLog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QByteArray bom("\xEF\xBB\xBF", 3);
const QByteArray separator("\r\n\r\n----------\r\n\r\n");

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

}

class TestRunLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstRunCreatesFolderWithBomAndSeparator();
    void secondRunGoesInFront();
    void oldLogWithoutBom_data();
    void oldLogWithoutBom();
    void oldLogLargerThanOneBlockIsKeptWhole();
    void failedWriteKeepsOldLog_data();
    void failedWriteKeepsOldLog();
    void unreadableOldLogIsNotReplaced();
    void targets_data();
    void targets();
    void monitorIdMustBePlainName_data();
    void monitorIdMustBePlainName();
    void monitorRunLeavesMainLogUntouched();
    void reasonIsOneSafeLine_data();
    void reasonIsOneSafeLine();

private:
    CUserProfile* m_profile = nullptr;
};

void TestRunLog::init()
{
    // run-isolated.sh gives every test its own HOME; start each case with no log at all.
    QDir(GetDocumentsFolder() + "/Glimmerset").removeRecursively();
    m_profile = CUserProfile::GetInstance();
    m_profile->WriteRunLog = true;
    m_profile->MonitorMode = false;
    m_profile->Monitor = SMonitorSettings();
}

void TestRunLog::cleanup()
{
    m_profile->SetScriptRunning(true);   // nothing to write back to the store
    CUserProfile::DeleteInstance();
}

void TestRunLog::firstRunCreatesFolderWithBomAndSeparator()
{
    const QString path = RunLog::MainLogPath();
    QCOMPARE(path, GetDocumentsFolder() + "/Glimmerset/Glimmerset.log");
    QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));

    const QString text = QString::fromUtf8("Process started at 2024-03-05, 14:07:09.\r\n\r\nÉté – photo.jpg")
                         + RunLog::Separator;
    QVERIFY(RunLog::Save(text, *m_profile).isEmpty());
    QCOMPARE(ReadAll(path), bom + text.toUtf8());
}

void TestRunLog::secondRunGoesInFront()
{
    const QString first = QString("first run") + RunLog::Separator;
    const QString second = QString("second run") + RunLog::Separator;
    QVERIFY(RunLog::Save(first, *m_profile).isEmpty());
    QVERIFY(RunLog::Save(second, *m_profile).isEmpty());
    QCOMPARE(ReadAll(RunLog::MainLogPath()),
             bom + "second run" + separator + "first run" + separator);
    // No temporary file is left beside the log.
    QCOMPARE(QDir(QFileInfo(RunLog::MainLogPath()).absolutePath())
                 .entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"Glimmerset.log"});
}

void TestRunLog::oldLogWithoutBom_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("with BOM") << bom + "old run" << QByteArray("old run");
    QTest::newRow("without BOM keeps every byte") << QByteArray("old run") << QByteArray("old run");
    QTest::newRow("shorter than a BOM") << QByteArray("ab") << QByteArray("ab");
    QTest::newRow("BOM only") << bom << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("partial BOM") << QByteArray("\xEF\xBBx", 3) << QByteArray("\xEF\xBBx", 3);
}

void TestRunLog::oldLogWithoutBom()
{
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, kept);
    const QString path = RunLog::MainLogPath();
    WriteBytes(path, old);
    QVERIFY(RunLog::WriteLogFile(path, "new"));
    QCOMPARE(ReadAll(path), bom + "new" + kept);
}

void TestRunLog::oldLogLargerThanOneBlockIsKeptWhole()
{
    QByteArray old = bom;
    for (int i = 0; i < 30000; ++i)
        old += QByteArray::number(i) + " - Processed /photos/img.jpg\r\n";
    const QString path = RunLog::MainLogPath();
    WriteBytes(path, old);
    QVERIFY(RunLog::WriteLogFile(path, "new\r\n"));
    QCOMPARE(ReadAll(path), bom + "new\r\n" + old.mid(3));
}

void TestRunLog::failedWriteKeepsOldLog_data()
{
    QTest::addColumn<int>("oldSize");
    // Small enough to sit in the write buffer: the failure shows only when it is flushed.
    QTest::newRow("fails at the end") << 8 * 1024;
    QTest::newRow("fails while copying") << 256 * 1024;
}

void TestRunLog::failedWriteKeepsOldLog()
{
    // A file size limit makes the rewrite fail part-way, like a full disk, also for root.
    const QString path = RunLog::MainLogPath();
    QFETCH(int, oldSize);
    QByteArray old = bom;
    while (old.size() < oldSize)
        old += "an earlier run's line\r\n";
    WriteBytes(path, old);

    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 4 * 1024;
    const sighandler_t handler = signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString text = QString("new run") + RunLog::Separator;
    const QStringList failed = RunLog::Save(text, *m_profile);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, handler);

    QCOMPARE(failed, QStringList{path});
    QCOMPARE(ReadAll(path), old);
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Glimmerset.log"});
}

void TestRunLog::unreadableOldLogIsNotReplaced()
{
    // Something in the log's place that is not a file is never replaced.
    const QString path = RunLog::MainLogPath();
    QVERIFY(QDir().mkpath(path));
    QVERIFY(!RunLog::WriteLogFile(path, "new"));
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(QDir(path).removeRecursively());

    if (geteuid() == 0)
        QSKIP("root reads unreadable files");
    WriteBytes(path, bom + "old run");
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    QString why;
    QVERIFY(!RunLog::WriteLogFile(path, "new", &why));
    QVERIFY(!why.isEmpty());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(ReadAll(path), bom + "old run");
}

void TestRunLog::targets_data()
{
    QTest::addColumn<bool>("writeRunLog");
    QTest::addColumn<bool>("monitorMode");
    QTest::addColumn<bool>("createLog");
    QTest::addColumn<QString>("expected");   // relative to Documents, empty for none

    QTest::newRow("ordinary, log on") << true << false << true << "/Glimmerset/Glimmerset.log";
    QTest::newRow("ordinary, log off") << false << false << true << "";
    QTest::newRow("monitor, CreateLog on") << true << true << true
                                           << "/Glimmerset/Monitor/Garden.log";
    QTest::newRow("monitor, main option off") << false << true << true
                                              << "/Glimmerset/Monitor/Garden.log";
    QTest::newRow("monitor, CreateLog off") << true << true << false << "";
}

void TestRunLog::targets()
{
    QFETCH(bool, writeRunLog);
    QFETCH(bool, monitorMode);
    QFETCH(bool, createLog);
    QFETCH(QString, expected);
    m_profile->WriteRunLog = writeRunLog;
    m_profile->MonitorMode = monitorMode;
    m_profile->Monitor.CreateLog = createLog;
    m_profile->Monitor.Id = "Garden";

    const QStringList files = RunLog::TargetFiles(*m_profile);
    QCOMPARE(files, expected.isEmpty() ? QStringList() : QStringList{GetDocumentsFolder() + expected});

    // Switched off: no file at all, and the folder is not made either.
    const QString text("run");
    QVERIFY(RunLog::Save(text, *m_profile).isEmpty());
    QCOMPARE(QFileInfo::exists(GetDocumentsFolder() + "/Glimmerset"), !expected.isEmpty());
}

void TestRunLog::monitorIdMustBePlainName_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("plain");
    QTest::newRow("name") << "Garden" << true;
    QTest::newRow("blanks and dots") << "My photos v1.2" << true;
    QTest::newRow("non-ASCII") << QString::fromUtf8("Jardín") << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("parent path") << "../../.bashrc" << false;
    QTest::newRow("absolute") << "/tmp/x" << false;
    QTest::newRow("subfolder") << "a/b" << false;
    QTest::newRow("backslash") << "..\\x" << false;
    QTest::newRow("newline") << "a\nb" << false;
    QTest::newRow("NUL") << QString("a") + QChar(0) + "b" << false;
}

void TestRunLog::monitorIdMustBePlainName()
{
    QFETCH(QString, id);
    QFETCH(bool, plain);
    QCOMPARE(RunLog::IsPlainName(id), plain);

    m_profile->MonitorMode = true;
    m_profile->Monitor.CreateLog = true;
    m_profile->Monitor.Id = id;
    const QString text = QString("monitor run") + RunLog::Separator;
    QVERIFY(RunLog::Save(text, *m_profile).isEmpty());

    // Whatever the Id, nothing is written outside the monitor folder, and never the main log.
    QStringList written;
    const QString root = GetDocumentsFolder();
    QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        written << it.next();
    if (plain) {
        QCOMPARE(written, QStringList{root + "/Glimmerset/Monitor/" + id + ".log"});
        QCOMPARE(ReadAll(written.first()), bom + "monitor run" + separator);
    } else {
        QVERIFY2(written.isEmpty(), qPrintable(written.join(", ")));
    }
}

void TestRunLog::monitorRunLeavesMainLogUntouched()
{
    const QByteArray main = bom + "ordinary" + separator;
    WriteBytes(RunLog::MainLogPath(), main);
    m_profile->MonitorMode = true;
    m_profile->Monitor.Id = "Garden";
    const QString text = QString("garden run") + RunLog::Separator;
    QVERIFY(RunLog::Save(text, *m_profile).isEmpty());
    QCOMPARE(ReadAll(RunLog::MainLogPath()), main);
    QCOMPARE(ReadAll(GetDocumentsFolder() + "/Glimmerset/Monitor/Garden.log"),
             bom + "garden run" + separator);
}

// A failure's reason may come from the file (a decoder's message quoting it): it stays on its
// line and is shown as text, however long.
void TestRunLog::reasonIsOneSafeLine_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("suffix");
    const QString tooLong = QString(RunLog::MaxReasonChars + 50, QLatin1Char('x'));
    const QString pairAtTheCut = QString(RunLog::MaxReasonChars - 1, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x93\xB7") + "x";

    QTest::newRow("none") << QString() << QString();
    QTest::newRow("blank") << " \t " << QString();
    QTest::newRow("plain") << "improper image header" << ": improper image header";
    QTest::newRow("line breaks and escapes") << "one\r\ntwo\x1b[2Jthree\x7f" << ": one\\r\\ntwo\\x1B[2Jthree\\x7F";
    QTest::newRow("line and paragraph separators") << QString::fromUtf8("a\xE2\x80\xA8" "b\xE2\x80\xA9" "c")
                                                   << ": a\\u2028b\\u2029c";
    QTest::newRow("direction marks") << QString::fromUtf8("photo\xE2\x80\xAEgpj.exe") << ": photo\\u202Egpj.exe";
    QTest::newRow("cut at its limit") << tooLong << ": " + QString(RunLog::MaxReasonChars, QLatin1Char('x')) + "...";
    QTest::newRow("no half character at the cut")
        << pairAtTheCut << ": " + QString(RunLog::MaxReasonChars - 1, QLatin1Char('x')) + "...";
}

void TestRunLog::reasonIsOneSafeLine()
{
    QFETCH(QString, reason);
    QFETCH(QString, suffix);
    QCOMPARE(RunLog::ReasonSuffix(reason), suffix);
}

QTEST_GUILESS_MAIN(TestRunLog)
#include "tst_runlog.moc"
