#include "engine/ImageFilters.h"
#include "engine/LeanTurn.h"
#include "engine/UprightPhoto.h"

// Auto Rotate (5000): undoes the EXIF orientation, then marks the photo top-left. Photos read
// by the engine are upright already; this turns images handed in some other way.
bool CImageFilters::AutoRotate()
{
    UprightPhoto::Turn(*Target, LeanTurn::Orientation(*Target));
    // Already marked: setting it again would only detach the shared image for nothing.
    if (Target->orientation() != Magick::TopLeftOrientation)
        Target->orientation(Magick::TopLeftOrientation);
    return true;
}
