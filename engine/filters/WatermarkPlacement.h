#pragma once
#include <Magick++.h>
#include <QPoint>
#include <QSize>

class CImageFilters;

// Lays a text or logo picture on the photo: once at its placement on the grid, or tiled
// over the whole photo.
namespace WatermarkPlacement {

// Renders filters.Record (Text 1000, otherwise Logo 1010) for *filters.Target and lays it
// there. False, with the filter's error line, when there is nothing to lay.
bool Apply(CImageFilters& filters);

// Composites the overlay over target in a grid with spacing percentages of the free room.
void Tile(Magick::Image& target, const Magick::Image& overlay, QPoint start, int spacingX,
          int spacingY, QSize photo, QSize tile);

} // namespace WatermarkPlacement
