#include "process/ProcessThread.h"

#include "engine/FilterResultSize.h"
#include "engine/ImageInput.h"
#include "engine/ImageWriter.h"
#include "model/FormatsEnum.h"
#include "model/ListFilters.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/FileNames.h"
#include "platform/FileTimes.h"
#include "platform/SameFile.h"

#include <QFile>
#include <QMutexLocker>
#include <QFileInfo>

void CProcessThread::MakeWritable(const QString& path) const
{
    if (QFileInfo::exists(path))
        Platform::MakeWritable(path);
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
    if (ok) {
        emit IncProgressOperation();
        return true;
    }
    Reduced = SReducedDecode();
    if (Formats && Formats->GetFormat(Photo.Extension).NeedsGhostscript)
        emit SignalDisplayGSMessage(Photo.Extension);
    LogFailure(tr("Failed to load"), Photo.Path, 32);
    return false;
}

bool CProcessThread::ReservePixels()
{
    const bool single = Profile->Output.Multipage;
    Reduced = SReducedDecode();
    if (!single && !MultiPageSource && Filters)
        CImageManager::PlanReducedDecode(Photo.Path, Filters->Filters, Reduced);
    if (!Budget)
        return true;
    QSize size;
    bool turned = false;
    const qint64 decoded = Engine.DecodedBytes(Photo.Path, Reduced, MultiPageSource && !single, &size, &turned);
    if (decoded < 0)
        return true;   // not even a ping works: the read fails with its own line
    QList<SFilterRecord> records = Filters ? Filters->Filters : QList<SFilterRecord>();
    if (Reduced.Hint.isValid() && Reduced.ResizeIndex >= 0 && Reduced.ResizeIndex < records.size())
        records[Reduced.ResizeIndex] = Reduced.Resize;
    if (turned) {
        // The read turns the photo upright, holding it and the turned picture at once.
        SFilterRecord turn;
        turn.Id = FilterId::AutoRotate;
        turn.Active = true;
        records.prepend(turn);
    }
    const qint64 need = FilterResultSize::PeakBytes(records, size.width(), size.height(), decoded);
    switch (Budget->Acquire(need, [this] { return StopRequested.load(); })) {
    case CPixelBudget::EGrant::Granted:
        PixelsHeld = need;
        return true;
    case CPixelBudget::EGrant::TooLarge:
        LogDebug(QStringLiteral("CProcessThread::ReservePixels"),
                 QStringLiteral("! needs %1 MiB of pixel memory, the batch may use %2 MiB: ")
                         .arg(need >> 20).arg(Budget->Total() >> 20)
                     + Photo.Path);
        Reduced = SReducedDecode();
        LogFailure(tr("Failed to load"), Photo.Path, 32);
        return false;
    case CPixelBudget::EGrant::Stopped:
        break;
    }
    Reduced = SReducedDecode();
    return false;
}

void CProcessThread::ReleasePixels()
{
    if (PixelsHeld <= 0)
        return;
    // The photo's pixels go before its share of the budget does.
    Engine.Reset();
    if (!Profile->Output.Multipage)
        Engine.ClearPages();
    if (Budget)
        Budget->Release(PixelsHeld);
    PixelsHeld = 0;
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

bool CProcessThread::WriteImage()
{
    LogDebug(QStringLiteral("CProcessThread::WriteImage"));
    const QString& output = Paths.OutputPath;
    QStringList fresh; // page files this write creates, removed again when it fails
    for (const QString& target : Targets) {
        const QFileInfo existing(target);
        if (existing.exists() || existing.isSymLink())
            MakeWritable(target);
        else
            fresh.append(target);
    }
    // Encoded here, saved in the background: nothing of this photo is on disk yet.
    std::vector<ImageWriter::SEncodedFile> encoded;
    Engine.KeepEncoded(&encoded);
    const bool ok = MultiPageSource ? Engine.WritePages(output, false) : Engine.Write(output);
    Engine.KeepEncoded(nullptr);
    if (!ok) {
        Engine.ClearPages();
        LogFailure(tr("Failed to write"), output, 64);
        return false;
    }
    FinishPendingSave();
    Pending = {Photo, output, Targets, fresh, Paths.SourceAttributes, ResultLogged ? QString() : ResultText(),
               tr("Failed to write"), output, 64};
    ResultLogged = true;
    Saver.Start(std::move(encoded));
    return true;
}

void CProcessThread::FinishPendingSave()
{
    if (!Saver.InHand())
        return;
    const bool ok = Saver.Finish();
    const SPendingSave done = std::move(Pending);
    Pending = SPendingSave();
    if (!ok) {
        // Page files this photo created go again; an older result keeps its name.
        if (done.Targets.size() > 1) {
            for (const QString& page : done.Fresh)
                QFile::remove(page);
        }
        EmitFailure(done.Failure, done.FailurePath, done.FailureChars);
        return;
    }
    emit IncProgressOperation();
    for (const QString& target : done.Targets)
        RestoreFileAttributes(target, done.SourceAttributes);
    // Only now is the result safely on disk.
    if (Profile->Output.DeleteSource)
        DeleteOrDeferSource(done.Photo, done.Targets);
    ++PhotosWritten;
    emit IncProgressImage();
    if (!done.Result.isEmpty())
        emit AppendLog(QStringLiteral(" - ") + done.Result + QLatin1Char(' ')
                           + Platform::ReadableName(done.Photo.Path), 2);
}

void CProcessThread::DeleteOrDeferSource(const SImageRecord& photo, const QStringList& targets)
{
    if (!DeferSourceDeletion) {
        DeleteSource(photo, targets);
        return;
    }
    for (const QString& target : targets) {
        if (Platform::IsSameFile(target, photo.Path))
            return;
    }
    if (!DeferredSources)
        return;
    QMutexLocker lock(OutputsMutex);
    DeferredSources->append({photo.Path, targets});
}

void CProcessThread::DeleteSource(const SImageRecord& photo, const QStringList& targets)
{
    // Never the output itself, however its path is spelt.
    for (const QString& target : targets) {
        if (Platform::IsSameFile(target, photo.Path))
            return;
    }
    MakeWritable(photo.Path);
    if (!QFile::remove(photo.Path))
        LogDebug(QStringLiteral("CProcessThread::WriteImage"), QStringLiteral("! cannot remove ") + photo.Path);
}

void CProcessThread::WriteDocument()
{
    LogDebug(QStringLiteral("CProcessThread::WriteImage"), QStringLiteral("single document"));
    const QString& output = Paths.OutputPath;
    MakeWritable(output);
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
            emit AppendLog(QStringLiteral(" - ") + page.Result + QLatin1Char(' ')
                               + Platform::ReadableName(page.Photo.Path), 2);
    }
    DocumentPages.clear();
}

void CProcessThread::RestoreFileAttributes(const QString& path, const Platform::SFileStamp& source)
{
    MakeWritable(path);
    if (Profile->Output.OriginalDate && source.Valid)
        Platform::WriteFileStamp(path, source);
}
