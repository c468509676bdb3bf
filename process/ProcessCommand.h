#pragma once
#include <QString>
#include <functional>

class CUserProfile;

// The questions the Process command may put before a run. The main window answers them with
// message boxes and its folder chooser; a run without a window answers them itself.
struct SProcessPrompts
{
    enum EQuestion { ConfirmRun, CreateFolder, DeleteSource };

    std::function<void(const QString& text)> Warning;
    // True for Yes (or OK).
    std::function<bool(EQuestion question, const QString& text)> Question;
    // The folder chooser of the output settings; false when no folder was chosen.
    std::function<bool()> ChooseOutputFolder;
    // Asks for the password of an upload whose password is not known; false when cancelled.
    // Left unset where nobody can answer (a run from the command line): the run then goes on
    // and its upload reports the refused login.
    std::function<bool(const QString& host, const QString& user, QString& password)> AskUploadPassword;
};

struct SOutputSettings;

namespace ProcessCommand {

// Whether an upload with these settings has a password: typed on the Step 3 page or taken from
// a script, or else kept in the keyring for its host and user. Other destinations need none.
bool UploadPasswordKnown(const SOutputSettings& output);

// The checks before a batch run: photos present, confirmation (when confirm is set and the
// run is not Silent), the upload password when none is known (a given one goes into the
// settings for the run), the output folder chosen and present, the delete-source warning.
// photoCount is the number of photos in the project. True when the run may start.
bool CheckBeforeRun(bool confirm, int photoCount, CUserProfile& profile,
                    const SProcessPrompts& prompts);

// Why a script cannot process anything whatever it is asked: it has no photo, or it names no
// output format (every name would end in a dot). Empty when it can run.
QString ScriptCannotRun(int photoCount, const CUserProfile& profile);

}
