#include "engine/HeifStructure.h"

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QSet>

#include <algorithm>

namespace {

// A photo's meta box holds a few kilobytes (a phone's picture of 48 tiles: 3.7 KB); one far
// larger is left to the decoder, as are files whose meta box comes after many others.
constexpr qint64 MaxMetaBytes = qint64(16) << 20;
constexpr int MaxBoxesBeforeMeta = 64;
// Extents listed by the location box, all items together; more are left to the decoder.
constexpr int MaxExtents = 1 << 20;
// How much of an AV1 item's data is looked through for its sequence header, which comes first.
constexpr qint64 Av1HeadBytes = 1024;

// The fewest bits a picture of each codec can be coded in, very conservatively, so that no real
// file is ever refused. HEVC codes a picture in blocks of at most 64 x 64 pixels; each costs an
// intra picture at least one bit (its luma mode index is coded as plain bits) and even a skipped
// block of a predicted picture a few hundredths of a bit (its skip flag and end-of-slice flag at
// the most probable state of the arithmetic coder, a 30th of a bit): a 64th of a bit a block
// is asked for. AV1's blocks are up to 128 x 128 and its coder can code a near-certain symbol in
// two ten-thousandths of a bit: a 4096th of a bit a block. ImageMagick's flat 8000 x 8000
// pictures take 38 KB as HEVC, 570 bytes as AV1, against 31 and 1 bytes here.
struct SCodec
{
    const char* Name;
    qint64 Block;
    qint64 BlocksPerBit;
};
constexpr SCodec Hevc {"HEVC", 64, 64};
constexpr SCodec Av1 {"AV1", 128, 4096};

qint64 RoundUp(qint64 value, qint64 unit)
{
    return (value + unit - 1) / unit;
}

qint64 LeastBytes(const SCodec& codec, qint64 width, qint64 height)
{
    const qint64 blocks = RoundUp(width, codec.Block) * RoundUp(height, codec.Block);
    return RoundUp(RoundUp(blocks, codec.BlocksPerBit), 8);
}

// Big-endian numbers of 0 to 8 bytes read from a range of bytes, never past its end.
class CBytes
{
public:
    CBytes(const QByteArray& source, qint64 begin, qint64 stop)
        : bytes(source), at(begin), end(std::min<qint64>(stop, source.size()))
    {
    }
    quint64 Read(int count)
    {
        quint64 value = 0;
        if (at + count > end) {
            ok = false;
            at = end;
            return 0;
        }
        for (int i = 0; i < count; ++i)
            value = (value << 8) | uchar(bytes.at(at++));
        return value;
    }
    void Skip(quint64 count)
    {
        if (count > quint64(end - at)) {
            ok = false;
            at = end;
            return;
        }
        at += qint64(count);
    }
    QByteArray Type()
    {
        const qint64 from = at;
        Read(4);
        return ok ? bytes.mid(from, 4) : QByteArray();
    }
    qint64 At() const { return at; }
    bool Ok() const { return ok; }

private:
    const QByteArray& bytes;
    qint64 at;
    const qint64 end;
    bool ok = true;
};

// Bits read first to last, as codec headers store them, never past the end.
class CBits
{
public:
    explicit CBits(QByteArray bytes) : bytes(std::move(bytes)) {}
    quint64 Read(int count)
    {
        quint64 value = 0;
        for (int i = 0; i < count; ++i) {
            if (at >= bytes.size() * 8) {
                ok = false;
                return 0;
            }
            value = (value << 1) | ((uchar(bytes.at(at / 8)) >> (7 - at % 8)) & 1);
            ++at;
        }
        return value;
    }
    // An exp-Golomb code (HEVC's ue(v), AV1's uvlc()).
    quint64 Golomb()
    {
        int zeros = 0;
        while (ok && Read(1) == 0)
            ok = ++zeros < 32;
        return ok ? ((quint64(1) << zeros) - 1) + Read(zeros) : 0;
    }
    bool Ok() const { return ok; }

private:
    const QByteArray bytes;
    qint64 at = 0;
    bool ok = true;
};

struct SBox
{
    QByteArray Type;
    qint64 Body = 0;
    qint64 End = 0;
};

// The box at `begin` of bytes, with room bytes from there to the end of what holds it (its
// type, and where its body starts and ends); false when its head is cut or it does not fit.
bool BoxAt(const QByteArray& bytes, qint64 begin, qint64 room, SBox& box)
{
    CBytes head(bytes, begin, bytes.size());
    quint64 size = head.Read(4);
    box.Type = head.Type();
    if (size == 1)
        size = head.Read(8);
    else if (size == 0)
        size = quint64(room);
    box.Body = head.At();
    box.End = begin + qint64(std::min<quint64>(size, quint64(room)));
    return head.Ok() && size >= quint64(head.At() - begin) && size <= quint64(room);
}

// The boxes one after the other in [begin, end) of bytes, up to the first that does not fit.
QList<SBox> Boxes(const QByteArray& bytes, qint64 begin, qint64 end)
{
    QList<SBox> boxes;
    SBox box;
    while (end - begin >= 8 && BoxAt(bytes, begin, end - begin, box)) {
        boxes.append(box);
        begin = box.End;
    }
    return boxes;
}

struct SExtent
{
    quint64 Offset = 0;
    quint64 Length = 0;
};

struct SItem
{
    QByteArray Type;
    bool Located = false;
    quint64 Method = 0;          // 0 in the file, 1 in the idat box, 2 in another item
    quint64 DataReference = 0;   // 0 this file
    QList<SExtent> Extents;
    QList<int> Properties;       // indexes into the property container, from 1
};

struct SMeta
{
    QByteArray Bytes;   // the meta box's body
    bool Pictures = false;
    quint64 Primary = 0;
    QHash<quint64, SItem> Items;
    QList<SBox> Properties;
    QHash<quint64, QList<quint64>> Tiles;   // "dimg" references of derived pictures
    SBox Idat;
};

// A full box's version (its flags in flags).
int Version(CBytes& in, quint64* flags = nullptr)
{
    const int version = int(in.Read(1));
    const quint64 f = in.Read(3);
    if (flags)
        *flags = f;
    return version;
}

void ReadItemInfo(SMeta& meta, const SBox& box)
{
    CBytes in(meta.Bytes, box.Body, box.End);
    const int version = Version(in);
    in.Read(version == 0 ? 2 : 4);
    if (!in.Ok())
        return;
    for (const SBox& entry : Boxes(meta.Bytes, in.At(), box.End)) {
        CBytes infe(meta.Bytes, entry.Body, entry.End);
        const int entryVersion = Version(infe);
        // Earlier versions name no item type.
        if (entry.Type != "infe" || entryVersion < 2)
            continue;
        const quint64 id = infe.Read(entryVersion == 2 ? 2 : 4);
        infe.Read(2);
        const QByteArray type = infe.Type();
        if (infe.Ok())
            meta.Items[id].Type = type;
    }
}

bool ValidFieldSize(quint64 bytes)
{
    return bytes == 0 || bytes == 4 || bytes == 8;
}

void ReadLocations(SMeta& meta, const SBox& box)
{
    CBytes in(meta.Bytes, box.Body, box.End);
    const int version = Version(in);
    const quint64 sizes = in.Read(2);
    const int offsetSize = int(sizes >> 12), lengthSize = int((sizes >> 8) & 15);
    const int baseSize = int((sizes >> 4) & 15), indexSize = version >= 1 ? int(sizes & 15) : 0;
    if (version > 2 || !ValidFieldSize(offsetSize) || !ValidFieldSize(lengthSize)
        || !ValidFieldSize(baseSize) || !ValidFieldSize(indexSize))
        return;
    const quint64 count = in.Read(version < 2 ? 2 : 4);
    int extents = 0;
    for (quint64 i = 0; i < count && in.Ok(); ++i) {
        SItem& item = meta.Items[in.Read(version < 2 ? 2 : 4)];
        item.Method = version >= 1 ? in.Read(2) & 15 : 0;
        item.DataReference = in.Read(2);
        const quint64 base = in.Read(baseSize);
        const quint64 extentCount = in.Read(2);
        item.Extents.clear();
        for (quint64 e = 0; e < extentCount && in.Ok(); ++e) {
            if (++extents > MaxExtents)
                return;
            in.Read(indexSize);
            const quint64 offset = in.Read(offsetSize);
            const quint64 length = in.Read(lengthSize);
            // An offset that wraps around lies past any file.
            item.Extents.append({offset + base < offset ? ~quint64(0) : offset + base, length});
        }
        item.Located = in.Ok();
    }
}

void ReadProperties(SMeta& meta, const SBox& box)
{
    for (const SBox& child : Boxes(meta.Bytes, box.Body, box.End)) {
        if (child.Type == "ipco") {
            meta.Properties = Boxes(meta.Bytes, child.Body, child.End);
            continue;
        }
        if (child.Type != "ipma")
            continue;
        CBytes in(meta.Bytes, child.Body, child.End);
        quint64 flags = 0;
        const int version = Version(in, &flags);
        const quint64 entries = in.Read(4);
        for (quint64 i = 0; i < entries && in.Ok(); ++i) {
            const quint64 id = in.Read(version < 1 ? 2 : 4);
            const quint64 count = in.Read(1);
            QList<int> indexes;
            for (quint64 k = 0; k < count && in.Ok(); ++k)
                indexes.append(int((flags & 1) ? in.Read(2) & 0x7FFF : in.Read(1) & 0x7F));
            if (in.Ok())
                meta.Items[id].Properties += indexes;
        }
    }
}

void ReadReferences(SMeta& meta, const SBox& box)
{
    CBytes in(meta.Bytes, box.Body, box.End);
    const int idSize = Version(in) == 0 ? 2 : 4;
    if (!in.Ok())
        return;
    for (const SBox& reference : Boxes(meta.Bytes, in.At(), box.End)) {
        if (reference.Type != "dimg")
            continue;
        CBytes refs(meta.Bytes, reference.Body, reference.End);
        const quint64 from = refs.Read(idSize);
        const quint64 count = refs.Read(2);
        QList<quint64> to;
        for (quint64 i = 0; i < count && refs.Ok(); ++i)
            to.append(refs.Read(idSize));
        if (refs.Ok())
            meta.Tiles.insert(from, to);
    }
}

void ReadMeta(SMeta& meta)
{
    CBytes in(meta.Bytes, 0, meta.Bytes.size());
    Version(in);
    for (const SBox& box : Boxes(meta.Bytes, in.At(), meta.Bytes.size())) {
        if (box.Type == "hdlr") {
            CBytes handler(meta.Bytes, box.Body, box.End);
            handler.Skip(8);
            meta.Pictures = handler.Type() == "pict";
        } else if (box.Type == "pitm") {
            CBytes primary(meta.Bytes, box.Body, box.End);
            meta.Primary = primary.Read(Version(primary) == 0 ? 2 : 4);
        } else if (box.Type == "iinf") {
            ReadItemInfo(meta, box);
        } else if (box.Type == "iloc") {
            ReadLocations(meta, box);
        } else if (box.Type == "iprp") {
            ReadProperties(meta, box);
        } else if (box.Type == "iref") {
            ReadReferences(meta, box);
        } else if (box.Type == "idat") {
            meta.Idat = box;
        }
    }
}

// The bytes of a NAL unit without its emulation prevention bytes (a 3 after two zeros).
QByteArray Unescaped(const QByteArray& nal)
{
    QByteArray out;
    out.reserve(nal.size());
    int zeros = 0;
    for (const char c : nal) {
        if (zeros >= 2 && c == 3) {
            zeros = 0;
            continue;
        }
        out.append(c);
        zeros = c == 0 ? zeros + 1 : 0;
    }
    return out;
}

// The size of the picture an HEVC sequence parameter set codes, its cropping (conformance)
// window included.
struct SCodedSize
{
    qint64 Width = 0;
    qint64 Height = 0;
};

bool HevcSequenceSize(const QByteArray& nal, SCodedSize& size)
{
    CBits bits(Unescaped(nal));
    if (((bits.Read(16) >> 9) & 63) != 33)
        return false;
    bits.Read(4);
    const int subLayers = int(bits.Read(3));
    bits.Read(1);
    // profile_tier_level: the general profile and level, then what each sub-layer has.
    bits.Read(96);
    QList<bool> profiles, levels;
    for (int i = 0; i < subLayers; ++i) {
        profiles.append(bits.Read(1));
        levels.append(bits.Read(1));
    }
    if (subLayers > 0)
        bits.Read(2 * (8 - subLayers));
    for (int i = 0; i < subLayers; ++i)
        bits.Read((profiles[i] ? 88 : 0) + (levels[i] ? 8 : 0));
    bits.Golomb();
    const quint64 chroma = bits.Golomb();
    if (chroma == 3)
        bits.Read(1);   // separate colour planes
    size.Width = qint64(bits.Golomb());
    size.Height = qint64(bits.Golomb());
    return bits.Ok() && chroma <= 3 && size.Width > 0 && size.Height > 0;
}

// The first sequence parameter set of an "hvcC" configuration.
bool HevcConfigSize(const QByteArray& bytes, const SBox& config, SCodedSize& size)
{
    CBytes in(bytes, config.Body, config.End);
    in.Skip(22);
    const quint64 arrays = in.Read(1);
    for (quint64 a = 0; a < arrays && in.Ok(); ++a) {
        const quint64 type = in.Read(1) & 63;
        const quint64 units = in.Read(2);
        for (quint64 u = 0; u < units && in.Ok(); ++u) {
            const quint64 length = in.Read(2);
            const qint64 at = in.At();
            in.Skip(length);
            if (type == 33 && in.Ok())
                return HevcSequenceSize(bytes.mid(at, qint64(length)), size);
        }
    }
    return false;
}

// The largest frame an AV1 sequence header allows.
bool Av1LargestFrame(const QByteArray& header, qint64& width, qint64& height)
{
    CBits bits(header);
    bits.Read(4);   // profile, still picture
    if (bits.Read(1)) {
        bits.Read(5);   // a reduced still-picture header: the level alone
    } else {
        bool decoderModel = false;
        int delayBits = 0;
        if (bits.Read(1)) {
            bits.Read(64);   // the timing information
            if (bits.Read(1))
                bits.Golomb();
            decoderModel = bits.Read(1);
            if (decoderModel) {
                delayBits = int(bits.Read(5)) + 1;
                bits.Read(42);
            }
        }
        const bool initialDelay = bits.Read(1);
        const int points = int(bits.Read(5)) + 1;
        for (int i = 0; i < points && bits.Ok(); ++i) {
            bits.Read(12);
            if (bits.Read(5) > 7)
                bits.Read(1);
            if (decoderModel && bits.Read(1))
                bits.Read(2 * delayBits + 1);
            if (initialDelay && bits.Read(1))
                bits.Read(4);
        }
    }
    const int widthBits = int(bits.Read(4)) + 1;
    const int heightBits = int(bits.Read(4)) + 1;
    width = qint64(bits.Read(widthBits)) + 1;
    height = qint64(bits.Read(heightBits)) + 1;
    return bits.Ok();
}

// The sequence header among AV1 units (OBUs), each with its size; false when there is none.
bool Av1SequenceHeader(const QByteArray& units, QByteArray& header)
{
    qint64 at = 0;
    while (at < units.size()) {
        CBytes in(units, at, units.size());
        const quint64 head = in.Read(1);
        if (head & 4)
            in.Read(1);   // the extension
        if (!(head & 2))
            return false;
        quint64 size = 0;
        for (int i = 0; i < 8; ++i) {
            const quint64 byte = in.Read(1);
            size |= (byte & 0x7F) << (7 * i);
            if (!(byte & 0x80))
                break;
        }
        if (!in.Ok() || size > quint64(units.size()))
            return false;
        if (((head >> 3) & 15) == 1) {
            // What was read of it: a cut one fails to parse.
            header = units.mid(in.At(), qint64(size));
            return true;
        }
        at = in.At() + qint64(size);
    }
    return false;
}

class CHeif
{
public:
    CHeif(QIODevice& in, SMeta& meta) : in(in), meta(meta), fileSize(in.size()) {}

    QString Refusal()
    {
        const auto primary = meta.Items.constFind(meta.Primary);
        if (!meta.Pictures || primary == meta.Items.constEnd())
            return QString();
        if (primary->Type == "grid")
            return GridRefusal(meta.Primary, *primary);
        return PictureRefusal(meta.Primary, *primary);
    }

private:
    const SBox* Property(const SItem& item, const char* type) const
    {
        for (const int index : item.Properties)
            if (index >= 1 && index <= meta.Properties.size() && meta.Properties[index - 1].Type == type)
                return &meta.Properties[index - 1];
        return nullptr;
    }

    // The width and height of the item's "ispe" property; false without one.
    bool Declared(const SItem& item, qint64& width, qint64& height) const
    {
        const SBox* ispe = Property(item, "ispe");
        if (!ispe)
            return false;
        CBytes in(meta.Bytes, ispe->Body, ispe->End);
        Version(in);
        width = qint64(in.Read(4));
        height = qint64(in.Read(4));
        return in.Ok();
    }

    // How many bytes of data the item has in this file or its idat box; -1 when they lie
    // elsewhere or are not listed. past: an extent reaches past the end.
    qint64 DataBytes(const SItem& item, bool& past) const
    {
        past = false;
        if (!item.Located || item.DataReference != 0 || item.Method > 1)
            return -1;
        const quint64 end = item.Method == 0 ? quint64(fileSize) : quint64(meta.Idat.End - meta.Idat.Body);
        quint64 bytes = 0;
        for (const SExtent& extent : item.Extents) {
            // A length of 0 runs to the end.
            if (extent.Offset > end || extent.Length > end - extent.Offset) {
                past = true;
                return -1;
            }
            bytes += extent.Length == 0 ? end - extent.Offset : extent.Length;
        }
        return qint64(std::min<quint64>(bytes, quint64(1) << 62));
    }

    // The first bytes (at most `most`) of the item's data.
    QByteArray DataHead(const SItem& item, qint64 most) const
    {
        bool past = false;
        if (item.Extents.isEmpty() || DataBytes(item, past) < 0)
            return {};
        const SExtent& first = item.Extents.first();
        const qint64 length = std::min<qint64>(most, first.Length == 0 ? most : qint64(first.Length));
        if (item.Method == 1)
            return meta.Bytes.mid(meta.Idat.Body + qint64(first.Offset), length);
        if (!in.seek(qint64(first.Offset)))
            return {};
        return in.read(length);
    }

    QString PictureRefusal(quint64 id, const SItem& item) const
    {
        const bool hevc = item.Type == "hvc1";
        if (!hevc && item.Type != "av01")
            return QString();
        bool past = false;
        const qint64 bytes = DataBytes(item, past);
        if (past)
            return item.Method == 0 ? QStringLiteral("HEIF item %1 declares data past the end of the file").arg(id)
                                    : QStringLiteral("HEIF item %1 declares data past the end of its data box").arg(id);
        qint64 width = 0, height = 0;
        if (!Declared(item, width, height))
            return QString();
        // The decoder makes the picture its parameters code, whatever the item declares.
        qint64 codedWidth = width, codedHeight = height;
        if (hevc) {
            SCodedSize coded;
            const SBox* config = Property(item, "hvcC");
            // libheif gives the picture it decodes, cut to a smaller declared size; ImageMagick
            // makes the declared one first.
            if (config && HevcConfigSize(meta.Bytes, *config, coded)) {
                if (width > coded.Width || height > coded.Height)
                    return QStringLiteral("HEIF item %1 declares %2 x %3 pixels, its HEVC picture is %4 x %5")
                        .arg(id).arg(width).arg(height).arg(coded.Width).arg(coded.Height);
                codedWidth = coded.Width;
                codedHeight = coded.Height;
            }
        } else {
            const SBox* config = Property(item, "av1C");
            QByteArray header;
            qint64 largestWidth = 0, largestHeight = 0;
            const bool found = (config && config->End - config->Body > 4
                                && Av1SequenceHeader(meta.Bytes.mid(config->Body + 4, config->End - config->Body - 4),
                                                     header))
                               || Av1SequenceHeader(DataHead(item, Av1HeadBytes), header);
            if (found && Av1LargestFrame(header, largestWidth, largestHeight)
                && (width > largestWidth || height > largestHeight))
                return QStringLiteral("HEIF item %1 declares %2 x %3 pixels, its AV1 pictures are at most %4 x %5")
                    .arg(id).arg(width).arg(height).arg(largestWidth).arg(largestHeight);
        }
        const SCodec& codec = hevc ? Hevc : Av1;
        const qint64 least = LeastBytes(codec, std::max(width, codedWidth), std::max(height, codedHeight));
        if (bytes >= 0 && bytes < least)
            return QStringLiteral("HEIF item %1 of %2 x %3 pixels holds %4 bytes of %5 data, fewer than the %6 it needs at least")
                .arg(id).arg(std::max(width, codedWidth)).arg(std::max(height, codedHeight))
                .arg(bytes).arg(QLatin1String(codec.Name)).arg(least);
        return QString();
    }

    // A grid (ImageGrid): rows and columns of tiles, each a coded picture, cut to the grid's size.
    QString GridRefusal(quint64 id, const SItem& item) const
    {
        const QByteArray grid = DataHead(item, 12);
        CBytes in(grid, 0, grid.size());
        // A version and flags of a byte each.
        if (in.Read(1) != 0)
            return QString();
        const int fieldSize = in.Read(1) & 1 ? 4 : 2;
        const qint64 rows = qint64(in.Read(1)) + 1;
        const qint64 columns = qint64(in.Read(1)) + 1;
        const qint64 width = qint64(in.Read(fieldSize));
        const qint64 height = qint64(in.Read(fieldSize));
        if (!in.Ok())
            return QString();
        qint64 declaredWidth = 0, declaredHeight = 0;
        if (Declared(item, declaredWidth, declaredHeight) && (declaredWidth > width || declaredHeight > height))
            return QStringLiteral("HEIF grid item %1 declares %2 x %3 pixels, its grid %4 x %5")
                .arg(id).arg(declaredWidth).arg(declaredHeight).arg(width).arg(height);
        const QList<quint64> tiles = meta.Tiles.value(id);
        if (tiles.size() < rows * columns)
            return QString();
        qint64 tileWidth = 0, tileHeight = 0;
        bool allDeclared = true;
        QSet<quint64> checked;
        for (qint64 i = 0; i < rows * columns; ++i) {
            const auto tile = meta.Items.constFind(tiles[i]);
            if (tile == meta.Items.constEnd()) {
                allDeclared = false;
                continue;
            }
            if (!checked.contains(tiles[i])) {
                checked.insert(tiles[i]);
                const QString refusal = PictureRefusal(tiles[i], *tile);
                if (!refusal.isEmpty())
                    return refusal;
            }
            qint64 w = 0, h = 0;
            allDeclared = Declared(*tile, w, h) && allDeclared;
            tileWidth = std::max(tileWidth, w);
            tileHeight = std::max(tileHeight, h);
        }
        if (allDeclared && (width > columns * tileWidth || height > rows * tileHeight))
            return QStringLiteral("HEIF grid item %1 of %2 x %3 pixels has %4 x %5 tiles of at most %6 x %7 pixels")
                .arg(id).arg(width).arg(height).arg(columns).arg(rows).arg(tileWidth).arg(tileHeight);
        return QString();
    }

    QIODevice& in;
    const SMeta& meta;
    const qint64 fileSize;
};

bool HeifBrand(const QByteArray& brand)
{
    static const QList<QByteArray> brands = {"heic", "heix", "heim", "heis", "hevc", "hevx", "hevm",
                                             "hevs", "mif1", "mif2", "msf1", "avif", "avis"};
    return brands.contains(brand);
}

}

QString HeifStructure::Refusal(QIODevice& in)
{
    const qint64 size = in.size();
    // The file type box comes first and names the brands.
    if (!in.seek(0))
        return QString();
    SBox ftyp;
    if (!BoxAt(in.read(8), 0, size, ftyp) || ftyp.Type != "ftyp" || ftyp.End > 4096)
        return QString();
    // The major brand, a version, then the compatible brands.
    const QByteArray brands = in.read(ftyp.End - ftyp.Body);
    bool heif = false;
    for (qint64 at = 0; at + 4 <= brands.size(); at += at == 0 ? 8 : 4)
        heif = heif || HeifBrand(brands.mid(at, 4));
    if (!heif)
        return QString();
    // Box after box up to the meta box.
    qint64 at = ftyp.End;
    for (int boxes = 0; boxes < MaxBoxesBeforeMeta && size - at >= 8; ++boxes) {
        SBox box;
        if (!in.seek(at) || !BoxAt(in.read(16), 0, size - at, box))
            return QString();
        if (box.Type == "meta") {
            const qint64 length = box.End - box.Body;
            if (length > MaxMetaBytes || !in.seek(at + box.Body))
                return QString();
            SMeta meta;
            meta.Bytes = in.read(length);
            if (meta.Bytes.size() != length)
                return QString();
            ReadMeta(meta);
            return CHeif(in, meta).Refusal();
        }
        at += box.End;
    }
    return QString();
}
