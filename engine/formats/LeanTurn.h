#pragma once
#include <Magick++.h>

// Auto Rotate's turns in less memory. ImageMagick's own turn holds the photo and the turned
// image at once (twice the photo's pixels). The mirrors and the half turn (EXIF orientations 2
// to 4) only move pixels within the photo and are done in place. For the quarter turns (5 to 8)
// the photo's colour samples are copied out in turned order (three of the four samples a pixel
// holds), the photo is released, and the copy fills the turned image: at most the photo and
// that copy are held at once.
namespace LeanTurn {

// The orientation Auto Rotate undoes: the image's field, else its EXIF tag; 0 when there is none.
int Orientation(const Magick::Image& image);

// Auto Rotate of a photo that `image` alone holds: the same pixels and attributes as the
// filter's own turn, marked top-left. False leaves the photo exactly as it was (orientation 1
// or none, another holder, a colour map, CMYK, pixels not in memory; for a quarter turn also
// alpha or no memory for the copy); the filter's own turn is then the one to use.
bool AutoRotate(Magick::Image& image);

}
