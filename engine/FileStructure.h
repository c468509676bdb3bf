#pragma once
#include <QByteArray>
#include <QString>

// Sizes a file declares that its decoder trusts before it reads what they announce. libpng
// allocates and clears a PNG chunk's declared length before it reads the chunk: a file of a
// few hundred bytes whose text chunk declares 2 GiB costs that memory and many seconds inside
// ImageMagick's ping, before any pixel limit can apply, and then fails anyway.
namespace FileStructure {

// Why the file (the encoded path of a regular file) must not reach a decoder, in plain words
// ("PNG chunk tEXt declares 2147483647 bytes, past the end of the file"); empty when nothing
// checked here is wrong. PNG files: each chunk must end within the file, and the compressed
// text and profile chunks (zTXt, iTXt, iCCP) must not inflate past 64 MiB together, which
// libpng would hold whole. GIF files: each picture's data must be able to hold the pixels its
// descriptor declares, which ImageMagick makes before it decodes them.
// The verdict of the last file of the thread is kept while the file is unchanged.
QString Refusal(const QByteArray& file);

}
