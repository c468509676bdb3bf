#include "engine/ImageFilters.h"
#include "engine/LeanTurn.h"

// Auto Rotate (5000): undoes the EXIF orientation, then marks the photo top-left.
bool CImageFilters::AutoRotate()
{
    switch (LeanTurn::Orientation(*Target)) {
    case 2:
        Target->flop();
        break;
    case 3:
        Target->rotate(180);
        break;
    case 4:
        Target->flip();
        break;
    case 5:
        Target->transpose();
        break;
    case 6:
        Target->rotate(90);
        break;
    case 7:
        Target->transverse();
        break;
    case 8:
        Target->rotate(270);
        break;
    default:
        break;
    }
    // Already marked: setting it again would only detach the shared image for nothing.
    if (Target->orientation() != Magick::TopLeftOrientation)
        Target->orientation(Magick::TopLeftOrientation);
    return true;
}
