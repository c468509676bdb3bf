#pragma once
// Small synthetic photos for the filter tests; every pixel is known.
#include "engine/filters/ImageFilters.h"
#include "engine/formats/PixelAccess.h"

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QString>

namespace FilterTest {

// Every pixel a different opaque colour: red = x × 4, green = y × 4, blue = 7.
inline QRgb MarkerAt(int x, int y)
{
    return qRgba((x * 4) & 0xFF, (y * 4) & 0xFF, 7, 255);
}

inline Magick::Image MarkerImage(int width, int height)
{
    QByteArray rgba;
    rgba.reserve(width * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb c = MarkerAt(x, y);
            rgba.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c))).append(char(qAlpha(c)));
        }
    Magick::Image image = PixelAccess::FromRgba(width, height, rgba);
    image.matte(false);
    return image;
}

inline Magick::Image Solid(int width, int height, QRgb argb)
{
    return PixelAccess::Filled(width, height, argb);
}

inline SFilterRecord Record(int id, const QList<double>& values, const QStringList& texts = {})
{
    SFilterRecord record;
    record.Id = id;
    record.Active = true;
    record.ValueCount = uint8_t(values.size());
    for (int i = 0; i < values.size() && i < SFilterRecord::MaxValues; ++i)
        record.Values[i] = values.at(i);
    record.TextCount = uint8_t(texts.size());
    for (int i = 0; i < texts.size() && i < SFilterRecord::MaxTexts; ++i)
        record.Texts[i] = texts.at(i);
    return record;
}

// Runs one record on the image through the dispatch, as the engine does.
inline bool Run(CImageFilters& filters, Magick::Image& image, const SFilterRecord& record)
{
    filters.Target = &image;
    filters.Record = record;
    const bool ok = filters.Apply();
    filters.Target = nullptr;
    return ok;
}

inline bool Run(Magick::Image& image, const SFilterRecord& record)
{
    CImageFilters filters;
    return Run(filters, image, record);
}

inline bool Near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance && qAbs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

// Mean absolute difference of two pictures brought to 32×24, per sample.
inline double Difference(Magick::Image a, Magick::Image b)
{
    Magick::Geometry small(32, 24);
    small.aspect(true);
    a.scale(small);
    b.scale(small);
    const QByteArray pa = PixelAccess::Read(a, "RGB");
    const QByteArray pb = PixelAccess::Read(b, "RGB");
    double sum = 0;
    for (qsizetype i = 0; i < pa.size(); ++i)
        sum += qAbs(int(uchar(pa[i])) - int(uchar(pb[i])));
    return sum / double(pa.size());
}

inline QString Hex(QRgb c)
{
    return QStringLiteral("#%1").arg(c, 8, 16, QLatin1Char('0'));
}

} // namespace FilterTest
