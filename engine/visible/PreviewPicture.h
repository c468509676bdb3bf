#pragma once
#include <Magick++.h>
#include <QImage>
#include <QRect>

// The picture work of the preview on the current image.
namespace PreviewPicture {

// Lays a picture with transparent pixels on a checkerboard; one that is opaque stays as it is.
bool DrawCheckerboard(Magick::Image& image);
// Opaque RGB copy of a rectangle of the image; an empty image when the rectangle is outside.
QImage ToImage(const Magick::Image& image, const QRect& rect);

}
