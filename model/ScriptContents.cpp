#include "model/ScriptContents.h"

#include <QCoreApplication>

void SScriptContents::Refuse(const QString& property, const QString& value, const QString& expected)
{
    if (!Refused.isEmpty())
        return;
    Refused = QCoreApplication::translate("CScripts", "The property \"%1\" is \"%2\"; it must be %3.")
                  .arg(property, value, expected);
}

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
