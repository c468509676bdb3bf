#include "process/MailHandOffLines.h"

#include "platform/FileNames.h"

#include <QCoreApplication>

QStringList MailHandOffLines::ForRunLog(const SMailHandOffEnd& end)
{
    QStringList lines;
    const bool failed = DeliveryReport::Failed(end.Outcome);
    const bool confirmed = end.Outcome == EDeliveryOutcome::Confirmed;
    if (failed)
        lines << QCoreApplication::translate("CUpload", "Could not open default mail client.");
    if (!end.Note.isEmpty())
        lines << end.Note.split(QStringLiteral("\r\n"));
    if (confirmed)
        lines << (end.FilesDeleted
                      ? QCoreApplication::translate("CMailClientWatch", "The mail client confirmed the message: the temporary files were deleted.")
                      : QCoreApplication::translate("CMailClientWatch", "The mail client confirmed the message."));
    // The desktop's opener confirms nothing: the files went on the user's word alone. (A mail
    // client that confirmed while the user was asked is in the note, deletion included.)
    else if (end.FilesDeleted && end.Outcome == EDeliveryOutcome::Unconfirmed)
        lines << QCoreApplication::translate("CMailClientWatch", "The temporary files were deleted.");
    if (end.FilesDeleted)
        return lines;

    // Photos kept on disk after a message the mail client took are where the user put them.
    const bool unconfirmed = !failed && !confirmed;
    const bool photosWait = failed || unconfirmed || !end.KeptOnDisk;
    if (photosWait && end.HasPhotos && !end.PhotoFolder.isEmpty())
        lines << QCoreApplication::translate("CUpload", "Your photos are kept in %1").arg(Platform::ReadableName(end.PhotoFolder));
    if (unconfirmed && !end.Message.isEmpty())
        lines << QCoreApplication::translate("CUpload", "The composed message is %1").arg(Platform::ReadableName(end.Message));
    return lines;
}
