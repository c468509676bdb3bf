#pragma once
#include <QImage>
#include <cstddef>
#include <cstdint>

namespace Magick { class Image; }

// The picture of a photo row, made from the JPEG thumbnail a camera embeds in the EXIF block
// (or, where that is too small, from a reduced decode of the photo):
// scaled to fit an edge x edge box, laid on a soft drop shadow and centred on a transparent
// square. Runs on the thumbnail threads; no widgets, no pixmaps.
namespace ThumbnailImage {

// The finished square (32-bit ARGB, edge x edge); a null image when the bytes do not decode.
// The picture is turned upright by the photo's EXIF orientation (the camera stores it as it
// stores the photo). ImageMagick errors are caught here and never reach the caller.
QImage Make(const uint8_t* jpeg, size_t size, int edge, int orientation = 1);

// The same square made from the JPEG photo itself, decoded at the smallest scale libjpeg
// offers that still covers the box: for photos whose embedded thumbnail is smaller than the
// box (a high-density screen). Null for a file that is no JPEG, one whose reduced decode
// would exceed the pixel limits, or one that does not decode. Turned upright by the EXIF
// orientation of the same read of the file as its pixels.
QImage FromPhoto(const QString& path, int edge);

// Puts the image over its own shadow (50 % black, blur sigma 3, no offset); the result is
// larger than the image by the blur margin. An ImageMagick error leaves the image as the steps
// so far had made it.
void AddDropShadow(Magick::Image& image);

}
