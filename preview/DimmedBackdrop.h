#pragma once
#include <Magick++.h>

// The darkened photo a crop or resize is shown on, so that the part kept stands out.
// Widget-free.
namespace DimmedBackdrop {

// A darkened copy of photo into dimmed; false (dimmed empty) when it cannot be made.
bool Make(const Magick::Image& photo, Magick::Image& dimmed);

// Backdrops made by Make since the start, for checks.
int Made();

// The backdrop of the last picture dimmed, handed out again for that very picture (the same
// working copy rendered again after an undo, another photo chosen back or another value):
// made anew only for another picture. It holds that picture, so that no other takes its place
// unnoticed. One render thread's.
class CKept
{
public:
    // As Make, from the kept backdrop when photo is the picture it was made of.
    bool Make(const Magick::Image& photo, Magick::Image& dimmed);

private:
    Magick::Image source;
    Magick::Image backdrop;
};

// Draws result centred on backdrop; false, and the result is to be shown alone, when it is
// larger than the backdrop (an enlarging resize, shown whole as it will be written) or the
// drawing fails.
bool Place(const Magick::Image& result, Magick::Image& backdrop);

}
