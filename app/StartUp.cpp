#include "app/StartUp.h"

#include "model/ApplicationOptions.h"
#include "model/FiltersEnum.h"
#include "model/FormatsEnum.h"
#include "model/HardwareProfile.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/SettingsStore.h"
#include "model/StatesList.h"
#include "model/UserProfile.h"
#include "model/Utils.h"

void StartUp::CreateSingletons()
{
    CListImages::GetInstance();
    CUserProfile::GetInstance();
    CFormatsEnum::GetInstance();
    CFiltersEnum::GetInstance();
    CListFilters::GetInstance();
    CStatesList::GetInstance();
    CHardwareProfile::GetInstance();
}

void StartUp::InitModel()
{
    LogDebug("StartUp::InitModel");
    CUserProfile* profile = CUserProfile::GetInstance();
    profile->LoadSettings();
    CFormatsEnum::GetInstance()->GenerateList();
    CFiltersEnum::GetInstance()->GenerateList();

    const int launches = ReadSettingInt(ApplicationOptions::LaunchCounterKey, 0) + 1;
    WriteSettingInt(ApplicationOptions::LaunchCounterKey, launches);
    profile->LaunchCount = launches;
}

void StartUp::DeleteSingletons()
{
    CListImages::DeleteInstance();
    CListFilters::DeleteInstance();
    CUserProfile::DeleteInstance();
    CFormatsEnum::DeleteInstance();
    CFiltersEnum::DeleteInstance();
    CStatesList::DeleteInstance();
    CHardwareProfile::DeleteInstance();
}
