#include "engine/MagickSetup.h"
#include "listview/ListItemTexts.h"
#include "listview/ListThumb.h"
#include "listview/ListThumbItem.h"
#include "model/FormatsEnum.h"
#include "model/UserProfile.h"

#include "TestPhotos.h"

#include <Magick++.h>

#include <QTemporaryDir>
#include <QtTest>

// The texts a photo row shows: each rule as a table, then the whole item from real files.
class TestListItemTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void fileSize_data();
    void fileSize();
    void dateTaken_data();
    void dateTaken();
    void camera_data();
    void camera();
    void dpi_data();
    void dpi();
    void orientationAndColour_data();
    void orientationAndColour();
    void splitPath_data();
    void splitPath();

    void itemFromCameraJpeg();
    void itemFromPngPerCentimetre();
    void unreadableFileKeepsTextsEmpty_data();
    void unreadableFileKeepsTextsEmpty();

private:
    QTemporaryDir dir;
};

void TestListItemTexts::initTestCase()
{
    QVERIFY(MagickSetup::Initialize());
    CFormatsEnum::GetInstance()->GenerateList();
    QVERIFY(dir.isValid());
}

void TestListItemTexts::cleanupTestCase()
{
    CUserProfile::GetInstance()->SetScriptRunning(true);
    CUserProfile::DeleteInstance();
    CFormatsEnum::DeleteInstance();
}

void TestListItemTexts::fileSize_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty file") << qint64(0) << "N/A";
    QTest::newRow("one byte") << qint64(1) << "0.00 KB";
    QTest::newRow("1536 bytes") << qint64(1536) << "1.50 KB";
    QTest::newRow("just below a megabyte") << qint64(1048575) << "1024.00 KB";
    QTest::newRow("one megabyte") << qint64(1048576) << "1.00 MB";
    QTest::newRow("26 MP camera file") << qint64(2695223) << "2.57 MB";
}

void TestListItemTexts::fileSize()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(ListItemTexts::FileSize(bytes), text);
}

void TestListItemTexts::dateTaken_data()
{
    QTest::addColumn<QString>("exif");
    QTest::addColumn<QString>("text");
    QTest::newRow("EXIF date, seconds dropped") << "2019:07:04 18:22:05" << "2019-07-04 18:22";
    QTest::newRow("midnight") << "2020:01:01 00:00:59" << "2020-01-01 00:00";
    QTest::newRow("no date: file time") << "" << "2021-03-05 07:08";
    QTest::newRow("garbled") << "xx" << "0000-00-00 00:00";
    QTest::newRow("date only") << "2019:07:04" << "2019-07-04 00:00";
}

void TestListItemTexts::dateTaken()
{
    QFETCH(QString, exif);
    QFETCH(QString, text);
    const QDateTime modified(QDate(2021, 3, 5), QTime(7, 8, 9));
    QCOMPARE(ListItemTexts::DateTaken(exif, modified), text);
}

void TestListItemTexts::camera_data()
{
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("text");
    QTest::newRow("Nikon repeats its make") << "NIKON CORPORATION" << "NIKON D750" << "NIKON D750";
    QTest::newRow("Canon repeats its make") << "Canon" << "Canon EOS 5D" << "Canon EOS 5D";
    QTest::newRow("Apple does not") << "Apple" << "iPhone 8" << "Apple iPhone 8";
    QTest::newRow("other case is another word") << "Canon" << "CANON EOS" << "Canon CANON EOS";
    QTest::newRow("model is only the make") << "PENTAX" << "PENTAX" << "PENTAX ";
    QTest::newRow("make only") << "Kodak" << "" << "Kodak ";
    QTest::newRow("model only") << "" << "DMC-FZ8" << " DMC-FZ8";
    QTest::newRow("neither") << "" << "" << "";
}

void TestListItemTexts::camera()
{
    QFETCH(QString, make);
    QFETCH(QString, model);
    QFETCH(QString, text);
    QCOMPARE(ListItemTexts::Camera(make, model), text);
}

void TestListItemTexts::dpi_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::newRow("72 per inch") << 72.0 << 72.0 << 1 << "72 x 72";
    QTest::newRow("71.5 rounds up") << 71.5 << 71.5 << 1 << "72 x 72";
    QTest::newRow("71.4 rounds down") << 71.4 << 71.4 << 1 << "71 x 71";
    // Per centimetre converts with 2.54 (28.35 per cm is 72 per inch).
    QTest::newRow("28.35 per centimetre") << 28.35 << 28.35 << 2 << "72 x 72";
    QTest::newRow("118.11 per centimetre") << 118.11 << 118.11 << 2 << "300 x 300";
    QTest::newRow("x and y differ") << 300.0 << 150.0 << 1 << "300 x 150";
    QTest::newRow("no density") << 0.0 << 0.0 << 0 << "0 x 0";
}

void TestListItemTexts::dpi()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QCOMPARE(ListItemTexts::Dpi(x, y, unit), text);
}

void TestListItemTexts::orientationAndColour_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<QString>("colour");
    QTest::newRow("0") << 0 << "" << "";
    QTest::newRow("1") << 1 << "Top-Left" << "sRGB";
    QTest::newRow("2") << 2 << "Top-Right" << "Uncalibrated";
    QTest::newRow("3") << 3 << "Bottom-Right" << "";
    QTest::newRow("4") << 4 << "Bottom-Left" << "";
    QTest::newRow("5") << 5 << "Left-Top" << "";
    QTest::newRow("6") << 6 << "Right-Top" << "";
    QTest::newRow("7") << 7 << "Right-Bottom" << "";
    QTest::newRow("8") << 8 << "Left-Bottom" << "";
    QTest::newRow("9") << 9 << "" << "";
}

void TestListItemTexts::orientationAndColour()
{
    QFETCH(int, value);
    QFETCH(QString, orientation);
    QFETCH(QString, colour);
    QCOMPARE(ListItemTexts::Orientation(value), orientation);
    QCOMPARE(ListItemTexts::ColorSpace(value), colour);
}

void TestListItemTexts::splitPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("folder");
    QTest::newRow("photo") << "/home/ana/Photos/beach.jpg" << "beach" << "JPG" << "/home/ana/Photos";
    QTest::newRow("two dots") << "/p/img.final.Tif" << "img.final" << "TIF" << "/p";
    QTest::newRow("dot in folder only") << "/p.q/README" << "README" << "" << "/p.q";
    QTest::newRow("back slash is part of a name") << "/p/a\\b.png" << "a\\b" << "PNG" << "/p";
}

void TestListItemTexts::splitPath()
{
    QFETCH(QString, path);
    SListThumbItem item;
    item.path = path;
    ListItemTexts::SplitPath(item);
    QTEST(item.name, "name");
    QTEST(item.ext, "ext");
    QTEST(item.folder, "folder");
}

void TestListItemTexts::itemFromCameraJpeg()
{
    TestPhotos::SExif exif;
    exif.make = "NIKON CORPORATION";
    exif.model = "NIKON D750";
    exif.dateTaken = "2019:07:04 18:22:05";
    exif.fNumber = {28, 10};
    exif.exposure = {1, 250};
    exif.iso = 400;
    exif.orientation = 6;
    exif.colorSpace = 1;
    exif.latitude = {{52, 1}, {31, 1}, {12, 1}};
    exif.latitudeRef = "N";
    exif.longitude = {{13, 1}, {24, 1}, {36, 1}};
    exif.longitudeRef = "E";
    exif.altitude = {1234, 10};
    const QString path = dir.filePath("d750.jpg");
    QVERIFY(TestPhotos::WriteJpeg(path, 640, 427, exif, QColor(40, 90, 160), 300));

    SListThumbItem item;
    item.path = path;
    CListThumb::FillItemInfo(item);
    QCOMPARE(item.dimensions, QString("427 x 640"));   // stored on its side: the size as shown
    QCOMPARE(item.dateTaken, QString("2019-07-04 18:22"));
    QCOMPARE(item.camera, QString("NIKON D750"));
    QCOMPARE(item.fStop, QString("f/2.8"));
    QCOMPARE(item.exposure, QString("1/250 sec"));
    QCOMPARE(item.iso, QString("ISO-400"));
    QCOMPARE(item.orientation, QString("Right-Top"));
    QCOMPARE(item.color, QString("sRGB"));
    QCOMPARE(item.dpi, QString("300 x 300"));
    QCOMPARE(item.altitude, QString("123.4 m"));
    QVERIFY2(item.coordinates.contains("52") && item.coordinates.contains("N")
                 && item.coordinates.contains("13") && item.coordinates.contains("E"),
             qPrintable(item.coordinates));
}

void TestListItemTexts::itemFromPngPerCentimetre()
{
    // 28.35 pixels per centimetre, stored in the PNG as pixels per metre: 72 dots per inch.
    const QString path = dir.filePath("scan.png");
    Magick::Image image(Magick::Geometry(50, 40), Magick::Color("white"));
    image.resolutionUnits(Magick::PixelsPerCentimeterResolution);
    // Magick++ 6 sets densities in whole numbers only.
    image.modifyImage();
    image.image()->x_resolution = 28.35;
    image.image()->y_resolution = 28.35;
    image.write(path.toStdString());

    SListThumbItem item;
    item.path = path;
    CListThumb::FillItemInfo(item);
    QCOMPARE(item.dimensions, QString("50 x 40"));
    QCOMPARE(item.dpi, QString("72 x 72"));
    // No EXIF date: the file's own time.
    QCOMPARE(item.dateTaken, QFileInfo(path).lastModified().toString("yyyy-MM-dd hh:mm"));
    QCOMPARE(item.camera, QString());
    QCOMPARE(item.color, QString());
}

void TestListItemTexts::unreadableFileKeepsTextsEmpty_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << "missing.jpg" << QByteArray();
    QTest::newRow("text named .jpg") << "notes.jpg" << QByteArray("just some words\n");
    QTest::newRow("truncated JPEG") << "cut.jpg" << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10);
}

void TestListItemTexts::unreadableFileKeepsTextsEmpty()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = dir.filePath(name);
    if (!bytes.isEmpty())
        QVERIFY(TestSupport::writeFile(path, bytes));
    SListThumbItem item;
    item.path = path;
    CListThumb::FillItemInfo(item);
    QCOMPARE(item.dimensions, QString());
    QCOMPARE(item.dateTaken, QString());
    QCOMPARE(item.dpi, QString());
    QCOMPARE(item.camera, QString());
}

QTEST_GUILESS_MAIN(TestListItemTexts)
#include "tst_listitemtexts.moc"
