#include "engine/checks/PngStructure.h"

#include "engine/checks/CheckBudget.h"
#include "engine/checks/DecoderBounds.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>

#include <zlib.h>

namespace {

// libpng inflates compressed text (zTXt, iTXt) and colour profiles (iCCP) whole, and
// ImageMagick keeps them, before any pixel limit applies: a 1 MB zTXt chunk of zeros took 1 GB
// and 3 s inside the ping. Real metadata inflates a few times its size (ImageMagick writes an
// XMP packet as hex text: 34 MiB of it became 72 MB from 17 MB); a stream of zeros a thousand
// times. Past BaseInflated the chunks must keep to MostRatio, and never pass MostInflated.
constexpr qint64 BaseInflated = qint64(64) << 20;
constexpr qint64 MostRatio = 64;
constexpr qint64 MostInflated = qint64(512) << 20;
constexpr qint64 ReadPiece = 64 << 10;
// Bytes of the file read at once for the heads of the chunks.
constexpr qint64 HeadWindow = 256 << 10;

// What the compressed chunks may inflate to together, `compressed` bytes of them.
qint64 InflatedLimit(qint64 compressed)
{
    return std::min(MostInflated, std::max(BaseInflated, DecoderBounds::Product(compressed, MostRatio)));
}

// A chunk type as the file holds it: four letters, anything else shown as "?".
QString ChunkType(const char* type)
{
    QString text;
    for (int i = 0; i < 4; ++i) {
        const char c = type[i];
        text += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? QChar::fromLatin1(c) : QChar('?');
    }
    return text;
}

// The bytes of a compressed chunk in front of its stream: NULs that end names, then single
// bytes. zTXt and iCCP: a keyword, then the method; iTXt: a keyword, its flag (1: compressed)
// and method, then a language and a translated keyword. False for any other chunk.
bool CompressedLayout(const char* type, int& names, int& bytes, int& laterNames)
{
    names = 1;
    bytes = std::memcmp(type, "iTXt", 4) == 0 ? 2 : 1;
    laterNames = bytes == 2 ? 2 : 0;
    return std::memcmp(type, "zTXt", 4) == 0 || std::memcmp(type, "iCCP", 4) == 0 || bytes == 2;
}

// Adds what the compressed chunk of `length` data bytes at the read position inflates to, up
// to a little past `limit`. A stream that breaks off counts what it gave. False for a chunk
// that holds no compressed stream.
bool AddInflated(QIODevice& in, const char* type, qint64 length, qint64 limit, qint64& inflated)
{
    int names = 0, bytes = 0, laterNames = 0;
    if (!CompressedLayout(type, names, bytes, laterNames))
        return false;
    const bool flagged = bytes == 2;
    z_stream stream {};
    bool inflating = false;
    QByteArray out(int(ReadPiece), Qt::Uninitialized);
    while (length > 0 && inflated <= limit) {
        QByteArray piece = in.read(std::min(length, ReadPiece));
        if (piece.isEmpty())
            break;
        length -= piece.size();
        qsizetype i = 0;
        for (; !inflating && i < piece.size(); ++i) {
            if (names > 0) {
                names -= piece.at(i) == '\0';
            } else if (bytes > 0) {
                // An iTXt chunk whose flag is not 1 holds its text as it stands.
                if (flagged && bytes == 2 && piece.at(i) != 1)
                    return false;
                --bytes;
                names = bytes == 0 ? laterNames : 0;
                laterNames = bytes == 0 ? 0 : laterNames;
            }
            if (names == 0 && bytes == 0) {
                if (inflateInit(&stream) != Z_OK)
                    return false;
                inflating = true;
            }
        }
        if (!inflating)
            continue;
        stream.next_in = reinterpret_cast<Bytef*>(piece.data() + i);
        stream.avail_in = uInt(piece.size() - i);
        // Output that fills the buffer may have more behind it; else the piece is used up.
        int status = Z_OK;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = uInt(out.size());
            status = inflate(&stream, Z_NO_FLUSH);
            inflated += out.size() - qint64(stream.avail_out);
        } while (status == Z_OK && stream.avail_out == 0 && inflated <= limit);
        // No progress without more input: the next piece brings it.
        if (status != Z_OK && status != Z_BUF_ERROR)
            break;
    }
    if (inflating)
        inflateEnd(&stream);
    return inflating;
}

// What the header (IHDR) declares.
struct SHeader
{
    qint64 Width = 0;
    qint64 Height = 0;
    int BitsPerPixel = 0;   // 0: a colour type or bit depth the format does not know
    bool Interlaced = false;
};

SHeader ReadHeader(QIODevice& in, quint32 length)
{
    SHeader header;
    uchar data[13];
    if (length != 13 || in.read(reinterpret_cast<char*>(data), 13) != 13)
        return header;
    header.Width = qFromBigEndian<quint32>(data);
    header.Height = qFromBigEndian<quint32>(data + 4);
    const int depth = data[8];
    const int colourType = data[9];
    // Samples a pixel, by colour type: grey, -, RGB, palette, grey and alpha, -, RGBA.
    static const int samples[7] = {1, 0, 3, 1, 2, 0, 4};
    if (colourType < 7 && (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16))
        header.BitsPerPixel = samples[colourType] * depth;
    header.Interlaced = data[12] == 1;
    return header;
}

// Bytes of filtered rows the picture data inflates to: each row one filter byte and its
// pixels; an interlaced picture has the rows of its seven passes, empty passes none.
qint64 RowBytes(const SHeader& header)
{
    using DecoderBounds::Product;
    const auto rows = [&](qint64 width, qint64 height) {
        if (width <= 0 || height <= 0)
            return qint64(0);
        const qint64 bits = Product(width, header.BitsPerPixel);
        return Product(height, 1 + bits / 8 + (bits % 8 != 0));
    };
    if (!header.Interlaced)
        return rows(header.Width, header.Height);
    static const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    qint64 total = 0;
    for (const auto& pass : passes)
        total = DecoderBounds::Sum(total, rows((header.Width - pass[0] + pass[2] - 1) / pass[2],
                                               (header.Height - pass[1] + pass[3] - 1) / pass[3]));
    return total;
}

// Whether the picture data of `bytes` bytes can hold the rows the header declares.
QString RowsRefusal(const SHeader& header, qint64 bytes)
{
    if (header.BitsPerPixel == 0)
        return QString();
    const qint64 rows = RowBytes(header);
    const qint64 most = DecoderBounds::MostInflated(bytes);
    if (rows <= most)
        return QString();
    return QStringLiteral("PNG picture of %1 x %2 pixels holds %3 bytes of picture data, at most %4 of its %5 bytes of rows")
        .arg(header.Width).arg(header.Height).arg(bytes).arg(most).arg(rows);
}


// The eight bytes in front of each chunk (length and type), read a window of the file at a time:
// a file of millions of empty chunks costs a few hundred reads instead of two calls a chunk.
class CChunkHeads
{
public:
    CChunkHeads(QIODevice& in, CCheckBudget& budget) : in(in), budget(budget) {}

    // The head of the chunk at `at`; false when the file ends first or the budget is spent.
    bool Read(qint64 at, char* head)
    {
        if (at < start || at + 8 > start + window.size()) {
            if (!in.seek(at))
                return false;
            window = in.read(HeadWindow);
            start = at;
            if (!budget.ReadBytes(window.size()))
                return false;
        }
        if (at + 8 > start + window.size())
            return false;
        std::memcpy(head, window.constData() + (at - start), 8);
        return true;
    }

private:
    QIODevice& in;
    CCheckBudget& budget;
    QByteArray window;
    qint64 start = 0;
};

}

// Chunk after chunk (length, type, data, checksum) up to IEND: each must end within the file,
// the compressed ones must not inflate too far together, and the picture data must be able to
// hold the rows. Only the heads of the chunks are read, the header, and the data of compressed
// chunks, within a budget of work in proportion to the file's size.
QString PngStructure::Refusal(QIODevice& in, SCheckWork* work)
{
    const qint64 size = in.size();
    CCheckBudget budget(size);
    const auto done = [&](const QString& refusal) {
        if (work)
            *work = {size, budget.BytesRead(), budget.ItemsVisited()};
        return budget.Spent() ? budget.Refusal(QStringLiteral("PNG")) : refusal;
    };
    CChunkHeads heads(in, budget);
    qint64 at = 8;
    qint64 inflated = 0;
    qint64 compressed = 0;
    qint64 pictureBytes = 0;
    SHeader header;
    while (size - at >= 8 && budget.Visit()) {
        char head[8];
        if (!heads.Read(at, head))
            break;
        const quint32 length = qFromBigEndian<quint32>(head);
        const qint64 end = at + 12 + qint64(length);
        if (end > size)
            return done(QStringLiteral("PNG chunk %1 declares %2 bytes, past the end of the file")
                            .arg(ChunkType(head + 4)).arg(length));
        const char* type = head + 4;
        if (std::memcmp(type, "IEND", 4) == 0)
            break;
        int names = 0, bytes = 0, laterNames = 0;
        const bool inflates = CompressedLayout(type, names, bytes, laterNames);
        if ((inflates || (std::memcmp(type, "IHDR", 4) == 0 && at == 8))
            && (!budget.ReadBytes(inflates ? length : 13) || !in.seek(at + 8)))
            break;
        if (std::memcmp(type, "IHDR", 4) == 0 && at == 8)
            header = ReadHeader(in, length);
        else if (std::memcmp(type, "IDAT", 4) == 0)
            pictureBytes += length;
        // The limit counts this chunk's whole length, so that a bomb stops early.
        const qint64 limit = InflatedLimit(compressed + length);
        if (inflates && AddInflated(in, type, length, limit, inflated))
            compressed += length;
        if (inflated > limit)
            return done(QStringLiteral("PNG chunk %1 inflates the compressed chunks past %2 bytes")
                            .arg(ChunkType(type)).arg(limit));
        at = end;
    }
    // Also for a file cut inside a chunk's head: the decoder reads the rows there are.
    return done(RowsRefusal(header, pictureBytes));
}
