#include "process/ProcessCommand.h"

#include "model/UserProfile.h"
#include "model/Utils.h"
#include "process/PasswordStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Texts found by the translation tools in the "MainWindow" context.
struct STexts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

// Texts of the command-line checks, filed by the translation tools under "ProcessCommand".
QString tr(const char* text)
{
    return QCoreApplication::translate("ProcessCommand", text);
}

}

bool ProcessCommand::UploadPasswordKnown(const SOutputSettings& output)
{
    if (output.Destination != 3 || !Base64Decode(output.FTPPassword).isEmpty())
        return true;
    return !output.FTPHost.trimmed().isEmpty() && !output.FTPUser.trimmed().isEmpty()
           && !CPasswordStore::Load(output.FTPHost, output.FTPUser).isEmpty();
}

bool ProcessCommand::CheckBeforeRun(bool confirm, int photoCount, CUserProfile& profile,
                                    const SProcessPrompts& prompts)
{
    LogDebug("MainWindow::OnPanelConvert");
    const SOutputSettings& output = profile.Output;
    const bool quiet = output.DisableNotifications || profile.Silent;

    if (photoCount == 0) {
        if (!profile.Silent)
            prompts.Warning(STexts::tr("There are no photos to process."));
        return false;
    }

    if (!profile.Silent && confirm
        && !prompts.Question(SProcessPrompts::ConfirmRun, STexts::tr("Ready to process %1 photos?").arg(photoCount)))
        return false;

    // Without a password the login is refused only after every photo was made; asked now,
    // the run either has one or does not start. Asked before the folder is made, so that
    // Cancel leaves nothing behind; asked even for silent runs, like the folder.
    if (prompts.AskUploadPassword && !UploadPasswordKnown(output)) {
        QString password;
        if (!prompts.AskUploadPassword(output.FTPHost, output.FTPUser, password))
            return false;
        profile.Output.FTPPassword = Base64Encode(password);
    }

    if (output.OutputFolderStruct == 0 || output.OutputFolderStruct == 1) {
        // "#mypictures" is the Pictures folder here as in the run, which may not exist yet.
        const QString destination = output.DestinationFolder();
        if (destination.isEmpty()) {
            // Shown even for silent scripts: without a folder nothing can be written.
            prompts.Warning(STexts::tr("An output folder, for the edited photos, needs to be selected "
                               "before processing (Step 3 > Destination > Folder on My Computer)"));
            if (!prompts.ChooseOutputFolder())
                return false;
        } else if (!QFileInfo(destination).isDir()) {
            if (!quiet
                && !prompts.Question(SProcessPrompts::CreateFolder,
                                 STexts::tr("The selected folder does not exist, do you want to "
                                        "create it now?")))
                return false;
            // A folder that cannot be made is left to the run, whose writes then fail.
            QDir().mkpath(destination);
        }
    }

    if (output.DeleteSource && !quiet
        && !prompts.Question(SProcessPrompts::DeleteSource,
                             STexts::tr("You have selected to delete the source photos after writing "
                                "the modified ones. Continue?")))
        return false;

    return true;
}

QString ProcessCommand::ScriptCannotRun(int photoCount, const CUserProfile& profile)
{
    if (photoCount == 0)
        return tr("There are no photos to process.");
    if (profile.Output.OutputFormat.trimmed().isEmpty())
        return tr("Nothing was processed: the script names no output format.");
    return QString();
}
