#include "model/ScriptValues.h"

#include "model/Utils.h"

#include <cmath>
#include <limits>

namespace ScriptValues {

int32_t ToInt(const QString& text)
{
    const QString digits = text.trimmed();
    qsizetype start = 0;
    if (digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-')))
        start = 1;
    if (start >= digits.size())
        return 0;
    for (qsizetype i = start; i < digits.size(); ++i) {
        const QChar c = digits.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    const bool negative = digits.startsWith(QLatin1Char('-'));
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok, 10);
    if (!ok)   // more digits than 64 bits hold
        return negative ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return int32_t(value);
}

double ToDouble(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0.0;
    return value;
}

QString FromDouble(double value)
{
    return QString::number(std::isfinite(value) ? value : 0.0, 'f', 6);
}

QString EscapeText(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    const qsizetype count = text.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate()) {
            if (i + 1 < count && text.at(i + 1).isLowSurrogate()) {
                kept.append(c);
                kept.append(text.at(++i));
            }
            continue;
        }
        if (c.isLowSurrogate())
            continue;
        if (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D)
            continue;
        if (u == 0xFFFE || u == 0xFFFF)
            continue;
        kept.append(c);
    }
    return XmlEscape(kept);
}

QString EscapeElementText(const QString& text)
{
    const QString escaped = EscapeText(text);
    if (!escaped.isEmpty() && escaped.trimmed().isEmpty())
        return QStringLiteral("<![CDATA[") + escaped + QStringLiteral("]]>");
    return escaped;
}

}
