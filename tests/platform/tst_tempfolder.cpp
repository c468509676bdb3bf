#include "platform/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class TestTempFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createdPrivate();
    void existingLooseFolderIsTightened();
    void symlinkIsRefused();
    void fileIsRefused();
    void otherOwnerIsRefused();
    void glimmersetTempInsidePrivateFolder();
    void magickFolderPerProcess();
    void staleMagickFolders();

private:
    QString expectedPath() const
    {
        return QDir::tempPath() + QStringLiteral("/glimmerset-") + QString::number(::geteuid());
    }
    QString outside() const { return QDir::tempPath() + QStringLiteral("/planted-target"); }
    // Removes whatever sits at a path without following a link there.
    static void clear(const QString& path)
    {
        const QFileInfo info(path);
        if (info.isSymLink() || info.isFile())
            QFile::remove(path);
        else if (info.isDir())
            QDir(path).removeRecursively();
    }
    static mode_t modeOf(const QString& path)
    {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }
};

void TestTempFolder::init()
{
    clear(expectedPath());
    clear(outside());
}

void TestTempFolder::cleanup()
{
    ::chown(QFile::encodeName(expectedPath()).constData(), ::geteuid(), ::getegid());
    init();
}

void TestTempFolder::createdPrivate()
{
    QString why;
    const QString folder = Platform::PrivateTempFolder(&why);
    QCOMPARE(folder, expectedPath());
    QVERIFY(why.isEmpty());
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(modeOf(folder), mode_t(0700));
    // A second call accepts the folder it made.
    QCOMPARE(Platform::PrivateTempFolder(), folder);
}

void TestTempFolder::existingLooseFolderIsTightened()
{
    QVERIFY(QDir().mkdir(expectedPath()));
    QVERIFY(::chmod(QFile::encodeName(expectedPath()).constData(), 0777) == 0);
    QCOMPARE(Platform::PrivateTempFolder(), expectedPath());
    QCOMPARE(modeOf(expectedPath()), mode_t(0700));
}

void TestTempFolder::symlinkIsRefused()
{
    // Someone planted a link to a folder of their own at the predictable name.
    QVERIFY(QDir().mkdir(outside()));
    QVERIFY(QFile::link(outside(), expectedPath()));
    QString why;
    QVERIFY(Platform::PrivateTempFolder(&why).isEmpty());
    QVERIFY2(why.contains(QStringLiteral("symbolic link")), qPrintable(why));
    QVERIFY(Platform::GlimmersetTempFolder().isEmpty());
    QVERIFY(Platform::MagickTempFolder().isEmpty());
    QVERIFY(!Platform::PrepareMagickTempFolder());
    // Nothing was made or changed through the link.
    QVERIFY(QDir(outside()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    QVERIFY(QFileInfo(expectedPath()).isSymLink());
}

void TestTempFolder::fileIsRefused()
{
    QFile file(expectedPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QString why;
    QVERIFY(Platform::PrivateTempFolder(&why).isEmpty());
    QVERIFY(!why.isEmpty());
}

void TestTempFolder::otherOwnerIsRefused()
{
    QVERIFY(QDir().mkdir(expectedPath()));
    QVERIFY(::chmod(QFile::encodeName(expectedPath()).constData(), 0700) == 0);
    const uid_t other = ::geteuid() == 65534 ? 65533 : 65534;
    if (::chown(QFile::encodeName(expectedPath()).constData(), other, other) != 0)
        QSKIP("cannot give a folder to another user without root");
    QString why;
    QVERIFY(Platform::PrivateTempFolder(&why).isEmpty());
    QVERIFY2(why.contains(QStringLiteral("another user")), qPrintable(why));
}

void TestTempFolder::glimmersetTempInsidePrivateFolder()
{
    const QString folder = Platform::GlimmersetTempFolder();
    QCOMPARE(folder, expectedPath() + QStringLiteral("/GlimmersetTemp"));
}

void TestTempFolder::magickFolderPerProcess()
{
    const QByteArray before = qgetenv("MAGICK_TEMPORARY_PATH");
    QVERIFY(Platform::PrepareMagickTempFolder());
    const QString folder = expectedPath() + QStringLiteral("/ImageMagick-") + QString::number(::getpid());
    QCOMPARE(Platform::MagickTempFolder(), folder);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(modeOf(folder), mode_t(0700));
    QCOMPARE(qEnvironmentVariable("MAGICK_TEMPORARY_PATH"), folder);
    qputenv("MAGICK_TEMPORARY_PATH", before);
}

void TestTempFolder::staleMagickFolders()
{
    // A pid that surely ran and ended: a child that has been waited for.
    QProcess child;
    child.start(QStringLiteral("true"), {});
    QVERIFY(child.waitForStarted());
    const qint64 deadPid = child.processId();
    QVERIFY(child.waitForFinished());

    const QString base = Platform::PrivateTempFolder();
    QVERIFY(!base.isEmpty());
    const QString dead = base + QStringLiteral("/ImageMagick-") + QString::number(deadPid);
    const QString mine = Platform::MagickTempFolder();
    const QString live = base + QStringLiteral("/ImageMagick-1"); // init always runs
    QVERIFY(QDir().mkdir(dead));
    QVERIFY(QDir().mkdir(live));
    QVERIFY(QDir().mkdir(base + QStringLiteral("/ImageMagick-x1")));
    QVERIFY(QDir().mkdir(base + QStringLiteral("/GlimmersetTemp")));
    QVERIFY(QFile::link(QDir::tempPath(), base + QStringLiteral("/ImageMagick-999999999")));

    // What a crashed run may leave inside, a link out of the folder included.
    QVERIFY(QDir().mkpath(dead + QStringLiteral("/inner")));
    QFile leftover(dead + QStringLiteral("/inner/magick-cache"));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    const QString outside = QDir::tempPath() + QStringLiteral("/kept-by-sweep");
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(QFile::link(outside, dead + QStringLiteral("/link-out")));

    const QStringList stale = Platform::StaleMagickTempFolders();
    QCOMPARE(stale, QStringList{dead});
    QVERIFY(!mine.isEmpty());

    QCOMPARE(Platform::RemoveStaleMagickTempFolders(), QStringList{dead});
    QVERIFY(!QFileInfo::exists(dead));
    QVERIFY(QFileInfo(outside).isDir());
    for (const QString& kept : {mine, live, base + QStringLiteral("/ImageMagick-x1"), base + QStringLiteral("/GlimmersetTemp")})
        QVERIFY2(QFileInfo(kept).isDir(), qPrintable(kept));
    QVERIFY(QFileInfo(base + QStringLiteral("/ImageMagick-999999999")).isSymLink());
    QDir(outside).removeRecursively();
}

QTEST_GUILESS_MAIN(TestTempFolder)
#include "tst_tempfolder.moc"
