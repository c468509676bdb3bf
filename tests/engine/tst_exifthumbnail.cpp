#include "engine/formats/ExifThumbnail.h"
#include "engine/MagickSetup.h"
#include "support/MadePhotos.h"
#include "support/TestSupport.h"

#include <Magick++.h>
#include <libexif/exif-data.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace {

// Runs `work` with the standard error stream sent to a file and returns what it wrote.
template <typename F>
QByteArray CaptureStderr(F work)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("stderr.txt"));
    std::fflush(stderr);
    const int saved = dup(2);
    FILE* sink = std::fopen(path.constData(), "w");
    dup2(fileno(sink), 2);
    work();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::fclose(sink);
    QFile file(QString::fromLocal8Bit(path));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray SmallJpeg(int width = 8, int height = 8)
{
    Magick::Image image(Magick::Geometry(width, height), Magick::Color("red"));
    image.magick("JPEG");
    Magick::Blob blob;
    image.write(&blob);
    return QByteArray(static_cast<const char*>(blob.data()), int(blob.length()));
}

// The Orientation entry libexif writes for a SHORT 6 (big-endian).
const QByteArray OrientationSix("\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00", 12);

// A JPEG (`photo`, or a small one) whose EXIF block carries `thumbnail` as its thumbnail bytes,
// and an Orientation entry of those 12 bytes when given.
QByteArray JpegWithThumbnail(const QByteArray& thumbnail, const QByteArray& photo = SmallJpeg(),
                             const QByteArray& orientation = QByteArray())
{
    ExifData* exif = exif_data_new();
    exif_data_set_byte_order(exif, EXIF_BYTE_ORDER_MOTOROLA);
    if (!orientation.isEmpty()) {
        ExifEntry* entry = exif_entry_new();
        exif_content_add_entry(exif->ifd[EXIF_IFD_0], entry);
        exif_entry_initialize(entry, EXIF_TAG_ORIENTATION);
        exif_set_short(entry->data, EXIF_BYTE_ORDER_MOTOROLA, 6);
        exif_entry_unref(entry);
    }
    exif->data = static_cast<unsigned char*>(malloc(size_t(thumbnail.size())));
    memcpy(exif->data, thumbnail.constData(), size_t(thumbnail.size()));
    exif->size = unsigned(thumbnail.size());
    unsigned char* block = nullptr;
    unsigned int blockSize = 0;
    exif_data_save_data(exif, &block, &blockSize);
    exif_data_unref(exif);
    QByteArray app1("\xFF\xE1", 2);
    const int length = int(blockSize) + 2;
    app1.append(char(length >> 8)).append(char(length & 0xFF));
    QByteArray saved(reinterpret_cast<const char*>(block), int(blockSize));
    free(block);
    if (!orientation.isEmpty())
        saved.replace(OrientationSix, orientation);
    app1.append(saved);
    return photo.left(2) + app1 + photo.mid(2);
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return file.fileName();
}

}  // namespace

class TestExifThumbnail : public QObject
{
    Q_OBJECT

    QTemporaryDir made;   // photos made here: a big one, a damaged and a cut-off one
    QString bigPhoto, damagedPhoto, truncatedPhoto;

private slots:
    void initTestCase()
    {
        QVERIFY(MagickSetup::Initialize());
        QVERIFY(made.isValid());
        bigPhoto = WriteFile(made, "26mp.jpg", JpegWithThumbnail(SmallJpeg(160, 120),
                                                                 TestSupport::madeJpeg(6240, 4160)));
        const QByteArray damaged = TestSupport::damagedScan(
            TestSupport::readFile(TestSupport::dataFile("camera/olympus-c3000.jpg")));
        QVERIFY(!damaged.isEmpty());
        damagedPhoto = WriteFile(made, "damaged.jpg", damaged);
        const QByteArray plain = TestSupport::madeJpeg(300, 300);
        truncatedPhoto = WriteFile(made, "truncated.jpg", plain.left(plain.size() / 2));
        QVERIFY(!bigPhoto.isEmpty() && !damagedPhoto.isEmpty() && !truncatedPhoto.isEmpty());
    }

    void readsEmbeddedThumbnail_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("bytes");
        QTest::newRow("26 MP photo") << bigPhoto << int(SmallJpeg(160, 120).size());
        QTest::newRow("Nikon D3100") << TestSupport::dataFile("camera/nikon-d3100-orient8.jpg") << 9558;
        QTest::newRow("iPhone 5") << TestSupport::dataFile("camera/iphone5-gps-orient3.jpg") << 13613;
        QTest::newRow("Sony") << TestSupport::dataFile("camera/sony-hx5v-gps.jpg") << 8672;
        QTest::newRow("Olympus") << TestSupport::dataFile("camera/olympus-c3000.jpg") << 5381;
        QTest::newRow("Kodak, old EXIF writer") << TestSupport::dataFile("camera/kodak-dc280-no-iso.jpg") << 5136;
        QTest::newRow("CMYK JPEG") << TestSupport::dataFile("other/cmyk-icc-in-segments.jpg") << 3925;
        // Damaged image data after an intact EXIF block.
        QTest::newRow("corrupt image data") << damagedPhoto << 5381;
        // A JPEG under a RAW name is still a JPEG.
        QTest::newRow("JPEG named .nef") << TestSupport::dataFile("bad/jpeg-named.nef") << 1381;
    }
    void readsEmbeddedThumbnail()
    {
        QFETCH(QString, file);
        QFETCH(int, bytes);
        CExifThumbReader reader;
        QVERIFY(reader.Load(file));
        QCOMPARE(int(reader.GetThumbnailSize()), bytes);
        const uint8_t* data = reader.GetThumbnailData();
        QCOMPARE(int(data[0]), 0xFF);
        QCOMPARE(int(data[1]), 0xD8);
        QVERIFY(reader.width > 0 && reader.width <= 640);
        QVERIFY(reader.height > 0 && reader.height <= 640);

        // The bytes are a whole picture of the measured size.
        Magick::Image thumb(Magick::Blob(data, reader.GetThumbnailSize()));
        QCOMPARE(int(thumb.columns()), reader.width);
        QCOMPARE(int(thumb.rows()), reader.height);
    }

    // The orientation the thumbnail is turned by is the one the photo's read takes.
    void orientationAsTheRead_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<int>("orientation");
        QTest::newRow("SHORT 6") << OrientationSix << 6;
        QTest::newRow("signed SHORT 6") << QByteArray("\x01\x12\x00\x08\x00\x00\x00\x01\x00\x06\x00\x00", 12) << 6;
        QTest::newRow("two values") << QByteArray("\x01\x12\x00\x03\x00\x00\x00\x02\x00\x06\x00\x00", 12) << 0;
        QTest::newRow("LONG 0x00060006") << QByteArray("\x01\x12\x00\x04\x00\x00\x00\x01\x00\x06\x00\x06", 12) << 0;
        QTest::newRow("SHORT 9") << QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01\x00\x09\x00\x00", 12) << 0;
    }
    void orientationAsTheRead()
    {
        QFETCH(QByteArray, entry);
        QFETCH(int, orientation);
        const QByteArray photo = JpegWithThumbnail(SmallJpeg(160, 120), TestSupport::madeJpeg(300, 200), entry);
        QCOMPARE(photo.count(entry), 1);
        CExifThumbReader reader;
        QVERIFY(reader.Load(WriteFile(made, "oriented.jpg", photo)));
        QCOMPARE(reader.orientation, orientation);
    }

    void noThumbnail_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("diagnostic");
        QTest::newRow("JFIF without EXIF thumbnail") << TestSupport::dataFile("orientation/orient6-landscape.jpg")
                                                     << QByteArray();
        QTest::newRow("truncated JPEG") << truncatedPhoto << QByteArray();
        QTest::newRow("PNG") << TestSupport::dataFile("other/alpha-dice.png") << QByteArray("Not JPEG: ");
        QTest::newRow("RAW file") << TestSupport::dataFile("raw/crw-canon-s40.crw")
                                  << QByteArray("Not JPEG: ");
        QTest::newRow("missing") << made.filePath("none.jpg") << QByteArray("can't open '");
        QTest::newRow("folder") << made.path() << QByteArray("can't open '");
    }
    void noThumbnail()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, diagnostic);
        CExifThumbReader reader;
        bool loaded = true;
        const QByteArray said = CaptureStderr([&] { loaded = reader.Load(file); });
        QVERIFY(!loaded);
        QCOMPARE(reader.GetThumbnailSize(), 0u);
        QVERIFY(reader.GetThumbnailData() != nullptr);
        QCOMPARE(reader.width, 0);
        QCOMPARE(reader.height, 0);
        if (diagnostic.isEmpty()) {
            QVERIFY2(!said.contains("Not JPEG") && !said.contains("can't open"), said.constData());
        } else {
            QVERIFY2(said.startsWith(diagnostic), said.constData());
            QVERIFY(said.endsWith('\n'));
        }
    }

    void textFileNamedJpeg()
    {
        QTemporaryDir dir;
        const QString path = WriteFile(dir, "notes.jpg", "just some text\n");
        CExifThumbReader reader;
        const QByteArray said = CaptureStderr([&] { reader.Load(path); });
        QCOMPARE(said, "Not JPEG: " + QFile::encodeName(path) + "\n");
        QCOMPARE(reader.GetThumbnailSize(), 0u);
    }

    void syntheticThumbnails_data()
    {
        QTest::addColumn<QByteArray>("thumbnail");
        QTest::addColumn<bool>("usable");
        const QByteArray good = SmallJpeg();
        QTest::newRow("valid") << good << true;
        // Starts like a JPEG but holds nothing decodable: no thumbnail.
        QTest::newRow("undecodable") << QByteArray("\xFF\xD8\xFF\xE0garbage-garbage", 17) << false;
        // Not a JPEG at all (an SVG must never be handed to its coder).
        QTest::newRow("svg bytes") << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'/>") << false;
    }
    void syntheticThumbnails()
    {
        QFETCH(QByteArray, thumbnail);
        QFETCH(bool, usable);
        QTemporaryDir dir;
        const QString path = WriteFile(dir, "made.jpg", JpegWithThumbnail(thumbnail));
        CExifThumbReader reader;
        QCOMPARE(reader.Load(path), usable);
        if (usable) {
            QCOMPARE(int(reader.GetThumbnailSize()), thumbnail.size());
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(reader.GetThumbnailData()),
                                int(reader.GetThumbnailSize())),
                     thumbnail);
            QCOMPARE(reader.width, 8);
            QCOMPARE(reader.height, 8);
        } else {
            QCOMPARE(reader.GetThumbnailSize(), 0u);
            QCOMPARE(reader.width, 0);
        }
    }

    void brokenExifBlock()
    {
        // An APP1 block that claims EXIF but holds nonsense, then one cut short.
        QTemporaryDir dir;
        const QByteArray photo = SmallJpeg();
        QByteArray junk("\xFF\xE1\x00\x20" "Exif\x00\x00MM\x00\x2A\xFF\xFF\xFF\xF0", 18);
        junk.append(QByteArray(32 - 16, '\x7F'));
        const QString nonsense = WriteFile(dir, "junk.jpg", photo.left(2) + junk + photo.mid(2));
        const QString cut = WriteFile(dir, "cut.jpg", JpegWithThumbnail(SmallJpeg()).left(60));
        for (const QString& path : {nonsense, cut}) {
            CExifThumbReader reader;
            reader.Load(path);
            QCOMPARE(reader.GetThumbnailSize() == 0, reader.width == 0);
        }
    }

    void reloadReplacesThumbnail()
    {
        CExifThumbReader reader;
        QVERIFY(reader.Load(TestSupport::dataFile("camera/olympus-c3000.jpg")));
        QVERIFY(!reader.Load(TestSupport::dataFile("orientation/orient1-landscape.jpg")));
        QCOMPARE(reader.GetThumbnailSize(), 0u);
        QCOMPARE(reader.width, 0);
    }
};

QTEST_GUILESS_MAIN(TestExifThumbnail)
#include "tst_exifthumbnail.moc"
