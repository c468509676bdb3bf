#pragma once
#include "listview/ListThumbItem.h"

#include <QIcon>
#include <QList>

// What a row shows of its item, on the GUI thread: the icon (a waiting thumbnail becomes its
// icon slot here, the only place a thumbnail turns into a pixmap) and the tooltip.
namespace ListRowIcons {

// When the item holds a pending thumbnail: slot iconIndex becomes its icon and the picture is
// released. True when the item changed (the caller writes it back).
bool TakePendingIcon(SListThumbItem& item, QList<QIcon>* icons);

// The icon at the slot, or an empty icon when there is no such slot.
QIcon IconAt(const QList<QIcon>* icons, int slot);

// The tooltip of a photo row: its plain text escaped, so that file names and EXIF texts never
// act as markup. An empty text stays empty.
QString PhotoToolTip(const QString& plainText);

// Darker (amount below 0) or lighter (above 0) by the factor 100 -/+ amount in the sense of
// QColor::darker/lighter; transparent and pure black pixels keep their colour. 0 or a null
// image change nothing.
void ChangeBrightness(QImage& image, int amount);

}
