#include "model/UserProfile.h"

#include "model/ApplicationOptions.h"
#include "model/SettingsStore.h"
#include "model/Utils.h"
#include "platform/DataFolder.h"

#include <QMutexLocker>

CUserProfile* CUserProfile::m_instance = nullptr;

const char* const CUserProfile::GhostscriptExtensions[CUserProfile::GhostscriptNoticeCount] = {
    "PDF", "EPS", "EPS2", "EPS3", "EPSF", "EPSI", "EPI", "EPT", "PS", "PS2", "PS3",
};

QString SOutputSettings::DestinationFolder() const
{
    return DestPath == QLatin1String("#mypictures") ? GetPicturesFolder() : DestPath;
}

CUserProfile* CUserProfile::GetInstance()
{
    if (!m_instance)
        m_instance = new CUserProfile();
    return m_instance;
}

void CUserProfile::DeleteInstance()
{
    delete m_instance;
    m_instance = nullptr;
}

CUserProfile::CUserProfile()
{
    for (bool& due : GhostscriptNotice)
        due = true;
    SetDefaultColorProfile();
}

CUserProfile::~CUserProfile()
{
    // Options reach the store only at a normal exit; a command-line script run leaves the
    // user's stored options exactly as they were.
    if (!ScriptRunning)
        SaveSettings();
    if (m_instance == this)
        m_instance = nullptr;
}

namespace {

bool readBool(const ApplicationOptions::SOptionKey& option)
{
    return ReadSettingInt(QString::fromLatin1(option.Key), option.Default) != 0;
}

int readInt(const ApplicationOptions::SOptionKey& option)
{
    return ReadSettingInt(QString::fromLatin1(option.Key), option.Default);
}

void writeInt(const ApplicationOptions::SOptionKey& option, int value)
{
    WriteSettingInt(QString::fromLatin1(option.Key), value);
}

void writeBool(const ApplicationOptions::SOptionKey& option, bool value)
{
    WriteSettingInt(QString::fromLatin1(option.Key), value ? 1 : 0);
}

}

// Values are stored as read: an out-of-range number is clamped by the code that uses it.
void CUserProfile::LoadSettings()
{
    namespace O = ApplicationOptions;
    LanguageId = readInt(O::LanguageId);
    UseMulticore = readBool(O::UseMulticore);
    ContextualMenu = readBool(O::ContextualMenu);
    ShowProfiles = readBool(O::ShowProfiles);
    ShowStartupWizard = readBool(O::ShowStartupWizard);
    CheckNewAutoCheck = readBool(O::CheckNewAutoCheck);
    CheckNewInterval = readInt(O::CheckNewInterval);
    WriteRunLog = readBool(O::ZQLog);
    MonitorLaunch = readBool(O::MonitorLaunch);
    ThemeId = readInt(O::ThemeId);
    MultipageWrite = readInt(O::MultipageWrite);
    RawWhiteBalance = readInt(O::RawWhiteBalance);
    RawHighlight = readInt(O::RawHighlight);
    RawDemosaic = readInt(O::RawDemosaic);
}

void CUserProfile::SaveSettings()
{
    namespace O = ApplicationOptions;
    writeInt(O::LanguageId, LanguageId);
    writeBool(O::UseMulticore, UseMulticore);
    writeBool(O::ContextualMenu, ContextualMenu);
    writeBool(O::ShowProfiles, ShowProfiles);
    writeBool(O::ShowStartupWizard, ShowStartupWizard);
    writeBool(O::CheckNewAutoCheck, CheckNewAutoCheck);
    writeInt(O::CheckNewInterval, CheckNewInterval);
    writeBool(O::ZQLog, WriteRunLog);
    writeBool(O::MonitorLaunch, MonitorLaunch);
    writeInt(O::ThemeId, ThemeId);
    writeInt(O::MultipageWrite, MultipageWrite);
    writeInt(O::RawWhiteBalance, RawWhiteBalance);
    writeInt(O::RawHighlight, RawHighlight);
    writeInt(O::RawDemosaic, RawDemosaic);
}

void CUserProfile::SetStatusText(const QString& text)
{
    {
        QMutexLocker lock(&StatusLock);
        StatusText = text;
    }
    // Emitted outside the lock: the GUI slot takes the same lock to read the text.
    emit UpdateStatusBar();
}

QString CUserProfile::GetStatusText() const
{
    QMutexLocker lock(&StatusLock);
    return StatusText;
}

void CUserProfile::SetDefaultColorProfile()
{
    CustomProfile = Platform::DataFolder() + QStringLiteral("/sRGB.icm");
}

bool SOutputSettings::KeepsResultsOnDisk() const
{
    return Destination == 1 || (Destination == 2 && SaveOnDiskMail) || (Destination == 3 && SaveOnDiskFTP);
}

bool SOutputSettings::AllowsMultipage(const QString& format)
{
    const QString name = format.trimmed().toUpper();
    return name == QLatin1String("PDF") || name == QLatin1String("TIF") || name == QLatin1String("GIF");
}

bool SOutputSettings::WritesSingleDocument() const
{
    return Multipage && AllowsMultipage(OutputFormat);
}

int32_t CUserProfile::MultipageWriteMode() const
{
    return MultipageWrite == 1 || MultipageWrite == 2 ? MultipageWrite : 0;
}

void CUserProfile::SetScriptRunning(bool running)
{
    ScriptRunning = running;
}
