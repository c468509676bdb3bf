#include "app/RunHooks.h"

#include "batchui/DialogGSWarning.h"
#include "batchui/ProcessController.h"
#include "gui/ScriptMessages.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "process/RunLog.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTextStream>

namespace {

void ShowGhostscriptNotice(QWidget* parent, const QString& extension)
{
    CDialogGSWarning notice(parent);
    if (notice.ShouldWarn(extension))
        notice.exec();
}

void WriteRunLog(QWidget* parent, const QString& runText)
{
    const CUserProfile& profile = *CUserProfile::GetInstance();
    const QStringList failed = RunLog::Save(runText, profile);
    if (failed.isEmpty())
        return;
    const QString text = QCoreApplication::translate("CProcessController", "Could not save log.");
    // A script run has nobody to click a box away: the terminal gets the message.
    if (profile.ScriptRunning) {
        QTextStream(stderr) << "glimmerset: " << text << " " << failed.join(", ") << Qt::endl;
        return;
    }
    QMessageBox::warning(parent, QString(), text, QMessageBox::Ok);
}

}

void RunHooks::Install()
{
    ScriptMessages::Install();
    CProcessController::SetDefaultGhostscriptNotice(ShowGhostscriptNotice);
    CProcessController::SetDefaultRunLogWriter(WriteRunLog);
}
