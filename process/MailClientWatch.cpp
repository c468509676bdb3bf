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

QString CMailClientWatch::Answer(bool deleteWanted, const QStringList& logFiles, std::function<void(const QString&)> tell)
{
    Answered = true;
    DeleteWanted = deleteWanted;
    LogFiles = logFiles;
    Tell = std::move(tell);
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
    if (*EndedWith == EDeliveryOutcome::Refused && Tell)
        Tell((lines + Locations()).join(QLatin1Char('\n')));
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
    if (status == EDeliveryOutcome::Refused || (status == EDeliveryOutcome::Unconfirmed && DeleteWanted))
        lines << Locations();
    // The run's own text is saved by now: the end gets an entry of its own.
    Note(tr("The mail client ended at %1.").arg(RunLog::Stamp(QDateTime::currentDateTime())), lines);
    if (status == EDeliveryOutcome::Refused && Tell)
        Tell(lines.join(QLatin1Char('\n')));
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
}

QString CMailClientWatch::NotDeletedLine()
{
    return tr("The mail client had not confirmed the message: the temporary files were not deleted.");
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
        QFile::remove(Message);
        for (const QString& photo : std::as_const(Photos))
            QFile::remove(photo);
        if (!RunFolder.isEmpty())
            QDir().rmdir(RunFolder);
        Deleted = true;
        LogDebug(Name, QStringLiteral("confirmed; deleted ") + Message);
        return {tr("The mail client confirmed the message: the temporary files were deleted.")};
    case EDeliveryOutcome::Refused:
        LogDebug(Name, QStringLiteral("the mail client failed; kept ") + Message);
        return {tr("The mail client ended with an error: the message may not have been sent.")};
    case EDeliveryOutcome::Unconfirmed:
        // The desktop's opener confirms nothing: the promised deletion is not done.
        if (DeleteWanted) {
            LogDebug(Name, QStringLiteral("ended without a confirmation; kept ") + Message);
            return {NotDeletedLine()};
        }
        break;
    case EDeliveryOutcome::NotStarted:
    case EDeliveryOutcome::StillRunning:
    case EDeliveryOutcome::Cancelled:
        break;
    }
    return {};
}
