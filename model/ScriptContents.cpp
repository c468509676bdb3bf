#include "model/ScriptContents.h"

void SScriptContents::TakeSettings(const CUserProfile& profile)
{
    Step1 = profile.Step1;
    Step2 = profile.Step2;
    Output = profile.Output;
    Monitor = profile.Monitor;
    Format = profile.FormatOptions();
    Silent = profile.Silent;
    MonitorMode = profile.MonitorMode;
}

void SScriptContents::GiveSettings(CUserProfile& profile) const
{
    profile.Step1 = Step1;
    profile.Step2 = Step2;
    profile.Output = Output;
    profile.Monitor = Monitor;
    profile.FormatOptions() = Format;
    profile.Silent = Silent;
    profile.MonitorMode = MonitorMode;
}
