#pragma once
#include "listview/ListThumbItem.h"
#include "model/FilterRecord.h"

#include <QList>

class CListFilters;
class CStatesList;

// What an edit of the filter list did and what the page shows selected afterwards.
struct SFilterListEdit
{
    bool Changed = false;   // the list changed and the edit is one undo step
    QList<int> Selected;    // rows to select, ascending
    int Current = -1;       // the current row; -1 for none
    // The edit changed one row in place: the rows on screen and their selection stay.
    bool InPlace = false;
};

// The edits of the project's filter list that Step 2 offers, without a widget. Each changes the
// list, records it as one undo step (unless an outer guard holds the history, as a load does)
// and gives back the selection the list shows afterwards. Rows outside the list are skipped.
class CFilterListEdits
{
public:
    CFilterListEdits(CListFilters* filters, CStatesList* history);

    // Appends a new filter; nothing is selected afterwards.
    SFilterListEdit Add(const SFilterRecord& record);
    // The filter at row after its settings dialog, in place.
    SFilterListEdit Replace(int row, const SFilterRecord& record);
    // Appends copies of rows in their order and selects the copies, the last one current.
    SFilterListEdit Duplicate(const QList<int>& rows);
    // Moves the first of rows one place up (the first row stays, which is still the user's
    // step) or down (the last row stays: nothing happens) and selects it there.
    SFilterListEdit MoveUp(const QList<int>& rows);
    SFilterListEdit MoveDown(const QList<int>& rows);
    SFilterListEdit Remove(const QList<int>& rows);
    SFilterListEdit RemoveAll();
    // Applies the moves of one drop in their order and selects the moved rows; a drop that
    // moved nothing changes nothing.
    SFilterListEdit Drop(const ListDragDrop& moves);
    // Switches the filter at row on or off, in place; the same state changes nothing.
    SFilterListEdit SetActive(int row, bool active);

private:
    bool HasRow(int row) const;
    SFilterListEdit Recorded(QList<int> selected, int current);
    SFilterListEdit InPlace();

    CListFilters* Filters;
    CStatesList* History;
};
