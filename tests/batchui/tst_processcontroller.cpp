#include "process/ProcessRunSupport.h"

#include "batchui/ProcessController.h"
#include "model/Utils.h"
#include "process/BatchRun.h"
#include "process/servers/TestServers.h"

#include "support/ModalDriver.h"

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>


using namespace ProcessRun;

namespace {

// A stand-in xdg-email (or, alone on PATH, the desktop's opener xdg-open) that stays running,
// as one whose mail client holds the message, until the test ends it with a status. It also ends when its folder is gone, and the test
// waits for it to have ended, so that none outlives the test.
class CMailClient
{
public:
    explicit CMailClient(const QString& program = "xdg-email") : m_path(qgetenv("PATH"))
    {
        QFile opener(m_bin.filePath(program));
        if (opener.open(QIODevice::WriteOnly))
            opener.write("#!/bin/sh\necho $$ > \"$GS_OPENER_PID\"\n"
                         "while [ ! -f \"$GS_OPENER_END\" ]; do\n"
                         "  [ -d \"${GS_OPENER_END%/*}\" ] || exit 0\n"
                         "  /bin/sleep 0.05\n"
                         "done\n"
                         "exit $(/bin/cat \"$GS_OPENER_END\")\n");
        opener.close();
        opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_bin.path()));
        qputenv("GS_OPENER_PID", QFile::encodeName(m_bin.filePath("opener.pid")));
        qputenv("GS_OPENER_END", QFile::encodeName(m_bin.filePath("opener.end")));
    }
    // An opener still running ends with 0 and leaves nothing behind.
    ~CMailClient()
    {
        End(0);
        QVERIFY2(QTest::qWaitFor([this] { return Ended(); }, 30000), "the stand-in xdg-email still runs");
        qputenv("PATH", m_path);
    }

    bool Started() const { return QFileInfo::exists(m_bin.filePath("opener.pid")); }
    // The opener was started and has ended, its status collected by the run (or never started).
    bool Ended() const
    {
        QFile file(m_bin.filePath("opener.pid"));
        if (!file.open(QIODevice::ReadOnly))
            return true;
        const pid_t pid = pid_t(file.readAll().trimmed().toLongLong());
        return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
    }
    // Ends the opener with status (once; later calls do nothing).
    void End(int status)
    {
        const QString end = m_bin.filePath("opener.end");
        if (QFileInfo::exists(end))
            return;
        QFile part(end + ".part");
        if (part.open(QIODevice::WriteOnly))
            part.write(QByteArray::number(status));
        part.close();
        part.rename(end);
    }

private:
    QTemporaryDir m_bin;
    QByteArray m_path;
};

// The one composed message in folder; empty when there is none or more than one.
QString ComposedMessageIn(const QString& folder)
{
    const QStringList messages = QDir(folder).entryList({"ComposedEmail-*.eml"}, QDir::Files);
    return messages.size() == 1 ? folder + "/" + messages.first() : QString();
}

QString ReadText(const QString& path)
{
    return QString::fromUtf8(Bytes(path));
}

// The non-empty lines of a log text after the first line that reads `from`, up to the end of
// that run's text.
QStringList LinesAfter(const QString& text, const QString& from)
{
    QStringList lines;
    bool after = false;
    for (QString line : text.split('\n')) {
        line = line.trimmed();
        if (line == "----------")
            break;
        if (after && !line.isEmpty())
            lines << line;
        after = after || line == from;
    }
    return lines;
}

// Collects the program's trace lines (qDebug) while it lives.
class CTraceLines
{
public:
    CTraceLines() { Previous = qInstallMessageHandler(&CTraceLines::Take); }
    ~CTraceLines() { qInstallMessageHandler(Previous); }
    static QStringList& Lines()
    {
        static QStringList lines;
        return lines;
    }

private:
    static void Take(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        Lines() << text;
        if (Previous)
            Previous(type, context, text);
    }
    static inline QtMessageHandler Previous = nullptr;
};

}

class TestProcessController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // The title's rule.
    void titlePercent_data();
    void titlePercent();

    // Whole runs, hidden so that they close themselves.
    void hiddenRunCountsAndLog();
    void disableNotificationsReplaces();
    void promptAnswersReachEveryWorker_data();
    void promptAnswersReachEveryWorker();
    void stopDuringPendingPrompt();
    void pauseAndResume();
    void missingCustomProfileCountsOneError();
    void folderIndexesPerFolder();
    void endOfRun_data();
    void endOfRun();
    void refusedPhotosAreListedAndCounted();
    void failedUploadSaysTheResultsAreKept();
    void uploadEndShowsWhatArrived();
    void cancelDuringMailHandOff();
    void mailWaitShowsCancelUntilItEnds();
    void unconfirmedHandOff_data();
    void unconfirmedHandOff();
    void immediateConfirmation_data();
    void immediateConfirmation();
    void stopQuestionOpenWhenTheWaitEnds();
    void failureWhileNotConfirmedIsOpen_data();
    void failureWhileNotConfirmedIsOpen();
    void closingBeforeTheMailClientEnds();

private:
    QString Src(const QString& name) const { return m_run.Src(name); }
    QString Dest(const QString& name) const { return m_run.Dest(name); }
    void Existing(const QString& name) { m_run.Existing(name); }
    // Counts the run's log saves and keeps the text saved.
    void Watch(CProcessController& dialog);
    SRunSummary RunToEnd(CProcessController& dialog);
    // Two photos src/<stem>0.jpg, src/<stem>1.jpg mailed from a run window that shows, their
    // sources to be deleted once delivered.
    QStringList MailRun(const QString& stem);

    SRunFolders m_run;
    QString m_logText;
    int m_logWrites = 0;
};

void TestProcessController::initTestCase()
{
    SetUp();
    QVERIFY(m_run.Dir.isValid());
}

void TestProcessController::init()
{
    m_run.Reset();
    CUserProfile::GetInstance()->Output.HideProcessing = true;
    m_logText.clear();
    m_logWrites = 0;
}

void TestProcessController::cleanupTestCase()
{
    CListImages::DeleteInstance();
    CListFilters::DeleteInstance();
    CUserProfile::DeleteInstance();
    CFormatsEnum::DeleteInstance();
}

void TestProcessController::Watch(CProcessController& dialog)
{
    connect(&dialog.Run(), &CBatchRun::LogSaved, this, [this](const QString& text, const QStringList& failed) {
        QVERIFY(failed.isEmpty());
        ++m_logWrites;
        m_logText = text;
    });
}

SRunSummary TestProcessController::RunToEnd(CProcessController& dialog)
{
    QSignalSpy finished(&dialog, &CProcessController::RunFinished);
    if (!dialog.IsFinished())
        finished.wait(30000);
    return dialog.Summary();
}

QStringList TestProcessController::MailRun(const QString& stem)
{
    CUserProfile* p = CUserProfile::GetInstance();
    p->Output.Destination = 2;
    p->Output.SaveOnDiskMail = false;
    p->Output.DeleteSource = true;
    p->Output.HideProcessing = false;
    return m_run.Photos(stem, 2);
}

void TestProcessController::titlePercent_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("result");
    QTest::newRow("first") << "Glimmerset - Processing (0%)" << "Glimmerset - Processing (37%)";
    QTest::newRow("no bracket") << "Uploading" << "Uploading(37%)";
}

void TestProcessController::titlePercent()
{
    QFETCH(QString, title);
    QFETCH(QString, result);
    QCOMPARE(CProcessController::TitleWithPercent(title, "37%"), result);
}

void TestProcessController::hiddenRunCountsAndLog()
{
    CUserProfile::GetInstance()->UseMulticore = true;
    CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));
    const QStringList photos = m_run.Photos("h", 5, 2);

    CProcessController dialog;
    Watch(dialog);
    QVERIFY(dialog.IsHiddenRun());
    QVERIFY(dialog.testAttribute(Qt::WA_DontShowOnScreen));
    const int result = dialog.exec(); // closes itself at the end
    QCOMPARE(result, int(QDialog::Rejected));
    const SRunSummary s = dialog.Summary();
    QVERIFY(s.Finished);
    QCOMPARE(s.Photos, 5);
    QCOMPARE(s.PhotosDone, 4);
    QCOMPARE(s.Errors, 1);
    QVERIFY(!s.Interrupted);
    QVERIFY(s.Threads >= 1);
    QCOMPARE(s.OutputFiles.size(), 5);
    QCOMPARE(Entries(m_run.Dir.filePath("dest")).size(), 4);

    QCOMPARE(m_logWrites, 1);
    QVERIFY(m_logText.startsWith("Process started at "));
    QVERIFY(m_logText.contains("Processing 5 images with 1 graphical filter(s) per image.\r\n\r\n"));
    QVERIFY(m_logText.contains(" - Failed to load " + photos[2] + GarbageReason + "\r\n"));
    QCOMPARE(m_logText.count(" - Processed "), 4);
    QVERIFY(m_logText.contains("Warning: Process completed with 1 errors. For details see the log above.\r\n"));
    QVERIFY(m_logText.contains("Time elapsed: "));
    QVERIFY(m_logText.endsWith("\r\n\r\n----------\r\n\r\n"));
    // The screen shows failures, not the per-photo results.
    const QString screen = dialog.ScreenLogText();
    QVERIFY(screen.contains(" - Failed to load \""));
    QVERIFY(!screen.contains(" - Processed "));
}

void TestProcessController::disableNotificationsReplaces()
{
    CUserProfile* p = CUserProfile::GetInstance();
    p->Output.DisableNotifications = true;
    p->Output.HideProcessing = false;
    CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));
    MakePhoto(Src("a.jpg"));
    MakePhoto(Src("b.jpg"));
    Existing("a.jpg");
    Existing("b.jpg");
    SetPhotos({Src("a.jpg"), Src("b.jpg")});

    int asked = 0;
    CProcessController dialog;
    Watch(dialog);
    dialog.SetOverwritePrompt([&asked](QWidget*, QString&) {
        ++asked;
        return int(OverwriteNo);
    });
    QVERIFY(!dialog.IsHiddenRun());
    const SRunSummary s = RunToEnd(dialog);
    QVERIFY(s.Finished);
    QCOMPARE(asked, 0);
    QCOMPARE(m_logText.count(" - Processed and replaced "), 2);
    QCOMPARE(PixelSize(Dest("a.jpg")), QSize(8, 6));
    QCOMPARE(PixelSize(Dest("b.jpg")), QSize(8, 6));
}

void TestProcessController::promptAnswersReachEveryWorker_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("replaced");
    QTest::addColumn<bool>("interrupted");
    QTest::newRow("yes to all") << int(OverwriteYesAll) << 6 << false;
    QTest::newRow("no to all") << int(OverwriteNoAll) << 0 << false;
    QTest::newRow("abort") << int(OverwriteAbort) << 0 << true;
}

void TestProcessController::promptAnswersReachEveryWorker()
{
    QFETCH(int, answer);
    QFETCH(int, replaced);
    QFETCH(bool, interrupted);

    CUserProfile::GetInstance()->UseMulticore = true;
    CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));
    m_run.Photos("m", 6);
    for (int i = 0; i < 6; ++i)
        Existing(QString("m%1.jpg").arg(i));

    int asked = 0;
    CProcessController dialog;
    Watch(dialog);
    dialog.SetOverwritePrompt([&asked, answer](QWidget*, QString&) {
        ++asked;
        return answer;
    });
    const SRunSummary s = RunToEnd(dialog);
    QVERIFY(s.Finished);
    QCOMPARE(asked, 1);
    QCOMPARE(s.Interrupted, interrupted);
    int changed = 0;
    for (int i = 0; i < 6; ++i)
        changed += Bytes(Dest(QString("m%1.jpg").arg(i))) != "old" ? 1 : 0;
    QCOMPARE(changed, replaced);
    QCOMPARE(m_logText.contains("Process interrupted by the user."), interrupted);
    QCOMPARE(m_logWrites, 1);
}

void TestProcessController::stopDuringPendingPrompt()
{
    CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));
    MakePhoto(Src("a.jpg"));
    MakePhoto(Src("b.jpg"));
    Existing("a.jpg");
    SetPhotos({Src("a.jpg"), Src("b.jpg")});

    CProcessController dialog;
    Watch(dialog);
    CProcessController* d = &dialog;
    // The user stops the run while the question is open, then answers Yes late.
    dialog.SetOverwritePrompt([d](QWidget*, QString&) {
        d->Stop();
        QTest::qWait(250);
        return int(OverwriteYes);
    });
    const SRunSummary s = RunToEnd(dialog);
    QVERIFY(s.Finished);
    QVERIFY(s.Interrupted);
    QCOMPARE(s.PhotosDone, 0);
    QCOMPARE(Bytes(Dest("a.jpg")), QByteArray("old"));
    QVERIFY(!QFileInfo::exists(Dest("b.jpg")));
    QVERIFY(m_logText.contains("Process interrupted by the user."));
}

void TestProcessController::pauseAndResume()
{
    m_run.Photos("p", 4);
    CUserProfile::GetInstance()->Output.HideProcessing = false;

    CProcessController dialog;
    Watch(dialog);
    auto* pause = dialog.findChild<QPushButton*>("buttonPause");
    QVERIFY(pause);
    pause->click();
    QCOMPARE(pause->text(), QString("Resume"));
    QTRY_VERIFY(dialog.Run().WorkersHeld());
    QVERIFY(!dialog.IsFinished());
    pause->click();
    QCOMPARE(pause->text(), QString("Pause"));
    const SRunSummary s = RunToEnd(dialog);
    QVERIFY(s.Finished);
    QCOMPARE(s.PhotosDone, 4);
    QVERIFY(!s.Interrupted);
    // Finished and delivered: OK closes without a question.
    auto* ok = dialog.findChild<QPushButton*>("buttonOKCancel");
    QCOMPARE(ok->text(), QString("OK"));
}

void TestProcessController::missingCustomProfileCountsOneError()
{
    CUserProfile* p = CUserProfile::GetInstance();
    p->JpegType = 3;
    p->CustomProfile = m_run.Dir.filePath("none.icc");
    SetPhotos({});

    CProcessController dialog;
    Watch(dialog);
    const SRunSummary s = RunToEnd(dialog);
    QCOMPARE(s.Errors, 1);
    QVERIFY(m_logText.contains(" - Failed to load " + p->CustomProfile + "\r\n"));
    p->JpegType = 1;
}

void TestProcessController::folderIndexesPerFolder()
{
    CUserProfile* p = CUserProfile::GetInstance();
    p->Step2.CounterReset = true;
    p->Rename.Pattern = "[FolderName] [Counter].[Extension]";
    p->Rename.FirstNumber = 1;
    p->Rename.Digits = 2;
    p->Output.OutputFolderStruct = 1;
    MakePhoto(Src("Trip/a.jpg"));
    MakePhoto(Src("Home/b.jpg"));
    MakePhoto(Src("Trip/c.jpg"));
    SetPhotos({Src("Trip/a.jpg"), Src("Home/b.jpg"), Src("Trip/c.jpg")});

    CProcessController dialog;
    Watch(dialog);
    RunToEnd(dialog);
    // Counted per source folder, the folder layout kept below the common folder.
    QCOMPARE(Entries(Dest("Trip")), (QStringList{"Trip 01.jpg", "Trip 02.jpg"}));
    QCOMPARE(Entries(Dest("Home")), QStringList{"Home 01.jpg"});
}

void TestProcessController::endOfRun_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("a photo fails") << false;
    QTest::newRow("stopped") << true;
}

void TestProcessController::endOfRun()
{
    QFETCH(bool, stop);
    CUserProfile::GetInstance()->Output.HideProcessing = false;
    CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));
    MakePhoto(Src("a.jpg"));
    MakeGarbage(Src("b.jpg"));
    MakePhoto(Src("c.jpg"));
    if (stop)
        Existing("a.jpg");
    SetPhotos({Src("a.jpg"), Src("b.jpg"), Src("c.jpg")});

    CProcessController dialog;
    Watch(dialog);
    dialog.SetOverwritePrompt([](QWidget*, QString&) { return int(OverwriteAbort); });
    dialog.show();
    const SRunSummary s = RunToEnd(dialog);
    QVERIFY(s.Finished);
    QCOMPARE(s.Interrupted, stop);
    // A failed photo reports fewer operations, yet the run is complete; a stopped run is not.
    auto* bar = dialog.findChild<QProgressBar*>("progressBar");
    QCOMPARE(bar->value() == bar->maximum(), !stop);
    QCOMPARE(dialog.windowTitle().endsWith("(100%)"), !stop);
    // Pause is gone; Enter closes the dialog through OK, not a keystroke into the log.
    auto* ok = dialog.findChild<QPushButton*>("buttonOKCancel");
    QVERIFY(ok->isDefault());
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(ok));
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
}

void TestProcessController::refusedPhotosAreListedAndCounted()
{
    MakePhoto(Src("a.jpg"));
    SetPhotos({Src("a.jpg")});
    CProcessController dialog;
    Watch(dialog);
    dialog.ListRefusedPhotos({"/p/notes.txt", "/p/caf\\xE9.jpg"});
    dialog.exec();
    const SRunSummary s = RunToEnd(dialog);
    QCOMPARE(s.Errors, 2);
    QCOMPARE(s.PhotosDone, 1);
    const int first = m_logText.indexOf(" - Failed to load /p/notes.txt\r\n");
    QVERIFY2(first > 0, qPrintable(m_logText));
    QVERIFY(m_logText.indexOf(" - Failed to load /p/caf\\xE9.jpg\r\n") > first);
    QVERIFY(m_logText.indexOf(" - Processed " + Src("a.jpg")) > first);
    QVERIFY(m_logText.contains("Warning: Process completed with 2 errors."));
}

void TestProcessController::failedUploadSaysTheResultsAreKept()
{
    // A port where nobody listens: the upload fails at once and the results stay.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    CUserProfile* p = CUserProfile::GetInstance();
    p->Output.Destination = 3;
    p->Output.SaveOnDiskFTP = false;
    p->Output.FTPHost = "127.0.0.1";
    p->Output.FTPPort = QString::number(port);
    p->Output.FTPUser = "nobody";
    p->Output.FTPFolder = "/up";
    MakePhoto(Src("a.jpg"));
    SetPhotos({Src("a.jpg")});

    CProcessController dialog;
    Watch(dialog);
    dialog.exec();
    const SRunSummary s = RunToEnd(dialog);
    QVERIFY(s.Finished);
    QCOMPARE(s.Uploaded, 0);
    QCOMPARE(s.OutputFiles.size(), 1);
    QVERIFY(QFileInfo::exists(s.OutputFiles.first()));
    QVERIFY2(m_logText.contains("Upload failed."), qPrintable(m_logText));
    QVERIFY2(m_logText.contains("The photos that were not uploaded are kept in "), qPrintable(m_logText));
    QVERIFY2(!m_logText.contains("Deleting temporary files..."), qPrintable(m_logText));
    QFile::remove(s.OutputFiles.first());
}

// A photo that cannot be read has no result to send: the upload counts only the results that
// exist, and its end shows all of them arrived, at 100 %.
void TestProcessController::uploadEndShowsWhatArrived()
{
    QTemporaryDir remote;
    TestServers::CFtpServer server;
    QVERIFY2(TestServers::CFtpServer::Available(), "python3-pyftpdlib is not installed");
    QVERIFY2(server.Start(remote.path(), "glimmer", "Pw-31ad"), qPrintable(server.Error));
    CUserProfile* p = CUserProfile::GetInstance();
    p->Output.Destination = 3;
    p->Output.SaveOnDiskFTP = false;
    p->Output.FTPHost = "127.0.0.1";
    p->Output.FTPPort = QString::number(server.Port);
    p->Output.FTPUser = "glimmer";
    p->Output.FTPPassword = Base64Encode("Pw-31ad");
    p->Output.FTPFolder = "/up/";
    SetPhotos(m_run.Photos("p", 3, 1));
    // Decoded, so that the broken photo fails instead of being copied as it is.
    CListFilters::GetInstance()->Filters.append(ResizeFilter(16, 12));

    CProcessController dialog;
    Watch(dialog);
    dialog.exec();
    const SRunSummary s = RunToEnd(dialog);
    QVERIFY(s.Finished);
    QCOMPARE(s.Uploaded, 2);
    QVERIFY2(m_logText.contains("Upload completed."), qPrintable(m_logText));
    QCOMPARE(dialog.findChild<QLabel*>("textProgressCount")->text(), QString("2 / 2"));
    auto* bar = dialog.findChild<QProgressBar*>("progressBar");
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY2(dialog.windowTitle().endsWith("(100%)"), qPrintable(dialog.windowTitle()));
    QVERIFY(dialog.findChild<QLabel*>("textTime")->text().endsWith(" KB/s"));
}

// Cancel while the run waits for the mail program's answer: the question speaks of the mail
// hand-off, Yes ends the wait at once, the sources stay and the run ends as interrupted, with
// no "Success" or "Error" box after it.
void TestProcessController::cancelDuringMailHandOff()
{
    CMailClient client;
    const QStringList photos = MailRun("m");

    CProcessController dialog;
    Watch(dialog);
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(client.Started() && dialog.Run().IsProcessingFinished(), 30000);
    QVERIFY(!dialog.IsFinished());
    CModalDriver boxes;
    QString question;
    QStringList later;
    boxes.Then([&question](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        question = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    // Any box after the question is a fault: noted, and answered No so that the test goes on.
    for (int i = 0; i < 2; ++i)
        boxes.Then([&later](QWidget* modal) {
            later << modal->windowTitle();
            qobject_cast<QDialog*>(modal)->reject();
        });
    QTest::mouseClick(dialog.findChild<QPushButton*>("buttonOKCancel"), Qt::LeftButton);
    const SRunSummary s = RunToEnd(dialog);

    QCOMPARE(question, QString("Mail hand-off not completed. Abort the operation?"));
    QVERIFY(s.Finished);
    QVERIFY(s.Interrupted);
    QVERIFY(!s.DeliveryFailed);
    QCOMPARE(later, QStringList());
    for (const QString& photo : photos)
        QVERIFY2(QFileInfo::exists(photo), qPrintable(photo + " deleted though its hand-off was cancelled"));
    QVERIFY2(m_logText.contains("Mail hand-off cancelled by the user."), qPrintable(m_logText));
    QVERIFY2(m_logText.contains("The source photos were kept because the hand-off could not be confirmed."), qPrintable(m_logText));
    QVERIFY2(m_logText.contains("The composed message is "), qPrintable(m_logText));
}

// While the run waits for the mail program's answer it says so: the bar is busy, not full, and
// the button reads Cancel; once the answer came (here xdg-email's 0 within the wait) the run
// shows its end: the full bar, its title with 100 % and OK.
void TestProcessController::mailWaitShowsCancelUntilItEnds()
{
    CMailClient client;
    MailRun("w");

    CProcessController dialog;
    Watch(dialog);
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(client.Started() && dialog.Run().IsProcessingFinished(), 30000);
    auto* button = dialog.findChild<QPushButton*>("buttonOKCancel");
    auto* bar = dialog.findChild<QProgressBar*>("progressBar");
    QCOMPARE(button->text(), QString("Cancel"));
    QCOMPARE(dialog.windowTitle(), QString("Waiting for the mail client"));
    QCOMPARE(bar->maximum(), 0);
    QVERIFY2(dialog.ScreenLogText().trimmed().endsWith("Waiting for the mail client..."), qPrintable(dialog.ScreenLogText()));

    CModalDriver boxes;
    QString title, buttonAtBox;
    boxes.Then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        buttonAtBox = button->text();
        box->button(QMessageBox::No)->click();
    });
    client.End(0);
    const SRunSummary s = RunToEnd(dialog);
    QVERIFY(s.Finished);
    QCOMPARE(title, QString("Success"));
    QCOMPARE(buttonAtBox, QString("OK"));
    QCOMPARE(button->text(), QString("OK"));
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY2(dialog.windowTitle().endsWith("(100%)"), qPrintable(dialog.windowTitle()));
}

void TestProcessController::unconfirmedHandOff_data()
{
    QTest::addColumn<QString>("opener"); // alone on PATH
    QTest::addColumn<bool>("yes");       // the answer to "Delete ... once ..."
    QTest::addColumn<int>("status");     // the opener's status after the wait
    QTest::addColumn<QString>("logLine"); // empty: the run log file gets no entry
    QTest::newRow("Yes, then confirmed") << "xdg-email" << true << 0 << "The mail client confirmed the message: the temporary files were deleted.";
    QTest::newRow("No, then confirmed") << "xdg-email" << false << 0 << "The mail client confirmed the message.";
    QTest::newRow("Yes, then failed") << "xdg-email" << true << 1 << "The mail client ended with an error: the message may not have been sent.";
    QTest::newRow("desktop opener: Yes, then 0") << "xdg-open" << true << 0 << "The desktop's opener has ended: the temporary files were deleted.";
    QTest::newRow("desktop opener: No, then 0") << "xdg-open" << false << 0 << QString();
}

// xdg-email still runs when the wait ends: the box says that the message is with the mail
// client but not confirmed, and nothing is deleted while the mail client may read the files.
// Only its later 0 lets the message and the temporary photos go (when the user said Yes); a
// later failure keeps them and is told in a box and the run log file. With no xdg-email, the
// desktop's opener asks its own question (delete once it has ended: it never confirms a
// message), and its 0 then lets them go. The sources stay.
void TestProcessController::unconfirmedHandOff()
{
    QFETCH(QString, opener);
    QFETCH(bool, yes);
    QFETCH(int, status);
    QFETCH(QString, logLine);
    CMailClient client(opener);
    const bool desktop = opener == "xdg-open";
    CUserProfile::GetInstance()->WriteRunLog = true;
    QFile::remove(CBatchRun::MainLogPath());
    const QStringList photos = MailRun("u");

    CProcessController dialog;
    Watch(dialog);
    dialog.show();
    CModalDriver boxes;
    QString title, text;
    QStringList waiting;   // the results and the message while the box asks
    boxes.Then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        waiting = dialog.Run().Summary().OutputFiles;
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    QString failure;
    if (status != 0)
        boxes.Then([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            failure = box->windowTitle() + ": " + box->text();
            box->button(QMessageBox::Ok)->click();
        });
    const SRunSummary s = RunToEnd(dialog);
    QVERIFY(s.Finished);
    QVERIFY(!s.Interrupted);
    QVERIFY(!s.DeliveryFailed);
    QCOMPARE(title, QString("Not confirmed"));
    const QString note = desktop ? "The message was opened with the desktop's opener, which still runs and does not confirm that a mail client took it."
                                 : "The message is with the mail client.";
    const QString question = desktop ? "Delete the temporary files that Glimmerset created once the desktop's opener has ended?"
                                     : "Delete the temporary files that Glimmerset created once the mail client has confirmed the message?";
    QVERIFY2(text.startsWith(desktop ? note : "The message was handed to the mail client, which has not confirmed it yet."), qPrintable(text));
    QVERIFY2(text.endsWith(question), qPrintable(text));
    QCOMPARE(waiting.size(), 2);
    const QString folder = QFileInfo(waiting.first()).absolutePath();
    QVERIFY2(text.contains("Your photos are kept in " + folder), qPrintable(text));
    const QString message = ComposedMessageIn(folder);
    QVERIFY(!message.isEmpty());
    QVERIFY2(text.contains("The composed message is " + message), qPrintable(text));
    QVERIFY2(m_logText.contains(note), qPrintable(m_logText));
    // The mail client still runs: whatever the answer, everything is there.
    QVERIFY(QFileInfo::exists(message));
    for (const QString& result : waiting)
        QVERIFY2(QFileInfo::exists(result), qPrintable(result));

    client.End(status);
    QTRY_VERIFY_WITH_TIMEOUT(client.Ended(), 20000);
    if (!logLine.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(ReadText(CBatchRun::MainLogPath()).contains(logLine), 20000);
    const QString log = ReadText(CBatchRun::MainLogPath());
    if (!logLine.isEmpty())
        QVERIFY2(log.indexOf(logLine) < log.indexOf("Process started at"), qPrintable(log));
    else
        QVERIFY2(!log.contains("The mail client ended at"), qPrintable(log));
    const bool deleted = yes && status == 0;
    QCOMPARE(QFileInfo::exists(message), !deleted);
    for (const QString& result : waiting)
        QCOMPARE(QFileInfo::exists(result), !deleted);
    if (status != 0) {
        QTRY_COMPARE_WITH_TIMEOUT(boxes.StepsLeft(), 0, 10000);
        QVERIFY2(failure.startsWith("Error: The mail client ended with an error: the message may not have been sent."), qPrintable(failure));
        QVERIFY2(failure.contains("Your photos are kept in " + folder), qPrintable(failure));
        QVERIFY2(failure.contains("The composed message is " + message), qPrintable(failure));
        QVERIFY2(log.contains("The composed message is " + message), qPrintable(log));
    } else {
        QVERIFY(!log.contains("ended with an error"));
    }
    for (const QString& photo : photos)
        QVERIFY2(QFileInfo::exists(photo), qPrintable(photo + " deleted though its hand-off was not confirmed in the wait"));
}

void TestProcessController::immediateConfirmation_data()
{
    QTest::addColumn<bool>("yes");   // the answer to "Success"
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("Yes") << true << QStringList{"The mail client confirmed the message: the temporary files were deleted."};
    QTest::newRow("No") << false << QStringList{"The mail client confirmed the message.", "Your photos are kept in %1"};
}

// xdg-email's 0 within the wait: whatever the answer to "Success", the run's log and its window
// end with the hand-off's outcome, each line once, and then where the photos wait if they stay.
void TestProcessController::immediateConfirmation()
{
    QFETCH(bool, yes);
    QFETCH(QStringList, lines);
    CMailClient client;
    client.End(0);
    const QStringList photos = MailRun("c");

    CProcessController dialog;
    Watch(dialog);
    dialog.show();
    CModalDriver boxes;
    QString title;
    QStringList waiting;
    boxes.Then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        waiting = dialog.Run().Summary().OutputFiles;
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    const SRunSummary s = RunToEnd(dialog);
    QVERIFY(s.Finished);
    QVERIFY(!s.Interrupted);
    QCOMPARE(title, QString("Success"));
    QCOMPARE(waiting.size(), 2);
    const QString folder = QFileInfo(waiting.first()).absolutePath();
    for (QString& line : lines)
        line = line.arg(folder);
    const QString waitLine = "Waiting for the mail client...";
    QCOMPARE(LinesAfter(m_logText, waitLine), lines);
    QCOMPARE(LinesAfter(dialog.ScreenLogText(), waitLine), lines);
    for (const QString& result : waiting)
        QCOMPARE(QFileInfo::exists(result), !yes);
    for (const QString& photo : photos)
        QVERIFY2(!QFileInfo::exists(photo), qPrintable(photo + " kept though its hand-off was confirmed"));
}

// Cancel's question is still open when the wait ends with the mail client holding the message:
// the question goes, and "Not confirmed" comes alone in its place. No cancel is told, as none
// was given, and nothing stays open after the run.
void TestProcessController::stopQuestionOpenWhenTheWaitEnds()
{
    CMailClient client;
    const QStringList photos = MailRun("q");

    CProcessController dialog;
    Watch(dialog);
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(client.Started() && dialog.Run().IsProcessingFinished(), 30000);
    QVERIFY(!dialog.IsFinished());
    CModalDriver boxes;
    QPointer<QMessageBox> question;
    QString questionText, nextTitle;
    bool questionShownWithNext = true;
    boxes.Then([&](QWidget* modal) {
        question = qobject_cast<QMessageBox*>(modal);
        QVERIFY(question);
        questionText = question->text();
        // Not answered: the wait ends meanwhile.
    });
    boxes.Then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        nextTitle = box->windowTitle();
        questionShownWithNext = question && question->isVisible();
        box->button(QMessageBox::No)->click();
    });
    // The question, should it come back once "Not confirmed" is answered: Yes, as a person
    // who had wanted to stop would answer it.
    QString returned;
    boxes.Then([&](QWidget* modal) {
        returned = modal->windowTitle() + ": " + qobject_cast<QMessageBox*>(modal)->text();
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
    });
    QTest::mouseClick(dialog.findChild<QPushButton*>("buttonOKCancel"), Qt::LeftButton);
    const SRunSummary s = RunToEnd(dialog);

    QCOMPARE(questionText, QString("Mail hand-off not completed. Abort the operation?"));
    QCOMPARE(nextTitle, QString("Not confirmed"));
    QVERIFY2(!questionShownWithNext, "the question stayed open under \"Not confirmed\"");
    QCOMPARE(returned, QString());
    QCOMPARE(boxes.StepsLeft(), 1);
    QVERIFY(s.Finished);
    QVERIFY(!s.Interrupted);
    QCOMPARE(m_logText.count("The message is with the mail client."), 1);
    QVERIFY2(!m_logText.contains("cancelled"), qPrintable(m_logText));
    QVERIFY(!question || !question->isVisible());
    for (const QString& photo : photos)
        QVERIFY2(QFileInfo::exists(photo), qPrintable(photo + " deleted though its hand-off was not confirmed in the wait"));
}

void TestProcessController::failureWhileNotConfirmedIsOpen_data()
{
    QTest::addColumn<bool>("yes");   // the answer to "Not confirmed"
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// xdg-email ends with 3 (no mail program) while "Not confirmed" is open: once answered, the
// failure is told in a box, and the run's log tells the outcome and where the files are,
// each line once and in order.
void TestProcessController::failureWhileNotConfirmedIsOpen()
{
    QFETCH(bool, yes);
    CMailClient client;
    MailRun("f");

    CProcessController dialog;
    Watch(dialog);
    dialog.show();
    CModalDriver boxes;
    QStringList waiting;
    bool endedWhileAsked = false;
    boxes.Then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QString("Not confirmed"));
        waiting = dialog.Run().Summary().OutputFiles;
        client.End(3);
        endedWhileAsked = QTest::qWaitFor([&client] { return client.Ended(); }, 20000);
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    QString failure;
    boxes.Then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        failure = box->windowTitle() + ": " + box->text();
        box->button(QMessageBox::Ok)->click();
    });
    const SRunSummary s = RunToEnd(dialog);
    QVERIFY(s.Finished);
    QVERIFY(endedWhileAsked);
    QCOMPARE(waiting.size(), 2);
    const QString folder = QFileInfo(waiting.first()).absolutePath();
    const QString message = ComposedMessageIn(folder);
    QVERIFY(!message.isEmpty());

    QVERIFY2(failure.startsWith("Error: The mail client ended with an error: the message may not have been sent."), qPrintable(failure));
    QCOMPARE(failure.count("Your photos are kept in " + folder), 1);
    QCOMPARE(failure.count("The composed message is " + message), 1);
    const QStringList told{"The message is with the mail client.",
                           "The source photos were kept because the hand-off could not be confirmed.",
                           "The mail client ended with an error: the message may not have been sent.",
                           "Your photos are kept in " + folder,
                           "The composed message is " + message};
    const QString waitLine = "Waiting for the mail client...";
    QCOMPARE(LinesAfter(m_logText, waitLine), told);
    QCOMPARE(LinesAfter(dialog.ScreenLogText(), waitLine), told);
    QVERIFY(QFileInfo::exists(message));
    for (const QString& result : waiting)
        QVERIFY2(QFileInfo::exists(result), qPrintable(result));
}

// The user said Yes to "Not confirmed", and the program closes before xdg-email ends: the
// promised deletion cannot be done, and a box, the run log and the trace say so, with where
// the files are. The files stay, also when the mail client confirms afterwards.
void TestProcessController::closingBeforeTheMailClientEnds()
{
    CMailClient client;
    CUserProfile::GetInstance()->WriteRunLog = true;
    QFile::remove(CBatchRun::MainLogPath());
    MailRun("e");

    QStringList waiting;
    {
        CProcessController dialog;
        Watch(dialog);
        dialog.show();
        CModalDriver boxes;
        boxes.Then([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QString("Not confirmed"));
            waiting = dialog.Run().Summary().OutputFiles;
            box->button(QMessageBox::Yes)->click();
        });
        QVERIFY(RunToEnd(dialog).Finished);
        QTest::mouseClick(dialog.findChild<QPushButton*>("buttonOKCancel"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }
    QCOMPARE(waiting.size(), 2);
    const QString folder = QFileInfo(waiting.first()).absolutePath();
    const QString message = ComposedMessageIn(folder);
    QVERIFY(!message.isEmpty());

    // The program's event loop ends, as when its last window closes: the person is told.
    CTraceLines trace;
    CModalDriver closing;
    QString told;
    closing.Then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        told = box->windowTitle() + ": " + box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    const QString notDone = "The mail client had not confirmed the message: the temporary files were not deleted.";
    QCOMPARE(told, "Not confirmed: " + notDone + "\nYour photos are kept in " + folder + "\nThe composed message is " + message);

    const QString log = ReadText(CBatchRun::MainLogPath());
    QCOMPARE(log.count(notDone), 1);
    QVERIFY2(log.indexOf(notDone) < log.indexOf("Process started at"), qPrintable(log));
    QCOMPARE(LinesAfter(log, notDone), QStringList({"Your photos are kept in " + folder, "The composed message is " + message}));
    const QStringList traced = CTraceLines::Lines().filter("not deleted");
    QCOMPARE(traced.size(), 1);
    QVERIFY2(traced.first().contains(message), qPrintable(traced.first()));

    client.End(0);
    QTRY_VERIFY_WITH_TIMEOUT(client.Ended(), 20000);
    QVERIFY(QFileInfo::exists(message));
    for (const QString& result : waiting)
        QVERIFY2(QFileInfo::exists(result), qPrintable(result));
    QCOMPARE(ReadText(CBatchRun::MainLogPath()).count("The mail client ended at"), 0);
}


QTEST_MAIN(TestProcessController)
#include "tst_processcontroller.moc"
