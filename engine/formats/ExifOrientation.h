#pragma once
#include <QByteArray>

// The Orientation tag of an EXIF block (IFD0, tag 274), read and rewritten in place on the block's
// own bytes: nothing else of the block moves, maker notes included. A block is taken with or
// without ImageMagick's "Exif\0\0" header in front of its TIFF header.
namespace ExifOrientation {

// The photo's orientation, 1 to 8, as every part of the program takes it: the tag's one value
// stored as a SHORT (or a signed SHORT or a LONG, by which ImageMagick's read turns the photo
// too). 0 for no orientation: no well-placed tag, a count other than 1, another type, or a value
// outside 1 to 8 (the photo is then taken as stored).
int Read(const QByteArray& block);

// Whether the block has an Orientation tag WithOrientation can rewrite.
bool HasTag(const QByteArray& block);

// The block with its Orientation tag made one SHORT holding orientation (a tag stored with
// several values or as a LONG comes out as viewers expect it). A TIFF header behind the
// "Exif\0\0" header more than once (Read finds no tag there, some viewers do) comes out behind
// one. A block without the tag, or one whose tag lies outside it, comes back unchanged.
QByteArray WithOrientation(const QByteArray& block, int orientation);

}
