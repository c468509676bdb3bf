#include "step2/MainPanel2.h"

#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/PanelNaming.h"
#include "model/StatesList.h"
#include "model/UserProfile.h"
#include "model/Utils.h"

#include <QLabel>
#include <QVBoxLayout>

CMainPanel2::CMainPanel2(QWidget* parent)
    : QWidget(parent)
    , Profile(CUserProfile::GetInstance())
    , Images(CListImages::GetInstance())
    , Filters(CListFilters::GetInstance())
    , States(CStatesList::GetInstance())
    , LabelFilters(new QLabel(this))
{
    LogDebug(QStringLiteral("CMainPanel2::CMainPanel2"));
    setObjectName(QStringLiteral("CMainPanel2"));
    // The filter list, the previews, the photo strip and the naming preset come with the page's
    // own form; until then it shows how many filters the project holds.
    auto* layout = new QVBoxLayout(this);
    LabelFilters->setObjectName(QStringLiteral("labelFilters"));
    LabelFilters->setAlignment(Qt::AlignCenter);
    layout->addWidget(LabelFilters);
}

CMainPanel2::~CMainPanel2() = default;

void CMainPanel2::Init()
{
    LogDebug(QStringLiteral("CMainPanel2::Init"));
    ResetStep2Naming(*Profile);
    UpdateRenamePreview();
    ShowFilterCount();
}

void CMainPanel2::SetSwitchingFlag(bool* flag)
{
    SwitchingFlag = flag;
}

void CMainPanel2::ClearFilterList()
{
    LabelFilters->clear();
}

void CMainPanel2::RefreshPanel()
{
    UpdateRenamePreview();
    ShowFilterCount();
}

void CMainPanel2::ResetPanel()
{
    RemoveAllFilters(false);
    ResetStep2Naming(*Profile);
    UpdateRenamePreview();
    CleanUp();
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
    PanelChanged = true;
    if (!States->Suspended)
        States->PushState(tag);
    emit SignalChanges();
}

// The naming preview itself comes with the page's form; the naming record is what the batch uses.
void CMainPanel2::UpdateRenamePreview()
{
    ApplyStep2Naming(*Profile);
}

void CMainPanel2::CleanUp(bool)
{
}

void CMainPanel2::CleanUp()
{
    CleanUp(true);
}

void CMainPanel2::StartCurrentPreview()
{
}

void CMainPanel2::StartCurrentPreviewIfOriginal()
{
}

void CMainPanel2::SlotReloadThumbsInPanel2(int)
{
}

void CMainPanel2::RemoveAllFilters(bool)
{
    if (Filters->IsEmpty())
        return;
    Filters->Filters.clear();
    ShowFilterCount();
    SignalPanelChanged(0);
    emit SignalListFiltersChanged();
}

void CMainPanel2::ShowFilterCount()
{
    LabelFilters->setText(tr("Step 2 - Edit Photos") + QStringLiteral("\n\n")
                          + tr("Filters in the project: %1").arg(Filters->Filters.size()));
}
