// The one rule by which every reader takes a photo's orientation from its EXIF block, beside
// what ImageMagick's own read makes of the same tag (the whole read then follows the rule).
#include "ImageManagerTestSupport.h"
#include "engine/formats/ExifOrientation.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ImageManagerTest;

namespace {

// An EXIF block of one IFD0 entry, Orientation of the given type, count and value field, in the
// byte order given ("MM" or "II"), behind the "Exif\0\0" header.
QByteArray Block(const QByteArray& order, quint16 type, quint32 count, quint32 field)
{
    const bool big = order == "MM";
    QByteArray tiff = order;
    auto putShort = [&](quint16 v) {
        const char b[2] = {char(big ? v >> 8 : v), char(big ? v : v >> 8)};
        tiff.append(b, 2);
    };
    auto putLong = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            tiff.append(char(v >> (big ? 24 - 8 * i : 8 * i)));
    };
    putShort(42);
    putLong(8);
    putShort(1);
    putShort(0x0112);
    putShort(type);
    putLong(count);
    // A SHORT's value lies in the field's first two bytes; of more than two, the field is the
    // offset of the values.
    if ((type == 3 || type == 8) && count <= 2) {
        putShort(quint16(field));
        putShort(0);
    } else {
        putLong(field);
    }
    putLong(0);
    tiff.append(QByteArray("\x00\x02\x00\x07", 4));   // what an offset into the block finds
    return QByteArrayLiteral("Exif\0\0") + tiff;
}

// A JPEG of the upright orientation photo carrying block as its one APP1 block.
QByteArray JpegWith(const QByteArray& block)
{
    QFile file(TestSupport::dataFile("orientation/orient1-landscape.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    const qsizetype app1 = bytes.indexOf(QByteArray("\xff\xe1", 2));
    const int length = (uchar(bytes[app1 + 2]) << 8) | uchar(bytes[app1 + 3]);
    QByteArray segment("\xff\xe1", 2);
    segment.append(char((block.size() + 2) >> 8)).append(char((block.size() + 2) & 0xff));
    return bytes.replace(app1, 2 + length, segment + block);
}

} // namespace

class TestExifOrientation : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        SetUpEngine();
        QVERIFY(dir.isValid());
    }

    void rule_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<int>("orientation");   // the rule's
        QTest::addColumn<int>("magick");        // ImageMagick's own read of the tag (-1: not checked)
        QTest::newRow("SHORT 6, big-endian") << Block("MM", 3, 1, 6) << 6 << 6;
        QTest::newRow("SHORT 8, little-endian") << Block("II", 3, 1, 8) << 8 << 8;
        QTest::newRow("SHORT 3 without the Exif header") << Block("MM", 3, 1, 3).mid(6) << 3 << -1;
        QTest::newRow("signed SHORT 6: ImageMagick turns by it") << Block("MM", 8, 1, 6) << 6 << 6;
        QTest::newRow("signed SHORT -6") << Block("II", 8, 1, 0xFFFA) << 0 << -6;
        QTest::newRow("LONG 6") << Block("MM", 4, 1, 6) << 6 << 6;
        QTest::newRow("LONG 0x00060006") << Block("MM", 4, 1, 0x00060006) << 0 << 0x00060006;
        QTest::newRow("SHORT 0") << Block("MM", 3, 1, 0) << 0 << 0;
        QTest::newRow("SHORT 9") << Block("II", 3, 1, 9) << 0 << 9;
        QTest::newRow("SHORT of two values") << Block("MM", 3, 2, 6) << 0 << 6;
        QTest::newRow("SHORT of count 0xFFFFFFFF, field an offset") << Block("MM", 3, 0xFFFFFFFF, 26) << 0 << 0;
        QTest::newRow("SHORT of count 3, values at an offset") << Block("MM", 3, 3, 26) << 0 << -1;
        QTest::newRow("SHORT of count 0") << Block("II", 3, 0, 6) << 0 << -1;
        QTest::newRow("ASCII") << Block("MM", 2, 1, 0x36000000) << 0 << -1;
        QTest::newRow("header twice") << QByteArrayLiteral("Exif\0\0") + Block("MM", 3, 1, 6) << 0 << -1;
        QTest::newRow("entry cut off") << Block("MM", 3, 1, 6).left(20) << 0 << -1;
        QTest::newRow("no TIFF header") << QByteArrayLiteral("Exif\0\0XX*\0") << 0 << -1;
        QTest::newRow("empty") << QByteArray() << 0 << -1;
    }
    void rule()
    {
        QFETCH(QByteArray, block);
        QFETCH(int, orientation);
        QFETCH(int, magick);
        QCOMPARE(ExifOrientation::Read(block), orientation);
        if (magick < 0)
            return;
        const QString path = dir.filePath("tagged.jpg");
        WriteFile(path, JpegWith(block));
        const Magick::Image read = ReadBack(path);
        QVERIFY(read.isValid());
        QCOMPARE(int(read.orientation()), magick);
        // The program's own read takes the rule's orientation.
        CImageManager manager;
        QVERIFY(manager.Read(path));
        const QSize shown = orientation >= 5 ? QSize(1200, 1800) : QSize(1800, 1200);
        QCOMPARE(QSize(int(manager.Image().columns()), int(manager.Image().rows())), shown);
    }

    // A block is written with the tag a reader finds saying the orientation written: the one
    // behind a doubled header too, which the rule takes for none (the photo is not turned) and
    // viewers that skip a header wherever they find one take for a turn.
    void written_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QByteArray>("written");
        const QByteArray header = QByteArrayLiteral("Exif\0\0");
        QTest::newRow("SHORT 6") << Block("MM", 3, 1, 6) << Block("MM", 3, 1, 1);
        QTest::newRow("two values") << Block("II", 3, 2, 6) << Block("II", 3, 1, 1);
        QTest::newRow("no Exif header") << Block("MM", 3, 1, 6).mid(6) << Block("MM", 3, 1, 1).mid(6);
        QTest::newRow("header twice") << header + Block("MM", 3, 1, 6) << Block("MM", 3, 1, 1);
        QTest::newRow("header three times, LONG") << header + header + Block("II", 4, 1, 6) << Block("II", 3, 1, 1);
        QTest::newRow("header twice, no TIFF header") << header + header + QByteArray("XX*\0\0\0\0\x08", 8)
                                                      << header + header + QByteArray("XX*\0\0\0\0\x08", 8);
    }
    void written()
    {
        QFETCH(QByteArray, block);
        QFETCH(QByteArray, written);
        QCOMPARE(ExifOrientation::WithOrientation(block, 1), written);
    }
};

QTEST_GUILESS_MAIN(TestExifOrientation)
#include "tst_exiforientation.moc"
