#pragma once
#include "process/RunFlags.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QMutex;
class CUserProfile;

// Settles a clash between a photo's planned output and a file that is already there: silently
// in script runs (a free "name (2)" unless the monitor overwrites), by an earlier "to all"
// answer, by the answer known before the run, or by asking the run and waiting for the answer.
// A rename reserves the new name among the run's names and puts it in the run's output list in
// place of the old one. Runs on the worker's thread; the flags are the worker's own.
class CExistingOutput
{
public:
    // How the clash was settled for the photo in hand.
    enum class EDecision { None, Overwrite, Skip, Rename };

    // The output path and targets are the worker's own, changed here by a rename.
    CExistingOutput(SRunFlags& flags, CUserProfile* profile, QString& outputPath, QStringList& targets)
        : Flags(flags), Profile(profile), OutputPath(outputPath), Targets(targets)
    {
    }

    // Set by the worker before its run.
    QMutex* PromptMutex = nullptr;
    QMutex* ReservedMutex = nullptr;
    QMutex* OutputsMutex = nullptr;
    QStringList* ReservedNames = nullptr;
    QStringList* OutputFiles = nullptr;
    int32_t ThreadIndex = 0;
    int32_t DecidedAnswer = -1;   // see CProcessThread::DecidedAnswer
    // The files a photo writes for an output path.
    std::function<QStringList(const QString& outputPath)> TargetsFor;
    // Called before a line is logged or a question asked: the log keeps the photos' order.
    std::function<void()> BeforeLog;
    std::function<void(const QString& line)> Log;
    std::function<void(const QString& outputPath, int thIndex)> Ask;

    // Looks for files at the targets and settles a clash; a rename changes the output path and
    // the targets. The pages of a single document that was started share its decision.
    void Check(bool documentStarted);

    // The photo's result line: how its clash was settled, or "Processed".
    QString ResultText(bool multiPageSource) const;

    EDecision Decision = EDecision::None;
    bool OutputExisted = false;
    bool SkipThis = false;   // "No" for this photo

private:
    void Settle();
    // True when an earlier "to all" answer decides this photo; sets the decision.
    bool DecidedByAnswerToAll();
    void SilentRename();
    void AskOverwrite();
    // Settles the photo in hand by an overwrite answer; path is the new output of a Rename.
    void TakeAnswer(int answer, const QString& path);
    void TakeNewName(const QString& wanted);
    void ReplaceOutputFiles(const QStringList& oldFiles, const QStringList& newFiles);

    SRunFlags& Flags;
    CUserProfile* Profile;
    QString& OutputPath;
    QStringList& Targets;
    bool OverwriteThis = false;
    bool NewNameGiven = false;
};
