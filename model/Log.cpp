#include "model/Utils.h"

#include "platform/FileNames.h"

#include <QTime>

// Latin-1 form of a line: every character outside Latin-1 becomes one "?" (a surrogate pair
// is one character).
static QString toLatin1Text(const QString& line)
{
    QString out;
    out.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c.unicode() <= 0xFF) {
            out.append(c);
            continue;
        }
        out.append(QLatin1Char('?'));
        if (c.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate())
            ++i;
    }
    return out;
}

void LogDebug(const QString& name, const QString& text)
{
    const QTime now = QTime::currentTime();
    QString line = QString::asprintf("%02d:%02d:%02d.%03d ", now.hour(), now.minute(), now.second(), now.msec());
    line += name;
    if (!text.isEmpty())
        line += QStringLiteral(". ") + text;
    // The text may hold names: one line whatever they hold, escaped as the run log escapes them.
    line = Platform::ReadableLine(line);
    // Qt reads "%s" as UTF-8, so the Latin-1 text is handed over in its UTF-8 form; an "é"
    // then reaches the output intact instead of as a replacement character.
    qDebug("%s", qUtf8Printable(toLatin1Text(line)));
}
