#include "app/SaveRules.h"

namespace SaveRules {

EAction CtrlS(int projectKind, bool changed, bool readOnlyProfile)
{
    if (projectKind == KindNone)
        return EAction::SaveProfileAs;
    if (!changed)
        return EAction::Nothing;
    if (readOnlyProfile)
        return EAction::SaveProfileAs;
    if (projectKind == KindProfile)
        return EAction::SaveProfile;
    if (projectKind == KindScript)
        return EAction::SaveScript;
    return EAction::Nothing;
}

EAction SaveProfileCommand(int projectKind, bool changed, bool readOnlyProfile)
{
    if (projectKind != KindProfile)
        return EAction::SaveProfileAs;
    if (!changed)
        return EAction::Nothing;
    return readOnlyProfile ? EAction::SaveProfileAs : EAction::SaveProfile;
}

EAction SaveScriptCommand(int projectKind, bool changed)
{
    if (projectKind != KindScript)
        return EAction::SaveScriptAs;
    return changed ? EAction::SaveScript : EAction::Nothing;
}

ECloseQuestion CloseQuestion(bool changed, bool fileOpen)
{
    if (!changed)
        return ECloseQuestion::None;
    return fileOpen ? ECloseQuestion::SaveChanges : ECloseQuestion::SaveProject;
}

bool ClosesAfter(EAnswer answer, bool saveWritten)
{
    switch (answer) {
    case EAnswer::Yes:
        return saveWritten;
    case EAnswer::No:
    case EAnswer::NotAsked:
        return true;
    case EAnswer::Cancel:
        break;
    }
    return false;
}

}
