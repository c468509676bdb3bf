#pragma once
#include "listview/ListItemTexts.h"
#include "listview/ListThumbItem.h"

#include <QString>

// The item a list keeps for a row its owner adds. Widget-free.
namespace ListNewItem {

// The item for a row showing path (empty for filters and profiles). A photo gets its folder,
// name and type (held once in texts); unless it is on the photo strip, which shows names and
// thumbnails only, also its file size and its detail texts: read now, or marked pending for
// a background read (detailsLater).
SListThumbItem Make(const QString& path, const QString& toolTip, bool thumbDone, int iconIndex,
                    bool enabled, bool onStrip, bool detailsLater, ListItemTexts::CTextPool& texts);

}
