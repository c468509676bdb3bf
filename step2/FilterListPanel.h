#pragma once
#include "listview/ListThumbItem.h"
#include "model/FilterRecord.h"
#include "step2/FilterListEdits.h"

#include <QList>
#include <QObject>

class CFiltersEnum;
class CListFilters;
class CListThumb;
class CStatesList;
class CStep2Previews;
class CUserProfile;
class QListWidgetItem;
class QPushButton;
class QString;
class QWidget;

// The Step 2 page's filter list with its Add, Remove and Edit buttons and its context menu.
// Each edit is a CFilterListEdits operation (one undo step); this class asks the person what
// the edit needs and shows what it did. Its widgets are children of the page it is built on.
class CFilterListPanel : public QObject
{
    Q_OBJECT

public:
    // The page's flag raised while it is reloaded after a load.
    CFilterListPanel(QWidget* page, CStep2Previews* previews, const bool& refreshingPage);

    // The list with its buttons, for the page's layout.
    QWidget* Build();
    // The list and its buttons, in the page's tab order.
    QList<QWidget*> TabChain() const;
    void Init();
    void SetSwitchingFlag(bool* flag);
    // Empties the list view; the model is untouched.
    void Clear();
    void RebuildFilterList();
    // The Add Filter button's place on the page, for the tip that points at it.
    QPoint AddButtonPosition() const;

public slots:
    void on_buttonAddFilter_clicked();
    void on_buttonRemoveFilters_clicked();
    void on_buttonEditFilters_clicked();
    void EditFilter(int filterIndex);
    void EditFilter();
    void RemoveSelectedFilters();
    void RemoveAllFilters(bool showWarning);
    void RemoveAllFilters();
    void DuplicateFilters();
    void MoveFilterUp();
    void MoveFilterDown();
    void ListThumbClicked();
    void ListThumbDragDropPanel2(ListDragDrop listDragDrop);
    void on_listFilters_customContextMenuRequested();
    void on_listFilters_itemChanged(QListWidgetItem* item);
    void on_listFilters_itemDoubleClicked(QListWidgetItem* item);

signals:
    // The page holds changes that are not saved (the edit recorded its own undo step).
    void Changed();
    // The number or the order of the filters changed.
    void ListChanged();
    // A filter was added from the Add Filter dialog.
    void FilterAdded();

private:
    // Runs the filter settings dialog on a copy of the record; true (and the record changed)
    // when the user accepted it.
    bool RunFilterSettings(SFilterRecord& record);
    // The filter selection dialog; true with the chosen catalogue name when one was accepted.
    bool ChooseFilter(QString& name);
    // Shows what an edit of the filter list did: the rebuilt list with its new selection (or
    // the rows as they are for an edit in place), the changed mark and the previews to come.
    void ShowListEdit(const SFilterListEdit& edit, bool listChanged);
    void Warn(const QString& text);
    bool Ask(const QString& text);
    QList<int> SelectedRows() const;

    QWidget* Page;
    CStep2Previews* Previews;
    const bool& RefreshingPanel;
    CUserProfile* Profile;
    CListFilters* Filters;
    CFiltersEnum* Catalogue;
    CStatesList* States;
    CFilterListEdits Edits;
    bool* SwitchingFlag = nullptr;

    QWidget* groupFilter = nullptr;
    CListThumb* listFilters = nullptr;
    QPushButton* buttonAddFilter = nullptr;
    QPushButton* buttonRemoveFilters = nullptr;
    QPushButton* buttonEditFilters = nullptr;
};
