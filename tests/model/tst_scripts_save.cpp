#include "tst_scripts_support.h"

#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace ScriptsTest;

// A failed save returns false and leaves the file the user had exactly as it was.
class TestScriptsSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpCatalogues(); }
    void init();
    void cleanupTestCase() { tearDownAll(); }

    void missingFolder_data();
    void missingFolder();
    void targetIsAFolder();
    void readOnlyFolderKeepsOldFile();
    void fullDiskKeepsOldFile();
    void successReplacesOldFileAndLeavesNoTemporary();

private:
    static QStringList entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

void TestScriptsSave::init()
{
    resetProject();
    fillFullProject();
}

void TestScriptsSave::missingFolder_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("profile") << int(CScripts::TypeProfile);
    QTest::newRow("script") << int(CScripts::TypeScript);
}

void TestScriptsSave::missingFolder()
{
    QFETCH(int, type);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gone/job.gls"));
    CScripts scripts(path);
    QVERIFY(!scripts.Save(type));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(entries(dir.path()), QStringList());
}

void TestScriptsSave::targetIsAFolder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.gls"));
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    CScripts scripts(path);
    QVERIFY(!scripts.Save(CScripts::TypeScript));
    QVERIFY(QFileInfo(path + QStringLiteral("/inside")).isDir());
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("job.gls")});
}

void TestScriptsSave::readOnlyFolderKeepsOldFile()
{
    if (::geteuid() == 0)
        QSKIP("root writes into read-only folders");
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("ro"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/p.glf");
    QVERIFY(writeAll(path, "old profile"));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    CScripts scripts(path);
    const bool saved = scripts.Save(CScripts::TypeProfile);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!saved);
    QCOMPARE(readAll(path), QByteArray("old profile"));
}

// A disk that fills up during the write: the file size limit makes every write past it fail
// (as root too), which is what a full disk does to a save.
void TestScriptsSave::fullDiskKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.glf"));
    QVERIFY(writeAll(path, "old profile"));

    struct rlimit old {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 256;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);

    CScripts scripts(path);
    const bool saved = scripts.Save(CScripts::TypeProfile);

    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    QCOMPARE(readAll(path), QByteArray("old profile"));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("p.glf")});
}

void TestScriptsSave::successReplacesOldFileAndLeavesNoTemporary()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.glf"));
    QVERIFY(writeAll(path, "old profile"));
    CScripts scripts(path);
    QVERIFY(scripts.Save(CScripts::TypeProfile));
    QVERIFY(readAll(path).startsWith("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Profile Version=\"1\">\n"));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("p.glf")});
}

QTEST_GUILESS_MAIN(TestScriptsSave)
#include "tst_scripts_save.moc"
