#include "engine/ImageFilters.h"

#include "engine/ImageConversions.h"
#include "engine/OverlayGeometry.h"
#include "engine/PixelAccess.h"
#include "engine/PixelLimits.h"
#include "model/FilterViews.h"
#include "model/Rounding.h"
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

bool CImageFilters::OverlayFits(qint64 width, qint64 height, const char* what)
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

bool CImageFilters::ApplyWatermark()
{
    if (!Target || !Target->isValid() || Target->columns() == 0 || Target->rows() == 0)
        return false;
    const bool text = Record.Id == FilterId::Text;
    const int width = int(Target->columns());
    const int height = int(Target->rows());

    QImage picture;
    QRect placement;
    if (text)
        RenderText(picture, placement, Record, Path, width, height, 1.0, 0, 0, false);
    else
        RenderLogo(picture, placement, Record, Path, width, height, 1.0, 0, 0, false);

    // An empty text or a logo that could not be loaded leaves nothing to hand over.
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1) {
        LogDebug(QStringLiteral("CImageFilters::Apply"),
                 QStringLiteral("! ImageFilters::Apply Error: the %1 picture is empty")
                     .arg(text ? QStringLiteral("text") : QStringLiteral("logo")));
        return false;
    }

    const Magick::Image overlay = PixmapToImage(picture);
    if (overlay.columns() == 0 || overlay.rows() == 0) {
        LogDebug(QStringLiteral("CImageFilters::Apply"),
                 QStringLiteral("! ImageFilters::Apply Error: the overlay could not be handed over"));
        return false;
    }
    const SMarkValues mark = SMarkValues::Read(Record);
    if (mark.Tile != 0) {
        const int spacingX = TruncateTowardZero(mark.TileSpacingX);
        const int spacingY = TruncateTowardZero(mark.TileSpacingY);
        Tile(overlay, QPoint(0, 0), spacingX, spacingY, QSize(width, height),
             QSize(int(overlay.columns()), int(overlay.rows())));
    } else {
        Target->composite(overlay, placement.x(), placement.y(), Magick::OverCompositeOp);
    }
    return true;
}

QImage CImageFilters::RotateOverlay(const QImage& source, int degrees)
{
    QTransform turn;
    turn.rotate(degrees % 360);
    const QRectF box = turn.mapRect(QRectF(source.rect()));
    if (!OverlayFits(qint64(std::ceil(box.width())), qint64(std::ceil(box.height())), "turned"))
        return QImage();
    return source.transformed(turn, Qt::SmoothTransformation);
}

QImage CImageFilters::BlurImage(const QImage& source, int radius)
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

QImage CImageFilters::AddShadow(bool on, const QImage& source, QRgb color, int transparency,
                                int distance, int sizeBase, int angle, int blur)
{
    if (!on || source.isNull())
        return source.copy();
    // The distance is a percentage of a tenth of the picture; far beyond 100 % the shadow
    // only leaves the picture.
    const qint64 far = std::clamp<qint64>(qint64(distance) * sizeBase / 100, -1000000000, 1000000000);
    const QPoint offset = OverlayGeometry::ShadowOffset(int(far), angle);
    if (!OverlayFits(source.width() + qint64(std::abs(offset.x())),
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
    silhouette = BlurImage(silhouette, blur * 18 / 11);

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

QRect CImageFilters::GetGridPosition(int position, double areaWidth, double areaHeight,
                                     double dx, double dy, double overlayWidth,
                                     double overlayHeight)
{
    return OverlayGeometry::GridPosition(position, areaWidth, areaHeight, dx, dy, overlayWidth,
                                         overlayHeight);
}

Magick::Image CImageFilters::PixmapToImage(const QImage& picture)
{
    return QImageToMagickImage(picture);
}

void CImageFilters::Tile(const Magick::Image& overlay, QPoint start, int spacingX, int spacingY,
                         QSize photo, QSize tile)
{
    if (!Target)
        return;
    const OverlayGeometry::TileGrid grid =
        OverlayGeometry::TileLayout(spacingX, spacingY, photo, tile);

    // Tiles side by side that do not overlap give the same pixels when one row is assembled
    // first and then laid down row by row; that keeps a tiny logo on a large photo from taking
    // millions of composites.
    if (grid.columns > 0 && grid.pitchX >= tile.width()) {
        Magick::Image row =
            PixelAccess::Filled(grid.columns * grid.pitchX + tile.width(), tile.height(), 0);
        for (int i = 0; i <= grid.columns; ++i)
            row.composite(overlay, i * grid.pitchX, 0, Magick::OverCompositeOp);
        for (int j = 0; j <= grid.rows; ++j)
            Target->composite(row, start.x(), j * grid.pitchY + start.y(), Magick::OverCompositeOp);
        return;
    }
    for (int i = 0; i <= grid.columns; ++i)
        for (int j = 0; j <= grid.rows; ++j)
            Target->composite(overlay, i * grid.pitchX + start.x(), j * grid.pitchY + start.y(),
                              Magick::OverCompositeOp);
}
