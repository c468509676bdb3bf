#pragma once
#include <QString>

class QIODevice;
struct SCheckWork;

// ImageMagick makes a TIFF page of the size its directory declares before libtiff decodes a
// strip: a TIFF of 236 bytes declaring 20000 x 20000 took 3.1 GB and 12 s, then failed.
namespace TiffStructure {

// Why the TIFF or BigTIFF open in `in` must not reach the decoder ("TIFF page 1 of 20000 x
// 20000 pixels holds 64 bytes of LZW data, at most 2080 of its 1200000000 bytes of samples");
// empty when nothing checked here is wrong. Each page of the file's chain of directories (a
// read of all pages decodes them) must hold strip or tile data enough for its samples at its
// compression's largest ratio: PackBits 64, LZW by its code table, Deflate 1032, JPEG 16384
// (not arithmetic-coded JPEG, whose ratio has no useful bound; old-style JPEG alike), CCITT fax
// one row a bit, LZMA 8192, WebP one picture of at most 16384 a side a strip or tile, any other
// compression 32768 (ZSTD's); uncompressed samples must fit in the file. Each strip or tile is
// decoded whole from its own data and must hold its own samples so, and a tile may not be far
// larger than its page (libtiff and ImageMagick hold a whole tile however small the page). A
// page in JBIG is one strip whose stream's header declares one plane of the page's size.
// libtiff reads each page's strip and tile tables anew, as many entries as the page's layout
// uses, however many pages share them: the check reads and charges them so, within a budget of
// work in proportion to the file's size, and a file that needs more is refused.
// `work`, when given, tells what the check read.
QString Refusal(QIODevice& in, SCheckWork* work = nullptr);

}
