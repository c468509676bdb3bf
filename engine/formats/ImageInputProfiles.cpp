#include "engine/formats/ImageInput.h"

#include "model/Utils.h"

#include <Magick++.h>

#include <cstdlib>
#include <cstring>

namespace {

// A resolution tag as ImageMagick's read takes it: a rational "x/y"; a zero denominator
// keeps the value the decoder gave.
void TakeResolution(MagickCore::Image* image, const char* tag, double& resolution)
{
    const char* value = MagickCore::GetImageProperty(image, tag);
    if (!value)
        return;
    MagickCore::GeometryInfo geometry;
    geometry.rho = resolution;
    geometry.sigma = 1.0;
    MagickCore::ParseGeometry(value, &geometry);
    if (geometry.sigma != 0)
        resolution = geometry.rho / geometry.sigma;
    // A tag with several values ("300/1,7/2") is read as whole and thousandths.
    if (std::strchr(value, ',') != nullptr)
        resolution = geometry.rho + geometry.sigma / 1000.0;
    MagickCore::DeleteImageProperty(image, tag);
}

}

void ImageInput::RestoreAppProfiles(MagickCore::Image* image, const QList<JpegHeader::SAppProfile>& profiles)
{
    if (!image)
        return;
    const MagickCore::ExceptionType before = image->exception.severity;
    for (const JpegHeader::SAppProfile& profile : profiles) {
        // Set one by one as the reader does, a block joined to the one of its name set before
        // (a joint block that ImageMagick refuses, such as two XMP documents, keeps the first).
        QByteArray data = profile.Data;
        if (const MagickCore::StringInfo* previous = MagickCore::GetImageProfile(image, profile.Name.constData()))
            data.prepend(reinterpret_cast<const char*>(MagickCore::GetStringInfoDatum(previous)),
                         qsizetype(MagickCore::GetStringInfoLength(previous)));
        MagickCore::StringInfo* block = MagickCore::BlobToStringInfo(data.constData(), size_t(data.size()));
        if (!block)
            continue;
        MagickCore::SetImageProfile(image, profile.Name.constData(), block);
        MagickCore::DestroyStringInfo(block);
    }
    // A refused block is a warning of the read, as when the reader refuses it; it must not
    // come back with the image's next write.
    if (image->exception.severity != before) {
        if (image->exception.reason)
            LogDebug("ImageInput::RestoreAppProfiles", QString("Warning: ") + image->exception.reason);
        MagickCore::ClearMagickException(&image->exception);
    }
    // The tags a read turns into the image's own fields, looked up one by one: the texts are
    // ImageMagick's own, so the fields come out as its read sets them.
    const char* orientation = MagickCore::GetImageProperty(image, "tiff:Orientation");
    if (!orientation)
        orientation = MagickCore::GetImageProperty(image, "exif:Orientation");
    if (orientation) {
        image->orientation = MagickCore::OrientationType(std::strtol(orientation, nullptr, 10));
        MagickCore::DeleteImageProperty(image, "tiff:Orientation");
        MagickCore::DeleteImageProperty(image, "exif:Orientation");
    }
    TakeResolution(image, "exif:XResolution", image->x_resolution);
    TakeResolution(image, "exif:YResolution", image->y_resolution);
    const char* unit = MagickCore::GetImageProperty(image, "tiff:ResolutionUnit");
    if (!unit)
        unit = MagickCore::GetImageProperty(image, "exif:ResolutionUnit");
    if (unit) {
        // EXIF counts inches as 2 and centimetres as 3; ImageMagick one lower.
        image->units = MagickCore::ResolutionType(std::strtol(unit, nullptr, 10) - 1);
        MagickCore::DeleteImageProperty(image, "exif:ResolutionUnit");
        MagickCore::DeleteImageProperty(image, "tiff:ResolutionUnit");
    }
}
