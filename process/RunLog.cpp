#include "process/RunLog.h"

#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/AtomicFile.h"
#include "platform/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

const char* const RunLog::Separator = "\r\n\r\n----------\r\n\r\n";

namespace {

const char bom[] = "\xEF\xBB\xBF";
constexpr qint64 bomSize = 3;
constexpr qint64 blockSize = 64 * 1024;

bool Fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

}

QString RunLog::Stamp(const QDateTime& when)
{
    return QString::asprintf("%02d-%02d-%02d, %02d:%02d:%02d", when.date().year(), when.date().month(),
                             when.date().day(), when.time().hour(), when.time().minute(), when.time().second());
}

QString RunLog::StartText(const QDateTime& when)
{
    // The batch run's own text, translated where the run is.
    return QCoreApplication::translate("CBatchRun", "Process started at %1").arg(Stamp(when))
           + QStringLiteral(".\r\n\r\n");
}

QString RunLog::NothingProcessedText(const QDateTime& when, const QStringList& refusedNames, const QString& reason)
{
    QString text = StartText(when);
    const QString head = QStringLiteral(" - ") + QCoreApplication::translate("CBatchRun", "Failed to load")
                         + QLatin1Char(' ');
    for (const QString& name : refusedNames)
        text += head + name + QStringLiteral("\r\n");
    if (!refusedNames.isEmpty())
        text += QStringLiteral("\r\n");
    return text + reason + QLatin1String(Separator);
}

QString RunLog::ReasonSuffix(const QString& reason)
{
    const QString trimmed = reason.trimmed();
    if (trimmed.isEmpty())
        return QString();
    // Escaped as names are: control characters and marks that turn the text's direction.
    QString shown = Platform::ReadableName(trimmed);
    if (shown.size() > MaxReasonChars) {
        qsizetype end = MaxReasonChars;
        // Never keep half of a surrogate pair.
        if (shown.at(end).isLowSurrogate())
            --end;
        shown = shown.left(end) + QStringLiteral("...");
    }
    return QStringLiteral(": ") + shown;
}

QString RunLog::ResultLine(const QString& result, const QString& photoPath, const QString& note)
{
    return QStringLiteral(" - ") + result + QLatin1Char(' ') + Platform::ReadableName(photoPath) + ReasonSuffix(note);
}

QString RunLog::EndedEarlyNote(bool sourceKept)
{
    // Such a file is often a copy cut short whose whole version is elsewhere: it is not deleted.
    return sourceKept ? QCoreApplication::translate("CProcessThread", "its picture data ended early, so the source was kept")
                      : QCoreApplication::translate("CProcessThread", "its picture data ended early");
}

QString RunLog::MainLogPath()
{
    return GetDocumentsFolder() + "/Glimmerset/Glimmerset.log";
}

bool RunLog::IsPlainName(const QString& id)
{
    if (id.isEmpty() || id == "." || id == "..")
        return false;
    for (const QChar c : id) {
        if (c == '/' || c == '\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString RunLog::MonitorLogPath(const QString& id)
{
    if (!IsPlainName(id))
        return QString();
    return GetDocumentsFolder() + "/Glimmerset/Monitor/" + id + ".log";
}

QStringList RunLog::TargetFiles(const CUserProfile& profile)
{
    // A monitor run writes its own log only; an ordinary run the main log only.
    if (profile.MonitorMode) {
        if (!profile.Monitor.CreateLog)
            return {};
        const QString path = MonitorLogPath(profile.Monitor.Id);
        if (path.isEmpty()) {
            // The Id comes from a script file: it may name this folder's files only.
            LogDebug("RunLog::TargetFiles", "! monitor Id is not a plain name, no monitor log: \""
                                                + profile.Monitor.Id + "\"");
            return {};
        }
        return {path};
    }
    if (profile.WriteRunLog)
        return {MainLogPath()};
    return {};
}

bool RunLog::WriteLogFile(const QString& path, const QString& text, QString* error)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return Fail(error, "cannot create folder " + info.absolutePath());

    // An old log that exists but cannot be read would be lost by the rewrite: keep it.
    QFile old(path);
    const bool hasOld = info.exists();
    if (hasOld && (!info.isFile() || !old.open(QIODevice::ReadOnly)))
        return Fail(error, "cannot read " + path);

    // Written beside the log and renamed over it only when every byte is on disk, so the old
    // content survives every failure up to the last step.
    Platform::CAtomicFile out(path);
    if (!out.Open())
        return Fail(error, out.ErrorString());
    if (!out.Write(QByteArray(bom, bomSize) + text.toUtf8()))
        return Fail(error, out.ErrorString());

    if (hasOld) {
        // Only a real byte-order mark is skipped; a log written by another tool keeps
        // every byte.
        const QByteArray start = old.peek(bomSize);
        if (start == QByteArray(bom, bomSize))
            old.skip(bomSize);
        while (!old.atEnd()) {
            const QByteArray block = old.read(blockSize);
            if (block.isEmpty() && old.error() != QFileDevice::NoError)
                return Fail(error, "cannot read " + path + ": " + old.errorString());
            if (!out.Write(block))
                return Fail(error, out.ErrorString());
        }
        old.close();
    }
    if (!out.Commit())
        return Fail(error, out.ErrorString());
    return true;
}

QStringList RunLog::Save(const QString& runText, const CUserProfile& profile)
{
    return SaveTo(runText, TargetFiles(profile));
}

QStringList RunLog::SaveTo(const QString& runText, const QStringList& paths)
{
    QStringList failed;
    for (const QString& path : paths) {
        QString why;
        if (!WriteLogFile(path, runText, &why)) {
            LogDebug("RunLog::Save", "! " + path + ": " + why);
            failed << path;
        }
    }
    return failed;
}
