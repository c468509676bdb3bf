#pragma once
// Photos the list-view tests make for themselves: JPEG files with an EXIF block (camera, date,
// exposure, GPS) and an embedded thumbnail, written with ImageMagick and libexif.
#include <Magick++.h>
#include <libexif/exif-data.h>
#include <libexif/exif-utils.h>

#include "support/MadePhotos.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace TestPhotos {

typedef std::pair<unsigned, unsigned> Rational;

struct SExif
{
    QByteArray make;
    QByteArray model;
    QByteArray dateTaken;          // "YYYY:MM:DD hh:mm:ss"
    Rational fNumber{0, 0};
    Rational exposure{0, 0};
    int iso = 0;
    int orientation = 0;
    int colorSpace = 0;
    QList<Rational> latitude;      // degrees, minutes, seconds
    QByteArray latitudeRef;
    QList<Rational> longitude;
    QByteArray longitudeRef;
    Rational altitude{0, 0};
    QColor thumbnailColor;         // invalid: no embedded thumbnail
    int thumbnailWidth = 160;
    int thumbnailHeight = 120;
};

inline QByteArray ToBytes(Magick::Image image, const char* format, int quality = 90)
{
    image.magick(format);
    image.quality(size_t(quality));
    Magick::Blob blob;
    image.write(&blob);
    return QByteArray(static_cast<const char*>(blob.data()), int(blob.length()));
}


// A plain JPEG picture: a gradient in the colour, so scaled copies are not flat.
inline QByteArray PlainJpeg(int width, int height, const QColor& color, int dpi = 72)
{
    Magick::Image image(Magick::Geometry(size_t(width), size_t(height)),
                        Magick::ColorRGB(color.redF(), color.greenF(), color.blueF()));
    image.draw(Magick::DrawableFillColor(Magick::ColorRGB(color.redF() * 0.6, color.greenF() * 0.6,
                                                          color.blueF() * 0.6)));
    image.draw(Magick::DrawableRectangle(0, height * 2 / 3, width, height));
    image.resolutionUnits(Magick::PixelsPerInchResolution);
    image.density(Magick::Geometry(size_t(dpi), size_t(dpi)));
    return ToBytes(image, "JPEG");
}

inline ExifEntry* AddEntry(ExifData* exif, ExifIfd ifd, ExifTag tag, ExifFormat format,
                           unsigned long components)
{
    ExifMem* mem = exif_mem_new_default();
    ExifEntry* entry = exif_entry_new_mem(mem);
    const unsigned size = exif_format_get_size(format) * unsigned(components);
    entry->data = static_cast<unsigned char*>(exif_mem_alloc(mem, size));
    entry->size = size;
    entry->tag = tag;
    entry->components = components;
    entry->format = format;
    exif_content_add_entry(exif->ifd[ifd], entry);
    exif_mem_unref(mem);
    exif_entry_unref(entry);
    return entry;
}

inline void AddText(ExifData* exif, ExifIfd ifd, ExifTag tag, const QByteArray& text)
{
    if (text.isEmpty())
        return;
    ExifEntry* entry = AddEntry(exif, ifd, tag, EXIF_FORMAT_ASCII, unsigned(text.size()) + 1);
    std::memcpy(entry->data, text.constData(), size_t(text.size()) + 1);
}

inline void AddShort(ExifData* exif, ExifIfd ifd, ExifTag tag, int value)
{
    if (value <= 0)
        return;
    ExifEntry* entry = AddEntry(exif, ifd, tag, EXIF_FORMAT_SHORT, 1);
    exif_set_short(entry->data, EXIF_BYTE_ORDER_INTEL, ExifShort(value));
}

inline void AddRationals(ExifData* exif, ExifIfd ifd, ExifTag tag, const QList<Rational>& values)
{
    if (values.isEmpty() || values.first().second == 0)
        return;
    ExifEntry* entry = AddEntry(exif, ifd, tag, EXIF_FORMAT_RATIONAL, unsigned(values.size()));
    for (int i = 0; i < values.size(); ++i) {
        ExifRational r{values[i].first, values[i].second};
        exif_set_rational(entry->data + 8 * i, EXIF_BYTE_ORDER_INTEL, r);
    }
}

// The APP1 segment (marker, length and EXIF block) for the tags.
inline QByteArray ExifSegment(const SExif& tags)
{
    ExifData* exif = exif_data_new();
    exif_data_set_byte_order(exif, EXIF_BYTE_ORDER_INTEL);
    AddText(exif, EXIF_IFD_0, EXIF_TAG_MAKE, tags.make);
    AddText(exif, EXIF_IFD_0, EXIF_TAG_MODEL, tags.model);
    AddShort(exif, EXIF_IFD_0, EXIF_TAG_ORIENTATION, tags.orientation);
    AddText(exif, EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL, tags.dateTaken);
    AddRationals(exif, EXIF_IFD_EXIF, EXIF_TAG_FNUMBER, {tags.fNumber});
    AddRationals(exif, EXIF_IFD_EXIF, EXIF_TAG_EXPOSURE_TIME, {tags.exposure});
    AddShort(exif, EXIF_IFD_EXIF, EXIF_TAG_ISO_SPEED_RATINGS, tags.iso);
    AddShort(exif, EXIF_IFD_EXIF, EXIF_TAG_COLOR_SPACE, tags.colorSpace);
    if (!tags.latitude.isEmpty()) {
        AddText(exif, EXIF_IFD_GPS, ExifTag(EXIF_TAG_GPS_LATITUDE_REF), tags.latitudeRef);
        AddRationals(exif, EXIF_IFD_GPS, ExifTag(EXIF_TAG_GPS_LATITUDE), tags.latitude);
        AddText(exif, EXIF_IFD_GPS, ExifTag(EXIF_TAG_GPS_LONGITUDE_REF), tags.longitudeRef);
        AddRationals(exif, EXIF_IFD_GPS, ExifTag(EXIF_TAG_GPS_LONGITUDE), tags.longitude);
    }
    AddRationals(exif, EXIF_IFD_GPS, ExifTag(EXIF_TAG_GPS_ALTITUDE), {tags.altitude});
    if (tags.thumbnailColor.isValid()) {
        const QByteArray thumb = PlainJpeg(tags.thumbnailWidth, tags.thumbnailHeight, tags.thumbnailColor);
        exif->data = static_cast<unsigned char*>(std::malloc(size_t(thumb.size())));
        std::memcpy(exif->data, thumb.constData(), size_t(thumb.size()));
        exif->size = unsigned(thumb.size());
    }
    unsigned char* block = nullptr;
    unsigned int blockSize = 0;
    exif_data_save_data(exif, &block, &blockSize);
    exif_data_unref(exif);
    QByteArray segment("\xFF\xE1", 2);
    const int length = int(blockSize) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xFF));
    segment.append(reinterpret_cast<const char*>(block), int(blockSize));
    std::free(block);
    return segment;
}

// A JPEG photo with the EXIF block put right after its JFIF segment.
inline QByteArray JpegWithExif(int width, int height, const SExif& tags, const QColor& color, int dpi = 72)
{
    const QByteArray photo = PlainJpeg(width, height, color, dpi);
    int at = 2;
    if (photo.size() > 6 && uchar(photo[2]) == 0xFF && uchar(photo[3]) == 0xE0)
        at = 4 + ((uchar(photo[4]) << 8) | uchar(photo[5]));
    return photo.left(at) + ExifSegment(tags) + photo.mid(at);
}

inline bool WriteJpeg(const QString& path, int width, int height, const SExif& tags, const QColor& color,
                      int dpi = 72)
{
    return TestSupport::writeFile(path, JpegWithExif(width, height, tags, color, dpi));
}

// A camera-like photo: EXIF texts and an embedded thumbnail of the given colour.
inline bool WriteCameraJpeg(const QString& path, const QColor& thumbnail, int width = 320, int height = 240)
{
    SExif tags;
    tags.make = "Canon";
    tags.model = "Canon EOS 5D";
    tags.dateTaken = "2021:06:01 10:20:30";
    tags.thumbnailColor = thumbnail;
    return WriteJpeg(path, width, height, tags, thumbnail);
}

}
