#include "step1/MainPanel1.h"

#include "gui/ImageCache.h"
#include "gui/TextWidget.h"
#include "listview/ListThumb.h"
#include "listview/ListThumbDetails.h"
#include "model/FormatsEnum.h"
#include "model/RowSelection.h"
#include "model/SettingsStore.h"
#include "model/StatesList.h"
#include "model/UndoGuard.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "preview/ControlImage.h"
#include "preview/PreviewViewSetup.h"
#include "step1/DialogUnsupportedFormat.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString ViewTypeKey = QStringLiteral("GUI/Step1.ViewType");
const QString ShowPreviewKey = QStringLiteral("GUI/Step1.ShowPreview");
}

CMainPanel1::CMainPanel1(QWidget* parent)
    : QWidget(parent)
    , Images(CListImages::GetInstance())
    , Profile(CUserProfile::GetInstance())
    , States(CStatesList::GetInstance())
    , TimerPreview(new QTimer(this))
    , TimerHideAddPhotoTip(new QTimer(this))
    , TimerHideStep2Tip(new QTimer(this))
    , TimerShowAddPhotoTip(new QTimer(this))
    , TimerShowStep2Tip(new QTimer(this))
{
    LogDebug(QStringLiteral("CMainPanel1::CMainPanel1"));
    setObjectName(QStringLiteral("CMainPanel1"));
    BuildForm();
    Init();
    PanelChanged = false;
    AddPhotoTipShown = false;
    Step2TipShown = false;
    AddPhotoTip = new CTextWidget(this);
    AddPhotoTip->setObjectName(QStringLiteral("tipAddPhotos"));
    AddPhotoTip->hide();
    Step2Tip = new CTextWidget(this);
    Step2Tip->setObjectName(QStringLiteral("tipStep2"));
    Step2Tip->hide();
}

CMainPanel1::~CMainPanel1()
{
    TimerPreview->stop();
    TimerHideAddPhotoTip->stop();
    TimerHideStep2Tip->stop();
    TimerShowAddPhotoTip->stop();
    TimerShowStep2Tip->stop();
}

void CMainPanel1::BuildForm()
{
    resize(700, 550);
    groupPhotos = new QGroupBox(this);
    groupPhotos->setObjectName(QStringLiteral("groupPhotos"));
    groupPhotos->setContextMenuPolicy(Qt::CustomContextMenu);

    listImages = new CListThumb(groupPhotos);
    listImages->setObjectName(QStringLiteral("listImages"));
    listImages->setViewMode(QListView::IconMode);
    listImages->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listImages->setDragEnabled(true);
    listImages->setAcceptDrops(true);
    listImages->setContextMenuPolicy(Qt::CustomContextMenu);
    listImages->setMinimumSize(100, 100);
    listImagesDetails = new CListThumbDetails(groupPhotos);
    listImagesDetails->setObjectName(QStringLiteral("listImagesDetails"));
    listImagesDetails->setAcceptDrops(true);
    listImagesDetails->setDragEnabled(true);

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

    checkShowPreview = new QCheckBox(tr("&Show preview"), groupPhotos);
    checkShowPreview->setObjectName(QStringLiteral("checkShowPreview"));
    scrollImage = new CControlImage(groupPhotos);

    auto makeZoomButton = [this](const char* name) {
        auto* button = new QPushButton(groupPhotos);
        button->setObjectName(QLatin1String(name));
        button->setFlat(true);
        button->setFixedSize(30, 26);
        return button;
    };
    buttonMaxZoomImage = makeZoomButton("buttonMaxZoomImage");
    buttonMinZoomImage = makeZoomButton("buttonMinZoomImage");
    buttonZoomInImage = makeZoomButton("buttonZoomInImage");
    buttonZoomOutImage = makeZoomButton("buttonZoomOutImage");
    textZoomPercent = new QLabel(groupPhotos);
    textZoomPercent->setObjectName(QStringLiteral("textZoomPercent"));
    // Room for the widest zoom a small photo fitted to the view can show.
    textZoomPercent->setFixedWidth(qMax(30, textZoomPercent->fontMetrics().horizontalAdvance(QStringLiteral("8888%")) + 4));
    textZoomPercent->setEnabled(false);
    textZoomPercent->setTextFormat(Qt::PlainText);
    textZoomPercent->setAlignment(Qt::AlignCenter);
    auto* zoomRow = new QHBoxLayout;
    zoomRow->setSpacing(2);
    zoomRow->addStretch();
    zoomRow->addWidget(buttonMaxZoomImage);
    zoomRow->addWidget(buttonMinZoomImage);
    zoomRow->addWidget(textZoomPercent);
    zoomRow->addWidget(buttonZoomInImage);
    zoomRow->addWidget(buttonZoomOutImage);
    zoomRow->addStretch();

    auto* right = new QVBoxLayout;
    right->addLayout(buttons);
    right->addStretch();
    right->addWidget(checkShowPreview);
    right->addWidget(scrollImage);
    right->addLayout(zoomRow);

    auto* grid = new QGridLayout(groupPhotos);
    // The icon list and the table share one place; only one of them is shown.
    grid->addWidget(listImages, 0, 0);
    grid->addWidget(listImagesDetails, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->setColumnStretch(0, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(groupPhotos);

    connect(buttonAddPhotos, &QPushButton::clicked, this, &CMainPanel1::AddPhotos);
    connect(buttonAdd, &QPushButton::clicked, this, &CMainPanel1::on_buttonAdd_clicked);
    connect(buttonRemove, &QPushButton::clicked, this, &CMainPanel1::on_buttonRemove_clicked);
    connect(buttonView, &QPushButton::clicked, this, &CMainPanel1::on_buttonView_clicked);
    connect(buttonZoomInImage, &QPushButton::clicked, scrollImage, &CControlImage::ZoomIn);
    connect(buttonZoomOutImage, &QPushButton::clicked, scrollImage, &CControlImage::ZoomOut);
    connect(buttonMaxZoomImage, &QPushButton::clicked, scrollImage, &CControlImage::ZoomToFit);
    connect(buttonMinZoomImage, &QPushButton::clicked, scrollImage, &CControlImage::ZoomTo100);
    // The box's state, not the click: a keyboard or a screen reader may change it too.
    connect(checkShowPreview, &QCheckBox::toggled, this, &CMainPanel1::on_checkShowPreview_toggled);
    connect(listImages, &QWidget::customContextMenuRequested, this, &CMainPanel1::OnViewContextMenu);
    connect(listImagesDetails, &QWidget::customContextMenuRequested, this, &CMainPanel1::OnViewContextMenu);
    connect(listImages, &QListWidget::itemClicked, this, &CMainPanel1::OnSelectionActivity);
    connect(listImages, &QListWidget::itemSelectionChanged, this, &CMainPanel1::OnSelectionActivity);
    connect(listImagesDetails, &QTableWidget::itemClicked, this, &CMainPanel1::OnSelectionActivity);
    connect(listImagesDetails, &QTableWidget::itemSelectionChanged, this, &CMainPanel1::OnSelectionActivity);
}

void CMainPanel1::Init()
{
    LogDebug(QStringLiteral("CMainPanel1::Init"));
    TimerPreview->setSingleShot(true);
    TimerShowAddPhotoTip->setObjectName(QStringLiteral("timerShowAddPhotoTip"));
    TimerShowStep2Tip->setObjectName(QStringLiteral("timerShowStep2Tip"));
    connect(TimerPreview, &QTimer::timeout, this, qOverload<>(&CMainPanel1::StartPreview));
    connect(TimerHideAddPhotoTip, &QTimer::timeout, this, &CMainPanel1::MakeAddPhotoTipInvisible);
    connect(TimerHideStep2Tip, &QTimer::timeout, this, &CMainPanel1::MakeStep2TipInvisible);
    connect(TimerShowAddPhotoTip, &QTimer::timeout, this, &CMainPanel1::ShowAddPhotoTip);
    connect(TimerShowStep2Tip, &QTimer::timeout, this, &CMainPanel1::ShowStep2Tip);
    // Both queued, so a cleared view is never followed by the zoom of its last result.
    connect(scrollImage, &CControlImage::UpdateZoomPercent, this, &CMainPanel1::UpdateZoomText,
            Qt::QueuedConnection);
    connect(scrollImage, &CControlImage::ZoomPercentCleared, textZoomPercent, &QLabel::clear,
            Qt::QueuedConnection);

    const bool dark = Profile->ThemeId != 0;
    viewImage = SetUpFormPreview(scrollImage, QSize(200, 190), Profile->ThemeId);

    const QColor hintColour(190, 190, 190, 255);
    listImages->ptrMutex = &Profile->ThumbnailMutex;
    listImages->Initialize(LISTTHUMB_TYPE_IMAGES, dark, false);
    listImages->AddTextOverlay(tr("Drag & Drop Your Photos Here"), -58, false, QFont(QStringLiteral("Arial"), 16),
                               hintColour);
    listImages->AddTextOverlay(tr("Or Click To Add Photos"), -29, false, QFont(QStringLiteral("Arial"), 12),
                               hintColour);
    listImages->AddImageOverlay(QStringLiteral("Overlay-Symbol.png"), true, -5, -5, true, SListOverlay::BottomRight);
    listImages->AddImageOverlay(QStringLiteral("Add.png"), false, 0, 15, false, SListOverlay::Centre);
    listImages->SetIconSheet(QStringLiteral("Icons-Formats-64.png"), false, 1);
    listImages->InitThread();

    listImagesDetails->ShareModelOf(listImages);
    listImagesDetails->AddTextOverlay(tr("Drag & Drop Your Photos Here"), -58, false,
                                      QFont(QStringLiteral("Arial"), 16), hintColour);
    listImagesDetails->AddTextOverlay(tr("Or Click To Add Photos"), -29, false, QFont(QStringLiteral("Arial"), 12),
                                      hintColour);
    listImagesDetails->AddImageOverlay(QStringLiteral("Overlay-Symbol.png"), true, -5, -5, true,
                                       SListOverlay::BottomRight);
    listImagesDetails->AddImageOverlay(QStringLiteral("Add.png"), false, 0, 15, false, SListOverlay::Centre);
    listImagesDetails->ConnectThread();
    // Rows are listed at once; their detail texts fill in as the list reads them.
    connect(listImages, &CListThumb::DetailsArrived, listImagesDetails, &CListThumbDetails::RefreshItemRows);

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

    ChangeViewMode(ReadSettingInt(ViewTypeKey, 2));

    SetShowPreviewBox(ReadSettingInt(ShowPreviewKey, 1) != 0);
    scrollImage->SetPreviewEnabled(checkShowPreview->isChecked());
    Profile->Step1.Step1Preview = checkShowPreview->isChecked();
    WriteSettingInt(ShowPreviewKey, checkShowPreview->isChecked() ? 1 : 0);
    ShowPreviewOrPlaceholder();

    {
        const CUndoGuard suspend(States);
        PanelChanged = true;
        emit SignalChanges();
    }

    Profile->Step1.SortColumn = -1;
    Profile->Step1.SortOrder = 0;
    listImagesDetails->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    SetZoomIcons();
    scrollImage->ClearPath();
}

void CMainPanel1::SetZoomIcons()
{
    const QImage strip = CImageCache::GetInstance()->GetImage(QStringLiteral("Icons-Minimal.png"), true, true);
    QPushButton* targets[] = {buttonMaxZoomImage, buttonMinZoomImage, buttonZoomInImage, buttonZoomOutImage};
    for (int i = 0; i < 4; ++i) {
        targets[i]->setIcon(QIcon(StripTile(strip, 2, i, 0)));
        targets[i]->setIconSize(QSize(16, 16));
    }
}

void CMainPanel1::SetSwitchingFlag(bool* flag)
{
    SwitchingFlag = flag;
    scrollImage->SetSwitchingFlag(flag);
}

// ---- the main window's calls

void CMainPanel1::ClearLists()
{
    listImages->RemoveAll();
    listImages->clear();
    listImagesDetails->clearContents();
    listImagesDetails->setRowCount(0);
}

void CMainPanel1::RefreshPanel()
{
    CancelFolderWalk();
    RefreshLists(true, 0);
    Profile->CurrentPhotoPath.clear();
    Profile->CurrentPhotoRow = 0;
    scrollImage->ClearPath();
    scrollImage->ShowPlaceholder();
    SetShowPreviewBox(Profile->Step1.Step1Preview);
    scrollImage->SetPreviewEnabled(Profile->Step1.Step1Preview);
    if (!Profile->Step1.Step1Preview)
        scrollImage->ShowPlaceholder();
    listImagesDetails->horizontalHeader()->setSortIndicator(Profile->Step1.SortColumn,
                                                            Qt::SortOrder(Profile->Step1.SortOrder));
}

void CMainPanel1::ResetPanel()
{
    CancelFolderWalk();
    RemoveAllPhotos(false);
    SetShowPreviewBox(ReadSettingInt(ShowPreviewKey, 1) != 0);
    Profile->Step1.Step1Preview = checkShowPreview->isChecked();
    scrollImage->SetPreviewEnabled(Profile->Step1.Step1Preview);
    Profile->Step1.SortColumn = -1;
    Profile->Step1.SortOrder = 0;
    listImagesDetails->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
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
    TimerShowAddPhotoTip->start(msec);
}

// ---- the views

bool CMainPanel1::TableVisible() const
{
    return !listImagesDetails->isHidden();
}

QList<int> CMainPanel1::SelectedRowsOfVisibleView() const
{
    QList<int> rows;
    if (TableVisible()) {
        for (const QModelIndex& index : listImagesDetails->selectionModel()->selectedRows(0))
            rows.append(index.row());
    } else {
        for (const QModelIndex& index : listImages->selectionModel()->selectedIndexes())
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

int CMainPanel1::CurrentRowOfVisibleView() const
{
    return TableVisible() ? listImagesDetails->currentRow() : listImages->currentRow();
}

void CMainPanel1::SelectTableRows(const QList<int>& rows, int current)
{
    QItemSelection selection;
    QAbstractItemModel* model = listImagesDetails->model();
    const int count = listImagesDetails->rowCount();
    const int lastColumn = listImagesDetails->columnCount() - 1;
    auto add = [&](int row) {
        if (row >= 0 && row < count)
            selection.select(model->index(row, 0), model->index(row, lastColumn));
    };
    for (int row : rows)
        add(row);
    add(current);
    listImagesDetails->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (current >= 0 && current < count)
        listImagesDetails->selectionModel()->setCurrentIndex(model->index(current, 0), QItemSelectionModel::NoUpdate);
}

void CMainPanel1::ChangeViewMode(int value)
{
    const int previous = ReadSettingInt(ViewTypeKey, value);
    // The selection of the view being left, taken before the rebuild.
    QList<int> listSelected;
    for (const QModelIndex& index : listImages->selectionModel()->selectedIndexes())
        listSelected.append(index.row());
    const int listCurrent = listImages->currentRow();
    QList<int> tableSelected;
    for (const QModelIndex& index : listImagesDetails->selectionModel()->selectedRows(0))
        tableSelected.append(index.row());
    const int tableCurrent = listImagesDetails->currentRow();

    if (value != 0) {
        listImages->SetViewType(value);
        listImages->show();
        listImagesDetails->hide();
    } else {
        listImagesDetails->PrepareView();
        listImagesDetails->show();
        listImages->hide();
    }
    WriteSettingInt(ViewTypeKey, value);
    RefreshLists(true, 0);

    if (previous != 0 && value == 0) {
        SelectTableRows(listSelected, listCurrent);
    } else if (previous == 0 && value != 0) {
        Rebuilding = true;
        listImages->clearSelection();
        if (tableCurrent >= 0 && tableCurrent < listImages->count())
            listImages->setCurrentRow(tableCurrent, QItemSelectionModel::NoUpdate);
        for (int row : std::as_const(tableSelected)) {
            if (QListWidgetItem* item = listImages->item(row))
                item->setSelected(true);
        }
        Rebuilding = false;
    }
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
    Rebuilding = true;
    const int listCurrent = listImages->currentRow();
    QList<int> listSelected;
    if (keepSelection) {
        for (const QModelIndex& index : listImages->selectionModel()->selectedIndexes())
            listSelected.append(index.row());
    }
    QList<int> tableSelected;
    for (const QModelIndex& index : listImagesDetails->selectionModel()->selectedRows(0))
        tableSelected.append(index.row());
    const int tableCurrent = listImagesDetails->currentRow();

    listImages->setUpdatesEnabled(false);
    listImagesDetails->setUpdatesEnabled(false);
    listImages->clear();
    // The table's cells hold nothing of a photo (they read the shared items), so they stay;
    // only the number of rows follows the list.
    const int count = int(Images->Images.size());
    listImagesDetails->setRowCount(count);

    const int viewType = ReadSettingInt(ViewTypeKey, 2);
    static const int hints[] = {0, 70, 100, 165};
    const int hint = viewType >= 1 && viewType <= 3 ? hints[viewType] : 0;
    for (int row = 0; row < count; ++row) {
        SImageRecord& record = Images->Images[row];
        auto* item = new QListWidgetItem(viewType == 0 ? QDir::toNativeSeparators(record.Path) : record.BaseName);
        item->setFlags(item->flags() | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
        if (hint > 0) {
            item->setSizeHint(QSize(hint, hint));
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
        listImages->insertItem(row, item);
        record.ListIndex = row;
    }

    listImages->AssignThumbnails();
    listImages->UpdateToolTips();
    // Makes the table's cells, which read their texts from the shared items.
    listImagesDetails->AssignThumbnails();
    listImagesDetails->UpdateToolTips();

    if (keepSelection) {
        if (listCurrent >= 0 && listCurrent < count)
            listImages->setCurrentRow(listCurrent, QItemSelectionModel::NoUpdate);
        for (int row : std::as_const(listSelected)) {
            if (QListWidgetItem* item = listImages->item(row))
                item->setSelected(true);
        }
        SelectTableRows(tableSelected, tableCurrent);
    }
    listImages->setUpdatesEnabled(true);
    listImagesDetails->setUpdatesEnabled(true);
    Rebuilding = false;

    if (!RefusedFiles.isEmpty()) {
        CDialogUnsupportedFormat dialog(this);
        dialog.SetFiles(RefusedFiles);
        dialog.exec();
        RefusedFiles.clear();
    }
    emit SignalReloadThumbsInPanel2(newlySelectedItem);
}

// ---- removal and reordering

void CMainPanel1::MarkChangedWithUndo()
{
    PanelChanged = true;
    CUndoGuard(States).Record(0);
}

void CMainPanel1::ClearPreviewPhoto()
{
    Profile->CurrentPhotoPath.clear();
    Profile->CurrentPhotoRow = 0;
    scrollImage->ClearPath();
    scrollImage->Clear();
    scrollImage->ShowPlaceholder();
}

void CMainPanel1::RemoveSelectedPhotos()
{
    const int count = int(Images->Images.size());
    if (count == 0)
        return;
    const QList<int> selected = SelectedRowsOfVisibleView();
    if (selected.isEmpty()) {
        QMessageBox::warning(this, QString(), tr("No photos selected"), QMessageBox::Ok);
        return;
    }
    if (QMessageBox::question(this, QString(), tr("Remove selected photo(s) from the list?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;

    int removed = 0;
    for (int row : selected) {
        if (row < 0 || row >= count)
            continue;
        Images->Images.removeAt(row - removed);
        listImages->RemoveItem(row - removed);
        ++removed;
    }
    const int next = RowSelection::AfterRemoval(selected, count);
    RefreshLists(false, qMax(0, next));

    if (next >= 0) {
        listImages->setCurrentRow(next);
        listImagesDetails->setCurrentCell(next, 0);
        Profile->CurrentPhotoPath = Images->Images.at(next).Path;
        Profile->CurrentPhotoRow = next;
    } else {
        ClearPreviewPhoto();
    }
    TimerPreview->start(500);
    MarkChangedWithUndo();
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
    Images->Images.clear();
    listImages->RemoveAll();
    RefreshLists(false, 0);
    ClearPreviewPhoto();
    MarkChangedWithUndo();
    emit SignalChanges();
    emit SignalListImagesChanged();
}

void CMainPanel1::ListThumbDragDropPanel1(ListDragDrop listDragDrop)
{
    if (listDragDrop.isEmpty())
        return;
    const RowSelection::SRowRange moved = RowSelection::AfterDrop(listDragDrop, int(Images->Images.size()));
    for (const SDragDrop& move : std::as_const(listDragDrop))
        Images->MoveImage(move.from, move.to);
    RefreshLists(false, 0);
    listImagesDetails->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);

    const int first = qMax(0, moved.first);
    Rebuilding = true;
    listImages->clearSelection();
    listImages->setCurrentRow(first, QItemSelectionModel::NoUpdate);
    QList<int> rows;
    for (int row = moved.first; row < moved.first + moved.count; ++row) {
        listImages->item(row)->setSelected(true);
        rows.append(row);
    }
    SelectTableRows(rows, first);
    Rebuilding = false;

    if (moved.first >= 0) {
        Profile->CurrentPhotoPath = Images->Images.at(first).Path;
        Profile->CurrentPhotoRow = first;
    }
    TimerPreview->start(500);
    MarkChangedWithUndo();
    emit SignalChanges();
    emit SignalListImagesChanged();
}

void CMainPanel1::ListThumbDetailsSort(ListInt listIdx)
{
    QHeaderView* header = listImagesDetails->horizontalHeader();
    Profile->Step1.SortColumn = header->sortIndicatorSection();
    Profile->Step1.SortOrder = int(header->sortIndicatorOrder());
    QList<int> selected;
    for (const QModelIndex& index : listImagesDetails->selectionModel()->selectedRows(0))
        selected.append(index.row());
    const int current = listImagesDetails->currentRow();

    Images->ReorderImages(listIdx);
    listImages->AssignThumbnails();
    listImagesDetails->AssignThumbnails();
    RefreshLists(false, 0);
    Rebuilding = true;
    SelectTableRows(selected, current);
    Rebuilding = false;

    MarkChangedWithUndo();
    emit SignalChanges();
    emit SignalListImagesChanged();
}

// ---- the preview

void CMainPanel1::OnSelectionActivity()
{
    if (Rebuilding)
        return;
    TimerPreview->start(500);
    emit SignalListImagesChanged();
}

void CMainPanel1::StartPreview()
{
    StartPreview(false);
}

void CMainPanel1::StartPreview(bool keepSelectedImage)
{
    const int row = CurrentRowOfVisibleView();
    const int count = int(Images->Images.size());
    if (!keepSelectedImage) {
        if (count == 0 || row == -1) {
            Profile->CurrentPhotoPath.clear();
            Profile->CurrentPhotoRow = 0;
        } else if (row < count) {
            Profile->CurrentPhotoPath = Images->Images.at(row).Path;
            Profile->CurrentPhotoRow = row;
        }
    }
    if (row == -1 || row >= count || Images->Images.at(row).Path == scrollImage->Path())
        return;
    scrollImage->ClearFilters();
    scrollImage->StartPreview(Profile->CurrentPhotoPath);
}

void CMainPanel1::ShowPreviewOrPlaceholder()
{
    if (checkShowPreview->isChecked()) {
        scrollImage->StartPreview(Profile->CurrentPhotoPath);
    } else {
        scrollImage->Clear();
        scrollImage->ShowPlaceholder();
    }
}

void CMainPanel1::on_checkShowPreview_toggled(bool checked)
{
    Profile->Step1.Step1Preview = checked;
    scrollImage->SetPreviewEnabled(checked);
    WriteSettingInt(ShowPreviewKey, checked ? 1 : 0);
    if (checked)
        scrollImage->ClearPath();
    ShowPreviewOrPlaceholder();
    const CUndoGuard suspend(States);
    PanelChanged = true;
    emit SignalChanges();
}

void CMainPanel1::SetShowPreviewBox(bool checked)
{
    // The page sets the box from the project or the settings: that is no change of the person's.
    const QSignalBlocker quiet(checkShowPreview);
    checkShowPreview->setChecked(checked);
}

void CMainPanel1::UpdateZoomText(int percent)
{
    textZoomPercent->setText(QString::number(percent) + QLatin1Char('%'));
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
    TimerHideAddPhotoTip->start(0);
    TimerHideStep2Tip->start(0);
    QWidget::hideEvent(event);
}

void CMainPanel1::resizeEvent(QResizeEvent* event)
{
    LogDebug(QStringLiteral("CMainPanel1::resizeEvent"));
    QWidget::resizeEvent(event);
    listImages->ResetVisibleRange();
    listImagesDetails->ResetVisibleRange();
    TimerHideAddPhotoTip->start(0);
    TimerHideStep2Tip->start(0);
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
    if (Profile->LaunchCount <= 2 && !AddPhotoTipShown) {
        AddPhotoTip->SetShape(CreateTipBalloonPath(1));
        AddPhotoTip->SetText({tr("Add the photos you want to edit")});
        AddPhotoTip->resize(247, 55);
        AddPhotoTip->move(buttonAddPhotos->mapTo(this, QPoint(0, 0)) - QPoint(215, 20));
        AddPhotoTip->show();
        AddPhotoTip->raise();
        TimerHideAddPhotoTip->start(15000);
        AddPhotoTipShown = true;
    }
    TimerShowAddPhotoTip->stop();
}

void CMainPanel1::ShowStep2Tip()
{
    if (Profile->LaunchCount <= 2 && !Step2TipShown) {
        Step2Tip->SetShape(CreateTipBalloonPath(2));
        Step2Tip->SetText({tr("Go to Step 2 and define the edits you want to apply to your photos")});
        Step2Tip->resize(200, 80);
        Step2Tip->move(width() / 2 - 10, 0);
        Step2Tip->show();
        Step2Tip->raise();
        TimerHideStep2Tip->start(15000);
        Step2TipShown = true;
    }
    TimerShowStep2Tip->stop();
}

void CMainPanel1::MakeAddPhotoTipInvisible()
{
    if (AddPhotoTip)
        AddPhotoTip->hide();
    TimerHideAddPhotoTip->stop();
}

void CMainPanel1::MakeStep2TipInvisible()
{
    if (Step2Tip)
        Step2Tip->hide();
    TimerHideStep2Tip->stop();
}
