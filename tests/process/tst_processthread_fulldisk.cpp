#include "ProcessRunSupport.h"
#include "support/SmallDisk.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ProcessRun;

// A full disk: a small tmpfs mounted by the test (root only) is filled up, or nearly, then the
// batch writes into it. Every output fails cleanly, nothing half-written stays under its name,
// an older result there is kept, and sources are intact (also when they were to be deleted).
class TestProcessThreadFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void outputsFailCleanly_data();
    void outputsFailCleanly();

private:
    QTemporaryDir m_dir;
    CSmallDisk m_disk;
};

void TestProcessThreadFullDisk::initTestCase()
{
    SetUp();
    QVERIFY(m_dir.isValid());
    const QString skip = m_disk.Mount(m_dir.filePath("full"), 256);
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
}

void TestProcessThreadFullDisk::cleanupTestCase()
{
    m_disk.Unmount();
    CListImages::DeleteInstance();
    CListFilters::DeleteInstance();
    CUserProfile::DeleteInstance();
    CFormatsEnum::DeleteInstance();
}

void TestProcessThreadFullDisk::init()
{
    m_disk.Clear();
    ResetProject(m_disk.Folder());
    QDir(m_dir.filePath("src")).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.filePath("src")));
}

void TestProcessThreadFullDisk::outputsFailCleanly_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<bool>("deleteSource");
    QTest::addColumn<int>("freeBytes");
    QTest::addColumn<bool>("olderResult");
    for (const int freeBytes : {0, 12 * 1024}) {
        const QString space = freeBytes == 0 ? "full" : "runs full midway";
        QTest::newRow(qPrintable("copy, " + space)) << true << false << freeBytes << false;
        QTest::newRow(qPrintable("copy, delete source, " + space)) << true << true << freeBytes << false;
        QTest::newRow(qPrintable("write, " + space)) << false << false << freeBytes << false;
        QTest::newRow(qPrintable("write, delete source, " + space)) << false << true << freeBytes << false;
    }
    QTest::newRow("copy over an older result, runs full midway") << true << true << 12 * 1024 << true;
    QTest::newRow("write over an older result, runs full midway") << false << true << 12 * 1024 << true;
}

void TestProcessThreadFullDisk::outputsFailCleanly()
{
    QFETCH(bool, light);
    QFETCH(bool, deleteSource);
    QFETCH(int, freeBytes);
    QFETCH(bool, olderResult);

    CUserProfile::GetInstance()->Output.DeleteSource = deleteSource;
    if (!light)
        CListFilters::GetInstance()->Filters.append(ResizeFilter(300, 200));
    QStringList photos;
    QList<QByteArray> before;
    for (int i = 0; i < 3; ++i) {
        photos.append(m_dir.filePath(QString("src/f%1.jpg").arg(i)));
        // Noise does not compress: each file is far bigger than what is left on the disk.
        Magick::Image image(Magick::Geometry(200, 150), Magick::Color("white"));
        image.addNoise(Magick::GaussianNoise);
        image.quality(95);
        image.write(QFile::encodeName(photos.last()).constData());
        before.append(Bytes(photos.last()));
    }
    SetPhotos(photos);
    QStringList expected{"filler"};
    if (olderResult) {
        for (int i = 0; i < photos.size(); ++i) {
            QFile older(m_disk.Folder() + QString("/f%1.jpg").arg(i));
            QVERIFY(older.open(QIODevice::WriteOnly));
            QVERIFY(older.write("older result") == 12);
            expected << QFileInfo(older).fileName();
        }
    }
    QVERIFY(m_disk.Fill(freeBytes));

    CWorkerRun run;
    // An existing result is replaced without asking, as with notifications disabled.
    run.Answerer = [](CProcessThread*, QString&) { return int(OverwriteYesAll); };
    QVERIFY(run.Run());
    QCOMPARE(run.Errors(), 3);
    QCOMPARE(run.Written(), 0);
    QCOMPARE(run.Images, 0);
    QCOMPARE(run.FileLinesWith("Processed"), 0);
    expected.sort();
    QCOMPARE(Entries(m_disk.Folder()), expected);
    for (int i = 0; i < photos.size(); ++i) {
        QCOMPARE(Bytes(photos[i]), before[i]);
        if (olderResult)
            QCOMPARE(Bytes(m_disk.Folder() + QString("/f%1.jpg").arg(i)), QByteArray("older result"));
    }
}

QTEST_GUILESS_MAIN(TestProcessThreadFullDisk)
#include "tst_processthread_fulldisk.moc"
