#pragma once
#include <QByteArray>
#include <QString>

// Sizes a file declares that its decoder trusts before it reads what they announce: a file of
// a few dozen bytes declaring a picture of 20000 x 20000 pixels, or a text chunk of 2 GiB,
// costs gigabytes inside ImageMagick before any pixel limit can apply, and then fails anyway.
// Each format's rules are its own (PngStructure, GifStructure, TiffStructure); this picks
// them by the file's first bytes.
namespace FileStructure {

// Why the file (the encoded path of a regular file; its bytes as PhotoSnapshot::Of gives them,
// those the decoders are given) must not reach a decoder, in plain words
// ("PNG chunk tEXt declares 2147483647 bytes, past the end of the file"); empty when nothing
// checked here is wrong, and for formats not checked here.
// The verdict of the last file of the thread is kept while its snapshot is the same version.
QString Refusal(const QByteArray& file);

}
