#include "engine/marks/ColourMarks.h"

#include "model/FilterDescription.h"

bool ColourMarks::DrawsColour(int filterId)
{
    const FilterDescription::SFilter* filter = FilterDescription::Find(filterId);
    return filter && filter->DrawsColour;
}

bool ColourMarks::IsGrey(const Magick::Image& image)
{
    switch (image.colorSpace()) {
    case MagickCore::GRAYColorspace:
    case MagickCore::LinearGRAYColorspace:
    case MagickCore::Rec601LumaColorspace:
    case MagickCore::Rec709LumaColorspace:
        return true;
    default:
        return false;
    }
}

void ColourMarks::MakeRgb(Magick::Image& image)
{
    if (IsGrey(image))
        image.colorSpace(Magick::sRGBColorspace);
}
