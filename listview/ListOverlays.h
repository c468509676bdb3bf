#pragma once
#include "listview/ListThumbItem.h"

#include <QList>

class QPainter;
class QSize;

// The hints an empty icon list or table draws on its viewport ("Drag & Drop Your Photos
// Here", the add symbol, the corner mark).
namespace ListOverlays {

SListOverlay ImageHint(const QImage& image, const QString& resourceName, int offsetX, int offsetY,
                       bool drawAlways, int anchor);
SListOverlay TextHint(const QString& text, int offsetY, bool drawAlways, const QFont& font,
                      const QColor& color);

// Draws, in insertion order, every hint that is drawn always or, when the view is empty, all
// of them, into a viewport of the given size. Image hints are sized for the screen's whole
// device pixel ratio (a "@2x" picture shows at its half size on a ratio-2 screen).
void Paint(QPainter& painter, const QList<SListOverlay>& hints, const QSize& viewport, bool empty);

}
