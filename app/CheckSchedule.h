#pragma once
#include <QDate>
#include <QString>

// When the automatic update check is due. The date of the last check is stored as
// "YYYY-MM-DD"; the interval setting picks 1, 7, 14 or 30 days (any other value: 1 day).
namespace CheckSchedule {

struct SDecision
{
    bool Due = false;           // an automatic check should run now
    bool NoStoredDate = false;  // nothing stored yet (the first start with the check on)
    bool StoreToday = false;    // today's date is to be stored as the last check
};

int IntervalDays(int interval);

// Year from characters 0-3, month from 5-6, day from 8-9; an invalid date when they are not.
QDate ParseDate(const QString& text);

QString FormatDate(const QDate& date);

// manual: the user asked; autoCheck: the "check at start-up" option.
SDecision Decide(bool manual, bool autoCheck, int interval, const QString& lastDate, const QDate& today);

}
