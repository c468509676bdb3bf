#include "engine/ImageFilters.h"
#include "model/FilterViews.h"
#include "engine/PixelAccess.h"

// Shadow (2020): value 0 ImageMagick's shadow percentage (shown as "Transparency"), value 1
// sigma, value 2 shadow colour, value 3 on a white underlay.
bool CImageFilters::ApplyShadow()
{
    const SShadowValues values = SShadowValues::Read(Record);
    Target->matte(true);
    // ImageMagick's shadow takes its colour from the background colour.
    Target->backgroundColor(PixelAccess::ColorFromValue(values.Colour, 0));

    Magick::Image shadow(*Target);
    shadow.shadow(values.Transparency, values.Sigma, 0, 0);
    shadow.composite(*Target, 0, 0, Magick::OverCompositeOp);

    if (values.WhiteBackground != 0) {
        // The underlay is made from the result itself so that profiles and attributes stay.
        Magick::Image white(shadow);
        white.backgroundColor(PixelAccess::ToColor(255, 255, 255, 255));
        white.erase();
        white.composite(shadow, 0, 0, Magick::OverCompositeOp);
        shadow = white;
    }

    shadow.repage();
    *Target = shadow;
    return true;
}
