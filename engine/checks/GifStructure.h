#pragma once
#include <QList>
#include <QSize>
#include <QString>

class QIODevice;

// ImageMagick makes a GIF picture of the size its descriptor declares before it decodes a
// byte: a GIF of 213 bytes declaring 16000 x 16000 cost 2.5 GB and 6 s, then came out blank.
namespace GifStructure {

// Why the GIF open in `in`, read from just after its signature, must not reach the decoder
// ("GIF picture of 16000 x 16000 pixels holds 180 bytes of picture data, at most 115440
// pixels"); empty when nothing checked here is wrong. Each picture that will be decoded must
// hold data enough for its pixels: every whole picture (a read of all pages decodes them), and
// a picture cut short by the end of the file only when it is the first.
QString Refusal(QIODevice& in);

// The size of each picture the GIF open in `in` declares, read from just after its signature,
// in file order and as far as the file goes: whatever its data holds, a read of all pages makes
// each of those pictures before it decodes into it.
QList<QSize> PictureSizes(QIODevice& in);

// One block after a GIF's logical screen and its colour table, as the file's structure lays it
// out: an extension (with its label) or a picture (descriptor, colour table and data).
struct SBlock
{
    qint64 Start = 0;   // at its introducer, '!' or ','
    qint64 End = 0;     // just after its terminator; the end of the file for a picture cut short
    bool Picture = false;
    uchar Label = 0;    // an extension's
    bool Whole = false;
};
// The blocks of the GIF open in `in`, read from just after its signature, in file order up to
// the trailer or to what is no block; a picture cut short by the end of the file comes last.
QList<SBlock> Blocks(QIODevice& in);

}
