#pragma once
#include <Magick++.h>
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

// The preview working copy's frames, drawn by Qt in 8 bits: a few milliseconds where
// ImageMagick's 16-bit resize and composites take tens to hundreds. The written photos never
// use it; FrameDrawing decides.
namespace FrameDrawingQuick {

// Where a picture or vintage frame puts the photo: the part of it kept (where the frame is
// relatively narrower or lower than wanted, the photo loses the same share on both sides) and
// where that part sits on the frame.
struct SLayout
{
    QRect Kept;
    QPoint At;
};
SLayout Layout(QSize photo, QSize frame, double widthRatio, double heightRatio, QSize wanted);

// The 8-bit samples (map "RGB" or "RGBA") of image scaled smoothly to size.
QByteArray Scaled(const Magick::Image& image, QSize size, bool alpha);

// The frame picture (already turned) scaled smoothly to the size ImageMagick's fit into
// wanted would give it, premultiplied for drawing.
QImage Fitted(const Magick::Image& frame, QSize wanted);

// The photo laid on a canvas of the frame's size filled with background, the frame on top;
// the result keeps the photo's attributes.
void Lay(Magick::Image& target, const QImage& frame, const SLayout& layout, QRgb background);

// The mask's alpha (FrameDrawing's cut-out: 0 cuts away) set on target where it is not already
// fully transparent; the outside then blended onto background unless it is to stay transparent.
void Cut(Magick::Image& target, const QByteArray& maskAlpha, QRgb background, bool transparentBackground);

} // namespace FrameDrawingQuick
