#include "process/ProcessThread.h"

#include "engine/ImageWriter.h"
#include "model/FormatsEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/FileNames.h"
#include "platform/TempFolder.h"
#include "process/OverwriteAnswer.h"
#include "process/QueuedQuestion.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QScopeGuard>

namespace {

bool Exists(const QString& path)
{
    // A dangling symbolic link is still a name that writing would replace.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

}

CProcessThread::CProcessThread(CUserProfile* profile, CListFilters* filters, CListImages* images,
                               CFormatsEnum* formats, QObject* parent)
    : QThread(parent)
    , Profile(profile)
    , Filters(filters)
    , Images(images)
    , Formats(formats)
{
    ResetForRun();
}

CProcessThread::~CProcessThread()
{
    StopRequested = true;
    wait();
}

void CProcessThread::ResetForRun()
{
    ResetRunFlags();
    ErrorCount = 0;
    PhotosWritten = 0;
    PhotoCounter = 0;
    HavePhoto = false;
    DocumentPages.clear();
    KeepOnDisk = Profile->Output.KeepsResultsOnDisk();
}

void CProcessThread::run()
{
    LogDebug(QStringLiteral("CProcessThread::run"));
    StartRun();
    qsizetype taken = 0;
    SImageRecord job;
    while (Poll() && NextJob(taken, job)) {
        const EStep step = ProcessPhoto(job);
        if (step == EStep::EndNow) {
            // The single document may not be overwritten: nothing is written, no folder opened.
            FinishPendingSave();
            emit ThreadFinished();
            return;
        }
        if (step == EStep::Stop)
            break;
    }
    FinishPendingSave();
    // A single document holds the pages read so far, also after a stop.
    if (!DocumentPages.isEmpty())
        WriteDocument();
    Engine.Reset();
    Engine.ClearPages();
    PostProcessing();
}

bool CProcessThread::NextJob(qsizetype& taken, SImageRecord& job)
{
    if (Queue)
        return Queue->Take(job);
    if (taken >= Jobs.size())
        return false;
    job = Jobs.at(taken++);
    return true;
}

void CProcessThread::StartRun()
{
    Naming = Profile->Rename;
    // A folder-monitor script continues the numbering of the photos it processed before.
    if (Profile->Silent && Profile->MonitorMode && !Profile->Monitor.Overwrite
        && !Profile->Step2.CounterReset) {
        const qint64 first =
            qint64(Naming.FirstNumber) + qint64(Profile->Monitor.PicCount) * qint64(Naming.Step);
        Naming.ContinueNumbering = true;
        Naming.LastCounter = Profile->Monitor.PicCount;
        Naming.FirstNumber = int32_t(qBound(qint64(INT32_MIN), first, qint64(INT32_MAX)));
    }

    Paths.FolderMutex = FolderMutex;
    Paths.ReservedMutex = ReservedMutex;
    Paths.OutputsMutex = OutputsMutex;
    Paths.ReservedNames = ReservedNames;
    Paths.OutputFiles = OutputFiles;
    Paths.Profile = Profile;
    Paths.Formats = Formats;
    Paths.KeepOnDisk = KeepOnDisk;
    Paths.CommonFolder = CommonFolder;
    Paths.TemporaryFolder = TemporaryFolder;
    Paths.PhotoCount = Images ? int32_t(Images->Images.size()) : 0;
    Paths.DocumentStarted = false;
    Paths.Probe = COutputPaths::EngineProbe(nullptr);
    // The page count is known before the path is planned (see ProcessPhoto).
    Paths.Probe.PageCount = [this](const QString&) { return PageCount; };
    Paths.Probe.LightProcessing = [this](const SImageRecord&) { return CheckLightProcessing(); };
    Paths.AppendLog = [this](const QString& message, int flag) {
        FinishPendingSave();
        emit AppendLog(QStringLiteral(" - ") + message, flag);
    };

    if (!KeepOnDisk) {
        // Results that wait for upload or e-mail are overwritten without asking.
        const QString temp = TemporaryFolder.isEmpty() ? Platform::GlimmersetTempFolder() : TemporaryFolder;
        if (!temp.isEmpty()) {
            QMutexLocker lock(FolderMutex);
            QDir().mkpath(temp);
        }
        OverwriteAll = true;
    }
    PhotoCounter = 0;
}

bool CProcessThread::Poll()
{
    while (Paused && !StopRequested) {
        // A paused run shows every result that is on disk.
        FinishPendingSave();
        HeldByPause = true;
        msleep(RUN_POLL_MS);
    }
    HeldByPause = false;
    return !StopRequested;
}

CProcessThread::EStep CProcessThread::ProcessPhoto(const SImageRecord& job)
{
    const bool single = Profile->Output.WritesSingleDocument();
    ResultLogged = false;
    Written = false;
    ++PhotoCounter;
    Photo = job;
    HavePhoto = true;

    if (!GeneratePathName()) {
        ++ErrorCount;
        ResultLogged = true;
        return EStep::Next;
    }
    CheckPathName();

    if (single) {
        if (SkipAll || SkipThis) {
            LogResult();
            return EStep::EndNow;
        }
        Paths.DocumentStarted = true;
    }
    if (Decision == EDecision::Skip) {
        LogResult();
        return EStep::Next;
    }
    if (!Poll())
        return EStep::Stop;

    if (LightProcessing())
        return EStep::Next;

    if (!ReservePixels())
        return Poll() ? EStep::Next : EStep::Stop;
    // The photo's share of the pixel memory is given back however it ends.
    const auto release = qScopeGuard([this] { ReleasePixels(); });
    if (!ReadImage())
        return EStep::Next;
    if (!Poll() || !ApplyFilters()) {
        if (single)
            Engine.Pages().pop_back(); // a page cut short never reaches the document
        return EStep::Stop;
    }
    if (!Poll()) {
        if (single)
            Engine.Pages().pop_back();
        return EStep::Stop;
    }
    if (single) {
        // Written with the document after the loop; its result line waits for that write.
        DocumentPages.append({Photo, ResultLogged ? QString() : ResultText()});
        ResultLogged = true;
        return EStep::Next;
    }
    // Counted, and its result line logged, once the background save has it on disk.
    Written = WriteImage();
    return EStep::Next;
}

bool CProcessThread::GeneratePathName()
{
    const SOutputSettings& out = Profile->Output;
    if (out.WritesSingleDocument() && Paths.DocumentStarted)
        return true;
    // Light processing and the page count come first: they decide which files are written.
    Light = CheckLightProcessing();
    PageCount = 1;
    if (!out.WritesSingleDocument() && !Light) {
        const int pages = Engine.GetPageCount(Photo.Path);
        PageCount = pages > 1 ? pages : 1;
    }
    MultiPageSource = PageCount > 1;
    if (!Paths.GeneratePathName(Photo, Naming))
        return false;
    Targets = TargetsFor(Paths.OutputPath);
    return true;
}

QStringList CProcessThread::TargetsFor(const QString& outputPath) const
{
    if (MultiPageSource && !Profile->Output.WritesSingleDocument() && Profile->MultipageWriteMode() == 0) {
        QStringList pages;
        for (int p = 0; p < PageCount; ++p)
            pages.append(ImageWriter::PageFileName(outputPath, p));
        return pages;
    }
    return {outputPath};
}

void CProcessThread::CheckPathName()
{
    LogDebug(QStringLiteral("CProcessThread::CheckPathName"));
    OverwriteThis = false;
    SkipThis = false;
    NewNameGiven = false;
    // The pages of a single document share the document's decision.
    if (Paths.DocumentStarted)
        return;
    Decision = EDecision::None;
    OutputExisted = false;
    for (const QString& target : Targets)
        OutputExisted = OutputExisted || Exists(target);
    if (OutputExisted)
        SettleExistingOutput();
}

void CProcessThread::SettleExistingOutput()
{
    if (Profile->Silent) {
        if (!Profile->Monitor.Overwrite)
            SilentRename();
        // A silent run never asks.
        OverwriteAll = true;
        if (!NewNameGiven)
            Decision = EDecision::Overwrite;
        return;
    }
    if (DecidedByAnswerToAll())
        return;
    // An answer known before the run (nobody to ask) costs no round trip to the run.
    if (DecidedAnswer >= 0)
        TakeAnswer(DecidedAnswer, Paths.OutputPath);
    else
        AskOverwrite();
}

bool CProcessThread::DecidedByAnswerToAll()
{
    if (OverwriteAll) {
        Decision = EDecision::Overwrite;
        return true;
    }
    if (SkipAll) {
        Decision = EDecision::Skip;
        return true;
    }
    return false;
}

void CProcessThread::SilentRename()
{
    const QString path = Paths.OutputPath;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const bool hasExtension = dot > slash;
    const QString stem = hasExtension ? path.left(dot) : path;
    const QString extension = hasExtension ? path.mid(dot) : QString();

    QString chosen;
    {
        QMutexLocker lock(ReservedMutex);
        for (int k = 2; chosen.isEmpty(); ++k) {
            const QString candidate =
                stem + QStringLiteral(" (") + QString::number(k) + QLatin1Char(')') + extension;
            bool taken = false;
            for (const QString& target : TargetsFor(candidate))
                taken = taken || Exists(target);
            if (!taken && ReservedNames) {
                const QString key = candidate.toCaseFolded();
                for (const QString& entry : *ReservedNames)
                    taken = taken || entry.toCaseFolded() == key;
            }
            if (!taken)
                chosen = candidate;
        }
        if (ReservedNames)
            ReservedNames->append(chosen);
    }
    const QStringList newTargets = TargetsFor(chosen);
    ReplaceOutputFiles(Targets, newTargets);
    Paths.OutputPath = chosen;
    Targets = newTargets;
    NewNameGiven = true;
    Decision = EDecision::Rename;
}

void CProcessThread::AskOverwrite()
{
    QMutexLocker prompt(PromptMutex);
    // Another worker's answer may have settled it while this one waited for the prompt.
    if (StopRequested || DecidedByAnswerToAll())
        return;
    Answer = -1;
    AnswerPath = Paths.OutputPath;
    FinishPendingSave();   // the log is complete while the question is open
    WaitingForAnswer.store(true, std::memory_order_release);
    emit ShowOverwriteDlg(Paths.OutputPath, ThreadIndex);
    // A stop withdraws the question; an answer that comes later finds nobody waiting.
    if (!QueuedQuestion::WaitForAnswer(WaitingForAnswer, [this] { return StopRequested.load(); }))
        return;
    TakeAnswer(Answer.load(), AnswerPath);
}

void CProcessThread::TakeAnswer(int answer, const QString& path)
{
    switch (answer) {
    case OverwriteAbort:
        StopRequested = true;
        break;
    case OverwriteYes:
        OverwriteThis = true;
        Decision = EDecision::Overwrite;
        break;
    case OverwriteYesAll:
        OverwriteAll = true;
        Decision = EDecision::Overwrite;
        break;
    case OverwriteNo:
        SkipThis = true;
        Decision = EDecision::Skip;
        break;
    case OverwriteNoAll:
        SkipAll = true;
        Decision = EDecision::Skip;
        break;
    case OverwriteRename:
        TakeNewName(path);
        break;
    default:
        // No usable answer: the existing file is kept.
        SkipThis = true;
        Decision = EDecision::Skip;
        break;
    }
}

void CProcessThread::TakeNewName(const QString& wanted)
{
    if (wanted.isEmpty() || wanted == Paths.OutputPath) {
        OverwriteThis = true;
        Decision = EDecision::Overwrite;
        return;
    }
    // The user's name is checked against the names this run has handed out, too: another
    // worker may hold it without having written it yet.
    QString chosen;
    {
        QMutexLocker lock(ReservedMutex);
        auto reserved = [this](const QString& path) {
            if (!ReservedNames)
                return false;
            const QString key = path.toCaseFolded();
            for (const QString& entry : *ReservedNames) {
                if (entry.toCaseFolded() == key)
                    return true;
            }
            return false;
        };
        chosen = wanted;
        if (reserved(chosen)) {
            const int slash = wanted.lastIndexOf(QLatin1Char('/'));
            const int dot = wanted.lastIndexOf(QLatin1Char('.'));
            const bool hasExtension = dot > slash;
            const QString stem = hasExtension ? wanted.left(dot) : wanted;
            const QString extension = hasExtension ? wanted.mid(dot) : QString();
            for (int t = 2;; ++t) {
                chosen = stem + QStringLiteral(" (") + QString::number(t) + QLatin1Char(')') + extension;
                if (!reserved(chosen) && !Exists(chosen))
                    break;
            }
        }
        if (ReservedNames)
            ReservedNames->append(chosen);
    }
    FinishPendingSave();
    if (chosen != wanted)
        emit AppendLog(QStringLiteral(" - ") + CProcessThread::tr("The name is taken by another photo of this run; written as")
                           + QLatin1Char(' ') + Platform::ReadableName(chosen), 0);
    const QStringList newTargets = TargetsFor(chosen);
    ReplaceOutputFiles(Targets, newTargets);
    Paths.OutputPath = chosen;
    Targets = newTargets;
    NewNameGiven = true;
    Decision = EDecision::Rename;
}

void CProcessThread::ReplaceOutputFiles(const QStringList& oldFiles, const QStringList& newFiles)
{
    QMutexLocker lock(OutputsMutex);
    if (!OutputFiles)
        return;
    int at = -1;
    for (const QString& old : oldFiles) {
        const QString key = old.toCaseFolded();
        for (int i = OutputFiles->size() - 1; i >= 0; --i) {
            if (OutputFiles->at(i).toCaseFolded() == key) {
                OutputFiles->removeAt(i);
                if (at < 0 || i < at)
                    at = i;
                break;
            }
        }
    }
    if (at < 0)
        at = OutputFiles->size();
    for (int i = 0; i < newFiles.size(); ++i)
        OutputFiles->insert(at + i, newFiles.at(i));
}

QString CProcessThread::ResultText() const
{
    if (OutputExisted && !MultiPageSource && !Profile->Silent) {
        switch (Decision) {
        case EDecision::Rename: return CProcessThread::tr("Processed and renamed");
        case EDecision::Overwrite: return CProcessThread::tr("Processed and replaced");
        case EDecision::Skip: return CProcessThread::tr("Skipped");
        case EDecision::None: return QString();
        }
    }
    if (Decision == EDecision::Skip)
        return CProcessThread::tr("Skipped");
    return CProcessThread::tr("Processed");
}

void CProcessThread::LogResult()
{
    FinishPendingSave();   // the lines keep the order of the photos
    if (ResultLogged)
        return;
    ResultLogged = true;
    const QString text = ResultText();
    if (!text.isEmpty())
        emit AppendLog(QStringLiteral(" - ") + text + QLatin1Char(' ') + Platform::ReadableName(Photo.Path), 2);
}

void CProcessThread::LogFailure(const QString& message, const QString& path, int screenChars)
{
    FinishPendingSave();
    EmitFailure(message, path, screenChars);
    ResultLogged = true;
}

void CProcessThread::EmitFailure(const QString& message, const QString& path, int screenChars)
{
    // A name may hold line breaks or bytes that are no text: each line names one photo.
    const QString shown = Platform::ReadableName(path);
    const QString head = QStringLiteral(" - ") + message + QLatin1Char(' ');
    emit AppendLog(head + ElideText(shown, screenChars, true), 1);
    emit AppendLog(head + shown, 2);
    ++ErrorCount;
}

void CProcessThread::PostProcessing()
{
    LogDebug(QStringLiteral("CProcessThread::PostProcessing"));
    if (KeepOnDisk && HavePhoto) {
        const SOutputSettings& out = Profile->Output;
        QString folder;
        switch (out.OutputFolderStruct) {
        case 0:
        case 1:
            folder = out.DestinationFolder();
            break;
        case 2:
            folder = Photo.Folder;
            break;
        case 3:
            folder = Photo.Folder + QLatin1Char('/')
                     + (COutputPaths::IsPlainFolderName(out.OutputFolder) ? out.OutputFolder
                                                                          : QStringLiteral("Processed"));
            break;
        default:
            break;
        }
        if (!folder.isEmpty())
            emit OpenOutputFolder(folder);
    }
    emit ThreadFinished();
}
