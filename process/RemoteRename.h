#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// How one file reaches its remote name whole, and how a server is left as it was when it does
// not. The file is sent under a temporary name in its remote folder; commands that run after
// the complete transfer rename it into place. An older file of that name is moved aside under
// a hidden name first where the server will not rename onto it (always on SFTP; on FTP only
// after a refused first try), and removed once the new one is in place. When that fails, the
// restore commands put the older file back and remove the temporary one. A transfer that
// breaks off leaves only the temporary name behind.
struct SRemoteRename
{
    QString TemporaryRelative;   // the relative path to send the file to
    // Where an older file of the name waits meanwhile: relative, and as the settings name the
    // remote folder ("/" at both ends), the path a user is told when the upload broke off there.
    QString AsideRelative;
    QString AsidePath;
    // The paths a user is told of the temporary name and of the file's own name.
    QString TemporaryPath;
    QString TargetPath;
    // For CURLOPT_POSTQUOTE after the transfer.
    QList<QByteArray> Commands;
    // FTP: when Commands failed, the second try (moving an older file aside first); run
    // after a request in the file's folder. Empty on SFTP.
    QList<QByteArray> Retry;
    // When the renames failed: the older file back, the temporary one removed. Each step's
    // failure is ignored (the server may refuse it, or there is nothing to undo).
    QList<QByteArray> Restore;
    // Removes an older file left aside once the new one is in place (its failure ignored); run
    // after a request in the file's folder.
    QList<QByteArray> RemoveAside;
};

namespace RemoteRename {

// folder: the remote folder as the settings hold it ("/" at both ends); relative: the file's
// path below it ("/" separated, no line break); index: a number that differs per file of a run.
SRemoteRename Plan(bool useSFTP, const QString& folder, const QString& relative, int index);

}
