#pragma once
#include "engine/memory/PixelBudget.h"
#include "process/HostKeyCheck.h"
#include "process/ProcessThread.h"
#include "process/RunDelivery.h"
#include "process/RunSummary.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CFormatsEnum;
class CListFilters;
class CListImages;
class CUserProfile;

// One batch run, without any window. Start() decides the number of workers and starts them;
// one worker takes every photo in list order, several take the photos one at a time from a
// shared queue in list order, each as soon as it is free; the run counts their progress, keeps the
// elapsed time (paused time not counted) and the estimate, collects the screen and file log,
// pauses, resumes and stops them, and answers their overwrite questions. When the last worker
// has ended it writes the summary, hands the results to the mail client or the upload thread,
// saves the run log and reports that it is finished. With an upload or e-mail destination the
// results wait in a temporary folder of this run alone, and a source photo to delete goes only
// once its results were delivered; a failed delivery keeps them there and says where. It reports through signals; everything
// here runs on the thread that owns it (the GUI thread), the workers' signals arrive queued.
//
// Questions for a person go out as queued questions: OverwriteQuestion and HostKeyQuestion
// wait for AnswerOverwrite and AnswerHostKey while the asking thread polls; a stop or the
// destructor ends every wait. An overwrite question nobody listens to is answered "No" (the
// existing file is kept), and with notifications disabled "Yes to all"; both answers are
// known when the run starts, so the workers take them without asking or waiting. A host key
// nobody is asked about is refused. The mail hand-off asks
// through AskDeleteMailFiles and TellMailFailed; unset, the results simply stay.
//
// The delivery after the processing is CRunDelivery's.
class CBatchRun : public QObject
{
    Q_OBJECT

public:
    // Takes the project (photo list, filters, settings) as it is now; starts nothing yet.
    explicit CBatchRun(QObject* parent = nullptr);
    // Stops every worker and the upload, ends every pending question and waits for the threads.
    ~CBatchRun() override;

    // Starts the run: the log header, then the workers. Call once, after connecting.
    void Start();
    // Photos the project was asked to take but could not (a format it cannot read, a name that
    // is no text), given as readable names: each gets a "Failed to load" line after the log
    // header and counts as an error.
    void ListRefusedPhotos(const QStringList& shownNames);
    // Lines about the photos the project was given rather than about one photo (a search
    // that was cut short): each its own line after the log header, no error.
    void ListNotes(const QStringList& lines);

    // Pausing holds every worker at its next step; the paused time counts nowhere.
    bool CanPause() const;
    void Pause();
    void Resume();
    bool IsPaused() const { return PausedNow; }
    // True once every worker still running has stopped at its step and waits for Resume.
    bool WorkersHeld() const;

    // Ends the run as interrupted: every worker stops at its next poll (within 100 ms), a
    // pending question is withdrawn and an upload in progress is aborted before its next file.
    void Stop();
    // Aborts the upload before its next file, or stops waiting for the mail program's answer
    // (the processing is over by then).
    void AbortDelivery();
    // Ends the run because the program has to end: as Stop, and a file in transfer is broken
    // off too (its upload fails as a lost connection does, and says where the results wait).
    // line says why; it closes the run's log, after the delivery's lines. A run whose
    // processing it cuts short has no summary line: it did not complete.
    void Interrupt(const QString& line);
    // The program ends before the run has wound down: the log is saved now as it stands,
    // closed by the Interrupt line and where the waiting results are. Nothing is written after.
    // Returns the folder it named (empty for none).
    QString SaveLogNow();

    // What a request to close the run's window means now.
    enum class ECloseStep
    {
        Close,              // over and delivered
        Ignore,             // a hidden or monitor-silent run goes on, or the mail
                            // hand-off's questions are open
        AskStopProcessing,  // workers still run
        AskStopUpload,      // the upload still runs
        AskStopMailHandOff, // the mail program's answer is awaited
    };
    ECloseStep CloseStep() const;

    // The answer to OverwriteQuestion (EOverwriteAnswer; path is the new output after
    // OverwriteRename). Ignored when the worker no longer waits.
    void AnswerOverwrite(int worker, int answer, const QString& path);
    // The answer to HostKeyQuestion; ignored when the upload no longer waits.
    void AnswerHostKey(bool trust);

    // The mail hand-off's questions (see CUpload), asked on this thread in interactive runs.
    std::function<bool(const QString& text)> AskDeleteMailFiles;
    std::function<void(const QString& text)> TellMailFailed;
    std::function<bool(const QString& text)> AskDeleteUnconfirmed;
    std::function<void(const QString& text)> TellMailFilesKept;

    // Silent script runs and HideProcessing: nothing is shown, nobody is asked.
    bool IsHiddenRun() const { return HiddenRun; }
    bool IsProcessingFinished() const { return Started && FinishedThreads >= ThreadCount; }
    // Every worker ended and the delivery is over (the log is saved by then).
    bool IsFinished() const { return IsProcessingFinished() && DeliveryDone; }
    bool IsInterrupted() const { return Interrupted; }
    // The results did not all reach the server or the mail client; KeptFolder() names where
    // the temporary ones wait (empty when they were kept on disk anyway).
    bool DeliveryFailed() const { return Delivery.Failed(); }
    QString KeptFolder() const { return Delivery.KeptFolder(); }
    // Why a mail hand-off that was neither confirmed nor failed kept the sources, and where the
    // results and the message are; empty otherwise.
    QString DeliveryNote() const { return Delivery.KeptNote(); }
    // Lines naming the files on the server that the upload left broken or under hidden names.
    QStringList ServerLeftovers() const { return Delivery.ServerLeftovers(); }

    int32_t PhotoCount() const { return Photos; }
    int64_t TotalOperations() const { return TotalOps; }
    int32_t UploadFileCount() const { return Delivery.FileCount(); }
    // Run time so far without the paused time, and the estimated total (0 before the first).
    qint64 ElapsedMs() const;
    qint64 EstimateMs() const { return Estimated; }
    // "elapsed / estimate" for the display.
    QString TimeText() const;

    // The pixel memory the workers may hold at once (see CPixelBudget), and the most they held
    // at once so far.
    qint64 PixelBudgetBytes() const { return Budget->Total(); }
    qint64 PeakPixelBytes() const { return Budget->Peak(); }
    qint64 PixelBytesInUse() const { return Budget->InUse(); }

    SRunSummary Summary() const;
    // The run's text for the log file, as far as it goes.
    const QString& RunLogText() const { return LogText; }
    // The main run log, which the "Show log" link opens.
    static QString MainLogPath();

signals:
    // A line for the screen log.
    void ScreenLine(const QString& text);
    void OperationDone(qint64 done, qint64 total);
    void PhotoDone(int done, int photos);
    // The output of a worker's photo exists; answer with AnswerOverwrite.
    void OverwriteQuestion(const QString& path, int worker);
    // A photo failed to load and its format needs Ghostscript (not in hidden runs).
    void GhostscriptNotice(const QString& extension);
    // The folder the results went to, once per run when the settings ask for it.
    void OpenOutputFolder(const QString& folder);
    // Every worker has ended; the summary lines follow and then the delivery.
    void ProcessingFinished();
    // The mail hand-off waits for the mail program's answer, which Cancel may end; then it
    // no longer waits (its questions, if any, come next).
    void MailWaitStarted();
    void MailWaitEnded();
    void UploadStarted(int files);
    void UploadProgress(int done, int files, int percent, double speedKBs);
    void UploadFinished(int uploaded);
    // An SFTP server shows an unknown key; answer with AnswerHostKey.
    void HostKeyQuestion(const SHostKeyInfo& info);
    // The run's text went to the run log file(s); failedPaths could not be written.
    void LogSaved(const QString& text, const QStringList& failedPaths);
    // The step pages may restart their previews (not in script runs).
    void RestartPreviews();
    // The run and its delivery are over and the log is saved.
    void Finished();

private slots:
    void OnOperation();
    void OnPhoto();
    void OnLog(QString msg, int flag);
    void OnOverwriteAsked(QString path, int worker);
    void OnOutputFolder(QString folder);
    void OnWorkerFinished();
    void OnGhostscript(QString extension);
    void OnUploadEnded();
    void OnDelivered();

private:
    void StartThreads();
    QString CommonSourceFolder() const;
    void AddLine(const QString& screen, const QString& file);
    void AddRefusedLines();
    void StopWorkers();
    void StartDelivery(int destination);
    void SaveLog();
    void AddInterruptLine();
    void EndDelivery();

    CListImages* Images;
    CListFilters* Filters;
    CUserProfile* Profile;
    CFormatsEnum* Formats;
    std::unique_ptr<CPhotoQueue> Queue;
    std::unique_ptr<CPixelBudget> Budget;
    bool ChargesFrames = false;   // the frame pictures kept are taken from Budget
    std::vector<std::unique_ptr<CProcessThread>> Workers;
    QMutex PromptMutex, FolderMutex, ReservedMutex;
    mutable QMutex OutputsMutex;
    QStringList ReservedNames, OutputFiles;
    QStringList RefusedPhotos;   // listed once the header is written
    QStringList Notes;           // likewise

    int32_t Photos = 0;
    int32_t OpsPerPhoto = 0;
    int64_t TotalOps = 0;
    int64_t OpsDone = 0;
    int32_t PhotosDone = 0;
    int32_t PhotosWritten = 0;   // the workers' own count, collected when they have ended
    int32_t ThreadCount = 0;
    qint64 Estimated = 0;
    int32_t FinishedThreads = 0;
    bool Started = false;
    bool Interrupted = false;
    bool FolderOpened = false;
    int32_t ErrorCount = 0;
    bool DeliveryDone = false;
    bool LogWritten = false;
    bool HiddenRun = false;
    bool ThreadLimitSet = false;
    bool KeepOnDisk = true;
    QString InterruptLine;           // set by Interrupt
    bool InterruptLineLogged = false;
    QString LogText;
    // Results that are only uploaded or mailed wait in this run's own temporary folder.
    QString RunTempFolder;
    // Sources whose deletion waits for the delivery of their results (under OutputsMutex).
    QList<SDeferredSource> DeferredSources;
    QElapsedTimer Elapsed;
    qint64 ElapsedBeforePause = 0;
    bool PausedNow = false;
    CRunDelivery Delivery;
};
