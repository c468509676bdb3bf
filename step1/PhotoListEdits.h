#pragma once
#include "listview/ListThumbItem.h"
#include "model/ListImages.h"

#include <QList>
#include <QStringList>

class CStatesList;

// What an edit of the photo list did and what the page shows selected afterwards.
struct SPhotoListEdit
{
    bool Changed = false;   // the list changed and the edit is one undo step
    QList<int> Selected;    // rows to select, ascending; none for an add, which keeps the selection
    int Current = -1;       // the current row; -1 for none
    // The rows an edit took out, ascending, as they were numbered before it.
    QList<int> Removed;
};

// The edits of the project's photo list that Step 1 offers, without a widget. Each changes the
// list, numbers its records by row again, records it as one undo step (unless an outer guard
// holds the history, as a load does) and gives back the selection the list shows afterwards.
// Rows outside the list are skipped.
class CPhotoListEdits
{
public:
    CPhotoListEdits(CListImages* images, CStatesList* history);

    // Appends the photos of paths in their order; paths already listed are skipped and the
    // files no readable format knows are appended to refused. The selection stays. The add
    // command is the person's step even when it took no photo, so it is always recorded.
    SPhotoListEdit Add(const QStringList& paths, QStringList& refused);
    // Removes rows; the row that followed the last one removed becomes the selected current
    // row (the new last row when none followed).
    SPhotoListEdit Remove(const QList<int>& rows);
    SPhotoListEdit RemoveAll();
    // Applies the moves of one drop in their order and selects the moved rows, the first one
    // current; a drop that moved nothing changes nothing.
    SPhotoListEdit Drop(const ListDragDrop& moves);
    // Puts the photos in the order of a sorted detail table (rows: the old rows in their new
    // order). The sort column the page keeps in the project belongs to this step, so it is
    // recorded even when the order stays; the selected rows stay where they were.
    SPhotoListEdit Sort(const ListInt& order, const QList<int>& selected, int current);

private:
    SPhotoListEdit Recorded(QList<int> selected, int current);

    CListImages* Images;
    CStatesList* History;
};
