#pragma once
#include "listview/ListThumbItem.h"

#include <QIcon>
#include <QList>
#include <cstdint>

// The model an icon list keeps beside its widget rows: the items, the order list (row r shows
// item order[r]) and the shared icon list. Callers hold the list's mutex around every call.
namespace ListThumbModel {

// Index of the item shown in the row; -1 when the row or its order entry is out of range.
int ItemAtRow(const QList<SListThumbItem>& items, const QList<int32_t>& order, int row);

// True when some item shown in rows first to last has not been through the thumbnail thread.
bool AnyThumbMissing(const QList<SListThumbItem>& items, const QList<int32_t>& order, int first,
                     int last);

// How often a view looks at its visible rows (after a scroll, say); a look that finds the same
// first row as the last one costs next to nothing.
constexpr int VisibleRowsPollMs = 250;

// What a view's look at its visible rows (first to last, of `rows` rows) decides.
// Nothing when the first row is the one seen last time (lastFirstVisible, updated here) or lies
// outside the rows; Request when some of them still lacks its thumbnail; otherwise Refresh
// (the rows only take the icons already made).
enum class EThumbnailPoll { Nothing, Refresh, Request };
EThumbnailPoll PollThumbnails(const QList<SListThumbItem>& items, const QList<int32_t>& order, int first,
                              int last, int rows, int& lastFirstVisible);

// Removes the item shown in the row and its order entry; order entries above the item shift
// down by one. With giveBackIcon, a thumbnail slot of the item's own (a slot at or after
// firstThumbSlot, where the icons of the sheet end) leaves the icon list and later slots move
// down. Returns the indexes of the items whose iconIndex changed; false row: nothing happens.
QList<int> RemoveRow(QList<SListThumbItem>& items, QList<int32_t>& order, QList<QIcon>* icons,
                     int row, bool giveBackIcon, int firstThumbSlot);

}
