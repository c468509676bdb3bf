#pragma once
#include <Magick++.h>
#include <QPoint>
#include <QRect>
#include <QSize>

// A part of what Magick::Image::scale makes of a picture, computed from a crop of that picture
// alone, with the same pixels to the last bit: the box averaging's weights follow the picture's
// whole width and height (their rounding carries along each row and column), so they are
// worked out over the whole picture and only the part's pixels are summed. The preview uses it
// to show the visible part of a resized or zoomed full-size result before the whole is made.
namespace RegionScale {

// The rectangle of a picture of size from that the part area of its scale to size to is made
// of; empty when area lies outside to.
QRect Support(QSize from, QSize to, const QRect& area);

// The part area of source scaled from size from to size to. source is a crop of that picture
// whose top left corner lies at origin and which holds Support(from, to, area). An opaque
// DirectClass RGB picture, or one with an alpha channel; false for others (palette, CMYK) and
// when the crop is short of the support.
bool Scale(const Magick::Image& source, QPoint origin, QSize from, QSize to, const QRect& area,
           Magick::Image& out);

// The same written straight into area of destination, a picture of size to, through a cache
// view of its own: threads may each write their own part of one picture, while they read one
// source (it may be the whole picture, origin 0,0). An opaque picture's opacity is written 0.
bool ScaleInto(const Magick::Image& source, QPoint origin, QSize from, QSize to, const QRect& area,
               MagickCore::Image* destination);

} // namespace RegionScale
