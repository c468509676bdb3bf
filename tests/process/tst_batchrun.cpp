// The batch run without any window: real photos, real workers, the run's signals and answers.
#include "process/ProcessRunSupport.h"

#include "engine/memory/PixelLimits.h"
#include "model/Utils.h"
#include "platform/TempFolder.h"
#include "process/BatchRun.h"
#include "process/RunLog.h"
#include "support/DeclaredSizes.h"
#include "support/MadePhotos.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace ProcessRun;

namespace {

const QByteArray bom("\xEF\xBB\xBF", 3);

// Collects what a run reports.
struct SWatch
{
    QStringList Screen;
    QStringList Questions;
    QStringList Folders;
    QStringList Notices;
    QString SavedText;
    int Saves = 0;
    int Photos = 0;
    qint64 Operations = 0;
    bool ProcessingBeforeFinished = false;
    int Finished = 0;

    explicit SWatch(CBatchRun& run)
    {
        QObject::connect(&run, &CBatchRun::ScreenLine, &run, [this](const QString& t) { Screen << t; });
        QObject::connect(&run, &CBatchRun::PhotoDone, &run, [this](int done, int) { Photos = done; });
        QObject::connect(&run, &CBatchRun::OperationDone, &run, [this](qint64 done, qint64) { Operations = done; });
        QObject::connect(&run, &CBatchRun::OpenOutputFolder, &run, [this](const QString& f) { Folders << f; });
        QObject::connect(&run, &CBatchRun::GhostscriptNotice, &run, [this](const QString& e) { Notices << e; });
        QObject::connect(&run, &CBatchRun::LogSaved, &run, [this](const QString& text, const QStringList& failed) {
            QVERIFY(failed.isEmpty());
            ++Saves;
            SavedText = text;
        });
        QObject::connect(&run, &CBatchRun::ProcessingFinished, &run, [this] { ProcessingBeforeFinished = Finished == 0; });
        QObject::connect(&run, &CBatchRun::Finished, &run, [this] { ++Finished; });
    }
};

bool WaitForEnd(CBatchRun& run, int boundMs = 30000)
{
    if (run.IsFinished())
        return true;
    QSignalSpy finished(&run, &CBatchRun::Finished);
    return finished.wait(boundMs);
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}

class TestBatchRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void runsAndLogsWithoutWindow();
    void failedPhotoSaysWhy_data();
    void failedPhotoSaysWhy();
    void turnedPhotosComeOutUpright();
    void overwriteAnswers_data();
    void overwriteAnswers();
    void stopEndsPendingQuestion_data();
    void stopEndsPendingQuestion();
    void destroyingEndsPendingQuestion();
    void pausedTimeDoesNotCount();
    void closeSteps_data();
    void closeSteps();
    void outputFolderOnce_data();
    void outputFolderOnce();
    void interruptedMailComposesNothing();
    void waitingWorkerHoldsBackNoPhoto();

private:
    QString Src(const QString& name) const { return m_run.Src(name); }
    QString Dest(const QString& name) const { return m_run.Dest(name); }
    void Existing(const QString& name) { m_run.Existing(name); }
    // Two photos to resize, the output of the first already there: a run asks about it.
    void PrepareQuestionedRun()
    {
        CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));
        MakePhoto(Src("a.jpg"));
        MakePhoto(Src("b.jpg"));
        Existing("a.jpg");
        SetPhotos({Src("a.jpg"), Src("b.jpg")});
    }

    SRunFolders m_run;
};

void TestBatchRun::initTestCase()
{
    SetUp();
    QVERIFY(m_run.Dir.isValid());
}

void TestBatchRun::init()
{
    m_run.Reset();
    QFile::remove(RunLog::MainLogPath());
}

void TestBatchRun::cleanupTestCase()
{
    CListImages::DeleteInstance();
    CListFilters::DeleteInstance();
    CUserProfile::DeleteInstance();
    CFormatsEnum::DeleteInstance();
}

// The whole road without a window: workers, counts, screen and file log, the log file.
void TestBatchRun::runsAndLogsWithoutWindow()
{
    CUserProfile::GetInstance()->UseMulticore = true;
    CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));
    const QStringList photos = m_run.Photos("h", 5, 2);

    CBatchRun run;
    SWatch watch(run);
    QCOMPARE(run.PhotoCount(), 5);
    QCOMPARE(run.TotalOperations(), qint64(15));
    QVERIFY(!run.IsFinished());
    run.Start();
    QVERIFY(WaitForEnd(run));

    const SRunSummary s = run.Summary();
    QVERIFY(s.Finished);
    QCOMPARE(s.Photos, 5);
    QCOMPARE(s.PhotosDone, 4);
    QCOMPARE(s.Errors, 1);
    QVERIFY(!s.Interrupted);
    QCOMPARE(s.OutputFiles.size(), 5);
    QCOMPARE(watch.Photos, 4);
    QCOMPARE(watch.Operations, qint64(12)); // the broken photo reports none
    QCOMPARE(watch.Finished, 1);
    QVERIFY(watch.ProcessingBeforeFinished);
    QCOMPARE(Entries(m_run.Dir.filePath("dest")).size(), 4);

    // The screen has the header, the failure and the summary, not the per-photo results.
    QCOMPARE(watch.Screen.first(), QString("Processing 5 images with 1 graphical filter(s) per image.\r\n"));
    QVERIFY(watch.Screen.contains(" - Failed to load " + ElideText(photos[2], 32, true) + GarbageReason));
    QVERIFY(watch.Screen.contains("Warning: Process completed with 1 errors. For details see the log above."));
    QVERIFY(watch.Screen.last().startsWith("Time elapsed: "));
    QVERIFY(watch.Screen.filter(" - Processed ").isEmpty());

    // The file text: saved once, on disk in front of nothing, with the separator.
    QCOMPARE(watch.Saves, 1);
    QCOMPARE(watch.SavedText, run.RunLogText());
    QVERIFY(watch.SavedText.startsWith("Process started at "));
    QCOMPARE(watch.SavedText.count(" - Processed "), 4);
    QVERIFY(watch.SavedText.contains(" - Failed to load " + photos[2] + GarbageReason + "\r\n"));
    QVERIFY(watch.SavedText.endsWith(RunLog::Separator));
    QCOMPARE(ReadAll(RunLog::MainLogPath()), bom + watch.SavedText.toUtf8());
}

// Photos the camera stored on their side are shrunk (decoded at reduced size), written upright
// and marked so, on several workers.
// A photo that fails to load says why on its line of the run log and of the screen: the pixel
// memory it would need, what is wrong with its structure, or ImageMagick's message.
namespace {

// An uncompressed TIFF cut to its first tenth: its directory lies past the end.
QByteArray CutTiff()
{
    Magick::Image image(Magick::Geometry(200, 150), Magick::Color("red"));
    image.read("gradient:red-blue");
    image.resize(Magick::Geometry("200x150!"));
    image.compressType(Magick::NoCompression);
    image.magick("TIFF");
    Magick::Blob blob;
    image.write(&blob);
    return QByteArray(static_cast<const char*>(blob.data()), qsizetype(blob.length() / 10));
}

}

void TestBatchRun::failedPhotoSaysWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");       // empty: a photo of 2000 x 1500 pixels
    QTest::addColumn<int>("budgetMiB");          // 0: the batch's own budget
    QTest::addColumn<QString>("reason");         // a pattern for the end of the line
    const QByteArray garbage = QByteArray("this is not a picture at all ").repeated(20);

    QTest::newRow("more than the pixel memory") << "large.png" << QByteArray() << 8
                                                << ": needs \\d+ MiB of pixel memory, the batch may use 8 MiB";
    QTest::newRow("PNG chunk past the end") << "cut.png" << DeclaredSizes::PngChunkPastTheEnd("IDAT", 32768) << 0
                                            << ": PNG chunk IDAT declares 32768 bytes, past the end of the file";
    QTest::newRow("GIF that cannot hold its pixels")
        << "few-bytes.gif" << DeclaredSizes::GifPicture(16000, 16000, 180) << 0
        << ": GIF picture of 16000 x 16000 pixels holds 180 bytes of picture data, at most 115440 pixels";
    // ImageMagick's message without the program's name, the file's name or its source file.
    QTest::newRow("not a JPEG") << "garbage.jpg" << garbage << 0 << QRegularExpression::escape(GarbageReason);
    QTest::newRow("not a PNG") << "garbage.png" << garbage << 0 << ": improper image header";
    // libtiff names the file in front of its message: the line names it already, and under a
    // long path the reason's cap would leave nothing else.
    QTest::newRow("TIFF cut short under a long path")
        << QString(140, 'a') + "/" + QString(140, 'b') + "/cut.tif" << CutTiff() << 0
        << ": Can not read TIFF directory count\\. `TIFFFetchDirectory'";
}

void TestBatchRun::failedPhotoSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, budgetMiB);
    QFETCH(QString, reason);

    const QString good = Src("good.jpg");
    MakePhoto(good);
    const QString failing = Src(name);
    QVERIFY(QDir().mkpath(QFileInfo(failing).absolutePath()));
    if (bytes.isEmpty())
        MakePhoto(failing, 2000, 1500);
    else
        QVERIFY(TestSupport::writeFile(failing, bytes));
    SetPhotos({good, failing});
    // A filter, so that no photo is copied unchanged without being read.
    CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));
    if (budgetMiB > 0)
        qputenv(PixelLimits::BudgetVariable, QByteArray::number(budgetMiB));
    const auto budget = qScopeGuard([] { qunsetenv(PixelLimits::BudgetVariable); });

    CBatchRun run;
    SWatch watch(run);
    run.Start();
    QVERIFY(WaitForEnd(run, 60000));
    QCOMPARE(run.Summary().Errors, 1);
    QVERIFY2(watch.SavedText.contains(" - Processed " + good + "\r\n"), qPrintable(watch.SavedText));
    const QRegularExpression fileLine("\r\n - Failed to load " + QRegularExpression::escape(failing) + reason + "\r\n");
    QVERIFY2(watch.SavedText.contains(fileLine), qPrintable(watch.SavedText));
    const QRegularExpression screenLine("^ - Failed to load " + QRegularExpression::escape(ElideText(failing, 32, true))
                                        + reason + "$");
    QCOMPARE(watch.Screen.filter(screenLine).size(), 1);
}

void TestBatchRun::turnedPhotosComeOutUpright()
{
    CUserProfile::GetInstance()->UseMulticore = true;
    SFilterRecord width = ResizeFilter(600, 0);   // 600 wide, the height kept in proportion
    width.Values[2] = 1;
    width.Values[3] = 1;
    CListFilters::GetInstance()->Filters.append(width);
    const QList<QPair<QString, QSize>> photos{{"orient6-portrait", QSize(600, 900)},
                                              {"orient8-landscape", QSize(600, 400)},
                                              {"orient3-portrait", QSize(600, 900)},
                                              {"orient1-portrait", QSize(600, 900)}};
    QStringList paths;
    for (const auto& photo : photos) {
        paths.append(m_run.Src(photo.first + ".jpg"));
        QVERIFY(QFile::copy(TestSupport::dataFile("orientation/" + photo.first + ".jpg"), paths.last()));
    }
    SetPhotos(paths);
    CBatchRun run;
    run.Start();
    QVERIFY(WaitForEnd(run));
    QCOMPARE(run.Summary().Errors, 0);
    for (const auto& photo : photos) {
        const QString out = m_run.Dest(photo.first + ".jpg");
        QCOMPARE(PixelSize(out), photo.second);
        Magick::Image written;
        written.ping(QFile::encodeName(out).constData());
        QCOMPARE(QString::fromStdString(written.attribute("EXIF:Orientation")), QStringLiteral("1"));
    }
}

void TestBatchRun::overwriteAnswers_data()
{
    QTest::addColumn<QString>("listener");   // "answers", "none" or "notifications off"
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("replaced");
    QTest::addColumn<int>("renamed");
    QTest::addColumn<bool>("interrupted");
    QTest::newRow("yes to all: asked once") << "answers" << int(OverwriteYesAll) << 1 << 6 << 0 << false;
    QTest::newRow("no to all: asked once") << "answers" << int(OverwriteNoAll) << 1 << 0 << 0 << false;
    QTest::newRow("abort stops every worker") << "answers" << int(OverwriteAbort) << 1 << 0 << 0 << true;
    QTest::newRow("yes: asked for each") << "answers" << int(OverwriteYes) << 6 << 6 << 0 << false;
    QTest::newRow("rename: written beside") << "answers" << int(OverwriteRename) << 6 << 0 << 6 << false;
    QTest::newRow("an answer out of range keeps the file") << "answers" << 17 << 6 << 0 << 0 << false;
    // Nobody to ask: the existing files are kept.
    QTest::newRow("nobody listens") << "none" << 0 << 0 << 0 << 0 << false;
    QTest::newRow("notifications off: replaced unasked") << "notifications off" << 0 << 0 << 6 << 0 << false;
}

void TestBatchRun::overwriteAnswers()
{
    QFETCH(QString, listener);
    QFETCH(int, answer);
    QFETCH(int, asked);
    QFETCH(int, replaced);
    QFETCH(int, renamed);
    QFETCH(bool, interrupted);

    CUserProfile::GetInstance()->UseMulticore = true;
    CUserProfile::GetInstance()->Output.DisableNotifications = listener == "notifications off";
    CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));
    m_run.Photos("m", 6);
    for (int i = 0; i < 6; ++i)
        Existing(QString("m%1.jpg").arg(i));

    CBatchRun run;
    int questions = 0;
    if (listener != "none") {
        connect(&run, &CBatchRun::OverwriteQuestion, this, [&](const QString& path, int worker) {
            ++questions;
            QString newPath = path;
            newPath.replace(".jpg", " renamed.jpg");
            run.AnswerOverwrite(worker, answer, newPath);
        });
    }
    SWatch watch(run);
    run.Start();
    QVERIFY(WaitForEnd(run));
    const SRunSummary s = run.Summary();
    QCOMPARE(questions, asked);
    QCOMPARE(s.Interrupted, interrupted);
    int changed = 0, besides = 0;
    for (int i = 0; i < 6; ++i) {
        changed += ReadAll(Dest(QString("m%1.jpg").arg(i))) != "old" ? 1 : 0;
        besides += PixelSize(Dest(QString("m%1 renamed.jpg").arg(i))) == QSize(8, 6) ? 1 : 0;
    }
    QCOMPARE(changed, replaced);
    QCOMPARE(besides, renamed);
    QCOMPARE(watch.SavedText.contains("Process interrupted by the user."), interrupted);
    QCOMPARE(watch.Saves, 1);
    if (replaced)
        QCOMPARE(watch.SavedText.count(" - Processed and replaced "), replaced);
    if (renamed)
        QCOMPARE(watch.SavedText.count(" - Processed and renamed "), renamed);
}

void TestBatchRun::stopEndsPendingQuestion_data()
{
    QTest::addColumn<QString>("line");   // the program's Interrupt line; empty: the user's Stop
    QTest::newRow("the user stops") << QString();
    QTest::newRow("the program has to end") << "Process interrupted by SIGTERM.";
}

// The user stops, or the program has to end (a signal), while a worker's question is open and
// nobody answers it: the run ends. A run the program ended did not complete: its log says
// nothing of completion and ends with the line given, after the time elapsed.
void TestBatchRun::stopEndsPendingQuestion()
{
    QFETCH(QString, line);
    PrepareQuestionedRun();

    CBatchRun run;
    SWatch watch(run);
    QSignalSpy question(&run, &CBatchRun::OverwriteQuestion);
    run.Start();
    QVERIFY(question.wait(10000));
    QCOMPARE(run.CloseStep(), CBatchRun::ECloseStep::AskStopProcessing);
    if (line.isEmpty())
        run.Stop();
    else
        run.Interrupt(line);
    QVERIFY(WaitForEnd(run));
    // A late answer finds nobody waiting.
    run.AnswerOverwrite(question.first().at(1).toInt(), OverwriteYes, Dest("a.jpg"));
    const SRunSummary s = run.Summary();
    QVERIFY(s.Interrupted);
    QCOMPARE(s.PhotosDone, 0);
    QCOMPARE(ReadAll(Dest("a.jpg")), QByteArray("old"));
    QVERIFY(!QFileInfo::exists(Dest("b.jpg")));
    QCOMPARE(run.CloseStep(), CBatchRun::ECloseStep::Close);
    QCOMPARE(watch.Saves, 1);
    if (line.isEmpty()) {
        QVERIFY(watch.SavedText.contains("Process interrupted by the user."));
        return;
    }
    QVERIFY2(!watch.SavedText.contains("Process completed"), qPrintable(watch.SavedText));
    const QRegularExpression end("\r\nTime elapsed: [^\r\n]+\r\n" + QRegularExpression::escape(line)
                                 + "\r\n\r\n----------\r\n\r\n$");
    QVERIFY2(watch.SavedText.contains(end), qPrintable(watch.SavedText));
}

// Closing the window destroys the run with a question still open: nothing waits forever.
void TestBatchRun::destroyingEndsPendingQuestion()
{
    MakePhoto(Src("a.jpg"));
    Existing("a.jpg");
    SetPhotos({Src("a.jpg")});

    auto run = std::make_unique<CBatchRun>();
    QSignalSpy question(run.get(), &CBatchRun::OverwriteQuestion);
    run->Start();
    QVERIFY(question.wait(10000));
    run.reset();
    QCOMPARE(ReadAll(Dest("a.jpg")), QByteArray("old"));
}

void TestBatchRun::pausedTimeDoesNotCount()
{
    m_run.Photos("p", 4);

    QElapsedTimer wall;
    CBatchRun run;
    QVERIFY(!run.CanPause());
    wall.start();
    run.Start();
    QVERIFY(run.CanPause());
    run.Pause();
    QVERIFY(run.IsPaused());
    const qint64 atPause = run.ElapsedMs();
    QTRY_VERIFY(run.WorkersHeld());
    // 300 ms held: the time that must not count.
    QTest::qWait(300);
    QCOMPARE(run.ElapsedMs(), atPause);
    QVERIFY(!run.IsFinished());
    run.Resume();
    QVERIFY(!run.IsPaused());
    QVERIFY(WaitForEnd(run));
    const SRunSummary s = run.Summary();
    QCOMPARE(s.PhotosDone, 4);
    QVERIFY(!s.Interrupted);
    QVERIFY2(s.ElapsedMs <= wall.elapsed() - 300, qPrintable(QString::number(s.ElapsedMs)));
    QVERIFY(!run.CanPause());
}

void TestBatchRun::closeSteps_data()
{
    QTest::addColumn<bool>("hide");
    QTest::addColumn<bool>("monitorSilent");
    QTest::addColumn<int>("whileRunning");
    QTest::newRow("shown run asks") << false << false << int(CBatchRun::ECloseStep::AskStopProcessing);
    QTest::newRow("hidden run goes on") << true << false << int(CBatchRun::ECloseStep::Ignore);
    QTest::newRow("silent monitor run goes on") << false << true << int(CBatchRun::ECloseStep::Ignore);
}

void TestBatchRun::closeSteps()
{
    QFETCH(bool, hide);
    QFETCH(bool, monitorSilent);
    QFETCH(int, whileRunning);
    CUserProfile* p = CUserProfile::GetInstance();
    p->Output.HideProcessing = hide;
    p->Silent = monitorSilent;
    p->Monitor.SilentMode = monitorSilent;
    // An unanswered question holds the run in its processing.
    MakePhoto(Src("a.jpg"));
    Existing("a.jpg");
    SetPhotos({Src("a.jpg")});

    CBatchRun run;
    QSignalSpy question(&run, &CBatchRun::OverwriteQuestion);
    run.Start();
    if (!monitorSilent) // a silent run never asks
        QVERIFY(question.wait(10000));
    if (!run.IsFinished())
        QCOMPARE(int(run.CloseStep()), whileRunning);
    run.Stop();
    QVERIFY(WaitForEnd(run));
    QCOMPARE(run.CloseStep(), CBatchRun::ECloseStep::Close);
    p->Silent = false;
}

void TestBatchRun::outputFolderOnce_data()
{
    QTest::addColumn<bool>("hide");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("opened");
    QTest::newRow("asked for") << false << true << 1;
    QTest::newRow("not asked for") << false << false << 0;
    QTest::newRow("hidden run") << true << true << 0;
}

// Every worker reports its folder; the run passes the first on, once, when asked to.
void TestBatchRun::outputFolderOnce()
{
    QFETCH(bool, hide);
    QFETCH(bool, open);
    QFETCH(int, opened);
    CUserProfile* p = CUserProfile::GetInstance();
    p->UseMulticore = true;
    p->Output.HideProcessing = hide;
    p->Output.OpenOutputFolder = open;
    m_run.Photos("f", 4);

    CBatchRun run;
    SWatch watch(run);
    run.Start();
    QVERIFY(WaitForEnd(run));
    QCOMPARE(watch.Folders.size(), opened);
    if (opened)
        QCOMPARE(watch.Folders.first(), m_run.Dir.filePath("dest"));
    QCOMPARE(run.IsHiddenRun(), hide);
}

// Stopped before the end, an e-mail run composes no mail; the log is saved all the same.
void TestBatchRun::interruptedMailComposesNothing()
{
    CUserProfile* p = CUserProfile::GetInstance();
    p->Output.Destination = 2;
    p->Output.SaveOnDiskMail = true;
    MakePhoto(Src("a.jpg"));
    Existing("a.jpg");
    SetPhotos({Src("a.jpg")});
    const QString temp = Platform::GlimmersetTempFolder();
    QDir(temp).removeRecursively();

    CBatchRun run;
    int mailQuestions = 0;
    run.AskDeleteMailFiles = [&](const QString&) {
        ++mailQuestions;
        return true;
    };
    run.TellMailFailed = [&](const QString&) { ++mailQuestions; };
    connect(&run, &CBatchRun::OverwriteQuestion, this,
            [&run](const QString& path, int worker) { run.AnswerOverwrite(worker, OverwriteAbort, path); });
    SWatch watch(run);
    run.Start();
    QVERIFY(WaitForEnd(run));
    QVERIFY(run.Summary().Interrupted);
    QCOMPARE(mailQuestions, 0);
    QVERIFY(QDir(temp).entryList({"*.eml"}, QDir::Files).isEmpty());
    QCOMPARE(watch.Saves, 1);
}

// A worker that waits for an answer holds back no other photo: the free workers take every
// other photo of the list, also those a fixed share would have left to the waiting worker.
void TestBatchRun::waitingWorkerHoldsBackNoPhoto()
{
    CUserProfile::GetInstance()->UseMulticore = true;
    const int workers = qMax(2, QThread::idealThreadCount());
    if (QThread::idealThreadCount() < 2)
        QSKIP("one core: a batch runs one worker");
    CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));
    const QStringList photos = m_run.Photos("q", 3 * workers);
    Existing("q0.jpg");

    CBatchRun run;
    SWatch watch(run);
    QSignalSpy question(&run, &CBatchRun::OverwriteQuestion);
    run.Start();
    QVERIFY(question.wait(10000));
    // Every other photo is written while the question is open (the bound only ends a hang).
    for (int i = 1; i < photos.size(); ++i)
        QTRY_VERIFY_WITH_TIMEOUT(PixelSize(Dest(QString("q%1.jpg").arg(i))) == QSize(8, 6), 30000);
    QCOMPARE(ReadAll(Dest("q0.jpg")), QByteArray("old"));
    QVERIFY(!run.IsProcessingFinished());

    run.AnswerOverwrite(question.first().at(1).toInt(), OverwriteYes, Dest("q0.jpg"));
    QVERIFY(WaitForEnd(run));
    const SRunSummary s = run.Summary();
    QCOMPARE(s.PhotosDone, int(photos.size()));
    QCOMPARE(s.Errors, 0);
    QCOMPARE(PixelSize(Dest("q0.jpg")), QSize(8, 6));
    for (const QString& photo : photos)
        QCOMPARE(watch.SavedText.count(" - Processed " + photo + "\r\n")
                     + watch.SavedText.count(" - Processed and replaced " + photo + "\r\n"),
                 1);
}

QTEST_GUILESS_MAIN(TestBatchRun)
#include "tst_batchrun.moc"
