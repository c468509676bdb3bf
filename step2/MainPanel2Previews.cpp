// The Step 2 page's previews of the current photo, its photo strip, its naming preset and its
// show, hide and resize handling with the tips (the page's form and its filter list are in
// MainPanel2.cpp).
#include "step2/MainPanel2.h"

#include "gui/TextWidget.h"
#include "listview/ListThumb.h"
#include "model/FormatsEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/NamePreview.h"
#include "model/PanelNaming.h"
#include "model/SettingsStore.h"
#include "model/StatesList.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "preview/ControlImage.h"
#include "step2/DialogRename.h"
#include "step2/SamplePhotoDate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

// ---- previews and the photo strip

int CMainPanel2::PreviewPhotoRow() const
{
    const QString& path = Profile->CurrentPhotoPath;
    for (int i = 0; i < Images->Images.size(); ++i)
        if (Images->Images.at(i).Path == path)
            return i;
    return -1;
}

void CMainPanel2::on_listThumbnails_itemSelectionChanged()
{
    LogDebug(QStringLiteral("CMainPanel2::on_listThumbnails_itemSelectionChanged"));
    TimerCurrentPreview->start(500);
}

void CMainPanel2::StartCurrentPreview()
{
    const int row = listThumbnails->currentRow();
    LogDebug(QStringLiteral("CMainPanel2::StartCurrentPreview"), QStringLiteral("index: %1").arg(row));
    const int i = row < 0 ? 0 : row;
    if (i < Images->Images.size()) {
        Profile->CurrentPhotoPath = Images->Images.at(i).Path;
        Profile->CurrentPhotoRow = i;
    }
    UpdateRenamePreview();
    // A naming-only change needs no new picture, until the page is shown again.
    if (States->GetStateTag() != 0 && !FirstShow)
        return;
    FirstShow = false;
    if (stackedWidget->currentIndex() == 0)
        StartFilteredPreview();
    else
        StartOriginalPreview();
}

void CMainPanel2::StartCurrentPreviewIfOriginal()
{
    if (stackedWidget->currentIndex() == 1)
        StartCurrentPreview();
}

void CMainPanel2::StartAllPreviews()
{
    const int row = listThumbnails->currentRow();
    if (row < 0 || row >= Images->Images.size())
        return;
    Profile->CurrentPhotoPath = Images->Images.at(row).Path;
    Profile->CurrentPhotoRow = row;
    UpdateRenamePreview();
    StartFilteredPreview();
    scrollImageOriginal->ClearFilters();
    scrollImageOriginal->StartPreview(Profile->CurrentPhotoPath);
}

void CMainPanel2::StartFilteredPreview()
{
    scrollImageFilters->ClearFilters();
    // Inactive filters go along; the render thread skips them.
    scrollImageFilters->AddFilters(Filters->Filters);
    scrollImageFilters->StartPreview(Profile->CurrentPhotoPath);
}

void CMainPanel2::StartOriginalPreview()
{
    scrollImageOriginal->ClearFilters();
    scrollImageOriginal->StartPreview(Profile->CurrentPhotoPath);
}

void CMainPanel2::CleanUp(bool cleanPreviewFilters)
{
    if (!cleanPreviewFilters)
        CleanFiltered = false;
    if (scrollImageFilters->IsBusy() || scrollImageOriginal->IsBusy()) {
        TimerCleanUp->start(100);
        return;
    }
    scrollImageOriginal->ShowPlaceholder();
    scrollImageOriginal->Clear();
    if (CleanFiltered) {
        scrollImageFilters->ShowPlaceholder();
        scrollImageFilters->Clear();
    }
    CleanFiltered = true;
}

void CMainPanel2::CleanUp()
{
    CleanUp(true);
}

void CMainPanel2::SetShowPreviewBox(bool checked)
{
    // Set from the project or the settings: no change of the person's.
    const QSignalBlocker quiet(checkShowPreview);
    checkShowPreview->setChecked(checked);
}

void CMainPanel2::on_checkShowPreview_toggled(bool checked)
{
    Profile->Step2.Step2Preview = checked;
    scrollImageFilters->SetPreviewEnabled(checked);
    scrollImageOriginal->SetPreviewEnabled(checked);
    WriteSettingInt(QString::fromLatin1(ShowPreviewKey), checked ? 1 : 0);
    if (checked) {
        if (stackedWidget->currentIndex() == 0)
            StartFilteredPreview();
        else
            StartOriginalPreview();
    } else {
        CleanUp(true);
    }
    // The box is a view choice: the page is marked changed but no undo state is recorded.
    MarkPanelChanged();
}

void CMainPanel2::on_buttonSwitchView_clicked()
{
    stackedWidget->setCurrentIndex(stackedWidget->currentIndex() == 0 ? 1 : 0);
}

void CMainPanel2::on_stackedWidget_currentChanged(int index)
{
    if (index != 0 && index != 1)
        return;
    CControlImage* view = index == 0 ? scrollImageFilters : scrollImageOriginal;
    if (view->IsImageShown() && view->Path() == Profile->CurrentPhotoPath) {
        view->UpdateView();
        return;
    }
    if (!view->IsNeverDrawn())
        view->ShowPlaceholder();
    if (index == 0)
        StartFilteredPreview();
    else
        StartOriginalPreview();
}

void CMainPanel2::OnTimerResizePreview()
{
    if (stackedWidget->currentIndex() == 0) {
        stackedWidget->setCurrentIndex(1);
        stackedWidget->setCurrentIndex(0);
    } else {
        stackedWidget->setCurrentIndex(0);
        stackedWidget->setCurrentIndex(1);
    }
}

void CMainPanel2::on_buttonMaxZoomFilters_clicked()
{
    scrollImageFilters->ZoomToFit();
    scrollImageOriginal->ZoomToFit();
}

void CMainPanel2::on_buttonMinZoomFilters_clicked()
{
    scrollImageFilters->ZoomTo100();
    scrollImageOriginal->ZoomTo100();
}

void CMainPanel2::on_buttonZoomInFilters_clicked()
{
    scrollImageFilters->ZoomIn();
    scrollImageOriginal->ZoomIn();
}

void CMainPanel2::on_buttonZoomOutFilters_clicked()
{
    scrollImageFilters->ZoomOut();
    scrollImageOriginal->ZoomOut();
}

void CMainPanel2::UpdateZoomText(int percent)
{
    textZoomPercent->setText(QString::number(percent) + QLatin1Char('%'));
}

bool CMainPanel2::StripShowsPhotoList() const
{
    QMutexLocker lock(listThumbnails->ptrMutex);
    const QList<SListThumbItem>& items = *listThumbnails->ptrListThumb;
    const QList<int32_t>& order = *listThumbnails->ptrListOrder;
    if (order.size() != Images->Images.size() || listThumbnails->count() != Images->Images.size())
        return false;
    for (int i = 0; i < order.size(); ++i) {
        const int32_t item = order.at(i);
        if (item < 0 || item >= items.size() || items.at(item).path != Images->Images.at(i).Path)
            return false;
    }
    return true;
}

void CMainPanel2::RebuildPhotoStrip(int row)
{
    // An undo or redo that kept the photos keeps the strip's rows and thumbnails: filling it
    // again reads every photo's properties on this thread.
    if (StripShowsPhotoList()) {
        for (int i = 0; i < Images->Images.size(); ++i)
            Images->Images[i].ListIndex = i;
        if (row >= 0 && row < listThumbnails->count() && listThumbnails->currentRow() != row)
            listThumbnails->setCurrentRow(row);
        else
            TimerCurrentPreview->start(500);
        return;
    }
    {
        const QSignalBlocker blocker(listThumbnails);
        listThumbnails->clear();
        listThumbnails->RemoveAll();
        for (int i = 0; i < Images->Images.size(); ++i) {
            SImageRecord& photo = Images->Images[i];
            const int icon = Formats->GetFormat(photo.Extension).Icon;
            listThumbnails->AddItem(photo.BaseName, photo.BaseName, photo.Path, false, icon, true);
            if (QListWidgetItem* item = listThumbnails->item(listThumbnails->count() - 1)) {
                item->setSizeHint(QSize(64, 85));
                item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            }
            photo.ListIndex = i;
        }
        listThumbnails->AssignThumbnails();
        listThumbnails->UpdateToolTips();
    }
    if (row >= 0 && row < listThumbnails->count())
        listThumbnails->setCurrentRow(row);
    else
        TimerCurrentPreview->start(500);
}

void CMainPanel2::SlotReloadThumbsInPanel2(int newlySelectedItem)
{
    RebuildPhotoStrip(newlySelectedItem);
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
    const int current = listThumbnails->currentRow();
    sample.Extension = current >= 0 && current < Images->Images.size()
                           ? NamePreview::SampleOfPath(Images->Images.at(current).Path).Extension
                           : QString();
    const int row = PreviewPhotoRow();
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
    const int row = PreviewPhotoRow();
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
    FirstShow = true;
    if (Profile->CurrentPhotoPath.isEmpty()) {
        CleanUp(true);
        if (listThumbnails->count() > 0)
            listThumbnails->setCurrentRow(0);
        UpdateRenamePreview();
        TimerAddFilterTip->start(2000);
        return;
    }
    const int row = PreviewPhotoRow();
    if (row >= 0 && row < listThumbnails->count())
        listThumbnails->setCurrentRow(row);
    if (scrollImageFilters->Path() != Profile->CurrentPhotoPath)
        TimerCurrentPreview->start(500);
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
    listThumbnails->ResetVisibleRange();
    TimerHideAddFilterTip->start(0);
    TimerHideStep3Tip->start(0);
    if (Profile->CurrentPhotoPath.isEmpty()) {
        scrollImageFilters->ResetLabel();
        scrollImageOriginal->ResetLabel();
    }
    TimerResizePreview->start(200);
}

void CMainPanel2::ShowAddFilterTip()
{
    TimerAddFilterTip->stop();
    if (Profile->LaunchCount > 2 || AddFilterTipShown)
        return;
    TipAddFilter->SetShape(CreateTipBalloonPath(2));
    TipAddFilter->SetText({tr("Add a graphic filter that will be applied on all the photos added in Step 1")});
    TipAddFilter->resize(290, 75);
    TipAddFilter->move(buttonAddFilter->mapTo(this, QPoint(0, 0)) + QPoint(55, 25));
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
