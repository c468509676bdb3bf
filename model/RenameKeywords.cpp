#include "model/RenameKeywords.h"

namespace RenameKeywords {

QString RemoveLast(const QString& pattern)
{
    if (pattern.isEmpty())
        return pattern;
    if (pattern.endsWith(QLatin1Char(']'))) {
        const int open = pattern.lastIndexOf(QLatin1Char('['));
        return open < 0 ? pattern : pattern.left(open);
    }
    const int close = pattern.lastIndexOf(QLatin1Char(']'));
    return close < 0 ? QString() : pattern.left(close + 1);
}

QString Append(const QString& pattern, const QString& keyword)
{
    return pattern + keyword;
}

}
