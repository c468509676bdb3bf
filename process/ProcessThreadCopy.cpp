#include "process/ProcessThread.h"

#include "engine/ImageWriter.h"

#include "model/ListFilters.h"
#include "model/SharedTexts.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/AtomicFile.h"
#include "platform/FileTimes.h"
#include "platform/SameFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The lowest quality at which an unchanged photo is copied instead of re-encoded.
constexpr int LIGHT_QUALITY = 88;

}

bool CProcessThread::CheckLightProcessing() const
{
    if (Filters && Filters->GetActiveCount() != 0)
        return false;
    const SOutputSettings& out = Profile->Output;
    const QString format = out.OutputFormat.toUpper();
    if (Photo.Extension.toUpper() != format
        && format != SharedTexts::KeepOriginalFormatText().toUpper())
        return false;
    return !out.WritesSingleDocument() && !Profile->FixedSize && Profile->Quality >= LIGHT_QUALITY;
}

// The target is either the old file or the whole copy, never a part (a full disk included),
// and a link standing at the target is replaced, never written through.
bool CProcessThread::CopyOver(const QString& source, const QString& target) const
{
    QString why;
    if (Platform::CopyFileAtomically(source, target, &why))
        return true;
    LogDebug(QStringLiteral("CProcessThread::LightProcessing"), QStringLiteral("! copy failed: ") + why);
    return false;
}

bool CProcessThread::CopyInBackground(const QString& source, const QString& target, const QString& failure)
{
    auto file = std::make_shared<Platform::CAtomicFile>(target);
    QString why;
    if (!Platform::CopyToHiddenFile(source, *file, &why)) {
        LogDebug(QStringLiteral("CProcessThread::LightProcessing"), QStringLiteral("! copy failed: ") + why);
        return false;
    }
    FinishPendingSave();
    const QStringList fresh;   // one target, which keeps any older file when the save fails
    Pending = {Photo, target, {target}, fresh, Paths.SourceAttributes, ResultLogged ? QString() : ResultText(),
               failure, source, 32};
    ResultLogged = true;
    std::vector<ImageWriter::SEncodedFile> files;
    files.push_back({target, std::move(file)});
    Saver.Start(std::move(files));
    return true;
}

// A rename replaces the target in one step; across file systems the file is copied over the
// target first and the source removed only after that succeeded. A source that is a link is
// copied too: renamed, the link itself would become the output, pointing out of the folder.
bool CProcessThread::MoveOver(const QString& source, const QString& target) const
{
    const bool link = QFileInfo(source).isSymLink();
    if (!link && std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    if (!link && errno != EXDEV) {
        LogDebug(QStringLiteral("CProcessThread::LightProcessing"),
                 QStringLiteral("! cannot move ") + source + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    if (!CopyOver(source, target))
        return false;
    MakeWritable(source);
    if (!QFile::remove(source))
        LogDebug(QStringLiteral("CProcessThread::LightProcessing"), QStringLiteral("! cannot remove ") + source);
    return true;
}

bool CProcessThread::LightProcessing()
{
    if (!Light)
        return false;
    LogDebug(QStringLiteral("CProcessThread::LightProcessing"));
    const QString& output = Paths.OutputPath;
    if (!QFileInfo(Photo.Path).isFile()) {
        LogFailure(tr("Failed to load"), Photo.Path, 32);
        return true;
    }
    MakeWritable(output);

    const bool same = Platform::IsSameFile(output, Photo.Path);
    if (!same) {
        // A source that waits for its delivery is copied; it goes after the delivery.
        const bool move = Profile->Output.DeleteSource && !DeferSourceDeletion;
        const bool custom = IsCustomRenamePattern(Naming.Pattern);
        const char* message =
            move ? (custom ? QT_TR_NOOP("Failed to Rename and Move") : QT_TR_NOOP("Failed to Move"))
                 : (custom ? QT_TR_NOOP("Failed to Rename and Copy") : QT_TR_NOOP("Failed to Copy"));
        if (!move) {
            // Counted, and its result line logged, once the background save has it on disk.
            if (!CopyInBackground(Photo.Path, output, tr(message))) {
                LogFailure(tr(message), Photo.Path, 32);
                return true;
            }
            emit IncProgressOperation();
            Written = true;
            return true;
        }
        if (!MoveOver(Photo.Path, output)) {
            LogFailure(tr(message), Photo.Path, 32);
            return true;
        }
    }
    emit IncProgressOperation();
    emit IncProgressOperation();
    emit IncProgressImage();
    // The source itself was not touched when it is the output.
    if (!same) {
        RestoreFileAttributes(output);
        if (Profile->Output.DeleteSource && DeferSourceDeletion)
            DeleteOrDeferSource();
    }
    Written = true;
    ++PhotosWritten;
    LogResult();
    return true;
}
