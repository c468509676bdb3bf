#include "process/ServerLeftovers.h"

#include <QCoreApplication>

SLeftoverChances ServerLeftovers::Chances(const STransferSeen& seen)
{
    SLeftoverChances chances;
    // The server makes the hidden name when it opens it, before the first byte; a store it
    // refused at once made nothing.
    chances.Part = seen.Sent > 0 || seen.DataRead || (seen.StoreAsked && !seen.StoreRefused);
    // SFTP moves an older file aside in the commands after the whole photo went (an empty
    // photo has gone whole once its data was read); FTP only in the renames' retry.
    chances.Aside = seen.Sftp ? seen.DataRead && seen.Sent >= seen.Size : seen.AsideAsked;
    return chances;
}

ERemoteFile ServerLeftovers::Told(ERemoteFile look, bool folderListed)
{
    return look == ERemoteFile::Absent && !folderListed ? ERemoteFile::Unknown : look;
}

QString ServerLeftovers::OlderFileAside(const QString& name, const QString& asidePath, ERemoteFile aside)
{
    switch (aside) {
    case ERemoteFile::Present:
        return QCoreApplication::translate("CUpload", "The older %1 on the server is now %2.").arg(name, asidePath);
    case ERemoteFile::Unknown:
        // The server could not be asked: the user learns where to look all the same.
        return QCoreApplication::translate("CUpload", "If the server held an older %1, it may now be %2.").arg(name, asidePath);
    case ERemoteFile::Absent:
        break;
    }
    return QString();
}

QString ServerLeftovers::HiddenUpload(const QString& name, const QString& temporaryPath, ERemoteFile hidden)
{
    switch (hidden) {
    case ERemoteFile::Present:
        return QCoreApplication::translate("CUpload", "The upload of %1 left a hidden file on the server: %2.").arg(name, temporaryPath);
    case ERemoteFile::Unknown:
        return QCoreApplication::translate("CUpload", "The upload of %1 may have left a hidden file on the server: %2.").arg(name, temporaryPath);
    case ERemoteFile::Absent:
        break;
    }
    return QString();
}

QString ServerLeftovers::CutUnderOwnName(const QString& targetPath, ERemoteFile before, ERemoteFile after)
{
    // Nothing arrived under the name.
    if (after == ERemoteFile::Absent)
        return QString();
    switch (before) {
    case ERemoteFile::Present:
        return QCoreApplication::translate("CUpload", "%1 on the server may be incomplete: the upload broke off while it was written over the older file of that name.")
            .arg(targetPath);
    case ERemoteFile::Absent:
        return QCoreApplication::translate("CUpload", "%1 on the server may be incomplete: the upload broke off while it was written (the server held no file of that name before).")
            .arg(targetPath);
    case ERemoteFile::Unknown:
        break;
    }
    return QCoreApplication::translate("CUpload", "%1 on the server may be incomplete: the upload broke off while it was written (whether the server held a file of that name before is not known).")
        .arg(targetPath);
}
