#include "process/UnchangedCopy.h"

#include "engine/formats/PhotoSnapshot.h"
#include "model/ImageRecord.h"
#include "model/ListFilters.h"
#include "model/SharedTexts.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/AtomicFile.h"
#include "platform/FileSettle.h"
#include "process/SourceRemoval.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <unistd.h>

namespace UnchangedCopy {

namespace {

// The lowest quality at which an unchanged photo is copied instead of re-encoded.
constexpr int LIGHT_QUALITY = 88;

// A refused source told in the words its read would use.
QString ReasonFor(Platform::ESourceRefusal refusal)
{
    switch (refusal) {
    case Platform::ESourceRefusal::Changed:
        return PhotoSnapshot::ChangedReason();
    case Platform::ESourceRefusal::StillWritten:
        return Platform::FileSettle::StillWrittenReason();
    case Platform::ESourceRefusal::None:
        break;
    }
    return QString();
}

// A rename moves the file as it is: one still being written is not delivered either.
bool Settled(const QString& source)
{
    const int fd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return true;   // the rename finds the fault
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    Platform::SFileIdentity state;
    return Platform::FileSettle::WaitUntilSettled(fd, state);
}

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

ImageWriter::SEncodedFile CopyToHidden(const QString& source, const QString& target, Platform::SFileIdentity* copied,
                                       QString* reason)
{
    auto file = std::make_shared<Platform::CAtomicFile>(target);
    QString why;
    Platform::ESourceRefusal refusal = Platform::ESourceRefusal::None;
    const bool copiedWhole = Platform::CopyToHiddenFile(source, *file, &why, copied, &refusal);
    if (reason)
        *reason = ReasonFor(refusal);
    if (!copiedWhole) {
        LogDebug(QStringLiteral("CProcessThread::LightProcessing"), QStringLiteral("! copy failed: ") + why);
        return {};
    }
    return {target, std::move(file)};
}

bool CopyOver(const QString& source, const QString& target, Platform::SFileIdentity* copied, QString* reason)
{
    const ImageWriter::SEncodedFile copy = CopyToHidden(source, target, copied, reason);
    if (!copy.File)
        return false;
    if (!copy.File->Commit()) {
        LogDebug(QStringLiteral("CProcessThread::LightProcessing"), QStringLiteral("! copy failed: ") + copy.File->ErrorString());
        return false;
    }
    return true;
}

bool MoveOver(const QString& source, const QString& target, bool* sourceChanged, QString* reason)
{
    if (sourceChanged)
        *sourceChanged = false;
    if (reason)
        reason->clear();
    if (!Settled(source)) {
        if (reason)
            *reason = Platform::FileSettle::StillWrittenReason();
        LogDebug(QStringLiteral("CProcessThread::LightProcessing"), QStringLiteral("! still being written: ") + source);
        return false;
    }
    const bool link = QFileInfo(source).isSymLink();
    if (!link && std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    if (!link && errno != EXDEV) {
        LogDebug(QStringLiteral("CProcessThread::LightProcessing"),
                 QStringLiteral("! cannot move ") + source + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    Platform::SFileIdentity copied;
    if (!CopyOver(source, target, &copied, reason))
        return false;
    // A source that cannot be removed stays beside its copy (the trace says so).
    if (SourceRemoval::Remove(source, copied) == SourceRemoval::EResult::Changed && sourceChanged)
        *sourceChanged = true;
    return true;
}

}
