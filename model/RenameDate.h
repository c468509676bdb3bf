#pragma once
#include <QDateTime>
#include <QString>

struct SRenameSettings;

// Text of the "[DateTime]" keyword with "now" given by the caller, so that the current-date
// source can be checked without a clock.
QString FormatRenameDateTime(const SRenameSettings& naming, const QDateTime& now);

// The photo's date when the "YYYY:MM:DD HH:MM:SS" text passes the range checks; the fields are
// taken by position, so a day 30 in February is accepted on purpose.
struct SRenameStamp
{
    int Year = 1900, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};
bool ParseRenamePhotoDate(const QString& text, SRenameStamp* stamp);
