#include "step2/FilterListPanel.h"

#include "listview/ListThumb.h"
#include "model/FiltersEnum.h"
#include "model/ListFilters.h"
#include "model/StatesList.h"
#include "model/UndoGuard.h"
#include "model/UserProfile.h"
#include "step2/DialogFilterSelection.h"
#include "step2/FilterListRules.h"
#include "step2/FilterSettings.h"
#include "step2/PageWidgets.h"
#include "step2/Step2Previews.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

CFilterListPanel::CFilterListPanel(QWidget* page, CStep2Previews* previews, const bool& refreshingPage)
    : QObject(page)
    , Page(page)
    , Previews(previews)
    , RefreshingPanel(refreshingPage)
    , Edits(CListFilters::GetInstance(), CStatesList::GetInstance())
{
    Profile = CUserProfile::GetInstance();
    Filters = CListFilters::GetInstance();
    Catalogue = CFiltersEnum::GetInstance();
    States = CStatesList::GetInstance();
}

QWidget* CFilterListPanel::Build()
{
    groupFilter = new QWidget(Page);
    groupFilter->setObjectName(QStringLiteral("groupFilter"));
    groupFilter->setFixedWidth(280);
    auto* filterGrid = new QGridLayout(groupFilter);
    filterGrid->setContentsMargins(0, 0, 0, 0);
    listFilters = new CListThumb(groupFilter);
    listFilters->setObjectName(QStringLiteral("listFilters"));
    listFilters->setContextMenuPolicy(Qt::CustomContextMenu);
    // The list takes what the buttons leave, so that their words are never cut.
    listFilters->setMinimumWidth(1);
    filterGrid->addWidget(listFilters, 0, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addSpacing(20);
    buttonAddFilter = PageWidgets::MakeButton(groupFilter, "buttonAddFilter",
                                              QCoreApplication::translate("CMainPanel2", "Add Filter"), 85);
    buttonRemoveFilters = PageWidgets::MakeButton(groupFilter, "buttonRemoveFilters",
                                                  QCoreApplication::translate("CMainPanel2", "Remove"), 85);
    buttonEditFilters = PageWidgets::MakeButton(groupFilter, "buttonEditFilters",
                                                QCoreApplication::translate("CMainPanel2", "Edit"), 85);
    buttons->addWidget(buttonAddFilter);
    buttons->addWidget(buttonRemoveFilters);
    buttons->addWidget(buttonEditFilters);
    buttons->addStretch(1);
    filterGrid->addLayout(buttons, 0, 1);

    connect(buttonAddFilter, &QPushButton::clicked, this, &CFilterListPanel::on_buttonAddFilter_clicked);
    connect(buttonRemoveFilters, &QPushButton::clicked, this, &CFilterListPanel::on_buttonRemoveFilters_clicked);
    connect(buttonEditFilters, &QPushButton::clicked, this, &CFilterListPanel::on_buttonEditFilters_clicked);
    connect(listFilters, &QListWidget::customContextMenuRequested, this,
            &CFilterListPanel::on_listFilters_customContextMenuRequested);
    connect(listFilters, &QListWidget::itemChanged, this, &CFilterListPanel::on_listFilters_itemChanged);
    connect(listFilters, &QListWidget::itemDoubleClicked, this, &CFilterListPanel::on_listFilters_itemDoubleClicked);
    return groupFilter;
}

QList<QWidget*> CFilterListPanel::TabChain() const
{
    return {listFilters, buttonAddFilter, buttonRemoveFilters, buttonEditFilters};
}

void CFilterListPanel::Init()
{
    const bool dark = Profile->ThemeId != 0;
    listFilters->Initialize(LISTTHUMB_TYPE_FILTERS, dark, false);
    listFilters->setIconSize(QSize(32, 32));
    listFilters->AddImageOverlay(QStringLiteral("Add.png"), false, 0, 0, false, SListOverlay::Centre);
    listFilters->SetIconSheet(QStringLiteral("Icons-Filters-32.png"), false, 0);
    listFilters->SetViewType(0);
    listFilters->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listFilters->setDragDropOverwriteMode(true);
    connect(listFilters, &CListThumb::Clicked, this, &CFilterListPanel::ListThumbClicked);
    RegisterListThumbTypes();
    connect(listFilters, &CListThumb::SignalDragDropPanel2, this, &CFilterListPanel::ListThumbDragDropPanel2,
            Qt::QueuedConnection);
}

void CFilterListPanel::SetSwitchingFlag(bool* flag)
{
    SwitchingFlag = flag;
}

void CFilterListPanel::Clear()
{
    const QSignalBlocker blocker(listFilters);
    listFilters->clear();
}

QPoint CFilterListPanel::AddButtonPosition() const
{
    return buttonAddFilter->mapTo(Page, QPoint(0, 0));
}

// Filling a row changes its data several times before its check box is set; the list's
// signals are held meanwhile, so no record passes through a cleared Active flag and a rebuild
// records nothing, whoever calls it.
void CFilterListPanel::RebuildFilterList()
{
    const QSignalBlocker blocker(listFilters);
    listFilters->clear();
    listFilters->RemoveAll();
    const QList<SFilterRecord> records = Filters->Filters;
    for (const SFilterRecord& record : records) {
        const SFilterInfo info = Catalogue->GetFilterById(uint16_t(record.Id));
        listFilters->AddItem(record.Name, record.Description, QString(), true,
                             FilterListRules::IconIndex(info.Icon, record.Id), true);
        QListWidgetItem* item = listFilters->item(listFilters->count() - 1);
        if (!item)
            continue;
        item->setSizeHint(QSize(0, 34));
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        item->setFlags(item->flags() | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(record.Active ? Qt::Checked : Qt::Unchecked);
    }
}

QList<int> CFilterListPanel::SelectedRows() const
{
    QList<int> rows;
    for (int row = 0; row < listFilters->count(); ++row)
        if (listFilters->item(row)->isSelected())
            rows.append(row);
    return rows;
}

void CFilterListPanel::Warn(const QString& text)
{
    QMessageBox::warning(Page, QString(), text, QMessageBox::Ok);
}

bool CFilterListPanel::Ask(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No, Page);
    box.setDefaultButton(QMessageBox::NoButton);
    return box.exec() == QMessageBox::Yes;
}

void CFilterListPanel::ShowListEdit(const SFilterListEdit& edit, bool listChanged)
{
    if (!edit.Changed)
        return;
    if (!edit.InPlace) {
        RebuildFilterList();
        if (edit.Current >= 0)
            listFilters->setCurrentRow(edit.Current, edit.Selected.contains(edit.Current)
                                                         ? QItemSelectionModel::ClearAndSelect
                                                         : QItemSelectionModel::Current);
        for (int row : edit.Selected)
            if (QListWidgetItem* item = listFilters->item(row))
                item->setSelected(true);
    }
    Previews->ScheduleAllPreviews();
    emit Changed();
    if (listChanged)
        emit ListChanged();
}

bool CFilterListPanel::ChooseFilter(QString& name)
{
    CDialogFilterSelection selection(Page);
    if (selection.exec() == 0)
        return false;
    name = selection.ChosenName;
    return true;
}

bool CFilterListPanel::RunFilterSettings(SFilterRecord& record)
{
    return CFilterSettings::EditFilter(Page, record, Previews->SettingsPhoto(), SwitchingFlag);
}

void CFilterListPanel::on_buttonAddFilter_clicked()
{
    QString name;
    if (!ChooseFilter(name) || name.isEmpty())
        return;
    const SFilterInfo info = Catalogue->GetFilterByName(name);
    SFilterRecord record;
    record.Id = info.Id;
    record.Name = info.Name;
    record.Description = info.Description;
    record.ValueCount = 0;
    record.TextCount = 0;
    record.Active = true;
    if (!RunFilterSettings(record)) {
        Profile->SetStatusText(QString());
        return;
    }
    ShowListEdit(Edits.Add(record), true);
    emit FilterAdded();
}

void CFilterListPanel::EditFilter(int filterIndex)
{
    const int index = filterIndex == -1 ? listFilters->currentRow() : filterIndex;
    if (index < 0 || index >= Filters->Filters.size()) {
        Warn(QCoreApplication::translate("CMainPanel2", "No filter selected"));
        return;
    }
    SFilterRecord copy = Filters->Filters.at(index);
    if (!RunFilterSettings(copy))
        return;
    ShowListEdit(Edits.Replace(index, copy), false);
}

void CFilterListPanel::EditFilter()
{
    EditFilter(-1);
}

void CFilterListPanel::DuplicateFilters()
{
    const QList<int> selected = SelectedRows();
    if (selected.isEmpty()) {
        Warn(QCoreApplication::translate("CMainPanel2", "No filter selected"));
        return;
    }
    ShowListEdit(Edits.Duplicate(selected), true);
}

void CFilterListPanel::MoveFilterUp()
{
    const QList<int> selected = SelectedRows();
    if (selected.isEmpty()) {
        Warn(QCoreApplication::translate("CMainPanel2", "No filter selected"));
        return;
    }
    ShowListEdit(Edits.MoveUp(selected), true);
}

void CFilterListPanel::MoveFilterDown()
{
    const QList<int> selected = SelectedRows();
    if (selected.isEmpty()) {
        Warn(QCoreApplication::translate("CMainPanel2", "No filter selected"));
        return;
    }
    ShowListEdit(Edits.MoveDown(selected), true);
}

void CFilterListPanel::RemoveSelectedFilters()
{
    // No render of the old list may be rerun, whatever the answer.
    Previews->CancelFilteredPreview();
    const QList<int> selected = SelectedRows();
    if (selected.isEmpty()) {
        Warn(QCoreApplication::translate("CMainPanel2", "No filter selected"));
        // The cancelled render shows the list again.
        Previews->ScheduleAllPreviews();
        return;
    }
    bool remove = false;
    {
        // Nothing that happens while the question is open is a step of its own.
        const CUndoGuard asking(States);
        remove = Ask(QCoreApplication::translate("CMainPanel2", "Remove selected filter(s)?"));
    }
    if (!remove) {
        Previews->ScheduleAllPreviews();
        return;
    }
    ShowListEdit(Edits.Remove(selected), true);
}

void CFilterListPanel::RemoveAllFilters(bool showWarning)
{
    if (Filters->IsEmpty())
        return;
    if (showWarning && !Ask(QCoreApplication::translate("CMainPanel2", "Remove all filters?")))
        return;
    Previews->CancelFilteredPreview();
    ShowListEdit(Edits.RemoveAll(), true);
}

void CFilterListPanel::RemoveAllFilters()
{
    RemoveAllFilters(true);
}

void CFilterListPanel::ListThumbClicked()
{
    if (listFilters->count() == 0)
        on_buttonAddFilter_clicked();
}

// A drop that moved nothing (files from outside, nothing selected) changes nothing.
void CFilterListPanel::ListThumbDragDropPanel2(ListDragDrop listDragDrop)
{
    ShowListEdit(Edits.Drop(listDragDrop), false);
}

void CFilterListPanel::on_buttonRemoveFilters_clicked()
{
    QMenu menu(Page);
    menu.setObjectName(QStringLiteral("menuRemoveFilters"));
    menu.addAction(QCoreApplication::translate("CMainPanel2", "Remove Selected"),
                   this, &CFilterListPanel::RemoveSelectedFilters)
        ->setObjectName(QStringLiteral("actionRemoveSelected"));
    menu.addAction(QCoreApplication::translate("CMainPanel2", "Remove All"),
                   this, qOverload<>(&CFilterListPanel::RemoveAllFilters))
        ->setObjectName(QStringLiteral("actionRemoveAll"));
    menu.exec(buttonRemoveFilters->mapToGlobal(buttonRemoveFilters->contentsRect().bottomLeft()));
}

void CFilterListPanel::on_buttonEditFilters_clicked()
{
    EditFilter(-1);
}

void CFilterListPanel::on_listFilters_customContextMenuRequested()
{
    const bool any = !SelectedRows().isEmpty();
    QMenu menu(Page);
    menu.setObjectName(QStringLiteral("menuFilters"));
    auto add = [&menu, any](const QString& text, const char* name, bool needsRow, auto slot, CFilterListPanel* page) {
        QAction* action = menu.addAction(text, page, slot);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(any || !needsRow);
    };
    add(QCoreApplication::translate("CMainPanel2", "&Edit"),
        "actionEdit", true, qOverload<>(&CFilterListPanel::EditFilter), this);
    menu.addSeparator();
    add(QCoreApplication::translate("CMainPanel2", "&Add Filter"),
        "actionAddFilter", false, &CFilterListPanel::on_buttonAddFilter_clicked, this);
    menu.addSeparator();
    add(QCoreApplication::translate("CMainPanel2", "Remove &Selected"),
        "actionRemoveSelected", true, &CFilterListPanel::RemoveSelectedFilters, this);
    add(QCoreApplication::translate("CMainPanel2", "Remove A&ll"),
        "actionRemoveAll", false, qOverload<>(&CFilterListPanel::RemoveAllFilters), this);
    menu.addSeparator();
    add(QCoreApplication::translate("CMainPanel2", "&Duplicate"),
        "actionDuplicate", true, &CFilterListPanel::DuplicateFilters, this);
    menu.addSeparator();
    add(QCoreApplication::translate("CMainPanel2", "Move &Up"),
        "actionMoveUp", true, &CFilterListPanel::MoveFilterUp, this);
    add(QCoreApplication::translate("CMainPanel2", "Move D&own"),
        "actionMoveDown", true, &CFilterListPanel::MoveFilterDown, this);
    menu.exec(QCursor::pos());
}

void CFilterListPanel::on_listFilters_itemChanged(QListWidgetItem* item)
{
    // A row's data also change when the list redraws its icon or tooltip; only a box that
    // changed is an edit.
    const SFilterListEdit edit = Edits.SetActive(listFilters->row(item), item->checkState() == Qt::Checked);
    if (!edit.Changed)
        return;
    if (!RefreshingPanel && !States->Suspended)
        Previews->ScheduleAllPreviews();
    emit Changed();
    emit ListChanged();
}

void CFilterListPanel::on_listFilters_itemDoubleClicked(QListWidgetItem* item)
{
    EditFilter(listFilters->row(item));
}
