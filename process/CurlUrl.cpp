#include "process/CurlUrl.h"

#include <QStringList>
#include <QUrl>

namespace CurlUrl {

QString Scheme(bool useSFTP)
{
    return useSFTP ? QStringLiteral("sftp") : QStringLiteral("ftp");
}

QString EncodePath(const QString& path)
{
    const QStringList segments = path.split(QLatin1Char('/'));
    QStringList encoded;
    encoded.reserve(segments.size());
    for (const QString& segment : segments)
        encoded.append(QString::fromLatin1(QUrl::toPercentEncoding(segment)));
    return encoded.join(QLatin1Char('/'));
}

QString Build(bool useSFTP, const QString& host, const QString& folder, const QString& relativePath)
{
    QString dir = folder;
    if (!dir.startsWith(QLatin1Char('/')))
        dir.prepend(QLatin1Char('/'));
    if (!dir.endsWith(QLatin1Char('/')))
        dir.append(QLatin1Char('/'));
    QString relative = relativePath;
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    return Scheme(useSFTP) + QStringLiteral("://") + host.trimmed() + EncodePath(dir) + EncodePath(relative);
}

}
