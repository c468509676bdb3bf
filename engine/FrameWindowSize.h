#pragma once
#include "engine/FilterResultSize.h"
#include "engine/FrameStyles.h"

// The size of the picture a picture or vintage frame makes: the frame is fitted around the
// photo so that its window, a share of the frame's sides, holds the photo.
namespace FrameWindowSize {

// The photo's size with the style's window ratios applied, turned for portrait photos as the
// frame is. A random style counts as the style with the smallest window; a style out of range
// gives the photo's size (the filter fails before it draws).
FilterResultSize::SSize Of(const FrameStyles::SWindowRatio* ratios, int count, double style,
                           bool random, double width, double height);

}
