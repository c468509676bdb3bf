#include "ImageManagerTestSupport.h"
#include "engine/formats/ColorProfiles.h"
#include "engine/formats/ImageWriter.h"
#include "engine/formats/PhotoSnapshot.h"
#include "support/MadePhotos.h"

#include <QScopeGuard>
#include <QtTest>

#include <cstdio>

using namespace ImageManagerTest;

// Writing results: every writable format, the output options, atomic files, exact names.
class TestImageManagerWrite : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // A photo-like picture with noise, so sizes and compressions mean something.
    static Magick::Image Noisy(int w, int h)
    {
        Magick::Image image(Magick::Geometry(size_t(w), size_t(h)), Magick::Color("gray50"));
        image.addNoise(Magick::GaussianNoise);
        return image;
    }

private slots:
    void initTestCase() { SetUpEngine(); QVERIFY(dir.isValid()); }
    void init() { ResetOptions(); }

    void everyWritableFormat_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("coder");   // what the file reads back as
        const QList<QPair<QString, QString>> rows = {
            {"avif", "HEIC"}, {"bmp", "BMP"},  {"eps", "PS"},   {"pct", "PICT"}, {"gif", "GIF"},
            {"heif", "HEIC"}, {"heic", "HEIC"}, {"jp2", "JP2"}, {"jpt", "J2K"},  {"j2k", "J2K"},
            {"jpg", "JPEG"},  {"jpe", "JPEG"}, {"pcx", "PCX"},  {"pdf", "PDF"},  {"png", "PNG"},
            {"psd", "PSD"},   {"sgi", "SGI"},  {"tga", "TGA"},  {"tif", "TIFF"}, {"wbmp", "WBMP"},
            {"webp", "WEBP"},
        };
        for (const auto& row : rows)
            QTest::newRow(qPrintable(row.first)) << row.first << row.second;
    }
    void everyWritableFormat()
    {
        QFETCH(QString, extension);
        QFETCH(QString, coder);
        CImageManager manager;
        manager.SetImage(Noisy(48, 32));
        const QString out = dir.filePath("format." + extension);
        QVERIFY(manager.Write(out));
        Magick::Image back;
        back.ping(Encoded(out).constData());
        QCOMPARE(QString::fromStdString(back.magick()), coder);   // IM 6 reads AVIF as HEIC
        if (extension == "avif") {
            QFile file(out);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.read(12).mid(8), QByteArray("avif"));
        }
        if (coder != "PS" && coder != "PDF") {   // Ghostscript renders at its own density
            QCOMPARE(int(back.columns()), 48);
            QCOMPARE(int(back.rows()), 32);
        }
    }

    void unknownExtensionFails()
    {
        CImageManager manager;
        manager.SetImage(Noisy(8, 8));
        QVERIFY(!manager.Write(dir.filePath("x.pdd2")));
        QVERIFY(!manager.Write(dir.filePath("x.nef")));
        QVERIFY(!QFile::exists(dir.filePath("x.nef")));
    }

    void pngQualityFollowsCompression_data()
    {
        QTest::addColumn<int>("pngComp");
        QTest::addColumn<int>("quality");
        QTest::newRow("best compression") << 1 << 100;
        QTest::newRow("off") << 0 << 0;
    }
    void pngQualityFollowsCompression()
    {
        QFETCH(int, pngComp);
        QFETCH(int, quality);
        Options()->PNGComp = pngComp;
        Options()->Quality = 55;
        CImageManager manager;
        manager.SetImage(Noisy(16, 16));
        QVERIFY(manager.Write(dir.filePath("q.png")));
        QCOMPARE(int(manager.Image().quality()), quality);
    }

    void jpegQualityAndSizeLimit()
    {
        Magick::Image photo = Noisy(800, 600);
        Options()->Quality = 95;
        CImageManager manager;
        manager.SetImage(photo);
        QVERIFY(manager.Write(dir.filePath("plain.jpg")));
        const qint64 plain = QFileInfo(dir.filePath("plain.jpg")).size();
        QCOMPARE(int(ReadBack(dir.filePath("plain.jpg")).quality()), 95);

        Options()->FixedSize = true;
        Options()->FileSize = 60;
        manager.SetImage(photo);
        QVERIFY(manager.Write(dir.filePath("limited.jpg")));
        const qint64 limited = QFileInfo(dir.filePath("limited.jpg")).size();
        QVERIFY2(limited <= 60 * 1024 && limited < plain, qPrintable(QString::number(limited)));

        // Only the extension "jpg" gets the limit.
        manager.SetImage(photo);
        QVERIFY(manager.Write(dir.filePath("unlimited.jpeg")));
        QVERIFY(QFileInfo(dir.filePath("unlimited.jpeg")).size() > 60 * 1024);
    }

    void tiffCompression_data()
    {
        QTest::addColumn<int>("alg");
        QTest::addColumn<int>("compression");
        QTest::newRow("LZW") << 0 << int(Magick::LZWCompression);
        QTest::newRow("RLE") << 1 << int(Magick::RLECompression);
        QTest::newRow("Zip") << 2 << int(Magick::ZipCompression);
        QTest::newRow("JPEG") << 3 << int(Magick::JPEGCompression);
        QTest::newRow("Fax") << 4 << int(Magick::FaxCompression);
        QTest::newRow("Group4") << 5 << int(Magick::Group4Compression);
        QTest::newRow("none") << 6 << int(Magick::NoCompression);
    }
    void tiffCompression()
    {
        QFETCH(int, alg);
        QFETCH(int, compression);
        Options()->TiffAlg = alg;
        // Fax and Group 4 code bilevel pictures only; ImageMagick writes others uncompressed.
        if (alg == 4 || alg == 5)
            Options()->TiffType = 0;
        CImageManager manager;
        manager.SetImage(Noisy(32, 24));
        const QString out = dir.filePath(QString("c%1.tif").arg(alg));
        QVERIFY(manager.Write(out));
        const Magick::Image back = ReadBack(out);
        QCOMPARE(int(back.compressType()), compression);
        QCOMPARE(int(back.depth()) <= 8, true);
    }

    void pdfCompression_data()
    {
        QTest::addColumn<int>("alg");
        QTest::addColumn<QByteArray>("filter");
        QTest::newRow("JPEG") << 0 << QByteArray("/DCTDecode");
        QTest::newRow("LZW") << 1 << QByteArray("/LZWDecode");
        QTest::newRow("RLE") << 2 << QByteArray("/RunLengthDecode");
        QTest::newRow("Zip") << 3 << QByteArray("/FlateDecode");
    }
    void pdfCompression()
    {
        QFETCH(int, alg);
        QFETCH(QByteArray, filter);
        Options()->PdfAlg = alg;
        CImageManager manager;
        manager.SetImage(Noisy(32, 24));
        const QString out = dir.filePath(QString("c%1.pdf").arg(alg));
        QVERIFY(manager.Write(out));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.contains(filter));
    }

    void colourTypes_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("colorSpace");
        QTest::newRow("jpeg grey") << "jpg" << 0 << int(Magick::GRAYColorspace);
        QTest::newRow("jpeg rgb") << "jpg" << 1 << int(Magick::sRGBColorspace);
        QTest::newRow("jpeg cmyk") << "jpg" << 2 << int(Magick::CMYKColorspace);
        QTest::newRow("jpeg custom") << "jpg" << 3 << int(Magick::sRGBColorspace);
        QTest::newRow("tiff bilevel") << "tif" << 0 << int(Magick::GRAYColorspace);
        QTest::newRow("tiff rgb") << "tif" << 2 << int(Magick::sRGBColorspace);
        QTest::newRow("tiff cmyk") << "tif" << 4 << int(Magick::CMYKColorspace);
    }
    void colourTypes()
    {
        QFETCH(QString, extension);
        QFETCH(int, type);
        QFETCH(int, colorSpace);
        Options()->JpegType = type;
        Options()->TiffType = type;
        CImageManager manager;
        Magick::Image colour(Magick::Geometry(16, 16), Magick::Color("orange"));
        manager.SetImage(colour);
        const QString out = dir.filePath(QString("t%1.%2").arg(type).arg(extension));
        QVERIFY(manager.Write(out));
        QCOMPARE(int(ReadBack(out).colorSpace()), colorSpace);
    }

    void customProfileFallsBackToSrgb()
    {
        Options()->TiffType = 5;
        Options()->CustomProfile = dir.filePath("missing.icc");
        CColorProfiles::GetInstance()->ResetCustomProfile();
        CImageManager manager;
        manager.SetImage(Magick::Image(Magick::Geometry(8, 8), Magick::Color("red")));
        QVERIFY(manager.Write(dir.filePath("custom.tif")));
        const Magick::Blob written = ReadBack(dir.filePath("custom.tif")).profile("ICC");
        const Magick::Blob srgb = ReadBack(QString(GLIMMERSET_BIN_DIR) + "/Data/sRGB.icm").profile("ICC");
        QVERIFY(written.length() > 0);
        QCOMPARE(written.length(), srgb.length());
        CColorProfiles::GetInstance()->ResetCustomProfile();
    }

    // Another profile file chosen (or brought back by an undo or a loaded profile) is the one
    // the next output gets, without the slot being reset first.
    void customProfileFollowsItsFile()
    {
        CColorProfiles* profiles = CColorProfiles::GetInstance();
        const QString data = QString(GLIMMERSET_BIN_DIR) + "/Data/";
        const size_t srgb = ReadBack(data + "sRGB.icm").profile("ICC").length();
        const size_t press = ReadBack(data + "RSWOP.ICM").profile("ICC").length();
        QVERIFY(srgb != press);
        Options()->CustomProfile = data + "sRGB.icm";
        profiles->Load(CColorProfiles::Custom);
        QCOMPARE(profiles->Profile(CColorProfiles::Custom).length(), srgb);
        Options()->CustomProfile = data + "RSWOP.ICM";
        profiles->Load(CColorProfiles::Custom);
        QCOMPARE(profiles->Profile(CColorProfiles::Custom).length(), press);
        Options()->CustomProfile = data + "sRGB.icm";
        profiles->Load(CColorProfiles::Custom);
        QCOMPARE(profiles->Profile(CColorProfiles::Custom).length(), srgb);
        profiles->ResetCustomProfile();
    }

    // The custom profile is handed to ImageMagick as the bytes of one read of it, never by its
    // path: ImageMagick maps a file it reads, and one cut short under the map ended the run by
    // SIGBUS. Here the profile's name (a link) is turned to an empty file while it is read: the
    // read keeps the version it opened, and that profile is the one the output gets.
    void customProfileIsTheVersionRead()
    {
        const QString data = QString(GLIMMERSET_BIN_DIR) + "/Data/";
        const QString press = dir.filePath("press.icc");
        const QString empty = dir.filePath("empty.icc");
        const QString custom = dir.filePath("custom.icc");
        for (const QString& file : {press, empty, custom, custom + ".new"})
            QFile::remove(file);
        QVERIFY(QFile::copy(data + "RSWOP.ICM", press));
        QVERIFY(TestSupport::writeFile(empty, QByteArray()));
        QVERIFY(QFile::link(press, custom));
        const QByteArray name = QFile::encodeName(custom);
        bool turned = false;
        PhotoSnapshot::SetReadHookForTests([&](const QByteArray& file, int) {
            if (file != name || turned)
                return;
            turned = QFile::link(empty, custom + ".new")
                     && ::rename(QFile::encodeName(custom + ".new").constData(), name.constData()) == 0;
        });
        const auto noHook = qScopeGuard([] { PhotoSnapshot::SetReadHookForTests({}); });
        CColorProfiles* profiles = CColorProfiles::GetInstance();
        Options()->TiffType = 5;
        Options()->CustomProfile = custom;
        profiles->ResetCustomProfile();
        CImageManager manager;
        manager.SetImage(Magick::Image(Magick::Geometry(8, 8), Magick::Color("red")));
        QVERIFY(manager.Write(dir.filePath("custom.tif")));
        QVERIFY(turned);
        QCOMPARE(QFileInfo(custom).size(), 0);
        const Magick::Blob wanted = ReadBack(press).profile("ICC");
        const Magick::Blob written = ReadBack(dir.filePath("custom.tif")).profile("ICC");
        QVERIFY(wanted.length() > 0);
        QCOMPARE(written.length(), wanted.length());
        profiles->ResetCustomProfile();
    }

    void cmykSourceBackToItsOwnProfile()
    {
        Options()->JpegType = 2;
        CImageManager manager;
        QVERIFY(manager.Read(TestSupport::dataFile("other/cmyk-icc-in-segments.jpg")));
        const size_t own = manager.SourceProfile().length();
        QVERIFY(manager.Write(dir.filePath("cmyk.jpg")));
        const Magick::Image back = ReadBack(dir.filePath("cmyk.jpg"));
        QCOMPARE(back.colorSpace(), Magick::CMYKColorspace);
        QCOMPARE(back.profile("ICC").length(), own);
    }

    void softwareTag_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("attribute");
        QTest::newRow("jpg") << "jpg" << "exif:Software";
        QTest::newRow("png") << "png" << "exif:Software";
        QTest::newRow("tif") << "tif" << "tiff:software";
    }
    void softwareTag()
    {
        QFETCH(QString, extension);
        QFETCH(QString, attribute);
        CImageManager manager;
        manager.SetImage(Noisy(16, 16));
        const QString out = dir.filePath("sw." + extension);
        QVERIFY(manager.Write(out));
        QCOMPARE(QString::fromStdString(ReadBack(out).attribute(attribute.toStdString())),
                 QString("Glimmerset"));
    }

    void cameraExifKeptWithSoftware()
    {
        CImageManager manager;
        QVERIFY(manager.Read(TestSupport::dataFile("camera/olympus-c3000.jpg")));
        QVERIFY(manager.Write(dir.filePath("camera.jpg")));
        QVERIFY(manager.ReadProperties(dir.filePath("camera.jpg")));
        QCOMPARE(manager.GetImageInfo().Model, QString("C3000Z"));
        QCOMPARE(manager.GetImageInfo().Exposure, QString("1/100 sec"));
        QCOMPARE(QString::fromStdString(ReadBack(dir.filePath("camera.jpg")).attribute("exif:Software")),
                 QString("Glimmerset"));
    }

    void interlace()
    {
        Options()->Interlaced = 1;
        CImageManager manager;
        manager.SetImage(Noisy(32, 32));
        QVERIFY(manager.Write(dir.filePath("progressive.jpg")));
        QVERIFY(ReadBack(dir.filePath("progressive.jpg")).interlaceType() != Magick::NoInterlace);
    }

    void namesAreWrittenVerbatim_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("percent d") << "name%d.png";
        QTest::newRow("url escape") << "photo%20one.jpg";
        QTest::newRow("brackets") << "page[1].tif";
        QTest::newRow("coder-like") << "png:shot.png";
    }
    void namesAreWrittenVerbatim()
    {
        QFETCH(QString, name);
        CImageManager manager;
        manager.SetImage(Noisy(8, 8));
        const QString out = dir.filePath(name);
        QVERIFY(manager.Write(out));
        QVERIFY(QFileInfo(out).isFile());
        QVERIFY(!QFile::exists(dir.filePath("name0.png")));
    }

    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir own;
        const QString out = own.filePath("result.webp");
        WriteFile(out, "old contents");
        CImageManager manager;
        // WebP cannot hold a picture wider than 16383 pixels: the encoder fails.
        manager.SetImage(Magick::Image(Magick::Geometry(20000, 1), Magick::Color("red")));
        QVERIFY(!manager.Write(out));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old contents"));
        QCOMPARE(QDir(own.path()).entryList(QDir::Files), QStringList{"result.webp"});

        QVERIFY(!manager.Write(own.filePath("fresh.webp")));
        QVERIFY(!QFile::exists(own.filePath("fresh.webp")));
        // A folder in the way, or a missing folder, fails cleanly too.
        QDir(own.path()).mkdir("taken.png");
        manager.SetImage(Noisy(8, 8));
        QVERIFY(!manager.Write(own.filePath("taken.png")));
        QVERIFY(!manager.Write(own.filePath("no/such/folder.png")));
        // An empty image writes nothing.
        CImageManager empty;
        QVERIFY(!empty.Write(own.filePath("empty.png")));
        QVERIFY(!QFile::exists(own.filePath("empty.png")));
    }

    void pagesSeparate()
    {
        QTemporaryDir own;
        WriteThreePageTiff(own.filePath("src.tif"));
        Options()->MultipageWrite = 0;
        CImageManager manager;
        QVERIFY(manager.ReadAllPages(own.filePath("src.tif")));
        QVERIFY(manager.WritePages(own.filePath("out.png"), false));
        for (int i = 0; i < 3; ++i)
            QVERIFY(QFileInfo(own.filePath(QString("out-%1.png").arg(i))).isFile());
        QCOMPARE(int(ReadBack(own.filePath("out-2.png")).columns()), 20);
        QVERIFY(manager.Pages().empty());
    }

    void pagesFlattenedAndFirst()
    {
        QTemporaryDir own;
        WriteThreePageTiff(own.filePath("src.tif"));
        Options()->MultipageWrite = 1;
        CImageManager flat;
        QVERIFY(flat.ReadAllPages(own.filePath("src.tif")));
        QVERIFY(flat.WritePages(own.filePath("flat.tif"), false));
        QCOMPARE(flat.GetPageCount(own.filePath("flat.tif")), 1);
        QCOMPARE(int(ReadBack(own.filePath("flat.tif")).columns()), 40);

        Options()->MultipageWrite = 2;
        CImageManager first;
        QVERIFY(first.ReadAllPages(own.filePath("src.tif")));
        QVERIFY(first.WritePages(own.filePath("first.tif"), false));
        QCOMPARE(first.GetPageCount(own.filePath("first.tif")), 1);
        QCOMPARE(int(ReadBack(own.filePath("first.tif")).columns()), 40);
        QVERIFY(!QFile::exists(own.filePath("first-1.tif")));
    }

    void singleDocumentHoldsEveryPage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("extension");
        for (int mode = 0; mode < 3; ++mode) {
            QTest::newRow(qPrintable(QString("tif mode %1").arg(mode))) << mode << "tif";
            QTest::newRow(qPrintable(QString("pdf mode %1").arg(mode))) << mode << "pdf";
        }
        QTest::newRow("gif mode 0") << 0 << "gif";
    }
    void singleDocumentHoldsEveryPage()
    {
        QFETCH(int, mode);
        QFETCH(QString, extension);
        QTemporaryDir own;
        for (int i = 0; i < 3; ++i)
            Magick::Image(Magick::Geometry(20 + i, 10), Magick::Color("red"))
                .write(Encoded(own.filePath(QString("p%1.png").arg(i))).constData());
        Options()->MultipageWrite = mode;
        CImageManager manager;
        for (int i = 0; i < 3; ++i)
            QVERIFY(manager.ReadAsPage(own.filePath(QString("p%1.png").arg(i))));
        QVERIFY(!manager.Image().isValid());
        const QString out = own.filePath("document." + extension);
        QVERIFY(manager.WritePages(out, true));
        QCOMPARE(manager.GetPageCount(out), 3);
        QVERIFY(manager.Pages().empty());
    }

    void failedPagesWriteKeepsThePages()
    {
        CImageManager manager;
        manager.Pages().push_back(Magick::Image(Magick::Geometry(20000, 1), Magick::Color("red")));
        manager.Pages().push_back(Magick::Image(Magick::Geometry(20000, 1), Magick::Color("red")));
        QVERIFY(!manager.WritePages(dir.filePath("too-wide.webp"), false));
        QVERIFY(!QFile::exists(dir.filePath("too-wide-0.webp")));
        QCOMPARE(int(manager.Pages().size()), 2);
    }
};

QTEST_GUILESS_MAIN(TestImageManagerWrite)
#include "tst_imagemanager_write.moc"
