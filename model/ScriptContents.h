#pragma once
#include "model/FilterRecord.h"
#include "model/FormatOptions.h"
#include "model/UserProfile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// Everything a profile, script or project file puts into the open project, gathered before
// the project is touched. It starts as a copy of the current settings, so a property the file
// does not carry keeps its present value when the contents are applied.
struct SScriptContents
{
    // Which lists the file replaces.
    bool ReplacesPhotos = false;
    bool ReplacesFilters = false;

    QStringList PhotoPaths;          // Image entries, then the files of Search entries
    QStringList UnreadableNames;     // files Search entries found but cannot name (shown escaped)
    QList<SFilterRecord> Filters;

    bool IsProfile = false;
    QString ProfileName;
    QString ProfileDescription;

    SStep1Settings Step1;
    SStep2Settings Step2;
    SOutputSettings Output;
    SMonitorSettings Monitor;

    SFormatOptions Format;

    bool Silent = false;
    bool MonitorMode = false;

    // Copies the settings of the project as they are now.
    void TakeSettings(const CUserProfile& profile);
    // Writes the gathered settings into the project.
    void GiveSettings(CUserProfile& profile) const;
};
