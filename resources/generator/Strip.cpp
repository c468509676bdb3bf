#include "Strip.h"

#include "Canvas.h"

QImage DrawStrip(int columns, int rows, int tile, double units,
                 const std::function<void(QPainter&, int column, int row)>& draw)
{
    QImage img = Canvas::NewImage(columns * tile, rows * tile);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            p.save();
            // Nothing a tile draws may spill into its neighbours.
            p.setClipRect(column * tile, row * tile, tile, tile);
            p.translate(column * tile, row * tile);
            p.scale(tile / units, tile / units);
            draw(p, column, row);
            p.restore();
        }
    }
    p.end();
    return img;
}
