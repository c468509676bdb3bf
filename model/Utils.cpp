#include "model/Utils.h"

const QString APPLICATION_NAME = QStringLiteral("Glimmerset");
const QString ORGANIZATION_NAME = QStringLiteral("Hollowbrook");

QString ElideText(const QString& text, int maxChars, bool quoted)
{
    const int keep = qMax(0, maxChars);
    QString result;
    if (text.size() > keep) {
        qsizetype start = text.size() - keep;
        // Never keep half of a surrogate pair.
        if (start < text.size() && text.at(start).isLowSurrogate())
            ++start;
        result = QStringLiteral("...") + text.mid(start);
    } else {
        result = text;
    }
    if (quoted)
        result = QLatin1Char('"') + result + QLatin1Char('"');
    return result;
}

