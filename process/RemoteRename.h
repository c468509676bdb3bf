#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// How one file reaches its remote name whole: it is sent under a temporary name in its remote
// folder, and commands that run after a complete transfer rename it into place (FTP RNFR and
// RNTO in that folder; SFTP a rename, after removing an older file of that name, as SFTP
// servers refuse to rename onto an existing file). A transfer that breaks off leaves only the
// temporary name behind.
struct SRemoteRename
{
    QString TemporaryRelative;   // the relative path to send the file to
    QList<QByteArray> Commands;  // for CURLOPT_POSTQUOTE
};

namespace RemoteRename {

// folder: the remote folder as the settings hold it ("/" at both ends); relative: the file's
// path below it ("/" separated, no line break); index: a number that differs per file of a run.
SRemoteRename Plan(bool useSFTP, const QString& folder, const QString& relative, int index);

}
