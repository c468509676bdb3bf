#include "model/Scripts.h"

#include "model/FiltersEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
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
    , m_filtersEnum(CFiltersEnum::GetInstance())
    , m_filePath(filePath)
{
}

CScripts::~CScripts() = default;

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
