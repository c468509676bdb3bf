#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QSize>

// What a batch needs to know of a JPEG before decoding it (its size, whether it is CMYK, its
// EXIF orientation), read from the markers in front of the picture data. It takes a fraction
// of an ImageMagick ping, which also turns the whole EXIF block into text properties.
namespace JpegHeader {

// An APPn block as ImageMagick's JPEG reader takes it: under its name ("exif", "xmp", "APP3"),
// an XMP block without its namespace. Blocks of one name are joined as they are set.
struct SAppProfile
{
    QByteArray Name;
    QByteArray Data;
};

struct SInfo
{
    int Width = 0;
    int Height = 0;
    int Components = 0;    // 4: CMYK (or YCCK), read as CMYK
    int Orientation = 0;   // EXIF orientation (ExifOrientation::Read), 0 when there is none
    // The blocks ImageMagick's "APP" profile skip leaves out (APP1, APP3 to APP12, APP15), in
    // file order.
    QList<SAppProfile> AppProfiles;
    bool AppProfilesKnown = false;   // true once Read succeeded: the markers were read up to the picture data
    bool PhotoshopBlock = false;   // an APP13 block (IPTC), which ImageMagick ties to XMP
};

// Reads the file's markers up to its picture data. False when the file is no JPEG, or one this
// reader leaves to ImageMagick (a frame type libjpeg does not decode, several EXIF blocks, a
// damaged marker, a header too long to walk): the caller then pings it.
bool Read(const QByteArray& file, SInfo& info);
// The same from a photo's bytes in memory.
bool ReadBytes(const QByteArray& bytes, SInfo& info);
bool ReadFrom(QIODevice& in, SInfo& info);

// The size ImageMagick's JPEG reader decodes a picture of size full at, given the
// "jpeg:size" hint (libjpeg's scaling by eighths, rounded up). full itself without a hint.
QSize ScaledSize(const QSize& full, const QSize& hint);

}
