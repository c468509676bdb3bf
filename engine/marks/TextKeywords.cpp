#include "engine/marks/TextKeywords.h"

#include <QDir>

namespace {

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString baseNameOf(const QString& path)
{
    const QString name = fileNameOf(path);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// The text after the last "." when that dot belongs to the file name; a dot in a folder name
// is not an extension.
QString extensionOf(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < path.lastIndexOf(QLatin1Char('/')))
        return QString();
    return path.mid(dot + 1);
}

QString folderOf(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    const QString folder = path.left(slash);
    return folder.mid(folder.lastIndexOf(QLatin1Char('/')) + 1);
}

QString resolutionOf(const SImageProperties& p)
{
    return QString::number(p.XResolution, 'g', 6) + QStringLiteral(" dpi x ")
        + QString::number(p.YResolution, 'g', 6) + QStringLiteral(" dpi");
}

} // namespace

QString ExpandTextKeywords(const QString& text, const SImageProperties& properties,
                           const QString& path)
{
    const std::pair<const char*, QString> keywords[] = {
        {"[Copyright]", QString(QChar(0x00A9))},
        {"[Registered]", QString(QChar(0x00AE))},
        {"[Trademark]", QString(QChar(0x2122))},
        {"[Servicemark]", QString(QChar(0x2120))},
        {"[Filename]", baseNameOf(path)},
        {"[Ext]", extensionOf(path)},
        {"[Folder]", folderOf(path)},
        {"[Path]", QDir::toNativeSeparators(path)},
        {"[OriginArtist]", properties.Artist},
        {"[OriginCopyright]", properties.Copyright},
        {"[OriginDate]", properties.DateTime},
        {"[ImageDimensions]",
         QString::number(properties.Width) + QStringLiteral(" x ") + QString::number(properties.Height)},
        {"[ImageResolution]", resolutionOf(properties)},
        {"[CameraMaker]", properties.Make},
        {"[CameraModel]", properties.Model},
        {"[CameraFstop]", properties.FNumber},
        {"[CameraExposure]", properties.Exposure},
        {"[CameraISO]", properties.ISO},
        {"[CameraFocalLength]", properties.FocalLength},
        {"[CameraFlash]", properties.Flash},
        {"[GPSLatitude]", properties.Latitude},
        {"[GPSLongitude]", properties.Longitude},
        {"[GPSAltitude]", properties.Altitude},
    };
    QString result = text;
    for (const auto& [token, value] : keywords)
        result.replace(QLatin1String(token), value, Qt::CaseSensitive);
    return result;
}
