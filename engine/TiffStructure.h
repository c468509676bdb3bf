#pragma once
#include <QString>

class QIODevice;

// ImageMagick makes a TIFF page of the size its directory declares before libtiff decodes a
// strip: a TIFF of 236 bytes declaring 20000 x 20000 took 3.1 GB and 12 s, then failed.
namespace TiffStructure {

// Why the TIFF or BigTIFF open in `in` must not reach the decoder ("TIFF page 1 of 20000 x
// 20000 pixels holds 64 bytes of LZW data, at most 2080 of its 1200000000 bytes of samples");
// empty when nothing checked here is wrong. Each page of the file's chain of directories (a
// read of all pages decodes them) must hold strip or tile data enough for its samples at its
// compression's largest ratio: PackBits 64, LZW by its code table, Deflate 1032, JPEG 16384
// (not arithmetic-coded JPEG, whose ratio has no useful bound), CCITT fax one row a bit;
// uncompressed samples must fit in the file. Other compressions are not checked.
QString Refusal(QIODevice& in);

}
