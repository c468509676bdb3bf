#include "process/BatchRun.h"

#include "engine/MagickSetup.h"
#include "engine/frames/FrameDrawingCache.h"
#include "engine/memory/PixelMemory.h"
#include "engine/memory/PixelLimits.h"
#include "model/FormatsEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/FileNames.h"
#include "platform/TempFolder.h"
#include "process/BatchRules.h"
#include "process/OverwriteAnswer.h"
#include "process/QueuedQuestion.h"
#include "process/RunLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>
#include <QMutexLocker>
#include <QThread>

CBatchRun::CBatchRun(QObject* parent)
    : QObject(parent)
    , Images(CListImages::GetInstance())
    , Filters(CListFilters::GetInstance())
    , Profile(CUserProfile::GetInstance())
    , Formats(CFormatsEnum::GetInstance())
    , Delivery(CUserProfile::GetInstance())
{
    connect(&Delivery, &CRunDelivery::Line, this, &CBatchRun::AddLine);
    connect(&Delivery, &CRunDelivery::Log, this, &CBatchRun::OnLog);
    connect(&Delivery, &CRunDelivery::MailWaitStarted, this, &CBatchRun::MailWaitStarted);
    connect(&Delivery, &CRunDelivery::MailWaitEnded, this, &CBatchRun::MailWaitEnded);
    connect(&Delivery, &CRunDelivery::UploadStarted, this, &CBatchRun::UploadStarted);
    connect(&Delivery, &CRunDelivery::UploadProgress, this, &CBatchRun::UploadProgress);
    connect(&Delivery, &CRunDelivery::UploadEnded, this, &CBatchRun::OnUploadEnded);
    connect(&Delivery, &CRunDelivery::UploadFinished, this, &CBatchRun::UploadFinished);
    connect(&Delivery, &CRunDelivery::HostKeyQuestion, this, &CBatchRun::HostKeyQuestion);
    connect(&Delivery, &CRunDelivery::Delivered, this, &CBatchRun::OnDelivered);
    const SOutputSettings& out = Profile->Output;
    // The FTP and e-mail destinations wait for a thread after the processing.
    DeliveryDone = out.Destination == 1;
    KeepOnDisk = out.KeepsResultsOnDisk();
    HiddenRun = Profile->Silent || out.HideProcessing;
    Photos = int32_t(Images->Images.size());
    OpsPerPhoto = Filters->GetActiveCount() + 2;
    TotalOps = int64_t(OpsPerPhoto) * Photos;
    Budget = std::make_unique<CPixelBudget>(PixelLimits::MemoryBudget());
    // Frame pictures kept for the next photo count against the budget; a photo goes first.
    Budget->SetReclaim([] { FrameDrawingCache::Clear(); });
}

CBatchRun::~CBatchRun()
{
    for (auto& worker : Workers)
        worker->StopRequested = true;
    Delivery.Abort();
    for (auto& worker : Workers)
        worker->wait();
    Delivery.Wait();
    if (ThreadLimitSet)
        MagickSetup::SetThreadLimit(0);
    if (ChargesFrames)
        FrameDrawingCache::ChargeTo(nullptr);
}

QString CBatchRun::MainLogPath()
{
    return RunLog::MainLogPath();
}

void CBatchRun::Start()
{
    if (Started)
        return;
    Started = true;
    Elapsed.start();
    StartThreads();
    AddRefusedLines();
}

void CBatchRun::ListRefusedPhotos(const QStringList& shownNames)
{
    RefusedPhotos += shownNames;
    if (Started)
        AddRefusedLines();
}

void CBatchRun::ListNotes(const QStringList& lines)
{
    Notes += lines;
    if (Started)
        AddRefusedLines();
}

void CBatchRun::AddRefusedLines()
{
    for (const QString& line : std::as_const(Notes))
        AddLine(line, line + QStringLiteral("\r\n"));
    Notes.clear();
    const QString head = QStringLiteral(" - ") + tr("Failed to load") + QLatin1Char(' ');
    for (const QString& name : std::as_const(RefusedPhotos)) {
        AddLine(head + ElideText(name, 32, true), head + name + QStringLiteral("\r\n"));
        ++ErrorCount;
    }
    RefusedPhotos.clear();
}

void CBatchRun::StartThreads()
{
    LogDebug(QStringLiteral("CProcessController::StartThreads"));
    const SOutputSettings& out = Profile->Output;
    const int ideal = QThread::idealThreadCount();
    ThreadCount = BatchRules::ChooseThreadCount(ideal, Photos, Profile->UseMulticore, out.WritesSingleDocument());

    LogText += RunLog::StartText(QDateTime::currentDateTime());
    const QString processing = tr("Processing %1 images with %2 graphical filter(s) per image.")
                                   .arg(Photos)
                                   .arg(Filters->GetActiveCount());
    AddLine(processing + QStringLiteral("\r\n"), processing + QStringLiteral("\r\n\r\n"));
    if (out.WritesSingleDocument()) {
        const QString single = tr("Creating a single multi-page document.");
        AddLine(single, single + QStringLiteral("\r\n"));
    } else {
        const QString cores = tr("System: %1 CPU core(s) detected.").arg(ideal);
        AddLine(cores, cores + QStringLiteral("\r\n"));
        const QString launch = tr("Launching %1 thread(s) of execution.").arg(ThreadCount);
        AddLine(launch + QStringLiteral("\r\n"), launch + QStringLiteral("\r\n\r\n"));
    }

    const QString format = out.OutputFormat.toUpper();
    if (((format == QLatin1String("JPG") && Profile->JpegType == 3)
         || (format == QLatin1String("TIF") && Profile->TiffType == 5))
        && !QFileInfo(Profile->CustomProfile).isFile()) {
        const QString line = QStringLiteral(" - ") + tr("Failed to load") + QLatin1Char(' ')
                             + Platform::ReadableName(Profile->CustomProfile);
        AddLine(line, line + QStringLiteral("\r\n"));
        ++ErrorCount;
    }

    const QString common = out.OutputFolderStruct == 1 ? CommonSourceFolder() : QString();
    BatchRules::AssignFolderIndexes(Images->Images);

    // Several workers each running ImageMagick's own threads would oversubscribe the cores.
    if (ThreadCount > 1) {
        MagickSetup::SetThreadLimit(1);
        ThreadLimitSet = true;
    }

    // Results that wait for the upload or the mail client, and the message itself, go to a
    // folder of this run alone: no other run overwrites or removes them.
    const bool delivery = out.Destination == 2 || out.Destination == 3;
    if (delivery && (!KeepOnDisk || out.Destination == 2)) {
        QString why;
        RunTempFolder = Platform::NewRunTempFolder(&why);
        if (RunTempFolder.isEmpty())
            LogDebug(QStringLiteral("CProcessController::StartThreads"), QStringLiteral("! no temporary folder: ") + why);
    }

    // Several workers take the photos one at a time in list order, each as soon as it is free.
    const QList<QList<SImageRecord>> jobs = BatchRules::AssignJobs(Images->Images, ThreadCount);
    Queue.reset(ThreadCount > 1 ? new CPhotoQueue(Images->Images) : nullptr);
    // Overwrite questions whose answer is known now (see OnOverwriteAsked) are never asked, so
    // that a photo whose output exists costs no wait.
    int decidedAnswer = -1;
    if (out.DisableNotifications)
        decidedAnswer = OverwriteYesAll;
    else if (!isSignalConnected(QMetaMethod::fromSignal(&CBatchRun::OverwriteQuestion)))
        decidedAnswer = OverwriteNo;
    Workers.clear();
    FrameDrawingCache::ChargeTo(Budget.get());
    ChargesFrames = true;
    PixelMemory::ResetPeak();
    for (int z = 0; z < ThreadCount; ++z) {
        auto worker = std::make_unique<CProcessThread>(Profile, Filters, Images, Formats);
        CProcessThread* w = worker.get();
        w->Jobs = jobs.at(z);
        w->Queue = Queue.get();
        w->Budget = Budget.get();
        connect(w, &CProcessThread::IncProgressOperation, this, &CBatchRun::OnOperation, Qt::QueuedConnection);
        connect(w, &CProcessThread::IncProgressImage, this, &CBatchRun::OnPhoto, Qt::QueuedConnection);
        connect(w, &CProcessThread::ThreadFinished, this, &CBatchRun::OnWorkerFinished, Qt::QueuedConnection);
        connect(w, &CProcessThread::AppendLog, this, &CBatchRun::OnLog, Qt::QueuedConnection);
        connect(w, &CProcessThread::ShowOverwriteDlg, this, &CBatchRun::OnOverwriteAsked, Qt::QueuedConnection);
        connect(w, &CProcessThread::OpenOutputFolder, this, &CBatchRun::OnOutputFolder, Qt::QueuedConnection);
        connect(w, &CProcessThread::SignalDisplayGSMessage, this, &CBatchRun::OnGhostscript, Qt::QueuedConnection);
        w->PromptMutex = &PromptMutex;
        w->FolderMutex = &FolderMutex;
        w->ReservedMutex = &ReservedMutex;
        w->OutputsMutex = &OutputsMutex;
        w->ReservedNames = &ReservedNames;
        w->OutputFiles = &OutputFiles;
        w->ThreadIndex = z;
        w->CommonFolder = common;
        w->TemporaryFolder = RunTempFolder;
        w->DeferSourceDeletion = delivery;
        w->DeferredSources = &DeferredSources;
        w->DecidedAnswer = decidedAnswer;
        Workers.push_back(std::move(worker));
    }
    FinishedThreads = 0;
    for (auto& worker : Workers)
        worker->start(QThread::InheritPriority);
}

QString CBatchRun::CommonSourceFolder() const
{
    if (Profile->MonitorMode) {
        QString folder = Profile->Monitor.Folder;
        while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
            folder.chop(1);
        return folder;
    }
    QStringList folders;
    for (const SImageRecord& photo : Images->Images)
        folders.append(photo.Folder);
    return BatchRules::CommonSourceFolder(folders);
}

void CBatchRun::AddLine(const QString& screen, const QString& file)
{
    emit ScreenLine(screen);
    LogText += file;
}

qint64 CBatchRun::ElapsedMs() const
{
    if (!Started)
        return 0;
    return ElapsedBeforePause + (PausedNow ? 0 : Elapsed.elapsed());
}

QString CBatchRun::TimeText() const
{
    return BatchRules::TimeText(ElapsedMs(), Estimated);
}

void CBatchRun::OnOperation()
{
    ++OpsDone;
    if (OpsDone % 20 == 0)
        Estimated = BatchRules::Estimate(ElapsedMs(), OpsDone, TotalOps);
    emit OperationDone(OpsDone, TotalOps);
}

void CBatchRun::OnPhoto()
{
    ++PhotosDone;
    emit PhotoDone(PhotosDone, Photos);
}

void CBatchRun::OnLog(QString msg, int flag)
{
    if (flag == 0 || flag == 1)
        emit ScreenLine(msg);
    if (flag == 0 || flag == 2)
        LogText += msg + QStringLiteral("\r\n");
}

void CBatchRun::OnOverwriteAsked(QString path, int worker)
{
    if (worker < 0 || worker >= int(Workers.size()))
        return;
    // The worker withdrew its question (the run was stopped meanwhile).
    if (!QueuedQuestion::IsOpen(Workers[size_t(worker)]->WaitingForAnswer))
        return;
    if (Profile->Output.DisableNotifications) {
        AnswerOverwrite(worker, OverwriteYesAll, path);
        return;
    }
    if (!isSignalConnected(QMetaMethod::fromSignal(&CBatchRun::OverwriteQuestion))) {
        LogDebug(QStringLiteral("CProcessController::OverwriteDlg"), QStringLiteral("no prompt; kept ") + path);
        AnswerOverwrite(worker, OverwriteNo, path);
        return;
    }
    emit OverwriteQuestion(path, worker);
}

void CBatchRun::AnswerOverwrite(int worker, int answer, const QString& path)
{
    if (worker < 0 || worker >= int(Workers.size()))
        return;
    CProcessThread* asking = Workers[size_t(worker)].get();
    if (!QueuedQuestion::IsOpen(asking->WaitingForAnswer))
        return;
    switch (answer) {
    case OverwriteYesAll:
        for (auto& w : Workers)
            w->OverwriteAll = true;
        break;
    case OverwriteNoAll:
        for (auto& w : Workers)
            w->SkipAll = true;
        break;
    case OverwriteAbort:
        StopWorkers();
        Interrupted = true;
        break;
    case OverwriteYes:
    case OverwriteNo:
    case OverwriteRename:
        break;
    default:
        answer = OverwriteNo;
        break;
    }
    asking->Answer = answer;
    // The worker put its own output path there when it asked.
    if (answer == OverwriteRename)
        asking->AnswerPath = path;
    QueuedQuestion::Answered(asking->WaitingForAnswer);
}

void CBatchRun::OnOutputFolder(QString folder)
{
    if (FolderOpened || !Profile->Output.OpenOutputFolder || Profile->Output.HideProcessing)
        return;
    FolderOpened = true;
    emit OpenOutputFolder(folder);
}

void CBatchRun::OnGhostscript(QString extension)
{
    if (HiddenRun) {
        LogDebug(QStringLiteral("CProcessController::DisplayGSMessage"), extension);
        return;
    }
    emit GhostscriptNotice(extension);
}

bool CBatchRun::CanPause() const
{
    return Started && !Workers.empty() && !IsProcessingFinished();
}

void CBatchRun::Pause()
{
    if (!CanPause() || PausedNow)
        return;
    for (auto& worker : Workers)
        worker->Paused = true;
    ElapsedBeforePause += Elapsed.elapsed();
    PausedNow = true;
}

bool CBatchRun::WorkersHeld() const
{
    if (!PausedNow)
        return false;
    for (const auto& worker : Workers) {
        if (worker->isRunning() && !worker->HeldByPause)
            return false;
    }
    return true;
}

void CBatchRun::Resume()
{
    if (!PausedNow)
        return;
    for (auto& worker : Workers)
        worker->Paused = false;
    Elapsed.restart();
    PausedNow = false;
}

void CBatchRun::StopWorkers()
{
    for (auto& worker : Workers)
        worker->StopRequested = true;
}

void CBatchRun::Stop()
{
    // A paused run ends too: its time stays as it was at the pause.
    for (auto& worker : Workers) {
        worker->StopRequested = true;
        worker->Paused = false;
    }
    if (!IsProcessingFinished())
        Interrupted = true;
    else if (!DeliveryDone)
        AbortDelivery();
}

void CBatchRun::AbortDelivery()
{
    Delivery.Abort();
}

void CBatchRun::Interrupt(const QString& line)
{
    InterruptLine = line;
    Delivery.BreakOff();
    Stop();
}

QString CBatchRun::SaveLogNow()
{
    if (LogWritten)
        return QString();
    AddInterruptLine();
    // The results that waited for the delivery stay where they are; nobody else will say where.
    QString kept;
    if (!RunTempFolder.isEmpty() && !QDir(RunTempFolder).isEmpty()) {
        kept = Platform::ReadableName(RunTempFolder);
        const QString line = QCoreApplication::translate("CUpload", "Your photos are kept in %1").arg(kept);
        AddLine(line, QStringLiteral("\r\n") + line);
    }
    SaveLog();
    return kept;
}

void CBatchRun::AddInterruptLine()
{
    if (InterruptLine.isEmpty() || InterruptLineLogged)
        return;
    InterruptLineLogged = true;
    // The log's last line, as the delivery's own last line would be.
    if (!LogText.isEmpty() && !LogText.endsWith(QStringLiteral("\r\n")))
        LogText += QStringLiteral("\r\n");
    AddLine(InterruptLine, InterruptLine);
}

CBatchRun::ECloseStep CBatchRun::CloseStep() const
{
    if (IsFinished())
        return ECloseStep::Close;
    if ((Profile->Silent && Profile->Monitor.SilentMode) || HiddenRun)
        return ECloseStep::Ignore;
    if (!IsProcessingFinished())
        return ECloseStep::AskStopProcessing;
    if (!Delivery.IsMailHandOff())
        return ECloseStep::AskStopUpload;
    // Once the mail program has answered, the hand-off's own questions are open.
    return Delivery.IsWaitingForMail() ? ECloseStep::AskStopMailHandOff : ECloseStep::Ignore;
}

SRunSummary CBatchRun::Summary() const
{
    SRunSummary s;
    s.Photos = Photos;
    s.PhotosDone = IsProcessingFinished() ? PhotosWritten : PhotosDone;
    s.Errors = ErrorCount;
    s.Threads = ThreadCount;
    s.Uploaded = Delivery.UploadedCount();
    s.Interrupted = Interrupted;
    s.Finished = IsFinished();
    s.DeliveryFailed = Delivery.Failed();
    s.KeptFolder = Delivery.KeptFolder();
    s.ElapsedMs = ElapsedMs();
    QMutexLocker lock(&OutputsMutex);
    s.OutputFiles = OutputFiles;
    return s;
}

void CBatchRun::OnWorkerFinished()
{
    ++FinishedThreads;
    if (FinishedThreads != ThreadCount)
        return;

    if (ThreadLimitSet) {
        MagickSetup::SetThreadLimit(0);
        ThreadLimitSet = false;
    }
    // The photos' buffers kept for the next photo go back to the system, and the frame
    // pictures kept are no longer the batch's.
    PixelMemory::ReleaseKept();
    if (ChargesFrames)
        FrameDrawingCache::ChargeTo(nullptr);
    ChargesFrames = false;
    LogDebug(QStringLiteral("CBatchRun::OnWorkerFinished"),
             QStringLiteral("pixel memory: at most %1 MiB held at once, of %2 MiB; the pictures took at "
                            "most %3 MiB")
                 .arg(Budget->Peak() >> 20).arg(Budget->Total() >> 20).arg(PixelMemory::PeakLiveBytes() >> 20));
    PhotosWritten = 0;
    for (auto& worker : Workers) {
        ErrorCount += worker->ErrorCount;
        PhotosWritten += worker->PhotosWritten;
    }
    emit ProcessingFinished();

    AddLine(QString(), QStringLiteral("\r\n"));
    // A run that the program had to end did not complete: no summary, and its Interrupt line
    // comes last (SaveLog).
    const bool endedByProgram = Interrupted && !InterruptLine.isEmpty();
    if (Interrupted && !endedByProgram) {
        const QString line = tr("Process interrupted by the user.");
        AddLine(line, line + QStringLiteral("\r\n"));
    }
    if (!endedByProgram) {
        const QString summary = ErrorCount > 0
            ? tr("Warning: Process completed with %1 errors. For details see the log above.").arg(ErrorCount)
            : tr("Process completed without errors.");
        AddLine(summary, summary + QStringLiteral("\r\n"));
    }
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
    if (destination != 2 && destination != 3) {
        DeliveryDone = true;
        return;
    }
    Delivery.KeepOnDisk = KeepOnDisk;
    Delivery.Interactive = !HiddenRun;
    Delivery.TemporaryFolder = RunTempFolder;
    Delivery.AskDeleteMailFiles = AskDeleteMailFiles;
    Delivery.TellMailFailed = TellMailFailed;
    Delivery.AskDeleteUnconfirmed = AskDeleteUnconfirmed;
    Delivery.TellMailFilesKept = TellMailFilesKept;
    if (destination == 2) {
        Delivery.SendMail(OutputFiles, DeferredSources);
        return;
    }
    Delivery.StartUpload(OutputFiles, DeferredSources,
                         !HiddenRun && isSignalConnected(QMetaMethod::fromSignal(&CBatchRun::HostKeyQuestion)));
}

void CBatchRun::OnUploadEnded()
{
    DeliveryDone = true;
}

void CBatchRun::OnDelivered()
{
    DeliveryDone = true;
    // A hand-off the user stopped waiting for ends the run as interrupted.
    if (Delivery.Cancelled())
        Interrupted = true;
    SaveLog();
    EndDelivery();
}

void CBatchRun::AnswerHostKey(bool trust)
{
    Delivery.AnswerHostKey(trust);
}

void CBatchRun::SaveLog()
{
    if (LogWritten)
        return;
    LogWritten = true;
    // A delivery broken off by Interrupt has written its lines by now.
    AddInterruptLine();
    LogText += QString::fromLatin1(RunLog::Separator);
    const QStringList failed = RunLog::Save(LogText, *Profile);
    emit LogSaved(LogText, failed);
}

void CBatchRun::EndDelivery()
{
    emit Finished();
}
