// ImageMagick's HEIC reader makes the picture the primary item's size box declares before
// libheif decodes a byte: a 276-byte HEIF declaring 16000 x 16000 took 4 GB, a real HEIC whose
// size box said 16000 x 16000 3.95 GB and 18.7 s. A file whose declared size differs from its
// coded picture's, or whose data cannot hold it, is refused before ImageMagick sees it; real
// files (ImageMagick's own, a phone's tile grid) are read as before.
#include "ImageManagerTestSupport.h"
#include "engine/FileStructure.h"
#include "engine/HeifStructure.h"
#include "engine/ImageInput.h"
#include "support/DeclaredSizes.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

using namespace ImageManagerTest;

namespace {

// A 320 x 240 gradient (321 x 241 when odd) as ImageMagick writes it with the coder.
QByteArray Made(const char* coder, bool odd = false)
{
    Magick::Image picture;
    picture.size(Magick::Geometry(odd ? 321 : 320, odd ? 241 : 240));
    picture.read("gradient:#204080-#f0c020");
    picture.magick(coder);
    Magick::Blob blob;
    picture.write(&blob);
    return QByteArray(static_cast<const char*>(blob.data()), qsizetype(blob.length()));
}

QByteArray Phone()
{
    QFile file(TestSupport::dataFile("other/iphone13-tile-grid.heic"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes with the first size box ("ispe") of width x height made to declare another size.
QByteArray Declaring(QByteArray bytes, quint32 width, quint32 height, quint32 newWidth, quint32 newHeight)
{
    const QByteArray box = "ispe" + QByteArray(4, 0) + DeclaredSizes::BigEndian32(width)
                           + DeclaredSizes::BigEndian32(height);
    const qsizetype at = bytes.indexOf(box);
    if (at < 0)
        return {};
    return bytes.replace(at + 8, 8, DeclaredSizes::BigEndian32(newWidth) + DeclaredSizes::BigEndian32(newHeight));
}

// The phone's grid (6 rows of 8 tiles, 4032 x 3024 in its 16-bit fields) and its size box made
// to say width x height.
QByteArray PhoneGrid(quint16 width, quint16 height)
{
    QByteArray bytes = Declaring(Phone(), 4032, 3024, width, height);
    const QByteArray grid = QByteArray::fromHex("000005070fc00bd0");
    const qsizetype at = bytes.indexOf(grid);
    if (at < 0)
        return {};
    QByteArray size(4, 0);
    qToBigEndian(width, size.data());
    qToBigEndian(height, size.data() + 2);
    return bytes.replace(at + 4, 4, size);
}

} // namespace

class TestHeifStructure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpEngine(); }

    void refusal_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("width");   // of the picture read; 0 when not read here

        QTest::newRow("HEIC by ImageMagick") << Made("HEIC") << QString() << 320;
        QTest::newRow("HEIC by ImageMagick, odd size: a grid of one tile") << Made("HEIC", true) << QString() << 321;
        QTest::newRow("AVIF by ImageMagick") << Made("AVIF") << QString() << 320;
        QTest::newRow("a phone's grid of 48 tiles") << Phone() << QString() << 3024;
        // Further items (a thumbnail, an auxiliary picture) are not the picture read.
        QTest::newRow("a phone's thumbnail declaring 16000 x 16000")
            << Declaring(Phone(), 320, 240, 16000, 16000) << QString() << 0;

        QTest::newRow("HEIC declaring 16000 x 16000")
            << Declaring(Made("HEIC"), 320, 240, 16000, 16000)
            << "HEIF item 1 declares 16000 x 16000 pixels, its HEVC picture is 320 x 240" << 0;
        QTest::newRow("HEIC declaring 320 x 248")
            << Declaring(Made("HEIC"), 320, 240, 320, 248)
            << "HEIF item 1 declares 320 x 248 pixels, its HEVC picture is 320 x 240" << 0;
        // libheif cuts the picture to the size declared; ImageMagick reads it whole.
        QTest::newRow("HEIC declaring 320 x 200") << Declaring(Made("HEIC"), 320, 240, 320, 200) << QString() << 320;
        QTest::newRow("AVIF declaring 16000 x 16000")
            << Declaring(Made("AVIF"), 320, 240, 16000, 16000)
            << "HEIF item 1 declares 16000 x 16000 pixels, its AV1 pictures are at most 320 x 240" << 0;
        QTest::newRow("276 bytes declaring 16000 x 16000")
            << DeclaredSizes::Heif(16000, 16000)
            << "HEIF item 1 of 16000 x 16000 pixels holds 32 bytes of HEVC data, fewer than the 123 it needs at least" << 0;
        QTest::newRow("a phone's grid declaring 16000 x 16000")
            << Declaring(Phone(), 4032, 3024, 16000, 16000)
            << "HEIF grid item 49 declares 16000 x 16000 pixels, its grid 4032 x 3024" << 0;
        QTest::newRow("a phone's grid wider than its tiles")
            << PhoneGrid(8000, 3024)
            << "HEIF grid item 49 of 8000 x 3024 pixels has 8 x 6 tiles of at most 512 x 512 pixels" << 0;
        QTest::newRow("a phone's tiles declaring 1024 x 1024")
            << Declaring(Phone(), 512, 512, 1024, 1024)
            << "HEIF item 1 declares 1024 x 1024 pixels, its HEVC picture is 512 x 512" << 0;
        QTest::newRow("a phone's HEIC cut to its half")
            << Phone().left(Phone().size() / 2) << "HEIF item 27 declares data past the end of the file" << 0;

        // What the check does not know goes to the decoder.
        QByteArray video = DeclaredSizes::Heif(16000, 16000);
        video.replace(8, 16, QByteArray("isom\0\0\0\0isomiso2", 16));
        QTest::newRow("not a HEIF brand") << video << QString() << 0;
        QByteArray overlay = DeclaredSizes::Heif(16000, 16000);
        overlay.replace(overlay.indexOf("hvc1"), 4, "iovl");
        QTest::newRow("primary item an overlay") << overlay << QString() << 0;
        // The least data is a very loose bound: 6 bytes for 4000 x 3000.
        QTest::newRow("4000 x 3000 in 32 bytes") << DeclaredSizes::Heif(4000, 3000) << QString() << 0;
    }
    void refusal()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(int, width);
        QVERIFY(!bytes.isEmpty());
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(HeifStructure::Refusal(buffer), reason);

        // The same verdict for the file, before any decoder sees it.
        QTemporaryDir dir;
        const QString path = dir.filePath("photo.heic");
        WriteFile(path, bytes);
        QCOMPARE(FileStructure::Refusal(Encoded(path)), reason);
        QCOMPARE(ImageInput::SafeInputPath(path).isEmpty(), !reason.isEmpty());
        CImageManager manager;
        if (!reason.isEmpty()) {
            QVERIFY(!manager.Read(path));
        } else if (width > 0) {
            QVERIFY(manager.Read(path));
            QCOMPARE(int(manager.Image().columns()), width);
        }
    }
};

QTEST_GUILESS_MAIN(TestHeifStructure)
#include "tst_heifstructure.moc"
