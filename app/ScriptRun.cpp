#include "app/ScriptRun.h"

#include "app/StartUp.h"
#include "model/ListImages.h"
#include "model/PanelNaming.h"
#include "model/Scripts.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/FileNames.h"
#include "platform/TerminationSignals.h"
#include "process/BatchRun.h"
#include "process/ProcessCommand.h"
#include "process/RunLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTextStream>
#include <QTimer>

namespace {

// The exit status of a script run whose upload or mail hand-off failed.
constexpr int DeliveryFailedStatus = 2;

// How long a run asked to end by a signal may take to wind down (workers stop within a
// tenth of a second, an upload is broken off at once, the server may be asked what it
// holds now) before its log is written as it stands.
constexpr int WindDownMs = 10000;

// Texts meant for a message box go to the terminal instead: there is no window to show.
void Tell(const QString& text)
{
    LogDebug("ScriptRun", text);
    QTextStream(stderr) << "glimmerset: " << Platform::ReadableLine(text) << Qt::endl;
}

// The run log's last line after a signal ended the run.
QString InterruptedLine(int signal)
{
    return QCoreApplication::translate("ScriptRun", "Process interrupted by %1.").arg(Platform::CTerminationSignals::Name(signal));
}

// The Process command's questions, answered without a window. A folder the script names is
// made (nothing is lost by that); source photos are never deleted without a Yes. What stops
// the run is kept in *reason.
SProcessPrompts UnattendedPrompts(QString* reason)
{
    SProcessPrompts prompts;
    // Told with the log, once.
    prompts.Warning = [reason](const QString& text) { *reason = text; };
    prompts.Question = [reason](SProcessPrompts::EQuestion question, const QString& text) {
        switch (question) {
        case SProcessPrompts::ConfirmRun:
        case SProcessPrompts::CreateFolder:
            LogDebug("ScriptRun", text + " Yes");
            return true;
        case SProcessPrompts::DeleteSource:
            break;
        }
        Tell(text);
        *reason = QCoreApplication::translate("ScriptRun", "Nothing was processed: this script deletes its source "
                                                           "photos. Save it with notifications disabled to run it unattended.");
        return false;
    };
    prompts.ChooseOutputFolder = [] { return false; };
    return prompts;
}

// A run that processes nothing still leaves its log: the photos that were refused and why
// nothing was done (the caller tells the reason on the terminal).
void SaveNothingProcessedLog(const CUserProfile& profile, const QStringList& refused, const QStringList& notes,
                             const QString& reason)
{
    // A search cut short may be why nothing was found.
    const QString told = notes.isEmpty() ? reason : notes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") + reason;
    const QString text = RunLog::NothingProcessedText(QDateTime::currentDateTime(), refused, told);
    const QStringList failed = RunLog::Save(text, profile);
    if (!failed.isEmpty())
        Tell(QCoreApplication::translate("CProcessController", "Could not save log.") + " " + failed.join(", "));
}

// The batch without any window. It runs hidden (no question, no output folder opened, an
// unknown SFTP host key refused); an existing output that nobody can be asked about is kept
// (the photo is skipped), and a log that cannot be written is reported on the terminal. The
// photos the script named but the load refused are listed in its log, and so are its searches
// that were cut short.
//
// Returns the exit status: 0, or DeliveryFailedStatus when the results did not all reach the
// server or the mail client (the sources of those results are kept; the terminal and the run
// log say where the results wait). A mail hand-off that was not confirmed (the opener still
// open after its wait, or the desktop's opener used) keeps the sources and ends with 0; the
// terminal and the log say so.
//
// A termination signal caught by endRequests ends the run as a stop does (an upload broken
// off, the mail program's answer no longer awaited), and its log ends with the interrupted
// line after where the results wait; the caller then ends the program by that signal. A run
// that has not wound down within WindDownMs, or when a second signal comes first, saves its
// log as it stands and ends the program here.
int RunBatch(CUserProfile& profile, const QStringList& refused, const QStringList& notes,
             const Platform::CTerminationSignals& endRequests)
{
    profile.Output.HideProcessing = true;
    CBatchRun run;
    QObject::connect(&run, &CBatchRun::LogSaved, &run, [](const QString&, const QStringList& failed) {
        if (!failed.isEmpty())
            Tell(QCoreApplication::translate("CProcessController", "Could not save log.") + " " + failed.join(", "));
    });
    QEventLoop loop;
    QObject::connect(&run, &CBatchRun::Finished, &loop, &QEventLoop::quit);
    QTimer windDown;
    windDown.setSingleShot(true);
    QObject::connect(&windDown, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool interrupted = false;
    const auto interrupt = [&run, &windDown, &interrupted](int signal) {
        if (interrupted)
            return;
        interrupted = true;
        LogDebug("ScriptRun", Platform::CTerminationSignals::Name(signal) + " received");
        run.Interrupt(InterruptedLine(signal));
        windDown.start(WindDownMs);
    };
    QObject::connect(&endRequests, &Platform::CTerminationSignals::Received, &run, interrupt);
    // A second signal ends the wait for the wind-down: the log is saved as it stands, naming
    // where the results wait, before the program ends.
    bool hurried = false;
    QObject::connect(&endRequests, &Platform::CTerminationSignals::Hurried, &run, [&loop, &hurried](int signal) {
        LogDebug("ScriptRun", Platform::CTerminationSignals::Name(signal) + " received again: the run ends now");
        hurried = true;
        loop.quit();
    });
    {
        // Only the loop below hears a second signal; once it has returned, one ends the program.
        Platform::CTerminationSignals::AcceptHurry(true);
        const auto noHurry = qScopeGuard([] { Platform::CTerminationSignals::AcceptHurry(false); });
        run.ListNotes(notes);
        run.ListRefusedPhotos(refused);
        run.Start();
        Platform::WaitForSignalAt("run");
        // One that came before the event loop runs stops the workers before their end is heard of.
        if (const int signal = endRequests.Caught(); signal != 0)
            interrupt(signal);
        if (!run.IsFinished())
            loop.exec();
    }
    if (const int signal = endRequests.Caught(); signal != 0 && !run.IsFinished()) {
        // Its threads may hold on for long yet: they end with the program, and the next
        // start clears what they were writing.
        LogDebug("ScriptRun", hurried ? "the run was not wound down" : "the run did not wind down in time");
        const QString kept = run.SaveLogNow();
        if (!kept.isEmpty())
            Tell(QCoreApplication::translate("CUpload", "Your photos are kept in %1").arg(kept));
        Tell(InterruptedLine(signal));
        Platform::EndBySignal(signal);
    }
    profile.RunCount += 1;
    // A hand-off that was not confirmed is no failure, but the sources stayed: say why and
    // where everything is.
    const QString note = run.DeliveryNote();
    if (!note.isEmpty()) {
        for (const QString& line : note.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            Tell(line);
    }
    // Said even when the upload went on: a file on the server is broken or under a hidden name.
    for (const QString& line : run.ServerLeftovers())
        Tell(line);
    int status = 0;
    if (run.DeliveryFailed()) {
        QString text = QCoreApplication::translate("CBatchRun", "Upload failed.");
        if (profile.Output.Destination == 2)
            text = QCoreApplication::translate("CUpload", "Could not open default mail client.");
        Tell(text);
        if (!run.KeptFolder().isEmpty())
            Tell(QCoreApplication::translate("CUpload", "Your photos are kept in %1").arg(run.KeptFolder()));
        status = DeliveryFailedStatus;
    }
    Platform::WaitForSignalAt("run end");
    return status;
}

// The run log of a script whose load a signal cut short: the photos it refused so far, and
// the interrupted line last.
void SaveInterruptedLoadLog(const CUserProfile& profile, const CScripts& script, int signal)
{
    LogDebug("ScriptRun", Platform::CTerminationSignals::Name(signal) + " received while the script was loaded");
    SaveNothingProcessedLog(profile, script.RefusedNames(), script.SearchNotes, InterruptedLine(signal));
}

int LoadAndRun(const QString& path, const Platform::CTerminationSignals& endRequests)
{
    LogDebug("MainWindow::StartLoadingScript", path);
    CUserProfile& profile = *CUserProfile::GetInstance();
    // Set before anything can fail, so that no way out writes the options back.
    profile.SetScriptRunning(true);

    // The defaults the Step 2 page sets up at start, for a script without naming options.
    ResetStep2Naming(profile);
    CScripts script(path);
    // One line on the terminal, where a line break would be shown escaped.
    script.VersionWarningHandler = [](const QString& text) { Tell(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))); };
    // A signal ends a Search walk before its next folder.
    script.Cancel = Platform::CTerminationSignals::CaughtFlag();
    Platform::WaitForSignalAt("load");
    const bool loaded = script.Load();
    if (const int signal = endRequests.Caught(); signal != 0) {
        SaveInterruptedLoadLog(profile, script, signal);
        return 1;
    }
    if (!loaded) {
        Tell(QCoreApplication::translate("CProjectFiles", "Could not load script.") + " " + path);
        Tell(script.LoadError);
        return 1;
    }
    // Named in the run log (and here, for a run that does not start): nothing is left out
    // without a word.
    const QStringList refused = script.RefusedNames();
    for (const QString& name : qAsConst(refused))
        Tell(QCoreApplication::translate("CBatchRun", "Failed to load") + " " + name);
    for (const QString& note : qAsConst(script.SearchNotes))
        Tell(note);
    profile.Step1.SortColumn = -1;
    profile.Step1.SortOrder = 0;
    // What the Step 2 and Step 3 pages would do when the window reloads them after a load.
    ApplyStep2Naming(profile);
    ApplyOutputExtension(profile);

    const int photos = int(CListImages::GetInstance()->Images.size());
    // A script that names no photo at all ends as the Process command does without photos:
    // a silent one without a word, any other with its warning; nothing was refused, so
    // there is nothing to log and nothing failed.
    if (photos == 0 && refused.isEmpty()) {
        SProcessPrompts prompts;
        prompts.Warning = Tell;
        ProcessCommand::CheckBeforeRun(false, photos, profile, prompts);
        return 0;
    }
    QString reason = ProcessCommand::ScriptCannotRun(photos, profile);
    if (reason.isEmpty()) {
        if (ProcessCommand::CheckBeforeRun(false, photos, profile, UnattendedPrompts(&reason)))
            return RunBatch(profile, refused, script.SearchNotes, endRequests);
        if (reason.isEmpty())
            reason = QCoreApplication::translate("ScriptRun", "Nothing was processed.");
    }
    // A script that cannot run anything is refused, and says so in its log.
    Tell(reason);
    SaveNothingProcessedLog(profile, refused, script.SearchNotes, reason);
    return 1;
}

}

int ScriptRun::Run(const QString& path, int* endingSignal)
{
    int status = 0;
    {
        // From the script's load to the end of the run a signal is told in the run log.
        const Platform::CTerminationSignals endRequests;
        StartUp::CreateSingletons();
        StartUp::InitModel();
        status = LoadAndRun(path, endRequests);
        StartUp::DeleteSingletons();
    }
    // The signals' earlier actions are back, so one that comes from now on ends the program by
    // itself; one that came before, however late, ends it here.
    *endingSignal = Platform::CTerminationSignals::Caught();
    if (*endingSignal != 0) {
        // The terminal's last line, as in the run log.
        Tell(InterruptedLine(*endingSignal));
        LogDebug("ScriptRun::Run", "ended by " + Platform::CTerminationSignals::Name(*endingSignal));
    } else {
        LogDebug("ScriptRun::Run", QStringLiteral("exit status %1").arg(status));
    }
    return status;
}
