#include "app/VersionsHtml.h"

#include "app/WebLinks.h"
#include "model/Utils.h"

#include <QUrl>

namespace VersionsHtml {

namespace {

const QString Http = QStringLiteral("http://");
const QString Https = QStringLiteral("https://");

// The first address marker at or after `from`, and its length; -1 when there is none.
qsizetype NextAddress(const QString& text, qsizetype from, qsizetype* markerLength)
{
    const qsizetype http = text.indexOf(Http, from);
    const qsizetype https = text.indexOf(Https, from);
    if (http < 0 && https < 0)
        return -1;
    if (https >= 0 && (http < 0 || https < http)) {
        *markerLength = Https.size();
        return https;
    }
    *markerLength = Http.size();
    return http;
}

}

QString FormatLearnMoreLink(const QString& item)
{
    qsizetype markerLength = 0;
    qsizetype at = NextAddress(item, 0, &markerLength);
    if (at < 0)
        return item;
    QString out = item.left(at);
    while (at >= 0) {
        const QString scheme = item.mid(at, markerLength);
        qsizetype nextLength = 0;
        const qsizetype next = NextAddress(item, at + markerLength, &nextLength);
        // The text from this address up to the next one (or the end).
        QString part = item.mid(at + markerLength, next < 0 ? -1 : next - at - markerLength);
        const qsizetype blank = part.indexOf(QLatin1Char(' '));
        const QString address = blank < 0 ? part : part.left(blank);
        const QUrl url(XmlUnescape(scheme + address), QUrl::StrictMode);
        if (!address.isEmpty() && IsWebUrl(url)) {
            out += QStringLiteral("(<a href =\"") + url.toString(QUrl::FullyEncoded).toHtmlEscaped()
                 + QStringLiteral("\"  style=\"text-decoration: none\" >learn more</a>)") + part.remove(address);
        } else {
            out += scheme + part;
        }
        at = next;
        markerLength = nextLength;
    }
    return out;
}

QString FormatBulletList(const QString& description, bool* needsBreakBefore)
{
    QString leading = description;
    leading.remove(QLatin1Char('\n'));
    leading.remove(QLatin1Char('\t'));
    if (needsBreakBefore)
        *needsBreakBefore = !leading.startsWith(QLatin1Char('*'));

    QString text = description;
    text.remove(QLatin1Char('\t'));
    text = QStringLiteral(" <ul> ") + text + QStringLiteral("<br>");
    bool newList = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype item = text.mid(i, 3).indexOf(QLatin1String("\n*"));
        if (item >= 0) {
            const QString tag = newList ? QStringLiteral(" <ul><li> ") : QStringLiteral(" </li><li> ");
            newList = false;
            text = text.left(i + item) + tag + text.mid(i + item + 2);
        }
        if (text.mid(i, 2).contains(QLatin1Char('\n')) && !text.mid(i, 3).contains(QLatin1String("\n*")))
            newList = true;
    }
    text.replace(QLatin1String("\n"), QLatin1String(" </li></ul>"));

    QStringList items = text.split(QStringLiteral("<li>"));
    for (QString& piece : items) {
        if (piece.contains(Http) || piece.contains(Https))
            piece = FormatLearnMoreLink(piece);
    }
    return items.join(QStringLiteral("<li>"));
}

SResult Build(const QList<SVersionInfo>& versions, const STexts& texts, int ownRevision)
{
    SResult result;
    const int first = versions.isEmpty() ? 0 : RevisionNumber(versions.first());
    if (first > ownRevision) {
        result.Header = texts.NewerHeader + QStringLiteral("\r\n\r\n") + texts.UpdateNote + QStringLiteral("\r\n\r\n");
        for (const SVersionInfo& version : versions) {
            const int revision = RevisionNumber(version);
            if (revision < ownRevision)
                break;
            QString block = QStringLiteral("<b>Version ") + version.Name.toHtmlEscaped() + QStringLiteral(" (")
                          + version.Date.toHtmlEscaped() + QStringLiteral(")</b>");
            if (revision == ownRevision) {
                block += QStringLiteral("<br><br>") + texts.Installed.toHtmlEscaped() + QStringLiteral("<br>");
            } else {
                bool breakBefore = false;
                const QString list = FormatBulletList(version.Description.toHtmlEscaped(), &breakBefore);
                if (breakBefore)
                    block += QStringLiteral("<br>");
                block += list;
            }
            block.remove(QStringLiteral("\\n"));
            result.Body += block;
        }
        result.NewerFound = true;
    } else {
        result.Header = texts.UpToDateHeader + QStringLiteral("\r\n");
    }
    result.Header = result.Header.toHtmlEscaped();
    result.Header.replace(QLatin1String("\n"), QLatin1String("<br>"));
    result.Header += QStringLiteral("<br>");
    return result;
}

}
