#pragma once
#include <QString>

class QIODevice;
struct SCheckWork;

// ImageMagick's HEIC reader makes a picture of the size the primary item's "ispe" property
// declares before libheif decodes a byte: a HEIF of 276 bytes declaring 16000 x 16000 took
// 4 GB, and a 1.4 MB HEIC whose "ispe" was changed to 16000 x 16000 took 3.95 GB and 18.7 s.
namespace HeifStructure {

// Why the HEIF file (HEIC, AVIF) open in `in` must not reach the decoder, in plain words ("HEIF
// item 1 declares 16000 x 16000 pixels, its HEVC picture is 320 x 240"); empty when the file
// has no HEIF brand, or when every picture the primary item is made of passes.
// Each kind of picture libheif reads is bounded: a coded picture (HEVC, AV1) must declare no
// more pixels a side than it codes (the HEVC sequence parameter set's picture, the AV1 sequence
// header's largest frame), and its data must lie within the file and hold its pixels at the most
// an encoder can squeeze them; a grid's tiles, each of a size declared or coded, and an
// overlay's inputs must cover its pixels; an identity-derived picture holds no more than its
// source. A file whose check cannot finish (no meta box, one too large or past libheif's limits
// on boxes, items and extents, an item of a kind not read, more work than the file's size
// allows) is refused. The work done is charged to one budget for the file, told in `work` if
// given.
QString Refusal(QIODevice& in, SCheckWork* work = nullptr);

}
