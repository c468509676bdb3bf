#include "filters/KeywordTable.h"

#include <QtGlobal>

namespace KeywordTable {

const QList<SGroup>& Groups()
{
    static const QList<SGroup> groups{
        {"Symbols", false},
        {"File", false},
        {QT_TRANSLATE_NOOP("CFilterText", "Origin"), true},
        {QT_TRANSLATE_NOOP("CFilterText", "Image"), true},
        {QT_TRANSLATE_NOOP("CFilterText", "Camera"), true},
        {QT_TRANSLATE_NOOP("CFilterText", "GPS"), true},
    };
    return groups;
}

const QList<SKeyword>& Keywords()
{
    static const QList<SKeyword> keywords{
        {100, 0, QT_TRANSLATE_NOOP("CFilterText", "Copyright"), u'\u00A9', "[Copyright]"},
        {101, 0, QT_TRANSLATE_NOOP("CFilterText", "Registered"), u'\u00AE', "[Registered]"},
        {102, 0, QT_TRANSLATE_NOOP("CFilterText", "Trademark"), u'\u2122', "[Trademark]"},
        {103, 0, QT_TRANSLATE_NOOP("CFilterText", "Servicemark"), u'\u2120', "[Servicemark]"},
        {200, 1, QT_TRANSLATE_NOOP("CFilterText", "Source Filename"), 0, "[Filename]"},
        {201, 1, QT_TRANSLATE_NOOP("CFilterText", "Source Extension"), 0, "[Ext]"},
        {202, 1, QT_TRANSLATE_NOOP("CFilterText", "Source Folder"), 0, "[Folder]"},
        {203, 1, QT_TRANSLATE_NOOP("CFilterText", "Source Path"), 0, "[Path]"},
        {300, 2, QT_TRANSLATE_NOOP("CFilterText", "Artist"), 0, "[OriginArtist]"},
        {301, 2, QT_TRANSLATE_NOOP("CFilterText", "Copyright"), 0, "[OriginCopyright]"},
        {302, 2, QT_TRANSLATE_NOOP("CFilterText", "Date taken"), 0, "[OriginDate]"},
        {400, 3, QT_TRANSLATE_NOOP("CFilterText", "Dimensions"), 0, "[ImageDimensions]"},
        {401, 3, QT_TRANSLATE_NOOP("CFilterText", "Resolution"), 0, "[ImageResolution]"},
        {500, 4, QT_TRANSLATE_NOOP("CFilterText", "Camera Maker"), 0, "[CameraMaker]"},
        {501, 4, QT_TRANSLATE_NOOP("CFilterText", "Camera Model"), 0, "[CameraModel]"},
        {502, 4, QT_TRANSLATE_NOOP("CFilterText", "F-stop"), 0, "[CameraFstop]"},
        {503, 4, QT_TRANSLATE_NOOP("CFilterText", "Exposure"), 0, "[CameraExposure]"},
        {504, 4, QT_TRANSLATE_NOOP("CFilterText", "ISO"), 0, "[CameraISO]"},
        {505, 4, QT_TRANSLATE_NOOP("CFilterText", "Focal Length"), 0, "[CameraFocalLength]"},
        {506, 4, QT_TRANSLATE_NOOP("CFilterText", "Flash"), 0, "[CameraFlash]"},
        {600, 5, QT_TRANSLATE_NOOP("CFilterText", "Latitude"), 0, "[GPSLatitude]"},
        {601, 5, QT_TRANSLATE_NOOP("CFilterText", "Longitude"), 0, "[GPSLongitude]"},
        {602, 5, QT_TRANSLATE_NOOP("CFilterText", "Altitude"), 0, "[GPSAltitude]"},
    };
    return keywords;
}

QString Token(int id)
{
    for (const SKeyword& keyword : Keywords())
        if (keyword.Id == id)
            return QString::fromLatin1(keyword.Token);
    return QString();
}

QString Appended(const QString& text, int id)
{
    return text + Token(id);
}

}
