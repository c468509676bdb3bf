#include "engine/ImageFilters.h"
#include "model/FilterViews.h"
#include "model/Utils.h"

// Mask (1020): text 0 landscape mask, text 1 portrait mask; value 0 = 1 turns the landscape
// mask for portrait photos instead; value 1 the mask's transparency in percent.
bool CImageFilters::ApplyCustomMask()
{
    const size_t width = Target->columns();
    const size_t height = Target->rows();
    const bool landscape = width >= height;   // a square photo counts as landscape

    const SMaskValues values = SMaskValues::Read(Record);
    Magick::Image mask;
    bool loaded = false;
    QString file;
    if (landscape || values.TurnForPortrait == 1) {
        file = values.LandscapeFile;
        loaded = LoadImage(MaskCache, mask, MaskCacheKey, file, true, float(values.Transparency));
        if (loaded && !landscape)
            mask.rotate(90);
    } else {
        file = values.PortraitFile;
        loaded = LoadImage(PortraitMaskCache, mask, PortraitMaskCacheKey, file, true,
                           float(values.Transparency));
    }
    if (!loaded) {
        // The user asked for a mask; a photo written without it must not count as done.
        LogDebug(QStringLiteral("CImageFilters::ApplyCustomMask"),
                 QStringLiteral("Mask file could not be loaded: ") + file);
        return false;
    }

    Magick::Geometry size(width, height);
    size.aspect(true);
    mask.resize(size);
    Target->composite(mask, 0, 0, Magick::OverCompositeOp);
    return true;
}
