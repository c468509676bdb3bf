#include "engine/filters/FilterWorkShadow.h"

#include "engine/filters/ImageFilters.h"
#include "engine/formats/PixelAccess.h"
#include "model/FilterViews.h"

#include <cmath>

bool CFilterWorkShadow::Apply(CImageFilters& filters) const
{
    Magick::Image& target = *filters.Target;
    const SShadowValues values = SShadowValues::Read(filters.Record);
    target.matte(true);
    // ImageMagick's shadow takes its colour from the background colour.
    target.backgroundColor(PixelAccess::ColorFromValue(values.Colour, 0));

    Magick::Image shadow(target);
    shadow.shadow(values.Transparency, values.Sigma, 0, 0);
    shadow.composite(target, 0, 0, Magick::OverCompositeOp);

    if (values.WhiteBackground != 0) {
        // The underlay is made from the result itself so that profiles and attributes stay.
        Magick::Image white(shadow);
        white.backgroundColor(PixelAccess::ToColor(255, 255, 255, 255));
        white.erase();
        white.composite(shadow, 0, 0, Magick::OverCompositeOp);
        shadow = white;
    }

    shadow.repage();
    target = shadow;
    return true;
}

FilterResultSize::SSize CFilterWorkShadow::ResultSize(const SFilterRecord& record, double width,
                                                      double height) const
{
    // ImageMagick adds floor(2 sigma + 0.5) on each side; a negative one it cannot take.
    const double grow = std::floor(2.0 * SShadowValues::Read(record).Sigma + 0.5);
    if (!(grow >= 0))
        return {FilterResultSize::Unbounded, FilterResultSize::Unbounded};
    return {width + 2 * grow, height + 2 * grow};
}

// The picture and its copy with an opacity channel, and inside ImageMagick's shadow three
// pictures of the result's size at once (its bordered copy and the blur's work); measured on
// ImageMagick 6.9.11.
qint64 CFilterWorkShadow::WorkingBytes(qint64 pictureBytes, qint64 madeBytes) const
{
    using FilterResultSize::SaturatingSum;
    return SaturatingSum(SaturatingSum(pictureBytes, pictureBytes),
                         SaturatingSum(madeBytes, SaturatingSum(madeBytes, madeBytes)));
}
