#pragma once
#include <algorithm>
// Files of a few hundred bytes whose structure declares far more than they hold: a chunk,
// strip or section longer than the file, or a picture of hundreds of megapixels. Readers that
// trust such a size allocate it (and may clear it) before they find the data missing. Each is
// made here from the format's layout, byte for byte, so no stored file is needed.
#include <QByteArray>
#include <QList>
#include <QtEndian>

namespace DeclaredSizes {

inline QByteArray BigEndian32(quint32 value)
{
    QByteArray out(4, 0);
    qToBigEndian(value, out.data());
    return out;
}

inline QByteArray LittleEndian16(quint16 value)
{
    QByteArray out(2, 0);
    qToLittleEndian(value, out.data());
    return out;
}

inline QByteArray LittleEndian32(quint32 value)
{
    QByteArray out(4, 0);
    qToLittleEndian(value, out.data());
    return out;
}

// A PNG chunk: length, type, data and the CRC-32 of type and data.
inline QByteArray PngChunk(const QByteArray& type, const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : type + data) {
        crc ^= uchar(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return BigEndian32(quint32(data.size())) + type + data + BigEndian32(~crc);
}

// A PNG of 16 x 16 RGB pixels, 352 bytes, whose chunk of the given type declares that many
// bytes and is cut off by the end of the file: in front of the picture data, or after it
// (late). With no type, a sound PNG with every chunk whole and some bytes after its end.
inline QByteArray PngChunkPastTheEnd(const QByteArray& type = "tEXt", quint32 declares = 0x7FFFFFFF,
                                     bool late = false)
{
    const QByteArray header = BigEndian32(16) + BigEndian32(16) + QByteArray("\x08\x02\x00\x00\x00", 5);
    const QByteArray picture = PngChunk("IDAT", qCompress(QByteArray(16 * 49, 0)).mid(4));   // Qt's length off
    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header);
    if (type.isEmpty())
        return png + picture + PngChunk("IEND", QByteArray()) + "data after the end";
    const QByteArray cut = BigEndian32(declares) + type + QByteArray("Comment\0", 8);
    png += late ? picture + cut : cut;
    return png + QByteArray(352 - png.size(), 'x');
}

// A little-endian TIFF of 64 x 64 grey pixels whose one strip declares 2 GiB.
inline QByteArray TiffStripPastTheEnd()
{
    const auto entry = [](quint16 tag, quint16 type, quint32 value) {
        return LittleEndian16(tag) + LittleEndian16(type) + LittleEndian32(1)
               + (type == 3 ? LittleEndian16(quint16(value)) + QByteArray(2, 0) : LittleEndian32(value));
    };
    QByteArray tiff = QByteArray("II*\0", 4) + LittleEndian32(8) + LittleEndian16(9);
    tiff += entry(256, 4, 64) + entry(257, 4, 64) + entry(258, 3, 8) + entry(259, 3, 1) + entry(262, 3, 1)
            + entry(273, 4, 200) + entry(277, 3, 1) + entry(278, 4, 64) + entry(279, 4, 0x7FFFFFFF);
    return tiff + LittleEndian32(0) + QByteArray(200, 0);
}

// A GIF whose logical screen and one frame are 65535 x 65535, with two pixels of data.
inline QByteArray GifHugeScreen()
{
    const QByteArray size = LittleEndian16(0xFFFF) + LittleEndian16(0xFFFF);
    return QByteArray("GIF89a", 6) + size + QByteArray("\x80\0\0\0\0\0\xff\xff\xff", 9) + ","
           + LittleEndian16(0) + LittleEndian16(0) + size + QByteArray("\0\x02\x02\x4c\x01\0;", 7);
}

// A GIF of one picture of width x height (the screen the same) with dataBytes of LZW data in
// sub-blocks of 255 (minimum code size 2): far too few for the pixels when the picture is large.
inline QByteArray GifPicture(quint16 width, quint16 height, int dataBytes)
{
    const QByteArray size = LittleEndian16(width) + LittleEndian16(height);
    QByteArray gif = QByteArray("GIF89a", 6) + size + QByteArray("\x80\0\0\0\0\0\xff\xff\xff", 9) + ","
                     + LittleEndian16(0) + LittleEndian16(0) + size + QByteArray("\0\x02", 2);
    for (int left = dataBytes; left > 0; left -= 255) {
        const int block = std::min(left, 255);
        gif += char(block) + QByteArray(block, '\x4c');
    }
    return gif + QByteArray("\0;", 2);
}

// A PNG of 69 bytes whose header declares width x height RGB pixels (interlaced on request)
// and whose picture data is a zlib stream of 12 bytes: far too few for the rows.
inline QByteArray PngPicture(quint32 width, quint32 height, bool interlaced = false)
{
    const QByteArray header = BigEndian32(width) + BigEndian32(height)
                              + QByteArray("\x08\x02\x00\x00", 4) + char(interlaced ? 1 : 0);
    const QByteArray rows = qCompress(QByteArray(64, 0)).mid(4);   // Qt's length off
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", rows)
           + PngChunk("IEND", QByteArray());
}

// One page of a TIFF: one strip holding Data, chunky samples; a photometric of 2 (RGB) for
// three samples, else 1 (grey, 0 is black). With a tile size, one tile holding Data; with more
// parts, strips of RowsPerStrip rows or tiles holding Data and then each of MoreParts.
struct STiffPage
{
    quint32 Width = 0;
    quint32 Height = 0;
    quint16 Compression = 1;
    QByteArray Data;
    quint16 Samples = 3;
    quint16 Bits = 8;
    quint32 TileWidth = 0;
    quint32 TileLength = 0;
    QList<QByteArray> MoreParts {};
    quint32 RowsPerStrip = 0;   // 0: the page's height
};

// A little-endian TIFF (BigTIFF on request) of the pages in their order: each page's data,
// then its bits per sample and part tables, then its directory.
inline QByteArray Tiff(const QList<STiffPage>& pages, bool big = false)
{
    const int offsetBytes = big ? 8 : 4;
    const auto value = [offsetBytes](quint64 v) {
        QByteArray out(offsetBytes, 0);
        for (int i = 0; i < offsetBytes; ++i)
            out[i] = char((v >> (8 * i)) & 0xFF);
        return out;
    };
    const auto entry = [&](quint16 tag, quint16 type, quint64 count, const QByteArray& inlined) {
        QByteArray e = LittleEndian16(tag) + LittleEndian16(big && type == 4 ? 16 : type);
        e += big ? value(count) : LittleEndian32(quint32(count));
        return e + inlined + QByteArray(offsetBytes - inlined.size(), 0);
    };
    const auto number = [&](quint16 tag, quint64 v) { return entry(tag, 4, 1, value(v)); };
    const auto word = [&](quint16 tag, quint16 v) { return entry(tag, 3, 1, LittleEndian16(v)); };
    QByteArray tiff = big ? QByteArray("II+\0\x08\0\0\0", 8) : QByteArray("II*\0", 4);
    // Where the offset of the next directory goes: the header's, then each directory's.
    qsizetype pointer = tiff.size();
    tiff += value(0);
    for (const STiffPage& page : pages) {
        const QList<QByteArray> parts = QList<QByteArray> {page.Data} + page.MoreParts;
        QList<quint64> offsets, counts;
        for (const QByteArray& part : parts) {
            offsets.append(quint64(tiff.size()));
            counts.append(quint64(part.size()));
            tiff += part;
        }
        QByteArray bits;
        for (int s = 0; s < page.Samples; ++s)
            bits += LittleEndian16(page.Bits);
        const bool bitsInline = bits.size() <= offsetBytes;
        const quint64 bitsAt = quint64(tiff.size());
        if (!bitsInline)
            tiff += bits;
        // A table of one value is held in its entry.
        const auto table = [&](quint16 tag, const QList<quint64>& values) {
            if (values.size() == 1)
                return number(tag, values.first());
            const quint64 at = quint64(tiff.size());
            for (const quint64 v : values)
                tiff += value(v);
            return entry(tag, 4, quint64(values.size()), value(at));
        };
        const bool tiled = page.TileWidth > 0;
        const QByteArray offsetTable = table(tiled ? 324 : 273, offsets);
        const QByteArray countTable = table(tiled ? 325 : 279, counts);
        QList<QByteArray> entries = {
            number(256, page.Width), number(257, page.Height),
            entry(258, 3, page.Samples, bitsInline ? bits : value(bitsAt)), word(259, page.Compression),
            word(262, page.Samples == 3 ? 2 : 1)};
        if (tiled)
            entries += {word(277, page.Samples), number(322, page.TileWidth), number(323, page.TileLength), offsetTable, countTable};
        else
            entries += {offsetTable, word(277, page.Samples), number(278, page.RowsPerStrip ? page.RowsPerStrip : page.Height), countTable};
        tiff.replace(pointer, offsetBytes, value(quint64(tiff.size())));
        tiff += big ? value(quint64(entries.size())) : LittleEndian16(quint16(entries.size()));
        for (const QByteArray& e : entries)
            tiff += e;
        pointer = tiff.size();
        tiff += value(0);
    }
    return tiff;
}

// The header of a JBIG stream of one layer declaring width x height pixels in `planes` planes,
// as libtiff stores it in a page of the first fill order: each byte's bits turned around.
inline QByteArray JbigHeader(quint32 width, quint32 height, quint8 planes)
{
    QByteArray head = QByteArray(2, 0) + char(planes) + QByteArray(1, 0) + BigEndian32(width) + BigEndian32(height)
                      + BigEndian32(128) + QByteArray("\0\0\x03\x08", 4);
    for (char& byte : head) {
        uchar turned = 0;
        for (int bit = 0; bit < 8; ++bit)
            turned = uchar(turned | (((uchar(byte) >> bit) & 1) << (7 - bit)));
        byte = char(turned);
    }
    return head;
}

// A TIFF of 172 bytes: a page of 64 x 64 grey pixels in one Deflate tile declared 32768 x
// 32768, whose 38 bytes hold the page's 4096 samples.
inline QByteArray TiffTileBeyondPage()
{
    const QByteArray deflated = qCompress(QByteArray(4096, 0)).mid(4);   // Qt's length off
    return Tiff({{64, 64, 8, deflated.leftJustified(38, 0), 1, 8, 32768, 32768}});
}

// A TIFF of 236 bytes: a page of 20000 x 20000 RGB pixels in JBIG, whose stream's header
// declares a plane of 4294967295 x 4294967295.
inline QByteArray TiffJbigBeyondPage()
{
    return Tiff({{20000, 20000, 34661, JbigHeader(0xFFFFFFFF, 0xFFFFFFFF, 1).leftJustified(108, 0)}});
}

// A WebP whose VP8X canvas is 2^24 x 2^24 (the most it can declare), before the head of a
// 16 x 16 lossless picture.
inline QByteArray WebpHugeCanvas()
{
    const QByteArray canvas = QByteArray(4, 0) + QByteArray("\xff\xff\xff\xff\xff\xff", 6);
    const QByteArray lossless = QByteArray("\x2f", 1) + LittleEndian32(15 | (15 << 14)) + QByteArray(20, 0);
    const QByteArray body = "WEBP" + QByteArray("VP8X") + LittleEndian32(10) + canvas
                            + QByteArray("VP8L") + LittleEndian32(quint32(lossless.size())) + lossless + QByteArray(1, 0);
    return "RIFF" + LittleEndian32(quint32(body.size())) + body;
}

// A HEIF whose one picture (HEVC, 32 bytes of coded data and no parameter sets) declares
// width x height in its "ispe" property.
inline QByteArray Heif(quint32 width, quint32 height)
{
    const auto box = [](const char* type, const QByteArray& data) {
        return BigEndian32(quint32(8 + data.size())) + QByteArray(type, 4) + data;
    };
    const auto fullBox = [&](const char* type, quint8 version, const QByteArray& data) {
        return box(type, BigEndian32(quint32(version) << 24) + data);
    };
    const QByteArray one = QByteArray("\0\x01", 2);
    const QByteArray ftyp = box("ftyp", QByteArray("heic\0\0\0\0mif1heic", 16));
    const QByteArray hdlr = fullBox("hdlr", 0, QByteArray(4, 0) + "pict" + QByteArray(13, 0));
    const QByteArray pitm = fullBox("pitm", 0, one);
    const QByteArray iinf = fullBox("iinf", 0, one + fullBox("infe", 2, one + QByteArray(2, 0) + "hvc1" + QByteArray(1, 0)));
    const QByteArray hvcC = box("hvcC", QByteArray("\x01\x01\x60\0\0\0\x90\0\0\0\0\0\x5d\xf0\0\xfc\xfd\xf8\xf8\0\0\x0f\0", 23));
    const QByteArray ispe = fullBox("ispe", 0, BigEndian32(width) + BigEndian32(height));
    const QByteArray ipma = fullBox("ipma", 0, BigEndian32(1) + one + QByteArray("\x02\x81\x02", 3));
    const QByteArray iprp = box("iprp", box("ipco", hvcC + ispe) + ipma);
    const QByteArray data(32, 0);
    const auto head = [&](quint32 dataAt) {
        const QByteArray iloc = fullBox("iloc", 0, QByteArray("\x44\0", 2) + one + one + QByteArray(2, 0) + one
                                                       + BigEndian32(dataAt) + BigEndian32(quint32(data.size())));
        return ftyp + fullBox("meta", 0, hdlr + pitm + iloc + iinf + iprp);
    };
    const quint32 dataAt = quint32(head(0).size() + 8);
    return head(dataAt) + box("mdat", data);
}

// A Photoshop file of 30000 x 30000 pixels in 56 channels of 16 bits (the most the format
// allows), with no picture data.
inline QByteArray PsdHugePicture()
{
    QByteArray psd = QByteArray("8BPS\0\x01", 6) + QByteArray(6, 0);
    psd += QByteArray("\0\x38", 2) + BigEndian32(30000) + BigEndian32(30000) + QByteArray("\0\x10\0\x03", 4);
    return psd + QByteArray(12, 0) + QByteArray("\0\x01", 2) + QByteArray(200, 0);
}

// A Photoshop file of 64 x 64 pixels whose colour-mode, resource and layer sections each
// declare 2 GiB.
inline QByteArray PsdHugeSections()
{
    QByteArray psd = QByteArray("8BPS\0\x01", 6) + QByteArray(6, 0);
    psd += QByteArray("\0\x03", 2) + BigEndian32(64) + BigEndian32(64) + QByteArray("\0\x08\0\x03", 4);
    for (int section = 0; section < 3; ++section)
        psd += BigEndian32(0x7FFFFFF0);
    return psd + QByteArray("\0\x01", 2) + QByteArray(200, 0);
}

}
