#include "engine/formats/ReadOrientation.h"

#include "engine/formats/ExifOrientation.h"
#include "engine/formats/ImageInput.h"
#include "engine/formats/PngExif.h"

#include <Magick++.h>

#include <cstring>

namespace {

QByteArray ExifBlock(const MagickCore::Image* image)
{
    const MagickCore::StringInfo* profile = MagickCore::GetImageProfile(image, "exif");
    if (!profile)
        return {};
    return QByteArray(reinterpret_cast<const char*>(MagickCore::GetStringInfoDatum(profile)),
                      qsizetype(MagickCore::GetStringInfoLength(profile)));
}

}

void ReadOrientation::Settle(MagickCore::_Image* image, const QByteArray& file)
{
    if (!image)
        return;
    const bool png = std::strcmp(image->magick, "PNG") == 0;
    const bool jpeg = std::strcmp(image->magick, "JPEG") == 0;
    if (!png && !jpeg)
        return;
    if (png)
        PngExif::Take(image, file);
    const QByteArray block = ExifBlock(image);
    int orientation = 0;
    // A JPEG's header gives the orientation its visible area is read by (JpegRegion): the whole
    // read takes that one. The header reader leaves a file to ImageMagick when it cannot tell
    // (several EXIF blocks, markers it does not walk); its block is then the one judged.
    ImageInput::SPing header;
    if (jpeg && ImageInput::PingJpegHeader(file, header) && !header.Frames.isEmpty())
        orientation = header.Frames.first().Orientation;
    else
        orientation = ExifOrientation::Read(block);
    if (orientation >= 1 && orientation <= 8)
        image->orientation = MagickCore::OrientationType(orientation);
    else if (!block.isEmpty() || image->orientation != MagickCore::UndefinedOrientation)
        image->orientation = MagickCore::TopLeftOrientation;
    // ImageMagick keeps its reading of the tag as a property, which the photo's properties
    // show: it says the same (0 for none).
    if (MagickCore::GetImageProperty(image, "exif:Orientation"))
        MagickCore::SetImageProperty(image, "exif:Orientation", QByteArray::number(orientation).constData());
}
