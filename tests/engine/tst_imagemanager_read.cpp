#include "ImageManagerTestSupport.h"
#include "engine/formats/PhotoProperties.h"
#include "support/MadePhotos.h"

#include <QtTest>
#include <sys/stat.h>

using namespace ImageManagerTest;

// Reading photos and their properties with real ImageMagick on real camera files.
class TestImageManagerRead : public QObject
{
    Q_OBJECT

    QTemporaryDir made;   // photos made here: damaged, cut off, animated, misnamed
    QString damagedPhoto, truncatedPhoto, animatedGif, jpegNamedPng;

private slots:
    void initTestCase()
    {
        SetUpEngine();
        QVERIFY(made.isValid());
        const QByteArray damaged = TestSupport::damagedScan(
            TestSupport::readFile(TestSupport::dataFile("camera/olympus-c3000.jpg")));
        damagedPhoto = made.filePath("damaged.jpg");
        QVERIFY(!damaged.isEmpty() && TestSupport::writeFile(damagedPhoto, damaged));
        const QByteArray plain = TestSupport::madeJpeg(300, 300);
        truncatedPhoto = made.filePath("truncated.jpg");
        QVERIFY(TestSupport::writeFile(truncatedPhoto, plain.left(plain.size() / 2)));
        // Six frames of different colours on one 320x240 canvas.
        std::vector<Magick::Image> frames;
        for (const char* colour : {"red", "orange", "yellow", "green", "blue", "purple"}) {
            frames.emplace_back(Magick::Geometry(320, 240), Magick::Color(colour));
            frames.back().animationDelay(20);
        }
        animatedGif = made.filePath("animated.gif");
        Magick::writeImages(frames.begin(), frames.end(), Encoded(animatedGif).constData(), true);
        // A camera JPEG with GPS under a PNG name.
        jpegNamedPng = made.filePath("this-is-a-jpeg.png");
        QVERIFY(QFile::copy(TestSupport::dataFile("camera/iphone5-gps-orient3.jpg"), jpegNamedPng));
    }
    void init() { ResetOptions(); }

    // ---- property texts from EXIF attribute texts
    void propertyTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("expected");
        QTest::newRow("f 28/10") << "F" << "28/10" << "" << "f/2.8";
        QTest::newRow("f 4/1") << "F" << "4/1" << "" << "f/4";
        QTest::newRow("f 11/1") << "F" << "11/1" << "" << "f/11";
        QTest::newRow("f 0/0") << "F" << "0/0" << "" << "";
        QTest::newRow("f 28/0") << "F" << "28/0" << "" << "";
        QTest::newRow("f single number") << "F" << "4" << "" << "";
        QTest::newRow("exp 1/250") << "E" << "1/250" << "" << "1/250 sec";
        QTest::newRow("exp 1/4000") << "E" << "1/4000" << "" << "1/4E+03 sec";
        QTest::newRow("exp 10/1600") << "E" << "10/1600" << "" << "1/160 sec";
        QTest::newRow("exp 2/1") << "E" << "2/1" << "" << "2 sec";
        QTest::newRow("exp 13/10") << "E" << "13/10" << "" << "1.3 sec";
        QTest::newRow("exp 1/1") << "E" << "1/1" << "" << "1 sec";
        QTest::newRow("exp 0/1") << "E" << "0/1" << "" << "";
        QTest::newRow("exp 1/0") << "E" << "1/0" << "" << "";
        QTest::newRow("alt below sea") << "A" << "123/1" << "1" << "-123.0 m";
        QTest::newRow("alt above sea") << "A" << "123/1" << "0" << "123.0 m";
        QTest::newRow("alt fraction") << "A" << "2543/10" << "" << "254.3 m";
        QTest::newRow("alt 5/0") << "A" << "5/0" << "0" << "";
        QTest::newRow("gps integers") << "G" << "52/1, 31/1, 12/1" << "N"
                                      << QString::fromUtf8("52°31'12\"N");
        QTest::newRow("gps seconds fraction") << "G" << "52/1, 31/1, 1234/100" << "N"
                                              << QString::fromUtf8("52°31'12.34\"N");
        QTest::newRow("gps decimal minutes") << "G" << "52/1, 3112/100, 0/1" << "N"
                                             << QString::fromUtf8("52°31'7.2\"N");
        QTest::newRow("gps two parts") << "G" << "52/1, 31/1" << "N" << "";
        QTest::newRow("gps zero denominator") << "G" << "52/1, 31/0, 12/1" << "N" << "";
    }
    void propertyTexts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, value);
        QFETCH(QString, reference);
        QFETCH(QString, expected);
        QString text;
        if (kind == "F") text = PropertyTexts::FNumber(value);
        if (kind == "E") text = PropertyTexts::Exposure(value);
        if (kind == "A") text = PropertyTexts::Altitude(value, reference);
        if (kind == "G") text = PropertyTexts::Coordinate(value, reference);
        QCOMPARE(text, expected);
    }

    // ---- real camera photos
    void cameraProperties_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("fnumber");
        QTest::addColumn<QString>("exposure");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("position");
        QTest::newRow("Olympus") << "camera/olympus-c3000.jpg" << QSize(1280, 960) << "2021:10:25 10:07:56"
            << "C3000Z" << "f/2.8" << "1/100 sec" << "ISO-100" << 1 << "";
        QTest::newRow("Kodak without ISO") << "camera/kodak-dc280-no-iso.jpg" << QSize(1760, 1168)
            << "2021:03:11 19:05:46" << "KODAK DC280 ZOOM DIGITAL CAMERA" << "f/3" << "1/30 sec" << "" << 1 << "";
        // ImageMagick 6 finds only IFD0 in this camera's EXIF block: no date, exposure or GPS.
        QTest::newRow("Sony, IFD0 only") << "camera/sony-hx5v-gps.jpg" << QSize(730, 547)
            << "" << "DSC-HX5V" << "" << "" << "" << 1 << "";
        QTest::newRow("iPhone with GPS, orientation 3") << "camera/iphone5-gps-orient3.jpg" << QSize(3264, 2448)
            << "2012:09:29 16:11:25" << "iPhone 5" << "f/2.4" << "1/1.7E+03 sec" << "ISO-50" << 3
            << QString::fromUtf8("47°37'37.8\"N 122°20'14.4\"W");
        // Stored 4608 x 3072 on its side: its size as it is shown.
        QTest::newRow("Nikon orientation 8") << "camera/nikon-d3100-orient8.jpg" << QSize(3072, 4608)
            << "2020:07:15 08:36:27" << "NIKON D3100" << "f/4" << "1/50 sec" << "ISO-100" << 8 << "";
        QTest::newRow("orientation 0, no camera") << "orientation/orient0-landscape.jpg" << QSize(1800, 1200)
            << "" << "" << "" << "" << "" << 0 << "";
    }
    void cameraProperties()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(QString, date);
        QFETCH(QString, model);
        QFETCH(QString, fnumber);
        QFETCH(QString, exposure);
        QFETCH(QString, iso);
        QFETCH(int, orientation);
        QFETCH(QString, position);
        CImageManager manager;
        QVERIFY(manager.ReadProperties(TestSupport::dataFile(file)));
        const SImageProperties p = manager.GetImageInfo();
        QCOMPARE(QSize(int(p.Width), int(p.Height)), size);
        QCOMPARE(p.DateTime, date);
        QCOMPARE(p.Model, model);
        QCOMPARE(p.FNumber, fnumber);
        QCOMPARE(p.Exposure, exposure);
        QCOMPARE(p.ISO, iso);
        QCOMPARE(p.Orientation, orientation);
        QCOMPARE(p.Position, position);
        QVERIFY(!manager.Image().isValid());   // a ping never replaces the current image
    }

    void fullReadMatchesPing()
    {
        CImageManager manager;
        QVERIFY(manager.Read(TestSupport::dataFile("camera/iphone5-gps-orient3.jpg")));
        const SImageProperties p = manager.GetImageInfo();
        QCOMPARE(int(manager.Image().columns()), 3264);
        QCOMPARE(p.Make, QString("Apple"));
        QCOMPARE(p.Latitude, QString::fromUtf8("47°37'37.8\"N"));
        QVERIFY(!p.Altitude.isEmpty());
        QCOMPARE(p.ResolutionUnit, 1);
        QCOMPARE(p.XResolution, 72.0);
    }

    void propertiesClearedBetweenReads()
    {
        const QString iphone = TestSupport::dataFile("camera/iphone5-gps-orient3.jpg");
        const QString dng = TestSupport::dataFile("raw/dng-lossy-canon-6d.dng");
        CImageManager manager;
        QVERIFY(manager.Read(iphone));
        QVERIFY(!manager.GetImageInfo().Position.isEmpty());
        QVERIFY(manager.Read(TestSupport::dataFile("other/alpha-dice.png")));
        const SImageProperties p = manager.GetImageInfo();
        QCOMPARE(p.Position, QString());
        QCOMPARE(p.Make, QString());
        QCOMPARE(p.Exposure, QString());
        QCOMPARE(p.Orientation, 0);
        QCOMPARE(int(p.Width), 200);

        // Multi-page and RAW reads start clean too.
        QVERIFY(manager.ReadProperties(iphone));
        QTemporaryDir dir;
        WriteThreePageTiff(dir.filePath("pages.tif"));
        QVERIFY(manager.ReadAllPages(dir.filePath("pages.tif")));
        QCOMPARE(manager.GetImageInfo().Position, QString());
        QCOMPARE(int(manager.GetImageInfo().Width), 40);

        QVERIFY(manager.Read(iphone));
        QVERIFY(manager.Read(dng));
        QCOMPARE(manager.GetImageInfo().Position, QString());
        QCOMPARE(manager.GetImageInfo().FNumber, QString());
        QCOMPARE(manager.GetImageInfo().Make, QString("Canon"));
        QVERIFY(!manager.IsSourceCMYK());
    }

    void rawRead()
    {
        const QString dng = TestSupport::dataFile("raw/dng-lossy-canon-6d.dng");
        CImageManager manager;
        QVERIFY(manager.ReadProperties(dng));
        QCOMPARE(int(manager.GetImageInfo().Width), 1224);
        QCOMPARE(manager.GetImageInfo().DateTime, QString("2019:06:06 07:29:51"));
        QVERIFY(manager.Read(dng));
        QCOMPARE(int(manager.Image().columns()), 1224);
        QCOMPARE(QString::fromStdString(manager.Image().attribute("EXIF:DateTimeOriginal")),
                 QString("2019:06:06 07:29:51"));
    }

    void readerChoice_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("reader");
        QTest::newRow("NEF") << "/x/photo.NEF" << 2;
        QTest::newRow("nef") << "/x/photo.nef" << 2;
        QTest::newRow("Nef") << "/x/photo.Nef" << 2;
        QTest::newRow("no dot") << "archive" << 1;
        QTest::newRow("jpg") << "x.jpg" << 1;
        QTest::newRow("dng") << "a.b/c.dng" << 2;
    }
    void readerChoice()
    {
        QFETCH(QString, path);
        QFETCH(int, reader);
        QCOMPARE(CImageManager().GetReader(path), reader);
    }

    // ---- colour: a CMYK source is converted to sRGB through the colour profiles
    void cmykWithEmbeddedProfile()
    {
        CImageManager manager;
        QVERIFY(manager.Read(TestSupport::dataFile("other/cmyk-icc-in-segments.jpg")));
        QVERIFY(manager.IsSourceCMYK());
        QVERIFY(manager.SourceProfile().length() > 100000);   // the joined SWOP profile
        QCOMPARE(manager.Image().colorSpace(), Magick::sRGBColorspace);
        QCOMPARE(int(manager.Image().columns()), 140);
    }

    void cmykWithoutProfile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("cmyk-no-profile.jpg");
        Magick::Image cmyk(Magick::Geometry(16, 16), Magick::Color("white"));
        cmyk.colorSpace(Magick::CMYKColorspace);
        // Pure cyan ink: C full, M, Y, K none.
        cmyk.fillColor(Magick::Color(65535, 0, 0, 0));
        cmyk.draw(Magick::DrawableRectangle(0, 0, 15, 15));
        cmyk.strip();
        cmyk.write(Encoded(file).constData());

        CImageManager manager;
        QVERIFY(manager.Read(file));
        QVERIFY(manager.IsSourceCMYK());
        QCOMPARE(manager.SourceProfile().length(), size_t(0));
        QCOMPARE(manager.Image().colorSpace(), Magick::sRGBColorspace);
        // Through the SWOP press profile cyan ink is a mid blue-green, not the naive 0,255,255.
        const Magick::ColorRGB c = manager.Image().pixelColor(8, 8);
        QVERIFY2(c.red() < 0.2 && c.green() > 0.5 && c.green() < 0.8 && c.blue() > 0.85,
                 qPrintable(QString("%1 %2 %3").arg(c.red()).arg(c.green()).arg(c.blue())));
    }

    // ---- multi-page files
    void multipage()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("pages.tif");
        WriteThreePageTiff(file);
        CImageManager manager;
        QCOMPARE(manager.GetPageCount(file), 3);

        QVERIFY(manager.Read(file));   // first frame only
        QCOMPARE(int(manager.Image().columns()), 40);
        QVERIFY(!manager.IsPagesMode());

        Options()->MultipageWrite = 0;
        QVERIFY(manager.ReadAllPages(file));
        QCOMPARE(int(manager.Pages().size()), 3);
        QCOMPARE(int(manager.Pages()[2].columns()), 20);
        QVERIFY(manager.IsPagesMode());

        Options()->MultipageWrite = 1;
        QVERIFY(manager.ReadAllPages(file));
        QCOMPARE(int(manager.Pages().size()), 3);
        QCOMPARE(int(manager.Image().columns()), 40);   // flattened onto the first page's canvas
        const Magick::ColorRGB topLeft = manager.Image().pixelColor(0, 0);
        QVERIFY(topLeft.blue() > 0.9 && topLeft.red() < 0.1);   // the last page lies on top
    }

    void realMultipageFiles()
    {
        CImageManager manager;
        const QString tiff = TestSupport::dataFile("other/five-pages-mixed.tif");
        QCOMPARE(manager.GetPageCount(tiff), 5);
        QCOMPARE(manager.GetPageCount(animatedGif), 6);
        QCOMPARE(manager.GetPageCount(TestSupport::dataFile("camera/olympus-c3000.jpg")), 1);
        // RAW files count as one page without asking ImageMagick.
        QCOMPARE(manager.GetPageCount(TestSupport::dataFile("raw/dng-lossy-canon-6d.dng")), 1);
        QVERIFY(manager.Read(animatedGif));
        QCOMPARE(int(manager.Image().columns()), 320);

        // An unknown TIFF tag only raises a metadata warning: all five pages are read, with
        // their mixed sizes and compressions.
        Options()->MultipageWrite = 0;
        QVERIFY(manager.ReadAllPages(tiff));
        QCOMPARE(int(manager.Pages().size()), 5);
        QCOMPARE(int(manager.Pages()[1].columns()), 4670);
        QCOMPARE(int(manager.Pages()[4].rows()), 2200);
    }

    void applyToMultipageModes()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("pages.tif");
        WriteThreePageTiff(file);
        SFilterRecord border;
        border.Id = FilterId::SimpleBorder;
        border.Values[0] = 2; border.Values[4] = 0; border.Values[5] = 0xffffffff; border.Values[6] = 1;
        border.Active = true;

        for (int mode : {0, 2}) {
            Options()->MultipageWrite = mode;
            CImageManager manager;
            QVERIFY(manager.ReadAllPages(file));
            QVERIFY(manager.ApplyFilterToMultipage(border));
            QCOMPARE(int(manager.Pages()[0].columns()), 44);
            QCOMPARE(int(manager.Pages()[1].columns()), mode == 0 ? 34 : 30);
        }
    }

    // ---- bad input: a clean false, never a crash
    void badInput_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty path") << "empty";
        QTest::newRow("missing file") << "missing";
        QTest::newRow("zero bytes") << "zero";
        QTest::newRow("text named jpg") << "text";
        QTest::newRow("directory") << "directory";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("symlink to fifo") << "fifolink";
        QTest::newRow("coder prefix") << "coder";
        QTest::newRow("jpeg named nef") << "jpegnef";
        QTest::newRow("svg named png") << "svg";
        QTest::newRow("truncated raw") << "crw";
        QTest::newRow("unsupported dng") << "jxldng";
    }
    void badInput()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path;
        if (kind == "missing") path = dir.filePath("nothing.jpg");
        if (kind == "zero") { path = dir.filePath("zero.jpg"); WriteFile(path, QByteArray()); }
        if (kind == "text") { path = dir.filePath("text.jpg"); WriteFile(path, "hello, not a photo\n"); }
        if (kind == "directory") { path = dir.filePath("folder.jpg"); QDir().mkpath(path); }
        if (kind == "fifo" || kind == "fifolink") {
            const QString fifo = dir.filePath("pipe.jpg");
            QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            path = fifo;
            if (kind == "fifolink") {
                path = dir.filePath("link.jpg");
                QVERIFY(QFile::link(fifo, path));
            }
        }
        if (kind == "coder") path = "text:" + TestSupport::dataFile("README.md");
        if (kind == "jpegnef") path = TestSupport::dataFile("bad/jpeg-named.nef");
        if (kind == "svg") {
            path = dir.filePath("drawing.png");
            WriteFile(path, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>");
        }
        if (kind == "crw") path = TestSupport::dataFile("bad/crw-header-only.crw");
        if (kind == "jxldng") path = TestSupport::dataFile("bad/dng-jpegxl.dng");

        CImageManager manager;
        QVERIFY(!manager.Read(path));
        QVERIFY(!manager.Image().isValid());
        QVERIFY(!manager.ReadAllPages(path));
        if (kind != "crw" && kind != "jxldng")   // a RAW header alone still identifies
            QVERIFY(!manager.ReadProperties(path));
        if (kind != "jpegnef" && kind != "crw" && kind != "jxldng")
            QCOMPARE(manager.GetPageCount(path), 0);
    }

    void damagedJpegs_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("truncated") << truncatedPhoto << QSize(300, 300);
        QTest::newRow("corrupt data") << damagedPhoto << QSize(1280, 960);
    }
    void damagedJpegs()
    {
        // A decoder warning keeps the picture for a single read; the page list refuses it.
        QFETCH(QString, file);
        QFETCH(QSize, size);
        CImageManager manager;
        QVERIFY(manager.Read(file));
        QCOMPARE(QSize(int(manager.Image().columns()), int(manager.Image().rows())), size);
        QVERIFY(!manager.ReadAllPages(file));
    }

    void truncatedCopyOfARealPhoto()
    {
        QTemporaryDir dir;
        QFile source(TestSupport::dataFile("camera/olympus-c3000.jpg"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        for (int keep : {2, 100, 1000, int(bytes.size()) / 2}) {
            const QString path = dir.filePath(QString("cut%1.jpg").arg(keep));
            WriteFile(path, bytes.left(keep));
            CImageManager manager;
            manager.Read(path);          // must not crash; a header-only file fails
            manager.ReadProperties(path);
            manager.GetPageCount(path);
        }
        CImageManager manager;
        QVERIFY(!manager.Read(dir.filePath("cut2.jpg")));
    }

    void lyingExtensionReadsByContent()
    {
        CImageManager manager;
        QVERIFY(manager.Read(jpegNamedPng));
        QCOMPARE(int(manager.Image().columns()), 3264);
        QVERIFY(!manager.GetImageInfo().Position.isEmpty());
    }

    void emptyPathTrace()
    {
        CImageManager manager;
        QVERIFY(!manager.ReadMagick(QString()));
        QVERIFY(!manager.ReadProperties(QString()));
    }
};

QTEST_GUILESS_MAIN(TestImageManagerRead)
#include "tst_imagemanager_read.moc"
