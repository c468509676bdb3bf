#pragma once
#include <Magick++.h>
#include <QByteArray>
#include <QRect>
#include <QRgb>
#include <QString>

// The one way into an image's pixels. ImageMagick here is built with 16-bit samples and
// stores opacity (0 = opaque) rather than alpha; everything outside this unit works with
// 8-bit samples and alpha (255 = opaque), as the filters are defined. Reads and writes go
// through ImageMagick's own export and import, which do the scaling and the inversion.
namespace PixelAccess {

// 8-bit samples of an area, row after row, one byte per letter of map ("RGBA", "RGB", "A",
// "BGRA" ...). Alpha reads 255 everywhere when the image has no alpha channel.
// The area must lie inside the image; an empty area gives an empty array.
QByteArray Read(const Magick::Image& image, const QRect& area, const char* map = "RGBA");
QByteArray Read(const Magick::Image& image, const char* map = "RGBA");

// Writes 8-bit samples back into an area of the image, keeping everything else about the
// image (profiles, attributes, the other channels). Writing "A" switches the alpha channel
// on first. Returns false when the area or the buffer size does not fit.
bool Write(Magick::Image& image, const QRect& area, const QByteArray& samples, const char* map = "RGBA");
bool Write(Magick::Image& image, const QByteArray& samples, const char* map = "RGBA");

// One pixel as 8-bit ARGB (convenient for checks).
QRgb PixelAt(const Magick::Image& image, int x, int y);

// A Magick::Color from 8-bit red, green, blue and alpha (255 = opaque).
Magick::Color ToColor(int red, int green, int blue, int alpha = 255);
// The red, green and blue of a QRgb with the given alpha; the QRgb's own alpha is ignored.
Magick::Color ToColor(QRgb rgb, int alpha = 255);
// A colour stored in a filter record's value slot (a QRgb held as a double).
Magick::Color ColorFromValue(double value, int alpha = 255);
// A Magick::Color back as 8-bit ARGB.
QRgb ToQRgb(const Magick::Color& color);

// A new image of the given size filled with one 8-bit colour, alpha channel on.
Magick::Image Filled(int width, int height, QRgb argb);
// A new image from 8-bit RGBA samples, alpha channel on (test pictures, overlays).
Magick::Image FromRgba(int width, int height, const QByteArray& rgba);

} // namespace PixelAccess
