#include "model/Scripts.h"

#include "model/FiltersEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/UserProfile.h"
#include "model/Utils.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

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

void CScripts::ShowVersionWarning() const
{
    if (VersionWarningHandler) {
        VersionWarningHandler(VersionWarning);
        return;
    }
    // A headless run (no widgets) cannot show a box; the trace keeps the notice.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        LogDebug(QStringLiteral("CScripts::Load"), VersionWarning);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QString(), VersionWarning, QMessageBox::Ok);
    box.exec();
}
