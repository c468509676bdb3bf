#include "process/ProcessThread.h"

#include "engine/formats/ImageInput.h"
#include "engine/formats/ImageWriter.h"
#include "engine/formats/PhotoSnapshot.h"
#include "engine/memory/OutOfMemory.h"
#include "model/FormatsEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/FileNames.h"
#include "platform/FileSettle.h"
#include "platform/SameFile.h"
#include "platform/TempFolder.h"
#include "process/RunLog.h"
#include "process/UnchangedCopy.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QScopeGuard>

CProcessThread::CProcessThread(CUserProfile* profile, CListFilters* filters, CListImages* images,
                               CFormatsEnum* formats, QObject* parent)
    : QThread(parent)
    , Profile(profile)
    , Filters(filters)
    , Images(images)
    , Formats(formats)
    , HandOff(profile)
    , Existing(*this, profile, Paths.OutputPath, Targets)
{
    Existing.TargetsFor = [this](const QString& outputPath) { return TargetsFor(outputPath); };
    Existing.BeforeLog = [this] { FinishPendingSave(); };
    Existing.Log = [this](const QString& line) { emit AppendLog(line, 0); };
    Existing.Ask = [this](const QString& outputPath, int thIndex) { emit ShowOverwriteDlg(outputPath, thIndex); };
    HandOff.Reports.OperationDone = [this] { emit IncProgressOperation(); };
    HandOff.Reports.PhotoWritten = [this] {
        ++PhotosWritten;
        emit IncProgressImage();
    };
    HandOff.Reports.Log = [this](const QString& line, int flag) { emit AppendLog(line, flag); };
    HandOff.Reports.Failure = [this](const QString& message, const QString& path, int screenChars) {
        EmitFailure(message, path, screenChars);
    };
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
    // A photo still being written is waited for only while the run goes on.
    const Platform::FileSettle::CStopWhen stop([this] { return StopRequested.load(); });
    qsizetype taken = 0;
    SImageRecord job;
    while (Poll() && NextJob(taken, job)) {
        const EStep step = ProcessPhotoAlone(job);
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
    Naming = COutputPaths::RunNaming(*Profile);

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
    Pixels.Budget = Budget;
    HandOff.DeferSourceDeletion = DeferSourceDeletion;
    HandOff.DeferredSources = DeferredSources;
    HandOff.OutputsMutex = OutputsMutex;
    Existing.PromptMutex = PromptMutex;
    Existing.ReservedMutex = ReservedMutex;
    Existing.OutputsMutex = OutputsMutex;
    Existing.ReservedNames = ReservedNames;
    Existing.OutputFiles = OutputFiles;
    Existing.ThreadIndex = ThreadIndex;
    Existing.DecidedAnswer = DecidedAnswer;
    Paths.Probe = COutputPaths::EngineProbe(nullptr);
    // The page count is known before the path is planned (see ProcessPhoto).
    Paths.Probe.PageCount = [this](const QString&) { return PageCount; };
    Paths.Probe.LightProcessing = [this](const SImageRecord&) { return UnchangedCopy::Applies(*Profile, Filters, Photo); };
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

CProcessThread::EStep CProcessThread::ProcessPhotoAlone(const SImageRecord& job)
{
    if (const std::optional<EStep> step = OutOfMemory::Unless([&] { return ProcessPhoto(job); }))
        return *step;
    LogDebug(QStringLiteral("CProcessThread::ProcessPhoto"), "! ran out of memory: " + Photo.Path);
    // Its pixels went with the share; a page it began never reaches the document.
    Engine.Reset();
    if (Profile->Output.WritesSingleDocument()) {
        while (Engine.Pages().size() > size_t(DocumentPages.size()))
            Engine.Pages().pop_back();
    }
    if (!ResultLogged)
        LogFailure(tr("Failed to process"), Photo.Path, 32, PhotoSnapshot::OutOfMemoryReason());
    return EStep::Next;
}

CProcessThread::EStep CProcessThread::ProcessPhoto(const SImageRecord& job)
{
    const bool single = Profile->Output.WritesSingleDocument();
    ResultLogged = false;
    Written = false;
    ReadEndedEarly = false;
    ++PhotoCounter;
    Photo = job;
    HavePhoto = true;
    // The photo's share of the pixel memory is given back however it ends, after its bytes.
    const auto release = qScopeGuard([this] { ReleasePixels(); });
    // Its bytes are counted in that share before they are read.
    const PhotoSnapshot::CAdmission admission(ImageInput::EncodedPath(job.Path), [this](qint64 bytes) {
        return Pixels.CountFileBytes(bytes, [this] { return StopRequested.load(); });
    });
    // The page count, the pixel budget and the read learn from one read of the photo's bytes.
    const PhotoSnapshot::CHold snapshot;

    if (!GeneratePathName()) {
        ++ErrorCount;
        ResultLogged = true;
        return EStep::Next;
    }
    Existing.Check(Paths.DocumentStarted);

    if (single) {
        if (SkipAll || Existing.SkipThis) {
            LogResult();
            return EStep::EndNow;
        }
        Paths.DocumentStarted = true;
    }
    if (Existing.Decision == CExistingOutput::EDecision::Skip) {
        LogResult();
        return EStep::Next;
    }
    if (!Poll())
        return EStep::Stop;

    if (LightProcessing())
        return EStep::Next;

    if (!ReservePixels())
        return Poll() ? EStep::Next : EStep::Stop;
    if (!ReadImage())
        return EStep::Next;
    if (PagesOneAtATime())
        return FilterAndWritePages();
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
        DocumentPages.append({Photo, ResultLogged ? QString() : ResultText(), ReadEndedEarly});
        ResultLogged = true;
        return EStep::Next;
    }
    // Counted, and its result line logged, once the background save has it on disk.
    Pixels.BeforeWrite();
    Written = WriteImage();
    return EStep::Next;
}

bool CProcessThread::GeneratePathName()
{
    const SOutputSettings& out = Profile->Output;
    if (out.WritesSingleDocument() && Paths.DocumentStarted)
        return true;
    // Light processing and the page count come first: they decide which files are written.
    Light = UnchangedCopy::Applies(*Profile, Filters, Photo);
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

void CProcessThread::LogResult()
{
    FinishPendingSave();   // the lines keep the order of the photos
    if (ResultLogged)
        return;
    ResultLogged = true;
    const QString text = ResultText();
    if (!text.isEmpty())
        emit AppendLog(RunLog::ResultLine(text, Photo.Path), 2);
}

void CProcessThread::LogFailure(const QString& message, const QString& path, int screenChars, const QString& reason)
{
    FinishPendingSave();
    EmitFailure(message, path, screenChars, reason);
    ResultLogged = true;
}

void CProcessThread::LogReadFailure(const QString& message, const QString& reason)
{
    if (!StopRequested)
        LogFailure(message, Photo.Path, 32, reason);
}

void CProcessThread::EmitFailure(const QString& message, const QString& path, int screenChars, const QString& reason)
{
    // A name may hold line breaks or bytes that are no text: each line names one photo.
    const QString shown = Platform::ReadableName(path);
    const QString head = QStringLiteral(" - ") + message + QLatin1Char(' ');
    const QString why = RunLog::ReasonSuffix(reason);
    emit AppendLog(head + ElideText(shown, screenChars, true) + why, 1);
    emit AppendLog(head + shown + why, 2);
    ++ErrorCount;
}

void CProcessThread::PostProcessing()
{
    LogDebug(QStringLiteral("CProcessThread::PostProcessing"));
    if (KeepOnDisk && HavePhoto) {
        const QString folder = COutputPaths::ResultFolder(*Profile, Photo);
        if (!folder.isEmpty())
            emit OpenOutputFolder(folder);
    }
    emit ThreadFinished();
}

bool CProcessThread::LightProcessing()
{
    if (!Light)
        return false;
    LogDebug(QStringLiteral("CProcessThread::LightProcessing"));
    const QString& output = Paths.OutputPath;
    if (!QFileInfo(Photo.Path).isFile()) {
        LogFailure(tr("Failed to load"), Photo.Path, 32,
                   QFileInfo::exists(Photo.Path) ? PhotoSnapshot::NotRegularReason() : PhotoSnapshot::NotFoundReason());
        return true;
    }
    CSaveHandOff::MakeWritable(output);

    const bool same = Platform::IsSameFile(output, Photo.Path);
    bool sourceChanged = false;
    if (!same) {
        // A source that waits for its delivery is copied; it goes after the delivery.
        const bool move = Profile->Output.DeleteSource && !DeferSourceDeletion;
        const bool custom = IsCustomRenamePattern(Naming.Pattern);
        const char* message =
            move ? (custom ? QT_TR_NOOP("Failed to Rename and Move") : QT_TR_NOOP("Failed to Move"))
                 : (custom ? QT_TR_NOOP("Failed to Rename and Copy") : QT_TR_NOOP("Failed to Copy"));
        // A source that gave no one version says why, as its read would.
        QString reason;
        if (!move) {
            // Counted, and its result line logged, once the background save has it on disk.
            if (!CopyInBackground(Photo.Path, output, tr(message), &reason)) {
                LogReadFailure(tr(message), reason);
                return true;
            }
            emit IncProgressOperation();
            Written = true;
            return true;
        }
        if (!UnchangedCopy::MoveOver(Photo.Path, output, &sourceChanged, &reason)) {
            LogReadFailure(tr(message), reason);
            return true;
        }
    }
    emit IncProgressOperation();
    emit IncProgressOperation();
    emit IncProgressImage();
    // The source itself was not touched when it is the output.
    if (!same)
        RestoreFileAttributes(output);
    Written = true;
    ++PhotosWritten;
    LogResult();
    // Copied across file systems, then saved over before its removal.
    if (sourceChanged)
        HandOff.LogSourceChanged(Photo.Path);
    return true;
}

bool CProcessThread::CopyInBackground(const QString& source, const QString& target, const QString& failure,
                                      QString* reason)
{
    // The copy is what the source's deletion checks against: the source as it stood through it.
    Platform::SFileIdentity copied;
    ImageWriter::SEncodedFile copy = UnchangedCopy::CopyToHidden(source, target, &copied, reason);
    if (!copy.File)
        return false;
    FinishPendingSave();
    const QStringList fresh;   // one target, which keeps any older file when the save fails
    std::vector<ImageWriter::SEncodedFile> files;
    files.push_back(std::move(copy));
    HandOff.Start({Photo, target, {target}, fresh, Paths.SourceAttributes, copied,
                   ResultLogged ? QString() : ResultText(), failure, source, 32},
                  std::move(files));
    ResultLogged = true;
    return true;
}

bool CProcessThread::ReadImage()
{
    LogDebug(QStringLiteral("CProcessThread::ReadImage"));
    const bool single = Profile->Output.WritesSingleDocument();
    bool ok = false;
    if (single) {
        ok = Engine.ReadAsPage(Photo.Path);
    } else if (MultiPageSource) {
        ok = Engine.ReadAllPages(Photo.Path);
    } else {
        // Planned by ReservePixels: a JPEG that a later Resize shrinks at least twofold is
        // decoded at a reduced size.
        if (Reduced.Hint.isValid())
            Engine.SetReducedDecode(Reduced);
        // A JPEG writer lists no properties: the photo's EXIF tags need no texts.
        Engine.SetExifTexts(ImageWriter::CoderForExtension(ImageInput::Extension(Paths.OutputPath)) != "JPEG");
        ok = Engine.Read(Photo.Path);
    }
    // The photo is decoded: its bytes are no longer needed.
    PhotoSnapshot::CHold::Drop();
    if (ok) {
        // Only this file may go when the source is deleted, and not when it was cut short.
        SourceRead = Engine.SourceIdentity();
        ReadEndedEarly = Engine.ReadEndedEarly();
        emit IncProgressOperation();
        return true;
    }
    SourceRead = Platform::SFileIdentity();
    Reduced = SReducedDecode();
    if (Formats && Formats->GetFormat(Photo.Extension).NeedsGhostscript)
        emit SignalDisplayGSMessage(Photo.Extension);
    LogReadFailure(tr("Failed to load"), Engine.ReadFailure());
    return false;
}

bool CProcessThread::ReservePixels()
{
    // As ReadImage reads it: a single document asked of a format without pages is none.
    const bool single = Profile->Output.WritesSingleDocument();
    Reduced = SReducedDecode();
    if (!single && !MultiPageSource && Filters)
        CImageManager::PlanReducedDecode(Photo.Path, Filters->Filters, Reduced);
    const QList<SFilterRecord> records = Filters ? Filters->Filters : QList<SFilterRecord>();
    // A single document is written at the end, page by page: no photo's encoder is counted.
    const QString coder = single ? QString() : ImageWriter::CoderForExtension(ImageInput::Extension(Paths.OutputPath));
    switch (Pixels.Reserve(Engine, Photo.Path, Reduced, MultiPageSource && !single, records, coder,
                           [this] { return StopRequested.load(); })) {
    case CPixelShare::EResult::Granted:
        return true;
    case CPixelShare::EResult::TooLarge:
    case CPixelShare::EResult::Changed:
        Reduced = SReducedDecode();
        LogFailure(tr("Failed to load"), Photo.Path, 32, Pixels.Reason());
        return false;
    case CPixelShare::EResult::Stopped:
        break;
    }
    Reduced = SReducedDecode();
    return false;
}

void CProcessThread::ReleasePixels()
{
    if (!Pixels.Holds())
        return;
    // The photo's pixels go before its share of the budget does.
    Engine.Reset();
    if (!Profile->Output.WritesSingleDocument())
        Engine.ClearPages();
    Pixels.Release();
}

bool CProcessThread::ApplyFilters()
{
    LogDebug(QStringLiteral("CProcessThread::ApplyFilters"));
    if (!Filters)
        return true;
    const bool single = Profile->Output.WritesSingleDocument();
    const QList<SFilterRecord> records = Filters->Filters;
    for (int i = 0; i < records.size(); ++i) {
        if (!Poll())
            return false;
        SFilterRecord record = records.at(i);
        if (!record.Active)
            continue;
        if (i == Reduced.ResizeIndex && Reduced.Hint.isValid())
            record = Reduced.Resize;
        bool ok = false;
        if (single)
            ok = Engine.ApplyFilterToCurrentPage(record);
        else if (MultiPageSource)
            ok = Engine.ApplyFilterToMultipage(record);
        else
            ok = Engine.ApplyFilter(record);
        if (ok) {
            emit IncProgressOperation();
        } else {
            // The photo is still written, with the filters that worked.
            LogFailure(tr("Failed to apply '%1' filter to").arg(records.at(i).Name), Photo.Path, 32);
        }
    }
    Reduced = SReducedDecode();
    return true;
}

bool CProcessThread::PagesOneAtATime() const
{
    return MultiPageSource && !Profile->Output.WritesSingleDocument() && Profile->MultipageWriteMode() == 0;
}

CProcessThread::EStep CProcessThread::FilterAndWritePages()
{
    LogDebug(QStringLiteral("CProcessThread::FilterAndWritePages"));
    const QList<SFilterRecord> records = Filters ? Filters->Filters : QList<SFilterRecord>();
    QList<bool> failed(records.size(), false);
    const QStringList fresh = WritableTargets();
    // Encoded here, saved in the background: nothing of this photo is on disk yet.
    std::vector<ImageWriter::SEncodedFile> encoded;
    Engine.KeepEncoded(&encoded);
    const auto keepNoMore = qScopeGuard([this] { Engine.KeepEncoded(nullptr); });
    bool ok = true;
    for (size_t page = 0; page < Engine.Pages().size() && ok; ++page) {
        for (int i = 0; i < records.size(); ++i) {
            if (!Poll())
                return EStep::Stop;
            if (records.at(i).Active && !Engine.FilterPage(page, records.at(i)))
                failed[i] = true;
        }
        if (!Poll())
            return EStep::Stop;
        Pixels.BeforeWrite();
        ok = Engine.WritePage(page, Paths.OutputPath);
    }
    // Told as when each filter ran on every page before the write.
    for (int i = 0; i < records.size(); ++i) {
        if (!records.at(i).Active)
            continue;
        if (failed.at(i))
            LogFailure(tr("Failed to apply '%1' filter to").arg(records.at(i).Name), Photo.Path, 32);
        else
            emit IncProgressOperation();
    }
    Written = HandOver(ok, fresh, std::move(encoded));
    return EStep::Next;
}

QStringList CProcessThread::WritableTargets()
{
    QStringList fresh;
    for (const QString& target : Targets) {
        const QFileInfo existing(target);
        if (existing.exists() || existing.isSymLink())
            CSaveHandOff::MakeWritable(target);
        else
            fresh.append(target);
    }
    return fresh;
}

bool CProcessThread::WriteImage()
{
    LogDebug(QStringLiteral("CProcessThread::WriteImage"));
    const QStringList fresh = WritableTargets();
    // Encoded here, saved in the background: nothing of this photo is on disk yet.
    std::vector<ImageWriter::SEncodedFile> encoded;
    Engine.KeepEncoded(&encoded);
    const auto keepNoMore = qScopeGuard([this] { Engine.KeepEncoded(nullptr); });
    const bool ok = MultiPageSource ? Engine.WritePages(Paths.OutputPath, false) : Engine.Write(Paths.OutputPath);
    return HandOver(ok, fresh, std::move(encoded));
}

bool CProcessThread::HandOver(bool encodedAll, const QStringList& fresh,
                              std::vector<ImageWriter::SEncodedFile>&& encoded)
{
    const QString& output = Paths.OutputPath;
    if (!encodedAll) {
        Engine.ClearPages();
        LogFailure(tr("Failed to write"), output, 64);
        return false;
    }
    FinishPendingSave();
    HandOff.Start({Photo, output, Targets, fresh, Paths.SourceAttributes, SourceRead,
                   ResultLogged ? QString() : ResultText(), tr("Failed to write"), output, 64, ReadEndedEarly},
                  std::move(encoded));
    ResultLogged = true;
    return true;
}

void CProcessThread::WriteDocument()
{
    LogDebug(QStringLiteral("CProcessThread::WriteImage"), QStringLiteral("single document"));
    const QString& output = Paths.OutputPath;
    CSaveHandOff::MakeWritable(output);
    if (!Engine.WritePages(output, true)) {
        Engine.ClearPages();
        LogFailure(tr("Failed to write"), output, 64);
        DocumentPages.clear();
        return;
    }
    RestoreFileAttributes(output);
    for (const SDocumentPage& page : DocumentPages) {
        emit IncProgressOperation();
        emit IncProgressImage();
        ++PhotosWritten;
        if (!page.Result.isEmpty())
            emit AppendLog(RunLog::ResultLine(page.Result, page.Photo.Path,
                                              page.EndedEarly ? RunLog::EndedEarlyNote(false) : QString()), 2);
    }
    DocumentPages.clear();
}
