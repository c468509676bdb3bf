#include "batchui/ProcessController.h"

#include "ui_ProcessController.h"

#include "preview/DialogGSWarning.h"
#include "batchui/HostKeyQuestion.h"
#include "batchui/MailHandOffBoxes.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/DesktopOpen.h"
#include "process/BatchRules.h"
#include "process/BatchRun.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

namespace {

OverwritePrompt& DefaultPrompt()
{
    static OverwritePrompt prompt;
    return prompt;
}

}

void CProcessController::SetDefaultOverwritePrompt(OverwritePrompt prompt)
{
    DefaultPrompt() = std::move(prompt);
}

CProcessController::CProcessController(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CProcessController)
    , BatchRun(std::make_unique<CBatchRun>())
    , Prompt(DefaultPrompt())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (BatchRun->IsHiddenRun())
        HideFromScreen();

    // The bar counts in int; a huge run is shown in proportion.
    ui->progressBar->setRange(0, int(qMin<int64_t>(BatchRun->TotalOperations(), INT_MAX)));
    ui->progressBar->setValue(0);
    ui->buttonOKCancel->setText(tr("Cancel"));
    ui->textProgressCount->setText(QString::asprintf("0 / %d", BatchRun->PhotoCount()));
    ui->textTime->setText(QStringLiteral("00:00 / NA"));
    setWindowTitle(windowTitle() + QStringLiteral(" (0%)"));
    SetTitlePercent(QStringLiteral("0%"));

    ui->linkShowLog->setTextFormat(Qt::RichText);
    ui->linkShowLog->setText(QStringLiteral("<a href=\"")
                             + QUrl::fromLocalFile(CBatchRun::MainLogPath()).toString().toHtmlEscaped()
                             + QStringLiteral("\">") + tr("Show log").toHtmlEscaped() + QStringLiteral("</a>"));
    ui->linkShowLog->hide();
    ui->textBlank->hide();

    Timer = new QTimer(this);
    connect(Timer, &QTimer::timeout, this, &CProcessController::OnTimer);
    Timer->start(1000);
    ConnectRun();
    BatchRun->Start();
}

CProcessController::~CProcessController()
{
    // Stops the workers and the upload and ends their pending questions before the form goes.
    BatchRun.reset();
    if (HiddenMainWindow)
        HiddenMainWindow->setAttribute(Qt::WA_DontShowOnScreen, false);
}

// Hidden runs never reach the screen (window opacity is ignored by most Linux desktops).
void CProcessController::HideFromScreen()
{
    setAttribute(Qt::WA_DontShowOnScreen, true);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QMainWindow")) {
            // A window the user already sees stays; one not yet shown stays unseen.
            if (!widget->isVisible() && !widget->testAttribute(Qt::WA_DontShowOnScreen)) {
                widget->setAttribute(Qt::WA_DontShowOnScreen, true);
                HiddenMainWindow = widget;
            }
            break;
        }
    }
}

void CProcessController::ConnectRun()
{
    CBatchRun* run = BatchRun.get();
    connect(run, &CBatchRun::ScreenLine, ui->editProcessLog, &QPlainTextEdit::appendPlainText);
    connect(run, &CBatchRun::OperationDone, this, &CProcessController::ShowOperation);
    connect(run, &CBatchRun::PhotoDone, this, &CProcessController::ShowPhotoCount);
    connect(run, &CBatchRun::OverwriteQuestion, this, &CProcessController::AskOverwrite);
    connect(run, &CBatchRun::GhostscriptNotice, this, &CProcessController::ShowGhostscriptNotice);
    connect(run, &CBatchRun::OpenOutputFolder, this, &CProcessController::OpenFolder);
    connect(run, &CBatchRun::ProcessingFinished, this, &CProcessController::ShowProcessingFinished);
    connect(run, &CBatchRun::MailWaitStarted, this, &CProcessController::ShowMailWait);
    connect(run, &CBatchRun::MailWaitEnded, this, &CProcessController::ShowMailWaitEnded);
    connect(run, &CBatchRun::UploadStarted, this, &CProcessController::ShowUploadMode);
    connect(run, &CBatchRun::UploadProgress, this, &CProcessController::ShowUploadProgress);
    connect(run, &CBatchRun::UploadFinished, this, &CProcessController::ShowUploadFinished);
    connect(run, &CBatchRun::HostKeyQuestion, this, &CProcessController::AskHostKey);
    connect(run, &CBatchRun::LogSaved, this, &CProcessController::ShowLogSaved);
    connect(run, &CBatchRun::RestartPreviews, this, [this] {
        emit Panel1StartPreview(true);
        emit Panel2StartPreview();
    });
    connect(run, &CBatchRun::Finished, this, &CProcessController::EndRun);
    MailHandOffBoxes::Install(*run);
}

int CProcessController::exec()
{
    // A hidden run that has already ended has nothing left to show.
    if (IsHiddenRun() && IsFinished())
        return QDialog::Rejected;
    return QDialog::exec();
}

void CProcessController::ListRefusedPhotos(const QStringList& shownNames)
{
    BatchRun->ListRefusedPhotos(shownNames);
}

void CProcessController::Stop()
{
    BatchRun->Stop();
}

bool CProcessController::IsHiddenRun() const
{
    return BatchRun->IsHiddenRun();
}

bool CProcessController::IsFinished() const
{
    return BatchRun->IsFinished();
}

SRunSummary CProcessController::Summary() const
{
    return BatchRun->Summary();
}

const QString& CProcessController::RunLogText() const
{
    return BatchRun->RunLogText();
}

QString CProcessController::ScreenLogText() const
{
    return ui->editProcessLog->toPlainText();
}

QString CProcessController::TitleWithPercent(const QString& title, const QString& percent)
{
    const int open = title.indexOf(QLatin1Char('('));
    const QString front = open < 0 ? title : title.left(open);
    return front + QLatin1Char('(') + percent + QLatin1Char(')');
}

void CProcessController::SetTitlePercent(const QString& text)
{
    setWindowTitle(TitleWithPercent(windowTitle(), text));
}

void CProcessController::ShowOperation(qint64 done, qint64)
{
    ui->progressBar->setValue(int(qMin<qint64>(done, ui->progressBar->maximum())));
    SetTitlePercent(ui->progressBar->text());
}

void CProcessController::ShowPhotoCount(int done, int photos)
{
    ui->textProgressCount->setText(QString::asprintf("%d / %d", done, photos));
}

void CProcessController::OnTimer()
{
    ui->textTime->setText(BatchRun->TimeText());
}

void CProcessController::AskOverwrite(const QString& path, int worker)
{
    if (!Prompt) {
        LogDebug(QStringLiteral("CProcessController::OverwriteDlg"), QStringLiteral("no prompt; kept ") + path);
        BatchRun->AnswerOverwrite(worker, OverwriteNo, path);
        return;
    }
    QString newPath = path;
    const int answer = Prompt(this, newPath);
    BatchRun->AnswerOverwrite(worker, answer, newPath);
}

void CProcessController::ShowGhostscriptNotice(const QString& extension)
{
    CDialogGSWarning notice(this);
    if (notice.ShouldWarn(extension))
        notice.exec();
}

void CProcessController::OpenFolder(const QString& folder)
{
    if (!Platform::OpenWithDesktop(folder))
        LogDebug(QStringLiteral("CProcessController::OpenFolder"), QStringLiteral("! not opened: ") + folder);
}

void CProcessController::on_buttonPause_clicked()
{
    if (!BatchRun->CanPause())
        return;
    if (BatchRun->IsPaused()) {
        BatchRun->Resume();
        ui->buttonPause->setText(tr("Pause"));
        Timer->start(1000);
    } else {
        BatchRun->Pause();
        ui->buttonPause->setText(tr("Resume"));
        Timer->stop();
    }
}

void CProcessController::ShowProcessingFinished()
{
    // OK takes the focus before Pause goes, so that Enter closes the dialog and the focus does
    // not fall into the log.
    ui->buttonOKCancel->setText(tr("OK"));
    ui->buttonOKCancel->setDefault(true);
    ui->buttonOKCancel->setFocus();
    ui->buttonPause->hide();
    OnTimer(); // the time line shows the run's end, not the last tick
    Timer->stop();
    // Photos that failed or were skipped never report all their operations; a run that was
    // not stopped is complete all the same.
    if (!BatchRun->IsInterrupted()) {
        ui->progressBar->setValue(ui->progressBar->maximum());
        SetTitlePercent(ui->progressBar->text());
    }
}

// Until the mail program has answered, the run is not over: the bar is busy and the button
// cancels the wait.
void CProcessController::ShowMailWait()
{
    TitleBeforeMailWait = windowTitle();
    BarBeforeMailWait = {ui->progressBar->maximum(), ui->progressBar->value()};
    setWindowTitle(tr("Waiting for the mail client"));
    ui->progressBar->setRange(0, 0);
    ui->buttonOKCancel->setText(tr("Cancel"));
}

void CProcessController::ShowMailWaitEnded()
{
    CloseStaleStopQuestion();
    ui->progressBar->setRange(0, BarBeforeMailWait.first);
    ui->progressBar->setValue(BarBeforeMailWait.second);
    if (!TitleBeforeMailWait.isEmpty())
        setWindowTitle(TitleBeforeMailWait);
    ui->buttonOKCancel->setText(tr("OK"));
}

void CProcessController::ShowUploadMode(int files)
{
    ui->buttonOKCancel->setText(tr("Cancel"));
    setWindowTitle(tr("Uploading") + QStringLiteral(" (0%)"));
    ui->textProgressCount->setText(QString::asprintf("%d / %d", 0, files));
    ui->textTime->clear();
    ui->progressBar->setRange(0, files);
    ui->progressBar->setValue(0);
    SetTitlePercent(QStringLiteral("0%"));
}

void CProcessController::ShowUploadProgress(int done, int files, int percent, double speed)
{
    ui->textProgressCount->setText(QStringLiteral("%1 / %2").arg(done).arg(files));
    SetTitlePercent(QStringLiteral("%1%").arg(percent));
    ui->progressBar->setValue(qBound(0, done, ui->progressBar->maximum()));
    ui->textTime->setText(QString::number(qint64(speed)) + QStringLiteral(" KB/s"));
}

void CProcessController::ShowUploadFinished(int uploaded)
{
    CloseStaleStopQuestion();
    ui->buttonOKCancel->setText(tr("OK"));
    // The end shows what arrived: all of it reads 100 % and "n / n".
    const int files = BatchRun->UploadFileCount();
    ui->textProgressCount->setText(QStringLiteral("%1 / %2").arg(uploaded).arg(files));
    ui->progressBar->setValue(qBound(0, uploaded, ui->progressBar->maximum()));
    SetTitlePercent(QStringLiteral("%1%").arg(BatchRules::UploadPercent(uploaded, files)));
}

void CProcessController::AskHostKey(const SHostKeyInfo& info)
{
    BatchRun->AnswerHostKey(AskTrustHostKey(this, info));
}

void CProcessController::ShowLogSaved(const QString&, const QStringList& failedPaths)
{
    if (!failedPaths.isEmpty()) {
        // A script run has nobody to click a box away: the terminal gets the message.
        if (CUserProfile::GetInstance()->ScriptRunning)
            QTextStream(stderr) << "glimmerset: " << tr("Could not save log.") << " " << failedPaths.join(", ") << Qt::endl;
        else
            QMessageBox::warning(this, QString(), tr("Could not save log."), QMessageBox::Ok);
    }
    ui->linkShowLog->show();
    ui->textBlank->setMinimumWidth(ui->linkShowLog->sizeHint().width());
    ui->textBlank->show();
}

void CProcessController::EndRun()
{
    emit RunFinished();
    // Silent and hidden runs close themselves once everything is over.
    if (IsHiddenRun())
        QTimer::singleShot(0, this, &CProcessController::reject);
}

void CProcessController::on_buttonOKCancel_clicked()
{
    reject();
}

void CProcessController::reject()
{
    switch (BatchRun->CloseStep()) {
    case CBatchRun::ECloseStep::Close:
        QDialog::reject();
        return;
    case CBatchRun::ECloseStep::Ignore:
        return;
    case CBatchRun::ECloseStep::AskStopUpload:
        if (AskStop(tr("Upload not completed. Abort the operation?")))
            BatchRun->AbortDelivery();
        return;
    case CBatchRun::ECloseStep::AskStopMailHandOff:
        if (AskStop(tr("Mail hand-off not completed. Abort the operation?")))
            BatchRun->AbortDelivery();
        return;
    case CBatchRun::ECloseStep::AskStopProcessing:
        if (AskStop(tr("Photo processing not completed. Abort the operation?")))
            BatchRun->Stop();
        return;
    }
}

bool CProcessController::AskStop(const QString& text)
{
    QMessageBox question(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No, this);
    question.setObjectName(QStringLiteral("stopQuestion"));
    StopQuestion = &question;
    StopQuestionStep = int(BatchRun->CloseStep());
    return question.exec() == QMessageBox::Yes;
}

// A stop question about a wait that has ended meanwhile would stop nothing: it goes, and what
// comes next (the hand-off's own box, the run's end) tells what happened.
void CProcessController::CloseStaleStopQuestion()
{
    if (StopQuestion && int(BatchRun->CloseStep()) != StopQuestionStep)
        StopQuestion->done(QMessageBox::No);
}
