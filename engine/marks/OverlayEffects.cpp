#include "engine/marks/OverlayEffects.h"

#include "engine/formats/ImageConversions.h"
#include "engine/marks/OverlayGeometry.h"
#include "engine/memory/PixelLimits.h"
#include "model/Utils.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

// One direction of the blur over a run of pixels: start, step between pixels, count.
void blurRun(uchar* first, qsizetype step, int count, int k)
{
    int v[4];
    for (int c = 0; c < 4; ++c)
        v[c] = first[c] * 16;
    uchar* p = first;
    for (int n = 1; n < count; ++n) {
        p += step;
        for (int c = 0; c < 4; ++c) {
            v[c] += (p[c] * 16 - v[c]) * k / 16;
            p[c] = uchar(qBound(0, v[c] / 16, 255));
        }
    }
}

} // namespace

namespace OverlayEffects {

bool Fits(qint64 width, qint64 height, const char* what)
{
    if (PixelLimits::OverlayWithinLimits(double(width), double(height)))
        return true;
    LogDebug(QStringLiteral("CImageFilters::Apply"),
             QStringLiteral("! ImageFilters::Apply Error: the %1 picture would be %2 x %3 pixels, "
                            "more than the %4 megapixels an overlay may have")
                 .arg(QLatin1String(what)).arg(width).arg(height)
                 .arg(PixelLimits::MaxOverlayArea() / 1000000));
    return false;
}

QImage Rotate(const QImage& source, int degrees)
{
    QTransform turn;
    turn.rotate(degrees % 360);
    const QRectF box = turn.mapRect(QRectF(source.rect()));
    if (!Fits(qint64(std::ceil(box.width())), qint64(std::ceil(box.height())), "turned"))
        return QImage();
    return source.transformed(turn, Qt::SmoothTransformation);
}

QImage Blur(const QImage& source, int radius)
{
    QImage picture = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius == 0 || picture.isNull())
        return picture;
    const int k = OverlayGeometry::BlurCoefficient(radius);
    const int width = picture.width();
    const int height = picture.height();
    const qsizetype line = picture.bytesPerLine();
    uchar* bits = picture.bits();
    for (int x = 0; x < width; ++x)
        blurRun(bits + x * 4, line, height, k);
    for (int y = 0; y < height; ++y)
        blurRun(bits + y * line, 4, width, k);
    for (int x = 0; x < width; ++x)
        blurRun(bits + (height - 1) * line + x * 4, -line, height, k);
    for (int y = 0; y < height; ++y)
        blurRun(bits + y * line + (width - 1) * 4, -4, width, k);
    return picture;
}

QImage AddShadow(bool on, const QImage& source, QRgb color, int transparency, int distance,
                 int sizeBase, int angle, int blur)
{
    if (!on || source.isNull())
        return source.copy();
    // The distance is a percentage of a tenth of the picture; far beyond 100 % the shadow
    // only leaves the picture.
    const qint64 far = std::clamp<qint64>(qint64(distance) * sizeBase / 100, -1000000000, 1000000000);
    const QPoint offset = OverlayGeometry::ShadowOffset(int(far), angle);
    if (!Fits(source.width() + qint64(std::abs(offset.x())),
              source.height() + qint64(std::abs(offset.y())), "shadowed"))
        return QImage();
    transparency = qBound(0, transparency, 100);

    // The silhouette: the shadow colour wherever the source has alpha.
    QImage silhouette(source.size(), QImage::Format_ARGB32_Premultiplied);
    silhouette.fill(QColor(qRed(color), qGreen(color), qBlue(color)));
    {
        QPainter painter(&silhouette);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, source.convertToFormat(QImage::Format_Alpha8));
    }
    silhouette = Blur(silhouette, blur * 18 / 11);

    QImage picture(silhouette.width() + std::abs(offset.x()),
                   silhouette.height() + std::abs(offset.y()),
                   QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setOpacity((100 - transparency) / 100.0);
    painter.drawImage(std::max(offset.x(), 0), std::max(offset.y(), 0), silhouette);
    painter.setOpacity(1.0);
    painter.drawImage(std::max(-offset.x(), 0), std::max(-offset.y(), 0), source);
    painter.end();
    return picture;
}

QImage Scale(const QImage& source, int percent)
{
    const qint64 width = qint64(percent) * source.width() / 100;
    const qint64 height = qint64(percent) * source.height() / 100;
    if (width < 1 || height < 1 || !Fits(width, height, "logo"))
        return QImage();
    return source.scaled(int(width), int(height), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage AddOutline(bool on, const QImage& source, int width, QRgb color, int transparency)
{
    if (!on || transparency >= 100 || source.isNull())
        return source.copy();
    transparency = std::max(transparency, 0);
    width = std::max(width, 0);
    if (!Fits(source.width() + 2 * qint64(width), source.height() + 2 * qint64(width), "outlined"))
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

Magick::Image ToMagick(const QImage& picture)
{
    return QImageToMagickImage(picture);
}

} // namespace OverlayEffects
