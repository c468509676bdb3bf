// ImageMagick's HEIC reader makes the picture the primary item's size box declares before
// libheif decodes a byte: a 276-byte HEIF declaring 16000 x 16000 took 4 GB, a real HEIC whose
// size box said 16000 x 16000 3.95 GB and 18.7 s. A file whose declared size differs from its
// coded picture's, or whose data cannot hold it, is refused before ImageMagick sees it; real
// files (ImageMagick's own, a phone's tile grid) are read as before.
#include "HeifFiles.h"
#include "ImageManagerTestSupport.h"
#include "engine/checks/CheckBudget.h"
#include "engine/formats/FileStructure.h"
#include "engine/checks/HeifCodecHeaders.h"
#include "engine/checks/HeifStructure.h"
#include "engine/formats/ImageInput.h"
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

// A square of side x side in grey as ImageMagick writes it with the coder.
QByteArray Grey(const char* coder, int side)
{
    Magick::Image picture;
    picture.size(Magick::Geometry(side, side));
    picture.read("xc:#808080");
    picture.magick(coder);
    Magick::Blob blob;
    picture.write(&blob);
    return QByteArray(static_cast<const char*>(blob.data()), qsizetype(blob.length()));
}

// A real picture of 64 x 64: its configuration box and its data.
struct STile
{
    QByteArray Config;
    QByteArray Data;
};

// In HEVC, as ImageMagick writes it.
const STile& Tile()
{
    static const STile tile = [] {
        const QByteArray heic = Grey("HEIC", 64);
        return STile {HeifFiles::FirstBox(heic, "hvcC"), HeifFiles::FirstBody(heic, "mdat")};
    }();
    return tile;
}

// In AV1.
const STile& Av1Tile()
{
    static const STile tile = [] {
        const QByteArray avif = Grey("AVIF", 64);
        return STile {HeifFiles::FirstBox(avif, "av1C"), HeifFiles::FirstBody(avif, "mdat")};
    }();
    return tile;
}

// Bits written first to last, and the bytes of a NAL unit with emulation prevention bytes.
class CBitWriter
{
public:
    void Bit(bool one) { bits.append(one); }
    void Bits(quint64 value, int count)
    {
        for (int i = count - 1; i >= 0; --i)
            Bit((value >> i) & 1);
    }
    void Golomb(quint64 value)
    {
        int length = 0;
        while ((value + 1) >> (length + 1))
            ++length;
        Bits(0, length);
        Bits(value + 1, length + 1);
    }
    QList<bool> bits;
};

QList<bool> BitsOf(const QByteArray& bytes)
{
    QList<bool> bits;
    for (const char c : bytes)
        for (int i = 7; i >= 0; --i)
            bits.append((uchar(c) >> i) & 1);
    return bits;
}

QByteArray Escaped(const QByteArray& payload)
{
    QByteArray out;
    int zeros = 0;
    for (const char c : payload) {
        if (zeros >= 2 && uchar(c) <= 3) {
            out.append(char(3));
            zeros = 0;
        }
        out.append(c);
        zeros = c == 0 ? zeros + 1 : 0;
    }
    return out;
}

// The tile's sequence parameter set made to code width x height (one sub-layer, as x265
// writes it) and followed by padding bytes, its configuration box remade around it.
QByteArray ConfigCoding(quint32 width, quint32 height, int padding = 0)
{
    const QByteArray config = Tile().Config;
    QByteArray out = config.mid(8, 23);
    int at = 8 + 23;
    for (int array = 0; array < uchar(config.at(8 + 22)); ++array) {
        const int type = uchar(config.at(at)) & 63;
        const int units = qFromBigEndian<quint16>(config.constData() + at + 1);
        out += config.mid(at, 3);
        at += 3;
        for (int u = 0; u < units; ++u) {
            const int length = qFromBigEndian<quint16>(config.constData() + at);
            QByteArray nal = config.mid(at + 2, length);
            at += 2 + length;
            if (type == 33) {
                const QList<bool> bits = BitsOf(HeifCodecHeaders::Unescaped(nal));
                CBitWriter writer;
                int read = 0;
                const auto copy = [&](int count) {
                    for (int i = 0; i < count; ++i)
                        writer.Bit(bits[read++]);
                };
                const auto golomb = [&]() {
                    int zeros = 0;
                    while (!bits[read + zeros])
                        ++zeros;
                    quint64 value = 0;
                    for (int i = 0; i <= zeros; ++i)
                        value = (value << 1) | bits[read + zeros + i];
                    read += 2 * zeros + 1;
                    return value - 1;
                };
                copy(16 + 4 + 3 + 1 + 96);
                writer.Golomb(golomb());
                const quint64 chroma = golomb();
                writer.Golomb(chroma);
                if (chroma == 3)
                    copy(1);
                golomb();
                golomb();
                writer.Golomb(width);
                writer.Golomb(height);
                // The rest up to its stop bit, then the stop bit and the byte's end.
                int last = int(bits.size()) - 1;
                while (!bits[last])
                    --last;
                copy(last - read);
                writer.Bit(true);
                while (writer.bits.size() % 8)
                    writer.Bit(false);
                QByteArray payload;
                for (qsizetype i = 0; i < writer.bits.size(); i += 8) {
                    int byte = 0;
                    for (int k = 0; k < 8; ++k)
                        byte = (byte << 1) | writer.bits[i + k];
                    payload.append(char(byte));
                }
                nal = Escaped(payload) + QByteArray(padding, '\x55');
            }
            out += HeifFiles::BigEndian16(quint16(nal.size())) + nal;
        }
    }
    return HeifFiles::Box("hvcC", out);
}

// One coded picture (item 1) of the tile, declaring width x height.
HeifFiles::SItem TileItem(quint16 id = 1)
{
    return {id, "hvc1", Tile().Data, false, {1, 2}, {}};
}

QByteArray Data(const char* name)
{
    QFile file(TestSupport::dataFile(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Phone()
{
    return Data("other/iphone13-tile-grid.heic");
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

// The body of a property association box of version 1 (four-byte ids) listing `items`
// items from 2 on, each with no property.
QByteArray ManyAssociations(quint32 items)
{
    QByteArray body(4 + 5 * qsizetype(items), 0);
    qToBigEndian(items, body.data());
    for (quint32 i = 0; i < items; ++i)
        qToBigEndian(i + 2, body.data() + 4 + 5 * qsizetype(i));
    return body;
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
            << "HEIF item 1 of 16000 x 16000 pixels holds 32 bytes of HEVC data, fewer than the 245 it needs at least" << 0;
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
        // The least data is a very loose bound: 12 bytes for 4000 x 3000.
        QTest::newRow("4000 x 3000 in 32 bytes") << DeclaredSizes::Heif(4000, 3000) << QString() << 0;

        // Every kind of picture the decoder reads is bounded; a file the check cannot finish is
        // refused.
        QByteArray overlay = DeclaredSizes::Heif(16000, 16000);
        overlay.replace(overlay.indexOf("hvc1"), 4, "iovl");
        QTest::newRow("primary item an overlay of nothing")
            << overlay << "HEIF overlay item 1 has no overlay this program reads" << 0;
        QByteArray unknown = DeclaredSizes::Heif(16000, 16000);
        unknown.replace(unknown.indexOf("hvc1"), 4, "jpeg");
        QTest::newRow("primary item of a type not read")
            << unknown << "HEIF item 1 is of type \"jpeg\", not a picture the decoder reads" << 0;
        const QList<QByteArray> tileProperties = {Tile().Config, HeifFiles::Ispe(64, 64)};
        // The derived picture (item 2) of the type over a 64 x 64 tile (item 1), declaring
        // width x height.
        const auto derived = [](const STile& tile, const char* type, quint16 width, quint16 height) {
            HeifFiles::SFile file;
            file.Primary = 2;
            file.Properties = {tile.Config, HeifFiles::Ispe(64, 64), HeifFiles::Ispe(width, height)};
            const bool overlay = QByteArray(type) == "iovl";
            const QByteArray data = overlay ? HeifFiles::OverlayData(width, height, {{0, 0}}) : QByteArray();
            file.Items = {{1, &tile == &Tile() ? "hvc1" : "av01", tile.Data, false, {1, 2}, {}},
                          {2, type, data, overlay, {3}, {1}}};
            return HeifFiles::Make(file);
        };
        QTest::newRow("an overlay of 64 x 64 over its tile") << derived(Tile(), "iovl", 64, 64) << QString() << 64;
        QTest::newRow("an overlay of 16000 x 16000 over one 64 x 64 tile")
            << derived(Tile(), "iovl", 16000, 16000)
            << "HEIF overlay item 2 of 16000 x 16000 pixels has inputs covering 4096 of them" << 0;
        QTest::newRow("an identity of its 64 x 64 tile") << derived(Tile(), "iden", 64, 64) << QString() << 64;
        QTest::newRow("an identity of 16000 x 16000 from a 64 x 64 tile")
            << derived(Tile(), "iden", 16000, 16000)
            << "HEIF derived item 2 declares 16000 x 16000 pixels, its source item 1 is 64 x 64" << 0;
        QTest::newRow("an AVIF overlay of 64 x 64 over its tile") << derived(Av1Tile(), "iovl", 64, 64) << QString() << 64;
        QTest::newRow("an AVIF overlay of 16000 x 16000 over one 64 x 64 tile")
            << derived(Av1Tile(), "iovl", 16000, 16000)
            << "HEIF overlay item 2 of 16000 x 16000 pixels has inputs covering 4096 of them" << 0;
        QTest::newRow("an AVIF identity of its 64 x 64 tile") << derived(Av1Tile(), "iden", 64, 64) << QString() << 64;
        QTest::newRow("an AVIF identity of 16000 x 16000 from a 64 x 64 tile")
            << derived(Av1Tile(), "iden", 16000, 16000)
            << "HEIF derived item 2 declares 16000 x 16000 pixels, its source item 1 is 64 x 64" << 0;
        HeifFiles::SFile honest;
        honest.Properties = {ConfigCoding(16000, 16000), HeifFiles::Ispe(16000, 16000)};
        const QByteArray slice = Tile().Data.mid(4, 196).leftJustified(196, '\0');
        honest.Items = {{1, "hvc1", DeclaredSizes::BigEndian32(196) + slice, false, {1, 2}, {}}};
        QTest::newRow("a sequence parameter set coding 16000 x 16000 and 200 bytes of data")
            << HeifFiles::Make(honest)
            << "HEIF item 1 of 16000 x 16000 pixels holds 200 bytes of HEVC data, fewer than the 245 it needs at least" << 0;
        QByteArray freeBoxes = Declaring(Made("HEIC"), 320, 240, 16000, 16000);
        for (int i = 0; i < 64; ++i)
            freeBoxes.insert(freeBoxes.indexOf("meta") - 4, HeifFiles::Box("free", QByteArray()));
        QTest::newRow("HEIC declaring 16000 x 16000 after 64 boxes")
            << freeBoxes << "HEIF item 1 declares 16000 x 16000 pixels, its HEVC picture is 320 x 240" << 0;
        HeifFiles::SFile largeMeta;
        largeMeta.Properties = tileProperties;
        largeMeta.Items = {TileItem()};
        largeMeta.InMeta = HeifFiles::Box("free", QByteArray(17 << 20, 0));
        QTest::newRow("a meta box of 17 MiB")
            << HeifFiles::Make(largeMeta) << "the HEIF file's meta box holds 17.0 MiB, more than the 16 MiB a photo's meta box needs" << 0;
        // A grid's canvas is made before its tiles are decoded: tiles of no size known here
        // cannot show that they cover it.
        HeifFiles::SFile unsized;
        unsized.Primary = 2;
        unsized.Properties = {HeifFiles::Ispe(16000, 16000)};
        unsized.Items = {{1, "hvc1", QByteArray(32, 0), false, {}, {}},
                         {2, "grid", HeifFiles::GridData(1, 1, 16000, 16000), true, {1}, {1}}};
        QTest::newRow("a grid of 16000 x 16000 whose tile declares no size and codes none")
            << HeifFiles::Make(unsized) << "HEIF grid item 2 has tile item 1, which declares no size (ispe) and codes none" << 0;
        HeifFiles::SFile sized = unsized;
        sized.Properties = {HeifFiles::Ispe(16000, 16000), Tile().Config};
        sized.Items[0].Properties = {2};
        QTest::newRow("a grid of 16000 x 16000 whose tile codes 64 x 64")
            << HeifFiles::Make(sized) << "HEIF grid item 2 of 16000 x 16000 pixels has 1 x 1 tiles of at most 64 x 64 pixels" << 0;

        // libheif's own limits: a meta box past them is refused before a record is kept for
        // each of its items.
        HeifFiles::SFile manyIds;
        manyIds.Properties = tileProperties;
        manyIds.Items = {TileItem()};
        manyIds.InMeta = HeifFiles::Box("iprp", HeifFiles::FullBox("ipma", 1, 0, ManyAssociations(3300000)));
        QTest::newRow("a property association box of 3,300,000 items")
            << HeifFiles::Make(manyIds) << "the HEIF file's meta box names more than 20000 items, libheif's limit" << 0;
        HeifFiles::SFile manyLocations = manyIds;
        manyLocations.InMeta = HeifFiles::FullBox("iloc", 1, 0, QByteArray("\x44\0", 2) + HeifFiles::BigEndian16(20001));
        QTest::newRow("a location box of 20,001 items")
            << HeifFiles::Make(manyLocations) << "the HEIF file's location box lists 20001 items, more than libheif's limit of 20000" << 0;
        HeifFiles::SFile manyPieces = manyIds;
        QByteArray pieces = QByteArray("\x44\0", 2) + HeifFiles::BigEndian16(1) + HeifFiles::BigEndian16(1)
                            + HeifFiles::BigEndian16(0) + HeifFiles::BigEndian16(0) + HeifFiles::BigEndian16(33);
        for (int piece = 0; piece < 33; ++piece)
            pieces += DeclaredSizes::BigEndian32(0) + DeclaredSizes::BigEndian32(1);
        manyPieces.InMeta = HeifFiles::FullBox("iloc", 1, 0, pieces);
        QTest::newRow("an item in 33 pieces")
            << HeifFiles::Make(manyPieces) << "the HEIF file's item 1 lies in 33 pieces, more than libheif's limit of 32" << 0;
        HeifFiles::SFile manyInfos = manyIds;
        const QByteArray info = HeifFiles::FullBox("infe", 2, 0, HeifFiles::BigEndian16(1) + QByteArray(2, 0) + "hvc1" + QByteArray(1, 0));
        manyInfos.InMeta = HeifFiles::FullBox("iinf", 0, 0, HeifFiles::BigEndian16(20001) + info.repeated(20001));
        QTest::newRow("an item information box of 20,001 entries")
            << HeifFiles::Make(manyInfos) << "the HEIF file's iinf box holds more than 20000 boxes, libheif's limit" << 0;

        QTest::newRow("no meta box")
            << HeifFiles::Box("ftyp", QByteArray("heic\0\0\0\0mif1heic", 16)) + HeifFiles::Box("mdat", QByteArray(64, 0))
            << "the HEIF file has no meta box" << 0;

        // Real files of a larger size still read.
        QTest::newRow("HEIC of 1024 x 1024 in grey by ImageMagick") << Grey("HEIC", 1024) << QString() << 1024;
        QTest::newRow("AVIF of 1024 x 1024 in grey by ImageMagick") << Grey("AVIF", 1024) << QString() << 1024;
        // Stored, as they take minutes to write: checked, not decoded here.
        QTest::newRow("AVIF of 8000 x 8000 in grey by ImageMagick") << Data("other/grey-8000x8000.avif") << QString() << 0;
        QTest::newRow("HEIC of 4096 x 4096 in grey by ImageMagick") << Data("other/grey-4096x4096.heic") << QString() << 0;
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

    // Files that name one part many times: the check reads each byte of the file a few times
    // at most, however often a tile, a property or a parameter set is named.
    void work_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");

        // 255 rows of 256 tiles, each the one tile, whose properties are listed 400 times over
        // before its own.
        HeifFiles::SFile repeated;
        repeated.Properties = {Tile().Config, HeifFiles::Ispe(64, 64), HeifFiles::Box("free", QByteArray())};
        QList<quint16> listed(400 * 255, 3);
        listed << 1 << 2;
        repeated.Items = {{1, "hvc1", Tile().Data, false, listed, {}},
                          {2, "grid", HeifFiles::GridData(255, 256, 16384, 16320), true, {}, QList<quint16>(65280, 1)}};
        repeated.Primary = 2;
        QTest::newRow("a grid naming one tile 65,280 times") << HeifFiles::Make(repeated) << QString();

        // rows x columns tiles, each an item of its own, sharing one parameter set of 60 KB.
        // libheif reads no more than 20,000 items.
        const auto shared = [](int rows, int columns) {
            HeifFiles::SFile file;
            file.Properties = {ConfigCoding(64, 64, 60000), HeifFiles::Ispe(64, 64)};
            QList<quint16> tiles;
            for (quint16 id = 1; id <= rows * columns; ++id) {
                file.Items.append(TileItem(id));
                tiles.append(id);
            }
            file.Primary = quint16(rows * columns + 1);
            file.Items.append({file.Primary, "grid", HeifFiles::GridData(rows, columns, quint16(columns * 64), quint16(rows * 64)),
                               true, {}, tiles});
            return HeifFiles::Make(file);
        };
        QTest::newRow("19,964 tiles sharing one parameter set") << shared(124, 161) << QString();
        QTest::newRow("65,280 tiles sharing one parameter set")
            << shared(255, 256) << "the HEIF file's location box lists 65281 items, more than libheif's limit of 20000";

        // The meta box after 100,000 empty boxes.
        HeifFiles::SFile late;
        late.Properties = {Tile().Config, HeifFiles::Ispe(64, 64)};
        late.Items = {TileItem()};
        for (int i = 0; i < 100000; ++i)
            late.BeforeMeta += HeifFiles::Box("free", QByteArray());
        QTest::newRow("a meta box after 100,000 boxes") << HeifFiles::Make(late) << QString();
    }
    void work()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        SCheckWork work;
        QCOMPARE(HeifStructure::Refusal(buffer, &work), reason);
        QCOMPARE(work.FileSize, qint64(bytes.size()));
        QVERIFY2(work.BytesRead <= 2 * work.FileSize, qPrintable(QString::number(work.BytesRead)));
        QVERIFY2(work.ItemsVisited <= 2 * work.FileSize, qPrintable(QString::number(work.ItemsVisited)));
    }
};

QTEST_GUILESS_MAIN(TestHeifStructure)
#include "tst_heifstructure.moc"
