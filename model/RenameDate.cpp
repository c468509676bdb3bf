#include "model/RenameDate.h"
#include "model/RenameSettings.h"

#include <QFileInfo>

namespace {

const char* const MONTHS[12] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };

int NumberAt(const QString& text, int from, int length)
{
    bool ok = false;
    const int value = text.mid(from, length).toInt(&ok, 10);
    return ok ? value : 0;
}

SRenameStamp StampOf(const QDateTime& when)
{
    SRenameStamp s;
    const QDate d = when.date();
    const QTime t = when.time();
    s.Year = d.year();
    s.Month = d.month();
    s.Day = d.day();
    s.Hour = t.hour();
    s.Minute = t.minute();
    s.Second = t.second();
    return s;
}

// The photo's own date, else the file's modification time, else the first day of 1900.
SRenameStamp PhotoStamp(const SRenameSettings& naming)
{
    SRenameStamp s;
    if (ParseRenamePhotoDate(naming.PhotoDate, &s))
        return s;
    const QFileInfo file(naming.SourcePath);
    if (!naming.SourcePath.isEmpty() && file.exists())
        return StampOf(file.lastModified().toLocalTime());
    return SRenameStamp();
}

QString DateText(int style, const SRenameStamp& s)
{
    const int yy = s.Year < 2000 ? s.Year - 1900 : s.Year - 2000;
    const char* mon = (s.Month >= 1 && s.Month <= 12) ? MONTHS[s.Month - 1] : "";
    switch (style) {
    case 0: return QString::asprintf("%s-%02d-%04d", mon, s.Day, s.Year);
    case 1: return QString::asprintf("%s-%02d-%02d", mon, s.Day, yy);
    case 2: return QString::asprintf("%02d-%s-%04d", s.Day, mon, s.Year);
    case 3: return QString::asprintf("%02d-%s-%02d", s.Day, mon, yy);
    case 4: return QString::asprintf("%04d-%s-%02d", s.Year, mon, s.Day);
    case 5: return QString::asprintf("%02d-%s-%02d", yy, mon, s.Day);
    case 6: return QString::asprintf("%02d-%02d-%04d", s.Month, s.Day, s.Year);
    case 7: return QString::asprintf("%02d-%02d-%02d", s.Month, s.Day, yy);
    case 8: return QString::asprintf("%02d-%02d-%04d", s.Day, s.Month, s.Year);
    case 9: return QString::asprintf("%02d-%02d-%02d", s.Day, s.Month, yy);
    case 10: return QString::asprintf("%04d-%02d-%02d", s.Year, s.Month, s.Day);
    case 11: return QString::asprintf("%02d-%02d-%02d", yy, s.Month, s.Day);
    default: return QString();
    }
}

QString TimeText(int clockMode, int timeStyle, const SRenameStamp& s)
{
    if (timeStyle != 0 && timeStyle != 1)
        return QString();
    if (clockMode == 1) {
        return timeStyle == 0 ? QString::asprintf("%02d-%02d", s.Hour, s.Minute)
                              : QString::asprintf("%02d-%02d-%02d", s.Hour, s.Minute, s.Second);
    }
    if (clockMode == 0) {
        // Hours up to 12 keep " AM" (so noon reads "12-30 AM"); stored names rely on it.
        const bool pm = s.Hour > 12;
        const int hour = pm ? s.Hour - 12 : s.Hour;
        const char* half = pm ? "PM" : "AM";
        return timeStyle == 0 ? QString::asprintf("%02d-%02d %s", hour, s.Minute, half)
                              : QString::asprintf("%02d-%02d-%02d %s", hour, s.Minute, s.Second, half);
    }
    return QString();
}

}

bool ParseRenamePhotoDate(const QString& text, SRenameStamp* stamp)
{
    if (text.isEmpty())
        return false;
    SRenameStamp s;
    s.Year = NumberAt(text, 0, 4);
    s.Month = NumberAt(text, 5, 2);
    s.Day = NumberAt(text, 8, 2);
    s.Hour = NumberAt(text, 11, 2);
    s.Minute = NumberAt(text, 14, 2);
    s.Second = NumberAt(text, 17, 2);
    const bool valid = s.Day >= 1 && s.Day <= 31 && s.Month >= 1 && s.Month <= 12
        && s.Year >= 1900 && s.Year <= 3000 && s.Hour >= 0 && s.Hour <= 23
        && s.Minute >= 0 && s.Minute <= 59 && s.Second >= 0 && s.Second <= 59;
    if (valid && stamp)
        *stamp = s;
    return valid;
}

QString FormatRenameDateTime(const SRenameSettings& naming, const QDateTime& now)
{
    const SRenameStamp s = naming.DateSource != 0 ? StampOf(now) : PhotoStamp(naming);
    const QString date = DateText(naming.DateStyle, s);
    const QString time = TimeText(naming.ClockMode, naming.TimeStyle, s);
    return time.isEmpty() ? date : date + QLatin1Char(' ') + time;
}

QString SRenameSettings::FormatDateTime() const
{
    return FormatRenameDateTime(*this, QDateTime::currentDateTime());
}
