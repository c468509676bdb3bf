#include "platform/FileTimes.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool writeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("pixels") == 6;
}

struct stat statOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

}

class TestFileStamp : public QObject
{
    Q_OBJECT

private slots:
    void carriedOver_data();
    void carriedOver();
    void missingFiles();
    void makeWritable_data();
    void makeWritable();
    void linksAreNeverFollowed();
};

void TestFileStamp::carriedOver_data()
{
    QTest::addColumn<int>("sourceMode");
    QTest::addColumn<int>("expectedMode");
    QTest::newRow("ordinary") << 0640 << 0640;
    QTest::newRow("read-only source gives read-only output") << 0444 << 0444;
    QTest::newRow("private") << 0600 << 0600;
    QTest::newRow("set-id bits stay behind") << 06755 << 0755;
}

void TestFileStamp::carriedOver()
{
    QFETCH(int, sourceMode);
    QFETCH(int, expectedMode);

    QTemporaryDir tmp;
    const QString source = tmp.filePath(QStringLiteral("source.jpg"));
    const QString output = tmp.filePath(QStringLiteral("output.jpg"));
    QVERIFY(writeFile(source));
    QVERIFY(writeFile(output));

    // Times well in the past, with sub-second parts, access and modification different.
    struct timespec times[2];
    times[0].tv_sec = 981173106; // 2001-02-03
    times[0].tv_nsec = 123456789;
    times[1].tv_sec = 946684800; // 2000-01-01
    times[1].tv_nsec = 987654321;
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(source).constData(), times, 0) == 0);
    QVERIFY(::chmod(QFile::encodeName(source).constData(), static_cast<mode_t>(sourceMode)) == 0);

    QVERIFY(Platform::CopyFileStamp(source, output));
    const struct stat st = statOf(output);
    QCOMPARE(int(st.st_mode & 07777), expectedMode);
    QCOMPARE(qint64(st.st_atim.tv_sec), qint64(times[0].tv_sec));
    QCOMPARE(qint64(st.st_atim.tv_nsec), qint64(times[0].tv_nsec));
    QCOMPARE(qint64(st.st_mtim.tv_sec), qint64(times[1].tv_sec));
    QCOMPARE(qint64(st.st_mtim.tv_nsec), qint64(times[1].tv_nsec));
}

void TestFileStamp::missingFiles()
{
    QTemporaryDir tmp;
    const QString present = tmp.filePath(QStringLiteral("present.jpg"));
    QVERIFY(writeFile(present));
    const QString missing = tmp.filePath(QStringLiteral("missing.jpg"));

    Platform::SFileStamp stamp;
    QVERIFY(!Platform::ReadFileStamp(missing, &stamp));
    QVERIFY(!stamp.Valid);
    QVERIFY(!Platform::WriteFileStamp(present, stamp));
    QVERIFY(!Platform::CopyFileStamp(missing, present));
    QVERIFY(!Platform::CopyFileStamp(present, missing));
    QVERIFY(!QFile::exists(missing));
}

void TestFileStamp::makeWritable_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("expectedMode");
    QTest::newRow("read-only for all") << 0444 << 0644;
    QTest::newRow("owner only") << 0400 << 0600;
    QTest::newRow("already writable") << 0600 << 0600;
    QTest::newRow("group write untouched") << 0464 << 0664;
}

void TestFileStamp::makeWritable()
{
    QFETCH(int, mode);
    QFETCH(int, expectedMode);
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(writeFile(path));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)) == 0);

    QVERIFY(Platform::MakeWritable(path));
    QCOMPARE(int(statOf(path).st_mode & 07777), expectedMode);
    QVERIFY(!Platform::MakeWritable(tmp.filePath(QStringLiteral("missing.jpg"))));
}

void TestFileStamp::linksAreNeverFollowed()
{
    // An output name that is a link to someone's read-only file: neither its permissions nor
    // its times may change through the link.
    QTemporaryDir tmp;
    const QString elsewhere = tmp.filePath(QStringLiteral("elsewhere.jpg"));
    const QString source = tmp.filePath(QStringLiteral("source.jpg"));
    const QString link = tmp.filePath(QStringLiteral("link.jpg"));
    QVERIFY(writeFile(elsewhere));
    QVERIFY(writeFile(source));
    QVERIFY(::chmod(QFile::encodeName(elsewhere).constData(), 0444) == 0);
    QVERIFY(::chmod(QFile::encodeName(source).constData(), 0600) == 0);
    struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(elsewhere).constData(), old, 0) == 0);
    QVERIFY(QFile::link(elsewhere, link));

    QVERIFY(!Platform::MakeWritable(link));
    QVERIFY(!Platform::CopyFileStamp(source, link));
    const struct stat st = statOf(elsewhere);
    QCOMPARE(int(st.st_mode & 07777), 0444);
    QCOMPARE(qint64(st.st_mtim.tv_sec), qint64(1000000000));

    // A dangling link is not followed either: nothing appears at its target.
    const QString dangling = tmp.filePath(QStringLiteral("dangling.jpg"));
    QVERIFY(QFile::link(tmp.filePath(QStringLiteral("nowhere.jpg")), dangling));
    QVERIFY(!Platform::MakeWritable(dangling));
    QVERIFY(!Platform::CopyFileStamp(source, dangling));
    QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("nowhere.jpg"))));
}

QTEST_GUILESS_MAIN(TestFileStamp)
#include "tst_filestamp.moc"
