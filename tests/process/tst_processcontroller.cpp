#include "ProcessRunSupport.h"

#include "process/ProcessController.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace ProcessRun;

class TestProcessController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // Rules of the dialog.
    void threadCount_data();
    void threadCount();
    void jobAssignment();
    void formatTime_data();
    void formatTime();
    void elapsedText_data();
    void elapsedText();
    void titlePercent_data();
    void titlePercent();
    void commonSourceFolder_data();
    void commonSourceFolder();
    void estimate_data();
    void estimate();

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

private:
    QString Src(const QString& name) const { return m_dir.filePath("src/" + name); }
    QString Dest(const QString& name) const { return m_dir.filePath("dest/" + name); }
    void Existing(const QString& name);
    SRunSummary RunToEnd(CProcessController& dialog);

    QTemporaryDir m_dir;
    QString m_logText;
    int m_logWrites = 0;
};

void TestProcessController::initTestCase()
{
    SetUp();
    QVERIFY(m_dir.isValid());
    CProcessController::SetDefaultRunLogWriter([this](QWidget*, const QString& text) {
        ++m_logWrites;
        m_logText = text;
    });
}

void TestProcessController::init()
{
    QDir(m_dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.filePath("src")));
    QVERIFY(QDir().mkpath(m_dir.filePath("dest")));
    ResetProject(m_dir.filePath("dest"));
    CUserProfile::GetInstance()->Output.HideProcessing = true;
    m_logText.clear();
    m_logWrites = 0;
}

void TestProcessController::cleanupTestCase()
{
    CProcessController::SetDefaultRunLogWriter({});
    CListImages::DeleteInstance();
    CListFilters::DeleteInstance();
    CUserProfile::DeleteInstance();
    CFormatsEnum::DeleteInstance();
}

void TestProcessController::Existing(const QString& name)
{
    QFile f(Dest(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old");
}

SRunSummary TestProcessController::RunToEnd(CProcessController& dialog)
{
    QSignalSpy finished(&dialog, &CProcessController::RunFinished);
    if (!dialog.IsFinished())
        finished.wait(30000);
    return dialog.Summary();
}

void TestProcessController::threadCount_data()
{
    QTest::addColumn<int>("ideal");
    QTest::addColumn<int>("photos");
    QTest::addColumn<bool>("multicore");
    QTest::addColumn<bool>("single");
    QTest::addColumn<int>("threads");

    QTest::newRow("8 cores, 5 photos") << 8 << 5 << true << false << 5;
    QTest::newRow("8 cores, 100 photos") << 8 << 100 << true << false << 8;
    QTest::newRow("multicore off") << 8 << 100 << false << false << 1;
    QTest::newRow("single document") << 8 << 100 << true << true << 1;
    QTest::newRow("ideal 0") << 0 << 10 << true << false << 1;
    QTest::newRow("ideal 32") << 32 << 100 << true << false << 32;
    QTest::newRow("ideal 64 gives 1, not 32") << 64 << 100 << true << false << 1;
    QTest::newRow("no photos") << 8 << 0 << true << false << 1;
}

void TestProcessController::threadCount()
{
    QFETCH(int, ideal);
    QFETCH(int, photos);
    QFETCH(bool, multicore);
    QFETCH(bool, single);
    QFETCH(int, threads);
    QCOMPARE(CProcessController::ChooseThreadCount(ideal, photos, multicore, single), threads);
}

void TestProcessController::jobAssignment()
{
    QList<SImageRecord> photos;
    for (int k = 0; k < 9; ++k)
        photos.append(Record(QString("/p/%1.jpg").arg(k), k));
    const QList<QList<SImageRecord>> jobs = CProcessController::AssignJobs(photos, 3);
    QCOMPARE(jobs.size(), 3);
    const QList<QList<int>> expected{{0, 3, 6}, {1, 4, 7}, {2, 5, 8}};
    for (int z = 0; z < 3; ++z) {
        QList<int> got;
        for (const SImageRecord& r : jobs[z])
            got.append(r.ListIndex);
        QCOMPARE(got, expected[z]);
    }
}

void TestProcessController::formatTime_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "00:00";
    QTest::newRow("12 s") << qint64(12999) << "00:12";
    QTest::newRow("75 s") << qint64(75000) << "01:15";
    QTest::newRow("59:59") << qint64(3599999) << "59:59";
    QTest::newRow("1 h") << qint64(3725000) << "01:02:05";
}

void TestProcessController::formatTime()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(CProcessController::FormatTime(ms), text);
}

void TestProcessController::elapsedText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("seconds") << qint64(9300) << "9.3s";
    QTest::newRow("minutes") << qint64(309300) << "5:09.3s";
    QTest::newRow("hours") << qint64(3909300) << "1:05:09.3s";
    QTest::newRow("zero") << qint64(40) << "0.0s";
}

void TestProcessController::elapsedText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(CProcessController::ElapsedText(ms), text);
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

void TestProcessController::commonSourceFolder_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("common");
    QTest::newRow("siblings") << QStringList{"C:/Photos", "C:/Photos2"} << "C:";
    QTest::newRow("trip and home") << QStringList{"/p/2024/Trip", "/p/2024/Home"} << "/p/2024";
    QTest::newRow("case") << QStringList{"/p/A/x", "/P/a/y"} << "/p/A";
    QTest::newRow("nested") << QStringList{"/p/a", "/p/a/b"} << "/p/a";
    QTest::newRow("only the root") << QStringList{"/a/x", "/b/y"} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void TestProcessController::commonSourceFolder()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, common);
    QCOMPARE(CProcessController::CommonSourceFolder(folders), common);
}

void TestProcessController::estimate_data()
{
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("estimate");
    QTest::newRow("plain") << qint64(12000) << qint64(20) << qint64(40) << qint64(24000);
    // Operations shorter than a millisecond still give an estimate.
    QTest::newRow("fast operations") << qint64(10) << qint64(20) << qint64(4000) << qint64(2000);
    // Beyond 32 bits on the way.
    QTest::newRow("long run") << qint64(3600000) << qint64(1000) << qint64(1000000) << qint64(3600000000);
    QTest::newRow("nothing yet") << qint64(500) << qint64(0) << qint64(40) << qint64(0);
}

void TestProcessController::estimate()
{
    QFETCH(qint64, elapsed);
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(qint64, estimate);
    QCOMPARE(CProcessController::Estimate(elapsed, done, total), estimate);
}

void TestProcessController::hiddenRunCountsAndLog()
{
    CUserProfile::GetInstance()->UseMulticore = true;
    CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));
    QStringList photos;
    for (int i = 0; i < 5; ++i) {
        photos.append(Src(QString("h%1.jpg").arg(i)));
        if (i == 2)
            MakeGarbage(photos.last());
        else
            MakePhoto(photos.last());
    }
    SetPhotos(photos);

    CProcessController dialog;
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
    QCOMPARE(Entries(m_dir.filePath("dest")).size(), 4);

    QCOMPARE(m_logWrites, 1);
    QVERIFY(m_logText.startsWith("Process started at "));
    QVERIFY(m_logText.contains("Processing 5 images with 1 graphical filter(s) per image.\r\n\r\n"));
    QVERIFY(m_logText.contains(" - Failed to load " + photos[2] + "\r\n"));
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
    QStringList photos;
    for (int i = 0; i < 6; ++i) {
        const QString name = QString("m%1.jpg").arg(i);
        photos.append(Src(name));
        MakePhoto(photos.last());
        Existing(name);
    }
    SetPhotos(photos);

    int asked = 0;
    CProcessController dialog;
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
    QStringList photos;
    for (int i = 0; i < 4; ++i) {
        photos.append(Src(QString("p%1.jpg").arg(i)));
        MakePhoto(photos.last());
    }
    SetPhotos(photos);
    CUserProfile::GetInstance()->Output.HideProcessing = false;

    CProcessController dialog;
    auto* pause = dialog.findChild<QPushButton*>("buttonPause");
    QVERIFY(pause);
    pause->click();
    QCOMPARE(pause->text(), QString("Resume"));
    QTest::qWait(300);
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
    p->CustomProfile = m_dir.filePath("none.icc");
    SetPhotos({});

    CProcessController dialog;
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

QTEST_MAIN(TestProcessController)
#include "tst_processcontroller.moc"
