#pragma once
#include "engine/frames/ResultSize.h"
#include "engine/frames/FrameStyles.h"

#include <QSize>

// The size of the picture a picture or vintage frame makes: the frame is fitted around the
// photo so that its window, a share of the frame's sides, holds the photo.
namespace FrameWindowSize {

// The photo's size with the style's window ratios applied, turned for portrait photos as the
// frame is. A random style counts as the style with the smallest window; a style out of range
// gives the photo's size (the filter fails before it draws).
FilterResultSize::SSize Of(const FrameStyles::SWindowRatio* ratios, int count, double style,
                           bool random, double width, double height);

// ImageMagick's fit of size into wanted, keeping its shape: the size a frame picture is
// resized to.
QSize FitInto(QSize size, QSize wanted);

}
