#include "step1/MainPanel1.h"

#include "model/ListImages.h"
#include "model/StatesList.h"
#include "model/UserProfile.h"
#include "model/Utils.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

CMainPanel1::CMainPanel1(QWidget* parent)
    : QWidget(parent)
    , Images(CListImages::GetInstance())
    , Profile(CUserProfile::GetInstance())
    , States(CStatesList::GetInstance())
    , TimerShowAddPhotoTip(new QTimer(this))
    , LabelPhotos(new QLabel(this))
{
    LogDebug(QStringLiteral("CMainPanel1::CMainPanel1"));
    setObjectName(QStringLiteral("CMainPanel1"));
    // The photo views, the add commands, the preview and the tips of this page come with the
    // page's own form; until then it shows how many photos the project holds.
    auto* layout = new QVBoxLayout(this);
    LabelPhotos->setObjectName(QStringLiteral("labelPhotos"));
    LabelPhotos->setAlignment(Qt::AlignCenter);
    layout->addWidget(LabelPhotos);
    Init();
    PanelChanged = false;
}

CMainPanel1::~CMainPanel1() = default;

void CMainPanel1::Init()
{
    LogDebug(QStringLiteral("CMainPanel1::Init"));
    connect(TimerShowAddPhotoTip, &QTimer::timeout, this, &CMainPanel1::ShowAddPhotoTip);
    Profile->Step1.SortColumn = -1;
    Profile->Step1.SortOrder = 0;
    ShowPhotoCount();
}

void CMainPanel1::SetSwitchingFlag(bool* flag)
{
    SwitchingFlag = flag;
}

void CMainPanel1::ClearLists()
{
    ShownPhotos = 0;
    ShowPhotoCount();
}

void CMainPanel1::AddImageToLists(SImageRecord)
{
    ++ShownPhotos;
    ShowPhotoCount();
}

void CMainPanel1::RefreshLists(bool, int newlySelectedItem)
{
    for (int row = 0; row < Images->Images.size(); ++row)
        Images->Images[row].ListIndex = row;
    ShownPhotos = int(Images->Images.size());
    ShowPhotoCount();
    emit SignalReloadThumbsInPanel2(newlySelectedItem);
}

void CMainPanel1::RefreshPanel()
{
    RefreshLists(true, 0);
    Profile->CurrentPhotoPath.clear();
    Profile->CurrentPhotoRow = 0;
}

void CMainPanel1::ResetPanel()
{
    RemoveAllPhotos(false);
    Profile->Step1.SortColumn = -1;
    Profile->Step1.SortOrder = 0;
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
}

void CMainPanel1::StartAddPhotoTipTimer(int msec)
{
    TimerShowAddPhotoTip->start(msec);
}

void CMainPanel1::StartPreview(bool)
{
}

void CMainPanel1::StartPreview()
{
    StartPreview(false);
}

void CMainPanel1::RemoveAllPhotos(bool)
{
    if (Images->Images.isEmpty())
        return;
    Images->Images.clear();
    RefreshLists(false, 0);
    Profile->CurrentPhotoPath.clear();
    Profile->CurrentPhotoRow = 0;
    PanelChanged = true;
    if (!States->Suspended)
        States->PushState(0);
    emit SignalChanges();
    emit SignalListImagesChanged();
}

void CMainPanel1::ShowAddPhotoTip()
{
    TimerShowAddPhotoTip->stop();
}

void CMainPanel1::ShowPhotoCount()
{
    LabelPhotos->setText(tr("Step 1 - Add Photos") + QStringLiteral("\n\n")
                         + tr("Photos in the project: %1").arg(ShownPhotos));
}
