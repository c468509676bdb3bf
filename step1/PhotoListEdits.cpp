#include "step1/PhotoListEdits.h"

#include "model/RowSelection.h"
#include "model/UndoGuard.h"

#include <algorithm>

CPhotoListEdits::CPhotoListEdits(CListImages* images, CStatesList* history)
    : Images(images)
    , History(history)
{
}

// Every edit changes the list in one go, so the step is recorded after it. A record's list
// index is its row: the step keeps the numbers the page's rebuild would give them.
SPhotoListEdit CPhotoListEdits::Recorded(QList<int> selected, int current)
{
    for (int row = 0; row < Images->Images.size(); ++row)
        Images->Images[row].ListIndex = row;
    CUndoGuard(History).Record(0);
    SPhotoListEdit edit;
    edit.Changed = true;
    edit.Selected = std::move(selected);
    edit.Current = current;
    return edit;
}

SPhotoListEdit CPhotoListEdits::Add(const QStringList& paths, QStringList& refused)
{
    Images->AddImages(paths, refused);
    return Recorded({}, -1);
}

SPhotoListEdit CPhotoListEdits::Remove(const QList<int>& rows)
{
    const int count = int(Images->Images.size());
    QList<int> removed;
    for (int row : RowSelection::SortedOnce(rows)) {
        if (row < 0 || row >= count)
            continue;
        Images->Images.removeAt(row - removed.size());
        removed.append(row);
    }
    if (removed.isEmpty())
        return SPhotoListEdit();
    const int next = RowSelection::AfterRemoval(removed, count);
    SPhotoListEdit edit = Recorded(next >= 0 ? QList<int>{next} : QList<int>{}, next);
    edit.Removed = removed;
    return edit;
}

SPhotoListEdit CPhotoListEdits::RemoveAll()
{
    if (Images->Images.isEmpty())
        return SPhotoListEdit();
    QList<int> removed;
    for (int row = 0; row < Images->Images.size(); ++row)
        removed.append(row);
    Images->Images.clear();
    SPhotoListEdit edit = Recorded({}, -1);
    edit.Removed = removed;
    return edit;
}

SPhotoListEdit CPhotoListEdits::Drop(const ListDragDrop& moves)
{
    const RowSelection::SRowRange range = RowSelection::AfterDrop(moves, int(Images->Images.size()));
    if (range.first < 0)
        return SPhotoListEdit();
    for (const SDragDrop& move : moves)
        Images->MoveImage(move.from, move.to);
    QList<int> selected;
    for (int row = range.first; row < range.first + range.count; ++row)
        selected.append(row);
    return Recorded(selected, range.first);
}

SPhotoListEdit CPhotoListEdits::Sort(const ListInt& order, const QList<int>& selected, int current)
{
    Images->ReorderImages(order);
    return Recorded(selected, current);
}
