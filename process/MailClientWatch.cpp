#include "process/MailClientWatch.h"

#include "model/Utils.h"
#include "platform/FileNames.h"
#include "process/RunLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {

const QString Name = QStringLiteral("CMailClientWatch");

}

QString CMailClientWatch::Answer(bool deleteWanted, const QStringList& logFiles, STells tells)
{
    Answered = true;
    DeleteWanted = deleteWanted;
    LogFiles = logFiles;
    Tells = std::move(tells);
    if (!EndedWith) {
        // A program that closes first cannot keep the promise: it says so.
        if (DeleteWanted && QCoreApplication::instance()) {
            QuitReceiver = std::make_unique<QObject>();
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, QuitReceiver.get(),
                             [this] { ProgramClosing(); });
        }
        return QString();
    }
    const QStringList lines = Act(*EndedWith);
    TellEnd(*EndedWith, lines + Locations());
    return lines.join(QStringLiteral("\r\n"));
}

void CMailClientWatch::Ended(EDeliveryOutcome status)
{
    if (EndedWith || Closed)
        return;
    EndedWith = status;
    QuitReceiver.reset();
    // Until the user has answered, the hand-off's question decides what the end means.
    if (!Answered)
        return;
    QStringList lines = Act(status);
    if (lines.isEmpty())
        return;
    // A failure, or a deletion that will not be done, says where the files stay.
    if (status == EDeliveryOutcome::Refused || (DeleteWanted && !Deleted))
        lines << Locations();
    // The run's own text is saved by now: the end gets an entry of its own.
    Note(tr("The mail client ended at %1.").arg(RunLog::Stamp(QDateTime::currentDateTime())), lines);
    TellEnd(status, lines);
}

void CMailClientWatch::TellEnd(EDeliveryOutcome status, const QStringList& lines) const
{
    const QString text = lines.join(QLatin1Char('\n'));
    if (status == EDeliveryOutcome::Refused) {
        if (Tells.Failure)
            Tells.Failure(text);
    } else if (DeleteWanted && !Deleted && Tells.FilesKept) {
        Tells.FilesKept(text);
    }
}

void CMailClientWatch::ProgramClosing()
{
    if (EndedWith || Closed || !Answered || !DeleteWanted)
        return;
    Closed = true;
    const QStringList lines = QStringList{NotDeletedLine()} + Locations();
    LogDebug(Name, QStringLiteral("the program closes before the mail client confirmed the message: the temporary files were not "
                                  "deleted; photos in ") + PhotoFolder + QStringLiteral(", message ") + Message);
    Note(tr("The program closed at %1.").arg(RunLog::Stamp(QDateTime::currentDateTime())), lines);
    // The person closed the program: the box comes before it has gone.
    if (Tells.FilesKept)
        Tells.FilesKept(lines.join(QLatin1Char('\n')));
}

QString CMailClientWatch::NotDeletedLine() const
{
    return DesktopOpener ? tr("The desktop's opener had not ended: the temporary files were not deleted.")
                         : tr("The mail client had not confirmed the message: the temporary files were not deleted.");
}

QStringList CMailClientWatch::Locations() const
{
    QStringList lines;
    if (!PhotoFolder.isEmpty())
        lines << QCoreApplication::translate("CUpload", "Your photos are kept in %1").arg(Platform::ReadableName(PhotoFolder));
    if (!Message.isEmpty())
        lines << QCoreApplication::translate("CUpload", "The composed message is %1").arg(Platform::ReadableName(Message));
    return lines;
}

void CMailClientWatch::Note(const QString& heading, const QStringList& lines) const
{
    const QString entry = heading + QStringLiteral("\r\n\r\n") + lines.join(QStringLiteral("\r\n"))
                          + QString::fromLatin1(RunLog::Separator);
    RunLog::SaveTo(entry, LogFiles);
}

QStringList CMailClientWatch::Act(EDeliveryOutcome status)
{
    switch (status) {
    case EDeliveryOutcome::Confirmed:
        if (!DeleteWanted) {
            LogDebug(Name, QStringLiteral("confirmed; the files stay"));
            return {tr("The mail client confirmed the message.")};
        }
        DeleteFiles();
        LogDebug(Name, QStringLiteral("confirmed; deleted ") + Message);
        return {tr("The mail client confirmed the message: the temporary files were deleted.")};
    case EDeliveryOutcome::Refused:
        LogDebug(Name, QStringLiteral("the mail client failed; kept ") + Message);
        if (DesktopOpener)
            return {tr("The desktop's opener ended with an error: the message may not have been opened.")};
        return {tr("The mail client ended with an error: the message may not have been sent.")};
    case EDeliveryOutcome::Unconfirmed:
        if (!DeleteWanted)
            break;
        // The desktop's opener was asked to end, and its 0 says it has: the files go as promised.
        if (DesktopOpener) {
            DeleteFiles();
            LogDebug(Name, QStringLiteral("the desktop's opener ended; deleted ") + Message);
            return {tr("The desktop's opener has ended: the temporary files were deleted.")};
        }
        // xdg-email confirms with its 0: an end without one keeps the promised deletion undone.
        LogDebug(Name, QStringLiteral("ended without a confirmation; kept ") + Message);
        return {NotDeletedLine()};
    case EDeliveryOutcome::NotStarted:
    case EDeliveryOutcome::StillRunning:
    case EDeliveryOutcome::Cancelled:
        break;
    }
    return {};
}

void CMailClientWatch::DeleteFiles()
{
    QFile::remove(Message);
    for (const QString& photo : std::as_const(Photos))
        QFile::remove(photo);
    if (!RunFolder.isEmpty())
        QDir().rmdir(RunFolder);
    Deleted = true;
}
