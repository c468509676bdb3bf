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
    QStringList SearchNotes;         // Search entries cut short, as the user is told (CutShortText)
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

    // Why the file cannot be used (the first property holding a value it cannot mean); empty
    // while it can.
    QString Refused;
    void Refuse(const QString& property, const QString& value, const QString& expected);

    // Copies the settings of the project as they are now.
    void TakeSettings(const CUserProfile& profile);
    // Writes the gathered settings into the project.
    void GiveSettings(CUserProfile& profile) const;
};
