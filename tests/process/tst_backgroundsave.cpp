#include "engine/ImageManager.h"
#include "engine/formats/ImageWriter.h"
#include "engine/MagickSetup.h"
#include "process/BackgroundSave.h"
#include "support/MadePhotos.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Results encoded by a worker, written by it under a hidden name and synced and named on a
// thread of their own: the bytes that reach the disk are those a direct write gives, nothing is
// under the name before the save, a failed save keeps the older file under the name and leaves
// no temporary file, and saves come out in order.
class TestBackgroundSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void encodedBytesMatchADirectWrite_data();
    void encodedBytesMatchADirectWrite();
    void savesInOrderAndReportsFailure();
    void fullDiskKeepsTheOlderFile();
    void writtenFileWaitsUnderAHiddenName();

private:
    static QByteArray Bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static ImageWriter::SEncodedFile Encoded(const QString& path, const QByteArray& bytes)
    {
        return ImageWriter::WriteEncoded(path, bytes);
    }
    QTemporaryDir m_dir;
};

void TestBackgroundSave::initTestCase()
{
    MagickSetup::Initialize();
    QVERIFY(m_dir.isValid());
}

void TestBackgroundSave::encodedBytesMatchADirectWrite_data()
{
    QTest::addColumn<QString>("extension");
    QTest::newRow("jpeg") << "jpg";
    QTest::newRow("png") << "png";
}

void TestBackgroundSave::encodedBytesMatchADirectWrite()
{
    QFETCH(QString, extension);
    Magick::Image photo(Magick::Geometry(64, 48), Magick::Color("white"));
    photo.addNoise(Magick::GaussianNoise);
    // A write marks the image it writes: each write gets an engine of its own.
    CImageManager writer;
    writer.SetImage(photo);
    const QString direct = m_dir.filePath("direct." + extension);
    QVERIFY(writer.Write(direct));

    CImageManager engine;
    engine.SetImage(photo);

    std::vector<ImageWriter::SEncodedFile> kept;
    const QString later = m_dir.filePath("later." + extension);
    engine.KeepEncoded(&kept);
    QVERIFY(engine.Write(later));
    engine.KeepEncoded(nullptr);
    QVERIFY(!QFileInfo::exists(later));
    QCOMPARE(kept.size(), size_t(1));
    QCOMPARE(kept.front().Path, later);

    CBackgroundSave saver;
    saver.Start(std::move(kept));
    QVERIFY(saver.InHand());
    QVERIFY(saver.Finish());
    QVERIFY(!saver.InHand());
    QVERIFY(!Bytes(direct).isEmpty());
    // A PNG carries the second of its write: the two writes may fall on either side of one.
    if (extension == "png")
        QCOMPARE(TestSupport::withoutWriteTime(Bytes(later)), TestSupport::withoutWriteTime(Bytes(direct)));
    else
        QCOMPARE(Bytes(later), Bytes(direct));
}

void TestBackgroundSave::savesInOrderAndReportsFailure()
{
    const QString path = m_dir.filePath("order.jpg");
    CBackgroundSave saver;
    saver.Start({Encoded(path, "first")});
    // A second save finishes the first before it starts: the later bytes win.
    saver.Start({Encoded(path, "second")});
    QVERIFY(saver.Finish());
    QCOMPARE(Bytes(path), QByteArray("second"));

    // No folder to save into: the save fails, and the next one works again.
    const QString nowhere = m_dir.filePath("missing/out.jpg");
    saver.Start({Encoded(path, "third"), Encoded(nowhere, "lost"), Encoded(path, "not reached")});
    QVERIFY(!saver.Finish());
    QCOMPARE(Bytes(path), QByteArray("third"));
    saver.Start({Encoded(path, "fourth")});
    QVERIFY(saver.Finish());
    QCOMPARE(Bytes(path), QByteArray("fourth"));
    QCOMPARE(QDir(m_dir.path()).entryList(QStringList{".order*"}, QDir::Files | QDir::Hidden), QStringList());
}

void TestBackgroundSave::fullDiskKeepsTheOlderFile()
{
    CSmallDisk disk;
    const QString skip = disk.Mount(m_dir.filePath("full"), 128);
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    const QString path = disk.Folder() + "/out.jpg";
    {
        QFile older(path);
        QVERIFY(older.open(QIODevice::WriteOnly));
        QCOMPARE(older.write("older result"), qint64(12));
    }
    QVERIFY(disk.Fill(8 * 1024));
    CBackgroundSave saver;
    saver.Start({Encoded(path, QByteArray(64 * 1024, 'x'))});
    QVERIFY(!saver.Finish());
    QCOMPARE(Bytes(path), QByteArray("older result"));
    QCOMPARE(QDir(disk.Folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"filler", "out.jpg"}));
}

void TestBackgroundSave::writtenFileWaitsUnderAHiddenName()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("out.jpg");
    const auto hidden = [&dir] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); };
    {
        // The bytes are on disk under a hidden name at once; the name waits for the save.
        ImageWriter::SEncodedFile written = Encoded(path, "whole result");
        const QStringList names = hidden();
        QCOMPARE(names.size(), 1);
        QVERIFY(names.front().startsWith(".out.jpg"));
        QCOMPARE(Bytes(dir.filePath(names.front())), QByteArray("whole result"));
        QVERIFY(!QFileInfo::exists(path));
        // Dropped unsaved (a batch stopped), it leaves nothing behind.
    }
    QCOMPARE(hidden(), QStringList());

    CBackgroundSave saver;
    saver.Start({Encoded(path, "whole result")});
    QVERIFY(saver.Finish());
    QCOMPARE(hidden(), QStringList{"out.jpg"});
    QCOMPARE(Bytes(path), QByteArray("whole result"));
}

QTEST_GUILESS_MAIN(TestBackgroundSave)
#include "tst_backgroundsave.moc"
