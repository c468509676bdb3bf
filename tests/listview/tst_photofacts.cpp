#include "engine/PhotoInfoText.h"
#include "engine/ImageManager.h"
#include "engine/MagickSetup.h"
#include "engine/formats/PhotoSnapshot.h"
#include "listview/PhotoFacts.h"
#include "listview/ThumbnailImage.h"
#include "model/FormatsEnum.h"
#include "model/UserProfile.h"

#include <Magick++.h>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

// The lists read a photo's properties and tooltip without an image manager; what they read
// must be what the manager reads, for every kind of file a list may hold.
class TestPhotoFacts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameAsTheImageManager_data();
    void sameAsTheImageManager();
    void largeFileTellsItsReason();
    void jpegDetailsComeFromItsHead_data();
    void jpegDetailsComeFromItsHead();
    void infoTextOfFiles();

private:
    QTemporaryDir dir;
};

void TestPhotoFacts::initTestCase()
{
    QVERIFY(MagickSetup::Initialize());
    CFormatsEnum::GetInstance()->GenerateList();
    QVERIFY(dir.isValid());
    QFile text(dir.filePath(QStringLiteral("notes.jpg")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a photo\n");
}

void TestPhotoFacts::cleanupTestCase()
{
    CUserProfile::GetInstance()->SetScriptRunning(true);
    CUserProfile::DeleteInstance();
    CFormatsEnum::DeleteInstance();
}

void TestPhotoFacts::sameAsTheImageManager_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("readable");
    const QString data = QStringLiteral(GLIMMERSET_TEST_DATA "/");
    QTest::newRow("camera JPEG with GPS") << data + "camera/sony-hx5v-gps.jpg" << true;
    QTest::newRow("camera JPEG turned") << data + "camera/nikon-d3100-orient8.jpg" << true;
    QTest::newRow("PNG") << data + "other/alpha-dice.png" << true;
    QTest::newRow("RAW") << data + "raw/crw-canon-s40.crw" << true;
    QTest::newRow("text named .jpg") << dir.filePath(QStringLiteral("notes.jpg")) << false;
    QTest::newRow("missing") << dir.filePath(QStringLiteral("gone.jpg")) << false;
}

void TestPhotoFacts::sameAsTheImageManager()
{
    QFETCH(QString, path);
    QFETCH(bool, readable);
    CImageManager manager;
    const bool managerRead = manager.ReadProperties(path);
    SImageProperties properties;
    QCOMPARE(PhotoFacts::ReadProperties(path, properties), managerRead);
    QCOMPARE(managerRead, readable);
    const SImageProperties expected = manager.GetImageInfo();
    QCOMPARE(properties.Width, expected.Width);
    QCOMPARE(properties.Height, expected.Height);
    if (readable)
        QCOMPARE(PhotoFacts::InfoText(path), FormatPhotoInfoText(path, true, QFileInfo(path).size(), &expected));
}

// A photo followed by a 40 GiB hole (as large as a scan or a video given a photo's name): its
// details, tooltip and thumbnail are made without reading it, and the tooltip says why.
void TestPhotoFacts::largeFileTellsItsReason()
{
    const QString path = dir.filePath(QStringLiteral("followed-by-a-hole.jpg"));
    Magick::Image photo(Magick::Geometry(64, 48), Magick::Color("green"));
    photo.write(QFile::encodeName(path).constData());
    const qint64 size = qint64(40) << 30;
    QFile file(path);
    QVERIFY(file.resize(size));   // a hole: nothing is written to the disk
    SImageProperties properties;
    QVERIFY(!PhotoFacts::ReadProperties(path, properties));
    const QString reason = PhotoSnapshot::TooLargeReason(size, PhotoSnapshot::MostBytes());
    QVERIFY(reason.startsWith("larger than a photo may be (40960 MiB, at most "));
    QVERIFY2(PhotoFacts::InfoText(path).endsWith("\nNot read: " + reason), qPrintable(PhotoFacts::InfoText(path)));
    QVERIFY(ThumbnailImage::FromPhoto(path, 256).isNull());
}

// A JPEG's details lie in the markers in front of its picture data: the list reads that head
// (64 KiB, further for a longer header), not the whole file, and shows what the whole file gives.
void TestPhotoFacts::jpegDetailsComeFromItsHead_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("commentBytes");
    const QString data = QStringLiteral(GLIMMERSET_TEST_DATA "/camera/");
    QTest::newRow("camera JPEG") << data + "canon-eos-rp-26mp.jpg" << 0;
    QTest::newRow("camera JPEG turned, with GPS") << data + "iphone5-gps-orient3.jpg" << 0;
    QTest::newRow("header of 300 KB") << data + "sony-hx5v-gps.jpg" << 300000;
}

void TestPhotoFacts::jpegDetailsComeFromItsHead()
{
    QFETCH(QString, path);
    QFETCH(int, commentBytes);
    const QString copy = dir.filePath(QStringLiteral("head-%1.jpg").arg(QTest::currentDataTag()).replace(' ', '-'));
    QFile::remove(copy);
    if (commentBytes > 0) {
        Magick::Image photo(QFile::encodeName(path).constData());
        photo.comment(std::string(size_t(commentBytes), 'c'));
        photo.write(QFile::encodeName(copy).constData());
    } else {
        QVERIFY(QFile::copy(path, copy));
    }
    // 16 MiB after the picture, as large as a 24 MP photo's file: a whole read takes four pieces.
    QFile file(copy);
    QVERIFY(file.open(QIODevice::Append));
    QVERIFY(file.write(QByteArray(16 << 20, '\0')) == 16 << 20);
    file.close();

    const QByteArray name = QFile::encodeName(QFileInfo(copy).absoluteFilePath());
    SImageProperties whole;
    {
        const PhotoSnapshot::CHold hold;
        QVERIFY(PhotoSnapshot::Of(name)->Ok());
        QVERIFY(PhotoFacts::ReadProperties(copy, whole));
    }
    int laterPieces = 0;
    PhotoSnapshot::SetReadHookForTests([&](const QByteArray& file, int piece) {
        laterPieces += file == name && piece > 0 ? 1 : 0;
    });
    const auto unhook = qScopeGuard([] { PhotoSnapshot::SetReadHookForTests({}); });
    SImageProperties shown;
    QVERIFY(PhotoFacts::ReadProperties(copy, shown));
    QCOMPARE(laterPieces, 0);
    QVERIFY(whole.Width > 0);
    QCOMPARE(shown.Width, whole.Width);
    QCOMPARE(shown.Height, whole.Height);
    QCOMPARE(shown.Orientation, whole.Orientation);
    QCOMPARE(shown.Make, whole.Make);
    QCOMPARE(shown.Model, whole.Model);
    QCOMPARE(shown.DateTime, whole.DateTime);
    QCOMPARE(shown.Position, whole.Position);
    QCOMPARE(shown.Exposure, whole.Exposure);
    QVERIFY(!shown.Make.isEmpty());
}

void TestPhotoFacts::infoTextOfFiles()
{
    QCOMPARE(PhotoFacts::InfoText("/no/such/photo.jpg"), QString("Photo not found"));
    QFile empty(dir.filePath("empty.jpg"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(PhotoFacts::InfoText(empty.fileName()).startsWith("Name: empty\nType: JPG\nSize: N/A"));
    const QString text = PhotoFacts::InfoText(QStringLiteral(GLIMMERSET_TEST_DATA "/camera/olympus-c3000.jpg"));
    QVERIFY2(text.startsWith("Name: olympus-c3000\nType: JPG\nSize: 255.67 KB"), qPrintable(text));
}

QTEST_MAIN(TestPhotoFacts)
#include "tst_photofacts.moc"
