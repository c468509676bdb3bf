#include "process/GhostscriptNotice.h"

#include "engine/MagickSetup.h"
#include "model/UserProfile.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace {

// Workers and preview threads may report at the same time; one notice per extension.
QMutex flagsLock;

const char* const packageUrl = "https://packages.debian.org/stable/ghostscript";

// Texts found by the translation tools in the "CDialogGSWarning" context.
struct STexts
{
    Q_DECLARE_TR_FUNCTIONS(CDialogGSWarning)
};

}

bool GhostscriptNotice::ShouldWarn(CUserProfile& profile, const QString& extension)
{
    const QString upper = extension.toUpper();
    QMutexLocker lock(&flagsLock);
    for (int i = 0; i < CUserProfile::GhostscriptNoticeCount; ++i) {
        if (upper == QLatin1String(CUserProfile::GhostscriptExtensions[i])) {
            if (!profile.GhostscriptNotice[i])
                return false;
            profile.GhostscriptNotice[i] = false;
            return true;
        }
    }
    return false;
}

QString GhostscriptNotice::Text(const QString& extension, bool codersAuthorized)
{
    const QString upper = extension.toUpper();
    if (!codersAuthorized) {
        return STexts::tr("Glimmerset cannot read %1 documents.\r\n\r\n").arg(upper)
               + MagickSetup::GhostscriptBlockedMessage();
    }
    return STexts::tr("In order to read %1 documents Glimmerset requires Ghostscript to be installed on "
              "your computer.\r\n\r\nInstall the \"ghostscript\" package of your distribution:")
        .arg(upper);
}

QString GhostscriptNotice::LinkHtml(bool codersAuthorized)
{
    if (!codersAuthorized)
        return QString();
    return QString("<a href=\"%1\">%2</a>").arg(packageUrl, STexts::tr("Download GhostScript"));
}
