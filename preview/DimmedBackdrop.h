#pragma once
#include <Magick++.h>

// The darkened photo a crop or resize is shown on, so that the part kept stands out.
// Widget-free.
namespace DimmedBackdrop {

// A darkened copy of photo into dimmed; false (dimmed empty) when it cannot be made.
bool Make(const Magick::Image& photo, Magick::Image& dimmed);

// Draws result centred on backdrop; false, and the result is to be shown alone, when it is
// larger than the backdrop (an enlarging resize, shown whole as it will be written) or the
// drawing fails.
bool Place(const Magick::Image& result, Magick::Image& backdrop);

}
