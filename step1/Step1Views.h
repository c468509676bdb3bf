#pragma once
#include "model/RowSelection.h"

#include <QList>

class CListImages;
class CListThumb;
class CListThumbDetails;
class QMutex;
class QWidget;

// The Step 1 page's two views of the photo list, the icon list and the table of details, of
// which one is shown: their rebuild from the list, their selections and the switch between
// them. While Rebuilding is set the page takes no selection change for the person's.
class CStep1Views
{
public:
    // Makes both views in parent.
    explicit CStep1Views(QWidget* parent);
    // Their look, their overlays and the thumbnail thread they share.
    void SetUp(bool dark, QMutex* thumbnailMutex);

    bool TableVisible() const;
    bool HasRows() const;
    QList<int> SelectedRows() const;
    int CurrentRow() const;
    void SelectTableRows(const QList<int>& rows, int current);
    // Empties both views; the photo list itself is not changed.
    void Clear();
    // Refills both views from the photo list; every record's ListIndex becomes its row.
    void Refill(bool keepSelection);
    QList<int> TableSelectedRows() const;

    // A switch of view: the selection of the view being left, taken before the rebuild.
    struct SSwitch
    {
        int Previous, Next;
        QList<int> ListSelected, TableSelected;
        int ListCurrent, TableCurrent;
    };
    // Shows the table (0) or the icons at a size (1 to 3); the page rebuilds the views, then
    // EndSwitch carries the selection over to the view now shown.
    SSwitch BeginSwitch(int viewType);
    void EndSwitch(const SSwitch& done);
    // Selects the rows a drop moved in both views, the first of them current.
    void SelectMoved(const RowSelection::SRowRange& moved);

    CListThumb* List;
    CListThumbDetails* Table;
    bool Rebuilding = false;

private:
    CListImages* Images;
};
