#include "engine/filters/FilterWorkMask.h"

#include "engine/filters/ImageFilters.h"
#include "model/FilterViews.h"
#include "model/Utils.h"

// The landscape mask serves square photos, and portrait photos too when it is to be turned for
// them; the mask is stretched to the photo and laid over it.
bool CFilterWorkMask::Apply(CImageFilters& filters) const
{
    Magick::Image& target = *filters.Target;
    const size_t width = target.columns();
    const size_t height = target.rows();
    const bool landscape = width >= height;

    const SMaskValues values = SMaskValues::Read(filters.Record);
    Magick::Image mask;
    bool loaded = false;
    QString file;
    if (landscape || values.TurnForPortrait == 1) {
        file = values.LandscapeFile;
        loaded = filters.LoadImage(filters.MaskCache, mask, filters.MaskCacheKey, file, true,
                                   float(values.Transparency));
        if (loaded && !landscape)
            mask.rotate(90);
    } else {
        file = values.PortraitFile;
        loaded = filters.LoadImage(filters.PortraitMaskCache, mask, filters.PortraitMaskCacheKey,
                                   file, true, float(values.Transparency));
    }
    if (!loaded) {
        // The user asked for a mask; a photo written without it must not count as done.
        LogDebug(QStringLiteral("CImageFilters::ApplyCustomMask"),
                 QStringLiteral("Mask file could not be loaded: ") + file);
        return false;
    }

    // A grey mask is made a colour one while it is small: the composite would otherwise convert
    // a copy of it at the photo's size.
    if (mask.colorSpace() != target.colorSpace())
        mask.colorSpace(target.colorSpace());
    Magick::Geometry size(width, height);
    size.aspect(true);
    mask.resize(size);
    target.composite(mask, 0, 0, Magick::OverCompositeOp);
    return true;
}

// The photo as it was, the mask stretched to its size, and the photo's copy the mask is laid on.
qint64 CFilterWorkMask::WorkingBytes(qint64 pictureBytes, qint64 madeBytes) const
{
    using FilterResultSize::SaturatingSum;
    return SaturatingSum(SaturatingSum(pictureBytes, madeBytes), madeBytes);
}
