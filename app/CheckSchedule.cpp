#include "app/CheckSchedule.h"

namespace CheckSchedule {

int IntervalDays(int interval)
{
    switch (interval) {
    case 1: return 7;
    case 2: return 14;
    case 3: return 30;
    default: return 1;
    }
}

QDate ParseDate(const QString& text)
{
    bool okYear = false, okMonth = false, okDay = false;
    const int year = text.mid(0, 4).toInt(&okYear);
    const int month = text.mid(5, 2).toInt(&okMonth);
    const int day = text.mid(8, 2).toInt(&okDay);
    if (!okYear || !okMonth || !okDay)
        return QDate();
    return QDate(year, month, day);
}

QString FormatDate(const QDate& date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

SDecision Decide(bool manual, bool autoCheck, int interval, const QString& lastDate, const QDate& today)
{
    SDecision decision;
    if (autoCheck) {
        if (lastDate.isEmpty()) {
            decision.NoStoredDate = true;
        } else {
            // A date that cannot be read counts as no days passed.
            const QDate last = ParseDate(lastDate);
            const qint64 days = last.isValid() ? last.daysTo(today) : 0;
            decision.Due = days >= IntervalDays(interval);
        }
    }
    decision.StoreToday = manual || decision.Due || decision.NoStoredDate;
    return decision;
}

}
