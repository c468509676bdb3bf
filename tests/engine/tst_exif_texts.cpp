#include "ImageManagerTestSupport.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/ImageProperties.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// A JPEG read without ImageMagick turning its EXIF block into text properties (its APPn blocks
// skipped, then given back) must be the same photo as a plain read: the same blocks, the same
// orientation, resolution and unit, the same texts when a tag is asked for, and the same bytes
// once written.
class TestExifTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameAsPlainRead_data();
    void sameAsPlainRead();
    void engineWritesSameBytes_data();
    void engineWritesSameBytes();
    void exifLeftAsBlock();

private:
    void AddFiles();
    QTemporaryDir m_dir;
};

namespace {

using namespace ImageManagerTest;

QByteArray Segment(int marker, const QByteArray& payload)
{
    QByteArray segment;
    segment.append(char(0xFF)).append(char(marker));
    const int length = int(payload.size()) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xFF));
    return segment + payload;
}

// A small JPEG with the segments given put after its start marker (before) or after its frame
// header (after).
QByteArray Jpeg(const QList<QByteArray>& before, const QList<QByteArray>& after = {})
{
    Magick::Image plasma(Magick::Geometry(64, 48), Magick::Color("teal"));
    plasma.addNoise(Magick::GaussianNoise);
    plasma.quality(80);
    plasma.magick("JPEG");
    Magick::Blob blob;
    plasma.write(&blob);
    QByteArray data(static_cast<const char*>(blob.data()), qsizetype(blob.length()));
    int sof = 2;
    while (sof + 4 <= data.size()) {
        const int marker = uchar(data[sof + 1]);
        const int length = (uchar(data[sof + 2]) << 8) | uchar(data[sof + 3]);
        if (marker == 0xC0 || marker == 0xC2) {
            int end = sof + 2 + length;
            for (const QByteArray& s : after) {
                data.insert(end, s);
                end += int(s.size());
            }
            break;
        }
        sof += 2 + length;
    }
    int at = 2;
    for (const QByteArray& s : before) {
        data.insert(at, s);
        at += int(s.size());
    }
    return data;
}

void Put16(QByteArray& out, int value)
{
    out.append(char(value >> 8)).append(char(value & 0xFF));
}

void Put32(QByteArray& out, quint32 value)
{
    Put16(out, int(value >> 16));
    Put16(out, int(value & 0xFFFF));
}

// An EXIF block (big-endian) with orientation, resolutions (the horizontal one given twice, as
// some writers do) and the unit.
QByteArray Exif(int orientation, int unit, bool twoXResolutions)
{
    QByteArray tiff("MM\0\x2A", 4);
    Put32(tiff, 8);
    const int entries = 4;
    const int values = 8 + 2 + entries * 12 + 4;
    Put16(tiff, entries);
    auto entry = [&tiff](int tag, int type, quint32 count, quint32 value) {
        Put16(tiff, tag);
        Put16(tiff, type);
        Put32(tiff, count);
        Put32(tiff, value);
    };
    entry(0x011A, 5, twoXResolutions ? 2 : 1, values);
    entry(0x011B, 5, 1, values + 16);
    entry(0x0112, 3, 1, quint32(orientation) << 16);
    entry(0x0128, 3, 1, quint32(unit) << 16);
    Put32(tiff, 0);
    Put32(tiff, 300);
    Put32(tiff, 1);
    Put32(tiff, 7);
    Put32(tiff, 2);
    Put32(tiff, 118);
    Put32(tiff, 1);
    return QByteArray("Exif\0\0", 6) + tiff;
}

QByteArray Xmp(const QByteArray& body)
{
    return QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + body;
}

QStringList ExifTexts(MagickCore::Image* image)
{
    QStringList names;
    MagickCore::ResetImagePropertyIterator(image);
    while (const char* name = MagickCore::GetNextImageProperty(image)) {
        if (QByteArray(name).startsWith("exif:"))
            names << name;
    }
    return names;
}

Magick::Image PlainRead(const QString& path)
{
    Magick::Image image;
    try {
        image.read(Encoded(path).constData());
    } catch (const Magick::Warning&) {
    }
    return image;
}

Magick::Image LeanRead(const QString& path, bool* skipped = nullptr)
{
    QList<JpegHeader::SAppProfile> blocks;
    const bool skip = ImageInput::SkippableAppProfiles(Encoded(path), blocks);
    if (skipped)
        *skipped = skip;
    Magick::Image image;
    if (skip)
        image.defineValue("profile", "skip", "APP");
    try {
        image.read(Encoded(path).constData());
    } catch (const Magick::Warning&) {
    }
    if (skip)
        ImageInput::RestoreAppProfiles(image.image(), blocks);
    return image;
}

const char* const AskedTags[] = {
    "exif:Orientation", "exif:XResolution", "exif:YResolution", "exif:ResolutionUnit",
    "exif:DateTimeOriginal", "exif:Make", "exif:Model", "exif:GPSLatitude", "exif:GPSLatitudeRef",
    "exif:GPSAltitude", "exif:FNumber", "exif:ExposureTime", "exif:ISOSpeedRatings",
    "exif:PhotographicSensitivity", "exif:FocalLength", "exif:Flash", "exif:ColorSpace",
    "exif:Artist", "exif:Copyright", "exif:thumbnail:XResolution", "comment", "jpeg:colorspace",
    "jpeg:sampling-factor"};

}

void TestExifTexts::initTestCase()
{
    SetUpEngine();
    ResetOptions();
    QVERIFY(m_dir.isValid());
    auto save = [this](const QString& name, const QByteArray& bytes) {
        WriteFile(m_dir.filePath(name), bytes);
    };
    save("exif-cm-two-x.jpg", Jpeg({Segment(0xE1, Exif(6, 3, true))}));
    save("exif-inch.jpg", Jpeg({Segment(0xE1, Exif(8, 2, false)), Segment(0xFE, "a comment")}));
    save("xmp.jpg", Jpeg({Segment(0xE1, Exif(1, 2, false)), Segment(0xE1, Xmp("<x:xmpmeta>one</x:xmpmeta>"))}));
    save("xmp-twice.jpg", Jpeg({Segment(0xE1, Xmp("<a/>")), Segment(0xE1, Xmp("<b/>"))}));
    save("xmp-no-namespace-end.jpg", Jpeg({Segment(0xE1, "http://no-end")}));
    save("app-blocks.jpg", Jpeg({Segment(0xE3, "three"), Segment(0xEF, "fifteen"), Segment(0xE3, "again"),
                                 Segment(0xE1, "other APP1")},
                                {Segment(0xE5, "after the frame"), Segment(0xE1, Exif(3, 2, false))}));
    save("photoshop.jpg", Jpeg({Segment(0xE1, Exif(6, 2, false)), Segment(0xED, QByteArray("Photoshop 3.0\0", 14) + QByteArray(20, 'x')),
                                Segment(0xE1, Xmp("<x/>"))}));
    save("no-blocks.jpg", Jpeg({}));
}

void TestExifTexts::AddFiles()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("skips");
    for (const QString& folder : {QStringLiteral("camera"), QStringLiteral("orientation")}) {
        const QString dir = QStringLiteral(GLIMMERSET_TEST_DATA "/") + folder;
        const QStringList names = QDir(dir).entryList({"*.jpg"}, QDir::Files, QDir::Name);
        QVERIFY2(!names.isEmpty(), qPrintable("no photos in " + dir));
        // The Canon photo carries a Photoshop block: read as it is.
        for (const QString& name : names)
            QTest::newRow(qPrintable(folder + "/" + name)) << dir + "/" + name << !name.startsWith("canon");
    }
    QTest::newRow("other/cmyk-icc-in-segments.jpg")
        << TestSupport::dataFile("other/cmyk-icc-in-segments.jpg") << false;
    const QStringList made = QDir(m_dir.path()).entryList({"*.jpg"}, QDir::Files, QDir::Name);
    QVERIFY(made.size() >= 8);
    for (const QString& name : made)
        QTest::newRow(qPrintable(name)) << m_dir.filePath(name) << (name != "photoshop.jpg");
}

void TestExifTexts::sameAsPlainRead_data()
{
    AddFiles();
}

void TestExifTexts::sameAsPlainRead()
{
    QFETCH(QString, path);
    QFETCH(bool, skips);
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    Magick::Image plain = PlainRead(path);
    bool skipped = false;
    Magick::Image lean = LeanRead(path, &skipped);
    QCOMPARE(skipped, skips);
    QVERIFY(plain.isValid() && lean.isValid());
    QCOMPARE(int(lean.orientation()), int(plain.orientation()));
    QCOMPARE(lean.image()->x_resolution, plain.image()->x_resolution);
    QCOMPARE(lean.image()->y_resolution, plain.image()->y_resolution);
    QCOMPARE(int(lean.image()->units), int(plain.image()->units));
    QCOMPARE(Profiles(lean.image()), Profiles(plain.image()));
    for (const char* tag : AskedTags)
        QCOMPARE(QString::fromStdString(lean.attribute(tag)), QString::fromStdString(plain.attribute(tag)));
}

void TestExifTexts::engineWritesSameBytes_data()
{
    AddFiles();
}

void TestExifTexts::engineWritesSameBytes()
{
    QFETCH(QString, path);
    QByteArray written[2];
    bool ok[2] = {false, false};
    SImageProperties properties[2];
    for (int lean = 0; lean < 2; ++lean) {
        CImageManager engine;
        engine.SetExifTexts(lean == 0);
        QVERIFY(engine.Read(path));
        properties[lean] = engine.GetImageInfo();
        const QString out = m_dir.filePath(QString("written-%1.jpg").arg(lean));
        QFile::remove(out);
        // A block ImageMagick refused (a broken XMP document) fails the write either way.
        ok[lean] = engine.Write(out);
        QFile file(out);
        if (ok[lean]) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            written[lean] = file.readAll();
        }
    }
    QCOMPARE(ok[1], ok[0]);
    QVERIFY(!ok[0] || !written[0].isEmpty());
    QVERIFY2(written[0] == written[1], "the written files differ");
    QCOMPARE(properties[1].Orientation, properties[0].Orientation);
    QCOMPARE(properties[1].Width, properties[0].Width);
    QCOMPARE(properties[1].Height, properties[0].Height);
    QCOMPARE(properties[1].DateTime, properties[0].DateTime);
    QCOMPARE(properties[1].Position, properties[0].Position);
    QCOMPARE(properties[1].FNumber, properties[0].FNumber);
    QCOMPARE(properties[1].XResolution, properties[0].XResolution);
    QCOMPARE(properties[1].ResolutionUnit, properties[0].ResolutionUnit);
}

// The point of it: a camera photo's tags are not all turned into texts by the read.
void TestExifTexts::exifLeftAsBlock()
{
    // The Canon photo's EXIF block (with its maker note) on a photo of its own.
    QFile canon(TestSupport::dataFile("camera/canon-eos-rp-26mp.jpg"));
    QVERIFY(canon.open(QIODevice::ReadOnly));
    canon.read(2);
    const QByteArray head = canon.read(4);
    const int length = (uchar(head[2]) << 8) | uchar(head[3]);
    QCOMPARE(uchar(head[1]), uchar(0xE1));
    QVERIFY(length > 20000);
    const QString path = m_dir.filePath("canon-exif.jpg");
    WriteFile(path, Jpeg({Segment(0xE1, canon.read(length - 2))}));
    Magick::Image plain = PlainRead(path);
    const QStringList all = ExifTexts(plain.image());
    QVERIFY(all.contains("exif:MakerNote"));
    CImageManager engine;
    engine.SetExifTexts(false);
    QVERIFY(engine.Read(path));
    QVERIFY(engine.Image().profile("exif").length() > 0);
    // Only the tags the photo's details ask for.
    const QStringList asked = ExifTexts(engine.Image().image());
    QVERIFY2(!asked.contains("exif:MakerNote"), qPrintable(asked.join(' ')));
    QVERIFY2(asked.size() < all.size() / 2, qPrintable(asked.join(' ')));
}

QTEST_GUILESS_MAIN(TestExifTexts)
#include "tst_exif_texts.moc"
