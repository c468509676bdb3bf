#include "engine/marks/OverlayGeometry.h"

#include "model/Rounding.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>

namespace OverlayGeometry {

QRgb RecordColor(double value)
{
    if (!(value > 0))
        return qRgb(0, 0, 0);
    if (value > 4294967295.0)
        value = 4294967295.0;
    return static_cast<QRgb>(static_cast<quint32>(value)) | 0xFF000000u;
}

int Percent(double value)
{
    return qBound(0, TruncateTowardZero(value), 100);
}

namespace {

// A coordinate or side held within ±10^9: two of them still add up within the int range.
int Held(double value)
{
    constexpr double most = 1e9;
    if (!(value == value))
        return 0;
    return int(std::trunc(qBound(-most, value, most)));
}

int ToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}

QRect GridPosition(int position, double areaWidth, double areaHeight, double dx, double dy,
                   double overlayWidth, double overlayHeight)
{
    const double freeX = areaWidth - overlayWidth;
    const double freeY = areaHeight - overlayHeight;
    if (position < 0 || position > 8)
        position = 0;
    double x = dx;
    double y = dy;
    switch (position % 3) {
    case 1: x = freeX / 2 + dx; break;
    case 2: x = freeX - dx; break;
    default: break;
    }
    switch (position / 3) {
    case 1: y = freeY / 2 + dy; break;
    case 2: y = freeY - dy; break;
    default: break;
    }
    return QRect(Held(x), Held(y), Held(overlayWidth), Held(overlayHeight));
}

QPoint ShadowOffset(int r, int angle)
{
    int e = angle % 360;
    if (e < 0)
        e += 360;
    e = (e + 90) % 360;
    // Single precision on purpose: the offsets must match what saved profiles always produced.
    const float t = std::tan(float(e) * float(M_PI) / 180.0f);
    const float rf = float(r);
    int dx = int(std::trunc(rf / std::sqrt(1.0f + t * t)));
    int dy = int(std::trunc(double(t * rf) / std::sqrt(double(1.0f + t * t))));
    if (e >= 90 && e < 270) {
        dx = -dx;
        dy = -dy;
    }
    return QPoint(dx, dy);
}

int BlurCoefficient(int radius)
{
    static const int table[17] = {14, 10, 8, 6, 5, 5, 4, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2};
    if (radius < 1)
        return 16;
    if (radius > 17)
        return 1;
    return table[radius - 1];
}

TileGrid TileLayout(int spacingX, int spacingY, QSize photo, QSize tile)
{
    TileGrid grid;
    grid.pitchX = ToInt((qint64(photo.width()) - tile.width()) * spacingX / 100 + tile.width());
    grid.pitchY = ToInt((qint64(photo.height()) - tile.height()) * spacingY / 100 + tile.height());
    // A zero pitch would divide by zero; one tile at the start is all there is to draw.
    grid.columns = grid.pitchX > 0 ? photo.width() / grid.pitchX : 0;
    grid.rows = grid.pitchY > 0 ? photo.height() / grid.pitchY : 0;
    return grid;
}

QVector<QPoint> TilePositions(QPoint start, int spacingX, int spacingY, QSize photo, QSize tile)
{
    const TileGrid grid = TileLayout(spacingX, spacingY, photo, tile);
    QVector<QPoint> positions;
    for (int i = 0; i <= grid.columns; ++i)
        for (int j = 0; j <= grid.rows; ++j)
            positions.append(QPoint(i * grid.pitchX + start.x(), j * grid.pitchY + start.y()));
    return positions;
}

int LineX(int alignment, int blockWidth, int advance)
{
    switch (alignment) {
    case 1: return (blockWidth - advance) / 2;
    case 2: return blockWidth - advance;
    default: return 0;
    }
}

int Baseline(int line, int lineHeight, int spacing, int descent)
{
    return (line + 1) * lineHeight + line * spacing - descent;
}

QSize TextPictureSize(int blockWidth, int lineHeight, int spacing, int lines, int marginPercent)
{
    const qint64 extraWidth = qint64(blockWidth) * marginPercent / 100;
    const qint64 extraHeight = qint64(lines) * lineHeight * marginPercent / 100;
    return QSize(ToInt(blockWidth + extraWidth),
                 ToInt((qint64(lineHeight) + spacing) * lines - 1 + extraHeight));
}

}
