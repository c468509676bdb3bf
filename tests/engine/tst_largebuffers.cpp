// Large buffers made outside ImageMagick ask for huge pages before their first write (the
// mapping the C library gives them carries the advice), hold what is written into them like
// Qt's own, and small ones in the heaps are left alone. Checked on the buffers the preview's
// zoom and the decode cache make: the samples read out of a photo, a picture of an area, and the
// part of a JPEG decoded for the visible area, which reuses the pixel memory's kept blocks.
#include "engine/formats/PixelAccess.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/JpegRegion.h"
#include "engine/memory/LargeBuffers.h"
#include "engine/memory/PixelMemory.h"
#include "engine/visible/PreviewPicture.h"

#include <QtTest>

#include <cstdint>

namespace {

// The VmFlags of the mapping that holds address, from the process's own smaps.
QByteArray MappingFlags(const void* address)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return QByteArray();
    const uintptr_t at = uintptr_t(address);
    bool inside = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        // A mapping's first line: "start-end perms offset dev inode path"; its fields: "Name: value".
        if (dash > 0 && space > dash && line.at(space - 1) != ':') {
            bool ok1 = false, ok2 = false;
            const uintptr_t start = uintptr_t(line.left(dash).toULongLong(&ok1, 16));
            const uintptr_t end = uintptr_t(line.mid(dash + 1, space - dash - 1).toULongLong(&ok2, 16));
            inside = ok1 && ok2 && at >= start && at < end;
        } else if (inside && line.startsWith("VmFlags:")) {
            return line.mid(8).trimmed();
        }
    }
    return QByteArray();
}

// Whether the pages of a buffer of bytes carry the advice (its first page may share a mapping
// with the C library's header of the block, and is not advised).
bool HugePagesAdvised(const void* buffer, qint64 bytes)
{
    return MappingFlags(static_cast<const char*>(buffer) + bytes / 2).split(' ').contains("hg");
}

constexpr int LargeSide = 4096; // 4096 x 4096 pixels: 64 MiB at 4 bytes, 48 MiB at 3

}

class TestLargeBuffers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PixelMemory::Install();
        Magick::InitializeMagick(nullptr);
        QVERIFY2(!MappingFlags(this).isEmpty() || !MappingFlags(&LargeSide).isEmpty(),
                 "the process's smaps cannot be read");
    }

    void largeBuffersAskForHugePagesAndHoldTheirContents_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("advised");
        QTest::newRow("large: a mapping of its own") << LargeSide << true;
        QTest::newRow("small: in the heap, left alone") << 512 << false;
    }
    void largeBuffersAskForHugePagesAndHoldTheirContents()
    {
        QFETCH(int, side);
        QFETCH(bool, advised);
        const QSize size(side, side);

        QImage image = LargeBuffers::Image(size, QImage::Format_RGB32);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        if (advised)
            QVERIFY(HugePagesAdvised(image.constBits(), image.sizeInBytes()));
        image.fill(qRgb(10, 20, 30));
        image.setPixel(side - 1, side - 1, qRgb(200, 100, 50));
        const QImage copy = image;
        image.setPixel(0, 0, qRgb(1, 2, 3)); // detaches from the copy
        QCOMPARE(copy.pixel(0, 0), qRgb(10, 20, 30));
        QCOMPARE(copy.pixel(side - 1, side - 1), qRgb(200, 100, 50));
        QCOMPARE(image.pixel(0, 0), qRgb(1, 2, 3));

        const qsizetype count = qsizetype(side) * side * 4;
        const QByteArray filled = LargeBuffers::Bytes(count, char(7));
        QCOMPARE(filled.size(), count);
        QCOMPARE(filled.count(char(7)), count);
        QCOMPARE(LargeBuffers::AdviseHugePages(filled.constData(), filled.size()), advised);
        if (advised)
            QVERIFY(HugePagesAdvised(filled.constData(), filled.size()));

        QByteArray appended;
        LargeBuffers::Reserve(appended, count);
        QVERIFY(appended.capacity() >= count);
        const QByteArray band(count / 4, char(9));
        for (int i = 0; i < 4; ++i)
            appended.append(band);
        QCOMPARE(appended.size(), count);
        QCOMPARE(appended.count(char(9)), count);
        if (advised)
            QVERIFY(HugePagesAdvised(appended.constData(), appended.size()));
    }

    // The buffers of the zoom's path: a large photo's samples and a picture of a large area.
    void theZoomsBuffersAskForHugePages()
    {
        const Magick::Image photo = PixelAccess::Filled(LargeSide, LargeSide, qRgb(40, 80, 120));
        const QByteArray samples = PixelAccess::Read(photo, "RGBA");
        QCOMPARE(samples.size(), qsizetype(LargeSide) * LargeSide * 4);
        QCOMPARE(quint8(samples.at(samples.size() - 4)), quint8(40));
        QCOMPARE(quint8(samples.at(samples.size() - 1)), quint8(255));
        QVERIFY(HugePagesAdvised(samples.constData(), samples.size()));

        const QImage picture = PreviewPicture::ToImage(photo, QRect(0, 0, LargeSide, LargeSide));
        QCOMPARE(picture.pixel(LargeSide - 1, LargeSide - 1), qRgb(40, 80, 120));
        QVERIFY(HugePagesAdvised(picture.constBits(), picture.sizeInBytes()));
    }

    // The part is decoded into a block of the pixel memory, kept for the next part once the
    // picture holds its pixels; the picture holds the photo's pixels.
    void aJpegPartIsDecodedIntoAKeptBlock()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("large.jpg"));
        const QSize upright(2400, 2000);
        {
            Magick::Image photo = PixelAccess::Filled(upright.width(), upright.height(), qRgb(200, 30, 30));
            photo.matte(false);
            photo.quality(90);
            photo.write(QFile::encodeName(path).toStdString());
        }
        PixelMemory::ReleaseKept();
        const QRect area(100, 100, 2000, 1500);
        Magick::Image part;
        QVERIFY(JpegRegion::Read(ImageInput::SafeInputPath(path), upright, area, part));
        QCOMPARE(QSize(int(part.columns()), int(part.rows())), area.size());
        for (const QPoint p : {QPoint(0, 0), QPoint(area.width() - 1, area.height() - 1)}) {
            const QRgb pixel = PixelAccess::PixelAt(part, p.x(), p.y());
            QVERIFY2(qAbs(qRed(pixel) - 200) <= 3 && qAbs(qGreen(pixel) - 30) <= 3 && qAbs(qBlue(pixel) - 30) <= 3,
                     qPrintable(QString::number(pixel, 16)));
        }
        QVERIFY(PixelMemory::KeptBytes() >= qint64(area.width()) * area.height() * 3);
    }
};

QTEST_GUILESS_MAIN(TestLargeBuffers)
#include "tst_largebuffers.moc"
