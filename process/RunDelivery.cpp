#include "process/RunDelivery.h"

#include "model/UserProfile.h"
#include "model/Utils.h"
#include "process/BatchRules.h"
#include "process/MailHandOffLines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

CRunDelivery::CRunDelivery(CUserProfile* profile, QObject* parent)
    : QObject(parent)
    , Profile(profile)
    , UploadThread(std::make_unique<CUploadThread>(profile))
    , Mailer(profile)
{
}

void CRunDelivery::SendMail(const QStringList& outputFiles, const QList<SDeferredSource>& sources)
{
    Mailer.KeepFiles = KeepOnDisk;
    Mailer.Interactive = Interactive;
    Mailer.AskDeleteTemporaries = AskDeleteMailFiles;
    Mailer.TellHandOffFailed = TellMailFailed;
    Mailer.AskDeleteUnconfirmed = AskDeleteUnconfirmed;
    Mailer.TellFilesKept = TellMailFilesKept;
    if (!TemporaryFolder.isEmpty())
        Mailer.TemporaryFolder = TemporaryFolder;
    Mailer.SourcesToDelete = sources;
    // Composing the message and waiting for the mail program's answer take seconds: they run
    // on a thread of their own, and the questions come back here.
    MailThread.reset(QThread::create([this, outputFiles] { Mailer.HandOffEmail(outputFiles); }));
    connect(MailThread.get(), &QThread::finished, this, &CRunDelivery::OnMailHandedOff, Qt::QueuedConnection);
    const QString waiting = QStringLiteral("\r\n\r\n") + QCoreApplication::translate("CBatchRun", "Waiting for the mail client...");
    emit Line(waiting, QStringLiteral("\r\n") + waiting + QStringLiteral("\r\n"));
    MailWaiting = true;
    emit MailWaitStarted();
    MailThread->start(QThread::InheritPriority);
}

void CRunDelivery::OnMailHandedOff()
{
    MailWaiting = false;
    emit MailWaitEnded();
    Mailer.AnswerHandOff();
    DeliveryFailed = Mailer.DeliveryFailed;
    MailCancelled = Mailer.MailOutcome == EDeliveryOutcome::Cancelled;
    Kept = Mailer.KeptFolder;
    SMailHandOffEnd end;
    end.Outcome = Mailer.MailOutcome;
    end.Note = Mailer.HandOffNote;
    end.FilesDeleted = Mailer.MailFilesDeleted;
    end.KeptOnDisk = KeepOnDisk;
    end.HasPhotos = !Mailer.Files.isEmpty();
    end.PhotoFolder = DeliveryFailed ? Kept : Mailer.MailFolder;
    end.Message = Mailer.ComposedMessage;
    const QStringList lines = MailHandOffLines::ForRunLog(end);
    // A hand-off that was not confirmed says why the sources stayed and where the files are.
    Note = Mailer.HandOffNote.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n"));
    if (!lines.isEmpty()) {
        const QString line = QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n"));
        emit Line(line, line + QStringLiteral("\r\n"));
    }
    if (!Mailer.Log.isEmpty())
        emit Log(Mailer.Log, 0);
    // Only a folder left empty goes (the message failed before it was written).
    if (!TemporaryFolder.isEmpty())
        QDir().rmdir(TemporaryFolder);
    emit Delivered();
}

void CRunDelivery::StartUpload(const QStringList& outputFiles, const QList<SDeferredSource>& sources,
                               bool askHostKeys)
{
    SOutputSettings& out = Profile->Output;
    const QString uploading = QStringLiteral("\r\n\r\n") + QCoreApplication::translate("CBatchRun", "Uploading to ")
                              + out.FTPHost + QStringLiteral("...");
    emit Line(uploading, QStringLiteral("\r\n") + uploading + QStringLiteral("\r\n"));
    UploadsDone = 0;
    // Only results that exist are sent: a photo that failed or was skipped has none.
    QStringList files;
    for (const QString& file : outputFiles) {
        if (!files.contains(file) && QFileInfo(file).isFile())
            files.append(file);
    }
    UploadFiles = int32_t(files.size());
    emit UploadStarted(UploadFiles);
    // The remote folder begins and ends with "/"; the setting keeps the change.
    if (!out.FTPFolder.startsWith(QLatin1Char('/')))
        out.FTPFolder.prepend(QLatin1Char('/'));
    if (!out.FTPFolder.endsWith(QLatin1Char('/')))
        out.FTPFolder.append(QLatin1Char('/'));

    UploadThread->Files = files;
    UploadThread->LookUpPassword(out);
    UploadThread->Uploader.KeepFiles = KeepOnDisk;
    if (!TemporaryFolder.isEmpty())
        UploadThread->Uploader.TemporaryFolder = TemporaryFolder;
    UploadThread->Uploader.SourcesToDelete = sources;
    UploadThread->Uploader.Interactive = Interactive;
    // Unknown host keys are put to the user only when someone listens; otherwise refused.
    UploadThread->SetAskHostKeys(askHostKeys);
    connect(UploadThread.get(), &CUploadThread::IncProgressImageUpload, this, &CRunDelivery::OnUploadProgress,
            Qt::QueuedConnection);
    connect(UploadThread.get(), &CUploadThread::UploadThreadFinished, this, &CRunDelivery::OnUploadFinished,
            Qt::QueuedConnection);
    connect(UploadThread.get(), &CUploadThread::AppendLog, this, &CRunDelivery::Log, Qt::QueuedConnection);
    connect(UploadThread.get(), &CUploadThread::HostKeyQuestion, this, &CRunDelivery::OnHostKeyAsked,
            Qt::QueuedConnection);
    UploadThread->start(QThread::InheritPriority);
}

void CRunDelivery::OnHostKeyAsked(SHostKeyInfo info)
{
    emit HostKeyQuestion(info);
}

void CRunDelivery::AnswerHostKey(bool trust)
{
    UploadThread->AnswerHostKey(trust);
}

void CRunDelivery::Abort()
{
    UploadThread->SetAbort(true);
    Mailer.Abort = true;
}

void CRunDelivery::BreakOff()
{
    UploadThread->Uploader.AbortTransfer = true;
    // The mail log then tells an interruption, not a user's cancel.
    Mailer.AbortTransfer = true;
    Abort();
}

void CRunDelivery::Wait()
{
    UploadThread->wait();
    if (MailThread)
        MailThread->wait();
}

void CRunDelivery::OnUploadProgress(double speed)
{
    ++UploadsDone;
    const int files = UploadFiles;
    emit UploadProgress(UploadsDone, files, BatchRules::UploadPercent(UploadsDone, files), speed);
}

void CRunDelivery::OnUploadFinished(int uploaded)
{
    Uploaded = uploaded;
    DeliveryFailed = UploadThread->Uploader.DeliveryFailed;
    Kept = UploadThread->Uploader.KeptFolder;
    emit UploadEnded(uploaded);
    emit UploadFinished(uploaded);
    LogDebug(QStringLiteral("CProcessController::FinishedThreadUpload"),
             QStringLiteral("uploadedFilesCount: ") + QString::number(uploaded));
    if (uploaded > 0) {
        const QString line = QCoreApplication::translate("CBatchRun", "Successfully uploaded %1 picture(s).\r\n").arg(uploaded);
        emit Line(line, line + QStringLiteral("\r\n"));
    }
    // After a failed upload the results that did not arrive are kept, and the log says where.
    if (!KeepOnDisk && !UploadThread->Uploader.TemporaryFilesKept) {
        const QString line = QCoreApplication::translate("CBatchRun", "Deleting temporary files...") + QStringLiteral("\r\n");
        emit Line(line, line);
    }
    // A partial upload is a failed one: some results never arrived. With no result at all
    // (every photo failed or was skipped) nothing was sent, and nothing failed to arrive.
    QString end = uploaded > 0 && !DeliveryFailed ? QCoreApplication::translate("CBatchRun", "Upload completed.")
                                                  : QCoreApplication::translate("CBatchRun", "Upload failed.");
    if (UploadFiles == 0 && !DeliveryFailed)
        end = QCoreApplication::translate("CBatchRun", "Nothing to upload: no photo has a result.");
    emit Line(end, end);
    emit Delivered();
}
