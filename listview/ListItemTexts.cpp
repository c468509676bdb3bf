#include "listview/ListItemTexts.h"

#include "listview/ListThumbItem.h"

#include <QCoreApplication>

#include <cmath>

namespace ListItemTexts {

namespace {

// Texts found by the translation tools in the "CListThumb" context.
struct STexts
{
    Q_DECLARE_TR_FUNCTIONS(CListThumb)
};

// Whole part, plus one when the fraction is at least one half.
long long RoundHalfUp(float value)
{
    const float whole = std::floor(value);
    return static_cast<long long>(whole) + (value - whole >= 0.5f ? 1 : 0);
}

}

QString FileSize(qint64 bytes)
{
    if (bytes <= 0)
        return QStringLiteral("N/A");
    const bool mega = bytes >= 1048576;
    const double value = double(bytes) / (mega ? 1048576.0 : 1024.0);
    // Always a point, whatever the locale: the detail table's sort key reads it back.
    return QString::number(value, 'f', 2) + (mega ? QStringLiteral(" MB") : QStringLiteral(" KB"));
}

QString DateTaken(const QString& exifDate, const QDateTime& modified)
{
    if (exifDate.isEmpty())
        return modified.toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    return QString::asprintf("%04d-%02d-%02d %02d:%02d", exifDate.mid(0, 4).toInt(),
                             exifDate.mid(5, 2).toInt(), exifDate.mid(8, 2).toInt(),
                             exifDate.mid(11, 2).toInt(), exifDate.mid(14, 2).toInt());
}

QString Camera(const QString& make, const QString& model)
{
    if (make.isEmpty() && model.isEmpty())
        return QString();
    const QString shortMake = make.section(QLatin1Char(' '), 0, 0);
    QString shortModel = model;
    const qsizetype blank = model.indexOf(QLatin1Char(' '));
    const QString firstWord = blank < 0 ? model : model.left(blank);
    if (firstWord == shortMake)
        shortModel = blank < 0 ? QString() : model.mid(blank + 1);
    return shortMake + QLatin1Char(' ') + shortModel;
}

QString Dpi(double xDensity, double yDensity, int unit)
{
    float x = float(xDensity);
    float y = float(yDensity);
    if (unit == 2) {   // per centimetre
        x *= 2.54f;
        y *= 2.54f;
    }
    return QStringLiteral("%1 x %2").arg(RoundHalfUp(x)).arg(RoundHalfUp(y));
}

QString Orientation(int orientation)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("CListThumb", "Top-Left"),     QT_TRANSLATE_NOOP("CListThumb", "Top-Right"),
        QT_TRANSLATE_NOOP("CListThumb", "Bottom-Right"), QT_TRANSLATE_NOOP("CListThumb", "Bottom-Left"),
        QT_TRANSLATE_NOOP("CListThumb", "Left-Top"),     QT_TRANSLATE_NOOP("CListThumb", "Right-Top"),
        QT_TRANSLATE_NOOP("CListThumb", "Right-Bottom"), QT_TRANSLATE_NOOP("CListThumb", "Left-Bottom"),
    };
    if (orientation < 1 || orientation > 8)
        return QString();
    return STexts::tr(names[orientation - 1]);
}

QString ColorSpace(int colorSpace)
{
    switch (colorSpace) {
    case 1:
        return STexts::tr("sRGB");
    case 2:
        return STexts::tr("Uncalibrated");
    default:
        return QString();
    }
}

void SplitPath(SListThumbItem& item)
{
    const QString& path = item.path;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype nameEnd = dot > slash ? dot : path.size();
    item.name = path.mid(slash + 1, nameEnd - slash - 1);
    item.ext = dot > slash ? path.mid(dot + 1).toUpper() : QString();
    item.folder = slash < 0 ? QString() : path.left(slash);
}

void FillFromProperties(SListThumbItem& item, const SImageProperties* properties,
                        const QDateTime& modified)
{
    if (!properties)
        return;
    const SImageProperties& p = *properties;
    item.dimensions = QStringLiteral("%1 x %2").arg(quint64(p.Width)).arg(quint64(p.Height));
    item.dateTaken = DateTaken(p.DateTime, modified);
    item.camera = Camera(p.Make, p.Model);
    item.coordinates = p.Position;
    item.altitude = p.Altitude;
    item.fStop = p.FNumber;
    item.exposure = p.Exposure;
    item.iso = p.ISO;
    item.orientation = Orientation(p.Orientation);
    item.dpi = Dpi(p.XResolution, p.YResolution, p.ResolutionUnit);
    item.color = ColorSpace(p.ColorSpace);
}

void CTextPool::Share(QString& text)
{
    if (text.isEmpty())
        return;
    const auto found = texts.constFind(text);
    if (found != texts.constEnd())
        text = *found;
    else
        texts.insert(text);
}

void CTextPool::ShareDetails(SListThumbItem& item)
{
    for (QString* text : {&item.dimensions, &item.camera, &item.orientation, &item.fStop, &item.exposure,
                          &item.iso, &item.dpi, &item.color})
        Share(*text);
}

}
