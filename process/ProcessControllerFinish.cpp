#include "process/ProcessController.h"

#include "ui_ProcessController.h"

#include "engine/MagickSetup.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/TempFolder.h"

#include <QTimer>
#include <cmath>

void CProcessController::FinishedThread()
{
    ++FinishedThreads;
    if (FinishedThreads != ThreadCount)
        return;

    // OK takes the focus before Pause goes, so that Enter closes the dialog and the focus does
    // not fall into the log.
    ui->buttonOKCancel->setText(tr("OK"));
    ui->buttonOKCancel->setDefault(true);
    ui->buttonOKCancel->setFocus();
    ui->buttonPause->hide();
    OnTimer(); // the time line shows the run's end, not the last tick
    Timer->stop();
    // Photos that failed or were skipped never report all their operations; a run that was
    // not stopped is complete all the same.
    if (!Interrupted) {
        ui->progressBar->setValue(ui->progressBar->maximum());
        SetTitlePercent(ui->progressBar->text());
    }
    if (ThreadLimitSet) {
        MagickSetup::SetThreadLimit(0);
        ThreadLimitSet = false;
    }
    PhotosWritten = 0;
    for (auto& worker : Workers) {
        ErrorCount += worker->ErrorCount;
        PhotosWritten += worker->PhotosWritten;
    }

    AddLine(QString(), QStringLiteral("\r\n"));
    if (Interrupted) {
        const QString line = tr("Process interrupted by the user.");
        AddLine(line, line + QStringLiteral("\r\n"));
    }
    const QString summary = ErrorCount > 0
        ? tr("Warning: Process completed with %1 errors. For details see the log above.").arg(ErrorCount)
        : tr("Process completed without errors.");
    AddLine(summary, summary + QStringLiteral("\r\n"));
    const QString elapsed = tr("Time elapsed") + QStringLiteral(": ") + ElapsedText(RunTime());
    AddLine(elapsed, elapsed);

    const int destination = Profile->Output.Destination;
    if (destination == 1 || Interrupted)
        DeliveryDone = true;
    else
        StartUpload(destination);

    if (DeliveryDone)
        SaveLog();
    if (!Profile->ScriptRunning) {
        emit Panel1StartPreview(true);
        emit Panel2StartPreview();
    }
    if (DeliveryDone)
        EndDelivery();
}

void CProcessController::StartUpload(int destination)
{
    if (destination == 2) {
        Mailer.KeepFiles = KeepOnDisk;
        Mailer.Interactive = !HiddenRun;
        Mailer.SendEmail(OutputFiles);
        DeliveryDone = true;
        return;
    }
    if (destination != 3) {
        DeliveryDone = true;
        return;
    }
    SOutputSettings& out = Profile->Output;
    const QString uploading = QStringLiteral("\r\n\r\n") + tr("Uploading to ") + out.FTPHost + QStringLiteral("...");
    AddLine(uploading, QStringLiteral("\r\n") + uploading + QStringLiteral("\r\n"));
    ShowUploadMode();
    if (!out.FTPFolder.startsWith(QLatin1Char('/')))
        out.FTPFolder.prepend(QLatin1Char('/'));
    if (!out.FTPFolder.endsWith(QLatin1Char('/')))
        out.FTPFolder.append(QLatin1Char('/'));

    UploadThread->Files = OutputFiles;
    UploadThread->Uploader.KeepFiles = KeepOnDisk;
    UploadThread->Uploader.Interactive = !HiddenRun;
    connect(UploadThread.get(), &CUploadThread::IncProgressImageUpload, this,
            &CProcessController::ProgressImageUpload, Qt::QueuedConnection);
    connect(UploadThread.get(), &CUploadThread::UploadThreadFinished, this,
            &CProcessController::FinishedThreadUpload, Qt::QueuedConnection);
    connect(UploadThread.get(), &CUploadThread::AppendLog, this, &CProcessController::UpdateLog,
            Qt::QueuedConnection);
    connect(&Mailer, &CUpload::ImgUploaded, this, &CProcessController::ProgressImageUpload);
    connect(&Mailer, &CUpload::UploadFinished, this, &CProcessController::FinishedUploading);
    UploadThread->start(QThread::InheritPriority);
}

void CProcessController::ShowUploadMode()
{
    ui->buttonOKCancel->setText(tr("Cancel"));
    setWindowTitle(tr("Uploading") + QStringLiteral(" (0%)"));
    PhotosDone = 0;
    ui->textProgressCount->setText(QString::asprintf("%d / %d", 0, int(OutputFiles.size())));
    ui->textTime->clear();
    ui->progressBar->setRange(0, int(OutputFiles.size()));
    ui->progressBar->setValue(0);
    SetTitlePercent(QStringLiteral("0%"));
}

void CProcessController::ProgressImageUpload(double speed)
{
    ++PhotosDone;
    const int files = int(OutputFiles.size());
    ui->textProgressCount->setText(QStringLiteral("%1 / %2").arg(PhotosDone).arg(files));
    const int percent = files > 0 ? int(std::floor(PhotosDone * 100.0 / files + 0.5)) : 100;
    SetTitlePercent(QStringLiteral("%1%").arg(percent));
    ui->progressBar->setValue(ui->progressBar->value() + 1);
    ui->textTime->setText(QString::number(qint64(speed)) + QStringLiteral(" KB/s"));
}

void CProcessController::FinishedThreadUpload(int uploadedFilesCount)
{
    DeliveryDone = true;
    Uploaded = uploadedFilesCount;
    ui->buttonOKCancel->setText(tr("OK"));
    LogDebug(QStringLiteral("CProcessController::FinishedThreadUpload"),
             QStringLiteral("uploadedFilesCount: ") + QString::number(uploadedFilesCount));
    if (uploadedFilesCount > 0) {
        const QString line = tr("Successfully uploaded %1 picture(s).\r\n").arg(uploadedFilesCount);
        AddLine(line, line + QStringLiteral("\r\n"));
    }
    // After a failed upload the results that did not arrive are kept, and the log says where.
    if (!KeepOnDisk && !UploadThread->Uploader.TemporaryFilesKept && !Mailer.TemporaryFilesKept) {
        const QString line = tr("Deleting temporary files...") + QStringLiteral("\r\n");
        AddLine(line, line);
    }
    const QString end = uploadedFilesCount > 0 ? tr("Upload completed.") : tr("Upload failed.");
    AddLine(end, end);
    SaveLog();
    EndDelivery();
}

void CProcessController::FinishedUploading(int uploadedFilesCount, QString log)
{
    UpdateLog(log, 0);
    FinishedThreadUpload(uploadedFilesCount);
}

void CProcessController::SaveLog()
{
    if (LogSaved)
        return;
    LogSaved = true;
    LogText += QStringLiteral("\r\n\r\n----------\r\n\r\n");
    const RunLogWriter& writer = DefaultRunLogWriterRef();
    if (writer)
        writer(this, LogText);
    else
        LogDebug(QStringLiteral("CProcessController::SaveLog"), QStringLiteral("no run log writer"));
    ui->linkShowLog->show();
    ui->textBlank->setMinimumWidth(ui->linkShowLog->sizeHint().width());
    ui->textBlank->show();
}

void CProcessController::EndDelivery()
{
    emit RunFinished();
    // Silent and hidden runs close themselves once everything is over.
    if (HiddenRun)
        QTimer::singleShot(0, this, &CProcessController::reject);
}
