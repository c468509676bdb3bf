// Files that declare far more pixels than they hold: the engine object must answer with a
// clean false at once, without a pixel cache of the declared size.
#include "ImageManagerTestSupport.h"
#include "engine/PixelAccess.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ImageManagerTest;

namespace {

quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= uchar(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray BigEndian(quint32 value)
{
    QByteArray out(4, 0);
    for (int i = 0; i < 4; ++i)
        out[i] = char((value >> (24 - 8 * i)) & 0xFF);
    return out;
}

QByteArray PngChunk(const QByteArray& type, const QByteArray& data)
{
    return BigEndian(quint32(data.size())) + type + data + BigEndian(Crc32(type + data));
}

// A valid PNG of a few hundred bytes whose header declares width × height RGB pixels.
QByteArray HugePng(quint32 width, quint32 height)
{
    QByteArray header = BigEndian(width) + BigEndian(height);
    header += QByteArray("\x08\x02\x00\x00\x00", 5);   // 8 bits, RGB, deflate, no filter, no interlace
    QByteArray rows(64 * 1024, 0);                      // far too little for even the first rows
    const QByteArray zlib = qCompress(rows).mid(4);     // qCompress prefixes the length
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", zlib)
           + PngChunk("IEND", QByteArray());
}

// A small real JPEG whose frame header is changed to declare width × height pixels.
QByteArray HugeJpeg(quint16 width, quint16 height)
{
    Magick::Image small = PixelAccess::Filled(16, 16, qRgb(200, 100, 50));
    small.matte(false);
    small.magick("JPEG");
    Magick::Blob blob;
    small.write(&blob);
    QByteArray bytes(static_cast<const char*>(blob.data()), int(blob.length()));
    for (int i = 2; i + 9 < bytes.size(); ++i) {
        const uchar marker = uchar(bytes[i + 1]);
        if (uchar(bytes[i]) == 0xFF && (marker == 0xC0 || marker == 0xC1 || marker == 0xC2)) {
            bytes[i + 5] = char(height >> 8);
            bytes[i + 6] = char(height & 0xFF);
            bytes[i + 7] = char(width >> 8);
            bytes[i + 8] = char(width & 0xFF);
            break;
        }
    }
    return bytes;
}

}

class TestImageManagerLimits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpEngine(); }
    void init() { ResetOptions(); }

    void declaredSizeBeyondTheLimits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("png 100000 x 100000") << "big.png" << HugePng(100000, 100000);
        QTest::newRow("png 60000 x 60000") << "big2.png" << HugePng(60000, 60000);
        QTest::newRow("png 2^31-1 wide") << "wide.png" << HugePng(0x7FFFFFFF, 1);
        QTest::newRow("jpeg 65000 x 65000") << "big.jpg" << HugeJpeg(65000, 65000);
        QTest::newRow("jpeg 60000 x 40000") << "big2.jpg" << HugeJpeg(60000, 40000);
    }
    void declaredSizeBeyondTheLimits()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        WriteFile(path, bytes);

        CImageManager manager;
        QVERIFY(!manager.Read(path));
        QVERIFY(!manager.Image().isValid());
        QVERIFY(!manager.ReadAllPages(path));
        QVERIFY(manager.Pages().empty());

        // As a logo or mask the same file is refused too.
        CImageFilters filters;
        Magick::Image cache, out;
        QString key;
        QVERIFY(!filters.LoadImage(cache, out, key, path, false, 0));
        QCOMPARE(cache.columns(), size_t(0));
    }

    // A photo within the limits still reads; the check must not cost it its picture.
    void ordinaryPhotosPass()
    {
        QTemporaryDir dir;
        const QString tiff = dir.filePath("pages.tif");
        WriteThreePageTiff(tiff);
        CImageManager manager;
        QVERIFY(manager.Read(TestSupport::dataFile("camera/olympus-c3000.jpg")));
        QVERIFY(manager.ReadAllPages(tiff));
        QCOMPARE(int(manager.Pages().size()), 3);
    }
};

QTEST_GUILESS_MAIN(TestImageManagerLimits)
#include "tst_imagemanager_limits.moc"
