#include "engine/ColourMarks.h"

#include "model/FilterRecord.h"

bool ColourMarks::DrawsColour(int filterId)
{
    switch (filterId) {
    case FilterId::Text:
    case FilterId::Logo:
    case FilterId::Mask:
    case FilterId::ShapeFrame:
    case FilterId::GrungeFrame:
    case FilterId::PictureFrame:
    case FilterId::VintageFrame:
    case FilterId::Shadow:
    case FilterId::SimpleBorder:
    case FilterId::Rotate:
        return true;
    default:
        return false;
    }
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
