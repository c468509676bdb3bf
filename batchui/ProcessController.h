#pragma once
#include "batchui/OverwritePrompt.h"
#include "process/RunSummary.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <memory>
#include <utility>

class CBatchRun;
class QTimer;
struct SHostKeyInfo;

namespace Ui {
class CProcessController;
}

// The modal run dialog of one batch: a view of a CBatchRun. Its constructor starts the run.
// It shows progress, elapsed and estimated time and the log, puts the run's questions to the
// user (overwrite, Ghostscript, host key, mail hand-off, log failure), pauses, resumes and
// stops the run, opens the output folder and, in silent or hidden runs, closes itself at the
// end. Hidden runs (silent scripts, HideProcessing) never appear on screen.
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

    // Photos the project could not take, listed in the log as failures (see
    // CBatchRun::ListRefusedPhotos).
    void ListRefusedPhotos(const QStringList& shownNames);

    // The run this dialog shows.
    CBatchRun& Run() { return *BatchRun; }

    // Ends the run as interrupted, without a question (see CBatchRun::Stop).
    void Stop();

    bool IsHiddenRun() const;
    bool IsFinished() const;
    SRunSummary Summary() const;
    const QString& RunLogText() const;
    QString ScreenLogText() const;

    // The title with its percentage: the text before the first "(" + "(" + percent + ")".
    static QString TitleWithPercent(const QString& title, const QString& percent);

signals:
    void Panel1StartPreview(bool keepSelectedImage);
    void Panel2StartPreview();
    // The run and its delivery are over and the log is saved.
    void RunFinished();

public slots:
    int exec() override;
    void reject() override;

private slots:
    void ShowOperation(qint64 done, qint64 total);
    void ShowPhotoCount(int done, int photos);
    void AskOverwrite(const QString& path, int worker);
    void ShowGhostscriptNotice(const QString& extension);
    void OpenFolder(const QString& folder);
    void ShowProcessingFinished();
    void ShowMailWait();
    void ShowMailWaitEnded();
    void ShowUploadMode(int files);
    void ShowUploadProgress(int done, int files, int percent, double speed);
    void ShowUploadFinished(int uploaded);
    void AskHostKey(const SHostKeyInfo& info);
    void ShowLogSaved(const QString& text, const QStringList& failedPaths);
    void EndRun();
    void OnTimer();
    void on_buttonOKCancel_clicked();
    void on_buttonPause_clicked();

private:
    void HideFromScreen();
    void ConnectRun();
    void SetTitlePercent(const QString& text);
    // Asks whether to stop what the run does now; true for Yes.
    bool AskStop(const QString& text);
    void CloseStaleStopQuestion();

    std::unique_ptr<Ui::CProcessController> ui;
    std::unique_ptr<CBatchRun> BatchRun;
    QTimer* Timer = nullptr;
    OverwritePrompt Prompt;
    QWidget* HiddenMainWindow = nullptr;
    // What the mail program's wait replaced for its time.
    QString TitleBeforeMailWait;
    std::pair<int, int> BarBeforeMailWait{0, 0};
    // The stop question while it is open, and the close step it asks about.
    QPointer<QMessageBox> StopQuestion;
    int StopQuestionStep = 0;
};
