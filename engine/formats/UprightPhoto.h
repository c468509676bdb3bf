#pragma once
#include <Magick++.h>
#include <QSize>

// Photos are edited as they are seen: a photo a camera stored sideways or mirrored (EXIF
// orientation 2 to 8) is turned upright when it is read, so that every placement, crop, frame
// and preview refers to the upright photo, and it is written marked top-left (orientation 1),
// so that every viewer shows it as it was edited.
namespace UprightPhoto {

// Whether a photo of this orientation is stored with its sides swapped (5 to 8).
bool SwapsSides(int orientation);

// The size a photo of the stored size shows at in a viewer.
QSize ShownSize(const QSize& stored, int orientation);

// Turns or mirrors the pixels so that a photo stored with the orientation shows upright, and
// marks it top-left. Other orientations leave the image as it is. True when it was turned.
bool Turn(Magick::Image& image, int orientation);

// Turns the small picture a camera embeds in the image's EXIF block the same way, so that it
// stays a picture of the photo once the photo is marked top-left. A block without one, or one
// that does not decode, is left as it is.
void TurnExifThumbnail(Magick::Image& image, int orientation);

}
