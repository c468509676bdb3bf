#include "engine/ImageFilters.h"

#include "engine/ImageConversions.h"
#include "engine/OverlayGeometry.h"
#include "engine/ScreenRatio.h"
#include "model/Rounding.h"

#include <QPainter>
#include <cmath>

void CImageFilters::RenderLogo(QImage& picture, QRect& placement, SFilterRecord record,
                               QString /*path*/, int areaWidth, int areaHeight, double scale,
                               int xShift, int yShift, bool highDensity)
{
    picture = QImage();
    placement = QRect();
    const double* v = record.Values;

    // A logo that cannot be loaded leaves an empty picture; the caller fails the filter.
    Magick::Image logo;
    LoadImage(LogoCache, logo, LogoCacheKey, record.Texts[0], true, float(v[8]));
    QImage result = MagickImageToQImage(logo);
    if (result.isNull())
        return;

    // Sizes below 1 % would leave nothing to draw.
    result = ScaleOverlay(result, std::max(1, TruncateTowardZero(v[6])));
    result = AddOutline(v[10] != 0, result, TruncateTowardZero(v[13]), OverlayGeometry::RecordColor(v[11]),
                        TruncateTowardZero(v[12]));
    result = RotateOverlay(result, TruncateTowardZero(v[7]));
    const int sizeBase = (result.width() + result.height()) / 10;
    result = BlurImage(result, TruncateTowardZero(v[9] * 18 / 11));
    result = AddShadow(v[14] != 0, result, OverlayGeometry::RecordColor(v[15]), TruncateTowardZero(v[16]),
                       TruncateTowardZero(v[17]), sizeBase, TruncateTowardZero(v[18]), TruncateTowardZero(v[19]));
    if (result.isNull())
        return;

    const double q = highDensity ? ScreenPixelRatio() : 1.0;
    const double c = highDensity && q > 1 ? scale * q : scale;
    if (c != 1.0)
        result = result.scaled(TruncateTowardZero(result.width() * c), TruncateTowardZero(result.height() * c),
                               Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture = result;

    QSizeF placed = result.size();
    if (highDensity && q > 1)
        placed = QSizeF(TruncateTowardZero(placed.width() / q), TruncateTowardZero(placed.height() / q));
    placement = GetGridPosition(TruncateTowardZero(v[0]), areaWidth, areaHeight, v[1] * scale, v[2] * scale,
                                placed.width(), placed.height());
    placement.translate(xShift, yShift);
}

QImage CImageFilters::ScaleOverlay(const QImage& source, int percent)
{
    const int width = int(qint64(percent) * source.width() / 100);
    const int height = int(qint64(percent) * source.height() / 100);
    if (width < 1 || height < 1)
        return QImage();
    return source.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage CImageFilters::AddOutline(bool on, const QImage& source, int width, QRgb color,
                                 int transparency)
{
    if (!on || transparency == 100 || source.isNull())
        return source.copy();
    QImage picture(source.width() + 2 * width, source.height() + 2 * width,
                   QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawImage(width, width, source);
    // Plain one-pixel rectangles; each covers its right and bottom coordinate.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(qRed(color), qGreen(color), qBlue(color),
                               (100 - transparency) * 255 / 100), 1));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < width; ++i)
        painter.drawRect(i, i, 2 * width + source.width() - 1 - 2 * i,
                         2 * width + source.height() - 1 - 2 * i);
    painter.end();
    return picture;
}
