#include "engine/checks/GifStructure.h"

#include "engine/checks/DecoderBounds.h"

#include <QIODevice>

#include <algorithm>

namespace {

// Skips `count` bytes; false when the file ends first.
bool SkipBytes(QIODevice& in, qint64 count)
{
    return in.pos() + count <= in.size() && in.seek(in.pos() + count);
}

// Skips a colour table of the size the flags give, when they say there is one.
bool SkipColourTable(QIODevice& in, uchar flags)
{
    return !(flags & 0x80) || SkipBytes(in, 3 * (qint64(2) << (flags & 7)));
}

// Skips sub-blocks up to their terminator, adding their data bytes; false when the file ends
// first.
bool SkipSubBlocks(QIODevice& in, qint64& bytes)
{
    for (;;) {
        char length = 0;
        if (!in.getChar(&length))
            return false;
        if (length == 0)
            return true;
        bytes += uchar(length);
        if (!SkipBytes(in, uchar(length)))
            return false;
    }
}

// One picture as its descriptor and data blocks give it.
struct SPicture
{
    qint64 Width = 0;
    qint64 Height = 0;
    uchar MinimumCodeSize = 0;
    qint64 Bytes = 0;     // of picture data
    bool Whole = false;   // its data ends with their terminator, before the end of the file
};

// Reads the next block, an extension or a picture; false at the trailer, at anything else
// that is no block, inside an extension the file cuts short, and when the file ends before a
// picture's data starts. A picture's descriptor and data go in `picture`.
bool NextBlock(QIODevice& in, GifStructure::SBlock& block, SPicture& picture)
{
    block = GifStructure::SBlock();
    block.Start = in.pos();
    char kind = 0;
    if (!in.getChar(&kind) || kind == ';')
        return false;
    if (kind == '!') {
        // An extension: its label, then sub-blocks.
        char label = 0;
        qint64 ignored = 0;
        if (!in.getChar(&label) || !SkipSubBlocks(in, ignored))
            return false;
        block.Label = uchar(label);
        block.Whole = true;
        block.End = in.pos();
        return true;
    }
    if (kind != ',')
        return false;
    uchar descriptor[9];
    char minimumCodeSize = 0;
    if (in.read(reinterpret_cast<char*>(descriptor), 9) != 9 || !SkipColourTable(in, descriptor[8])
        || !in.getChar(&minimumCodeSize))
        return false;
    picture = SPicture();
    picture.Width = descriptor[4] | (descriptor[5] << 8);
    picture.Height = descriptor[6] | (descriptor[7] << 8);
    picture.MinimumCodeSize = uchar(minimumCodeSize);
    picture.Whole = SkipSubBlocks(in, picture.Bytes);
    block.Picture = true;
    block.Whole = picture.Whole;
    block.End = picture.Whole ? in.pos() : in.size();
    return true;
}

// Reads on to the next picture, past extensions; false where NextBlock ends.
bool NextPicture(QIODevice& in, SPicture& picture)
{
    GifStructure::SBlock block;
    while (NextBlock(in, block, picture)) {
        if (block.Picture)
            return true;
    }
    return false;
}

// Reads the logical screen and its colour table; false when the file ends first.
bool SkipScreen(QIODevice& in)
{
    uchar screen[7];
    return in.read(reinterpret_cast<char*>(screen), 7) == 7 && SkipColourTable(in, screen[4]);
}

}

QString GifStructure::Refusal(QIODevice& in)
{
    if (!SkipScreen(in))
        return QString();
    SPicture picture;
    for (bool first = true; NextPicture(in, picture); first = false) {
        // A later picture cut short makes ImageMagick's count of pages fail, so that only the
        // first picture is ever read: an animation cut inside its last frame is read as before.
        if (!picture.Whole && !first)
            return QString();
        // The shortest code has one bit more than the minimum code size (2 at least). And no
        // code gives more than 4096 pixels for its 12 bits: a code gives at most one pixel more
        // than the codes read since the table was last cleared, and the table's growth widens
        // the codes, to 12 bits by its 4096th entry.
        const qint64 bytes = picture.Bytes;
        const int shortestCode = std::clamp(int(picture.MinimumCodeSize), 2, 11) + 1;
        const qint64 most = std::min(DecoderBounds::MostLzwSymbols(bytes * 8 / shortestCode),
                                     DecoderBounds::Product(bytes, 8 * 4096) / 12);
        if (picture.Width * picture.Height > most)
            return QStringLiteral("GIF picture of %1 x %2 pixels holds %3 bytes of picture data, at most %4 pixels")
                .arg(picture.Width).arg(picture.Height).arg(bytes).arg(most);
        if (!picture.Whole)
            return QString();
    }
    return QString();
}

QList<QSize> GifStructure::PictureSizes(QIODevice& in)
{
    QList<QSize> sizes;
    if (!SkipScreen(in))
        return sizes;
    SPicture picture;
    while (NextPicture(in, picture))
        sizes.append(QSize(int(picture.Width), int(picture.Height)));
    return sizes;
}

QList<GifStructure::SBlock> GifStructure::Blocks(QIODevice& in)
{
    QList<SBlock> blocks;
    if (!SkipScreen(in))
        return blocks;
    SBlock block;
    SPicture picture;
    while (NextBlock(in, block, picture))
        blocks.append(block);
    return blocks;
}
