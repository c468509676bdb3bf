#include "process/RemoteRename.h"

#include <QCoreApplication>

namespace {

// A path as the SFTP commands take it: in double quotes, with " and \ escaped.
QByteArray quoted(const QString& path)
{
    QByteArray bytes = path.toUtf8();
    bytes.replace('\\', "\\\\");
    bytes.replace('"', "\\\"");
    return '"' + bytes + '"';
}

}

SRemoteRename RemoteRename::Plan(bool useSFTP, const QString& folder, const QString& relative, int index)
{
    const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
    const QString subfolder = relative.left(slash + 1);
    const QString name = relative.mid(slash + 1);
    // Hidden, short and the same length whatever the photo's name, so that it fits where the
    // final name fits; the process number keeps two runs apart.
    const QString temporary = QStringLiteral(".glimmerset-%1-%2.part").arg(QCoreApplication::applicationPid()).arg(index);

    SRemoteRename plan;
    plan.TemporaryRelative = subfolder + temporary;
    if (!useSFTP) {
        // After the transfer the FTP session stands in the file's folder.
        plan.Commands = {"RNFR " + temporary.toUtf8(), "RNTO " + name.toUtf8()};
        return plan;
    }
    QString dir = folder;
    if (!dir.startsWith(QLatin1Char('/')))
        dir.prepend(QLatin1Char('/'));
    if (!dir.endsWith(QLatin1Char('/')))
        dir.append(QLatin1Char('/'));
    // "/~/" in an SFTP address means the home folder, where the server's relative paths start.
    if (dir.startsWith(QLatin1String("/~/")))
        dir = dir.mid(3);
    const QString target = dir + relative;
    plan.Commands = {"*rm " + quoted(target), "rename " + quoted(dir + plan.TemporaryRelative) + ' ' + quoted(target)};
    return plan;
}
