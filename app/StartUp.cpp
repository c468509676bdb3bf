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

#include <QDir>
#include <QFile>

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
    FillCatalogues();
    CountLaunch();
}

void StartUp::FillCatalogues()
{
    CFormatsEnum::GetInstance()->GenerateList();
    CFiltersEnum::GetInstance()->GenerateList();
}

void StartUp::CountLaunch()
{
    const int launches = ReadSettingInt(ApplicationOptions::LaunchCounterKey, 0) + 1;
    WriteSettingInt(ApplicationOptions::LaunchCounterKey, launches);
    CUserProfile::GetInstance()->LaunchCount = launches;
}

void StartUp::CleanMagickTempFiles()
{
    LogDebug(QStringLiteral("Check & clean IM temporary files"));
    const QDir temp(QDir::tempPath());
    const QStringList names = temp.entryList({QStringLiteral("magick-*")},
                                             QDir::AllEntries | QDir::Hidden | QDir::System
                                                 | QDir::NoDotAndDotDot,
                                             QDir::Unsorted);
    for (const QString& name : names) {
        QFile::remove(temp.filePath(name));
        LogDebug(name + QStringLiteral("deleted"));
    }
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
