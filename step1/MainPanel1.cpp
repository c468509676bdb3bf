#include "step1/MainPanel1.h"

#include "listview/ListThumb.h"
#include "listview/ListThumbDetails.h"
#include "model/SettingsStore.h"
#include "model/StatesList.h"
#include "model/UndoGuard.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "preview/ControlImage.h"
#include "step1/DialogUnsupportedFormat.h"
#include "step1/PhotoListEdits.h"
#include "step1/Step1Menus.h"
#include "step1/Step1Preview.h"
#include "step1/Step1Tips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString ViewTypeKey = QStringLiteral("GUI/Step1.ViewType");
}

CMainPanel1::CMainPanel1(QWidget* parent)
    : QWidget(parent)
    , Images(CListImages::GetInstance())
    , Profile(CUserProfile::GetInstance())
    , States(CStatesList::GetInstance())
    , TimerPreview(new QTimer(this))
{
    LogDebug(QStringLiteral("CMainPanel1::CMainPanel1"));
    setObjectName(QStringLiteral("CMainPanel1"));
    BuildForm();
    Init();
    PanelChanged = false;
    Tips = new CStep1Tips(this, buttonAddPhotos);
}

void CMainPanel1::BuildForm()
{
    resize(700, 550);
    groupPhotos = new QGroupBox(this);
    groupPhotos->setObjectName(QStringLiteral("groupPhotos"));
    groupPhotos->setContextMenuPolicy(Qt::CustomContextMenu);

    Views = std::make_unique<CStep1Views>(groupPhotos);
    listImages = Views->List;
    listImagesDetails = Views->Table;
    Adding = new CPhotoAdding(this, listImages);

    buttonAddPhotos = new QPushButton(tr("&Add Photos"), groupPhotos);
    buttonAddPhotos->setObjectName(QStringLiteral("buttonAddPhotos"));
    buttonAdd = new QPushButton(tr("A&dd..."), groupPhotos);
    buttonAdd->setObjectName(QStringLiteral("buttonAdd"));
    buttonRemove = new QPushButton(tr("R&emove"), groupPhotos);
    buttonRemove->setObjectName(QStringLiteral("buttonRemove"));
    buttonView = new QPushButton(tr("V&iew"), groupPhotos);
    buttonView->setObjectName(QStringLiteral("buttonView"));
    auto* buttons = new QGridLayout;
    buttons->setSpacing(6);
    buttons->setContentsMargins(15, 15, 15, 0);
    buttons->addWidget(buttonAddPhotos, 0, 0);
    buttons->addWidget(buttonAdd, 1, 0);
    buttons->addWidget(buttonRemove, 2, 0);
    buttons->addWidget(buttonView, 3, 0);

    Preview = new CStep1Preview(groupPhotos, this);
    scrollImage = Preview->scrollImage;

    auto* right = new QVBoxLayout;
    right->addLayout(buttons);
    right->addStretch();
    Preview->AddTo(right);

    auto* grid = new QGridLayout(groupPhotos);
    // The icon list and the table share one place; only one of them is shown.
    grid->addWidget(listImages, 0, 0);
    grid->addWidget(listImagesDetails, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->setColumnStretch(0, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(groupPhotos);

    connect(buttonAddPhotos, &QPushButton::clicked, this, &CMainPanel1::AddPhotos);
    connect(buttonAdd, &QPushButton::clicked, this, [this] { CStep1Menus::ExecAddMenu(this, buttonAdd); });
    connect(buttonRemove, &QPushButton::clicked, this,
            [this] { CStep1Menus::ExecRemoveMenu(this, buttonRemove, *Views); });
    connect(buttonView, &QPushButton::clicked, this, [this] { CStep1Menus::ExecViewMenu(this, buttonView); });
    connect(Preview, &CStep1Preview::ShowPreviewChanged, this, &CMainPanel1::MarkChangedWithoutUndo);
    auto contextMenu = [this] { CStep1Menus::ExecPhotosMenu(this, *Views); };
    connect(listImages, &QWidget::customContextMenuRequested, this, contextMenu);
    connect(listImagesDetails, &QWidget::customContextMenuRequested, this, contextMenu);
    connect(listImages, &QListWidget::itemClicked, this, &CMainPanel1::OnSelectionActivity);
    connect(listImages, &QListWidget::itemSelectionChanged, this, &CMainPanel1::OnSelectionActivity);
    connect(listImagesDetails, &QTableWidget::itemClicked, this, &CMainPanel1::OnSelectionActivity);
    connect(listImagesDetails, &QTableWidget::itemSelectionChanged, this, &CMainPanel1::OnSelectionActivity);
    connect(Adding, &CPhotoAdding::FolderVisited, this, &CMainPanel1::SignalListImagesChanged);
    connect(Adding, &CPhotoAdding::Added, this, &CMainPanel1::FinishAdd);
}

void CMainPanel1::Init()
{
    LogDebug(QStringLiteral("CMainPanel1::Init"));
    TimerPreview->setSingleShot(true);
    connect(TimerPreview, &QTimer::timeout, this, qOverload<>(&CMainPanel1::StartPreview));
    Preview->FollowWait(TimerPreview, [this] {
        const int row = Views->CurrentRow();
        return row >= 0 && row < Images->Images.size() ? Images->Images.at(row).Path : QString();
    });
    Preview->SetUp(Profile->ThemeId);
    ConnectViews();

    ChangeViewMode(ReadSettingInt(ViewTypeKey, 2));

    Preview->StartFromSettings();
    MarkChangedWithoutUndo();

    Profile->Step1.SortColumn = -1;
    Profile->Step1.SortOrder = 0;
    ClearSortIndicator();
    scrollImage->ClearPath();
}

void CMainPanel1::ConnectViews()
{
    Views->SetUp(Profile->ThemeId != 0, &Profile->ThumbnailMutex);

    // Drops and sorts arrive after the view's own event handling has finished.
    connect(listImages, &CListThumb::SignalDragDropPanel1, this, &CMainPanel1::ListThumbDragDropPanel1,
            Qt::QueuedConnection);
    connect(listImagesDetails, &CListThumbDetails::SignalDragDropPanel1, this, &CMainPanel1::ListThumbDragDropPanel1,
            Qt::QueuedConnection);
    connect(listImages, &CListThumb::SignalDragDropFiles, this, &CMainPanel1::ListThumbDragDropFiles,
            Qt::QueuedConnection);
    connect(listImagesDetails, &CListThumbDetails::SignalDragDropFiles, this, &CMainPanel1::ListThumbDragDropFiles,
            Qt::QueuedConnection);
    connect(listImagesDetails, &CListThumbDetails::SignalSort, this, &CMainPanel1::ListThumbDetailsSort,
            Qt::QueuedConnection);
    connect(listImages, &CListThumb::Clicked, this, &CMainPanel1::ListThumbClicked);
    connect(listImagesDetails, &CListThumbDetails::Clicked, this, &CMainPanel1::ListThumbClicked);
}

void CMainPanel1::SetSwitchingFlag(bool* flag)
{
    SwitchingFlag = flag;
    scrollImage->SetSwitchingFlag(flag);
}

// ---- the main window's calls

void CMainPanel1::ClearLists()
{
    Views->Clear();
}

void CMainPanel1::RefreshPanel()
{
    Adding->CancelFolderWalk();
    RefreshLists(true, 0);
    Preview->TakeFromProject();
    listImagesDetails->horizontalHeader()->setSortIndicator(Profile->Step1.SortColumn,
                                                            Qt::SortOrder(Profile->Step1.SortOrder));
}

void CMainPanel1::ResetPanel()
{
    Adding->CancelFolderWalk();
    RemoveAllPhotos(false);
    Preview->TakeFromSettings();
    Profile->Step1.SortColumn = -1;
    Profile->Step1.SortOrder = 0;
    ClearSortIndicator();
    scrollImage->ShowPlaceholder();
    scrollImage->Clear();
    PanelChanged = false;
    emit UnsignalChanges();
}

void CMainPanel1::UnsignalPanelChanged()
{
    PanelChanged = false;
    emit UnsignalChanges();
}

void CMainPanel1::ClearPreview()
{
    scrollImage->ShowPlaceholder();
    scrollImage->Clear();
}

void CMainPanel1::StartAddPhotoTipTimer(int msec)
{
    Tips->StartAddPhotoTipTimer(msec);
}

// ---- the views

void CMainPanel1::ChangeViewMode(int value)
{
    const CStep1Views::SSwitch done = Views->BeginSwitch(value);
    RefreshLists(true, 0);
    Views->EndSwitch(done);
    emit SignalListImagesChanged();
}

void CMainPanel1::ViewDetails()
{
    ChangeViewMode(0);
}

void CMainPanel1::ViewSmallIcons()
{
    ChangeViewMode(1);
}

void CMainPanel1::ViewMediumIcons()
{
    ChangeViewMode(2);
}

void CMainPanel1::ViewLargeIcons()
{
    ChangeViewMode(3);
}

void CMainPanel1::RefreshLists(bool keepSelection, int newlySelectedItem)
{
    Views->Refill(keepSelection);
    if (!Adding->RefusedFiles.isEmpty()) {
        CDialogUnsupportedFormat dialog(this);
        dialog.SetFiles(Adding->RefusedFiles);
        dialog.exec();
        Adding->RefusedFiles.clear();
    }
    emit SignalReloadThumbsInPanel2(newlySelectedItem);
}

void CMainPanel1::ClearSortIndicator()
{
    listImagesDetails->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

// ---- adding

void CMainPanel1::AddImageToLists(SImageRecord record)
{
    Adding->AddImageToLists(record);
}

void CMainPanel1::AddFiles(const QStringList& paths)
{
    Adding->AddFiles(paths);
}

void CMainPanel1::AddPhotos()
{
    Adding->AddPhotos();
}

void CMainPanel1::AddFolder()
{
    AddFolder(false);
}

void CMainPanel1::AddFolderWithSubfolders()
{
    AddFolder(true);
}

void CMainPanel1::AddFolder(bool searchSubfolders)
{
    Adding->AddFolder(searchSubfolders, WalkProgressDelayMs);
}

void CMainPanel1::SearchAndAdd()
{
    Adding->SearchAndAdd(WalkProgressDelayMs);
}

void CMainPanel1::PasteClipboardFiles()
{
    Adding->PasteClipboardFiles();
}

void CMainPanel1::ListThumbDragDropFiles(QStringList listFiles)
{
    Adding->DropFiles(listFiles, WalkProgressDelayMs);
}

void CMainPanel1::ListThumbClicked()
{
    if (listImages->count() == 0)
        AddPhotos();
}

void CMainPanel1::FinishAdd(CPhotoAdding::ETail tail)
{
    RefreshLists(true, 0);
    ClearSortIndicator();
    if (tail == CPhotoAdding::ETail::Full)
        TimerPreview->start(500);
    if (tail != CPhotoAdding::ETail::Drop)
        Tips->AfterAdd();
    // The add itself was the undo step.
    PanelChanged = true;
    emit SignalChanges();
    emit SignalListImagesChanged();
}

// ---- removal and reordering

void CMainPanel1::MarkChangedWithoutUndo()
{
    const CUndoGuard suspend(States);
    PanelChanged = true;
    emit SignalChanges();
}

void CMainPanel1::RemoveSelectedPhotos()
{
    const int count = int(Images->Images.size());
    if (count == 0)
        return;
    const QList<int> selected = Views->SelectedRows();
    if (selected.isEmpty()) {
        QMessageBox::warning(this, QString(), tr("No photos selected"), QMessageBox::Ok);
        return;
    }
    if (QMessageBox::question(this, QString(), tr("Remove selected photo(s) from the list?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;

    const SPhotoListEdit edit = CPhotoListEdits(Images, States).Remove(selected);
    if (!edit.Changed)
        return;
    for (int i = 0; i < edit.Removed.size(); ++i)
        listImages->RemoveItem(edit.Removed.at(i) - i);
    const int next = edit.Current;
    RefreshLists(false, qMax(0, next));

    if (next >= 0) {
        listImages->setCurrentRow(next);
        listImagesDetails->setCurrentCell(next, 0);
        Profile->CurrentPhotoPath = Images->Images.at(next).Path;
        Profile->CurrentPhotoRow = next;
    } else {
        Preview->ClearPreviewPhoto();
    }
    TimerPreview->start(500);
    PanelChanged = true;
    emit SignalChanges();
    emit SignalListImagesChanged();
}

void CMainPanel1::RemoveAllPhotos()
{
    RemoveAllPhotos(true);
}

void CMainPanel1::RemoveAllPhotos(bool showWarning)
{
    if (Images->Images.isEmpty())
        return;
    if (showWarning
        && QMessageBox::question(this, QString(), tr("Remove all photos from the list?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
               != QMessageBox::Yes)
        return;
    CPhotoListEdits(Images, States).RemoveAll();
    listImages->RemoveAll();
    RefreshLists(false, 0);
    Preview->ClearPreviewPhoto();
    PanelChanged = true;
    emit SignalChanges();
    emit SignalListImagesChanged();
}

void CMainPanel1::ListThumbDragDropPanel1(ListDragDrop listDragDrop)
{
    const SPhotoListEdit edit = CPhotoListEdits(Images, States).Drop(listDragDrop);
    if (!edit.Changed)
        return;
    RefreshLists(false, 0);
    ClearSortIndicator();
    Views->SelectMoved({edit.Current, int(edit.Selected.size())});

    const int first = edit.Current;
    Profile->CurrentPhotoPath = Images->Images.at(first).Path;
    Profile->CurrentPhotoRow = first;
    TimerPreview->start(500);
    PanelChanged = true;
    emit SignalChanges();
    emit SignalListImagesChanged();
}

void CMainPanel1::ListThumbDetailsSort(ListInt listIdx)
{
    QHeaderView* header = listImagesDetails->horizontalHeader();
    Profile->Step1.SortColumn = header->sortIndicatorSection();
    Profile->Step1.SortOrder = int(header->sortIndicatorOrder());
    const QList<int> selected = Views->TableSelectedRows();
    const int current = listImagesDetails->currentRow();

    const SPhotoListEdit edit = CPhotoListEdits(Images, States).Sort(listIdx, selected, current);
    listImages->AssignThumbnails();
    listImagesDetails->AssignThumbnails();
    RefreshLists(false, 0);
    Views->Rebuilding = true;
    Views->SelectTableRows(edit.Selected, edit.Current);
    Views->Rebuilding = false;

    PanelChanged = true;
    emit SignalChanges();
    emit SignalListImagesChanged();
}

// ---- the preview

void CMainPanel1::OnSelectionActivity()
{
    if (Views->Rebuilding)
        return;
    TimerPreview->start(500);
    // Meanwhile the photo's working copy is read, for the preview the timer starts.
    const int row = Views->CurrentRow();
    if (row >= 0 && row < Images->Images.size())
        scrollImage->PrepareCopy(Images->Images.at(row).Path);
    emit SignalListImagesChanged();
}

void CMainPanel1::StartPreview()
{
    StartPreview(false);
}

void CMainPanel1::StartPreview(bool keepSelectedImage)
{
    const int row = Views->CurrentRow();
    const int count = int(Images->Images.size());
    if (!keepSelectedImage)
        TakeCurrentRow();
    if (row == -1 || row >= count || Images->Images.at(row).Path == scrollImage->Path())
        return;
    scrollImage->ClearFilters();
    scrollImage->StartPreview(Profile->CurrentPhotoPath);
}

void CMainPanel1::TakeCurrentRow()
{
    const int row = Views->CurrentRow();
    const int count = int(Images->Images.size());
    if (count == 0 || row == -1) {
        Profile->CurrentPhotoPath.clear();
        Profile->CurrentPhotoRow = 0;
    } else if (row < count) {
        Profile->CurrentPhotoPath = Images->Images.at(row).Path;
        Profile->CurrentPhotoRow = row;
    }
}

// ---- show, hide, resize and keys

void CMainPanel1::showEvent(QShowEvent* event)
{
    LogDebug(QStringLiteral("CMainPanel1::showEvent"));
    QWidget::showEvent(event);
    scrollImage->UpdateOverlay(false, false);
    if (!Profile->CurrentPhotoPath.isEmpty()) {
        int row = 0;
        for (const SImageRecord& record : std::as_const(Images->Images)) {
            if (record.Path == Profile->CurrentPhotoPath) {
                row = record.ListIndex;
                break;
            }
        }
        if (row >= 0 && row < listImages->count()) {
            listImages->clearSelection();
            listImages->item(row)->setSelected(true);
            emit SignalListImagesChanged();
        }
        listImages->setCurrentRow(row, QItemSelectionModel::NoUpdate);
        listImagesDetails->clearSelection();
        listImagesDetails->selectRow(row);
    } else if (listImages->count() > 0) {
        listImages->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    }
    TimerPreview->start(500);
}

void CMainPanel1::hideEvent(QHideEvent* event)
{
    // A row chosen just before the page is left is the current photo at once: the preview's
    // delay would otherwise end on another page and change (or clear) the photo that page
    // works on. With no row chosen, the next page picks its own photo.
    if (TimerPreview->isActive()) {
        TimerPreview->stop();
        if (Views->CurrentRow() >= 0)
            TakeCurrentRow();
    }
    if (Tips)
        Tips->HideBoth();
    QWidget::hideEvent(event);
}

void CMainPanel1::resizeEvent(QResizeEvent* event)
{
    LogDebug(QStringLiteral("CMainPanel1::resizeEvent"));
    QWidget::resizeEvent(event);
    listImages->ResetVisibleRange();
    listImagesDetails->ResetVisibleRange();
    if (Tips)
        Tips->HideBoth();
}

void CMainPanel1::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Insert:
        AddPhotos();
        break;
    case Qt::Key_Delete:
        RemoveSelectedPhotos();
        break;
    case Qt::Key_V:
        PasteClipboardFiles();
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

// ---- tips

void CMainPanel1::ShowAddPhotoTip()
{
    Tips->ShowAddPhotoTip();
}

void CMainPanel1::ShowStep2Tip()
{
    Tips->ShowStep2Tip();
}
