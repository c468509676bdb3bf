// The Step 2 page's previews of the current photo and its photo strip.
#include "step2/Step2Previews.h"

#include "gui/ImageCache.h"
#include "listview/ListThumb.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/SettingsStore.h"
#include "model/StatesList.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "preview/ControlImage.h"
#include "preview/ZoomButtons.h"
#include "step2/PageWidgets.h"
#include "step2/PhotoStrip.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>
#include <QCommandLinkButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int AllPreviewsDelay = 2000;

}

using PageWidgets::MakeButton;
using PageWidgets::MakeIconButton;
using PageWidgets::MakeTimer;

CStep2Previews::CStep2Previews(QWidget* page)
    : QObject(page)
    , Page(page)
{
    Profile = CUserProfile::GetInstance();
    Images = CListImages::GetInstance();
    Filters = CListFilters::GetInstance();
    States = CStatesList::GetInstance();
    ImageCache = CImageCache::GetInstance();
    PhotoStrip = new CPhotoStrip(page);
    TimerCurrentPreview = MakeTimer(this, true);
    TimerAllPreviews = MakeTimer(this, true);
    TimerAllPreviews->setObjectName(QStringLiteral("timerAllPreviews"));
    // The previews' waits are kept to the millisecond: a coarse timer ends them up to 5 % late.
    TimerCurrentPreview->setTimerType(Qt::PreciseTimer);
    TimerAllPreviews->setTimerType(Qt::PreciseTimer);
    TimerCleanUp = MakeTimer(this, true);
    TimerResizePreview = MakeTimer(this, true);
}

QWidget* CStep2Previews::BuildPreviews()
{
    groupPreview = new QWidget(Page);
    groupPreview->setObjectName(QStringLiteral("groupPreview"));
    auto* previewBox = new QVBoxLayout(groupPreview);
    previewBox->setContentsMargins(0, 0, 0, 0);
    auto* controls = new QHBoxLayout;
    checkShowPreview = new QCheckBox(QCoreApplication::translate("CMainPanel2", "Sh&ow preview"), groupPreview);
    checkShowPreview->setObjectName(QStringLiteral("checkShowPreview"));
    buttonMaxZoomFilters = MakeIconButton(groupPreview, "buttonMaxZoomFilters");
    buttonMaxZoomFilters->setToolTip(QCoreApplication::translate("CMainPanel2", "Zoom to fit"));
    buttonMinZoomFilters = MakeIconButton(groupPreview, "buttonMinZoomFilters");
    buttonMinZoomFilters->setToolTip(QCoreApplication::translate("CMainPanel2", "Zoom to 100%"));
    textZoomPercent = new QLabel(groupPreview);
    textZoomPercent->setObjectName(QStringLiteral("textZoomPercent"));
    textZoomPercent->setFixedWidth(40);
    textZoomPercent->setEnabled(false);
    textZoomPercent->setAlignment(Qt::AlignCenter);
    buttonZoomInFilters = MakeIconButton(groupPreview, "buttonZoomInFilters");
    buttonZoomInFilters->setToolTip(QCoreApplication::translate("CMainPanel2", "Zoom in"));
    buttonZoomOutFilters = MakeIconButton(groupPreview, "buttonZoomOutFilters");
    buttonZoomOutFilters->setToolTip(QCoreApplication::translate("CMainPanel2", "Zoom out"));
    buttonSwitchView =
        MakeButton(groupPreview, "buttonSwitchView", QCoreApplication::translate("CMainPanel2", "S&witch View"), 90);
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

    // The box's state, not the click: a keyboard or a screen reader may change it too.
    connect(checkShowPreview, &QCheckBox::toggled, this, &CStep2Previews::on_checkShowPreview_toggled);
    connect(stackedWidget, &QStackedWidget::currentChanged, this, &CStep2Previews::on_stackedWidget_currentChanged);
    connect(buttonSwitchView, &QPushButton::clicked, this, &CStep2Previews::on_buttonSwitchView_clicked);
    return groupPreview;
}

QWidget* CStep2Previews::BuildStrip()
{
    listThumbnails = PhotoStrip->Build();
    connect(listThumbnails, &QListWidget::itemSelectionChanged, this,
            &CStep2Previews::on_listThumbnails_itemSelectionChanged);
    return listThumbnails;
}

QWidget* CStep2Previews::Strip() const
{
    return listThumbnails;
}

QList<QWidget*> CStep2Previews::TabChain() const
{
    return {stackedWidget,       scrollImageFilters,  checkShowPreview,     buttonMaxZoomFilters,
            buttonMinZoomFilters, buttonZoomInFilters, buttonZoomOutFilters, buttonSwitchView,
            scrollImageOriginal};
}

void CStep2Previews::Init()
{
    const Qt::ConnectionType queued = Qt::QueuedConnection;
    connect(TimerCurrentPreview, &QTimer::timeout, this, &CStep2Previews::StartCurrentPreview, queued);
    connect(TimerAllPreviews, &QTimer::timeout, this, &CStep2Previews::StartAllPreviews, queued);
    connect(TimerCleanUp, &QTimer::timeout, this, qOverload<>(&CStep2Previews::CleanUp), queued);
    connect(TimerResizePreview, &QTimer::timeout, this, &CStep2Previews::OnTimerResizePreview, queued);
    connect(scrollImageOriginal, &CControlImage::UpdateZoomPercent, this, &CStep2Previews::UpdateZoomText, queued);
    connect(scrollImageFilters, &CControlImage::UpdateZoomPercent, this, &CStep2Previews::UpdateZoomText, queued);


    PhotoStrip->Init();

    SetUpPreview(scrollImageOriginal, viewImageOriginal);
    scrollImageOriginal->SetLinkedView(scrollImageFilters);
    SetUpPreview(scrollImageFilters, viewImageFilters);
    scrollImageFilters->SetPrimary(true);
    scrollImageFilters->SetLinkedView(scrollImageOriginal);
    SetButtonIcons();
    const QList<QAbstractButton*> zoomButtons{buttonMaxZoomFilters, buttonMinZoomFilters, buttonZoomInFilters,
                                              buttonZoomOutFilters};
    FollowZoomState(zoomButtons, {scrollImageFilters, scrollImageOriginal});
    // A click while a chosen photo's preview waits zooms that photo once it shows.
    CZoomClicks::SPage page;
    page.Wait = TimerCurrentPreview;
    page.Photo = [this] {
        // As the wait's end takes it: no row is the first.
        const int row = std::max(listThumbnails->currentRow(), 0);
        return row < Images->Images.size() ? Images->Images.at(row).Path : QString();
    };
    page.MainView = [this] { return stackedWidget->currentIndex() == 0 ? scrollImageFilters : scrollImageOriginal; };
    new CZoomClicks(zoomButtons, {scrollImageFilters, scrollImageOriginal}, std::move(page));
}

void CStep2Previews::ShowBothPages()
{
    stackedWidget->setCurrentIndex(1);
    stackedWidget->setCurrentIndex(0);
}

void CStep2Previews::ApplyStoredShowPreview()
{
    SetShowPreviewBox(ReadSettingInt(QString::fromLatin1(ShowPreviewKey), 1) != 0);
    scrollImageFilters->SetPreviewEnabled(checkShowPreview->isChecked());
    scrollImageOriginal->SetPreviewEnabled(checkShowPreview->isChecked());
    on_checkShowPreview_toggled(checkShowPreview->isChecked());
}

void CStep2Previews::ShowPlaceholders()
{
    scrollImageFilters->ClearPath();
    scrollImageFilters->ShowPlaceholder();
    scrollImageOriginal->ShowPlaceholder();
}

void CStep2Previews::SetUpPreview(CControlImage* view, QLabel* label)
{
    label->setBackgroundRole(QPalette::Base);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    view->SetViewLabel(label);
    view->setStyleSheet(Profile->ThemeId != 0 ? QStringLiteral("background-color: rgb( 30, 30, 30 );")
                                              : QStringLiteral("background-color: rgb( 255, 255, 255 );"));
}

void CStep2Previews::SetButtonIcons()
{
    const QImage strip = ImageCache->GetImage(QStringLiteral("Icons-Minimal.png"), true, true);
    const struct
    {
        QCommandLinkButton* button;
        int column;
    } tiles[] = {{buttonMaxZoomFilters, 0}, {buttonMinZoomFilters, 1}, {buttonZoomInFilters, 2},
                 {buttonZoomOutFilters, 3}};
    for (const auto& tile : tiles) {
        tile.button->setIcon(QIcon(StripTile(strip, 2, tile.column, 0)));
        tile.button->setIconSize(QSize(16, 16));
    }
}

void CStep2Previews::SetSwitchingFlag(bool* flag)
{
    scrollImageFilters->SetSwitchingFlag(flag);
    scrollImageOriginal->SetSwitchingFlag(flag);
}

// ---- page operations

void CStep2Previews::Refresh(bool show)
{
    SetShowPreviewBox(show);
    scrollImageFilters->SetPreviewEnabled(show);
    scrollImageOriginal->SetPreviewEnabled(show);
    if (!show || Images->Images.isEmpty()) {
        scrollImageFilters->ShowPlaceholder();
        scrollImageOriginal->ShowPlaceholder();
    }
}

void CStep2Previews::Reset()
{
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
}

// The page is shown: the strip shows the photo the previews are of, or the first photo, and
// the wait for its preview starts unless the view shows or renders it already. The strip's
// row may have been chosen while the page was hidden: no choice of it starts that wait then.
void CStep2Previews::PageShown()
{
    FirstShow = true;
    if (Profile->CurrentPhotoPath.isEmpty()) {
        CleanUp(true);
        if (listThumbnails->count() > 0) {
            listThumbnails->setCurrentRow(0);
            WaitForCurrentPreview();
        }
        return;
    }
    const int row = PreviewPhotoRow();
    if (row >= 0 && row < listThumbnails->count())
        listThumbnails->setCurrentRow(row);
    const CControlImage* view = stackedWidget->currentIndex() == 0 ? scrollImageFilters : scrollImageOriginal;
    const bool onShow = view->Path() == Profile->CurrentPhotoPath && (view->IsImageShown() || view->IsBusy());
    if (!onShow)
        WaitForCurrentPreview();
}

void CStep2Previews::PageResized()
{
    listThumbnails->ResetVisibleRange();
    if (Profile->CurrentPhotoPath.isEmpty()) {
        scrollImageFilters->ResetLabel();
        scrollImageOriginal->ResetLabel();
    }
    TimerResizePreview->start(200);
}

void CStep2Previews::ScheduleAllPreviews()
{
    TimerAllPreviews->start(AllPreviewsDelay);
    // The new list's filters run on the photo's copy while the wait runs.
    const int row = listThumbnails->currentRow();
    if (row >= 0 && row < Images->Images.size())
        scrollImageFilters->PrepareFilters(Images->Images.at(row).Path, Filters->Filters);
}

void CStep2Previews::CancelFilteredPreview()
{
    scrollImageFilters->CancelPreview();
}

int CStep2Previews::StripRow() const
{
    return listThumbnails->currentRow();
}

SImageRecord CStep2Previews::SettingsPhoto()
{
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
    return photo;
}

// ---- previews and the photo strip

int CStep2Previews::PreviewPhotoRow() const
{
    const QString& path = Profile->CurrentPhotoPath;
    for (int i = 0; i < Images->Images.size(); ++i)
        if (Images->Images.at(i).Path == path)
            return i;
    return -1;
}

void CStep2Previews::on_listThumbnails_itemSelectionChanged()
{
    LogDebug(QStringLiteral("CStep2Previews::on_listThumbnails_itemSelectionChanged"));
    // A row chosen while the page is hidden (the strip rebuilt after an add in Step 1) is
    // previewed when the page is shown.
    if (Page->isVisible())
        WaitForCurrentPreview();
}

void CStep2Previews::WaitForCurrentPreview()
{
    TimerCurrentPreview->start(500);
    // Meanwhile the photo's working copy is read, for the preview the timer starts.
    const int row = listThumbnails->currentRow();
    if (stackedWidget->currentIndex() == 0 && row >= 0 && row < Images->Images.size())
        scrollImageFilters->PrepareCopy(Images->Images.at(row).Path);
}

void CStep2Previews::StartCurrentPreview()
{
    // The wait ended on another page: the current photo is that page's, and the views of a
    // hidden page have no size to render for. Showing the page starts the wait again.
    if (!Page->isVisible())
        return;
    const int row = listThumbnails->currentRow();
    LogDebug(QStringLiteral("CStep2Previews::StartCurrentPreview"), QStringLiteral("index: %1").arg(row));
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

void CStep2Previews::StartCurrentPreviewIfOriginal()
{
    if (stackedWidget->currentIndex() == 1)
        StartCurrentPreview();
}

void CStep2Previews::StartAllPreviews()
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

void CStep2Previews::StartFilteredPreview()
{
    // A clean-up asked for earlier, still waiting for a busy view, must not clear this preview.
    TimerCleanUp->stop();
    scrollImageFilters->ClearFilters();
    // Inactive filters go along; the render thread skips them.
    scrollImageFilters->AddFilters(Filters->Filters);
    scrollImageFilters->StartPreview(Profile->CurrentPhotoPath);
}

void CStep2Previews::StartOriginalPreview()
{
    TimerCleanUp->stop();
    scrollImageOriginal->ClearFilters();
    scrollImageOriginal->StartPreview(Profile->CurrentPhotoPath);
}

void CStep2Previews::CleanUp(bool cleanPreviewFilters)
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

void CStep2Previews::CleanUp()
{
    CleanUp(true);
}

void CStep2Previews::SetShowPreviewBox(bool checked)
{
    // Set from the project or the settings: no change of the person's.
    const QSignalBlocker quiet(checkShowPreview);
    checkShowPreview->setChecked(checked);
}

void CStep2Previews::on_checkShowPreview_toggled(bool checked)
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

void CStep2Previews::on_buttonSwitchView_clicked()
{
    stackedWidget->setCurrentIndex(stackedWidget->currentIndex() == 0 ? 1 : 0);
}

void CStep2Previews::on_stackedWidget_currentChanged(int index)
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

void CStep2Previews::OnTimerResizePreview()
{
    if (stackedWidget->currentIndex() == 0) {
        stackedWidget->setCurrentIndex(1);
        stackedWidget->setCurrentIndex(0);
    } else {
        stackedWidget->setCurrentIndex(0);
        stackedWidget->setCurrentIndex(1);
    }
}

void CStep2Previews::UpdateZoomText(int percent)
{
    textZoomPercent->setText(QString::number(percent) + QLatin1Char('%'));
}

void CStep2Previews::RebuildPhotoStrip(int row)
{
    // No row was made current, so no selection change starts the preview: it starts here.
    if (!PhotoStrip->Show(row))
        TimerCurrentPreview->start(500);
}
