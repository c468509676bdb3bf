#include "engine/FileStructure.h"

#include "engine/HeifStructure.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>

#include <zlib.h>

namespace {

// libpng inflates compressed text (zTXt, iTXt) and colour profiles (iCCP) whole, and
// ImageMagick keeps them, before any pixel limit applies: a 1 MB zTXt chunk of zeros took 1 GB
// and 3 s inside the ping. Far more than a photo's own text and profile together.
constexpr qint64 MaxInflatedBytes = qint64(64) << 20;
constexpr qint64 ReadPiece = 64 << 10;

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
// to a little past `limit`. A stream that breaks off counts what it gave.
void AddInflated(QFile& in, const char* type, qint64 length, qint64 limit, qint64& inflated)
{
    int names = 0, bytes = 0, laterNames = 0;
    if (!CompressedLayout(type, names, bytes, laterNames))
        return;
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
                    return;
                --bytes;
                names = bytes == 0 ? laterNames : 0;
                laterNames = bytes == 0 ? 0 : laterNames;
            }
            if (names == 0 && bytes == 0) {
                if (inflateInit(&stream) != Z_OK)
                    return;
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
}

// Chunk after chunk (length, type, data, checksum) up to IEND: each must end within the file,
// and the compressed ones must not inflate too far together. Only the eight bytes in front of
// each chunk are read, and the data of compressed chunks.
QString PngRefusal(QFile& in, qint64 size)
{
    qint64 at = 8;
    qint64 inflated = 0;
    while (size - at >= 8) {
        char head[8];
        if (!in.seek(at) || in.read(head, 8) != 8)
            return QString();
        const quint32 length = qFromBigEndian<quint32>(head);
        const qint64 end = at + 12 + qint64(length);
        if (end > size)
            return QStringLiteral("PNG chunk %1 declares %2 bytes, past the end of the file")
                .arg(ChunkType(head + 4)).arg(length);
        if (ChunkType(head + 4) == QLatin1String("IEND"))
            return QString();
        AddInflated(in, head + 4, length, MaxInflatedBytes, inflated);
        if (inflated > MaxInflatedBytes)
            return QStringLiteral("PNG chunk %1 inflates the compressed chunks past %2 bytes")
                .arg(ChunkType(head + 4)).arg(MaxInflatedBytes);
        at = end;
    }
    // Cut inside a chunk's head: the decoder stops there, without allocating.
    return QString();
}

// What n codes of an LZW stream can give at most: each code's string is at most one longer than
// the one before (the first is one pixel) and no longer than the code table, 4096 entries.
qint64 MostPixels(qint64 codes)
{
    const qint64 growing = std::min<qint64>(codes, 4096);
    return growing * (growing + 1) / 2 + (codes - growing) * 4096;
}

// Block after block up to the trailer: each picture's data must be able to hold the pixels its
// descriptor declares. ImageMagick makes the declared picture before it decodes a byte: a GIF
// of 213 bytes declaring 16000 x 16000 cost 2.5 GB and 6 s, then came out blank.
QString GifRefusal(QFile& in)
{
    uchar screen[7];
    if (in.read(reinterpret_cast<char*>(screen), 7) != 7)
        return QString();
    // The global colour table, when the flag says there is one.
    if ((screen[4] & 0x80) && !in.seek(in.pos() + 3 * (qint64(2) << (screen[4] & 7))))
        return QString();
    auto skipSubBlocks = [&in](qint64& bytes) {
        for (;;) {
            char length = 0;
            if (!in.getChar(&length))
                return false;
            if (length == 0)
                return true;
            bytes += uchar(length);
            if (!in.seek(in.pos() + uchar(length)))
                return false;
        }
    };
    for (;;) {
        char kind = 0;
        if (!in.getChar(&kind) || kind == ';')
            return QString();
        qint64 bytes = 0;
        if (kind == '!') {
            // An extension: its label, then sub-blocks.
            if (!in.getChar(&kind) || !skipSubBlocks(bytes))
                return QString();
            continue;
        }
        if (kind != ',')
            return QString();
        uchar descriptor[9];
        if (in.read(reinterpret_cast<char*>(descriptor), 9) != 9)
            return QString();
        const qint64 width = descriptor[4] | (descriptor[5] << 8);
        const qint64 height = descriptor[6] | (descriptor[7] << 8);
        if ((descriptor[8] & 0x80) && !in.seek(in.pos() + 3 * (qint64(2) << (descriptor[8] & 7))))
            return QString();
        char minimumCodeSize = 0;
        if (!in.getChar(&minimumCodeSize))
            return QString();
        const bool whole = skipSubBlocks(bytes);
        // The shortest code has one bit more than the minimum code size (2 at least).
        const int shortestCode = std::clamp(int(uchar(minimumCodeSize)), 2, 11) + 1;
        const qint64 most = MostPixels(bytes * 8 / shortestCode);
        if (width * height > most)
            return QStringLiteral("GIF picture of %1 x %2 pixels holds %3 bytes of picture data, at most %4 pixels")
                .arg(width).arg(height).arg(bytes).arg(most);
        if (!whole)
            return QString();
    }
}

QString Check(const QByteArray& file)
{
    QFile in(QFile::decodeName(file));
    // Unbuffered: a seek then costs no refill of a read buffer, however long the chunks.
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QString();
    const qint64 size = in.size();
    const QByteArray head = in.read(8);
    if (head == QByteArrayLiteral("\x89PNG\r\n\x1a\n"))
        return PngRefusal(in, size);
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) {
        // Read through, block after block: buffered.
        in.close();
        return in.open(QIODevice::ReadOnly) && in.seek(6) ? GifRefusal(in) : QString();
    }
    if (head.mid(4, 4) == "ftyp")
        return HeifStructure::Refusal(in);
    return QString();
}

// The last verdict of this thread: a photo's path passes the check several times (its ping,
// page count, memory and read).
struct SLastVerdict
{
    QByteArray File;
    qint64 Size = -1;
    qint64 Modified = 0;
    QString Refusal;
};
thread_local SLastVerdict lastVerdict;

}

QString FileStructure::Refusal(const QByteArray& file)
{
    const QFileInfo info(QFile::decodeName(file));
    const qint64 size = info.size();
    const qint64 modified = info.lastModified().toMSecsSinceEpoch();
    if (lastVerdict.File != file || lastVerdict.Size != size || lastVerdict.Modified != modified)
        lastVerdict = {file, size, modified, Check(file)};
    return lastVerdict.Refusal;
}
