#include "process/SourceRemoval.h"

#include "model/Utils.h"
#include "platform/FileSettle.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace SourceRemoval {

EResult Remove(const QString& source, const Platform::SFileIdentity& read)
{
    const QFileInfo info(source);
    if (!info.exists() && !info.isSymLink())
        return EResult::Gone;
    if (!Platform::FileSettle::IsSettledAndUnchanged(source, read)) {
        LogDebug(QStringLiteral("SourceRemoval::Remove"), QStringLiteral("changed since it was read, kept: ") + source);
        return EResult::Changed;
    }
    if (!QFile::remove(source)) {
        LogDebug(QStringLiteral("SourceRemoval::Remove"), QStringLiteral("! cannot remove ") + source);
        return EResult::Failed;
    }
    return EResult::Removed;
}

QString ChangedLine(const QString& shownName)
{
    return QStringLiteral(" - ")
           + QCoreApplication::translate("CProcessThread", "Source kept because it changed during the run: %1").arg(shownName);
}

}
