#pragma once
#include <QString>

class QIODevice;

// ImageMagick's HEIC reader makes a picture of the size the primary item's "ispe" property
// declares before libheif decodes a byte: a HEIF of 276 bytes declaring 16000 x 16000 took
// 4 GB, and a 1.4 MB HEIC whose "ispe" was changed to 16000 x 16000 took 3.95 GB and 18.7 s.
namespace HeifStructure {

// Why the HEIF file (HEIC, AVIF) open in `in` must not reach the decoder, in plain words ("HEIF
// item 1 declares 16000 x 16000 pixels, its HEVC picture is 320 x 240"); empty when nothing
// checked here is wrong, and for any file or layout the check does not know (no HEIF brand, a
// primary item that is neither a coded picture nor a grid of them, data in another file).
// The primary item, or each tile of a primary grid, must declare no more pixels a side than its
// coded picture has (the HEVC sequence parameter set's picture, the AV1 sequence header's
// largest frame; libheif cuts the picture to a smaller declared size), its data must lie within
// the file and be able to hold its pixels at the most an encoder can squeeze them, and a grid
// must declare the size of its grid, which its tiles must cover.
QString Refusal(QIODevice& in);

}
