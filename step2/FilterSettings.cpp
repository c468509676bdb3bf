#include "step2/FilterSettings.h"

#include "ui_FilterSettings.h"

#include "filters/FilterUI.h"
#include "filters/FilterWidgets.h"
#include "gui/ImageCache.h"
#include "model/FilterDescription.h"
#include "model/SettingsStore.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "preview/ZoomButtons.h"
#include "step2/HistoryKeys.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStackedWidget>

namespace {

const QString ShowPreviewKey = QStringLiteral("GUI/FilterSettings.ShowPreview");

// How long an overlay drag must pause before its values reach the settings widget.
const int OverlayPauseMs = 100;

// Filters edited on the photo at the fit zoom: no zoom buttons for them.
bool IsEditedOnPhoto(int32_t typeId)
{
    return typeId == FilterId::Text || typeId == FilterId::Logo || typeId == FilterId::Crop
           || typeId == FilterId::Resize;
}

}

CFilterSettings::CFilterSettings(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::FilterSettings)
    , settings(CUserProfile::GetInstance())
    , imageCache(CImageCache::GetInstance())
{
    RegisterFilterRecordMetaType();
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &CFilterSettings::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &CFilterSettings::reject);
    updateTimer.setSingleShot(true);
    connect(&updateTimer, &QTimer::timeout, this, &CFilterSettings::OnTimerUpdateControls,
            Qt::QueuedConnection);
    connect(ui->scrollFilter, &CControlImage::UpdateFilterInterface, this,
            &CFilterSettings::UpdateFilterInterface);
    historyKeys = new CHistoryKeys(this);
    connect(historyKeys, &CHistoryKeys::Undo, this, &CFilterSettings::on_buttonUndo_clicked);
    connect(historyKeys, &CHistoryKeys::Redo, this, &CFilterSettings::on_buttonRedo_clicked);
    SetupViews();
}

CFilterSettings::~CFilterSettings()
{
    // The widget goes first: it points at the views.
    delete widget;
    widget = nullptr;
    delete ui;
}

bool CFilterSettings::EditFilter(QWidget* parent, SFilterRecord& record, const SImageRecord& photo,
                                 const bool* switchingFlag)
{
    CFilterSettings dialog(parent);
    dialog.Record = record;
    dialog.Image = photo;
    if (switchingFlag)
        dialog.SetSwitchingFlag(switchingFlag);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    record = dialog.Record;
    return true;
}

QString CFilterSettings::HelpTopic(int32_t typeId)
{
    return FilterDescription::HelpTopic(typeId);
}

void CFilterSettings::SetSwitchingFlag(const bool* flag)
{
    ui->scrollFilter->SetSwitchingFlag(flag ? flag : &notSwitching);
    ui->scrollOriginal->SetSwitchingFlag(flag ? flag : &notSwitching);
}

// ---------------------------------------------------------------- set-up

void CFilterSettings::SetupViews()
{
    connect(ui->scrollOriginal, &CControlImage::UpdateZoomPercent, this,
            &CFilterSettings::UpdateZoomText, Qt::QueuedConnection);
    connect(ui->scrollFilter, &CControlImage::UpdateZoomPercent, this,
            &CFilterSettings::UpdateZoomText, Qt::QueuedConnection);
    FollowZoomState({ui->buttonMaxZoom, ui->buttonMinZoom, ui->buttonZoomIn, ui->buttonZoomOut},
                    {ui->scrollFilter, ui->scrollOriginal});

    const QString background = settings->ThemeId != 0
                                   ? QStringLiteral("background-color: rgb( 30, 30, 30 );")
                                   : QStringLiteral("background-color: rgb( 255, 255, 255 );");
    CControlImage* filtered = ui->scrollFilter;
    CControlImage* original = ui->scrollOriginal;

    ui->viewFilter->setBackgroundRole(QPalette::Base);
    ui->viewFilter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    filtered->SetViewLabel(ui->viewFilter);
    filtered->setStyleSheet(background);
    filtered->SetOverlayLabel(ui->viewWatermark);
    filtered->SetLinkedView(original);
    filtered->SetPrimary(true);
    filtered->SetOverlayMode(true);

    ui->viewOriginal->setBackgroundRole(QPalette::Base);
    ui->viewOriginal->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    original->SetViewLabel(ui->viewOriginal);
    original->setStyleSheet(background);
    original->SetLinkedView(filtered);
    SetSwitchingFlag(nullptr);

    const bool show = ReadSettingInt(ShowPreviewKey, 1) != 0;
    {
        const QSignalBlocker quiet(ui->checkShowPreview);
        ui->checkShowPreview->setChecked(show);
    }
    on_checkShowPreview_toggled(show);

    // At least 240 pixels wide; a page that needs more gets it.
    auto* layout = new QHBoxLayout(ui->widgetFilter);
    layout->setContentsMargins(0, 0, 0, 0);

    SetupIcons();
    UpdateHistoryButtons();
}

void CFilterSettings::SetupIcons()
{
    // Icons-Minimal holds two rows of 16-pixel tiles (32 at double size).
    const QImage strip = imageCache->GetImage(QStringLiteral("Icons-Minimal.png"), true, true);
    const struct {
        QPushButton* button;
        int column;
        int row;
    } tiles[] = {
        {ui->buttonZoomIn, 2, 0}, {ui->buttonZoomOut, 3, 0}, {ui->buttonMinZoom, 0, 0},
        {ui->buttonMaxZoom, 1, 0}, {ui->buttonUndo, 0, 1}, {ui->buttonRedo, 1, 1},
    };
    for (const auto& tile : tiles) {
        tile.button->setIcon(QIcon(StripTile(strip, 2, tile.column, tile.row)));
        tile.button->setIconSize(QSize(16, 16));
    }
}

// ---------------------------------------------------------------- running

int CFilterSettings::exec()
{
    if (!widget && !Prepare())
        return QDialog::Rejected;
    return QDialog::exec();
}

bool CFilterSettings::Prepare()
{
    if (widget)
        return true;
    const SFilterWidget made = CreateFilterWidget(Record.Id, ui->widgetFilter);
    if (!made)
        return false;
    widget = made.Settings;
    connect(made.Widget, SIGNAL(SaveState(SFilterRecord)), this, SLOT(SaveState(SFilterRecord)),
            Qt::QueuedConnection);
    QLayout* layout = ui->widgetFilter->layout();
    layout->addWidget(made.Widget);
    layout->setContentsMargins(made.Widget->contentsMargins());
    setWindowTitle(widget->FilterInfo.Name);
    setMinimumSize(810, 570);

    widget->ControlImageFiltered = ui->scrollFilter;
    widget->ControlImageOriginal = ui->scrollOriginal;
    widget->Image = Image;
    widget->ReadImageProperties();
    if (Record.ValueCount != 0)
        widget->Load(Record, true);
    else
        widget->Initialize();

    if (IsEditedOnPhoto(Record.Id)) {
        ui->buttonMaxZoom->hide();
        ui->buttonMinZoom->hide();
        ui->buttonZoomIn->hide();
        ui->buttonZoomOut->hide();
        ui->textZoomPercent->hide();
    }
    const bool hasPages = made.Widget->findChild<QStackedWidget*>() != nullptr;
    ui->widgetFilter->setContentsMargins(0, hasPages ? 0 : 25, 0, 0);
    return true;
}

void CFilterSettings::showEvent(QShowEvent* event)
{
    ui->scrollOriginal->ShowPlaceholder();
    ui->scrollFilter->ShowPlaceholder();
    // Shown once each way, so that both views start their previews.
    QStackedWidget* stack = ui->stackedWidget;
    const int shown = stack->currentIndex();
    stack->setCurrentIndex(shown == 0 ? 1 : 0);
    stack->setCurrentIndex(shown);
    QDialog::showEvent(event);
}

void CFilterSettings::on_stackedWidget_currentChanged(int index)
{
    CControlImage* view = index == 0 ? ui->scrollFilter : index == 1 ? ui->scrollOriginal : nullptr;
    if (!view)
        return;
    if (view->IsImageShown())
        view->UpdateView();
    else if (!Image.Path.isEmpty() && view->IsPreviewEnabled())
        view->StartPreview(Image.Path);
    else
        view->ShowPlaceholder();
}

void CFilterSettings::on_buttonSwitchView_clicked()
{
    ui->stackedWidget->setCurrentIndex(ui->stackedWidget->currentIndex() == 0 ? 1 : 0);
}

void CFilterSettings::on_checkShowPreview_toggled(bool checked)
{
    CControlImage* views[] = {ui->scrollFilter, ui->scrollOriginal};
    for (CControlImage* view : views)
        view->SetPreviewEnabled(checked);
    WriteSettingInt(ShowPreviewKey, checked ? 1 : 0);
    if (!checked) {
        for (CControlImage* view : views)
            view->ShowPlaceholder();
        return;
    }
    for (CControlImage* view : views)
        view->Refit();
    for (CControlImage* view : views)
        view->StartPreview(Image.Path);
}

// ---------------------------------------------------------------- zoom

void CFilterSettings::on_buttonZoomIn_clicked()
{
    ui->scrollFilter->ZoomIn();
    ui->scrollOriginal->ZoomIn();
}

void CFilterSettings::on_buttonZoomOut_clicked()
{
    ui->scrollFilter->ZoomOut();
    ui->scrollOriginal->ZoomOut();
}

void CFilterSettings::on_buttonMaxZoom_clicked()
{
    ui->scrollFilter->ZoomTo100();
    ui->scrollOriginal->ZoomTo100();
}

void CFilterSettings::on_buttonMinZoom_clicked()
{
    ui->scrollFilter->ZoomToFit();
    ui->scrollOriginal->ZoomToFit();
}

void CFilterSettings::UpdateZoomText(int percent)
{
    ui->textZoomPercent->setText(QString::number(percent) + QLatin1Char('%'));
}

// ---------------------------------------------------------------- history

void CFilterSettings::SaveState(SFilterRecord rec)
{
    historyKeys->Committed();
    if (states.Skip) {
        states.Skip = false;
        return;
    }
    states.PushState(rec);
    UpdateHistoryButtons();
}

void CFilterSettings::UpdateHistoryButtons()
{
    ui->buttonUndo->setEnabled(states.CanUndo());
    ui->buttonRedo->setEnabled(states.CanRedo());
}

void CFilterSettings::on_buttonUndo_clicked()
{
    // Typing the history has not taken yet is taken back first, as the field's own undo
    // would: the state on screen comes back.
    const bool typing = historyKeys->TakePendingTyping();
    if (!widget || states.Current < 1 || (!typing && !states.CanUndo()))
        return;
    const SFilterRecord state = typing ? states.At(states.Current - 1) : states.Undo();
    states.Skip = true;
    widget->Load(state, true);
    UpdateHistoryButtons();
}

void CFilterSettings::on_buttonRedo_clicked()
{
    if (!widget || !states.CanRedo())
        return;
    const SFilterRecord state = states.Redo();
    states.Skip = true;
    widget->Load(state, true);
    UpdateHistoryButtons();
}

void CFilterSettings::on_buttonReset_clicked()
{
    if (widget)
        widget->Initialize();
}

// ---------------------------------------------------------------- overlay edits

void CFilterSettings::UpdateFilterInterface(SFilterRecord settings)
{
    keptRecord = settings;
    updateTimer.start(OverlayPauseMs);
}

void CFilterSettings::OnTimerUpdateControls()
{
    if (widget)
        widget->Load(keptRecord, false);
}

// ---------------------------------------------------------------- closing

void CFilterSettings::accept()
{
    // A drag released just before OK has not reached the controls yet: hand it over first.
    if (updateTimer.isActive()) {
        updateTimer.stop();
        OnTimerUpdateControls();
    }
    if (widget)
        widget->Save(&Record);
    QDialog::accept();
}

void CFilterSettings::reject()
{
    ui->scrollFilter->CancelPreview();
    ui->scrollOriginal->CancelPreview();
    QDialog::reject();
}

void CFilterSettings::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        const QString topic = HelpTopic(Record.Id);
        if (!topic.isEmpty())
            ShowHelpTopic(topic);
        return;
    }
    QDialog::keyPressEvent(event);
}

void CFilterSettings::resizeEvent(QResizeEvent* event)
{
    if (settings->CurrentPhotoPath.isEmpty()) {
        ui->scrollFilter->ResetLabel();
        ui->scrollOriginal->ResetLabel();
    }
    QDialog::resizeEvent(event);
}
