#pragma once
#include <Magick++.h>

// Marks keep their colour on black-and-white photos. ImageMagick keeps a photo it read as
// greyscale (a grey JPEG, as many black-and-white conversions are saved) in its grey colour
// space through every composite, so a blue logo laid on it turns grey. Such a photo becomes
// RGB before the first filter that can draw colour; the output's colour type still decides
// what is written (a greyscale setting gives a greyscale file).
namespace ColourMarks {

// Whether the filter can lay colour on the photo: text, logo, mask, frames, shadow, border,
// and rotate (its background colour).
bool DrawsColour(int filterId);

// Whether ImageMagick holds the image in a grey colour space.
bool IsGrey(const Magick::Image& image);

// Moves a grey image into sRGB with its pixels unchanged; other images stay as they are.
void MakeRgb(Magick::Image& image);

}
