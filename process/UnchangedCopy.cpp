#include "process/UnchangedCopy.h"

#include "model/ImageRecord.h"
#include "model/ListFilters.h"
#include "model/SharedTexts.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/AtomicFile.h"
#include "process/SourceRemoval.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace UnchangedCopy {

namespace {

// The lowest quality at which an unchanged photo is copied instead of re-encoded.
constexpr int LIGHT_QUALITY = 88;

}

bool Applies(const CUserProfile& profile, const CListFilters* filters, const SImageRecord& photo)
{
    if (filters && filters->GetActiveCount() != 0)
        return false;
    const SOutputSettings& out = profile.Output;
    const QString format = out.OutputFormat.toUpper();
    if (photo.Extension.toUpper() != format
        && format != SharedTexts::KeepOriginalFormatText().toUpper())
        return false;
    return !out.WritesSingleDocument() && !profile.FixedSize && profile.Quality >= LIGHT_QUALITY;
}

bool CopyOver(const QString& source, const QString& target, Platform::SFileIdentity* copied)
{
    QString why;
    if (Platform::CopyFileAtomically(source, target, &why, copied))
        return true;
    LogDebug(QStringLiteral("CProcessThread::LightProcessing"), QStringLiteral("! copy failed: ") + why);
    return false;
}

ImageWriter::SEncodedFile CopyToHidden(const QString& source, const QString& target, Platform::SFileIdentity* copied)
{
    auto file = std::make_shared<Platform::CAtomicFile>(target);
    QString why;
    if (!Platform::CopyToHiddenFile(source, *file, &why, copied)) {
        LogDebug(QStringLiteral("CProcessThread::LightProcessing"), QStringLiteral("! copy failed: ") + why);
        return {};
    }
    return {target, std::move(file)};
}

bool MoveOver(const QString& source, const QString& target, bool* sourceChanged)
{
    if (sourceChanged)
        *sourceChanged = false;
    const bool link = QFileInfo(source).isSymLink();
    if (!link && std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    if (!link && errno != EXDEV) {
        LogDebug(QStringLiteral("CProcessThread::LightProcessing"),
                 QStringLiteral("! cannot move ") + source + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    Platform::SFileIdentity copied;
    if (!CopyOver(source, target, &copied))
        return false;
    // A source that cannot be removed stays beside its copy (the trace says so).
    if (SourceRemoval::Remove(source, copied) == SourceRemoval::EResult::Changed && sourceChanged)
        *sourceChanged = true;
    return true;
}

}
