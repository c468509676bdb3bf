#include "engine/ImageFilters.h"

#include "engine/ImageConversions.h"
#include "engine/OverlayGeometry.h"
#include "engine/ScreenRatio.h"
#include "model/FilterViews.h"
#include "model/Rounding.h"

#include <QPainter>
#include <cmath>

void CImageFilters::RenderLogo(QImage& picture, QRect& placement, SFilterRecord record,
                               QString /*path*/, int areaWidth, int areaHeight, double scale,
                               int xShift, int yShift, bool highDensity)
{
    picture = QImage();
    placement = QRect();
    const SLogoValues values = SLogoValues::Read(record);

    // A logo that cannot be loaded leaves an empty picture; the caller fails the filter.
    Magick::Image logo;
    LoadImage(LogoCache, logo, LogoCacheKey, values.File, true, float(values.Transparency));
    QImage result = MagickImageToQImage(logo);
    if (result.isNull())
        return;

    // Sizes below 1 % would leave nothing to draw.
    result = ScaleOverlay(result, std::max(1, TruncateTowardZero(values.Scale)));
    if (result.isNull())
        return;
    result = AddOutline(values.Outline != 0, result, TruncateTowardZero(values.OutlineWidth),
                        OverlayGeometry::RecordColor(values.OutlineColour), TruncateTowardZero(values.OutlineTransparency));
    if (result.isNull())
        return;
    result = RotateOverlay(result, TruncateTowardZero(values.Rotation));
    if (result.isNull())
        return;
    const int sizeBase = (result.width() + result.height()) / 10;
    result = BlurImage(result, TruncateTowardZero(values.Blur * 18 / 11));
    result = AddShadow(values.Shadow != 0, result, OverlayGeometry::RecordColor(values.ShadowColour),
                       TruncateTowardZero(values.ShadowTransparency), TruncateTowardZero(values.ShadowDistance), sizeBase,
                       TruncateTowardZero(values.ShadowAngle), TruncateTowardZero(values.ShadowBlur));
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
    placement = GetGridPosition(TruncateTowardZero(values.Placement), areaWidth, areaHeight, values.OffsetX * scale, values.OffsetY * scale,
                                placed.width(), placed.height());
    placement.translate(xShift, yShift);
}

QImage CImageFilters::ScaleOverlay(const QImage& source, int percent)
{
    const qint64 width = qint64(percent) * source.width() / 100;
    const qint64 height = qint64(percent) * source.height() / 100;
    if (width < 1 || height < 1 || !OverlayFits(width, height, "logo"))
        return QImage();
    return source.scaled(int(width), int(height), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage CImageFilters::AddOutline(bool on, const QImage& source, int width, QRgb color,
                                 int transparency)
{
    if (!on || transparency >= 100 || source.isNull())
        return source.copy();
    transparency = std::max(transparency, 0);
    width = std::max(width, 0);
    if (!OverlayFits(source.width() + 2 * qint64(width), source.height() + 2 * qint64(width), "outlined"))
        return QImage();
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
