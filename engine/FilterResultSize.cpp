#include "engine/FilterResultSize.h"

#include "engine/FilterGeometry.h"
#include "engine/FrameStyles.h"
#include "engine/PixelLimits.h"
#include "model/FilterViews.h"

#include <Magick++.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using FilterResultSize::SSize;

constexpr double Unbounded = std::numeric_limits<double>::infinity();

// The photo's size with the frame's window ratios applied, turned for portrait photos as the
// frame is; the frame is then fitted inside this size.
SSize FrameSize(const FrameStyles::SWindowRatio* ratios, int count, double styleValue, bool random,
                double width, double height)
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
            return {width, height};   // no such style: the filter fails before it draws
        widthRatio = ratios[int(style)].Width;
        heightRatio = ratios[int(style)].Height;
        if (width < height)
            std::swap(widthRatio, heightRatio);
    }
    return {std::trunc(width / widthRatio), std::trunc(height / heightRatio)};
}

// ImageMagick's own reading of the Resize geometry for this photo.
SSize ResizeSize(const SFilterRecord& record, double width, double height)
{
    if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max())
        return {Unbounded, Unbounded};
    const FilterGeometry::SResizePlan plan = FilterGeometry::ResizePlan(record, int(width), int(height));
    if (plan.Skip)
        return {width, height};
    // The filter hands the text to Magick::Geometry, which reads a 0 side as "to scale".
    const std::string geometry = Magick::Geometry(plan.Geometry.toStdString());
    ssize_t x = 0, y = 0;
    size_t w = size_t(width), h = size_t(height);
    MagickCore::ParseMetaGeometry(geometry.c_str(), &x, &y, &w, &h);
    return {double(w), double(h)};
}

SSize ShadowSize(double sigma, double width, double height)
{
    // ImageMagick adds floor(2 sigma + 0.5) on each side; a negative one it cannot take.
    const double grow = std::floor(2.0 * sigma + 0.5);
    if (!(grow >= 0))
        return {Unbounded, Unbounded};
    return {width + 2 * grow, height + 2 * grow};
}

SSize RotatedSize(double degrees, double width, double height)
{
    if (!std::isfinite(degrees))
        return {width, height};
    // Quarter turns are exact.
    if (std::fmod(degrees, 180.0) == 0)
        return {width, height};
    if (std::fmod(degrees, 90.0) == 0)
        return {height, width};
    const double radians = std::fmod(degrees, 360.0) * M_PI / 180.0;
    const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
    // The bounding box, plus the pixels ImageMagick's shears may add at the edges.
    return {std::ceil(width * c + height * s) + 2, std::ceil(width * s + height * c) + 2};
}

}

namespace FilterResultSize {

SSize Of(const SFilterRecord& record, double width, double height)
{
    switch (record.Id) {
    case FilterId::SimpleBorder: {
        if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max())
            return {Unbounded, Unbounded};
        const FilterGeometry::SBorderPlan border = FilterGeometry::BorderPlan(record, int(width), int(height));
        return {std::max(0.0, std::ceil(width + border.Left + border.Right)),
                std::max(0.0, std::ceil(height + border.Top + border.Bottom))};
    }
    case FilterId::Shadow:
        return ShadowSize(SShadowValues::Read(record).Sigma, width, height);
    case FilterId::PictureFrame: {
        const SFrameValues frame = SFrameValues::Read(record);
        return FrameSize(FrameStyles::PictureRatios, FrameStyles::PictureCount, frame.Style,
                         frame.RandomStyle != 0, width, height);
    }
    case FilterId::VintageFrame: {
        const SFrameValues frame = SFrameValues::Read(record);
        return FrameSize(FrameStyles::VintageRatios, FrameStyles::VintageCount, frame.Style,
                         frame.RandomStyle != 0, width, height);
    }
    case FilterId::Resize:
        return ResizeSize(record, width, height);
    case FilterId::Rotate: {
        const SRotateValues rotate = SRotateValues::Read(record);
        if (!FilterGeometry::RotateApplies(rotate.Condition, int(std::min<double>(width, std::numeric_limits<int>::max())),
                                           int(std::min<double>(height, std::numeric_limits<int>::max()))))
            return {width, height};
        return RotatedSize(rotate.Degrees, width, height);
    }
    default:
        // Text, logo and mask lay a picture on the photo; the other frames cut it out; raise
        // draws on it; crop keeps part of it; auto-rotate at most swaps its sides.
        return {width, height};
    }
}

qint64 Bytes(const SFilterRecord& record, qint64 width, qint64 height)
{
    const SSize size = Of(record, double(width), double(height));
    const double most = double(std::numeric_limits<qint64>::max() / PixelLimits::BytesPerPixel);
    if (!(size.Width * size.Height < most))
        return std::numeric_limits<qint64>::max();
    return qint64(size.Width * size.Height) * PixelLimits::BytesPerPixel;
}

namespace {
qint64 PictureBytes(double width, double height)
{
    const double most = double(std::numeric_limits<qint64>::max() / PixelLimits::BytesPerPixel);
    if (!(width * height < most))
        return std::numeric_limits<qint64>::max();
    return qint64(std::max(0.0, width) * std::max(0.0, height)) * PixelLimits::BytesPerPixel;
}

qint64 Sum(qint64 a, qint64 b)
{
    return a > std::numeric_limits<qint64>::max() - b ? std::numeric_limits<qint64>::max() : a + b;
}

// The pictures a record holds at once while it turns a width × height picture into a result
// of the given size.
qint64 WorkingBytes(const SFilterRecord& record, double width, double height, SSize result)
{
    const qint64 picture = PictureBytes(width, height);
    const qint64 made = PictureBytes(result.Width, result.Height);
    if (record.Id == FilterId::Shadow) {
        // The picture and its copy with an opacity channel, and inside ImageMagick's shadow
        // three pictures of the result's size at once (its bordered copy and the blur's work);
        // measured on ImageMagick 6.9.11.
        return Sum(Sum(picture, picture), Sum(made, Sum(made, made)));
    }
    return Sum(picture, made);
}
}

qint64 PeakBytes(const QList<SFilterRecord>& records, qint64 width, qint64 height,
                 qint64 decodedBytes)
{
    double w = double(width), h = double(height);
    // What the photo holds beside the picture the records work on: its other pages, the
    // CMYK photo's RGB copy.
    const qint64 beside = std::max<qint64>(0, decodedBytes - PictureBytes(w, h));
    qint64 peak = std::max<qint64>(0, decodedBytes);
    for (const SFilterRecord& record : records) {
        if (!record.Active)
            continue;
        const SSize next = Of(record, w, h);
        // The filter engine refuses such a result before making any of it: the photo goes on
        // as it was.
        if (!PixelLimits::WithinLimits(next.Width, next.Height))
            continue;
        peak = std::max(peak, Sum(beside, WorkingBytes(record, w, h, next)));
        w = next.Width;
        h = next.Height;
    }
    return peak;
}

}
