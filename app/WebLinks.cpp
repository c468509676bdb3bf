#include "app/WebLinks.h"

#include "model/Utils.h"

#include <QDesktopServices>

bool IsWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

bool OpenWebLink(const QUrl& url)
{
    if (!IsWebUrl(url)) {
        LogDebug(QStringLiteral("OpenWebLink"), QStringLiteral("Refused to open ") + url.toString());
        return false;
    }
    return QDesktopServices::openUrl(url);
}
