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
};

namespace ProcessCommand {

// The checks before a batch run: photos present, confirmation (when confirm is set and the
// run is not Silent), the output folder chosen and present, the delete-source warning.
// photoCount is the number of photos in the project. True when the run may start.
bool CheckBeforeRun(bool confirm, int photoCount, CUserProfile& profile,
                    const SProcessPrompts& prompts);

// Why a script cannot process anything whatever it is asked: it has no photo, or it names no
// output format (every name would end in a dot). Empty when it can run.
QString ScriptCannotRun(int photoCount, const CUserProfile& profile);

}
