#include "model/PanelNaming.h"

#include "model/UserProfile.h"

void ResetStep2Naming(CUserProfile& profile)
{
    ResetStep2Naming(profile.Step2);
}

void ResetStep2Naming(SStep2Settings& s)
{
    s.FilenameFormat = QStringLiteral("[Filename]");
    s.PresetRename = 0;
    s.CounterStart = 1;
    s.CountStep = 1;
    s.CounterDigits = 2;
    s.CounterReset = false;
    s.ChangeCase = 0;
    s.LowerCaseExt = true;
    s.DateType = 0;
    s.DateFormat = 0;
    s.ShowTime = 0;
    s.TimeFormat = 0;
    s.SearchFor.clear();
    s.ReplaceWith.clear();
}

void ApplyStep2Naming(CUserProfile& profile)
{
    ApplyStep2Naming(profile.Step2, profile.Rename);
}

void ApplyStep2Naming(const SStep2Settings& s, SRenameSettings& r)
{
    r.Pattern = s.FilenameFormat + QStringLiteral(".[Extension]");
    r.FirstNumber = s.CounterStart;
    r.Step = s.CountStep;
    r.Digits = s.CounterDigits;
    r.ResetPerFolder = s.CounterReset;
    r.CaseChange = s.ChangeCase;
    r.LowerCaseExtension = s.LowerCaseExt;
    r.DateSource = s.DateType;
    r.DateStyle = s.DateFormat;
    r.ClockMode = s.ShowTime;
    r.TimeStyle = s.TimeFormat;
    r.SearchText = s.SearchFor;
    r.ReplaceText = s.ReplaceWith;
    // The rename dialog keeps search-and-replace on; an empty search text changes nothing.
    r.SearchReplace = true;
}

void ApplyOutputExtension(CUserProfile& profile)
{
    profile.Rename.Extension = profile.Output.OutputFormat.toLower();
}
