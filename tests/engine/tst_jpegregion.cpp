// A part of a JPEG photo decoded on its own: the very pixels the preview's whole read leaves in
// the decode cache, for every EXIF orientation and chroma sampling; photos it cannot decode
// that way are refused, never decoded differently.
#include "ImageManagerTestSupport.h"
#include "engine/visible/ImageCache.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/JpegRegion.h"
#include "engine/formats/PixelAccess.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ImageManagerTest;

namespace {

// The RGB samples of a picture, whatever channels it carries.
QByteArray Rgb(const Magick::Image& image)
{
    return PixelAccess::Read(image, "RGB");
}

// The bytes of the JPEG segment starting at `at` (its marker, length and payload).
QByteArray Segment(const QByteArray& bytes, qsizetype at)
{
    const int length = (uchar(bytes[at + 2]) << 8) | uchar(bytes[at + 3]);
    return bytes.mid(at, 2 + length);
}

// A landscape orientation photo with its EXIF block edited as the kind says: "sshort" stores the
// Orientation tag as a signed SHORT, "after frame" moves the block behind the frame header,
// "after picture" behind the picture data (which ImageMagick's read alone would turn by), "long
// invalid" makes the tag a LONG of no valid value (0x00060006), "two values" gives it a count of
// 2. The photos hold one big-endian Orientation entry, SHORT 1 of value N.
QByteArray EditedPhoto(const QString& kind, int orientation)
{
    QFile file(TestSupport::dataFile(QStringLiteral("orientation/orient%1-landscape.jpg").arg(orientation)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    const QByteArray entry = QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01\x00", 9) + char(orientation);
    const qsizetype at = bytes.indexOf(entry);
    if (at < 0 || bytes.count(entry) != 1)
        return {};
    if (kind == "sshort") {
        bytes[at + 3] = '\x08';
    } else if (kind == "long invalid") {
        bytes.replace(at, 12, QByteArray("\x01\x12\x00\x04\x00\x00\x00\x01\x00\x06\x00\x06", 12));
    } else if (kind == "two values") {
        bytes[at + 7] = '\x02';
    } else if (kind == "after frame") {
        const qsizetype app1 = bytes.indexOf("\xff\xe1");
        const QByteArray exif = Segment(bytes, app1);
        bytes.remove(app1, exif.size());
        const qsizetype frame = bytes.indexOf("\xff\xc0");
        if (app1 < 0 || frame < app1)
            return {};
        bytes.insert(frame + Segment(bytes, frame).size(), exif);
    } else if (kind == "after picture") {
        const qsizetype app1 = bytes.indexOf("\xff\xe1");
        const QByteArray exif = Segment(bytes, app1);
        bytes.remove(app1, exif.size());
        bytes.insert(bytes.size() - 2, exif);   // in front of the end of image
    } else {
        return {};
    }
    return bytes;
}

}

class TestJpegRegion : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // The olympus photo written again with the chroma sampling given (ImageMagick's notation).
    QString Resampled(const QString& sampling)
    {
        const QString path = dir.filePath("sampled-" + QString(sampling).replace('x', '_') + ".jpg");
        if (!QFile::exists(path)) {
            Magick::Image photo(Encoded(TestSupport::dataFile("camera/olympus-c3000.jpg")).constData());
            photo.defineValue("jpeg", "sampling-factor", sampling.toStdString());
            photo.quality(90);
            photo.write(Encoded(path).constData());
        }
        return path;
    }

private slots:
    void initTestCase()
    {
        SetUpEngine();
        QVERIFY(dir.isValid());
    }
    void init() { ResetOptions(); }

    void sameAsTheWholeRead_data()
    {
        // under tests/data, "sampling:" and ImageMagick's factors, or "edited:" and EditedPhoto's
        // kind and orientation
        QTest::addColumn<QString>("file");
        QTest::addColumn<QRect>("area");     // of the upright photo
        QTest::newRow("camera photo, odd place") << "camera/olympus-c3000.jpg" << QRect(333, 217, 401, 303);
        QTest::newRow("camera photo, top left") << "camera/olympus-c3000.jpg" << QRect(0, 0, 200, 150);
        QTest::newRow("camera photo, bottom right") << "camera/olympus-c3000.jpg" << QRect(1001, 811, 279, 149);
        QTest::newRow("camera photo, one pixel") << "camera/olympus-c3000.jpg" << QRect(640, 480, 1, 1);
        QTest::newRow("camera photo, whole rows") << "camera/olympus-c3000.jpg" << QRect(0, 101, 1280, 37);
        QTest::newRow("26 MP camera photo") << "camera/canon-eos-rp-26mp.jpg" << QRect(2301, 1777, 1600, 1200);
        QTest::newRow("stored sideways (8)") << "camera/nikon-d3100-orient8.jpg" << QRect(1013, 2221, 800, 600);
        QTest::newRow("stored upside down (3)") << "camera/iphone5-gps-orient3.jpg" << QRect(5, 1601, 1203, 611);
        for (int orientation = 0; orientation <= 8; ++orientation)
            for (const char* shape : {"landscape", "portrait"})
                QTest::addRow("orientation %d, %s", orientation, shape)
                    << QString("orientation/orient%1-%2.jpg").arg(orientation).arg(shape) << QRect(37, 53, 211, 97);
        // The orientation ImageMagick's read turns by, wherever and however the tag is stored.
        for (int orientation = 1; orientation <= 8; ++orientation)
            for (const char* kind : {"sshort", "after frame", "after picture", "two values"})
                for (const QRect& area : {QRect(37, 53, 211, 97), QRect(601, 707, 517, 389)})
                    QTest::addRow("%s, orientation %d, at %d,%d", kind, orientation, area.x(), area.y())
                        << QString("edited:%1:%2").arg(kind).arg(orientation) << area;
        QTest::newRow("LONG of no valid value") << "edited:long invalid:6" << QRect(601, 707, 517, 389);
        for (const char* sampling : {"2x2", "2x1", "1x2", "1x1", "4x1"}) {
            QTest::addRow("sampling %s, odd place", sampling) << QString("sampling:") + sampling << QRect(333, 217, 401, 303);
            QTest::addRow("sampling %s, right edge", sampling) << QString("sampling:") + sampling << QRect(1263, 3, 17, 955);
        }
    }
    void sameAsTheWholeRead()
    {
        QFETCH(QString, file);
        QFETCH(QRect, area);
        QString path;
        if (file.startsWith("sampling:")) {
            path = Resampled(file.mid(9));
        } else if (!file.startsWith("edited:")) {
            path = TestSupport::dataFile(file);
        } else {
            const QStringList made = file.split(':');
            const QByteArray bytes = EditedPhoto(made[1], made[2].toInt());
            QVERIFY2(!bytes.isEmpty(), qPrintable(file));
            path = dir.filePath(QString(made[1]).replace(' ', '-') + made[2] + ".jpg");
            WriteFile(path, bytes);
        }
        QVERIFY2(QFile::exists(path), qPrintable(path));
        CIMImageCache* cache = CIMImageCache::GetInstance();
        cache->Clear();
        CImageManager manager;
        manager.SetPreviewMode(true);
        QVERIFY(manager.Read(path));
        Magick::Image expected;
        SImageProperties properties;
        QVERIFY(cache->CheckAndLoadArea(path, area, expected, properties));
        const QSize upright(int(properties.Width), int(properties.Height));
        const QByteArray safe = ImageInput::SafeInputPath(path);
        QVERIFY(JpegRegion::Decodable(safe, upright));
        Magick::Image part;
        QVERIFY(JpegRegion::Read(safe, upright, area, part));
        QCOMPARE(QSize(int(part.columns()), int(part.rows())), area.size());
        QVERIFY(Rgb(part) == Rgb(expected));
        // Parts of an area decoded once, as bands made side by side take them: rows as wide as
        // the area, and narrower ones; nothing beyond the area.
        JpegRegion::CDecodedArea decoded;
        QVERIFY(decoded.Decode(safe, upright, area));
        const QRect lower(area.x(), area.y() + area.height() / 2, area.width(), area.height() - area.height() / 2);
        const QRect inner = area.adjusted(area.width() / 4, area.height() / 4, -(area.width() / 4), -(area.height() / 4));
        for (const QRect& sub : {lower, inner}) {
            Magick::Image piece;
            QVERIFY(decoded.Picture(sub, piece));
            Magick::Image wanted(expected);
            wanted.crop(Magick::Geometry(size_t(sub.width()), size_t(sub.height()), sub.x() - area.x(), sub.y() - area.y()));
            wanted.repage();
            QCOMPARE(QSize(int(piece.columns()), int(piece.rows())), sub.size());
            QVERIFY2(Rgb(piece) == Rgb(wanted), qPrintable(QStringLiteral("part at %1,%2").arg(sub.x()).arg(sub.y())));
        }
        Magick::Image beyond;
        QVERIFY(!decoded.Picture(area.adjusted(0, 0, 1, 0), beyond));
    }

    // What the decode would give otherwise, or cannot tell, is refused: the caller then waits for
    // the whole decode.
    void refused_data()
    {
        QTest::addColumn<QString>("made");   // how the file is made
        QTest::addColumn<QRect>("area");
        QTest::newRow("progressive") << "progressive" << QRect(10, 10, 100, 100);
        QTest::newRow("grey") << "grey" << QRect(10, 10, 100, 100);
        QTest::newRow("CMYK") << "cmyk" << QRect(10, 10, 50, 50);
        QTest::newRow("PNG") << "png" << QRect(10, 10, 50, 50);
        QTest::newRow("cut short, part beyond the end") << "truncated" << QRect(100, 900, 200, 50);
        QTest::newRow("damaged scan above the part") << "damaged" << QRect(100, 800, 200, 100);
        QTest::newRow("another size than the photo's") << "wrong size" << QRect(10, 10, 50, 50);
        QTest::newRow("part beyond the photo") << "beyond" << QRect(1200, 900, 100, 100);
        QTest::newRow("no file") << "missing" << QRect(10, 10, 50, 50);
    }
    void refused()
    {
        QFETCH(QString, made);
        QFETCH(QRect, area);
        const QString camera = TestSupport::dataFile("camera/olympus-c3000.jpg");
        QSize upright(1280, 960);
        QString path = dir.filePath(made + ".jpg");
        QFile::remove(path);
        if (made == "progressive" || made == "grey") {
            Magick::Image photo(Encoded(camera).constData());
            if (made == "grey")
                photo.type(Magick::GrayscaleType);
            else
                photo.interlaceType(Magick::PlaneInterlace);
            photo.write(Encoded(path).constData());
        } else if (made == "cmyk") {
            path = TestSupport::dataFile("other/cmyk-icc-in-segments.jpg");
            const Magick::Image cmyk = ReadBack(path);
            upright = QSize(int(cmyk.columns()), int(cmyk.rows()));
        } else if (made == "png") {
            path = TestSupport::dataFile("other/alpha-dice.png");
            const Magick::Image dice = ReadBack(path);
            upright = QSize(int(dice.columns()), int(dice.rows()));
        } else if (made == "truncated" || made == "damaged") {
            QFile source(camera);
            QVERIFY(source.open(QIODevice::ReadOnly));
            QByteArray bytes = source.readAll();
            if (made == "truncated") {
                bytes.truncate(bytes.size() / 2);
            } else {
                // A run of bytes in the middle of the scan overwritten with a marker's lead.
                for (qsizetype i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i)
                    bytes[i] = char(i % 2 ? 0xd5 : 0xff);
            }
            WriteFile(path, bytes);
        } else if (made == "wrong size") {
            path = camera;
            upright = QSize(960, 1280);
        } else if (made == "beyond") {
            path = camera;
        }
        const QByteArray safe = made == "missing" ? QFile::encodeName(dir.filePath("none.jpg")) : ImageInput::SafeInputPath(path);
        const bool wholePhotoRefused = made != "truncated" && made != "damaged" && made != "beyond";
        if (wholePhotoRefused)
            QVERIFY(!JpegRegion::Decodable(safe, upright));
        Magick::Image part;
        QVERIFY(!JpegRegion::Read(safe, upright, area, part));
    }

    // The stored part each orientation's upright part comes from (as the whole read turns it).
    void storedArea_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QRect>("stored");   // a 100 x 60 picture as stored
        const QRect upright(10, 20, 30, 5);   // the part of the upright photo
        QTest::newRow("1") << 1 << upright;
        QTest::newRow("2 mirrored") << 2 << QRect(60, 20, 30, 5);
        QTest::newRow("3 upside down") << 3 << QRect(60, 35, 30, 5);
        QTest::newRow("4 flipped") << 4 << QRect(10, 35, 30, 5);
        QTest::newRow("5 transposed") << 5 << QRect(20, 10, 5, 30);
        QTest::newRow("6 turned right") << 6 << QRect(20, 20, 5, 30);
        QTest::newRow("7 transversed") << 7 << QRect(75, 20, 5, 30);
        QTest::newRow("8 turned left") << 8 << QRect(75, 10, 5, 30);
    }
    void storedArea()
    {
        QFETCH(int, orientation);
        QFETCH(QRect, stored);
        QCOMPARE(JpegRegion::StoredArea(QRect(10, 20, 30, 5), QSize(100, 60), orientation), stored);
    }
};

QTEST_GUILESS_MAIN(TestJpegRegion)
#include "tst_jpegregion.moc"
