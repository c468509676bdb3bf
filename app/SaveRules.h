#pragma once

// Which save the File menu's commands, Ctrl+S and the close question lead to, by what is open
// (projectKind: 0 nothing, 2 a profile, 3 a script), whether any page holds unsaved changes
// and whether the open profile is a read-only one shipped with the program.
namespace SaveRules {

enum EProjectKind { KindNone = 0, KindProfile = 2, KindScript = 3 };

enum class EAction { Nothing, SaveProfile, SaveProfileAs, SaveScript, SaveScriptAs };

// Ctrl+S: with nothing open always Save Profile As; otherwise nothing unless changed; a changed
// read-only profile (or a script loaded after one) goes to Save Profile As; else save in place.
EAction CtrlS(int projectKind, bool changed, bool readOnlyProfile);
// File > Save Profile; also the "Yes" of the save prompt shown when no file is open.
EAction SaveProfileCommand(int projectKind, bool changed, bool readOnlyProfile);
// File > Save Script.
EAction SaveScriptCommand(int projectKind, bool changed);

// The question asked when the window closes.
enum class ECloseQuestion {
    None,          // nothing changed: close
    SaveChanges,   // a file is open: "Would you like to save your settings?"
    SaveProject,   // no file open: the save prompt with "Don't ask me again"
};
ECloseQuestion CloseQuestion(bool changed, bool fileOpen);

enum class EAnswer { Yes, No, Cancel, NotAsked };

// Whether the window closes after the answer. A "Yes" closes only when the save it asked for
// was written (or nothing needed saving): a cancelled or failed save keeps the window open,
// so no change is lost.
bool ClosesAfter(EAnswer answer, bool saveWritten);

}
