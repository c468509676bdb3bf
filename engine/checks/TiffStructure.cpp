#include "engine/checks/TiffStructure.h"

#include "engine/checks/CheckBudget.h"
#include "engine/checks/DecoderBounds.h"

#include <QHash>
#include <QIODevice>
#include <QSet>
#include <QtEndian>

#include <algorithm>

namespace {

using DecoderBounds::Product;
using DecoderBounds::Sum;

// Entries of a strip or tile table read at a time.
constexpr qint64 TablePiece = 4096;
// A JPEG stream names its coding before this many bytes.
constexpr qint64 JpegHead = 64 << 10;

// A directory entry: tag, type, count, and the value or where the values are.
struct SEntry
{
    quint16 Tag = 0;
    quint16 Type = 0;
    quint64 Count = 0;
    uchar Value[8] = {};
    bool Present = false;
};

// What one page declares, by tag.
struct SPage
{
    SEntry Width, Height, BitsPerSample, Compression, Photometric, SamplesPerPixel;
    SEntry StripOffsets, StripByteCounts, TileOffsets, TileByteCounts;
    SEntry RowsPerStrip, TileWidth, TileLength, JpegStream, PlanarConfiguration, FillOrder;
};

bool Tiled(const SPage& page)
{
    return page.TileByteCounts.Present || page.TileOffsets.Present;
}

// The plane a JBIG stream's header declares; all 0 without one.
struct SJbigPlane
{
    qint64 Width = 0;
    qint64 Height = 0;
    qint64 Planes = 0;
};

class CTiffFile
{
public:
    CTiffFile(QIODevice& in, CCheckBudget& budget) : in(in), size(in.size()), budget(budget) {}

    // The header: byte order, classic or BigTIFF, and where the first directory is.
    bool Open(quint64& firstDirectory)
    {
        uchar head[16] = {};
        const qint64 got = in.seek(0) ? in.read(reinterpret_cast<char*>(head), 16) : -1;
        budget.ReadBytes(got);
        if (got < 8)
            return false;
        bigEndian = head[0] == 'M';
        const quint16 version = U16(head + 2);
        bigTiff = version == 43;
        if (version != 42 && !(bigTiff && U16(head + 4) == 8 && got == 16))
            return false;
        firstDirectory = bigTiff ? U64(head + 8) : U32(head + 4);
        return true;
    }

    // The entries of the directory at `offset` that a page is bounded by, and where the next
    // directory is (0: none). False when the directory does not lie within the file.
    bool ReadPage(quint64 offset, SPage& page, quint64& next)
    {
        const int countBytes = bigTiff ? 8 : 2;
        const int entryBytes = bigTiff ? 20 : 12;
        uchar head[8];
        if (offset >= quint64(size) || !in.seek(qint64(offset)) || in.read(reinterpret_cast<char*>(head), countBytes) != countBytes)
            return false;
        const quint64 entries = bigTiff ? U64(head) : U16(head);
        if (entries > quint64(size) / quint64(entryBytes))
            return false;
        const qint64 after = qint64(entries) * entryBytes;
        const int offsetBytes = bigTiff ? 8 : 4;
        if (!budget.Visit(qint64(entries) + 1) || !budget.ReadBytes(countBytes + after + offsetBytes))
            return false;
        const QByteArray table = in.read(after + offsetBytes);
        if (table.size() < after)
            return false;
        const auto* data = reinterpret_cast<const uchar*>(table.constData());
        for (quint64 i = 0; i < entries; ++i) {
            SEntry entry = Entry(data + i * entryBytes);
            switch (entry.Tag) {
            case 256: page.Width = entry; break;
            case 257: page.Height = entry; break;
            case 258: page.BitsPerSample = entry; break;
            case 259: page.Compression = entry; break;
            case 262: page.Photometric = entry; break;
            case 266: page.FillOrder = entry; break;
            case 273: page.StripOffsets = entry; break;
            case 277: page.SamplesPerPixel = entry; break;
            case 278: page.RowsPerStrip = entry; break;
            case 279: page.StripByteCounts = entry; break;
            case 284: page.PlanarConfiguration = entry; break;
            case 322: page.TileWidth = entry; break;
            case 323: page.TileLength = entry; break;
            case 324: page.TileOffsets = entry; break;
            case 325: page.TileByteCounts = entry; break;
            case 513: page.JpegStream = entry; break;
            default: break;
            }
        }
        next = table.size() >= after + offsetBytes ? (bigTiff ? U64(data + after) : U32(data + after)) : 0;
        return true;
    }

    qint64 Size() const { return size; }

    // Whether the entry is missing (its default holds) or its values can be read.
    bool Known(const SEntry& entry) const { return !entry.Present || Fits(entry); }

    // The first value of an entry, or `fallback` when there is none.
    quint64 First(const SEntry& entry, quint64 fallback)
    {
        QList<quint64> values;
        return entry.Present && Values(entry, 0, 1, values) ? values.first() : fallback;
    }

    // The bytes of data of a page's first `parts` strips or tiles, as libtiff reads them: it
    // reads that many entries of both tables for each page, however many pages share them, and
    // so each page is charged for them as they are read. Each part holds its table entry as far
    // as it lies within the file, the whole file when its size is 0; when the sizes cannot be
    // read, libtiff estimates them from the file: `part(-1, size)` is called once for all the
    // parts left. False once the budget is spent.
    template <typename Part>
    bool EachPart(const SEntry& offsets, const SEntry& counts, qint64 parts, Part part)
    {
        const qint64 sizes = Used(counts, parts);
        const qint64 places = Used(offsets, parts);
        const bool placed = places == sizes;
        bool readable = sizes > 0;
        if (!readable)
            part(-1, size);
        QList<quint64> where, length;
        for (qint64 first = 0; first < std::max(sizes, places); first += TablePiece) {
            const qint64 n = std::clamp<qint64>(sizes - first, 0, TablePiece);
            const qint64 m = std::clamp<qint64>(places - first, 0, TablePiece);
            if (!budget.ReadBytes(Sum(Product(n, ValueBytes(counts.Type)), Product(m, ValueBytes(offsets.Type)))))
                return false;
            if (!readable || n == 0)
                continue;
            if (!Values(counts, quint64(first), n, length) || (placed && !Values(offsets, quint64(first), n, where))) {
                part(-1, size);
                readable = false;
                continue;
            }
            for (qint64 i = 0; i < n; ++i) {
                quint64 bytes = length[i] == 0 ? quint64(size) : length[i];
                if (placed && length[i] != 0)
                    bytes = where[i] >= quint64(size) ? 0 : std::min<quint64>(bytes, quint64(size) - where[i]);
                part(first + i, qint64(std::min<quint64>(bytes, quint64(size))));
            }
        }
        return true;
    }

    // Whether the JPEG stream at `offset` is arithmetic-coded: its frame header says so. Each
    // stream is looked at once.
    bool ArithmeticJpeg(quint64 offset)
    {
        const auto known = arithmetic.constFind(offset);
        if (known != arithmetic.constEnd())
            return *known;
        const bool coded = ReadArithmeticJpeg(offset);
        arithmetic.insert(offset, coded);
        return coded;
    }

    // The plane the header of the JBIG stream at `offset` declares. libtiff's JBIG codec turns
    // the bits of each byte around before it decodes a page of the first fill order (`reversed`),
    // and after it encodes one: its streams are stored so.
    SJbigPlane JbigPlane(quint64 offset, bool reversed)
    {
        uchar head[20];
        if (offset >= quint64(size) || !budget.ReadBytes(sizeof head) || !in.seek(qint64(offset))
            || in.read(reinterpret_cast<char*>(head), sizeof head) != qint64(sizeof head))
            return {};
        if (reversed) {
            for (uchar& byte : head) {
                uchar turned = 0;
                for (int bit = 0; bit < 8; ++bit)
                    turned = uchar(turned | (((byte >> bit) & 1) << (7 - bit)));
                byte = turned;
            }
        }
        return {qFromBigEndian<quint32>(head + 4), qFromBigEndian<quint32>(head + 8), head[2]};
    }

private:
    bool ReadArithmeticJpeg(quint64 offset)
    {
        if (offset >= quint64(size) || !budget.ReadBytes(std::min<qint64>(JpegHead, size - qint64(offset)))
            || !in.seek(qint64(offset)))
            return false;
        const QByteArray head = in.read(JpegHead);
        const auto* data = reinterpret_cast<const uchar*>(head.constData());
        qsizetype i = 0;
        while (i + 4 <= head.size()) {
            if (data[i] != 0xFF)
                return false;
            const uchar marker = data[i + 1];
            if (marker == 0xFF) {
                ++i;   // fill
                continue;
            }
            // Markers without a length: start of image, restarts, TEM.
            if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
                i += 2;
                continue;
            }
            // SOF9-11 and SOF13-15 are arithmetic; the other frame headers and the scan end the
            // search.
            if (marker >= 0xC9 && marker <= 0xCF && marker != 0xCC)
                return true;
            if ((marker >= 0xC0 && marker <= 0xC7 && marker != 0xC4) || marker == 0xDA)
                return false;
            i += 2 + ((qsizetype(data[i + 2]) << 8) | data[i + 3]);
        }
        return false;
    }

    quint16 U16(const uchar* p) const { return bigEndian ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p); }
    quint32 U32(const uchar* p) const { return bigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p); }
    quint64 U64(const uchar* p) const { return bigEndian ? qFromBigEndian<quint64>(p) : qFromLittleEndian<quint64>(p); }

    SEntry Entry(const uchar* p) const
    {
        SEntry entry;
        entry.Tag = U16(p);
        entry.Type = U16(p + 2);
        entry.Count = bigTiff ? U64(p + 4) : U32(p + 4);
        std::copy(p + (bigTiff ? 12 : 8), p + (bigTiff ? 20 : 12), entry.Value);
        entry.Present = true;
        return entry;
    }

    // Bytes of one value: BYTE, SHORT, LONG, IFD, LONG8, IFD8; 0 for the types that hold no
    // size.
    static int ValueBytes(quint16 type)
    {
        return type == 1 ? 1 : type == 3 ? 2 : type == 4 || type == 13 ? 4 : type == 16 || type == 18 ? 8 : 0;
    }

    // Whether the values of the entry are of a size type and lie within the file.
    bool Fits(const SEntry& entry) const
    {
        const int bytes = ValueBytes(entry.Type);
        if (bytes == 0 || entry.Count == 0 || entry.Count > quint64(size))
            return false;
        const quint64 total = entry.Count * quint64(bytes);
        return total <= quint64(bigTiff ? 8 : 4) || (Where(entry) <= quint64(size) && total <= quint64(size) - Where(entry));
    }

    quint64 Where(const SEntry& entry) const { return bigTiff ? U64(entry.Value) : U32(entry.Value); }

    // Entries of a table libtiff reads for a page of `parts` strips or tiles: no more than it
    // has, none when they cannot be read.
    qint64 Used(const SEntry& entry, qint64 parts) const
    {
        return entry.Present && Fits(entry) ? qint64(std::min<quint64>(entry.Count, quint64(std::max<qint64>(parts, 0)))) : 0;
    }

    // Values first .. first + n - 1 of the entry.
    bool Values(const SEntry& entry, quint64 first, qint64 n, QList<quint64>& values)
    {
        if (!Fits(entry) || first + quint64(n) > entry.Count)
            return false;
        const int bytes = ValueBytes(entry.Type);
        const bool inside = entry.Count * quint64(bytes) <= quint64(bigTiff ? 8 : 4);
        QByteArray raw;
        if (inside) {
            raw = QByteArray(reinterpret_cast<const char*>(entry.Value) + first * bytes, n * bytes);
        } else {
            // Tables are charged by the caller, as libtiff reads them.
            if (!in.seek(qint64(Where(entry) + first * bytes)))
                return false;
            raw = in.read(n * bytes);
            if (raw.size() != n * bytes)
                return false;
        }
        const auto* p = reinterpret_cast<const uchar*>(raw.constData());
        values.resize(n);
        for (qint64 i = 0; i < n; ++i, p += bytes)
            values[i] = bytes == 1 ? *p : bytes == 2 ? U16(p) : bytes == 4 ? U32(p) : U64(p);
        return true;
    }

    QIODevice& in;
    const qint64 size;
    CCheckBudget& budget;
    bool bigEndian = false;
    bool bigTiff = false;
    QHash<quint64, bool> arithmetic;
};

// ZSTD's densest block: a run of one byte repeated for a whole block of 128 KiB, from a block
// head of three bytes and the byte. No compression here makes more of a byte.
constexpr qint64 ZstdRatio = 32768;
// LZMA's densest symbol repeats the last match at its longest, 273 bytes, for 14 range-coded
// decisions, each at a probability of 2017/2048 at most (0.022 bits): 0.3 bits, about 7,100
// bytes a byte.
constexpr qint64 LzmaRatio = 8192;
// WebP: one picture a strip or tile, of at most 16384 pixels a side, from a picture head of
// five bytes at least. Lossless WebP codes a picture of one colour in a few bytes whatever
// its size, so no ratio bounds it.
constexpr qint64 WebpSide = 16384;
constexpr qint64 WebpStreamBytes = 5;

// What a compression can make of `bytes` bytes at most, in bytes of samples (rows of
// `rowBytes` for fax). A compression not bounded here may make as much as the densest one.
qint64 MostSamples(quint64 compression, qint64 bytes, qint64 rowBytes)
{
    switch (compression) {
    case 1:   // none
        return bytes;
    case 32773:   // PackBits: a run of 128 from two bytes
        return Product(bytes, 64);
    case 5:   // LZW: codes of 9 bits at least
        return DecoderBounds::MostLzwSymbols(Product(bytes, 8) / 9);
    case 8:
    case 32946:   // Deflate
        return DecoderBounds::MostInflated(bytes);
    case 6:
    case 7:   // JPEG, old or new: one bit at least for an 8 x 8 block, chroma at a sixteenth,
              // samples of 16 bits
        return Product(bytes, 16384);
    case 2:
    case 3:
    case 4:
    case 32771:   // CCITT fax: one bit at least a row
        return Product(Sum(Product(bytes, 8), 1), rowBytes);
    case 34925:
        return Product(bytes, LzmaRatio);
    default:
        return Product(bytes, ZstdRatio);
    }
}

QString CompressionName(quint64 compression)
{
    switch (compression) {
    case 1: return QStringLiteral("uncompressed");
    case 32773: return QStringLiteral("PackBits");
    case 5: return QStringLiteral("LZW");
    case 8:
    case 32946: return QStringLiteral("Deflate");
    case 6: return QStringLiteral("old-style JPEG");
    case 7: return QStringLiteral("JPEG");
    case 2:
    case 3:
    case 4:
    case 32771: return QStringLiteral("CCITT fax");
    case 34925: return QStringLiteral("LZMA");
    case 50000: return QStringLiteral("ZSTD");
    case 50001: return QStringLiteral("WebP");
    case 34661: return QStringLiteral("JBIG");
    default: return QStringLiteral("compression %1").arg(compression);
    }
}

// Bytes of samples a page in WebP holds at most: libtiff decodes each strip or tile as one
// picture of the strip's or tile's size, and none wider or taller than WebP's side.
qint64 MostWebpSamples(CTiffFile& file, const SPage& page, qint64 bytes, qint64 pixelBits)
{
    const bool tiled = Tiled(page);
    const qint64 height = qint64(file.First(page.Height, 0));
    const qint64 partWidth = qint64(tiled ? file.First(page.TileWidth, 0) : file.First(page.Width, 0));
    const qint64 partHeight = qint64(tiled ? file.First(page.TileLength, 0)
                                           : std::min<quint64>(file.First(page.RowsPerStrip, quint64(height)), quint64(height)));
    if (partWidth > WebpSide || partHeight > WebpSide)
        return 0;
    const qint64 rowBits = Product(partWidth, pixelBits);
    return Product(Product(bytes / WebpStreamBytes, partHeight), rowBits / 8 + (rowBits % 8 != 0));
}

// Why a page in JBIG cannot be decoded as declared: libtiff decodes a page of one strip into
// the plane its stream's header declares, which must be one plane of the page's size. Empty
// when it is, and when the page is not of one strip (refused as holding no samples).
QString JbigRefusal(CTiffFile& file, const SPage& page, int number, qint64 width, qint64 height)
{
    if (Tiled(page) || !page.StripOffsets.Present || page.StripOffsets.Count != 1)
        return QString();
    const SJbigPlane plane = file.JbigPlane(file.First(page.StripOffsets, quint64(-1)), file.First(page.FillOrder, 1) != 2);
    if (plane.Planes == 1 && plane.Width == width && plane.Height == height)
        return QString();
    return QStringLiteral("TIFF page %1 of %2 x %3 pixels holds a JBIG stream of %4 x %5 pixels in %6, not one plane of the page")
        .arg(number).arg(width).arg(height).arg(plane.Width).arg(plane.Height)
        .arg(plane.Planes == 1 ? QStringLiteral("1 plane") : QStringLiteral("%1 planes").arg(plane.Planes));
}

qint64 BytesOfBits(qint64 bits)
{
    return bits / 8 + (bits % 8 != 0);
}

qint64 PartsOf(qint64 length, qint64 part)
{
    return part > 0 ? length / part + (length % part != 0) : 0;
}

// A side of a page or part: TIFF's are of 32 bits.
qint64 Side(CTiffFile& file, const SEntry& entry, quint64 fallback)
{
    return qint64(std::min<quint64>(file.First(entry, fallback), 0xFFFFFFFFu));
}

// The strips or tiles libtiff decodes a page in, each on its own.
struct SParts
{
    bool Tiled = false;
    qint64 Count = 0;      // entries libtiff reads from each table; 0 when the layout does not tell
    qint64 PerPlane = 0;   // with separate planes, each sample's parts follow the one before's
    qint64 Width = 0;
    qint64 Rows = 0;
    qint64 LastRows = 0;   // of each plane's last strip, which holds the rows left
    qint64 RowBytes = 0;

    qint64 Bytes(qint64 index) const
    {
        return Product(PerPlane > 0 && index % PerPlane == PerPlane - 1 ? LastRows : Rows, RowBytes);
    }
};

SParts Parts(CTiffFile& file, const SPage& page, qint64 width, qint64 height, qint64 pixelBits, qint64 sampleBits, qint64 samples)
{
    const bool separate = file.First(page.PlanarConfiguration, 1) == 2;
    SParts parts;
    parts.Tiled = Tiled(page);
    if (parts.Tiled) {
        parts.Width = Side(file, page.TileWidth, 0);
        parts.Rows = parts.LastRows = Side(file, page.TileLength, 0);
        parts.PerPlane = Product(PartsOf(width, parts.Width), PartsOf(height, parts.Rows));
    } else {
        parts.Width = width;
        parts.Rows = std::min(Side(file, page.RowsPerStrip, 0xFFFFFFFFu), height);
        parts.PerPlane = PartsOf(height, parts.Rows);
        parts.LastRows = height - (parts.PerPlane - 1) * parts.Rows;
    }
    parts.Count = Product(parts.PerPlane, separate ? samples : 1);
    parts.RowBytes = BytesOfBits(Product(parts.Width, separate ? sampleBits : pixelBits));
    return parts;
}

// A tile may pass its page's sides: writers round tiles up to 16 pixels, or make them of a
// fixed size such as 256 or 512 whatever the page. One far larger makes libtiff and ImageMagick
// hold a tile's samples that the page's size does not count.
constexpr qint64 MostTileSpare = 1024;

bool FarLarger(qint64 tileSide, qint64 pageSide)
{
    return tileSide > std::max((pageSide + 15) / 16 * 16, MostTileSpare);
}

// What a page's strips or tiles hold: their bytes of data together, and the first part whose
// own data cannot hold its samples.
struct SPartData
{
    bool Read = false;   // false: the budget ran out
    qint64 Bytes = 0;
    qint64 ShortPart = -1;
    qint64 ShortBytes = 0;
    qint64 ShortMost = 0;
};

SPartData ReadParts(CTiffFile& file, const SPage& page, const SParts& parts, quint64 compression)
{
    // Each part is decoded whole from its own data. Not bounded so: the compressions bounded by
    // their pictures (WebP, JBIG), and old-style JPEG, whose stream may stand apart from its
    // strips.
    const bool eachPart = compression != 50001 && compression != 34661 && compression != 6;
    const SEntry& offsets = parts.Tiled ? page.TileOffsets : page.StripOffsets;
    const SEntry& counts = parts.Tiled ? page.TileByteCounts : page.StripByteCounts;
    // A layout that does not tell how many parts it has: libtiff reads the table whole.
    const qint64 tableParts = parts.Count > 0 ? parts.Count : qint64(std::min<quint64>(counts.Count, quint64(file.Size())));
    SPartData data;
    data.Read = file.EachPart(offsets, counts, tableParts, [&](qint64 index, qint64 bytes) {
        // libtiff estimates the sizes of uncompressed strips that look too short from the file.
        if (compression == 1)
            bytes = file.Size();
        data.Bytes = std::min(Sum(data.Bytes, bytes), file.Size());
        const qint64 part = std::max<qint64>(index, 0);
        if (!eachPart || data.ShortPart >= 0 || part >= parts.Count)
            return;
        const qint64 most = MostSamples(compression, bytes, parts.RowBytes);
        if (parts.Bytes(part) > most)
            data = {true, data.Bytes, part, bytes, most};
    });
    if (compression == 1)
        data.Bytes = file.Size();
    return data;
}

// Bytes of samples a page in JBIG holds at most: the plane its stream declares, which
// JbigRefusal finds one of the page's size; none for a page of more strips or tiles, which
// libtiff does not decode.
qint64 MostJbigSamples(const SPage& page, qint64 width, qint64 height)
{
    return !Tiled(page) && page.StripOffsets.Count == 1 ? Product(height, BytesOfBits(width)) : 0;
}

QString PageRefusal(CTiffFile& file, const SPage& page, int number)
{
    // A layout whose values cannot be read here is left to the decoder.
    for (const SEntry* entry : {&page.BitsPerSample, &page.Compression, &page.Photometric, &page.SamplesPerPixel}) {
        if (!file.Known(*entry))
            return QString();
    }
    const qint64 width = Side(file, page.Width, 0);
    const qint64 height = Side(file, page.Height, 0);
    const qint64 samples = qint64(std::min<quint64>(file.First(page.SamplesPerPixel, 1), 0xFFFF));
    const qint64 bits = qint64(std::min<quint64>(file.First(page.BitsPerSample, 1), 64));
    const quint64 compression = file.First(page.Compression, 1);
    // YCbCr may hold its chroma subsampled: only the luma is sure to be there.
    const bool ycbcr = file.First(page.Photometric, 0) == 6;
    const qint64 pixelBits = ycbcr ? bits : Product(samples, bits);
    const qint64 rowBytes = BytesOfBits(Product(width, pixelBits));
    const qint64 needed = Product(width, height) > 0 ? Product(height, Product(width, pixelBits)) / 8 : 0;
    const bool tiled = Tiled(page);
    const SEntry& offsets = tiled ? page.TileOffsets : page.StripOffsets;
    const SParts parts = Parts(file, page, width, height, pixelBits, bits, ycbcr ? 1 : samples);
    if (parts.Tiled && (FarLarger(parts.Width, width) || FarLarger(parts.Rows, height)))
        return QStringLiteral("TIFF page %1 of %2 x %3 pixels has tiles of %4 x %5 pixels, far larger than the page")
            .arg(number).arg(width).arg(height).arg(parts.Width).arg(parts.Rows);

    const SPartData data = ReadParts(file, page, parts, compression);
    if (!data.Read)
        return QString();
    const qint64 bytes = data.Bytes;
    if (compression == 34661) {
        const QString jbig = JbigRefusal(file, page, number, width, height);
        if (!jbig.isEmpty())
            return jbig;
    }
    const qint64 most = compression == 50001   ? MostWebpSamples(file, page, bytes, pixelBits)
                        : compression == 34661 ? MostJbigSamples(page, width, height)
                                               : MostSamples(compression, bytes, rowBytes);
    if (needed <= most && data.ShortPart < 0)
        return QString();
    // An old-style JPEG's stream may stand apart from its strips.
    const quint64 stream = compression == 6 && page.JpegStream.Present ? file.First(page.JpegStream, quint64(-1))
                                                                       : file.First(offsets, quint64(-1));
    if ((compression == 6 || compression == 7) && file.ArithmeticJpeg(stream))
        return QString();
    if (needed > most)
        return QStringLiteral("TIFF page %1 of %2 x %3 pixels holds %4 bytes of %5 data, at most %6 of its %7 bytes of samples")
            .arg(number).arg(width).arg(height).arg(bytes).arg(CompressionName(compression)).arg(most).arg(needed);
    const qint64 partBytes = parts.Bytes(data.ShortPart);
    return QStringLiteral("TIFF page %1's %2 %3 of %4 x %5 pixels holds %6 bytes of %7 data, at most %8 of its %9 bytes of samples")
        .arg(number).arg(QLatin1String(tiled ? "tile" : "strip")).arg(data.ShortPart + 1).arg(parts.Width)
        .arg(partBytes / std::max<qint64>(parts.RowBytes, 1)).arg(data.ShortBytes).arg(CompressionName(compression))
        .arg(data.ShortMost).arg(partBytes);
}

}

QString TiffStructure::Refusal(QIODevice& in, SCheckWork* work)
{
    CCheckBudget budget(in.size());
    CTiffFile file(in, budget);
    const auto done = [&](const QString& refusal) {
        if (work)
            *work = {in.size(), budget.BytesRead(), budget.ItemsVisited()};
        return budget.Spent() ? budget.Refusal(QStringLiteral("TIFF")) : refusal;
    };
    quint64 directory = 0;
    if (!file.Open(directory))
        return done(QString());
    // The chain of pages, each directory once, all of them: a read of all pages decodes them.
    QSet<quint64> seen;
    for (int number = 1; directory != 0 && !seen.contains(directory) && !budget.Spent(); ++number) {
        seen.insert(directory);
        SPage page;
        quint64 next = 0;
        if (!file.ReadPage(directory, page, next))
            return done(QString());
        const QString refusal = PageRefusal(file, page, number);
        if (!refusal.isEmpty())
            return done(refusal);
        directory = next;
    }
    return done(QString());
}
