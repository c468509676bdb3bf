// Files that declare far more pixels than they hold: the engine object must answer with a
// clean false at once, without a pixel cache of the declared size. And what a photo will take
// in memory, known before it is decoded.
#include "ImageManagerTestSupport.h"
#include "engine/formats/FileStructure.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/PixelAccess.h"
#include "engine/memory/PixelLimits.h"
#include "engine/memory/PixelMemory.h"
#include "support/Animations.h"
#include "support/DeclaredSizes.h"

#include <magick/resource_.h>
#include <zlib.h>

#include <QDirIterator>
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

// A zlib stream of `bytes` zeros, made without deflating them all: a megabyte of zeros
// deflated after a full flush gives the same bytes every time, so the stream repeats them.
QByteArray DeflatedZeros(qint64 bytes)
{
    const QByteArray zeros(1 << 20, 0);
    z_stream z {};
    deflateInit(&z, 9);
    const auto deflated = [&z](const QByteArray& in, qsizetype size, int flush) {
        QByteArray data, out(1 << 16, 0);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        z.avail_in = uInt(size);
        do {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(out.size());
            deflate(&z, flush);
            data += out.left(out.size() - qsizetype(z.avail_out));
        } while (z.avail_out == 0);
        return data;
    };
    QByteArray stream = deflated(zeros, 0, Z_FULL_FLUSH);   // the zlib head
    const QByteArray megabyte = deflated(zeros, zeros.size(), Z_FULL_FLUSH);
    for (qint64 left = bytes; left >= zeros.size(); left -= zeros.size())
        stream += megabyte;
    stream += deflated(zeros, qsizetype(bytes % zeros.size()), Z_FINISH);
    deflateEnd(&z);
    // The check sum of the bytes the stream holds: for zeros, 1 and their count.
    const quint32 adler = (quint32(bytes % 65521) << 16) | 1u;
    return stream.left(stream.size() - 4) + BigEndian(adler);
}

// A PNG of width x height black pixels of one bit, whose picture data holds every row.
QByteArray BlackBilevelPng(quint32 width, quint32 height)
{
    const QByteArray header = BigEndian(width) + BigEndian(height) + QByteArray("\x01\x00\x00\x00\x00", 5);
    const qint64 rows = qint64(height) * (1 + (width + 7) / 8);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", DeflatedZeros(rows))
           + PngChunk("IEND", QByteArray());
}

// An XMP packet of about `bytes` bytes, as a document's history fills one: a list of ids.
QByteArray XmpPacket(qint64 bytes)
{
    QByteArray packet = "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
                        "<rdf:Description rdf:about=\"\" xmlns:photoshop=\"http://ns.adobe.com/photoshop/1.0/\">"
                        "<photoshop:DocumentAncestors><rdf:Bag>\n";
    QRandomGenerator random(39);
    while (packet.size() < bytes)
        packet += "<rdf:li>xmp.did:" + QByteArray::number(random.generate64(), 16) + '-'
                  + QByteArray::number(random.generate(), 16) + "</rdf:li>\n";
    return packet + "</rdf:Bag></photoshop:DocumentAncestors></rdf:Description></rdf:RDF></x:xmpmeta>\n"
                    "<?xpacket end=\"w\"?>";
}

// A stored test file's bytes; empty when it is missing.
QByteArray DataBytes(const char* name)
{
    QFile file(TestSupport::dataFile(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The structure check's verdict on the file is `reason`, and the readers get no path for it
// when it is refused.
void CheckVerdict(const QString& path, const QString& reason)
{
    QCOMPARE(FileStructure::Refusal(Encoded(path)), reason);
    QCOMPARE(ImageInput::SafeInputPath(path).isEmpty(), !reason.isEmpty());
}

QStringList messages;

void Collect(QtMsgType, const QMessageLogContext&, const QString& text)
{
    messages.append(text);
}

// A little-endian TIFF entry: tag, type, count and a value that fits in four bytes.
QByteArray Entry(quint16 tag, quint16 type, quint32 count, quint32 value)
{
    QByteArray e(12, 0);
    qToLittleEndian(tag, e.data());
    qToLittleEndian(type, e.data() + 2);
    qToLittleEndian(count, e.data() + 4);
    if (type == 3 && count == 1)
        qToLittleEndian(quint16(value), e.data() + 8);
    else
        qToLittleEndian(value, e.data() + 8);
    return e;
}

// An uncompressed 16-bit RGGB DNG of width × height; the samples are a plain grey. With an
// orientation, the camera says how it was held.
QByteArray TinyDng(quint32 width, quint32 height, quint16 orientation = 0)
{
    const quint32 entries = orientation != 0 ? 18 : 17;
    const quint32 ifdSize = 2 + entries * 12 + 4;
    const quint32 makeAt = 8 + ifdSize;                // "Test\0"
    const quint32 modelAt = makeAt + 6;                // "Camera\0" + pad
    const quint32 uniqueAt = modelAt + 8;              // "Test Camera\0"
    const quint32 dataAt = uniqueAt + 12;
    const quint32 dataSize = width * height * 2;
    QByteArray ifd(2, 0);
    qToLittleEndian(quint16(entries), ifd.data());
    ifd += Entry(254, 4, 1, 0);
    ifd += Entry(256, 4, 1, width);
    ifd += Entry(257, 4, 1, height);
    ifd += Entry(258, 3, 1, 16);
    ifd += Entry(259, 3, 1, 1);
    ifd += Entry(262, 3, 1, 32803);                    // colour filter array
    ifd += Entry(271, 2, 5, makeAt);
    ifd += Entry(272, 2, 7, modelAt);
    ifd += Entry(273, 4, 1, dataAt);
    if (orientation != 0)
        ifd += Entry(274, 3, 1, orientation);
    ifd += Entry(277, 3, 1, 1);
    ifd += Entry(278, 4, 1, height);
    ifd += Entry(279, 4, 1, dataSize);
    ifd += Entry(284, 3, 1, 1);
    QByteArray dim = Entry(33421, 3, 2, 0);
    qToLittleEndian(quint16(2), dim.data() + 8);
    qToLittleEndian(quint16(2), dim.data() + 10);
    ifd += dim;
    QByteArray cfa = Entry(33422, 1, 4, 0);
    cfa[8] = 0; cfa[9] = 1; cfa[10] = 1; cfa[11] = 2;
    ifd += cfa;
    QByteArray version = Entry(50706, 1, 4, 0);
    version[8] = 1; version[9] = 4;
    ifd += version;
    ifd += Entry(50708, 2, 12, uniqueAt);
    ifd += QByteArray(4, 0);                           // no next IFD
    QByteArray samples(int(dataSize), 0);
    for (int i = 0; i + 1 < samples.size(); i += 2)
        qToLittleEndian(quint16(0x4000), samples.data() + i);
    return QByteArray("II*\0\x08\0\0\0", 8) + ifd + QByteArray("Test\0\0", 6)
           + QByteArray("Camera\0\0", 8) + QByteArray("Test Camera\0", 12) + samples;
}

// Three frames of other sizes on a 240 x 180 screen: the first with a loop count, the second
// with a transparent colour and disposed to the background, the third disposed to the previous
// picture. The third's control extension is taken out, as some writers leave it out, so that
// it takes the delay and disposal of the second, not its transparency.
void WriteMixedAnimation(const QString& path)
{
    std::vector<Magick::Image> frames;
    frames.emplace_back(Magick::Geometry(200, 150), Magick::Color("#3060a0"));
    frames.back().page(Magick::Geometry(240, 180, 0, 0));
    frames.back().gifDisposeMethod(MagickCore::NoneDispose);
    frames.back().animationDelay(10);
    frames.back().animationIterations(3);
    frames.emplace_back(Magick::Geometry(60, 40), Magick::Color("red"));
    frames.back().fillColor("blue");
    frames.back().draw(Magick::DrawableRectangle(10, 10, 30, 30));
    frames.back().transparent(Magick::Color("blue"));
    frames.back().page(Magick::Geometry(240, 180, 30, 20));
    frames.back().gifDisposeMethod(MagickCore::BackgroundDispose);
    frames.back().animationDelay(20);
    frames.emplace_back(Magick::Geometry(80, 50), Magick::Color("yellow"));
    frames.back().page(Magick::Geometry(240, 180, 100, 90));
    frames.back().gifDisposeMethod(MagickCore::PreviousDispose);
    frames.back().animationDelay(30);
    for (Magick::Image& frame : frames)
        frame.magick("GIF");
    Magick::Blob blob;
    Magick::writeImages(frames.begin(), frames.end(), &blob, true);
    QByteArray gif(static_cast<const char*>(blob.data()), qsizetype(blob.length()));
    const QList<qsizetype> data = Animations::GifPictureData(gif);
    const qsizetype control = gif.lastIndexOf(QByteArray("\x21\xf9\x04", 3), data.last());
    QVERIFY(control > data[1]);
    gif.remove(control, 8);
    WriteFile(path, gif);
}

}

class TestImageManagerLimits : public QObject
{
    Q_OBJECT

    struct SCompressedChunk
    {
        QByteArray Type;
        QByteArray Head;          // the bytes in front of the text or profile
        qint64 Inflated;          // zeros it inflates to, or holds when not compressed
        bool Compressed = true;
    };

    // A 16 x 16 PNG with the given chunks in front of its picture.
    static QByteArray pngWith(const QList<SCompressedChunk>& chunks)
    {
        const QByteArray header = DeclaredSizes::BigEndian32(16) + DeclaredSizes::BigEndian32(16)
                                  + QByteArray("\x08\x02\x00\x00\x00", 5);
        QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + DeclaredSizes::PngChunk("IHDR", header);
        for (const SCompressedChunk& chunk : chunks) {
            const QByteArray data = chunk.Compressed ? DeflatedZeros(chunk.Inflated) : QByteArray(chunk.Inflated, 'x');
            png += DeclaredSizes::PngChunk(chunk.Type, chunk.Head + data);
        }
        const QByteArray picture = DeclaredSizes::PngChunk("IDAT", qCompress(QByteArray(16 * 49, 0)).mid(4));
        return png + picture + DeclaredSizes::PngChunk("IEND", QByteArray());
    }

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

    // Within the old limits of 2 gigapixels and 32 GiB of disk cache this took 53 s, 14 GB of
    // disk and 13.8 GB of memory before it failed; it must be refused from its ping.
    void overTheMemoryIsRefusedBeforeDecoding()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("wide.png");
        // Picture data that holds every row: it passes the file's structure.
        WriteFile(path, BlackBilevelPng(60000, 30000));
        QVERIFY(QFileInfo(path).size() < 300000);
        QCOMPARE(FileStructure::Refusal(Encoded(path)), QString());

        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(Collect);
        CImageManager manager;
        const bool read = manager.Read(path);
        qInstallMessageHandler(previous);
        QVERIFY(!read);
        QVERIFY2(messages.join('\n').contains("60000 x 30000 pixels exceed the limits"),
                 qPrintable(messages.join('\n')));
    }

    // libpng allocates and clears a chunk's declared length before it reads the chunk: a
    // 352-byte file declaring 2 GiB of text took that memory and seconds to minutes inside
    // the first ping. Refused from its chunk lengths, before any ImageMagick call, as a logo
    // too; the trace says why.
    void chunkPastTheEndIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("tEXt of 2 GiB in front")
            << DeclaredSizes::PngChunkPastTheEnd("tEXt", 0x7FFFFFFF)
            << "PNG chunk tEXt declares 2147483647 bytes, past the end of the file";
        QTest::newRow("zTXt of 2 GiB after the picture")
            << DeclaredSizes::PngChunkPastTheEnd("zTXt", 0x7FFFFFFF, true)
            << "PNG chunk zTXt declares 2147483647 bytes, past the end of the file";
        QTest::newRow("iCCP of 4 GiB") << DeclaredSizes::PngChunkPastTheEnd("iCCP", 0xFFFFFFF0u)
                                       << "PNG chunk iCCP declares 4294967280 bytes, past the end of the file";
        QTest::newRow("a type of no letters") << DeclaredSizes::PngChunkPastTheEnd(QByteArray("\x01\xFF\0 ", 4), 4096)
                                              << "PNG chunk ???? declares 4096 bytes, past the end of the file";
        QTest::newRow("every chunk whole, data after IEND") << DeclaredSizes::PngChunkPastTheEnd({}) << QString();
    }
    void chunkPastTheEndIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath("photo.png");
        WriteFile(path, bytes);
        QVERIFY(QFileInfo(path).size() <= 352);
        CheckVerdict(path, reason);
        if (QTest::currentTestFailed())
            return;
        const bool sound = reason.isEmpty();

        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(Collect);
        CImageManager manager;
        const bool properties = manager.ReadProperties(path);
        const int pages = manager.GetPageCount(path);
        const bool read = manager.Read(path);
        CImageFilters filters;
        Magick::Image cache, out;
        QString key;
        const bool logo = filters.LoadImage(cache, out, key, path, false, 0);
        qInstallMessageHandler(previous);
        QCOMPARE(properties, sound);
        QCOMPARE(pages, sound ? 1 : 0);
        QCOMPARE(read, sound);
        QCOMPARE(logo, sound);
        if (sound)
            QCOMPARE(int(manager.Image().columns()), 16);
        else
            QVERIFY2(messages.join('\n').contains("! " + reason + ": " + QFileInfo(path).absoluteFilePath()),
                     qPrintable(messages.join('\n')));
    }

    // ImageMagick makes a GIF's declared picture before it decodes a byte: a GIF of 213 bytes
    // declaring 16000 x 16000 took 2.5 GB and 6 s, then came out blank. A picture whose data
    // cannot hold its pixels is refused before ImageMagick sees the file, when it will be read:
    // every whole picture, and a picture cut short when it is the first. Real GIFs, whole or
    // cut short, are read as before: an animation cut inside a later frame was refused, where
    // its first frame had been read.
    void gifOfTooLittleDataIsRefused_data()
    {
        QTest::addColumn<int>("frames");    // made by ImageMagick, cut this many bytes (0: whole,
        QTest::addColumn<int>("cutInto");   // -1: to its half) into this picture's data
        QTest::addColumn<int>("picture");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("pages");     // -1: one or none (the count fails)
        const QByteArray huge = DeclaredSizes::GifPicture(16000, 16000, 180);
        // A whole picture of 2 x 2 in front of the one declaring 16000 x 16000.
        const QByteArray small = "," + QByteArray(4, 0) + DeclaredSizes::LittleEndian16(2)
                                 + DeclaredSizes::LittleEndian16(2) + QByteArray("\0\x02\x10", 3)
                                 + QByteArray(16, '\x4c') + QByteArray(1, 0);
        const QByteArray afterSmall = huge.left(19) + small + huge.mid(19);
        const QString tooLittle = "GIF picture of 16000 x 16000 pixels holds 180 bytes of picture data, at most 115440 pixels";
        QTest::newRow("16000 x 16000 in 180 bytes") << 0 << 0 << 0 << huge << tooLittle << 0;
        QTest::newRow("4000 x 3000 in 1000 bytes")
            << 0 << 0 << 0 << DeclaredSizes::GifPicture(4000, 3000, 1000)
            << "GIF picture of 4000 x 3000 pixels holds 1000 bytes of picture data, at most 2730666 pixels" << 0;
        // Past the table's growth, 12-bit codes of at most 4096 pixels each: 11 KB of data hold
        // 30 megapixels at most, where codes of 3 bits each once let 110 pass.
        QTest::newRow("6000 x 5000 in 10900 bytes")
            << 0 << 0 << 0 << DeclaredSizes::GifPicture(6000, 5000, 10900)
            << "GIF picture of 6000 x 5000 pixels holds 10900 bytes of picture data, at most 29764266 pixels" << 0;
        QTest::newRow("16000 x 16000 in 180 bytes after a whole picture") << 0 << 0 << 0 << afterSmall << tooLittle << 0;
        QTest::newRow("16000 x 16000 cut short first") << 0 << 0 << 0 << huge.left(huge.size() - 40) << tooLittle << 0;
        // Only the first picture is ever read: the count of pages fails on the cut one.
        QTest::newRow("16000 x 16000 cut short after a whole picture")
            << 0 << 0 << 0 << afterSmall.left(afterSmall.size() - 40) << QString() << -1;
        QTest::newRow("a photo") << 1 << 0 << 0 << QByteArray() << QString() << 1;
        QTest::newRow("a photo cut to its half") << 1 << -1 << 0 << QByteArray() << QString() << -1;
        QTest::newRow("an animation") << 4 << 0 << 0 << QByteArray() << QString() << 4;
        QTest::newRow("an animation cut 1 byte into its 4th frame") << 4 << 1 << 3 << QByteArray() << QString() << -1;
        QTest::newRow("an animation cut 100 bytes into its 2nd frame") << 4 << 100 << 1 << QByteArray() << QString() << -1;
    }
    void gifOfTooLittleDataIsRefused()
    {
        QFETCH(int, frames);
        QFETCH(int, cutInto);
        QFETCH(int, picture);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(int, pages);
        QTemporaryDir dir;
        const QString path = dir.filePath("photo.gif");
        if (frames > 0) {
            bytes = Animations::Gif(frames, picture, std::max(cutInto, 0));
            QVERIFY(!bytes.isEmpty());
            if (cutInto < 0)
                bytes = bytes.left(bytes.size() / 2);
        }
        WriteFile(path, bytes);
        CheckVerdict(path, reason);
        if (QTest::currentTestFailed())
            return;
        const bool sound = reason.isEmpty();
        CImageManager manager;
        QCOMPARE(manager.ReadProperties(path), sound);
        const int counted = manager.GetPageCount(path);
        if (pages >= 0)
            QCOMPARE(counted, pages);
        else
            QVERIFY2(counted <= 1, qPrintable(QString::number(counted)));
        if (frames > 0 && cutInto >= 0) {
            // The first picture, whole, is read.
            QVERIFY(manager.Read(path));
            QCOMPARE(QSize(int(manager.Image().columns()), int(manager.Image().rows())), QSize(320, 240));
        }
    }

    // ImageMagick makes the picture a PNG or TIFF declares before it inflates a row: a PNG of
    // 69 bytes declaring 20000 x 20000 failed only after 3.1 GB, a TIFF of 236 bytes after 12 s
    // and 3.1 GB. Picture data that cannot hold the declared rows or samples, at the largest
    // ratio of the file's compression, is refused before ImageMagick sees the file.
    void smallFileDeclaringALargePictureIsRefused_data()
    {
        using DeclaredSizes::STiffPage;
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("readable");   // when not refused
        const QString png = "PNG picture of 20000 x 20000 pixels holds 12 bytes of picture data, at most 13408 of its %1 bytes of rows";
        QTest::newRow("PNG") << "photo.png" << DeclaredSizes::PngPicture(20000, 20000) << png.arg(1200020000) << false;
        QTest::newRow("interlaced PNG") << "photo.png" << DeclaredSizes::PngPicture(20000, 20000, true)
                                        << png.arg(1200037500) << false;
        // Within deflate's reach, though the data is short: left to the decoder.
        QTest::newRow("PNG of 64 x 64") << "photo.png" << DeclaredSizes::PngPicture(64, 64) << QString() << false;
        const QString tiff = "TIFF page %1 of 20000 x 20000 pixels holds 108 bytes of %2 data, at most %3 of its 1200000000 bytes of samples";
        const QByteArray data(108, 0);
        const STiffPage sound {16, 16, 1, QByteArray(16 * 16 * 3, '\x40')};
        // Uncompressed data is bounded by the file: libtiff sizes strips that look short from it.
        QTest::newRow("TIFF") << "photo.tif" << DeclaredSizes::Tiff({{20000, 20000, 1, data}})
                              << tiff.arg(1).arg("uncompressed").arg(236).replace("108 bytes", "236 bytes") << false;
        QTest::newRow("TIFF, LZW") << "photo.tif" << DeclaredSizes::Tiff({{20000, 20000, 5, data}})
                                   << tiff.arg(1).arg("LZW").arg(4656) << false;
        QTest::newRow("TIFF, Deflate") << "photo.tif" << DeclaredSizes::Tiff({{20000, 20000, 8, data}})
                                       << tiff.arg(1).arg("Deflate").arg(112480) << false;
        QTest::newRow("TIFF, PackBits") << "photo.tif" << DeclaredSizes::Tiff({{20000, 20000, 32773, data}})
                                        << tiff.arg(1).arg("PackBits").arg(6912) << false;
        QTest::newRow("TIFF, JPEG") << "photo.tif" << DeclaredSizes::Tiff({{20000, 20000, 7, data}})
                                    << tiff.arg(1).arg("JPEG").arg(1769472) << false;
        QTest::newRow("TIFF, CCITT group 4")
            << "photo.tif" << DeclaredSizes::Tiff({{20000, 20000, 4, QByteArray(114, 0), 1, 1}})
            << "TIFF page 1 of 20000 x 20000 pixels holds 114 bytes of CCITT fax data, at most 2282500 of its 50000000 bytes of samples"
            << false;
        // A strip size of 0 makes libtiff size the strips from the file.
        QTest::newRow("TIFF, LZW, strip size 0")
            << "photo.tif" << DeclaredSizes::Tiff({{20000, 20000, 5, QByteArray()}})
            << "TIFF page 1 of 20000 x 20000 pixels holds 128 bytes of LZW data, at most 6441 of its 1200000000 bytes of samples"
            << false;
        QTest::newRow("BigTIFF, LZW") << "photo.tif" << DeclaredSizes::Tiff({{20000, 20000, 5, data}}, true)
                                      << tiff.arg(1).arg("LZW").arg(4656) << false;
        QTest::newRow("TIFF, a sound page, then one of 20000 x 20000")
            << "photo.tif" << DeclaredSizes::Tiff({sound, {20000, 20000, 5, data}}) << tiff.arg(2).arg("LZW").arg(4656)
            << false;
        QTest::newRow("TIFF of 16 x 16") << "photo.tif" << DeclaredSizes::Tiff({sound}) << QString() << true;
        QTest::newRow("BigTIFF of 16 x 16") << "photo.tif" << DeclaredSizes::Tiff({sound}, true) << QString() << true;
        // Arithmetic coding has no useful bound: the data is left to the decoder.
        QTest::newRow("TIFF, arithmetic-coded JPEG")
            << "photo.tif"
            << DeclaredSizes::Tiff({{20000, 20000, 7, QByteArray("\xff\xd8\xff\xc9\0\x11\x08", 7) + QByteArray(101, 0)}})
            << QString() << false;
        // Every compression libtiff reads is bounded: ZSTD by a block of one byte repeated, LZMA by
        // its longest repeated match, old-style JPEG as JPEG, WebP by a picture of at most 16384
        // a side a strip, JBIG by the plane its header declares (here none).
        QTest::newRow("TIFF, ZSTD") << "photo.tif" << DeclaredSizes::Tiff({{20000, 20000, 50000, data}})
                                    << tiff.arg(1).arg("ZSTD").arg(108 * 32768) << false;
        QTest::newRow("TIFF, LZMA") << "photo.tif" << DeclaredSizes::Tiff({{20000, 20000, 34925, data}})
                                    << tiff.arg(1).arg("LZMA").arg(108 * 8192) << false;
        QTest::newRow("TIFF, old-style JPEG") << "photo.tif" << DeclaredSizes::Tiff({{20000, 20000, 6, data}})
                                              << tiff.arg(1).arg("old-style JPEG").arg(108 * 16384) << false;
        QTest::newRow("TIFF, WebP") << "photo.tif" << DeclaredSizes::Tiff({{20000, 20000, 50001, data}})
                                    << tiff.arg(1).arg("WebP").arg(0) << false;
        // Lossless WebP codes a strip of one colour in a few bytes, whatever its size: within
        // WebP's side the pixel limits decide.
        QTest::newRow("TIFF, WebP, 16000 x 16000 in one strip")
            << "photo.tif" << DeclaredSizes::Tiff({{16000, 16000, 50001, data}}) << QString() << false;
        // libjbig makes the plane its stream's header declares, whatever the page: it must be
        // one plane of the page's size.
        const QString jbig = "TIFF page 1 of %1 x %2 pixels holds a JBIG stream of %3 in %4, not one plane of the page";
        QTest::newRow("TIFF, JBIG, no header") << "photo.tif" << DeclaredSizes::Tiff({{20000, 20000, 34661, data}})
                                               << jbig.arg(20000).arg(20000).arg("0 x 0 pixels").arg("0 planes") << false;
        QTest::newRow("TIFF, JBIG, a header of 4294967295 x 4294967295")
            << "photo.tif" << DeclaredSizes::TiffJbigBeyondPage()
            << jbig.arg(20000).arg(20000).arg("4294967295 x 4294967295 pixels").arg("1 plane") << false;
        QTest::newRow("TIFF, JBIG, the page's plane three times")
            << "photo.tif"
            << DeclaredSizes::Tiff({{20000, 20000, 34661, DeclaredSizes::JbigHeader(20000, 20000, 3).leftJustified(108, 0), 1, 1}})
            << jbig.arg(20000).arg(20000).arg("20000 x 20000 pixels").arg("3 planes") << false;
        QTest::newRow("TIFF, JBIG, a plane of one row less")
            << "photo.tif"
            << DeclaredSizes::Tiff({{20000, 20000, 34661, DeclaredSizes::JbigHeader(20000, 19999, 1).leftJustified(108, 0), 1, 1}})
            << jbig.arg(20000).arg(20000).arg("20000 x 19999 pixels").arg("1 plane") << false;
        QTest::newRow("TIFF, JBIG, the page's plane")
            << "photo.tif"
            << DeclaredSizes::Tiff({{20000, 20000, 34661, DeclaredSizes::JbigHeader(20000, 20000, 1).leftJustified(108, 0), 1, 1}})
            << QString() << false;
        // Written by libtiff's JBIG codec, in either fill order.
        QTest::newRow("TIFF, JBIG by libtiff") << "photo.tif" << DataBytes("other/jbig-100x50.tif") << QString() << true;
        QTest::newRow("TIFF, JBIG by libtiff, second fill order")
            << "photo.tif" << DataBytes("other/jbig-100x50-lsb-first.tif") << QString() << true;

        // ImageMagick and libtiff hold a whole tile, however small the page: a tile is bounded
        // by its own data, and may not be far larger than its page.
        const QByteArray deflated = qCompress(QByteArray(4096, 0)).mid(4);
        QTest::newRow("TIFF of 64 x 64, a Deflate tile of 32768 x 32768")
            << "photo.tif" << DeclaredSizes::TiffTileBeyondPage() << "TIFF page 1 of 64 x 64 pixels has tiles of 32768 x 32768 pixels, far larger than the page" << false;
        QTest::newRow("TIFF of 64 x 64, a Deflate tile of 1024 x 1024")
            << "photo.tif" << DeclaredSizes::Tiff({{64, 64, 8, deflated.leftJustified(38, 0), 1, 8, 1024, 1024}})
            << "TIFF page 1's tile 1 of 1024 x 1024 pixels holds 38 bytes of Deflate data, at most 40240 of its 1048576 bytes of samples"
            << false;
        QTest::newRow("TIFF of 64 x 64, an uncompressed tile of 1024 x 1024")
            << "photo.tif" << DeclaredSizes::Tiff({{64, 64, 1, QByteArray(4096, 0), 1, 8, 1024, 1024}})
            << "TIFF page 1's tile 1 of 1024 x 1024 pixels holds 4230 bytes of uncompressed data, at most 4230 of its 1048576 bytes of samples"
            << false;
        QTest::newRow("TIFF of 64 x 64 in one Deflate tile of 64 x 64")
            << "photo.tif" << DeclaredSizes::Tiff({{64, 64, 8, deflated, 1, 8, 64, 64}}) << QString() << true;
        QTest::newRow("TIFF of 100 x 100 in four Deflate tiles of 64 x 64")
            << "photo.tif" << DeclaredSizes::Tiff({{100, 100, 8, deflated, 1, 8, 64, 64, {deflated, deflated, deflated}}})
            << QString() << true;
        QTest::newRow("TIFF of 100 x 100 in four Deflate tiles of 64 x 64, the last of 1 byte")
            << "photo.tif" << DeclaredSizes::Tiff({{100, 100, 8, deflated, 1, 8, 64, 64, {deflated, deflated, "x"}}})
            << "TIFF page 1's tile 4 of 64 x 64 pixels holds 1 bytes of Deflate data, at most 2056 of its 4096 bytes of samples"
            << false;
        // Strips alike: each must hold its own rows.
        QTest::newRow("TIFF of 1000 x 1000 in two LZW strips, the second of 2 bytes")
            << "photo.tif"
            << DeclaredSizes::Tiff({{1000, 1000, 5, QByteArray(40000, 0), 1, 8, 0, 0, {QByteArray(2, 0)}, 500}})
            << "TIFF page 1's strip 2 of 1000 x 500 pixels holds 2 bytes of LZW data, at most 1 of its 500000 bytes of samples"
            << false;
        QTest::newRow("TIFF, a compression no ratio is known for")
            << "photo.tif" << DeclaredSizes::Tiff({{20000, 20000, 34887, data}})
            << tiff.arg(1).arg("compression 34887").arg(108 * 32768) << false;
    }
    void smallFileDeclaringALargePictureIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(bool, readable);
        QVERIFY(!bytes.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        WriteFile(path, bytes);
        if (QTest::currentDataTag() == QLatin1String("PNG") || QTest::currentDataTag() == QLatin1String("TIFF"))
            QCOMPARE(bytes.size(), name.endsWith(".png") ? 69 : 236);
        if (bytes == DeclaredSizes::TiffTileBeyondPage())
            QCOMPARE(bytes.size(), 172);
        CheckVerdict(path, reason);
        if (QTest::currentTestFailed())
            return;
        const bool sound = reason.isEmpty();
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(Collect);
        CImageManager manager;
        const bool read = sound && !readable ? false : manager.Read(path);
        qInstallMessageHandler(previous);
        QCOMPARE(read, sound && readable);
        if (!sound)
            QVERIFY2(messages.join('\n').contains("! " + reason + ": " + QFileInfo(path).absoluteFilePath()),
                     qPrintable(messages.join('\n')));
    }

    // Files an encoder wrote are never refused, however far their data is compressed: flat
    // colour in every compression ImageMagick writes. CCITT fax comes to the bound at any size
    // (one bit a row); deflate comes within a few per cent of it at 8000 x 8000, which only the
    // quick kinds are made at here.
    void realFilesAreNotRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("compression");
        QTest::addColumn<QString>("kind");   // flat RGB, bilevel, grey, interlaced, 16 bits, lossless, tiled
        QTest::addColumn<int>("side");
        QTest::newRow("PNG") << "flat.png" << int(Magick::ZipCompression) << "rgb" << 2000;
        QTest::newRow("PNG, interlaced") << "flat.png" << int(Magick::ZipCompression) << "interlaced" << 2000;
        QTest::newRow("PNG, 1 bit") << "flat.png" << int(Magick::ZipCompression) << "bilevel" << 2000;
        QTest::newRow("PNG, 16 bits") << "flat.png" << int(Magick::ZipCompression) << "deep" << 2000;
        QTest::newRow("TIFF, uncompressed") << "flat.tif" << int(Magick::NoCompression) << "rgb" << 2000;
        QTest::newRow("TIFF, LZW") << "flat.tif" << int(Magick::LZWCompression) << "rgb" << 2000;
        QTest::newRow("TIFF, LZW, 1 bit") << "flat.tif" << int(Magick::LZWCompression) << "bilevel" << 2000;
        QTest::newRow("TIFF, ZIP") << "flat.tif" << int(Magick::ZipCompression) << "rgb" << 8000;
        QTest::newRow("TIFF, ZIP, 16 bits") << "flat.tif" << int(Magick::ZipCompression) << "deep" << 2000;
        QTest::newRow("TIFF, PackBits") << "flat.tif" << int(Magick::RLECompression) << "rgb" << 2000;
        QTest::newRow("TIFF, JPEG") << "flat.tif" << int(Magick::JPEGCompression) << "rgb" << 2000;
        QTest::newRow("TIFF, CCITT group 4") << "flat.tif" << int(Magick::Group4Compression) << "bilevel" << 2000;
        QTest::newRow("TIFF, CCITT group 3") << "flat.tif" << int(Magick::FaxCompression) << "bilevel" << 2000;
        QTest::newRow("TIFF, ZSTD") << "flat.tif" << int(Magick::ZstdCompression) << "rgb" << 2000;
        QTest::newRow("TIFF, ZSTD, 1 bit") << "flat.tif" << int(Magick::ZstdCompression) << "bilevel" << 2000;
        QTest::newRow("TIFF, ZSTD, grey") << "flat.tif" << int(Magick::ZstdCompression) << "grey" << 2000;
        QTest::newRow("TIFF, LZMA") << "flat.tif" << int(Magick::LZMACompression) << "rgb" << 2000;
        QTest::newRow("TIFF, LZMA, 1 bit") << "flat.tif" << int(Magick::LZMACompression) << "bilevel" << 2000;
        QTest::newRow("TIFF, LZMA, grey") << "flat.tif" << int(Magick::LZMACompression) << "grey" << 2000;
        QTest::newRow("TIFF, LZMA, 16 bits") << "flat.tif" << int(Magick::LZMACompression) << "deep" << 2000;
        QTest::newRow("TIFF, WebP") << "flat.tif" << int(Magick::WebPCompression) << "rgb" << 2000;
        QTest::newRow("TIFF, WebP, lossless") << "flat.tif" << int(Magick::WebPCompression) << "lossless" << 2000;
        QTest::newRow("TIFF, ZIP, tiles of 256 x 256") << "flat.tif" << int(Magick::ZipCompression) << "tiled" << 2000;
        QTest::newRow("TIFF, LZW, tiles of 256 x 256") << "flat.tif" << int(Magick::LZWCompression) << "tiled" << 2000;
        QTest::newRow("TIFF, ZIP, a tile of 256 x 256 on a page of 100 x 100")
            << "flat.tif" << int(Magick::ZipCompression) << "tiled" << 100;
        QTest::newRow("TIFF, JPEG, tiles of 256 x 256") << "flat.tif" << int(Magick::JPEGCompression) << "tiled" << 2000;
        QTest::newRow("GIF") << "flat.gif" << int(Magick::LZWCompression) << "rgb" << 2000;
    }
    void realFilesAreNotRefused()
    {
        QFETCH(QString, name);
        QFETCH(int, compression);
        QFETCH(QString, kind);
        QFETCH(int, side);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        Magick::Image flat;
        if (kind == "bilevel") {
            // Read as two-colour picture from a bitmap of white rows.
            const QByteArray bitmap = "P4\n" + QByteArray::number(side) + ' ' + QByteArray::number(side) + '\n'
                                      + QByteArray(qsizetype(side) * ((side + 7) / 8), 0);
            flat.read(Magick::Blob(bitmap.constData(), size_t(bitmap.size())));
        } else {
            flat = Magick::Image(Magick::Geometry(size_t(side), size_t(side)), Magick::Color(kind == "grey" ? "white" : "#3060a0"));
            flat.depth(kind == "deep" ? 16 : 8);
        }
        if (kind == "grey")
            flat.type(Magick::GrayscaleType);
        if (kind == "lossless")
            flat.defineValue("webp", "lossless", "true");
        if (kind == "tiled")
            flat.defineValue("tiff", "tile-geometry", "256x256");
        if (kind == "interlaced")
            flat.interlaceType(Magick::PlaneInterlace);
        flat.compressType(Magick::CompressionType(compression));
        flat.write(Encoded(path).constData());
        CheckVerdict(path, QString());
        if (QTest::currentTestFailed())
            return;
        CImageManager manager;
        QVERIFY(manager.ReadProperties(path));
        QCOMPARE(int(manager.GetImageInfo().Width), side);
    }

    void realPhotosAreNotRefused()
    {
        QDirIterator photos(TestSupport::dataFolder(), QDir::Files, QDirIterator::Subdirectories);
        int checked = 0;
        while (photos.hasNext()) {
            const QString path = photos.next();
            if (path.contains("/LICENSES/") || path.endsWith(".NOTICE") || path.endsWith(".md") || path.endsWith("LICENSE"))
                continue;
            QCOMPARE(FileStructure::Refusal(Encoded(path)), QString());
            ++checked;
        }
        QVERIFY2(checked > 0, "no test photos found");
    }

    // libpng inflates compressed text and colour profiles whole, and ImageMagick keeps them,
    // before any pixel limit applies: a 1 MB zTXt chunk of zeros took 1 GB and 3 s inside the
    // ping. Compressed chunks that inflate past 64 MiB together, at more than 64 times their
    // size, are refused before ImageMagick sees the file; a photo's own text and profile are
    // read as before, also a large XMP packet, which ImageMagick writes as hex text (34 MiB of
    // it inflate to 72 MB, 4 times their size: refused when 64 MiB was the limit).
    void compressedChunksInflatingTooFarAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QString tooFar = QStringLiteral("PNG chunk %1 inflates the compressed chunks past 67108864 bytes");
        const QByteArray method("\0", 1);
        QTest::newRow("zTXt of 80 MiB") << pngWith({{"zTXt", "Comment" + method + method, 80 << 20}}) << tooFar.arg("zTXt");
        QTest::newRow("iCCP of 80 MiB") << pngWith({{"iCCP", "icc" + method + method, 80 << 20}}) << tooFar.arg("iCCP");
        QTest::newRow("compressed iTXt of 80 MiB")
            << pngWith({{"iTXt", "XML:com.adobe.xmp" + method + QByteArray("\1\0en\0\0", 6), 80 << 20}})
            << tooFar.arg("iTXt");
        QTest::newRow("two zTXt of 40 MiB") << pngWith({{"zTXt", "A" + method + method, 40 << 20},
                                                        {"zTXt", "B" + method + method, 40 << 20}})
                                            << tooFar.arg("zTXt");
        // Its megabyte of data may inflate 64 times its size.
        const QByteArray bomb = pngWith({{"zTXt", "Comment" + method + method, qint64(1) << 30}});
        const qint64 bombLength = qFromBigEndian<quint32>(bomb.constData() + 33);
        QTest::newRow("zTXt of 1 GiB") << bomb
                                       << QStringLiteral("PNG chunk zTXt inflates the compressed chunks past %1 bytes")
                                              .arg(std::max(qint64(64) << 20, 64 * bombLength));
        QTest::newRow("zTXt of 1 MiB") << pngWith({{"zTXt", "Comment" + method + method, 1 << 20}}) << QString();
        QTest::newRow("XMP packet of 34 MiB, written by ImageMagick") << QByteArray("xmp") << QString();
        // Not compressed: the chunk holds what libpng allocates.
        QTest::newRow("iTXt of 80 MiB, not compressed")
            << pngWith({{"iTXt", "Comment" + method + QByteArray("\0\0en\0\0", 6), 80 << 20, false}}) << QString();
    }
    void compressedChunksInflatingTooFarAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath("photo.png");
        if (bytes == "xmp") {
            Magick::Image photo;
            photo.size(Magick::Geometry(400, 300));
            photo.read("gradient:#204080-#f0c020");
            const QByteArray packet = XmpPacket(qint64(34) << 20);
            photo.profile("XMP", Magick::Blob(packet.constData(), size_t(packet.size())));
            photo.write(Encoded(path).constData());
        } else {
            WriteFile(path, bytes);
        }
        CheckVerdict(path, reason);
        if (QTest::currentTestFailed())
            return;
        const bool sound = reason.isEmpty();
        if (QFileInfo(path).size() > (1 << 20))
            return;   // the many megabytes of text are read by ImageMagick as they stand
        CImageManager manager;
        QCOMPARE(manager.ReadProperties(path), sound);
    }

    // ImageMagick's own limits say the same: no disk cache at all, and no picture it would
    // have to put there.
    void imageMagickHoldsEveryPictureInMemory()
    {
        QCOMPARE(MagickCore::GetMagickResourceLimit(MagickCore::DiskResource), MagickCore::MagickSizeType(0));
        QVERIFY(PixelLimits::MaxArea() > 0);
        QVERIFY(PixelLimits::MaxArea() <= 512000000);
        QVERIFY(PixelLimits::MaxArea() * 2 * PixelLimits::BytesPerPixel <= PixelLimits::MemoryBudget());
        QVERIFY(PixelLimits::MemoryBudget() <= PixelLimits::PhysicalMemory() / 2);
        QVERIFY(qint64(MagickCore::GetMagickResourceLimit(MagickCore::MemoryResource))
                >= PixelLimits::MemoryBudget());
        bool refused = false;
        try {
            Magick::Image tooLarge(Magick::Geometry(size_t(PixelLimits::MaxArea() / 1000 + 1), 1000),
                                   Magick::Color("white"));
        } catch (const Magick::Exception&) {
            refused = true;
        }
        QVERIFY(refused);
    }

    void areaForBudget_data()
    {
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<qint64>("policy");
        QTest::addColumn<qint64>("area");
        QTest::newRow("4 GiB: a photo and a result of 16 bytes a pixel")
            << (qint64(4) << 30) << qint64(512000000) << (qint64(4) << 30) / 16;
        QTest::newRow("64 GiB: the policy's area") << (qint64(64) << 30) << qint64(512000000)
                                                    << qint64(512000000);
        QTest::newRow("no policy area") << qint64(1600) << qint64(0) << qint64(100);
        QTest::newRow("nothing") << qint64(0) << qint64(512000000) << qint64(0);
    }
    void areaForBudget()
    {
        QFETCH(qint64, budget);
        QFETCH(qint64, policy);
        QFETCH(qint64, area);
        QCOMPARE(PixelLimits::AreaForBudget(budget, policy), area);
    }

    void decodedBytes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("JPEG 640 x 480") << "jpeg" << qint64(640) * 480 * 8;
        // libjpeg decodes at 1/4 for a 160 x 120 hint.
        QTest::newRow("JPEG with a reduced decode") << "reduced" << qint64(160) * 120 * 8;
        // Black adds 2 bytes; the RGB picture it becomes 8 more.
        QTest::newRow("CMYK JPEG 64 x 48") << "cmyk" << qint64(64) * 48 * (10 + 8);
        // A picture of palette colours holds a 2-byte index beside each pixel.
        QTest::newRow("GIF 64 x 48") << "gif" << qint64(64) * 48 * 10;
        QTest::newRow("every picture of an animated GIF") << "animation" << qint64(3) * 320 * 240 * 10;
        // One flipped bit makes the last picture's code size 24: ImageMagick's ping of all
        // pages then reads on inside the picture data and lists 23 GB of pictures that are no
        // part of the file. The three pictures the file declares count, as for a sound file.
        QTest::newRow("every picture of an animated GIF whose ping fails")
            << "damaged animation" << qint64(3) * 320 * 240 * 10;
        QTest::newRow("first picture of an animated GIF whose ping fails")
            << "damaged first picture" << qint64(320) * 240 * 10;
        // ImageMagick's HEIC reader sets the colour space after the size: the picture is
        // copied, both copies held at once (a 276-byte file took 4 GB for 16000 x 16000).
        QTest::newRow("HEIC declaring 4000 x 3000") << "heic" << qint64(4000) * 3000 * 16;
        QTest::newRow("first page of a TIFF") << "tiff" << qint64(40) * 30 * 8;
        QTest::newRow("every page of a TIFF") << "pages" << qint64(40 * 30 + 30 * 20 + 20 * 10) * 8;
        QTest::newRow("RAW 64 x 48, LibRaw's buffers") << "raw" << qint64(64) * 48 * 16;
        QTest::newRow("not a picture") << "text" << qint64(-1);
        QTest::newRow("missing") << "missing" << qint64(-1);
    }
    void decodedBytes()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, bytes);
        QTemporaryDir dir;
        QString path = dir.filePath("photo.jpg");
        SReducedDecode plan;
        bool allPages = false;
        if (kind == "jpeg" || kind == "reduced") {
            Magick::Image photo(Magick::Geometry(640, 480), Magick::Color("orange"));
            photo.write(Encoded(path).constData());
            if (kind == "reduced")
                plan.Hint = QSize(160, 120);
        } else if (kind == "cmyk") {
            Magick::Image photo(Magick::Geometry(64, 48), Magick::Color("orange"));
            photo.colorSpace(Magick::CMYKColorspace);
            photo.write(Encoded(path).constData());
        } else if (kind == "gif") {
            path = dir.filePath("photo.gif");
            Magick::Image photo(Magick::Geometry(64, 48), Magick::Color("orange"));
            photo.write(Encoded(path).constData());
        } else if (kind.contains("animation") || kind.contains("first picture")) {
            path = dir.filePath("photo.gif");
            QByteArray gif = Animations::Gif(3);
            if (kind.startsWith("damaged")) {
                const qsizetype codeSize = Animations::GifPictureData(gif).last() - 1;
                gif[codeSize] = char(uchar(gif[codeSize]) | 0x10);
            }
            WriteFile(path, gif);
            allPages = !kind.contains("first picture");
        } else if (kind == "heic") {
            path = dir.filePath("photo.heic");
            WriteFile(path, DeclaredSizes::Heif(4000, 3000));
        } else if (kind == "tiff" || kind == "pages") {
            path = dir.filePath("pages.tif");
            WriteThreePageTiff(path);
            allPages = kind == "pages";
        } else if (kind == "raw") {
            path = dir.filePath("photo.dng");
            WriteFile(path, TinyDng(64, 48));
        } else if (kind == "text") {
            WriteFile(path, "no picture here\n");
        }
        CImageManager manager;
        QCOMPARE(manager.DecodedBytes(path, plan, allPages), bytes);
        if (kind.contains("animation")) {
            // A sound animation still reads all its pages; the damaged one fails with a reason.
            CImageManager reader;
            const bool sound = !kind.startsWith("damaged");
            QCOMPARE(reader.ReadAllPages(path), sound);
            if (sound)
                QCOMPARE(int(reader.Pages().size()), 3);
            else
                QVERIFY(!reader.ReadFailure().isEmpty());
        }
        if (kind == "reduced") {
            // The read decodes at that size indeed.
            CImageManager reader;
            reader.SetReducedDecode(plan);
            QVERIFY(reader.Read(path));
            QCOMPARE(int(reader.Image().columns()), 160);
        }
    }

    // Reading every picture of a GIF holds the pictures counted for it, never one the file
    // does not declare, however damaged its picture data.
    void gifPagesHoldWhatWasCounted_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("pages");   // read, with pictures as ImageMagick reads the file; 0: fails
        QTest::newRow("sound animation") << "sound" << 3;
        QTest::newRow("frames of other sizes, offsets, disposals and a transparent colour on a larger screen")
            << "mixed" << 3;
        // Data after a picture's last code hides a descriptor of 4000 x 3000 in a sub-block.
        // ImageMagick's read of the file made that picture (120 MB) after the first; a decoder
        // that goes by the blocks (and the ping, and the structure check) sees two pictures.
        QTest::newRow("picture hidden in a picture's data") << "hidden" << 2;
        // A flipped sub-block length runs the third picture's data to the end of the file;
        // ImageMagick's read of the file read on inside it and made a fourth picture of
        // 17763 x 6407 (1.06 GiB). Alone, the third picture decodes from the data it has.
        QTest::newRow("five flipped bits") << "flipped" << 3;
        // Written as one picture, the pages are flattened onto the 3000 x 2000 screen (48 MB),
        // beside them.
        QTest::newRow("two frames of 20 x 20 flattened onto a large screen") << "screen" << 2;
    }
    void gifPagesHoldWhatWasCounted()
    {
        QFETCH(QString, kind);
        QFETCH(int, pages);
        QTemporaryDir dir;
        QString path = dir.filePath("animation.gif");
        if (kind == "flipped") {
            path = TestSupport::dataFile("bad/flipped-bits.gif");
        } else if (kind == "mixed") {
            WriteMixedAnimation(path);
        } else if (kind == "screen") {
            std::vector<Magick::Image> frames;
            for (const char* colour : {"red", "blue"}) {
                frames.emplace_back(Magick::Geometry(20, 20), Magick::Color(colour));
                frames.back().page(Magick::Geometry(3000, 2000, 100 * ssize_t(frames.size()), 50));
                frames.back().magick("GIF");
            }
            Magick::writeImages(frames.begin(), frames.end(), Encoded(path).constData(), true);
        } else {
            WriteFile(path, kind == "hidden" ? Animations::WithHiddenPicture(Animations::Gif(2), 4000, 3000)
                                             : Animations::Gif(3));
        }
        Options()->MultipageWrite = kind == "screen" ? 1 : 0;
        const auto oneFilePerPage = qScopeGuard([] { Options()->MultipageWrite = 0; });
        const qint64 counted = CImageManager().DecodedBytes(path, SReducedDecode(), true);
        QVERIFY(counted > 0);
        // A block kept from an earlier row may serve a smaller request whole: none is kept.
        PixelMemory::ReleaseKept();
        const qint64 before = PixelMemory::LiveBytes();
        PixelMemory::ResetPeak();
        CImageManager reader;
        const bool read = reader.ReadAllPages(path);
        const qint64 held = PixelMemory::PeakLiveBytes() - before;
        QVERIFY2(held <= counted, qPrintable(QStringLiteral("held %1 bytes, counted %2").arg(held).arg(counted)));
        if (pages == 0) {
            QVERIFY(!read);
            QVERIFY(!reader.ReadFailure().isEmpty());
            return;
        }
        QVERIFY2(read, qPrintable(reader.ReadFailure()));
        QCOMPARE(int(reader.Pages().size()), pages);
        if (kind == "hidden" || kind == "flipped")
            return;
        // Each picture as ImageMagick's read of the whole file gives it.
        std::vector<Magick::Image> whole;
        Magick::readImages(&whole, Encoded(path).constData());
        QCOMPARE(int(whole.size()), pages);
        for (int i = 0; i < pages; ++i) {
            const Magick::Image& page = reader.Pages().at(size_t(i));
            const Magick::Image& expected = whole.at(size_t(i));
            QCOMPARE(page.signature(), expected.signature());
            QCOMPARE(QString::fromStdString(std::string(page.page())),
                     QString::fromStdString(std::string(expected.page())));
            QCOMPARE(page.animationDelay(), expected.animationDelay());
            QCOMPARE(int(page.gifDisposeMethod()), int(expected.gifDisposeMethod()));
            QCOMPARE(page.animationIterations(), expected.animationIterations());
            QCOMPARE(bool(page.matte()), bool(expected.matte()));
            QCOMPARE(page.constImage()->scene, expected.constImage()->scene);
        }
    }

    // A RAW file declaring a picture over the limits is refused before LibRaw decodes it.
    void rawOverTheLimitsIsRefused()
    {
        QTemporaryDir dir;
        const QString small = dir.filePath("small.dng");
        WriteFile(small, TinyDng(64, 48));
        CImageManager manager;
        QVERIFY(manager.Read(small));
        QCOMPARE(int(manager.Image().columns()), 64);

        const auto area = MagickCore::GetMagickResourceLimit(MagickCore::AreaResource);
        MagickCore::SetMagickResourceLimit(MagickCore::AreaResource, 64 * 48 - 1);
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(Collect);
        const bool read = manager.Read(small);
        qInstallMessageHandler(previous);
        MagickCore::SetMagickResourceLimit(MagickCore::AreaResource, area);
        QVERIFY(!read);
        QVERIFY(messages.join('\n').contains("64 x 48 pixels exceed the limits"));
        QVERIFY(!messages.join('\n').contains("RawData.width"));
    }

    // LibRaw turns a RAW photo upright: its sizes before the decode are the turned ones too,
    // so the preview fits, and the batch reserves memory for, the picture the decode gives.
    void turnedRawGivesItsShownSize()
    {
        QTemporaryDir dir;
        const QString turned = dir.filePath("turned.dng");
        WriteFile(turned, TinyDng(64, 48, 6));
        CImageManager manager;
        QVERIFY(manager.ReadProperties(turned));
        QCOMPARE(QSize(int(manager.GetImageInfo().Width), int(manager.GetImageInfo().Height)), QSize(48, 64));
        QSize decoded;
        QVERIFY(manager.DecodedBytes(turned, SReducedDecode(), false, &decoded) > 0);
        QCOMPARE(decoded, QSize(48, 64));
        QVERIFY(manager.Read(turned));
        QCOMPARE(QSize(int(manager.Image().columns()), int(manager.Image().rows())), QSize(48, 64));
        QCOMPARE(QSize(int(manager.GetImageInfo().Width), int(manager.GetImageInfo().Height)), QSize(48, 64));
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
