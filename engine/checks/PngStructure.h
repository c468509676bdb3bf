#pragma once
#include <QString>

class QIODevice;
struct SCheckWork;

// Sizes a PNG declares that its decoder trusts before it reads what they announce. libpng
// allocates and clears a chunk's declared length before it reads the chunk, inflates
// compressed text and profiles whole, and ImageMagick makes the picture the header declares
// before it inflates a row: files of a few dozen bytes cost gigabytes that way.
namespace PngStructure {

// Why the PNG open in `in` must not reach the decoder, in plain words ("PNG chunk tEXt
// declares 2147483647 bytes, past the end of the file"); empty when nothing checked here is
// wrong. Each chunk must end within the file; the compressed text and profile chunks (zTXt,
// iTXt, iCCP) must not inflate past 64 MiB together unless they inflate at most 64 times
// their own size, and never past 512 MiB; the picture data (IDAT) must be able to hold the
// rows the header declares at deflate's largest ratio. The check reads each byte of the file a
// bounded number of times; a file that needs more work is refused. `work`, when given, tells
// what the check read.
QString Refusal(QIODevice& in, SCheckWork* work = nullptr);

}
