#include "process/BatchRun.h"

#include "engine/MagickSetup.h"
#include "engine/PixelMemory.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "process/BatchRules.h"
#include "platform/FileNames.h"
#include "process/RunLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <QMetaMethod>

void CBatchRun::OnWorkerFinished()
{
    ++FinishedThreads;
    if (FinishedThreads != ThreadCount)
        return;

    if (ThreadLimitSet) {
        MagickSetup::SetThreadLimit(0);
        ThreadLimitSet = false;
    }
    // The photos' buffers kept for the next photo go back to the system.
    PixelMemory::ReleaseKept();
    LogDebug(QStringLiteral("CBatchRun::OnWorkerFinished"),
             QStringLiteral("pixel memory: at most %1 MiB held at once, of %2 MiB")
                 .arg(Budget->Peak() >> 20).arg(Budget->Total() >> 20));
    PhotosWritten = 0;
    for (auto& worker : Workers) {
        ErrorCount += worker->ErrorCount;
        PhotosWritten += worker->PhotosWritten;
    }
    emit ProcessingFinished();

    AddLine(QString(), QStringLiteral("\r\n"));
    if (Interrupted) {
        const QString line = tr("Process interrupted by the user.");
        AddLine(line, line + QStringLiteral("\r\n"));
    }
    const QString summary = ErrorCount > 0
        ? tr("Warning: Process completed with %1 errors. For details see the log above.").arg(ErrorCount)
        : tr("Process completed without errors.");
    AddLine(summary, summary + QStringLiteral("\r\n"));
    const QString elapsed = tr("Time elapsed") + QStringLiteral(": ") + BatchRules::ElapsedText(ElapsedMs());
    AddLine(elapsed, elapsed);

    const int destination = Profile->Output.Destination;
    // Nothing is delivered after a stop, and no source was deleted for it: the results that
    // waited for the delivery go.
    if (Interrupted && !RunTempFolder.isEmpty())
        RemoveFolder(RunTempFolder);
    if (destination == 1 || Interrupted)
        DeliveryDone = true;
    else
        StartDelivery(destination);

    if (DeliveryDone)
        SaveLog();
    if (!Profile->ScriptRunning)
        emit RestartPreviews();
    if (DeliveryDone)
        EndDelivery();
}

void CBatchRun::StartDelivery(int destination)
{
    if (destination == 2) {
        // The mail client gets the results here, on this thread; its questions block until
        // answered, as the hand-off is over only then.
        Mailer.KeepFiles = KeepOnDisk;
        Mailer.Interactive = !HiddenRun;
        Mailer.AskDeleteTemporaries = AskDeleteMailFiles;
        Mailer.TellHandOffFailed = TellMailFailed;
        if (!RunTempFolder.isEmpty())
            Mailer.TemporaryFolder = RunTempFolder;
        Mailer.SourcesToDelete = DeferredSources;
        Mailer.SendEmail(OutputFiles);
        Delivery.Failed = Mailer.DeliveryFailed;
        Delivery.KeptFolder = Mailer.KeptFolder;
        if (Delivery.Failed) {
            QString line = QStringLiteral("\r\n") + QCoreApplication::translate("CUpload", "Could not open default mail client.");
            if (!Delivery.KeptFolder.isEmpty())
                line += QStringLiteral("\r\n") + QCoreApplication::translate("CUpload", "Your photos are kept in %1").arg(Platform::ReadableName(Delivery.KeptFolder));
            AddLine(line, line + QStringLiteral("\r\n"));
        }
        if (!Mailer.Log.isEmpty())
            OnLog(Mailer.Log, 0);
        // Only a folder left empty goes (the message failed before it was written).
        if (!RunTempFolder.isEmpty())
            QDir().rmdir(RunTempFolder);
        DeliveryDone = true;
        return;
    }
    if (destination != 3) {
        DeliveryDone = true;
        return;
    }
    StartUpload();
}

void CBatchRun::StartUpload()
{
    SOutputSettings& out = Profile->Output;
    const QString uploading = QStringLiteral("\r\n\r\n") + tr("Uploading to ") + out.FTPHost + QStringLiteral("...");
    AddLine(uploading, QStringLiteral("\r\n") + uploading + QStringLiteral("\r\n"));
    UploadsDone = 0;
    // Only results that exist are sent: a photo that failed or was skipped has none.
    QStringList files;
    for (const QString& file : std::as_const(OutputFiles)) {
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
    if (!RunTempFolder.isEmpty())
        UploadThread->Uploader.TemporaryFolder = RunTempFolder;
    UploadThread->Uploader.SourcesToDelete = DeferredSources;
    UploadThread->Uploader.Interactive = !HiddenRun;
    // Unknown host keys are put to the user only when someone listens; otherwise refused.
    UploadThread->SetAskHostKeys(!HiddenRun && isSignalConnected(QMetaMethod::fromSignal(&CBatchRun::HostKeyQuestion)));
    connect(UploadThread.get(), &CUploadThread::IncProgressImageUpload, this, &CBatchRun::OnUploadProgress,
            Qt::QueuedConnection);
    connect(UploadThread.get(), &CUploadThread::UploadThreadFinished, this, &CBatchRun::OnUploadFinished,
            Qt::QueuedConnection);
    connect(UploadThread.get(), &CUploadThread::AppendLog, this, &CBatchRun::OnLog, Qt::QueuedConnection);
    connect(UploadThread.get(), &CUploadThread::HostKeyQuestion, this, &CBatchRun::OnHostKeyAsked,
            Qt::QueuedConnection);
    connect(&Mailer, &CUpload::ImgUploaded, this, &CBatchRun::OnUploadProgress);
    connect(&Mailer, &CUpload::UploadFinished, this, &CBatchRun::OnMailerFinished);
    UploadThread->start(QThread::InheritPriority);
}

void CBatchRun::OnHostKeyAsked(SHostKeyInfo info)
{
    emit HostKeyQuestion(info);
}

void CBatchRun::AnswerHostKey(bool trust)
{
    UploadThread->AnswerHostKey(trust);
}

void CBatchRun::OnUploadProgress(double speed)
{
    ++UploadsDone;
    const int files = UploadFiles;
    emit UploadProgress(UploadsDone, files, BatchRules::UploadPercent(UploadsDone, files), speed);
}

void CBatchRun::OnUploadFinished(int uploaded)
{
    DeliveryDone = true;
    Uploaded = uploaded;
    if (sender() != &Mailer) {
        Delivery.Failed = UploadThread->Uploader.DeliveryFailed;
        Delivery.KeptFolder = UploadThread->Uploader.KeptFolder;
    }
    emit UploadFinished(uploaded);
    LogDebug(QStringLiteral("CProcessController::FinishedThreadUpload"),
             QStringLiteral("uploadedFilesCount: ") + QString::number(uploaded));
    if (uploaded > 0) {
        const QString line = tr("Successfully uploaded %1 picture(s).\r\n").arg(uploaded);
        AddLine(line, line + QStringLiteral("\r\n"));
    }
    // After a failed upload the results that did not arrive are kept, and the log says where.
    if (!KeepOnDisk && !UploadThread->Uploader.TemporaryFilesKept && !Mailer.TemporaryFilesKept) {
        const QString line = tr("Deleting temporary files...") + QStringLiteral("\r\n");
        AddLine(line, line);
    }
    // A partial upload is a failed one: some results never arrived.
    const QString end = uploaded > 0 && !Delivery.Failed ? tr("Upload completed.") : tr("Upload failed.");
    AddLine(end, end);
    SaveLog();
    EndDelivery();
}

void CBatchRun::OnMailerFinished(int uploaded, QString log)
{
    OnLog(log, 0);
    OnUploadFinished(uploaded);
}

void CBatchRun::SaveLog()
{
    if (LogWritten)
        return;
    LogWritten = true;
    LogText += QString::fromLatin1(RunLog::Separator);
    const QStringList failed = RunLog::Save(LogText, *Profile);
    emit LogSaved(LogText, failed);
}

void CBatchRun::EndDelivery()
{
    emit Finished();
}
