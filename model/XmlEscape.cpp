#include "model/Utils.h"

QString XmlEscape(const QString& text)
{
    QString out = text;
    // The ampersand goes first, so the entities made below are not escaped twice.
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    out.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    out.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
    return out;
}

QString XmlUnescape(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    out.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    out.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    out.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    // Last, so that an escaped "&amp;lt;" comes back as "&lt;" and not as "<".
    out.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return out;
}
