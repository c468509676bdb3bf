#include "engine/checks/GifStructure.h"

#include "engine/checks/DecoderBounds.h"

#include <QIODevice>

#include <algorithm>

namespace {

// Skips a colour table of the size the flags give, when they say there is one.
bool SkipColourTable(QIODevice& in, uchar flags)
{
    return !(flags & 0x80) || in.seek(in.pos() + 3 * (qint64(2) << (flags & 7)));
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
        if (!in.seek(in.pos() + uchar(length)))
            return false;
    }
}

}

QString GifStructure::Refusal(QIODevice& in)
{
    uchar screen[7];
    if (in.read(reinterpret_cast<char*>(screen), 7) != 7 || !SkipColourTable(in, screen[4]))
        return QString();
    bool first = true;
    for (;;) {
        char kind = 0;
        if (!in.getChar(&kind) || kind == ';')
            return QString();
        qint64 bytes = 0;
        if (kind == '!') {
            // An extension: its label, then sub-blocks.
            if (!in.getChar(&kind) || !SkipSubBlocks(in, bytes))
                return QString();
            continue;
        }
        if (kind != ',')
            return QString();
        uchar descriptor[9];
        if (in.read(reinterpret_cast<char*>(descriptor), 9) != 9 || !SkipColourTable(in, descriptor[8]))
            return QString();
        const qint64 width = descriptor[4] | (descriptor[5] << 8);
        const qint64 height = descriptor[6] | (descriptor[7] << 8);
        char minimumCodeSize = 0;
        if (!in.getChar(&minimumCodeSize))
            return QString();
        const bool whole = SkipSubBlocks(in, bytes);
        // A later picture cut short makes ImageMagick's count of pages fail, so that only the
        // first picture is ever read: an animation cut inside its last frame is read as before.
        if (!whole && !first)
            return QString();
        // The shortest code has one bit more than the minimum code size (2 at least). And no
        // code gives more than 4096 pixels for its 12 bits: a code gives at most one pixel more
        // than the codes read since the table was last cleared, and the table's growth widens
        // the codes, to 12 bits by its 4096th entry.
        const int shortestCode = std::clamp(int(uchar(minimumCodeSize)), 2, 11) + 1;
        const qint64 most = std::min(DecoderBounds::MostLzwSymbols(bytes * 8 / shortestCode),
                                     DecoderBounds::Product(bytes, 8 * 4096) / 12);
        if (width * height > most)
            return QStringLiteral("GIF picture of %1 x %2 pixels holds %3 bytes of picture data, at most %4 pixels")
                .arg(width).arg(height).arg(bytes).arg(most);
        if (!whole)
            return QString();
        first = false;
    }
}
