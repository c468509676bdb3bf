#include "engine/frames/FrameWindowSize.h"

#include <Magick++.h>
#include <algorithm>
#include <cmath>
#include <string>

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

QSize FitInto(QSize size, QSize wanted)
{
    const std::string geometry = Magick::Geometry(size_t(wanted.width()), size_t(wanted.height()));
    ssize_t x = 0, y = 0;
    size_t w = size_t(size.width()), h = size_t(size.height());
    MagickCore::ParseMetaGeometry(geometry.c_str(), &x, &y, &w, &h);
    return QSize(int(w), int(h));
}

}
