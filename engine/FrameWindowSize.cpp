#include "engine/FrameWindowSize.h"

#include <algorithm>
#include <cmath>

namespace FrameWindowSize {

FilterResultSize::SSize Of(const FrameStyles::SWindowRatio* ratios, int count, double styleValue,
                           bool random, double width, double height)
{
    double widthRatio = 1, heightRatio = 1;
    if (random) {
        // Any style may be drawn: the smallest window share of all, on both sides.
        for (int i = 0; i < count; ++i)
            widthRatio = std::min({widthRatio, ratios[i].Width, ratios[i].Height});
        heightRatio = widthRatio;
    } else {
        const double style = std::trunc(styleValue);
        if (!(style >= 0 && style < count))
            return {width, height};
        widthRatio = ratios[int(style)].Width;
        heightRatio = ratios[int(style)].Height;
        if (width < height)
            std::swap(widthRatio, heightRatio);
    }
    return {std::trunc(width / widthRatio), std::trunc(height / heightRatio)};
}

}
