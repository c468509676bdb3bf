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
    // Hidden, short and the same length whatever the photo's name, so that they fit where the
    // final name fits; the process number keeps two runs apart.
    const QString stem = QStringLiteral(".glimmerset-%1-%2").arg(QCoreApplication::applicationPid()).arg(index);
    const QString temporary = stem + QStringLiteral(".part");
    const QString aside = stem + QStringLiteral(".old");

    QString dir = folder;
    if (!dir.startsWith(QLatin1Char('/')))
        dir.prepend(QLatin1Char('/'));
    if (!dir.endsWith(QLatin1Char('/')))
        dir.append(QLatin1Char('/'));

    SRemoteRename plan;
    plan.TemporaryRelative = subfolder + temporary;
    plan.AsideRelative = subfolder + aside;
    plan.AsidePath = dir + plan.AsideRelative;
    plan.TemporaryPath = dir + plan.TemporaryRelative;
    plan.TargetPath = dir + relative;
    if (!useSFTP) {
        // The FTP session stands in the file's folder. Most servers rename onto an existing
        // name; some refuse, and the retry moves the older file aside first.
        const QByteArray temp = temporary.toUtf8();
        const QByteArray target = name.toUtf8();
        const QByteArray old = aside.toUtf8();
        plan.Commands = {"RNFR " + temp, "RNTO " + target};
        plan.Retry = {"RNFR " + target, "RNTO " + old, "RNFR " + temp, "RNTO " + target, "*DELE " + old};
        plan.Restore = {"*RNFR " + old, "*RNTO " + target, "*DELE " + temp};
        plan.RemoveAside = {"*DELE " + old};
        return plan;
    }
    // "/~/" in an SFTP address means the home folder, where the server's relative paths start.
    if (dir.startsWith(QLatin1String("/~/")))
        dir = dir.mid(3);
    // SFTP servers refuse to rename onto an existing file: the older one goes aside first (a
    // failure there means there is none, or the server renames nothing and the next step fails).
    const QByteArray target = quoted(dir + relative);
    const QByteArray temp = quoted(dir + plan.TemporaryRelative);
    const QByteArray old = quoted(dir + subfolder + aside);
    plan.Commands = {"*rename " + target + ' ' + old, "rename " + temp + ' ' + target, "*rm " + old};
    plan.Restore = {"*rename " + old + ' ' + target, "*rm " + temp};
    plan.RemoveAside = {"*rm " + old};
    return plan;
}
