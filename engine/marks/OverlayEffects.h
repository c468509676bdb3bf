#pragma once
#include <Magick++.h>
#include <QImage>
#include <QRgb>
#include <QtGlobal>

// The steps a text or logo picture goes through before it is laid on the photo: turned,
// blurred, shadowed, scaled, outlined and handed to ImageMagick. Each step makes a new
// picture; one that would exceed the overlay pixel limit gives a null picture and writes the
// filter's error line.
namespace OverlayEffects {

// Whether an overlay picture of width × height may be made (PixelLimits); writes the filter's
// error line when it may not.
bool Fits(qint64 width, qint64 height, const char* what);

// Turns clockwise by whole degrees about the picture's centre; the result is the bounding box.
QImage Rotate(const QImage& source, int degrees);

// Recursive exponential blur in premultiplied ARGB; same size, radius 0 leaves it as it was.
QImage Blur(const QImage& source, int radius);

// Adds a drop shadow r = distance × sizeBase / 100 pixels away in screen direction angle + 90°;
// blur is the 0-10 setting. Off gives a copy of the source.
QImage AddShadow(bool on, const QImage& source, QRgb color, int transparency, int distance,
                 int sizeBase, int angle, int blur);

// Scales to percent of the source's size, keeping its shape.
QImage Scale(const QImage& source, int percent);

// Draws a band of width pixels around the picture (outside it); off or 100 % gives a copy.
QImage AddOutline(bool on, const QImage& source, int width, QRgb color, int transparency);

// Hands an overlay picture to ImageMagick (8-bit RGBA, alpha kept).
Magick::Image ToMagick(const QImage& picture);

} // namespace OverlayEffects
