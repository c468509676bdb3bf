#include "FilterTestImages.h"
#include "ImageManagerTestSupport.h"
#include "engine/formats/ExifThumbnail.h"
#include "engine/formats/PixelAccess.h"
#include "support/DeclaredSizes.h"

#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <libexif/exif-data.h>
#include <libexif/exif-loader.h>

using namespace FilterTest;
using namespace ImageManagerTest;

namespace {

// A bold line in the colour at the grid position, 20 px in from the edges, no outline or shadow.
SFilterRecord TextRecord(int position, QRgb colour)
{
    return Record(FilterId::Text,
                  {1, double(position), 20, 20, 0, 0, 0, 0, 0, 30, 1, 0, 0, 0, double(colour), 0, 0,
                   0, 0, double(qRgb(0, 0, 0)), 0, 0, 0, double(qRgb(255, 255, 255)), 0, 10, 0,
                   double(qRgb(0, 0, 0)), 50, 15, 315, 5},
                  {QStringLiteral("Glimmerset"), QStringLiteral("Arial"), QString()});
}

// The logo file at its own size in the middle of the photo, no outline or shadow.
SFilterRecord LogoRecord(const QString& file)
{
    return Record(FilterId::Logo,
                  {4, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, double(qRgb(0, 0, 0)), 10, 1, 0,
                   double(qRgb(0, 0, 0)), 50, 15, 315, 5},
                  {file});
}

// The written file as a viewer that ignores the orientation tag shows it (and, with tag 1, as
// every other viewer does).
Magick::Image StoredPixels(const QString& path)
{
    return ReadBack(path);
}

QString OrientationTag(const Magick::Image& image)
{
    return QString::fromStdString(image.attribute("EXIF:Orientation"));
}

// The box of pixels whose colour differs clearly between the two pictures.
QRect ChangedArea(const Magick::Image& a, const Magick::Image& b)
{
    const QByteArray pa = PixelAccess::Read(a, "RGB");
    const QByteArray pb = PixelAccess::Read(b, "RGB");
    const int w = int(a.columns());
    QRect box;
    for (int i = 0; i + 2 < pa.size() && i + 2 < pb.size(); i += 3) {
        int d = 0;
        for (int c = 0; c < 3; ++c)
            d += qAbs(int(uchar(pa[i + c])) - int(uchar(pb[i + c])));
        if (d > 150)
            box |= QRect((i / 3) % w, (i / 3) / w, 1, 1);
    }
    return box;
}

QString Photo(const QString& kind, int orientation)
{
    return TestSupport::dataFile(QStringLiteral("orientation/orient%1-%2.jpg").arg(orientation).arg(kind));
}

// The Orientation entry of an EXIF block as it is stored (libexif set not to mend it).
struct SOrientationEntry
{
    int Format = 0;
    int Components = 0;
    int Value = 0;
};
SOrientationEntry OrientationEntry(const QByteArray& block)
{
    SOrientationEntry found;
    ExifData* data = exif_data_new();
    exif_data_unset_option(data, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(data, reinterpret_cast<const unsigned char*>(block.constData()), unsigned(block.size()));
    if (ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION)) {
        found.Format = entry->format;
        found.Components = int(entry->components);
        if (entry->size >= 2)
            found.Value = exif_get_short(entry->data, exif_data_get_byte_order(data));
    }
    exif_data_unref(data);
    return found;
}

// The data of a PNG's first chunk of that type, as stored.
QByteArray PngChunk(const QString& path, const QByteArray& type)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray png = file.readAll();
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const qsizetype length = qFromBigEndian<quint32>(png.constData() + at);
        if (png.mid(at + 4, 4) == type)
            return png.mid(at + 8, length);
        at += length + 12;
    }
    return {};
}

// The EXIF block of a written JPEG or PNG file (a PNG's eXIf chunk behind the header libexif
// looks for, unless it has one).
QByteArray ExifOfFile(const QString& path)
{
    if (path.endsWith(QLatin1String(".png"))) {
        const QByteArray chunk = PngChunk(path, "eXIf");
        return chunk.startsWith(QByteArrayLiteral("Exif\0\0")) ? chunk : QByteArrayLiteral("Exif\0\0") + chunk;
    }
    ExifLoader* loader = exif_loader_new();
    exif_loader_write_file(loader, Encoded(path).constData());
    const unsigned char* bytes = nullptr;
    unsigned int size = 0;
    exif_loader_get_buf(loader, &bytes, &size);
    const QByteArray block(reinterpret_cast<const char*>(bytes), int(size));
    exif_loader_unref(loader);
    return block;
}

// A PNG of the sideways JPEG: ImageMagick writes its EXIF block as an eXIf chunk after the
// picture data; first puts the chunk in front of it, as phones write it.
void WriteSidewaysPng(const QString& path, bool first)
{
    Magick::Image jpeg(Photo(QStringLiteral("landscape"), 6).toStdString());
    Magick::Blob blob;
    jpeg.magick("PNG");
    jpeg.write(&blob);
    QByteArray png(static_cast<const char*>(blob.data()), int(blob.length()));
    QList<QByteArray> chunks;
    for (int at = 8; at + 12 <= png.size();) {
        const int length = int(qFromBigEndian<quint32>(png.constData() + at));
        chunks << png.mid(at, length + 12);
        at += length + 12;
    }
    QByteArray exif;
    for (const QByteArray& chunk : chunks)
        if (chunk.mid(4, 4) == "eXIf")
            exif = chunk;
    QVERIFY(!exif.isEmpty());
    if (first) {
        chunks.removeAll(exif);
        chunks.insert(1, exif);
    }
    WriteFile(path, png.left(8) + chunks.join());
}

// The TIFF part of the orientation 6 landscape photo's EXIF block (big-endian; its one
// Orientation entry SHORT 1 of value 6), and where that entry starts in it.
QByteArray SidewaysTiff(qsizetype* entry)
{
    QFile file(Photo(QStringLiteral("landscape"), 6));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const qsizetype app1 = bytes.indexOf(QByteArray("\xff\xe1", 2));
    const int length = (uchar(bytes[app1 + 2]) << 8) | uchar(bytes[app1 + 3]);
    const QByteArray tiff = bytes.mid(app1 + 4 + 6, length - 2 - 6);
    *entry = tiff.indexOf(QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06", 10));
    return tiff;
}

// A PNG of the orientation 6 photo's stored pixels with exif as its eXIf chunk, in front of the
// picture data.
void WritePngWithExif(const QString& path, const QByteArray& exif)
{
    Magick::Image stored(Photo(QStringLiteral("landscape"), 6).toStdString());
    stored.strip();
    Magick::Blob blob;
    stored.magick("PNG");
    stored.write(&blob);
    const QByteArray png(static_cast<const char*>(blob.data()), int(blob.length()));
    const int ihdr = 8 + 12 + int(qFromBigEndian<quint32>(png.constData() + 8));
    WriteFile(path, png.left(ihdr) + DeclaredSizes::PngChunk("eXIf", exif) + png.mid(ihdr));
}

} // namespace

// Photos a camera stored sideways or mirrored are edited and written as they are seen.
class TestUprightPhotos : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        SetUpEngine();
        QVERIFY(dir.isValid());
        WriteSidewaysPng(dir.filePath("sideways-last.png"), false);
        WriteSidewaysPng(dir.filePath("sideways-first.png"), true);
    }
    void init() { ResetOptions(); }

    // A PNG stored sideways is turned like a JPEG, in the batch and the preview, and written
    // with a well-formed orientation 1, as a JPEG and as a PNG.
    void sidewaysPngIsTurned_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QString>("output");
        for (const char* source : {"sideways-last.png", "sideways-first.png"}) {
            QTest::addRow("%s, batch, jpg", source) << source << false << "jpg";
            QTest::addRow("%s, batch, png", source) << source << false << "png";
            QTest::addRow("%s, preview", source) << source << true << "";
        }
    }
    void sidewaysPngIsTurned()
    {
        QFETCH(QString, source);
        QFETCH(bool, preview);
        QFETCH(QString, output);
        CImageManager manager;
        manager.SetPreviewMode(preview);
        QVERIFY(manager.Read(dir.filePath(source)));
        const Magick::Image upright(Photo(QStringLiteral("landscape"), 1).toStdString());
        QCOMPARE(int(manager.Image().columns()), int(upright.columns()));
        QCOMPARE(int(manager.Image().rows()), int(upright.rows()));
        const double same = Difference(manager.Image(), upright);
        QVERIFY2(same < 8, qPrintable(QString::number(same)));
        if (output.isEmpty())
            return;
        const QString out = dir.filePath(source + "-out." + output);
        QVERIFY(manager.Write(out));
        const SOrientationEntry tag = OrientationEntry(ExifOfFile(out));
        QCOMPARE(tag.Format, int(EXIF_FORMAT_SHORT));
        QCOMPARE(tag.Components, 1);
        QCOMPARE(tag.Value, 1);
        QVERIFY2(Difference(ReadBack(out), upright) < 8, "the written photo is upright");
    }

    // The orientation a photo is written with is the one of its pixels, read one way by every
    // reader: a tag the rule takes turns the photo and is written as 1; a tag it does not take
    // (no valid value, several values, an absurd count, behind a doubled Exif header) leaves the
    // photo as stored, written with 1. Read both ways (batch and preview), written as a JPEG and
    // as a PNG.
    void writtenOrientationIsThePixels_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("turned");   // shown upright, else as stored
        QTest::addColumn<QString>("output");
        for (const char* output : {"jpg", "png"}) {
            QTest::addRow("PNG, eXIf behind an Exif header, %s", output) << "exif-header.png" << true << output;
            QTest::addRow("PNG, eXIf behind two Exif headers, %s", output) << "two-exif-headers.png" << false << output;
            QTest::addRow("JPEG, LONG 0x00060006, %s", output) << "long-invalid.jpg" << false << output;
            QTest::addRow("PNG, count 0xFFFFFFFF, %s", output) << "count-all-ones.png" << false << output;
            QTest::addRow("JPEG, two values, %s", output) << "two-values.jpg" << false << output;
        }
    }
    void writtenOrientationIsThePixels()
    {
        QFETCH(QString, file);
        QFETCH(bool, turned);
        QFETCH(QString, output);
        qsizetype entry = -1;
        const QByteArray tiff = SidewaysTiff(&entry);
        QVERIFY(entry > 0);
        const QString source = dir.filePath(file);
        if (file == "exif-header.png") {
            WritePngWithExif(source, QByteArrayLiteral("Exif\0\0") + tiff);
        } else if (file == "two-exif-headers.png") {
            WritePngWithExif(source, QByteArrayLiteral("Exif\0\0Exif\0\0") + tiff);
        } else if (file == "count-all-ones.png") {
            // The count would put the values elsewhere: the value field then holds an offset,
            // here of the entry's own type (3, a half turn).
            QByteArray edited = tiff;
            edited.replace(entry + 4, 8, QByteArray("\xff\xff\xff\xff\x00\x00\x00", 7) + char(entry + 2));
            WritePngWithExif(source, edited);
        } else {
            QFile photo(Photo(QStringLiteral("landscape"), 6));
            QVERIFY(photo.open(QIODevice::ReadOnly));
            QByteArray bytes = photo.readAll();
            const QByteArray single("\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00", 12);
            QCOMPARE(bytes.count(single), 1);
            bytes.replace(single, file == "long-invalid.jpg"
                                      ? QByteArray("\x01\x12\x00\x04\x00\x00\x00\x01\x00\x06\x00\x06", 12)
                                      : QByteArray("\x01\x12\x00\x03\x00\x00\x00\x02\x00\x06\x00\x00", 12));
            WriteFile(source, bytes);
        }
        const Magick::Image expected(Photo(QStringLiteral("landscape"), turned ? 1 : 6).toStdString());
        const QSize shown(int(expected.columns()), int(expected.rows()));

        CImageManager ping;
        QVERIFY(ping.ReadProperties(source));
        QCOMPARE(QSize(int(ping.GetImageInfo().Width), int(ping.GetImageInfo().Height)), shown);
        CImageManager preview;
        preview.SetPreviewMode(true);
        QVERIFY(preview.Read(source));
        QVERIFY2(Difference(preview.Image(), expected) < 8, "the preview shows the photo as it is written");

        CImageManager manager;
        QVERIFY(manager.Read(source));
        const QString out = dir.filePath(file + "-out." + output);
        QVERIFY(manager.Write(out));
        const Magick::Image back = ReadBack(out);
        QCOMPARE(QSize(int(back.columns()), int(back.rows())), shown);
        QVERIFY2(Difference(back, expected) < 8, "the written pixels");
        // The camera's block is kept, its tag (as libexif reads it) saying 1.
        const SOrientationEntry tag = OrientationEntry(ExifOfFile(out));
        QCOMPARE(tag.Format, int(EXIF_FORMAT_SHORT));
        QCOMPARE(tag.Components, 1);
        QCOMPARE(tag.Value, 1);
    }

    void textLandsBottomRightAsShown_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("orientation");
        for (const char* kind : {"landscape", "portrait"})
            for (int o = 0; o <= 8; ++o)
                QTest::addRow("%s %d", kind, o) << QString(kind) << o;
    }
    void textLandsBottomRightAsShown()
    {
        QFETCH(QString, kind);
        QFETCH(int, orientation);
        CImageManager plain;
        QVERIFY(plain.Read(Photo(kind, orientation)));
        CImageManager marked(plain);
        QVERIFY(marked.ApplyFilter(TextRecord(8, qRgb(255, 0, 0))));
        const QString plainOut = dir.filePath(QStringLiteral("plain-%1-%2.jpg").arg(kind).arg(orientation));
        const QString markedOut = dir.filePath(QStringLiteral("marked-%1-%2.jpg").arg(kind).arg(orientation));
        QVERIFY(plain.Write(plainOut));
        QVERIFY(marked.Write(markedOut));

        const Magick::Image shown = StoredPixels(markedOut);
        // The file says its pixels are upright (a photo without the tag keeps what it had).
        if (orientation >= 2)
            QCOMPARE(OrientationTag(shown), QStringLiteral("1"));
        const Magick::Image upright(Photo(kind, 1).toStdString());
        QCOMPARE(int(shown.columns()), int(upright.columns()));
        QCOMPARE(int(shown.rows()), int(upright.rows()));
        const double same = Difference(StoredPixels(plainOut), upright);
        QVERIFY2(same < 8, qPrintable(QString::number(same)));

        const QRect text = ChangedArea(StoredPixels(plainOut), shown);
        const int w = int(shown.columns());
        const int h = int(shown.rows());
        QVERIFY2(!text.isEmpty() && text.right() < w - 10 && text.bottom() < h - 10
                     && text.left() > w / 2 && text.top() > h * 3 / 4 && text.width() > 2 * text.height(),
                 qPrintable(QStringLiteral("text at %1,%2 %3x%4 in %5x%6")
                                .arg(text.x()).arg(text.y()).arg(text.width()).arg(text.height())
                                .arg(w).arg(h)));
    }

    void propertiesGiveTheShownSize_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("stored as shown") << "orientation/orient1-portrait.jpg" << QSize(1200, 1800);
        QTest::newRow("turned 180") << "orientation/orient3-portrait.jpg" << QSize(1200, 1800);
        QTest::newRow("orientation 6") << "orientation/orient6-portrait.jpg" << QSize(1200, 1800);
        QTest::newRow("orientation 8") << "orientation/orient8-landscape.jpg" << QSize(1800, 1200);
        QTest::newRow("camera, orientation 8") << "camera/nikon-d3100-orient8.jpg" << QSize(3072, 4608);
        QTest::newRow("PNG, orientation 6 after the picture") << dir.filePath("sideways-last.png") << QSize(1800, 1200);
        QTest::newRow("PNG, orientation 6 in front") << dir.filePath("sideways-first.png") << QSize(1800, 1200);
    }
    void propertiesGiveTheShownSize()
    {
        QFETCH(QString, file);
        QFETCH(QSize, shown);
        const QString path = QFileInfo(file).isAbsolute() ? file : TestSupport::dataFile(file);
        CImageManager ping;
        QVERIFY(ping.ReadProperties(path));
        QCOMPARE(QSize(int(ping.GetImageInfo().Width), int(ping.GetImageInfo().Height)), shown);
        QSize decoded;
        QVERIFY(ping.DecodedBytes(path, SReducedDecode(), false, &decoded) > 0);
        QCOMPARE(decoded, shown);
        // The batch read, the preview read and its cached copy agree.
        for (const bool preview : {false, true, true}) {
            CImageManager read;
            read.SetPreviewMode(preview);
            QVERIFY(read.Read(path));
            QCOMPARE(QSize(int(read.Image().columns()), int(read.Image().rows())), shown);
            QCOMPARE(QSize(int(read.GetImageInfo().Width), int(read.GetImageInfo().Height)), shown);
        }
    }

    void reducedDecodeOfATurnedPhoto_data()
    {
        QTest::addColumn<bool>("autoRotate");
        QTest::newRow("turned on reading") << false;
        QTest::newRow("with an Auto Rotate before") << true;
    }
    void reducedDecodeOfATurnedPhoto()
    {
        // The hint is in the stored orientation (1200 × 1800), fitted to the shown 1800 × 1200.
        QFETCH(bool, autoRotate);
        const QString photo = Photo(QStringLiteral("landscape"), 6);
        QList<SFilterRecord> list;
        if (autoRotate)
            list << Record(FilterId::AutoRotate, {}, {});
        list << Record(FilterId::Resize, {600, 0, 1, 1, 0, 0}, {});
        SReducedDecode plan;
        QVERIFY(CImageManager::PlanReducedDecode(photo, list, plan));
        QCOMPARE(plan.Hint, QSize(400, 600));
        CImageManager fast;
        fast.SetReducedDecode(plan);
        QVERIFY(fast.Read(photo));
        QCOMPARE(QSize(int(fast.GetImageInfo().Width), int(fast.GetImageInfo().Height)), QSize(1800, 1200));
        list[plan.ResizeIndex] = plan.Resize;
        for (const SFilterRecord& r : list)
            QVERIFY(fast.ApplyFilter(r));
        QCOMPARE(QSize(int(fast.Image().columns()), int(fast.Image().rows())), QSize(600, 400));
        const Magick::Image upright(Photo(QStringLiteral("landscape"), 1).toStdString());
        const double same = Difference(fast.Image(), upright);
        QVERIFY2(same < 8, qPrintable(QString::number(same)));
    }

    void uprightPhotoWritesTheSameBytes()
    {
        // A photo stored upright is written exactly as before: no tag is added or changed (a tag
        // of no valid value, as 0, is written as 1).
        for (const QString& file : {QStringLiteral("orientation/orient1-landscape.jpg"),
                                    QStringLiteral("orientation/orient0-portrait.jpg")}) {
            CImageManager manager;
            QVERIFY(manager.Read(TestSupport::dataFile(file)));
            const QString out = dir.filePath(QStringLiteral("same.jpg"));
            QVERIFY(manager.Write(out));
            const Magick::Image back = ReadBack(out);
            const QString tag = OrientationTag(Magick::Image(TestSupport::dataFile(file).toStdString()));
            QCOMPARE(OrientationTag(back), tag == "0" ? QStringLiteral("1") : tag);
        }
    }

    void cameraThumbnailTurnsWithThePhoto()
    {
        // The picture the camera embeds is stored as the photo was: it turns with it, so that
        // file browsers that show it show the written photo upright too.
        CImageManager manager;
        QVERIFY(manager.Read(TestSupport::dataFile("camera/nikon-d3100-orient8.jpg")));
        const QString out = dir.filePath(QStringLiteral("camera-thumbnail.jpg"));
        QVERIFY(manager.Write(out));
        CExifThumbReader reader;
        QVERIFY(reader.Load(out));
        QCOMPARE(reader.orientation, 1);
        QCOMPARE(QSize(reader.width, reader.height), QSize(120, 160));
        QCOMPARE(QString::fromStdString(ReadBack(out).attribute("EXIF:Model")), QStringLiteral("NIKON D3100"));
    }

    void colourMarksOnAGreyPhoto_data()
    {
        QTest::addColumn<bool>("logo");
        QTest::addColumn<int>("jpegType");
        QTest::addColumn<bool>("colour");   // whether the mark keeps its colour in the file
        QTest::newRow("blue logo, RGB output") << true << 1 << true;
        QTest::newRow("red text, RGB output") << false << 1 << true;
        QTest::newRow("blue logo, greyscale output") << true << 0 << false;
    }
    void colourMarksOnAGreyPhoto()
    {
        QFETCH(bool, logo);
        QFETCH(int, jpegType);
        QFETCH(bool, colour);
        const QString grey = dir.filePath(QStringLiteral("grey.jpg"));
        {
            Magick::Image photo(Magick::Geometry(400, 300), Magick::Color("gray60"));
            photo.type(Magick::GrayscaleType);
            photo.write(Encoded(grey).constData());
        }
        const QString blue = dir.filePath(QStringLiteral("blue.png"));
        QImage mark(120, 60, QImage::Format_ARGB32);
        mark.fill(QColor(0, 0, 255));
        QVERIFY(mark.save(blue));

        Options()->JpegType = jpegType;
        CImageManager manager;
        QVERIFY(manager.Read(grey));
        QCOMPARE(manager.Image().colorSpace(), Magick::GRAYColorspace);
        QVERIFY(manager.ApplyFilter(logo ? LogoRecord(blue) : TextRecord(4, qRgb(255, 0, 0))));
        const QString out = dir.filePath(QStringLiteral("grey-marked.jpg"));
        QVERIFY(manager.Write(out));

        const Magick::Image back = ReadBack(out);
        QCOMPARE(back.colorSpace() == Magick::GRAYColorspace, !colour);
        // The strongest colour anywhere in the file: the mark's, or none at all.
        const QByteArray rgb = PixelAccess::Read(back, "RGB");
        int most = 0;
        for (int i = 0; i + 2 < rgb.size(); i += 3) {
            const int r = uchar(rgb[i]), g = uchar(rgb[i + 1]), b = uchar(rgb[i + 2]);
            most = std::max(most, logo ? b - std::max(r, g) : r - std::max(g, b));
        }
        if (colour)
            QVERIFY2(most > 200, qPrintable(QString::number(most)));
        else
            QVERIFY2(most < 10, qPrintable(QString::number(most)));
        // The grey photo around the mark is still the same grey.
        const QRgb corner = PixelAccess::PixelAt(back, 2, 2);
        QVERIFY2(qAbs(qRed(corner) - 153) <= 3 && qRed(corner) == qGreen(corner) && qGreen(corner) == qBlue(corner),
                 qPrintable(QString::number(corner, 16)));
    }

    void greyPhotoWithoutMarksStaysGrey()
    {
        // A crop or resize draws no colour: the photo is not made RGB for it.
        const QString grey = dir.filePath(QStringLiteral("grey-plain.jpg"));
        Magick::Image photo(Magick::Geometry(400, 300), Magick::Color("gray60"));
        photo.type(Magick::GrayscaleType);
        photo.write(Encoded(grey).constData());
        CImageManager manager;
        QVERIFY(manager.Read(grey));
        QVERIFY(manager.ApplyFilter(Record(FilterId::Resize, {200, 0, 1, 1, 0, 0}, {})));
        QCOMPARE(manager.Image().colorSpace(), Magick::GRAYColorspace);
    }
};

QTEST_MAIN(TestUprightPhotos)
#include "tst_upright_photos.moc"
