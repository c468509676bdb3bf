#pragma once
#include <QString>

// The property texts made from ImageMagick's EXIF attribute texts. A zero or missing
// denominator gives an empty text, never a division by zero.
namespace PropertyTexts {

// "28/10" -> "f/2.8", "4/1" -> "f/4"; empty for a zero numerator or denominator.
QString FNumber(const QString& rational);
// "1/250" -> "1/250 sec", "1/4000" -> "1/4E+03 sec", "2/1" -> "2 sec".
QString Exposure(const QString& rational);
// "123/1" with reference "1" -> "-123.0 m".
QString Altitude(const QString& rational, const QString& reference);
// "52/1, 31/1, 12/1" with "N" -> 52°31'12"N; fractions carry into the next unit and seconds
// keep up to two decimals. Empty when there are fewer than three parts or a zero denominator.
QString Coordinate(const QString& rationals, const QString& reference);

}

namespace Magick {
class Image;
}
struct SImageProperties;

// The properties of a photo read by ImageMagick.
namespace PhotoProperties {

// Every field starts empty. Width and Height are those of the photo as it is shown (upright).
SImageProperties FromImage(const Magick::Image& image);
// Pings a local image (not a RAW file) for its properties; false, and properties untouched,
// when it cannot be read.
bool Ping(const QString& photoPath, SImageProperties& properties);

}
