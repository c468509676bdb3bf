#include "process/ExistingOutput.h"

#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/FileNames.h"
#include "process/OverwriteAnswer.h"
#include "process/QueuedQuestion.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutexLocker>

namespace {

bool Exists(const QString& path)
{
    // A dangling symbolic link is still a name that writing would replace.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

}

void CExistingOutput::Check(bool documentStarted)
{
    LogDebug(QStringLiteral("CProcessThread::CheckPathName"));
    OverwriteThis = false;
    SkipThis = false;
    NewNameGiven = false;
    // The pages of a single document share the document's decision.
    if (documentStarted)
        return;
    Decision = EDecision::None;
    OutputExisted = false;
    for (const QString& target : Targets)
        OutputExisted = OutputExisted || Exists(target);
    if (OutputExisted)
        Settle();
}

void CExistingOutput::Settle()
{
    if (Profile->Silent) {
        if (!Profile->Monitor.Overwrite)
            SilentRename();
        // A silent run never asks.
        Flags.OverwriteAll = true;
        if (!NewNameGiven)
            Decision = EDecision::Overwrite;
        return;
    }
    if (DecidedByAnswerToAll())
        return;
    // An answer known before the run (nobody to ask) costs no round trip to the run.
    if (DecidedAnswer >= 0)
        TakeAnswer(DecidedAnswer, OutputPath);
    else
        AskOverwrite();
}

bool CExistingOutput::DecidedByAnswerToAll()
{
    if (Flags.OverwriteAll) {
        Decision = EDecision::Overwrite;
        return true;
    }
    if (Flags.SkipAll) {
        Decision = EDecision::Skip;
        return true;
    }
    return false;
}

void CExistingOutput::SilentRename()
{
    const QString path = OutputPath;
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
    OutputPath = chosen;
    Targets = newTargets;
    NewNameGiven = true;
    Decision = EDecision::Rename;
}

void CExistingOutput::AskOverwrite()
{
    QMutexLocker prompt(PromptMutex);
    // Another worker's answer may have settled it while this one waited for the prompt.
    if (Flags.StopRequested || DecidedByAnswerToAll())
        return;
    Flags.Answer = -1;
    Flags.AnswerPath = OutputPath;
    BeforeLog();   // the log is complete while the question is open
    Flags.WaitingForAnswer.store(true, std::memory_order_release);
    Ask(OutputPath, ThreadIndex);
    // A stop withdraws the question; an answer that comes later finds nobody waiting.
    if (!QueuedQuestion::WaitForAnswer(Flags.WaitingForAnswer, [this] { return Flags.StopRequested.load(); }))
        return;
    TakeAnswer(Flags.Answer.load(), Flags.AnswerPath);
}

void CExistingOutput::TakeAnswer(int answer, const QString& path)
{
    switch (answer) {
    case OverwriteAbort:
        Flags.StopRequested = true;
        break;
    case OverwriteYes:
        OverwriteThis = true;
        Decision = EDecision::Overwrite;
        break;
    case OverwriteYesAll:
        Flags.OverwriteAll = true;
        Decision = EDecision::Overwrite;
        break;
    case OverwriteNo:
        SkipThis = true;
        Decision = EDecision::Skip;
        break;
    case OverwriteNoAll:
        Flags.SkipAll = true;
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

void CExistingOutput::TakeNewName(const QString& wanted)
{
    if (wanted.isEmpty() || wanted == OutputPath) {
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
    BeforeLog();
    if (chosen != wanted)
        Log(QStringLiteral(" - ")
            + QCoreApplication::translate("CProcessThread", "The name is taken by another photo of this run; written as")
            + QLatin1Char(' ') + Platform::ReadableName(chosen));
    const QStringList newTargets = TargetsFor(chosen);
    ReplaceOutputFiles(Targets, newTargets);
    OutputPath = chosen;
    Targets = newTargets;
    NewNameGiven = true;
    Decision = EDecision::Rename;
}

void CExistingOutput::ReplaceOutputFiles(const QStringList& oldFiles, const QStringList& newFiles)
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

QString CExistingOutput::ResultText(bool multiPageSource) const
{
    if (OutputExisted && !multiPageSource && !Profile->Silent) {
        switch (Decision) {
        case EDecision::Rename: return QCoreApplication::translate("CProcessThread", "Processed and renamed");
        case EDecision::Overwrite: return QCoreApplication::translate("CProcessThread", "Processed and replaced");
        case EDecision::Skip: return QCoreApplication::translate("CProcessThread", "Skipped");
        case EDecision::None: return QString();
        }
    }
    if (Decision == EDecision::Skip)
        return QCoreApplication::translate("CProcessThread", "Skipped");
    return QCoreApplication::translate("CProcessThread", "Processed");
}
