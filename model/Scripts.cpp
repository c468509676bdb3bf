#include "model/Scripts.h"

#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/ScriptContents.h"
#include "model/ScriptReader.h"
#include "model/StatesList.h"
#include "model/UndoGuard.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/FileNames.h"

#include <QCoreApplication>

CScripts::CScripts(const QString& filePath)
    : FormatVersion(QStringLiteral("1"))
    , VersionWarning(QCoreApplication::translate(
          "QObject", "The project was created with a different program version so it may not be correctly "
                     "imported.\nIn order to correct any potential problems adjust the settings and save."))
    , m_images(CListImages::GetInstance())
    , m_filters(CListFilters::GetInstance())
    , m_profile(CUserProfile::GetInstance())
    , m_filePath(filePath)
{
}

CScripts::~CScripts() = default;

bool CScripts::Save(int type)
{
    CScriptWriter writer(m_filePath, FormatVersion);
    writer.ProfileName = ProfileName;
    writer.ProfileDescription = ProfileDescription;
    return writer.Save(type);
}

bool CScripts::Load()
{
    CScriptReader reader(m_filePath, FormatVersion, *m_profile);
    reader.OtherVersion = [this] { ShowVersionWarning(); };
    reader.Cancel = Cancel;
    SScriptContents contents;
    const bool usable = reader.Read(contents);
    LoadError = reader.Error;
    if (!usable)
        return false;
    Apply(contents);
    return true;
}

void CScripts::Apply(const SScriptContents& contents)
{
    // The lists and settings change in several steps; nothing may record a state meanwhile.
    const CUndoGuard applying(CStatesList::GetInstance());

    if (contents.ReplacesPhotos)
        m_images->Images.clear();
    if (contents.ReplacesFilters)
        m_filters->Filters.clear();

    RejectedImages.clear();
    m_images->AddImages(contents.PhotoPaths, RejectedImages);
    UnreadableNames = contents.UnreadableNames;
    SearchNotes = contents.SearchNotes;
    for (const SFilterRecord& record : contents.Filters)
        m_filters->AddFilter(record);

    contents.GiveSettings(*m_profile);
    if (contents.IsProfile) {
        ProfileName = contents.ProfileName;
        ProfileDescription = contents.ProfileDescription;
    }
}

QStringList CScripts::RefusedNames() const
{
    QStringList names;
    for (const QString& path : RejectedImages)
        names.append(Platform::ReadableName(path));
    names += UnreadableNames;
    names.removeDuplicates();
    return names;
}

namespace {

std::function<void(const QString&)>& DefaultVersionWarningHandler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

}

void CScripts::SetDefaultVersionWarningHandler(std::function<void(const QString& text)> handler)
{
    DefaultVersionWarningHandler() = std::move(handler);
}

void CScripts::ShowVersionWarning() const
{
    if (VersionWarningHandler) {
        VersionWarningHandler(VersionWarning);
        return;
    }
    if (const auto& handler = DefaultVersionWarningHandler()) {
        handler(VersionWarning);
        return;
    }
    // Nobody to show it to (a run without a window): the trace keeps the notice.
    LogDebug(QStringLiteral("CScripts::Load"), VersionWarning);
}
