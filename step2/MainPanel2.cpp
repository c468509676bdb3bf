#include "step2/MainPanel2.h"

#include "gui/ImageCache.h"
#include "gui/TextWidget.h"
#include "model/ListImages.h"
#include "model/NamePreview.h"
#include "model/PanelNaming.h"
#include "model/StatesList.h"
#include "model/UndoGuard.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "step2/DialogRename.h"
#include "step2/FilterListPanel.h"
#include "step2/PageWidgets.h"
#include "step2/SamplePhotoDate.h"
#include "step2/Step2Previews.h"

#include <QComboBox>
#include <QCommandLinkButton>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using PageWidgets::MakeTimer;

CMainPanel2::CMainPanel2(QWidget* parent)
    : QWidget(parent)
{
    LogDebug(QStringLiteral("CMainPanel2::CMainPanel2"));
    Profile = CUserProfile::GetInstance();
    Images = CListImages::GetInstance();
    States = CStatesList::GetInstance();
    RefreshingPanel = false;
    setObjectName(QStringLiteral("CMainPanel2"));

    Previews = new CStep2Previews(this);
    FilterList = new CFilterListPanel(this, Previews, RefreshingPanel);
    BuildForm();
    connect(FilterList, &CFilterListPanel::Changed, this, &CMainPanel2::MarkPanelChanged);
    connect(FilterList, &CFilterListPanel::ListChanged, this, &CMainPanel2::SignalListFiltersChanged);
    connect(FilterList, &CFilterListPanel::FilterAdded, this, &CMainPanel2::OnFilterAdded);
    connect(Previews, &CStep2Previews::Changed, this, &CMainPanel2::MarkPanelChanged);
    connect(Previews, &CStep2Previews::CurrentPhotoChanged, this, &CMainPanel2::UpdateRenamePreview);

    TipAddFilter = new CTextWidget(this);
    TipAddFilter->setObjectName(QStringLiteral("tipAddFilter"));
    TipAddFilter->hide();
    TipStep3 = new CTextWidget(this);
    TipStep3->setObjectName(QStringLiteral("tipStep3"));
    TipStep3->hide();

    TimerHideAddFilterTip = MakeTimer(this, false);
    TimerHideStep3Tip = MakeTimer(this, false);
    TimerAddFilterTip = MakeTimer(this, false);
    TimerAddFilterTip->setObjectName(QStringLiteral("timerAddFilterTip"));
    TimerStep3Tip = MakeTimer(this, false);

    AddFilterTipShown = false;
    Step3TipShown = false;
    PanelChanged = false;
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
    grid->addWidget(FilterList->Build(), 1, 0);
    grid->addWidget(Previews->BuildPreviews(), 1, 1, 2, 1);
    grid->addWidget(BuildNames(), 2, 0);
    grid->addWidget(Previews->BuildStrip(), 3, 0, 1, 2);
    grid->setRowStretch(1, 1);

    // Both preview pages are shown once, so each has its size before the first preview.
    Previews->ShowBothPages();

    QList<QWidget*> chain{Previews->Strip()};
    chain += FilterList->TabChain();
    chain += {comboPreset, buttonCustom, editPreview};
    chain += Previews->TabChain();
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));

    connect(comboPreset, qOverload<int>(&QComboBox::activated), this, &CMainPanel2::on_comboPreset_activated);
    connect(buttonCustom, &QPushButton::clicked, this, &CMainPanel2::on_buttonCustom_clicked);
}

QWidget* CMainPanel2::BuildNames()
{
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
    buttonCustom = PageWidgets::MakeIconButton(groupNames, "buttonCustom");
    buttonCustom->setToolTip(tr("Edit Names"));
    names->addWidget(textPreset, 0, 0);
    names->addWidget(comboPreset, 0, 1);
    names->addWidget(buttonCustom, 0, 2);
    names->addWidget(textPreview, 1, 0);
    names->addWidget(editPreview, 1, 1, 1, 2);
    names->setRowStretch(2, 1);
    return groupNames;
}

void CMainPanel2::Init()
{
    LogDebug(QStringLiteral("CMainPanel2::Init"));
    const Qt::ConnectionType queued = Qt::QueuedConnection;
    connect(TimerHideAddFilterTip, &QTimer::timeout, this, &CMainPanel2::MakeAddFilterTipInvisible, queued);
    connect(TimerHideStep3Tip, &QTimer::timeout, this, &CMainPanel2::MakeStep3TipInvisible, queued);
    connect(TimerAddFilterTip, &QTimer::timeout, this, &CMainPanel2::ShowAddFilterTip, queued);
    connect(TimerStep3Tip, &QTimer::timeout, this, &CMainPanel2::ShowStep3Tip, queued);

    FilterList->Init();
    Previews->Init();

    comboPreset->clear();
    comboPreset->addItem(tr("Keep Unchanged"));
    comboPreset->addItem(tr("Rename to Folder's Name"));
    comboPreset->addItem(tr("Rename to Photo's Date"));
    comboPreset->addItem(tr("Custom Defined"));
    comboPreset->setCurrentIndex(0);

    // The stored choice of the box is applied as a click would, but an untouched project is
    // not a changed one: the page's changed flag stays as it was.
    const bool wasChanged = PanelChanged;
    Previews->ApplyStoredShowPreview();
    PanelChanged = wasChanged;

    ResetRenameSettings();
    UpdateRenamePreview();
    const QImage strip = CImageCache::GetInstance()->GetImage(QStringLiteral("Icons-Minimal.png"), true, true);
    buttonCustom->setIcon(QIcon(StripTile(strip, 2, 4, 1)));
    buttonCustom->setIconSize(QSize(16, 16));
    Previews->ShowPlaceholders();
}

void CMainPanel2::SetSwitchingFlag(bool* flag)
{
    FilterList->SetSwitchingFlag(flag);
    Previews->SetSwitchingFlag(flag);
}

void CMainPanel2::ClearFilterList()
{
    FilterList->Clear();
}

// ---- page operations of the main window

void CMainPanel2::RefreshPanel()
{
    const bool show = Profile->Step2.Step2Preview;
    Previews->Refresh(show);
    comboPreset->setCurrentIndex(qBound(0, int(Profile->Step2.PresetRename), 3));
    Profile->Rename.PresetPattern = Profile->Step2.PresetRename;
    if (!(States->Suspended && !Images->Images.isEmpty()))
        UpdateRenamePreview();
    FilterList->RebuildFilterList();
    Previews->RebuildPhotoStrip(0);
}

void CMainPanel2::ResetPanel()
{
    FilterList->RemoveAllFilters(false);
    comboPreset->setCurrentIndex(0);
    Profile->Rename.PresetPattern = 0;
    Profile->Step2.PresetRename = comboPreset->currentIndex();
    ResetRenameSettings();
    UpdateRenamePreview();
    Previews->Reset();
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

void CMainPanel2::CleanUp(bool cleanPreviewFilters)
{
    Previews->CleanUp(cleanPreviewFilters);
}

void CMainPanel2::CleanUp()
{
    Previews->CleanUp();
}

void CMainPanel2::StartCurrentPreviewIfOriginal()
{
    Previews->StartCurrentPreviewIfOriginal();
}

void CMainPanel2::SlotReloadThumbsInPanel2(int newlySelectedItem)
{
    Previews->RebuildPhotoStrip(newlySelectedItem);
}

// ---- filter list edits

void CMainPanel2::AddFilter()
{
    FilterList->on_buttonAddFilter_clicked();
}

void CMainPanel2::EditFilter()
{
    FilterList->EditFilter(-1);
}

void CMainPanel2::RemoveSelectedFilters()
{
    FilterList->RemoveSelectedFilters();
}

void CMainPanel2::DuplicateFilters()
{
    FilterList->DuplicateFilters();
}

void CMainPanel2::MoveFilterUp()
{
    FilterList->MoveFilterUp();
}

void CMainPanel2::MoveFilterDown()
{
    FilterList->MoveFilterDown();
}

void CMainPanel2::OnFilterAdded()
{
    TimerHideAddFilterTip->start(0);
    TimerStep3Tip->start(2000);
}

void CMainPanel2::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Insert: AddFilter(); break;
    case Qt::Key_Return: EditFilter(); break;
    case Qt::Key_Delete: RemoveSelectedFilters(); break;
    default: break;
    }
    QWidget::keyPressEvent(event);
}

// ---- naming

void CMainPanel2::ResetRenameSettings()
{
    ResetStep2Naming(*Profile);
}

void CMainPanel2::UpdateRenamePreview()
{
    ApplyStep2Naming(*Profile);
    SNameSample sample = NamePreview::SampleOfPath(Profile->CurrentPhotoPath);
    // With the keep-format output the extension is the strip's current photo's.
    const int current = Previews->StripRow();
    sample.Extension = current >= 0 && current < Images->Images.size()
                           ? NamePreview::SampleOfPath(Images->Images.at(current).Path).Extension
                           : QString();
    const int row = Previews->PreviewPhotoRow();
    if (row >= 0) {
        sample.Index = Images->Images.at(row).ListIndex;
        sample.FolderIndex = Images->Images.at(row).FolderIndex;
    }
    editPreview->setText(NamePreview::MakeName(*Profile, sample, SamplePhotoDate(*Profile, Profile->CurrentPhotoPath),
                                               int32_t(Images->Images.size())));
}

bool CMainPanel2::RunRenameDialog()
{
    CDialogRename dialog(this);
    const int row = Previews->PreviewPhotoRow();
    if (row >= 0) {
        const SImageRecord& photo = Images->Images.at(row);
        dialog.SamplePath = photo.Path;
        dialog.SampleFolder = photo.Folder;
        dialog.SampleBaseName = photo.BaseName;
        dialog.SampleExtension = photo.Extension;
        dialog.SamplePosition = photo.ListIndex;
        dialog.SampleFolderIndex = photo.FolderIndex;
    }
    return dialog.exec() != 0;
}

void CMainPanel2::on_comboPreset_activated(int index)
{
    if (index >= 0 && index <= 2) {
        Profile->Step2.PresetRename = index;
        Profile->Rename.PresetPattern = index;
        UpdateRenamePreview();
        SignalPanelChanged(1);
        return;
    }
    if (index != 3)
        return;
    if (RunRenameDialog()) {
        Profile->Step2.PresetRename = 3;
        Profile->Rename.PresetPattern = 3;
        UpdateRenamePreview();
        SignalPanelChanged(1);
    } else {
        comboPreset->setCurrentIndex(Profile->Step2.PresetRename);
        Profile->Rename.PresetPattern = Profile->Step2.PresetRename;
    }
}

void CMainPanel2::on_buttonCustom_clicked()
{
    if (!RunRenameDialog())
        return;
    comboPreset->setCurrentIndex(3);
    Profile->Step2.PresetRename = 3;
    Profile->Rename.PresetPattern = 3;
    UpdateRenamePreview();
    SignalPanelChanged(0);
}

// ---- show, hide, resize and tips

void CMainPanel2::showEvent(QShowEvent* event)
{
    LogDebug(QStringLiteral("CMainPanel2::showEvent"));
    QWidget::showEvent(event);
    Previews->PageShown();
    UpdateRenamePreview();
    TimerAddFilterTip->start(2000);
}

void CMainPanel2::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    TimerHideAddFilterTip->start(0);
    TimerHideStep3Tip->start(0);
}

void CMainPanel2::resizeEvent(QResizeEvent* event)
{
    LogDebug(QStringLiteral("CMainPanel2::resizeEvent"));
    QWidget::resizeEvent(event);
    TimerHideAddFilterTip->start(0);
    TimerHideStep3Tip->start(0);
    Previews->PageResized();
}

void CMainPanel2::ShowAddFilterTip()
{
    TimerAddFilterTip->stop();
    if (Profile->LaunchCount > 2 || AddFilterTipShown)
        return;
    TipAddFilter->SetShape(CreateTipBalloonPath(2));
    TipAddFilter->SetText({tr("Add a graphic filter that will be applied on all the photos added in Step 1")});
    TipAddFilter->resize(290, 75);
    TipAddFilter->move(FilterList->AddButtonPosition() + QPoint(55, 25));
    TipAddFilter->show();
    TipAddFilter->raise();
    TimerHideAddFilterTip->start(15000);
    AddFilterTipShown = true;
}

void CMainPanel2::ShowStep3Tip()
{
    TimerStep3Tip->stop();
    if (Profile->LaunchCount > 2 || Step3TipShown)
        return;
    TipStep3->SetShape(CreateTipBalloonPath(2));
    TipStep3->SetText({tr("Go to Step 3 and select the output folder and image format for the edited photos")});
    TipStep3->resize(250, 80);
    TipStep3->move(width() / 2 + 40, 0);
    TipStep3->show();
    TipStep3->raise();
    TimerHideStep3Tip->start(15000);
    Step3TipShown = true;
}

void CMainPanel2::MakeAddFilterTipInvisible()
{
    TipAddFilter->hide();
    TimerHideAddFilterTip->stop();
}

void CMainPanel2::MakeStep3TipInvisible()
{
    TipStep3->hide();
    TimerHideStep3Tip->stop();
}
