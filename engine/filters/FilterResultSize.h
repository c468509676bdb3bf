#pragma once
#include "engine/frames/ResultSize.h"
#include "model/FilterRecord.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <limits>

// The size of the picture a filter record makes of a photo, known before the filter runs, so
// that a result the pixel memory cannot hold is refused before it is made (SSize, in
// ResultSize.h with the sums the frames count their memory with).
namespace FilterResultSize {

// The largest picture the record can make of a width × height photo. A random frame style
// counts as the style with the largest frame; filters that keep or shrink the size give the
// photo's size (turned, for a quarter turn).
SSize Of(const SFilterRecord& record, double width, double height);

// Bytes of pixel memory of that picture.
qint64 Bytes(const SFilterRecord& record, qint64 width, qint64 height);

// Bytes of pixel memory a photo takes at its peak while the active records run on it in
// order: the decoded photo (decodedBytes: all its pages, a CMYK photo's RGB copy), and at each
// record the picture in hand with the record's result beside it (the shadow holds three
// pictures of its result's size and a copy of the picture in hand). width × height is the size of
// the decoded picture the first record gets. A record whose result is over the pixel limits
// counts nothing: it is refused before it makes anything. Saturates instead of overflowing.
// With writtenAs (the coder the result is written with), the write is one step more: the
// result beside what its encoder holds (EncoderBytes). With palette (the picture the first
// record gets keeps a colour index), the first record's result is made with an index and then
// turned to full colour, both held at once.
qint64 PeakBytes(const QList<SFilterRecord>& records, qint64 width, qint64 height,
                 qint64 decodedBytes, const QString& writtenAs = QString(), bool palette = false);

// Bytes the encoder of coder holds beside a width × height picture while it writes it. The
// JPEG writer optimises its Huffman tables, keeping every coefficient of the picture: two
// bytes a sample of each of three components at full resolution (quality 90 and more), with
// its rows beside them; counted as 7 bytes a pixel whatever the quality. The other writers
// work row by row or strip by strip: nothing worth counting.
qint64 EncoderBytes(const QString& coder, qint64 width, qint64 height);

}
