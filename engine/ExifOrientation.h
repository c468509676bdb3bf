#pragma once
#include <QByteArray>

// The Orientation tag of an EXIF block (IFD0, tag 274), read and rewritten in place on the block's
// own bytes: nothing else of the block moves, maker notes included. A block is taken with or
// without ImageMagick's "Exif\0\0" header in front of its TIFF header.
namespace ExifOrientation {

// The tag's first value, 0 when the block has no well-placed Orientation tag.
int Read(const QByteArray& block);

// The block with its Orientation tag made one SHORT holding orientation (a tag stored with
// several values or as a LONG comes out as viewers expect it). A block without the tag, or one
// whose tag lies outside it, comes back unchanged.
QByteArray WithOrientation(const QByteArray& block, int orientation);

}
