#pragma once
#include "model/FilterDescription.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QVector>

// The arithmetic of placing overlays (text and logo) on a photo, kept apart from painting so
// that it can be checked with plain numbers. Integer steps truncate toward zero throughout.
namespace OverlayGeometry {

// The ranges of a text's outline width and line spacing, and the outline width its page offers.
using FilterDescription::MaxTextOutlineWidth;
using FilterDescription::MaxTextLineSpacing;
using FilterDescription::OfferedTextOutlineWidth;

// A colour held in a record's value slot (a QRgb stored as a double); made opaque, since only
// its red, green and blue are used.
QRgb RecordColor(double value);

// A percentage from a record value, whole and held within 0-100.
int Percent(double value);

// Top-left on the 3 × 3 grid: 0 top-left, 1 top-centre … 8 bottom-right; offsets count
// inward from the anchored edge. Positions outside 0-8 are placed as 0. Corners and sizes are
// held within ±10^9, so that the rectangle's far edge stays an int.
QRect GridPosition(int position, double areaWidth, double areaHeight, double dx, double dy,
                   double overlayWidth, double overlayHeight);

// Where the shadow lies for distance r at the shadow angle (315 down-right, 0 down, 90 left).
QPoint ShadowOffset(int r, int angle);

// The four-bit fixed-point coefficient of the exponential blur for a radius.
int BlurCoefficient(int radius);

// Tiling: the gap is the spacing percentage of the free room, the pitch gap + tile, and the
// tiles run from index 0 to columns and 0 to rows, both inclusive. An axis whose pitch is not
// positive gets a single tile (index 0 only).
struct TileGrid
{
    int pitchX = 0;
    int pitchY = 0;
    int columns = 0;
    int rows = 0;
};
TileGrid TileLayout(int spacingX, int spacingY, QSize photo, QSize tile);

// Top-left corners of every tile, column by column.
QVector<QPoint> TilePositions(QPoint start, int spacingX, int spacingY, QSize photo, QSize tile);

// Text block: x of a line within the block (0 left, 1 centre, 2 right, other left) and the
// baseline of line i.
int LineX(int alignment, int blockWidth, int advance);
int Baseline(int line, int lineHeight, int spacing, int descent);

// Size of the text picture for n lines of the given height, with the box margin in percent.
// Sides beyond the int range are held at its ends (no picture may be that large anyway).
QSize TextPictureSize(int blockWidth, int lineHeight, int spacing, int lines, int marginPercent);

}
