#include "step2/MainPanel2.h"

#include "gui/ImageCache.h"
#include "gui/TextWidget.h"
#include "listview/ListThumb.h"
#include "model/FiltersEnum.h"
#include "model/FormatsEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/PanelNaming.h"
#include "model/SettingsStore.h"
#include "model/SharedTexts.h"
#include "model/StatesList.h"
#include "model/UndoGuard.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "preview/ControlImage.h"
#include "step2/DialogFilterSelection.h"
#include "step2/FilterSettings.h"
#include "step2/FilterListRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int AllPreviewsDelay = 2000;

// Previews are started by single-shot timers so that a burst of changes starts one preview.
QTimer* MakeTimer(QObject* owner, bool singleShot)
{
    auto* timer = new QTimer(owner);
    timer->setSingleShot(singleShot);
    return timer;
}

QCommandLinkButton* MakeIconButton(QWidget* parent, const char* name)
{
    auto* button = new QCommandLinkButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(30, 35);
    button->setText(QString());
    button->setIconSize(QSize(16, 16));
    return button;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int minimumWidth)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Never narrower than its words: a translated text may be longer than the English one.
    button->setMinimumWidth(std::max(minimumWidth, button->sizeHint().width()));
    return button;
}

}

CMainPanel2::CMainPanel2(QWidget* parent)
    : QWidget(parent)
    , Edits(CListFilters::GetInstance(), CStatesList::GetInstance())
{
    LogDebug(QStringLiteral("CMainPanel2::CMainPanel2"));
    Profile = CUserProfile::GetInstance();
    Images = CListImages::GetInstance();
    Filters = CListFilters::GetInstance();
    Formats = CFormatsEnum::GetInstance();
    Catalogue = CFiltersEnum::GetInstance();
    States = CStatesList::GetInstance();
    ImageCache = CImageCache::GetInstance();
    RefreshingPanel = false;
    setObjectName(QStringLiteral("CMainPanel2"));

    BuildForm();

    // Both preview pages are shown once, so each has its size before the first preview.
    stackedWidget->setCurrentIndex(1);
    stackedWidget->setCurrentIndex(0);

    TipAddFilter = new CTextWidget(this);
    TipAddFilter->setObjectName(QStringLiteral("tipAddFilter"));
    TipAddFilter->hide();
    TipStep3 = new CTextWidget(this);
    TipStep3->setObjectName(QStringLiteral("tipStep3"));
    TipStep3->hide();

    TimerCurrentPreview = MakeTimer(this, true);
    TimerAllPreviews = MakeTimer(this, true);
    TimerCleanUp = MakeTimer(this, true);
    TimerResizePreview = MakeTimer(this, true);
    TimerHideAddFilterTip = MakeTimer(this, false);
    TimerHideStep3Tip = MakeTimer(this, false);
    TimerAddFilterTip = MakeTimer(this, false);
    TimerAddFilterTip->setObjectName(QStringLiteral("timerAddFilterTip"));
    TimerStep3Tip = MakeTimer(this, false);

    AddFilterTipShown = false;
    Step3TipShown = false;
    PanelChanged = false;
    FirstShow = false;
    CleanFiltered = true;
}

CMainPanel2::~CMainPanel2()
{
    delete TipAddFilter;
    delete TipStep3;
}

void CMainPanel2::BuildForm()
{
    resize(733, 550);
    auto* grid = new QGridLayout(this);

    // ---- the filter list and its buttons
    groupFilter = new QWidget(this);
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
    buttonAddFilter = MakeButton(groupFilter, "buttonAddFilter", tr("Add Filter"), 85);
    buttonRemoveFilters = MakeButton(groupFilter, "buttonRemoveFilters", tr("Remove"), 85);
    buttonEditFilters = MakeButton(groupFilter, "buttonEditFilters", tr("Edit"), 85);
    buttons->addWidget(buttonAddFilter);
    buttons->addWidget(buttonRemoveFilters);
    buttons->addWidget(buttonEditFilters);
    buttons->addStretch(1);
    filterGrid->addLayout(buttons, 0, 1);
    grid->addWidget(groupFilter, 1, 0);

    // ---- the previews
    groupPreview = new QWidget(this);
    groupPreview->setObjectName(QStringLiteral("groupPreview"));
    auto* previewBox = new QVBoxLayout(groupPreview);
    previewBox->setContentsMargins(0, 0, 0, 0);
    auto* controls = new QHBoxLayout;
    checkShowPreview = new QCheckBox(tr("Sh&ow preview"), groupPreview);
    checkShowPreview->setObjectName(QStringLiteral("checkShowPreview"));
    buttonMaxZoomFilters = MakeIconButton(groupPreview, "buttonMaxZoomFilters");
    buttonMaxZoomFilters->setToolTip(tr("Zoom to fit"));
    buttonMinZoomFilters = MakeIconButton(groupPreview, "buttonMinZoomFilters");
    buttonMinZoomFilters->setToolTip(tr("Zoom to 100%"));
    textZoomPercent = new QLabel(groupPreview);
    textZoomPercent->setObjectName(QStringLiteral("textZoomPercent"));
    textZoomPercent->setFixedWidth(40);
    textZoomPercent->setEnabled(false);
    textZoomPercent->setAlignment(Qt::AlignCenter);
    buttonZoomInFilters = MakeIconButton(groupPreview, "buttonZoomInFilters");
    buttonZoomInFilters->setToolTip(tr("Zoom in"));
    buttonZoomOutFilters = MakeIconButton(groupPreview, "buttonZoomOutFilters");
    buttonZoomOutFilters->setToolTip(tr("Zoom out"));
    buttonSwitchView = MakeButton(groupPreview, "buttonSwitchView", tr("S&witch View"), 90);
    controls->addWidget(checkShowPreview);
    controls->addSpacing(10);
    controls->addWidget(buttonMaxZoomFilters);
    controls->addWidget(buttonMinZoomFilters);
    controls->addWidget(textZoomPercent);
    controls->addWidget(buttonZoomInFilters);
    controls->addWidget(buttonZoomOutFilters);
    controls->addStretch(1);
    controls->addWidget(buttonSwitchView);
    previewBox->addLayout(controls);

    stackedWidget = new QStackedWidget(groupPreview);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    for (int page = 0; page < 2; ++page) {
        auto* holder = new QWidget(stackedWidget);
        auto* box = new QVBoxLayout(holder);
        box->setContentsMargins(5, 5, 5, 5);
        auto* view = new CControlImage(holder);
        view->setObjectName(page == 0 ? QStringLiteral("scrollImageFilters") : QStringLiteral("scrollImageOriginal"));
        view->setMinimumHeight(200);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setWidgetResizable(true);
        view->setAlignment(Qt::AlignCenter);
        auto* contents = new QWidget;
        view->setWidget(contents);
        auto* label = new QLabel(contents);
        label->setObjectName(page == 0 ? QStringLiteral("viewImageFilters") : QStringLiteral("viewImageOriginal"));
        label->setAlignment(Qt::AlignCenter);
        box->addWidget(view);
        stackedWidget->addWidget(holder);
        if (page == 0) {
            scrollImageFilters = view;
            viewImageFilters = label;
        } else {
            scrollImageOriginal = view;
            viewImageOriginal = label;
        }
    }
    previewBox->addWidget(stackedWidget, 1);
    grid->addWidget(groupPreview, 1, 1, 2, 1);

    // ---- the naming preset
    groupNames = new QWidget(this);
    groupNames->setObjectName(QStringLiteral("groupNames"));
    groupNames->setFixedSize(280, 120);
    auto* names = new QGridLayout(groupNames);
    names->setContentsMargins(0, 10, 0, 0);
    textPreset = new QLabel(tr("Preset"), groupNames);
    textPreset->setObjectName(QStringLiteral("textPreset"));
    textPreset->setFixedWidth(55);
    textPreview = new QLabel(tr("Preview"), groupNames);
    textPreview->setObjectName(QStringLiteral("textPreview"));
    textPreview->setFixedWidth(55);
    comboPreset = new QComboBox(groupNames);
    comboPreset->setObjectName(QStringLiteral("comboPreset"));
    editPreview = new QLineEdit(groupNames);
    editPreview->setObjectName(QStringLiteral("editPreview"));
    editPreview->setReadOnly(true);
    editPreview->setEnabled(false);
    buttonCustom = MakeIconButton(groupNames, "buttonCustom");
    buttonCustom->setToolTip(tr("Edit Names"));
    names->addWidget(textPreset, 0, 0);
    names->addWidget(comboPreset, 0, 1);
    names->addWidget(buttonCustom, 0, 2);
    names->addWidget(textPreview, 1, 0);
    names->addWidget(editPreview, 1, 1, 1, 2);
    names->setRowStretch(2, 1);
    grid->addWidget(groupNames, 2, 0);

    // ---- the photo strip
    listThumbnails = new CListThumb(this);
    listThumbnails->setObjectName(QStringLiteral("listThumbnails"));
    listThumbnails->setFixedHeight(90);
    grid->addWidget(listThumbnails, 3, 0, 1, 2);
    grid->setRowStretch(1, 1);

    setTabOrder(listThumbnails, listFilters);
    setTabOrder(listFilters, buttonAddFilter);
    setTabOrder(buttonAddFilter, buttonRemoveFilters);
    setTabOrder(buttonRemoveFilters, buttonEditFilters);
    setTabOrder(buttonEditFilters, comboPreset);
    setTabOrder(comboPreset, buttonCustom);
    setTabOrder(buttonCustom, editPreview);
    setTabOrder(editPreview, stackedWidget);
    setTabOrder(stackedWidget, scrollImageFilters);
    setTabOrder(scrollImageFilters, checkShowPreview);
    setTabOrder(checkShowPreview, buttonMaxZoomFilters);
    setTabOrder(buttonMaxZoomFilters, buttonMinZoomFilters);
    setTabOrder(buttonMinZoomFilters, buttonZoomInFilters);
    setTabOrder(buttonZoomInFilters, buttonZoomOutFilters);
    setTabOrder(buttonZoomOutFilters, buttonSwitchView);
    setTabOrder(buttonSwitchView, scrollImageOriginal);

    connect(buttonAddFilter, &QPushButton::clicked, this, &CMainPanel2::on_buttonAddFilter_clicked);
    connect(buttonRemoveFilters, &QPushButton::clicked, this, &CMainPanel2::on_buttonRemoveFilters_clicked);
    connect(buttonEditFilters, &QPushButton::clicked, this, &CMainPanel2::on_buttonEditFilters_clicked);
    connect(listFilters, &QListWidget::customContextMenuRequested, this,
            &CMainPanel2::on_listFilters_customContextMenuRequested);
    connect(listFilters, &QListWidget::itemChanged, this, &CMainPanel2::on_listFilters_itemChanged);
    connect(listFilters, &QListWidget::itemDoubleClicked, this, &CMainPanel2::on_listFilters_itemDoubleClicked);
    connect(comboPreset, qOverload<int>(&QComboBox::activated), this, &CMainPanel2::on_comboPreset_activated);
    connect(buttonCustom, &QPushButton::clicked, this, &CMainPanel2::on_buttonCustom_clicked);
    // The box's state, not the click: a keyboard or a screen reader may change it too.
    connect(checkShowPreview, &QCheckBox::toggled, this, &CMainPanel2::on_checkShowPreview_toggled);
    connect(stackedWidget, &QStackedWidget::currentChanged, this, &CMainPanel2::on_stackedWidget_currentChanged);
    connect(buttonSwitchView, &QPushButton::clicked, this, &CMainPanel2::on_buttonSwitchView_clicked);
    connect(buttonMaxZoomFilters, &QPushButton::clicked, this, &CMainPanel2::on_buttonMaxZoomFilters_clicked);
    connect(buttonMinZoomFilters, &QPushButton::clicked, this, &CMainPanel2::on_buttonMinZoomFilters_clicked);
    connect(buttonZoomInFilters, &QPushButton::clicked, this, &CMainPanel2::on_buttonZoomInFilters_clicked);
    connect(buttonZoomOutFilters, &QPushButton::clicked, this, &CMainPanel2::on_buttonZoomOutFilters_clicked);
    connect(listThumbnails, &QListWidget::itemSelectionChanged, this,
            &CMainPanel2::on_listThumbnails_itemSelectionChanged);
}

void CMainPanel2::SetUpPreview(CControlImage* view, QLabel* label)
{
    label->setBackgroundRole(QPalette::Base);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    view->SetViewLabel(label);
    view->setStyleSheet(Profile->ThemeId != 0 ? QStringLiteral("background-color: rgb( 30, 30, 30 );")
                                              : QStringLiteral("background-color: rgb( 255, 255, 255 );"));
}

void CMainPanel2::Init()
{
    LogDebug(QStringLiteral("CMainPanel2::Init"));
    const Qt::ConnectionType queued = Qt::QueuedConnection;
    connect(TimerCurrentPreview, &QTimer::timeout, this, &CMainPanel2::StartCurrentPreview, queued);
    connect(TimerAllPreviews, &QTimer::timeout, this, &CMainPanel2::StartAllPreviews, queued);
    connect(TimerCleanUp, &QTimer::timeout, this, qOverload<>(&CMainPanel2::CleanUp), queued);
    connect(TimerResizePreview, &QTimer::timeout, this, &CMainPanel2::OnTimerResizePreview, queued);
    connect(TimerHideAddFilterTip, &QTimer::timeout, this, &CMainPanel2::MakeAddFilterTipInvisible, queued);
    connect(TimerHideStep3Tip, &QTimer::timeout, this, &CMainPanel2::MakeStep3TipInvisible, queued);
    connect(TimerAddFilterTip, &QTimer::timeout, this, &CMainPanel2::ShowAddFilterTip, queued);
    connect(TimerStep3Tip, &QTimer::timeout, this, &CMainPanel2::ShowStep3Tip, queued);
    connect(scrollImageOriginal, &CControlImage::UpdateZoomPercent, this, &CMainPanel2::UpdateZoomText, queued);
    connect(scrollImageFilters, &CControlImage::UpdateZoomPercent, this, &CMainPanel2::UpdateZoomText, queued);

    // The filter list.
    const bool dark = Profile->ThemeId != 0;
    listFilters->Initialize(LISTTHUMB_TYPE_FILTERS, dark, false);
    listFilters->setIconSize(QSize(32, 32));
    listFilters->AddImageOverlay(QStringLiteral("Add.png"), false, 0, 0, false, SListOverlay::Centre);
    listFilters->SetIconSheet(QStringLiteral("Icons-Filters-32.png"), false, 0);
    listFilters->SetViewType(0);
    listFilters->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listFilters->setDragDropOverwriteMode(true);
    connect(listFilters, &CListThumb::Clicked, this, &CMainPanel2::ListThumbClicked);
    RegisterListThumbTypes();
    connect(listFilters, &CListThumb::SignalDragDropPanel2, this, &CMainPanel2::ListThumbDragDropPanel2, queued);

    // The photo strip shares the thumbnail lock of the Step 1 lists.
    listThumbnails->Initialize(LISTTHUMB_TYPE_IMAGETHUMBS, dark, false);
    listThumbnails->ptrMutex = &Profile->ThumbnailMutex;
    listThumbnails->setIconSize(QSize(64, 64));
    listThumbnails->AddImageOverlay(QStringLiteral("Overlay-Symbol.png"), true, -5, -5, true,
                                    SListOverlay::BottomRight);
    listThumbnails->SetIconSheet(QStringLiteral("Icons-Formats-64.png"), false, 1);
    listThumbnails->InitThread();
    listThumbnails->SetViewType(2);
    // The strip only chooses the photo; its order is the Step 1 list's.
    listThumbnails->setDragDropMode(QAbstractItemView::NoDragDrop);

    SetUpPreview(scrollImageOriginal, viewImageOriginal);
    scrollImageOriginal->SetLinkedView(scrollImageFilters);
    SetUpPreview(scrollImageFilters, viewImageFilters);
    scrollImageFilters->SetPrimary(true);
    scrollImageFilters->SetLinkedView(scrollImageOriginal);

    comboPreset->clear();
    comboPreset->addItem(tr("Keep Unchanged"));
    comboPreset->addItem(tr("Rename to Folder's Name"));
    comboPreset->addItem(tr("Rename to Photo's Date"));
    comboPreset->addItem(tr("Custom Defined"));
    comboPreset->setCurrentIndex(0);

    // The stored choice of the box is applied as a click would, but an untouched project is
    // not a changed one: the page's changed flag stays as it was.
    const bool wasChanged = PanelChanged;
    SetShowPreviewBox(ReadSettingInt(QString::fromLatin1(ShowPreviewKey), 1) != 0);
    scrollImageFilters->SetPreviewEnabled(checkShowPreview->isChecked());
    scrollImageOriginal->SetPreviewEnabled(checkShowPreview->isChecked());
    on_checkShowPreview_toggled(checkShowPreview->isChecked());
    PanelChanged = wasChanged;

    ResetRenameSettings();
    UpdateRenamePreview();
    SetButtonIcons();
    FilterIconSheet = ImageCache->GetImage(QStringLiteral("Icons-Filters-32.png"), false, false);
    FilterIconGrid = QSize(FilterIconSheet.width() / 32, FilterIconSheet.height() / 32);

    scrollImageFilters->ClearPath();
    scrollImageFilters->ShowPlaceholder();
    scrollImageOriginal->ShowPlaceholder();
}

void CMainPanel2::SetButtonIcons()
{
    const QImage strip = ImageCache->GetImage(QStringLiteral("Icons-Minimal.png"), true, true);
    const struct
    {
        QCommandLinkButton* button;
        int column;
        int row;
    } tiles[] = {{buttonMaxZoomFilters, 0, 0}, {buttonMinZoomFilters, 1, 0}, {buttonZoomInFilters, 2, 0},
                 {buttonZoomOutFilters, 3, 0}, {buttonCustom, 4, 1}};
    for (const auto& tile : tiles) {
        tile.button->setIcon(QIcon(StripTile(strip, 2, tile.column, tile.row)));
        tile.button->setIconSize(QSize(16, 16));
    }
}

void CMainPanel2::SetSwitchingFlag(bool* flag)
{
    SwitchingFlag = flag;
    scrollImageFilters->SetSwitchingFlag(flag);
    scrollImageOriginal->SetSwitchingFlag(flag);
}

void CMainPanel2::ClearFilterList()
{
    const QSignalBlocker blocker(listFilters);
    listFilters->clear();
}

// ---- page operations of the main window

void CMainPanel2::RefreshPanel()
{
    const bool show = Profile->Step2.Step2Preview;
    SetShowPreviewBox(show);
    scrollImageFilters->SetPreviewEnabled(show);
    scrollImageOriginal->SetPreviewEnabled(show);
    if (!show || Images->Images.isEmpty()) {
        scrollImageFilters->ShowPlaceholder();
        scrollImageOriginal->ShowPlaceholder();
    }
    comboPreset->setCurrentIndex(qBound(0, int(Profile->Step2.PresetRename), 3));
    Profile->Rename.PresetPattern = Profile->Step2.PresetRename;
    if (!(States->Suspended && !Images->Images.isEmpty()))
        UpdateRenamePreview();
    RebuildFilterList();
    RebuildPhotoStrip(0);
}

void CMainPanel2::ResetPanel()
{
    RemoveAllFilters(false);
    comboPreset->setCurrentIndex(0);
    Profile->Rename.PresetPattern = 0;
    Profile->Step2.PresetRename = comboPreset->currentIndex();
    ResetRenameSettings();
    UpdateRenamePreview();
    const bool show = ReadSettingInt(QString::fromLatin1(ShowPreviewKey), 1) != 0;
    SetShowPreviewBox(show);
    Profile->Step2.Step2Preview = show;
    // The views follow the box, as everywhere else on the page.
    scrollImageFilters->SetPreviewEnabled(show);
    scrollImageOriginal->SetPreviewEnabled(show);
    RebuildPhotoStrip(0);
    const bool keepFiltered = CleanFiltered;
    CleanUp(true);
    CleanFiltered = keepFiltered;
    PanelChanged = false;
    emit UnsignalChanges();
}

void CMainPanel2::UnsignalPanelChanged()
{
    PanelChanged = false;
    emit UnsignalChanges();
}

void CMainPanel2::SignalPanelChanged(uint8_t tag)
{
    LogDebug(QStringLiteral("CMainPanel2::SignalPanelChanged"));
    CUndoGuard(States).Record(tag);
    MarkPanelChanged();
}

void CMainPanel2::MarkPanelChanged()
{
    PanelChanged = true;
    emit SignalChanges();
}

// ---- the filter list

// Filling a row changes its data several times before its check box is set; the list's
// signals are held meanwhile, so no record passes through a cleared Active flag and a rebuild
// records nothing, whoever calls it.
void CMainPanel2::RebuildFilterList()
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

QList<int> CMainPanel2::SelectedRows() const
{
    QList<int> rows;
    for (int row = 0; row < listFilters->count(); ++row)
        if (listFilters->item(row)->isSelected())
            rows.append(row);
    return rows;
}

void CMainPanel2::Warn(const QString& text)
{
    QMessageBox::warning(this, QString(), text, QMessageBox::Ok);
}

bool CMainPanel2::Ask(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::NoButton);
    return box.exec() == QMessageBox::Yes;
}

void CMainPanel2::ShowListEdit(const SFilterListEdit& edit, bool listChanged)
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
    TimerAllPreviews->start(AllPreviewsDelay);
    MarkPanelChanged();
    if (listChanged)
        emit SignalListFiltersChanged();
}

void CMainPanel2::CancelFilteredPreview()
{
    scrollImageFilters->CancelPreview();
}

bool CMainPanel2::ChooseFilter(QString& name)
{
    CDialogFilterSelection selection(this);
    if (selection.exec() == 0)
        return false;
    name = selection.ChosenName;
    return true;
}

bool CMainPanel2::RunFilterSettings(SFilterRecord& record)
{
    // The photo the previews show; an empty record when it is not in the list.
    SImageRecord photo;
    int row = PreviewPhotoRow();
    if (row < 0 && !Images->Images.isEmpty()) {
        // Asked for before the page chose its first preview: the photo it is about to show,
        // so that sizes start from that photo and not from the no-photo defaults.
        row = std::clamp(listThumbnails->currentRow(), 0, int(Images->Images.size()) - 1);
        Profile->CurrentPhotoPath = Images->Images.at(row).Path;
        Profile->CurrentPhotoRow = row;
    }
    if (row >= 0)
        photo = Images->Images.at(row);
    return CFilterSettings::EditFilter(this, record, photo, SwitchingFlag);
}

void CMainPanel2::on_buttonAddFilter_clicked()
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
    TimerHideAddFilterTip->start(0);
    TimerStep3Tip->start(2000);
}

void CMainPanel2::EditFilter(int filterIndex)
{
    const int index = filterIndex == -1 ? listFilters->currentRow() : filterIndex;
    if (index < 0 || index >= Filters->Filters.size()) {
        Warn(tr("No filter selected"));
        return;
    }
    SFilterRecord copy = Filters->Filters.at(index);
    if (!RunFilterSettings(copy))
        return;
    ShowListEdit(Edits.Replace(index, copy), false);
}

void CMainPanel2::EditFilter()
{
    EditFilter(-1);
}

void CMainPanel2::DuplicateFilters()
{
    const QList<int> selected = SelectedRows();
    if (selected.isEmpty()) {
        Warn(tr("No filter selected"));
        return;
    }
    ShowListEdit(Edits.Duplicate(selected), true);
}

void CMainPanel2::MoveFilterUp()
{
    const QList<int> selected = SelectedRows();
    if (selected.isEmpty()) {
        Warn(tr("No filter selected"));
        return;
    }
    ShowListEdit(Edits.MoveUp(selected), true);
}

void CMainPanel2::MoveFilterDown()
{
    const QList<int> selected = SelectedRows();
    if (selected.isEmpty()) {
        Warn(tr("No filter selected"));
        return;
    }
    ShowListEdit(Edits.MoveDown(selected), true);
}

void CMainPanel2::RemoveSelectedFilters()
{
    // No render of the old list may be rerun, whatever the answer.
    CancelFilteredPreview();
    const QList<int> selected = SelectedRows();
    if (selected.isEmpty()) {
        Warn(tr("No filter selected"));
        // The cancelled render shows the list again.
        TimerAllPreviews->start(AllPreviewsDelay);
        return;
    }
    bool remove = false;
    {
        // Nothing that happens while the question is open is a step of its own.
        const CUndoGuard asking(States);
        remove = Ask(tr("Remove selected filter(s)?"));
    }
    if (!remove) {
        TimerAllPreviews->start(AllPreviewsDelay);
        return;
    }
    ShowListEdit(Edits.Remove(selected), true);
}

void CMainPanel2::RemoveAllFilters(bool showWarning)
{
    if (Filters->IsEmpty())
        return;
    if (showWarning && !Ask(tr("Remove all filters?")))
        return;
    CancelFilteredPreview();
    ShowListEdit(Edits.RemoveAll(), true);
}

void CMainPanel2::RemoveAllFilters()
{
    RemoveAllFilters(true);
}

void CMainPanel2::ListThumbClicked()
{
    if (listFilters->count() == 0)
        on_buttonAddFilter_clicked();
}

// A drop that moved nothing (files from outside, nothing selected) changes nothing.
void CMainPanel2::ListThumbDragDropPanel2(ListDragDrop listDragDrop)
{
    ShowListEdit(Edits.Drop(listDragDrop), false);
}

void CMainPanel2::on_buttonRemoveFilters_clicked()
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("menuRemoveFilters"));
    menu.addAction(tr("Remove Selected"), this, &CMainPanel2::RemoveSelectedFilters)
        ->setObjectName(QStringLiteral("actionRemoveSelected"));
    menu.addAction(tr("Remove All"), this, qOverload<>(&CMainPanel2::RemoveAllFilters))
        ->setObjectName(QStringLiteral("actionRemoveAll"));
    menu.exec(buttonRemoveFilters->mapToGlobal(buttonRemoveFilters->contentsRect().bottomLeft()));
}

void CMainPanel2::on_buttonEditFilters_clicked()
{
    EditFilter(-1);
}

void CMainPanel2::on_listFilters_customContextMenuRequested()
{
    const bool any = !SelectedRows().isEmpty();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("menuFilters"));
    auto add = [&menu, any](const QString& text, const char* name, bool needsRow, auto slot, CMainPanel2* page) {
        QAction* action = menu.addAction(text, page, slot);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(any || !needsRow);
    };
    add(tr("&Edit"), "actionEdit", true, qOverload<>(&CMainPanel2::EditFilter), this);
    menu.addSeparator();
    add(tr("&Add Filter"), "actionAddFilter", false, &CMainPanel2::on_buttonAddFilter_clicked, this);
    menu.addSeparator();
    add(tr("Remove &Selected"), "actionRemoveSelected", true, &CMainPanel2::RemoveSelectedFilters, this);
    add(tr("Remove A&ll"), "actionRemoveAll", false, qOverload<>(&CMainPanel2::RemoveAllFilters), this);
    menu.addSeparator();
    add(tr("&Duplicate"), "actionDuplicate", true, &CMainPanel2::DuplicateFilters, this);
    menu.addSeparator();
    add(tr("Move &Up"), "actionMoveUp", true, &CMainPanel2::MoveFilterUp, this);
    add(tr("Move D&own"), "actionMoveDown", true, &CMainPanel2::MoveFilterDown, this);
    menu.exec(QCursor::pos());
}

void CMainPanel2::on_listFilters_itemChanged(QListWidgetItem* item)
{
    // A row's data also change when the list redraws its icon or tooltip; only a box that
    // changed is an edit.
    const SFilterListEdit edit = Edits.SetActive(listFilters->row(item), item->checkState() == Qt::Checked);
    if (!edit.Changed)
        return;
    if (!RefreshingPanel && !States->Suspended)
        TimerAllPreviews->start(AllPreviewsDelay);
    MarkPanelChanged();
    emit SignalListFiltersChanged();
}

void CMainPanel2::on_listFilters_itemDoubleClicked(QListWidgetItem* item)
{
    EditFilter(listFilters->row(item));
}

void CMainPanel2::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Insert: on_buttonAddFilter_clicked(); break;
    case Qt::Key_Return: EditFilter(-1); break;
    case Qt::Key_Delete: RemoveSelectedFilters(); break;
    default: break;
    }
    QWidget::keyPressEvent(event);
}
