#include "process/ProcessController.h"

#include "ui_ProcessController.h"

#include "engine/MagickSetup.h"
#include "model/FormatsEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/DesktopOpen.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMutexLocker>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>

namespace {

OverwritePrompt& DefaultPrompt()
{
    static OverwritePrompt prompt;
    return prompt;
}

CProcessController::GhostscriptNotice& DefaultNotice()
{
    static CProcessController::GhostscriptNotice notice;
    return notice;
}

CProcessController::RunLogWriter& DefaultLogWriter()
{
    static CProcessController::RunLogWriter writer;
    return writer;
}

}

void CProcessController::SetDefaultOverwritePrompt(OverwritePrompt prompt)
{
    DefaultPrompt() = std::move(prompt);
}

void CProcessController::SetDefaultGhostscriptNotice(GhostscriptNotice notice)
{
    DefaultNotice() = std::move(notice);
}

void CProcessController::SetDefaultRunLogWriter(RunLogWriter writer)
{
    DefaultLogWriter() = std::move(writer);
}

const CProcessController::RunLogWriter& CProcessController::DefaultRunLogWriterRef()
{
    return DefaultLogWriter();
}

int CProcessController::exec()
{
    // A hidden run that has already ended has nothing left to show.
    if (HiddenRun && IsFinished())
        return QDialog::Rejected;
    return QDialog::exec();
}

CProcessController::CProcessController(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CProcessController)
    , Images(CListImages::GetInstance())
    , Filters(CListFilters::GetInstance())
    , Profile(CUserProfile::GetInstance())
    , Formats(CFormatsEnum::GetInstance())
    , Mailer(CUserProfile::GetInstance())
    , Prompt(DefaultPrompt())
{
    const SOutputSettings& out = Profile->Output;
    DeliveryDone = out.Destination == 1 || out.Destination == 2;
    KeepOnDisk = out.Destination == 1 || (out.Destination == 2 && out.SaveOnDiskMail)
                 || (out.Destination == 3 && out.SaveOnDiskFTP);
    UploadThread = std::make_unique<CUploadThread>(Profile);
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    InitRun();
}

CProcessController::~CProcessController()
{
    for (auto& worker : Workers)
        worker->StopRequested = true;
    UploadThread->SetAbort(true);
    for (auto& worker : Workers)
        worker->wait();
    UploadThread->wait();
    if (ThreadLimitSet)
        MagickSetup::SetThreadLimit(0);
    if (HiddenMainWindow)
        HiddenMainWindow->setAttribute(Qt::WA_DontShowOnScreen, false);
}

void CProcessController::InitRun()
{
    // Hidden runs never reach the screen (window opacity is ignored by most Linux desktops).
    HiddenRun = Profile->Silent || Profile->Output.HideProcessing;
    if (HiddenRun) {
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

    PhotoCount = int32_t(Images->Images.size());
    OpsPerPhoto = Filters->GetActiveCount() + 2;
    TotalOps = int64_t(OpsPerPhoto) * PhotoCount;
    // The bar counts in int; a huge run is shown in proportion.
    ui->progressBar->setRange(0, int(qMin<int64_t>(TotalOps, INT_MAX)));
    ui->progressBar->setValue(0);

    ui->buttonOKCancel->setText(tr("Cancel"));
    ui->textProgressCount->setText(QString::asprintf("0 / %d", PhotoCount));
    ui->textTime->setText(QStringLiteral("00:00 / NA"));
    setWindowTitle(windowTitle() + QStringLiteral(" (0%)"));
    SetTitlePercent(QStringLiteral("0%"));

    const QString logPath = GetDocumentsFolder() + QStringLiteral("/Glimmerset/Glimmerset.log");
    ui->linkShowLog->setTextFormat(Qt::RichText);
    ui->linkShowLog->setText(QStringLiteral("<a href=\"") + QUrl::fromLocalFile(logPath).toString().toHtmlEscaped()
                             + QStringLiteral("\">") + tr("Show log").toHtmlEscaped() + QStringLiteral("</a>"));
    ui->linkShowLog->hide();
    ui->textBlank->hide();

    Timer = new QTimer(this);
    connect(Timer, &QTimer::timeout, this, &CProcessController::OnTimer);
    Timer->start(1000);
    Elapsed.start();
    StartThreads();
}

void CProcessController::ListRefusedPhotos(const QStringList& shownNames)
{
    const QString head = QStringLiteral(" - ") + tr("Failed to load") + QLatin1Char(' ');
    for (const QString& name : shownNames) {
        AddLine(head + ElideText(name, 32, true), head + name + QStringLiteral("\r\n"));
        ++ErrorCount;
    }
}

QString CProcessController::ScreenLogText() const
{
    return ui->editProcessLog->toPlainText();
}

void CProcessController::AddLine(const QString& screen, const QString& file)
{
    ui->editProcessLog->appendPlainText(screen);
    LogText += file;
}

qint64 CProcessController::RunTime() const
{
    return ElapsedBeforePause + (PausedNow ? 0 : Elapsed.elapsed());
}

qint64 CProcessController::Estimate(qint64 elapsedMs, int64_t opsDone, int64_t totalOps)
{
    if (opsDone <= 0)
        return 0;
    // Multiply first: operations shorter than a millisecond must not make it 0.
    return qint64((__int128(elapsedMs) * totalOps) / opsDone);
}

void CProcessController::ProgressOperation()
{
    ++OpsDone;
    ui->progressBar->setValue(int(qMin<int64_t>(OpsDone, ui->progressBar->maximum())));
    if (OpsDone % 20 == 0)
        EstimateMs = Estimate(RunTime(), OpsDone, TotalOps);
    SetTitlePercent(ui->progressBar->text());
}

void CProcessController::ProgressImage()
{
    ++PhotosDone;
    ui->textProgressCount->setText(QString::asprintf("%d / %d", PhotosDone, PhotoCount));
}

void CProcessController::OnTimer()
{
    ui->textTime->setText(FormatTime(RunTime()) + QStringLiteral(" / ")
                          + (EstimateMs > 0 ? FormatTime(EstimateMs) : QStringLiteral("NA")));
}

QString CProcessController::FormatTime(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    if (seconds < 3600)
        return QString::asprintf("%02lld:%02lld", seconds / 60, seconds % 60);
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

QString CProcessController::ElapsedText(qint64 ms)
{
    const qint64 tenths = ms / 100;
    const qint64 seconds = tenths / 10;
    const int tenth = int(tenths % 10);
    if (seconds < 60)
        return QString::asprintf("%lld.%ds", seconds, tenth);
    if (seconds < 3600)
        return QString::asprintf("%lld:%02lld.%ds", seconds / 60, seconds % 60, tenth);
    return QString::asprintf("%lld:%02lld:%02lld.%ds", seconds / 3600, (seconds / 60) % 60,
                             seconds % 60, tenth);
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

void CProcessController::UpdateLog(QString msg, int flag)
{
    if (flag == 0 || flag == 1)
        ui->editProcessLog->appendPlainText(msg);
    if (flag == 0 || flag == 2)
        LogText += msg + QStringLiteral("\r\n");
}

void CProcessController::OverwriteDlg(QString outPathName, int thIndex)
{
    if (thIndex < 0 || thIndex >= int(Workers.size()))
        return;
    CProcessThread* asking = Workers[size_t(thIndex)].get();
    // The worker withdrew its question (the run was stopped meanwhile).
    if (!asking->WaitingForAnswer.load(std::memory_order_acquire))
        return;

    int answer = OverwriteNo;
    QString path = outPathName;
    if (Profile->Output.DisableNotifications) {
        answer = OverwriteYesAll;
    } else if (Prompt) {
        answer = Prompt(this, path);
    } else {
        LogDebug(QStringLiteral("CProcessController::OverwriteDlg"), QStringLiteral("no prompt; kept ") + outPathName);
    }
    switch (answer) {
    case OverwriteYesAll:
        for (auto& worker : Workers)
            worker->OverwriteAll = true;
        break;
    case OverwriteNoAll:
        for (auto& worker : Workers)
            worker->SkipAll = true;
        break;
    case OverwriteAbort:
        for (auto& worker : Workers)
            worker->StopRequested = true;
        Interrupted = true;
        break;
    case OverwriteYes:
    case OverwriteNo:
    case OverwriteRename:
        break;
    default:
        answer = OverwriteNo;
        break;
    }
    asking->Answer = answer;
    asking->AnswerPath = answer == OverwriteRename ? path : outPathName;
    asking->WaitingForAnswer.store(false, std::memory_order_release);
}

void CProcessController::OpenFolder(QString folderPath)
{
    if (FolderOpened || !Profile->Output.OpenOutputFolder || Profile->Output.HideProcessing)
        return;
    FolderOpened = true;
    if (!Platform::OpenWithDesktop(folderPath))
        LogDebug(QStringLiteral("CProcessController::OpenFolder"), QStringLiteral("! not opened: ") + folderPath);
}

void CProcessController::DisplayGSMessage(QString ext)
{
    const GhostscriptNotice& notice = DefaultNotice();
    if (notice && !HiddenRun)
        notice(this, ext);
    else
        LogDebug(QStringLiteral("CProcessController::DisplayGSMessage"), ext);
}

void CProcessController::on_buttonPause_clicked()
{
    if (Workers.empty() || AllWorkersFinished())
        return;
    if (Workers.front()->Paused) {
        for (auto& worker : Workers)
            worker->Paused = false;
        ui->buttonPause->setText(tr("Pause"));
        Timer->start(1000);
        Elapsed.restart();
        PausedNow = false;
    } else {
        for (auto& worker : Workers)
            worker->Paused = true;
        ui->buttonPause->setText(tr("Resume"));
        Timer->stop();
        ElapsedBeforePause += Elapsed.elapsed();
        PausedNow = true;
    }
}

void CProcessController::Stop()
{
    for (auto& worker : Workers) {
        worker->StopRequested = true;
        worker->Paused = false;
    }
    if (!AllWorkersFinished())
        Interrupted = true;
    else if (!DeliveryDone)
        UploadThread->SetAbort(true);
}

void CProcessController::on_buttonOKCancel_clicked()
{
    reject();
}

void CProcessController::reject()
{
    if (AllWorkersFinished() && DeliveryDone) {
        QDialog::reject();
        return;
    }
    const bool quiet = Profile->Silent && Profile->Monitor.SilentMode;
    if (quiet || HiddenRun)
        return;
    if (AllWorkersFinished()) {
        if (QMessageBox::question(this, QString(), tr("Upload not completed. Abort the operation?"),
                                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            UploadThread->SetAbort(true);
        return;
    }
    if (QMessageBox::question(this, QString(), tr("Photo processing not completed. Abort the operation?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        Stop();
}

SRunSummary CProcessController::Summary() const
{
    SRunSummary s;
    s.Photos = PhotoCount;
    s.PhotosDone = AllWorkersFinished() ? PhotosWritten : PhotosDone;
    s.Errors = ErrorCount;
    s.Threads = ThreadCount;
    s.Uploaded = Uploaded;
    s.Interrupted = Interrupted;
    s.Finished = IsFinished();
    s.ElapsedMs = RunTime();
    QMutexLocker lock(&OutputsMutex);
    s.OutputFiles = OutputFiles;
    return s;
}
