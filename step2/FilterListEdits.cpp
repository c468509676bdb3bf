#include "step2/FilterListEdits.h"

#include "model/ListFilters.h"
#include "model/RowSelection.h"
#include "model/UndoGuard.h"

#include <algorithm>

CFilterListEdits::CFilterListEdits(CListFilters* filters, CStatesList* history)
    : Filters(filters)
    , History(history)
{
}

bool CFilterListEdits::HasRow(int row) const
{
    return row >= 0 && row < Filters->Filters.size();
}

// Every edit changes the list in one go, so the step is recorded after it.
SFilterListEdit CFilterListEdits::Recorded(QList<int> selected, int current)
{
    CUndoGuard(History).Record(0);
    SFilterListEdit edit;
    edit.Changed = true;
    edit.Selected = std::move(selected);
    edit.Current = current;
    return edit;
}

SFilterListEdit CFilterListEdits::InPlace()
{
    SFilterListEdit edit = Recorded({}, -1);
    edit.InPlace = true;
    return edit;
}

SFilterListEdit CFilterListEdits::Add(const SFilterRecord& record)
{
    Filters->AddFilter(record);
    return Recorded({}, -1);
}

SFilterListEdit CFilterListEdits::Replace(int row, const SFilterRecord& record)
{
    if (!HasRow(row))
        return SFilterListEdit();
    Filters->SetFilter(row, record);
    return InPlace();
}

SFilterListEdit CFilterListEdits::Duplicate(const QList<int>& rows)
{
    const int before = int(Filters->Filters.size());
    QList<int> copies;
    for (int row : RowSelection::SortedOnce(rows)) {
        if (row >= before)
            break;
        if (row < 0)
            continue;
        Filters->AddFilter(Filters->Filters.at(row));
        copies.append(int(Filters->Filters.size()) - 1);
    }
    if (copies.isEmpty())
        return SFilterListEdit();
    const int last = copies.constLast();
    return Recorded(copies, last);
}

SFilterListEdit CFilterListEdits::MoveUp(const QList<int>& rows)
{
    const QList<int> sorted = RowSelection::SortedOnce(rows);
    if (sorted.isEmpty() || !HasRow(sorted.constFirst()))
        return SFilterListEdit();
    const int row = sorted.constFirst();
    const int target = std::max(row - 1, 0);
    if (row > 0)
        Filters->MoveFilter(row, target);
    return Recorded({target}, target);
}

SFilterListEdit CFilterListEdits::MoveDown(const QList<int>& rows)
{
    const QList<int> sorted = RowSelection::SortedOnce(rows);
    if (sorted.isEmpty() || !HasRow(sorted.constFirst() + 1))
        return SFilterListEdit();
    const int row = sorted.constFirst();
    if (row < 0)
        return SFilterListEdit();
    // The row below moves above it: the same gap rule as a move up.
    Filters->MoveFilter(row + 1, row);
    return Recorded({row + 1}, row + 1);
}

SFilterListEdit CFilterListEdits::Remove(const QList<int>& rows)
{
    int removed = 0;
    for (int row : RowSelection::SortedOnce(rows))
        if (Filters->RemoveFilter(row - removed))
            ++removed;
    if (removed == 0)
        return SFilterListEdit();
    return Recorded({}, -1);
}

SFilterListEdit CFilterListEdits::RemoveAll()
{
    if (Filters->IsEmpty())
        return SFilterListEdit();
    Filters->Filters.clear();
    return Recorded({}, -1);
}

SFilterListEdit CFilterListEdits::Drop(const ListDragDrop& moves)
{
    const RowSelection::SRowRange range = RowSelection::AfterDrop(moves, int(Filters->Filters.size()));
    if (range.first < 0)
        return SFilterListEdit();
    for (const SDragDrop& move : moves)
        Filters->MoveFilter(move.from, move.to);
    QList<int> selected;
    for (int row = range.first; row < range.first + range.count; ++row)
        selected.append(row);
    return Recorded(selected, range.first);
}

SFilterListEdit CFilterListEdits::SetActive(int row, bool active)
{
    if (!HasRow(row) || Filters->Filters.at(row).Active == active)
        return SFilterListEdit();
    SFilterRecord record = Filters->Filters.at(row);
    record.Active = active;
    Filters->SetFilter(row, record);
    return InPlace();
}
