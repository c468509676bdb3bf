#pragma once
#include "process/OverwriteAnswer.h"
#include "process/ProcessThread.h"
#include "process/Upload.h"
#include "process/UploadThread.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QMutex>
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
class QTimer;

namespace Ui {
class CProcessController;
}

// What a run did, for callers that run the dialog without looking at it (script runs).
struct SRunSummary
{
    int32_t Photos = 0;        // photos of the project's list
    int32_t PhotosDone = 0;    // photos written or copied
    int32_t Errors = 0;
    int32_t Threads = 0;
    int32_t Uploaded = 0;      // files uploaded (FTP destination)
    bool Interrupted = false;
    bool Finished = false;     // every worker ended and the delivery is over
    qint64 ElapsedMs = 0;      // paused time not counted
    QStringList OutputFiles;
};

// The modal run dialog of one batch. Its constructor starts the run: it decides the number of
// workers, gives photo k of the list to worker k mod n, connects their signals (queued) and
// starts them. It shows progress, elapsed and estimated time and the log, answers the
// workers' overwrite questions, pauses, resumes and stops them, writes the summary, hands the
// results to the mail client or the upload thread, saves the run log and, in silent or hidden
// runs, closes itself. Hidden runs (silent scripts, HideProcessing) never appear on screen.
//
// Jobs by file: construction, progress and prompts (ProcessController.cpp), thread count and
// job assignment (ProcessControllerThreads.cpp), the end of the run and delivery
// (ProcessControllerFinish.cpp).
class CProcessController : public QDialog
{
    Q_OBJECT

public:
    explicit CProcessController(QWidget* parent = nullptr);
    ~CProcessController() override;

    // The overwrite question. Until the overwrite dialog registers itself, existing files are
    // kept (answer No) with a trace line. An instance's prompt wins over the default.
    static void SetDefaultOverwritePrompt(OverwritePrompt prompt);
    void SetOverwritePrompt(OverwritePrompt prompt) { Prompt = std::move(prompt); }
    // Photos the project was asked to take but could not (a format it cannot read, a name that
    // is no text), given as readable names; each gets a "Failed to load" line and counts as an
    // error. Call before exec, so that they stand in the log before the photos' own lines.
    void ListRefusedPhotos(const QStringList& shownNames);

    // Shows the notice for a photo whose format needs Ghostscript (the notice decides whether
    // it is due); without one only a trace line is written.
    using GhostscriptNotice = std::function<void(QWidget* parent, const QString& extension)>;
    static void SetDefaultGhostscriptNotice(GhostscriptNotice notice);

    // Writes the run's text to the run log file(s); without one nothing is written.
    using RunLogWriter = std::function<void(QWidget* parent, const QString& logText)>;
    static void SetDefaultRunLogWriter(RunLogWriter writer);

    // Ends the run as interrupted: every worker stops at its next poll (within 100 ms) and an
    // upload in progress is aborted before its next file. No question is asked.
    void Stop();

    // True for silent script runs and HideProcessing: nothing is shown and the dialog closes
    // itself at the end.
    bool IsHiddenRun() const { return HiddenRun; }
    bool IsFinished() const { return FinishedThreads >= ThreadCount && DeliveryDone; }
    SRunSummary Summary() const;
    const QString& RunLogText() const { return LogText; }
    QString ScreenLogText() const;

    // Pure rules of the dialog, public for their tests.
    static int32_t ChooseThreadCount(int ideal, int photos, bool useMulticore, bool singleDocument);
    static QString FormatTime(qint64 ms);
    static QString ElapsedText(qint64 ms);
    static QString TitleWithPercent(const QString& title, const QString& percent);
    static QString CommonSourceFolder(const QStringList& folders);
    // Photo with ListIndex k goes to worker k mod n, in list order.
    static QList<QList<SImageRecord>> AssignJobs(const QList<SImageRecord>& photos, int n);
    static qint64 Estimate(qint64 elapsedMs, int64_t opsDone, int64_t totalOps);

signals:
    void Panel1StartPreview(bool keepSelectedImage);
    void Panel2StartPreview();
    // The run and its delivery are over and the log is saved.
    void RunFinished();

public slots:
    int exec() override;
    void reject() override;

private slots:
    void ProgressOperation();
    void ProgressImage();
    void ProgressImageUpload(double speed);
    void UpdateLog(QString msg, int flag = 0);
    void OverwriteDlg(QString outPathName, int thIndex);
    void OpenFolder(QString folderPath);
    void FinishedThread();
    void FinishedThreadUpload(int uploadedFilesCount);
    void FinishedUploading(int uploadedFilesCount, QString log);
    void DisplayGSMessage(QString ext);
    void OnTimer();
    void on_buttonOKCancel_clicked();
    void on_buttonPause_clicked();

private:
    static const RunLogWriter& DefaultRunLogWriterRef();
    void InitRun();
    void StartThreads();
    void AssignFolderIndexes();
    QString CommonSourceFolder() const;
    void StartUpload(int destination);
    void ShowUploadMode();
    void SetTitlePercent(const QString& text);
    void SaveLog();
    void EndDelivery();
    void AddLine(const QString& screen, const QString& file);
    qint64 RunTime() const;
    bool AllWorkersFinished() const { return FinishedThreads >= ThreadCount; }

    std::unique_ptr<Ui::CProcessController> ui;
    CListImages* Images;
    CListFilters* Filters;
    CUserProfile* Profile;
    CFormatsEnum* Formats;
    std::vector<std::unique_ptr<CProcessThread>> Workers;
    std::unique_ptr<CUploadThread> UploadThread;
    QMutex PromptMutex, FolderMutex, ReservedMutex;
    mutable QMutex OutputsMutex;
    QStringList ReservedNames, OutputFiles;

    int32_t PhotoCount = 0;
    int32_t OpsPerPhoto = 0;
    int64_t TotalOps = 0;
    int64_t OpsDone = 0;
    int32_t PhotosDone = 0;
    int32_t PhotosWritten = 0;  // the workers' own count, collected when they have ended
    int32_t ThreadCount = 0;
    qint64 EstimateMs = 0;
    int32_t FinishedThreads = 0;
    int32_t Uploaded = 0;
    bool Interrupted = false;
    bool FolderOpened = false;
    int32_t ErrorCount = 0;
    bool DeliveryDone = false;
    bool LogSaved = false;
    bool HiddenRun = false;
    bool ThreadLimitSet = false;
    QString LogText;
    bool KeepOnDisk = true;
    QTimer* Timer = nullptr;
    QElapsedTimer Elapsed;
    qint64 ElapsedBeforePause = 0;
    bool PausedNow = false;
    CUpload Mailer;
    OverwritePrompt Prompt;
    QWidget* HiddenMainWindow = nullptr;
};
