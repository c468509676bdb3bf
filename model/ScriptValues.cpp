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

namespace {

// The text without the characters XML 1.0 cannot carry.
QString Carried(const QString& text)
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
    return kept;
}

// The parser folds a raw tab or line end in an attribute into a blank and turns a raw carriage
// return anywhere into a line feed; as character references all three come back as they were.
QString WithCharacterReferences(QString escaped)
{
    escaped.replace(QLatin1Char('\t'), QStringLiteral("&#9;"));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("&#10;"));
    escaped.replace(QLatin1Char('\r'), QStringLiteral("&#13;"));
    return escaped;
}

// What the reader's second unescape gives back as the text itself: every entity it knows
// starts with an ampersand, so escaping the ampersands is enough.
QString AmpersandsEscaped(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
}

QString ElementText(const QString& text, bool twice)
{
    const QString kept = Carried(text);
    // The parser drops character data that is only white space, also when it comes from
    // character references; a CDATA section keeps it (blanks need no escaping there).
    if (!kept.isEmpty() && kept.trimmed().isEmpty())
        return QStringLiteral("<![CDATA[") + kept + QStringLiteral("]]>");
    return WithCharacterReferences(XmlEscape(twice ? AmpersandsEscaped(kept) : kept));
}

}

QString EscapeText(const QString& text)
{
    return WithCharacterReferences(XmlEscape(Carried(text)));
}

QString EscapeTextTwice(const QString& text)
{
    return WithCharacterReferences(XmlEscape(AmpersandsEscaped(Carried(text))));
}

QString EscapeElementText(const QString& text)
{
    return ElementText(text, false);
}

QString EscapeElementTextTwice(const QString& text)
{
    return ElementText(text, true);
}

}
