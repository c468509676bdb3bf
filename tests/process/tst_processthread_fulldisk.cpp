#include "ProcessRunSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace ProcessRun;

// A full disk: a small tmpfs mounted by the test (root only) is filled up, then the batch
// writes into it. Every output fails cleanly, nothing half-written stays, sources are intact.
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
    QString m_mount;
    bool m_mounted = false;
};

void TestProcessThreadFullDisk::initTestCase()
{
    SetUp();
    QVERIFY(m_dir.isValid());
    if (geteuid() != 0)
        QSKIP("mounting a tmpfs needs root");
    m_mount = m_dir.filePath("full");
    QVERIFY(QDir().mkpath(m_mount));
    const int rc = QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", m_mount});
    if (rc != 0)
        QSKIP("cannot mount a tmpfs here");
    m_mounted = true;
}

void TestProcessThreadFullDisk::cleanupTestCase()
{
    if (m_mounted)
        QProcess::execute("umount", {m_mount});
    CListImages::DeleteInstance();
    CListFilters::DeleteInstance();
    CUserProfile::DeleteInstance();
    CFormatsEnum::DeleteInstance();
}

void TestProcessThreadFullDisk::init()
{
    // Empty the mount, then fill it to the last block.
    for (const QString& name : Entries(m_mount))
        QFile::remove(m_mount + "/" + name);
    QFile filler(m_mount + "/filler");
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    ResetProject(m_mount);
    QDir(m_dir.filePath("src")).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.filePath("src")));
}

void TestProcessThreadFullDisk::outputsFailCleanly_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<bool>("deleteSource");
    QTest::newRow("copy") << true << false;
    QTest::newRow("copy, delete source") << true << true;
    QTest::newRow("write") << false << false;
    QTest::newRow("write, delete source") << false << true;
}

void TestProcessThreadFullDisk::outputsFailCleanly()
{
    QFETCH(bool, light);
    QFETCH(bool, deleteSource);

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

    CWorkerRun run;
    QVERIFY(run.Run());
    QCOMPARE(run.Errors(), 3);
    QCOMPARE(run.Written(), 0);
    QCOMPARE(run.Images, 0);
    QCOMPARE(run.FileLinesWith("Processed"), 0);
    QCOMPARE(Entries(m_mount), QStringList{"filler"});
    for (int i = 0; i < photos.size(); ++i)
        QCOMPARE(Bytes(photos[i]), before[i]);
}

QTEST_GUILESS_MAIN(TestProcessThreadFullDisk)
#include "tst_processthread_fulldisk.moc"
