#pragma once
#include <Magick++.h>
#include <QList>
#include <QRect>
#include <QSize>

// What Magick::Image::scale makes of a picture (box averaging), made in bands of rows on
// threads of their own, with the very same pixels and the picture's attributes and profiles:
// ImageMagick scales on one thread, a tenth of a second for a working copy at 2x.
namespace BandedScale {

// The rows of a picture of size cut into at most most bands of about even heights, at least
// MinRows each, top to bottom.
constexpr int MinRows = 96;
QList<QRect> Bands(QSize size, int most);

// Threads for a scale the view waits for: every processor but one, which the window's thread
// keeps for painting.
int ThreadsBesideWindow();

// image scaled to exactly size, in up to threads bands; a palette or CMYK picture is scaled by
// ImageMagick itself, and a picture of that size already is left as it is (its pixels still
// shared). False when scaling fails (image is then unchanged).
bool Scale(Magick::Image& image, QSize size, int threads);

} // namespace BandedScale
