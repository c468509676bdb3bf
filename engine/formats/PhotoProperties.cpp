#include "engine/formats/PhotoProperties.h"

#include "engine/formats/ImageInput.h"
#include "engine/formats/ImageProperties.h"
#include "engine/formats/JpegHead.h"
#include "engine/formats/LeanTurn.h"
#include "engine/formats/PhotoSnapshot.h"
#include "engine/formats/ReadOrientation.h"
#include "engine/formats/UprightPhoto.h"
#include "model/Rounding.h"

#include <Magick++.h>
#include <QStringList>
#include <cmath>

namespace {

// "a/b" as numerator and denominator; false when it is not two numbers.
bool SplitRational(const QString& text, double& numerator, double& denominator)
{
    const QStringList parts = text.trimmed().split('/');
    if (parts.size() < 2)
        return false;
    bool okN = false, okD = false;
    numerator = parts[0].trimmed().toDouble(&okN);
    denominator = parts[1].trimmed().toDouble(&okD);
    return okN && okD && std::isfinite(numerator) && std::isfinite(denominator);
}

QString Attribute(const Magick::Image& image, const char* name)
{
    try {
        return QString::fromStdString(image.attribute(name));
    } catch (const std::exception&) {
        return QString();
    }
}

}

QString PropertyTexts::FNumber(const QString& rational)
{
    double n = 0, d = 0;
    if (!SplitRational(rational, n, d) || d == 0 || n == 0)
        return QString();
    const float tenfold = float(n) / float(d) * 10.0f;
    const double value = RoundHalfAwayFromZero(double(tenfold)) / 10.0;
    return QString("f/%1").arg(QString::number(value, 'g', 6));
}

QString PropertyTexts::Exposure(const QString& rational)
{
    double n = 0, d = 0;
    if (!SplitRational(rational, n, d) || d == 0 || n == 0 || n < 0 || d < 0)
        return QString();
    const double seconds = n / d;
    if (seconds >= 1.0)
        return QString::asprintf("%g sec", seconds);
    const double reciprocal = RoundHalfAwayFromZero(double(float(d) / float(n)));
    return QString("1/%1 sec").arg(QString::number(reciprocal, 'G', 3));
}

QString PropertyTexts::Altitude(const QString& rational, const QString& reference)
{
    double n = 0, d = 0;
    if (!SplitRational(rational, n, d) || d == 0)
        return QString();
    const float value = float(n) / float(d);
    const char* sign = reference == "1" ? "-" : "";
    return QString::asprintf("%s%.1f m", sign, double(value));
}

QString PropertyTexts::Coordinate(const QString& rationals, const QString& reference)
{
    const QStringList parts = rationals.split(',', Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return QString();
    double values[3];
    for (int i = 0; i < 3; ++i) {
        double n = 0, d = 0;
        if (!SplitRational(parts[i], n, d) || d == 0)
            return QString();
        values[i] = n / d;
    }
    // Fractions of degrees and minutes (decimal-minute GPS writers) carry into the next unit.
    double degrees = std::floor(values[0]);
    double minutes = values[1] + (values[0] - degrees) * 60.0;
    double whole = std::floor(minutes);
    double seconds = values[2] + (minutes - whole) * 60.0;
    minutes = whole;
    seconds = RoundHalfAwayFromZero(seconds * 100.0) / 100.0;
    if (seconds >= 60.0) {
        seconds -= 60.0;
        minutes += 1;
    }
    if (minutes >= 60.0) {
        minutes -= 60.0;
        degrees += 1;
    }
    QString secondsText = QString::number(seconds, 'f', 2);
    while (secondsText.endsWith('0'))
        secondsText.chop(1);
    if (secondsText.endsWith('.'))
        secondsText.chop(1);
    return QString::number(qint64(degrees)) + QChar(0x00B0) + QString::number(qint64(minutes))
           + "'" + secondsText + "\"" + reference;
}

SImageProperties PhotoProperties::FromImage(const Magick::Image& image)
{
    SImageProperties p;
    // A photo stored sideways is shown (and edited) upright: its sides as seen.
    const bool swapped = UprightPhoto::SwapsSides(LeanTurn::Orientation(image));
    p.Width = int64_t(swapped ? image.rows() : image.columns());
    p.Height = int64_t(swapped ? image.columns() : image.rows());
    p.DateTime = Attribute(image, "EXIF:DateTimeOriginal");
    p.Make = Attribute(image, "EXIF:Make");
    p.Model = Attribute(image, "EXIF:Model");

    const QString latitude = PropertyTexts::Coordinate(Attribute(image, "EXIF:GPSLatitude"),
                                                       Attribute(image, "EXIF:GPSLatitudeRef"));
    const QString longitude = PropertyTexts::Coordinate(Attribute(image, "EXIF:GPSLongitude"),
                                                        Attribute(image, "EXIF:GPSLongitudeRef"));
    if (!latitude.isEmpty() && !longitude.isEmpty()) {
        p.Latitude = latitude;
        p.Longitude = longitude;
        p.Position = latitude + " " + longitude;
    }

    bool ok = false;
    const int orientation = Attribute(image, "EXIF:Orientation").trimmed().toInt(&ok);
    p.Orientation = ok ? orientation : 0;

    p.Altitude = PropertyTexts::Altitude(Attribute(image, "EXIF:GPSAltitude"),
                                         Attribute(image, "EXIF:GPSAltitudeRef"));
    p.FNumber = PropertyTexts::FNumber(Attribute(image, "exif:FNumber"));
    p.Exposure = PropertyTexts::Exposure(Attribute(image, "exif:ExposureTime"));
    QString iso = Attribute(image, "exif:ISOSpeedRatings");
    if (iso.isEmpty())   // ImageMagick 6 names tag 0x8827 by its EXIF 2.3 name
        iso = Attribute(image, "exif:PhotographicSensitivity");
    p.ISO = iso.isEmpty() ? QString() : "ISO-" + iso;
    p.FocalLength = Attribute(image, "exif:FocalLength");
    p.Flash = Attribute(image, "exif:Flash");

    const QString colorSpace = Attribute(image, "exif:ColorSpace");
    p.ColorSpace = colorSpace.isEmpty() ? 0 : (colorSpace == "1" ? 1 : 2);

    p.XResolution = image.xResolution();
    p.YResolution = image.yResolution();
    p.ResolutionUnit = image.resolutionUnits() == Magick::PixelsPerCentimeterResolution ? 2 : 1;

    p.Artist = Attribute(image, "exif:Artist");
    p.Copyright = Attribute(image, "exif:Copyright");
    return p;
}

namespace {

// A JPEG's head, when it holds the whole header: its ping and orientation need nothing past it,
// and a photo's details then cost a read of 64 KiB where the whole file would be 15 MB at 24 MP.
// Nothing when this thread holds a version already.
PhotoSnapshot::SKept HeadOfJpeg(const QString& photoPath)
{
    if (photoPath.isEmpty() || PhotoSnapshot::Kept().Snapshot)
        return {};
    const QByteArray file = ImageInput::EncodedPath(photoPath);
    const JpegHead::SHead head = JpegHead::Read(file);
    return head.HeaderRead ? PhotoSnapshot::SKept{file, head.Snapshot} : PhotoSnapshot::SKept();
}

}

bool PhotoProperties::Ping(const QString& photoPath, SImageProperties& properties)
{
    // The check, the ping and the orientation learn from one read: a photo saved over in
    // between would otherwise show one version's size with the other's orientation.
    const PhotoSnapshot::CHold hold(HeadOfJpeg(photoPath));
    const QByteArray file = ImageInput::SafeInputPath(photoPath);
    if (file.isEmpty())
        return false;
    // A local image: the engine object's current image stays as it is.
    Magick::Image pinged;
    pinged.subImage(0);
    pinged.subRange(1);
    try {
        ImageInput::ReadSnapshot(pinged, file, true);
    } catch (const Magick::Warning&) {
    } catch (const std::exception& e) {
        ImageInput::NoteGhostscriptFailure(file);
        return false;
    }
    if (!pinged.isValid() || pinged.columns() == 0) {
        ImageInput::NoteGhostscriptFailure(file);
        return false;
    }
    try {
        pinged.modifyImage();
        ReadOrientation::Settle(pinged.image(), file);
        properties = FromImage(pinged);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}
