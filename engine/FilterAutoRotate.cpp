#include "engine/ImageFilters.h"

#include <cstdlib>
#include <string>

// Auto Rotate (5000): undoes the EXIF orientation, then marks the photo top-left.
bool CImageFilters::AutoRotate()
{
    int orientation = int(Target->orientation());
    if (orientation == int(Magick::UndefinedOrientation)) {
        // Some readers leave the field undefined but keep the EXIF tag as an attribute.
        const std::string tag = Target->attribute("exif:Orientation");
        orientation = tag.empty() ? 0 : std::atoi(tag.c_str());
    }
    switch (orientation) {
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
