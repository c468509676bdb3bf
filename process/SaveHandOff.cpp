#include "process/SaveHandOff.h"

#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/FileNames.h"
#include "platform/SameFile.h"
#include "process/RunLog.h"
#include "process/SourceRemoval.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

void CSaveHandOff::Start(SPending pending, std::vector<ImageWriter::SEncodedFile> files)
{
    Finish();
    Pending = std::move(pending);
    Saver.Start(std::move(files));
}

void CSaveHandOff::Finish()
{
    if (!Saver.InHand())
        return;
    const bool ok = Saver.Finish();
    const SPending done = std::move(Pending);
    Pending = SPending();
    if (!ok) {
        // Page files this photo created go again; an older result keeps its name.
        if (done.Targets.size() > 1) {
            for (const QString& page : done.Fresh)
                QFile::remove(page);
        }
        Reports.Failure(done.Failure, done.FailurePath, done.FailureChars);
        return;
    }
    Reports.OperationDone();
    for (const QString& target : done.Targets)
        RestoreFileAttributes(target, done.SourceAttributes);
    // Only now is the result safely on disk.
    const bool deletes = Profile->Output.DeleteSource && !done.EndedEarly;
    const bool sourceChanged = deletes && !DeleteOrDeferSource(done.Photo, done.Targets, done.SourceRead);
    Reports.PhotoWritten();
    const QString note = done.EndedEarly ? RunLog::EndedEarlyNote(Profile->Output.DeleteSource) : QString();
    if (!done.Result.isEmpty())
        Reports.Log(RunLog::ResultLine(done.Result, done.Photo.Path, note), 2);
    if (sourceChanged)
        LogSourceChanged(done.Photo.Path);
}

void CSaveHandOff::LogSourceChanged(const QString& source)
{
    // A kept photo, not a failure: its result was written.
    const QString shown = Platform::ReadableName(source);
    Reports.Log(SourceRemoval::ChangedLine(ElideText(shown, 32, true)), 1);
    Reports.Log(SourceRemoval::ChangedLine(shown), 2);
}

bool CSaveHandOff::DeleteOrDeferSource(const SImageRecord& photo, const QStringList& targets,
                                       const Platform::SFileIdentity& read)
{
    if (!DeferSourceDeletion) {
        // The save has ended well: its targets are delivered, and the one rule decides.
        CDeliveryReport saved;
        saved.Set(targets, EDeliveryOutcome::Confirmed);
        QStringList changed;
        ::DeferredSources::DeleteDelivered({{photo.Path, targets, read}}, saved, &changed);
        return changed.isEmpty();
    }
    for (const QString& target : targets) {
        if (Platform::IsSameFile(target, photo.Path))
            return true;
    }
    if (!DeferredSources)
        return true;
    QMutexLocker lock(OutputsMutex);
    DeferredSources->append({photo.Path, targets, read});
    return true;
}

void CSaveHandOff::RestoreFileAttributes(const QString& path, const Platform::SFileStamp& source)
{
    MakeWritable(path);
    if (Profile->Output.OriginalDate && source.Valid)
        Platform::WriteFileStamp(path, source);
}

void CSaveHandOff::MakeWritable(const QString& path)
{
    if (QFileInfo::exists(path))
        Platform::MakeWritable(path);
}
