#pragma once
#include <QImage>
#include <QPainter>

#include <functional>

// A strip of square tiles, each drawn in a `units`-wide box and scaled to `tile` pixels.
// draw returns nothing for tiles it leaves empty.
QImage DrawStrip(int columns, int rows, int tile, double units,
                 const std::function<void(QPainter&, int column, int row)>& draw);
