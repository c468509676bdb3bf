// The Process command from the real window: its checks and questions answered as a person
// would, a run on real photos through the run dialog, and a script handed over by the desktop.
#include "AppTestSupport.h"
#include "app/DialogUploadPassword.h"
#include "app/MainWindow.h"
#include "app/ProjectFiles.h"
#include "app/RunHooks.h"
#include "engine/MagickSetup.h"
#include "model/ApplicationOptions.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/Scripts.h"
#include "model/SettingsStore.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "process/RunLog.h"
#include "batchui/ProcessController.h"
#include "process/servers/TestServers.h"
#include "listview/ListThumb.h"
#include "step1/MainPanel1.h"
#include "step3/MainPanel3.h"

#include <QApplication>
#include <QDir>
#include <QFileOpenEvent>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestMainWindowProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noPhotos();
    void checksThatStopTheRun_data();
    void checksThatStopTheRun();
    void runCreatesTheFolderAndWritesThePhotos();
    void missingFolderCreatedWithoutAskingWhenNotificationsAreOff();
    void socialLinksAfterTheFirstRunOfEveryThirdLaunch_data();
    void socialLinksAfterTheFirstRunOfEveryThirdLaunch();
    void scriptHandedOverAsksAndRuns();
    void scriptHandedOverDeclinedRunsNothing();
    void unreadableScriptRunsNothing();
    void uploadWithoutPasswordAsksFirst_data();
    void uploadWithoutPasswordAsksFirst();

private:
    // Two photos in the project, a Resize filter, JPEG outputs into Output().
    void Prepare(MainWindow* window);
    QString Output() const { return Fixture.Folder->filePath("out/web"); }
    // Waits for the run dialog to finish its run and closes it with its button.
    static void FinishRun(QWidget* dialog);
    // The prepared project written as the script "job.gls" of the scratch folder.
    QString SaveScript(MainWindow* window);

    AppTest::SWindowFixture Fixture;
};

void TestMainWindowProcess::initTestCase()
{
    AppTest::SWindowFixture::NameApplication();
    QVERIFY(MagickSetup::Initialize());
    RunHooks::Install();
}

void TestMainWindowProcess::init()
{
    Fixture.Prepare();
}

void TestMainWindowProcess::cleanup()
{
    Fixture.Reset();
}


void TestMainWindowProcess::Prepare(MainWindow* window)
{
    QStringList refused;
    for (const char* name : {"a.jpg", "b.jpg"}) {
        const QString photo = Fixture.Folder->filePath(name);
        QVERIFY(AppTest::MakePhoto(photo, 640, 480));
        QVERIFY(CListImages::GetInstance()->AddImage(photo, refused));
    }
    window->Panel1()->RefreshPanel();
    CListFilters::GetInstance()->AddFilter(AppTest::ResizeFilter(200));
    SOutputSettings& output = CUserProfile::GetInstance()->Output;
    output.DestPath = Output();
    output.OpenOutputFolder = false;
    CUserProfile::GetInstance()->Output.OutputFormat = "JPG";
    CUserProfile::GetInstance()->Rename.Extension = "jpg";
    window->Panel3()->SignalPanelChanged();
}

QString TestMainWindowProcess::SaveScript(MainWindow* window)
{
    Prepare(window);
    const QString path = Fixture.Folder->filePath("job.gls");
    CScripts file(path);
    if (!file.Save(CScripts::TypeScript))
        qWarning("could not write the script");
    return path;
}

void TestMainWindowProcess::FinishRun(QWidget* dialog)
{
    auto* controller = qobject_cast<CProcessController*>(dialog);
    QVERIFY(controller);
    QTRY_VERIFY_WITH_TIMEOUT(controller->IsFinished(), 30000);
    QTest::mouseClick(controller->findChild<QPushButton*>("buttonOKCancel"), Qt::LeftButton);
}

void TestMainWindowProcess::noPhotos()
{
    MainWindow* window = Fixture.Start();
    AppTest::CModalDriver driver;
    driver.Answer(QMessageBox::Ok);
    AppTest::Action(window, "actionProcess")->trigger();
    QVERIFY(driver.Done());
    QCOMPARE(driver.Texts, QStringList{"There are no photos to process."});
}

void TestMainWindowProcess::checksThatStopTheRun_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QList<int>>("answers");   // message box buttons, in order; 0 = folder dialog cancelled
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("confirmation declined") << "" << QList<int>{QMessageBox::No}
                                           << QStringList{"Ready to process 2 photos?"};
    QTest::newRow("no output folder, chooser cancelled")
        << "empty" << QList<int>{QMessageBox::Yes, QMessageBox::Ok, 0}
        << QStringList{"Ready to process 2 photos?",
                       "An output folder, for the edited photos, needs to be selected before "
                       "processing (Step 3 > Destination > Folder on My Computer)"};
    QTest::newRow("missing folder not created")
        << "" << QList<int>{QMessageBox::Yes, QMessageBox::No}
        << QStringList{"Ready to process 2 photos?",
                       "The selected folder does not exist, do you want to create it now?"};
    QTest::newRow("delete-source warning cancelled")
        << "delete" << QList<int>{QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Cancel}
        << QStringList{"Ready to process 2 photos?",
                       "The selected folder does not exist, do you want to create it now?",
                       "You have selected to delete the source photos after writing the modified "
                       "ones. Continue?"};
}

void TestMainWindowProcess::checksThatStopTheRun()
{
    QFETCH(QString, setting);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, texts);

    MainWindow* window = Fixture.Start();
    Prepare(window);
    if (setting == "empty")
        CUserProfile::GetInstance()->Output.DestPath.clear();
    if (setting == "delete")
        CUserProfile::GetInstance()->Output.DeleteSource = true;

    AppTest::CModalDriver driver;
    for (int answer : answers) {
        if (answer == 0)
            driver.CancelFile();
        else
            driver.Answer(QMessageBox::StandardButton(answer));
    }
    AppTest::Action(window, "actionProcess")->trigger();
    QVERIFY(driver.Done());
    QVERIFY(driver.Unexpected.isEmpty());
    QCOMPARE(driver.Texts, texts);
    // Nothing ran; the sources are where they were.
    QVERIFY(QFile::exists(Fixture.Folder->filePath("a.jpg")));
    QCOMPARE(QDir(Output()).entryList(QDir::Files).size(), 0);
    QCOMPARE(CUserProfile::GetInstance()->RunCount, 0);
}

void TestMainWindowProcess::runCreatesTheFolderAndWritesThePhotos()
{
    MainWindow* window = Fixture.Start();
    Prepare(window);
    AppTest::CModalDriver driver;
    driver.Answer(QMessageBox::Yes).Answer(QMessageBox::Yes).Then<QDialog>(FinishRun);
    // The toolbar's Process button, as the user presses it.
    window->ChangePanel(3);
    QVERIFY(driver.Done());
    QVERIFY(driver.Unexpected.isEmpty());
    for (const char* name : {"a.jpg", "b.jpg"}) {
        QImageReader reader(Output() + "/" + name);
        QCOMPARE(reader.size(), QSize(200, 150));
    }
    QCOMPARE(CUserProfile::GetInstance()->RunCount, 1);
    QCOMPARE(window->CurrentStep(), 0);
}

void TestMainWindowProcess::missingFolderCreatedWithoutAskingWhenNotificationsAreOff()
{
    MainWindow* window = Fixture.Start();
    Prepare(window);
    CUserProfile::GetInstance()->Output.DisableNotifications = true;
    AppTest::CModalDriver driver;
    driver.Answer(QMessageBox::Yes).Then<QDialog>(FinishRun);
    AppTest::Action(window, "actionProcess")->trigger();
    QVERIFY(driver.Done());
    QCOMPARE(driver.Texts, QStringList{"Ready to process 2 photos?"});
    QCOMPARE(QDir(Output()).entryList(QDir::Files).size(), 2);
}

void TestMainWindowProcess::socialLinksAfterTheFirstRunOfEveryThirdLaunch_data()
{
    QTest::addColumn<int>("launch");        // this launch's number
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QList<bool>>("offered");   // after each of two runs

    QTest::newRow("third launch") << 3 << false << QList<bool>{true, false};
    QTest::newRow("fourth launch") << 4 << false << QList<bool>{false, false};
    QTest::newRow("third launch, hidden runs") << 3 << true << QList<bool>{false, false};
}

void TestMainWindowProcess::socialLinksAfterTheFirstRunOfEveryThirdLaunch()
{
    QFETCH(int, launch);
    QFETCH(bool, hidden);
    QFETCH(QList<bool>, offered);

    WriteSettingInt(ApplicationOptions::LaunchCounterKey, launch - 1);
    MainWindow* window = Fixture.Start();
    Prepare(window);
    CUserProfile::GetInstance()->Output.DisableNotifications = true;
    CUserProfile::GetInstance()->Output.HideProcessing = hidden;
    for (bool expected : offered) {
        AppTest::CModalDriver driver;
        QString social;
        driver.Answer(QMessageBox::Yes);
        if (!hidden)
            driver.Then<QDialog>(FinishRun);
        driver.Then<QDialog>([&social](QDialog* dialog) {
            social = dialog->metaObject()->className();
            dialog->reject();
        });
        AppTest::Action(window, "actionProcess")->trigger();
        QCOMPARE(social == "CDialogSocial", expected);
        QCOMPARE(driver.Unexpected.size(), 0);
    }
    QCOMPARE(CUserProfile::GetInstance()->RunCount, 2);
}

void TestMainWindowProcess::scriptHandedOverAsksAndRuns()
{
    WriteSettingInt(ApplicationOptions::RawDemosaic.Key, 2);
    MainWindow* window = Fixture.Start();
    const QString script = SaveScript(window);
    // The script also names a file that is no photo: the project leaves it out, and the run's
    // log lists it as a failure.
    const QString notes = Fixture.Folder->filePath("notes.txt");
    QVERIFY(TestSupport::writeFile(notes, "not a photo\n"));
    QByteArray text = TestSupport::readFile(script);
    text.replace("\t</Images>", "\t\t<Image Path=\"" + notes.toUtf8() + "\" />\n\t</Images>");
    QVERIFY(TestSupport::writeFile(script, text));
    AppTest::CModalDriver confirm;
    confirm.Answer(QMessageBox::Yes);
    AppTest::Action(window, "actionNew")->trigger();
    QVERIFY(confirm.Done());
    CUserProfile::GetInstance()->RawDemosaic = 4;   // an option changed in this session

    QSignalSpy finished(window, &MainWindow::ScriptRunFinished);
    AppTest::CModalDriver driver;
    driver.Answer(QMessageBox::Yes).Answer(QMessageBox::Yes).Then<QDialog>(FinishRun);
    QFileOpenEvent open(script);
    QCoreApplication::sendEvent(qApp, &open);
    QVERIFY(driver.Done());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QVERIFY(driver.Unexpected.isEmpty());
    QVERIFY(driver.Texts.at(0).startsWith("Run the script"));
    QCOMPARE(QDir(Output()).entryList(QDir::Files).size(), 2);
    QVERIFY(window->ScriptFinished());
    QCOMPARE(window->ScriptExitStatus(), 0);
    const QString log = QString::fromUtf8(TestSupport::readFile(RunLog::MainLogPath()));
    QVERIFY2(log.contains("Failed to load " + notes), qPrintable(log));

    // A script run writes no options back.
    Fixture.Window.reset();
    QCOMPARE(ReadSettingInt(ApplicationOptions::RawDemosaic.Key, -1), 2);
}

void TestMainWindowProcess::scriptHandedOverDeclinedRunsNothing()
{
    MainWindow* window = Fixture.Start();
    const QString script = SaveScript(window);
    AppTest::CModalDriver driver;
    driver.Answer(QMessageBox::No);
    QFileOpenEvent open(script);
    QCoreApplication::sendEvent(qApp, &open);
    QVERIFY(driver.Done());
    QVERIFY(!window->ScriptFinished());
    QCOMPARE(window->ProjectFiles()->projectKind, 0);
    QVERIFY(!QDir(Output()).exists());
}

// A script that cannot be read runs nothing: not the project that happens to be open either.
void TestMainWindowProcess::unreadableScriptRunsNothing()
{
    MainWindow* window = Fixture.Start();
    Prepare(window);
    const QString script = Fixture.Folder->filePath("broken.gls");
    QVERIFY(TestSupport::writeFile(script, "<Script Version=\"1\"><Images>"));
    QSignalSpy finished(window, &MainWindow::ScriptRunFinished);
    AppTest::CModalDriver driver;
    driver.Answer(QMessageBox::Yes).Answer(QMessageBox::Ok);
    QFileOpenEvent open(script);
    QCoreApplication::sendEvent(qApp, &open);
    QVERIFY(driver.Done());
    // The message names the file and why it could not be read.
    QVERIFY2(driver.Texts.at(1).startsWith("Could not load script.\n\n" + QDir::toNativeSeparators(script) + "\n"),
             qPrintable(driver.Texts.at(1)));
    QVERIFY2(driver.Texts.at(1).contains("line 1, column 28"), qPrintable(driver.Texts.at(1)));
    QVERIFY(driver.Unexpected.isEmpty());
    QCOMPARE(finished.count(), 0);
    QVERIFY(!window->ScriptFinished());
    QVERIFY(!QDir(Output()).exists());
    QCOMPARE(CListImages::GetInstance()->Images.size(), 2);
    QVERIFY(!CUserProfile::GetInstance()->ScriptRunning);
    // The page shows the project again after the failed load emptied it.
    QCOMPARE(window->Panel1()->listImages->count(), 2);
}

void TestMainWindowProcess::uploadWithoutPasswordAsksFirst_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("deleteDeclined");   // the delete-source warning then cancelled
    QTest::newRow("cancelled: nothing runs") << false << false;
    QTest::newRow("typed: the run uploads with it") << true << false;
    QTest::newRow("typed, a later check declined: nothing runs") << true << true;
}

// An upload whose password is known nowhere (none typed, no keyring here) asks for it after the
// confirmation, before any photo is made. Cancel runs nothing; a typed password serves the run
// and is not kept in the project afterwards.
void TestMainWindowProcess::uploadWithoutPasswordAsksFirst()
{
    QFETCH(bool, typed);
    QFETCH(bool, deleteDeclined);
    const bool runs = typed && !deleteDeclined;
    const QString root = Fixture.Folder->filePath("server");
    QVERIFY(QDir().mkpath(root));
    QVERIFY(TestServers::CFtpServer::Available());
    TestServers::CFtpServer ftp;
    QVERIFY2(ftp.Start(root, "studio", "Lm-42 #river"), qPrintable(ftp.Error));

    MainWindow* window = Fixture.Start();
    Prepare(window);
    QVERIFY(QDir().mkpath(Output()));
    SOutputSettings& output = CUserProfile::GetInstance()->Output;
    output.Destination = 3;
    output.UseSFTP = false;
    output.FTPHost = "127.0.0.1";
    output.FTPPort = QString::number(ftp.Port);
    output.FTPUser = "studio";
    output.FTPFolder = "/";
    output.FTPPassword.clear();
    output.DeleteSource = deleteDeclined;

    AppTest::CModalDriver driver;
    QString prompt;
    driver.Answer(QMessageBox::Yes);
    driver.Then<CDialogUploadPassword>([&](CDialogUploadPassword* dialog) {
        prompt = dialog->findChild<QLabel*>("labelPrompt")->text();
        auto* edit = dialog->findChild<QLineEdit*>("editPassword");
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        if (!typed) {
            QTest::mouseClick(dialog->findChild<QPushButton*>("buttonCancel"), Qt::LeftButton);
            return;
        }
        QTest::keyClicks(edit, "Lm-42 #river");
        QTest::mouseClick(dialog->findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
    });
    if (deleteDeclined)
        driver.Answer(QMessageBox::Cancel);
    if (runs)
        driver.Then<QDialog>(FinishRun);
    AppTest::Action(window, "actionProcess")->trigger();
    QVERIFY(driver.Done());
    QVERIFY2(driver.Unexpected.isEmpty(), qPrintable(driver.Unexpected.join("; ")));
    QCOMPARE(driver.Texts.value(0), QString("Ready to process 2 photos?"));
    QCOMPARE(driver.Texts.size(), deleteDeclined ? 2 : 1);
    QVERIFY2(prompt.contains("\"studio\"") && prompt.contains("\"127.0.0.1\""), qPrintable(prompt));

    const QStringList uploaded = QDir(root).entryList(QDir::Files, QDir::Name);
    if (runs) {
        QCOMPARE(uploaded, (QStringList{"a.jpg", "b.jpg"}));
        QCOMPARE(CUserProfile::GetInstance()->RunCount, 1);
    } else {
        QCOMPARE(uploaded, QStringList());
        QCOMPARE(CUserProfile::GetInstance()->RunCount, 0);
    }
    // The sources stay, and the password was for this run only.
    QVERIFY(QFile::exists(Fixture.Folder->filePath("a.jpg")));
    QCOMPARE(output.FTPPassword, QString());
}

QTEST_MAIN(TestMainWindowProcess)
#include "tst_mainwindow_process.moc"
