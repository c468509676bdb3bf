#include "ProcessRunSupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace ProcessRun;

// Existing outputs: the handshake with the run object (answers 0 to 5 from a scripted
// answerer), standing answers, a stop while the question is open, and silent script runs.
class TestProcessThreadOverwrite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void answers_data();
    void answers();
    void decidedAnswerAsksNobody_data();
    void decidedAnswerAsksNobody();
    void renameToReservedNameIsMadeUnique();
    void yesToAllAnsweredOnceForTwoWorkers();
    void stopDuringPendingPrompt();
    void silentRunRenames();
    void monitorOverwrite();
    void monitorContinuesNumbering();
    void singleDocumentRefused();
    void linksInOutputFolderAreReplaced_data();
    void linksInOutputFolderAreReplaced();

private:
    QString Src(const QString& name) const { return m_dir.filePath("src/" + name); }
    QString Dest(const QString& name) const { return m_dir.filePath("dest/" + name); }
    void Existing(const QString& name);

    QTemporaryDir m_dir;
};

void TestProcessThreadOverwrite::initTestCase()
{
    SetUp();
    QVERIFY(m_dir.isValid());
}

void TestProcessThreadOverwrite::init()
{
    QDir(m_dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.filePath("src")));
    QVERIFY(QDir().mkpath(m_dir.filePath("dest")));
    ResetProject(m_dir.filePath("dest"));
    // A filter makes every photo a real write, not a copy.
    CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));
}

void TestProcessThreadOverwrite::cleanupTestCase()
{
    CListImages::DeleteInstance();
    CListFilters::DeleteInstance();
    CUserProfile::DeleteInstance();
    CFormatsEnum::DeleteInstance();
}

void TestProcessThreadOverwrite::Existing(const QString& name)
{
    QFile f(Dest(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old " + name.toUtf8());
}

void TestProcessThreadOverwrite::answers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("prompts");
    QTest::addColumn<bool>("aReplaced");
    QTest::addColumn<bool>("bReplaced");
    QTest::addColumn<QStringList>("fileLines");

    const QString a = "a.jpg", b = "b.jpg";
    QTest::newRow("0 abort") << 0 << 1 << false << false << QStringList();
    QTest::newRow("1 yes") << 1 << 2 << true << true
                           << QStringList{"Processed and replaced a", "Processed and replaced b"};
    QTest::newRow("2 yes to all") << 2 << 1 << true << true
                                  << QStringList{"Processed and replaced a", "Processed and replaced b"};
    QTest::newRow("3 no") << 3 << 2 << false << false << QStringList{"Skipped a", "Skipped b"};
    QTest::newRow("4 no to all") << 4 << 1 << false << false << QStringList{"Skipped a", "Skipped b"};
    QTest::newRow("5 rename") << 5 << 2 << false << false
                              << QStringList{"Processed and renamed a", "Processed and renamed b"};
}

void TestProcessThreadOverwrite::answers()
{
    QFETCH(int, answer);
    QFETCH(int, prompts);
    QFETCH(bool, aReplaced);
    QFETCH(bool, bReplaced);
    QFETCH(QStringList, fileLines);

    MakePhoto(Src("a.jpg"));
    MakePhoto(Src("b.jpg"));
    MakePhoto(Src("c.jpg"));
    Existing("a.jpg");
    Existing("b.jpg");
    SetPhotos({Src("a.jpg"), Src("b.jpg"), Src("c.jpg")});

    CWorkerRun run;
    run.Answerer = [answer](CProcessThread*, QString& path) {
        if (answer == OverwriteRename)
            path.replace(".jpg", " renamed.jpg");
        return answer;
    };
    QVERIFY(run.Run());
    QCOMPARE(run.Prompts.size(), prompts);
    QCOMPARE(run.Prompts.first(), Dest("a.jpg"));
    QCOMPARE(Bytes(Dest("a.jpg")) == "old a.jpg", !aReplaced);
    QCOMPARE(Bytes(Dest("b.jpg")) == "old b.jpg", !bReplaced);
    QCOMPARE(PixelSize(Dest("a.jpg")).isValid(), aReplaced);

    QStringList expected;
    for (const QString& line : fileLines) {
        const int blank = line.lastIndexOf(' ');
        expected.append(" - " + line.left(blank) + " " + Src(line.mid(blank + 1) + ".jpg"));
    }
    if (answer != OverwriteAbort)
        expected.append(" - Processed " + Src("c.jpg"));
    QCOMPARE(run.File, expected);

    if (answer == OverwriteAbort) {
        // The run ends: nothing written, no line, the question was the last thing.
        QVERIFY(!QFileInfo::exists(Dest("c.jpg")));
        QCOMPARE(run.Written(), 0);
    } else {
        QVERIFY(QFileInfo::exists(Dest("c.jpg")));
    }
    if (answer == OverwriteRename) {
        QCOMPARE(PixelSize(Dest("a renamed.jpg")), QSize(8, 6));
        QCOMPARE(PixelSize(Dest("b renamed.jpg")), QSize(8, 6));
        QCOMPARE(run.OutputFiles, (QStringList{Dest("a renamed.jpg"), Dest("b renamed.jpg"), Dest("c.jpg")}));
    }
}

void TestProcessThreadOverwrite::decidedAnswerAsksNobody_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("line");
    QTest::newRow("kept") << int(OverwriteNo) << "Skipped";
    QTest::newRow("replaced") << int(OverwriteYesAll) << "Processed and replaced";
}

// A run with nobody to ask knows its answer before it starts: no photo waits for a question
// (nobody answers here, so one that asked would wait for ever).
void TestProcessThreadOverwrite::decidedAnswerAsksNobody()
{
    QFETCH(int, answer);
    QFETCH(QString, line);

    QStringList photos;
    for (int i = 0; i < 20; ++i) {
        photos.append(Src(QString("p%1.jpg").arg(i)));
        MakePhoto(photos.last());
        Existing(QString("p%1.jpg").arg(i));
    }
    MakePhoto(Src("fresh.jpg"));
    photos.append(Src("fresh.jpg"));
    SetPhotos(photos);

    CWorkerRun run;
    run.Create(2);
    for (auto& worker : run.Workers)
        worker->DecidedAnswer = answer;
    run.Start();
    QVERIFY(run.Wait());
    QCOMPARE(run.Prompts, QStringList());
    const bool kept = answer == OverwriteNo;
    QCOMPARE(run.FileLinesWith(line), 20);
    QCOMPARE(run.File.size(), 21);
    QVERIFY(run.File.contains(" - Processed " + Src("fresh.jpg")));
    QCOMPARE(Bytes(Dest("p7.jpg")) == "old p7.jpg", kept);
    QCOMPARE(PixelSize(Dest("fresh.jpg")), QSize(8, 6));
}

void TestProcessThreadOverwrite::renameToReservedNameIsMadeUnique()
{
    // The user renames a's output to the name c's output has reserved (not yet written).
    MakePhoto(Src("a.jpg"));
    MakePhoto(Src("c.jpg"));
    Existing("a.jpg");
    SetPhotos({Src("a.jpg"), Src("c.jpg")});

    CWorkerRun run;
    run.ReservedNames.append(Dest("c.jpg"));
    run.Answerer = [this](CProcessThread*, QString& path) {
        path = Dest("c.jpg");
        return int(OverwriteRename);
    };
    QVERIFY(run.Run());
    QCOMPARE(PixelSize(Dest("c (2).jpg")), QSize(8, 6));
    QCOMPARE(Bytes(Dest("a.jpg")), QByteArray("old a.jpg"));
    QVERIFY(run.OutputFiles.contains(Dest("c (2).jpg")));
}

void TestProcessThreadOverwrite::yesToAllAnsweredOnceForTwoWorkers()
{
    QStringList photos;
    for (int i = 0; i < 6; ++i) {
        const QString name = QString("m%1.jpg").arg(i);
        MakePhoto(Src(name));
        Existing(name);
        photos.append(Src(name));
    }
    SetPhotos(photos);

    CWorkerRun run;
    run.Answerer = [&run](CProcessThread*, QString&) {
        // What the run object does for Yes to All: every worker overwrites from now on.
        for (auto& w : run.Workers)
            w->OverwriteAll = true;
        return int(OverwriteYesAll);
    };
    QVERIFY(run.Run(2));
    QCOMPARE(run.Prompts.size(), 1);
    QCOMPARE(run.FileLinesWith("Processed and replaced"), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(PixelSize(Dest(QString("m%1.jpg").arg(i))), QSize(8, 6));
}

void TestProcessThreadOverwrite::stopDuringPendingPrompt()
{
    MakePhoto(Src("a.jpg"));
    MakePhoto(Src("b.jpg"));
    Existing("a.jpg");
    SetPhotos({Src("a.jpg"), Src("b.jpg")});

    CWorkerRun run;
    // The question stays open; the user stops the run instead of answering.
    run.Answerer = [](CProcessThread* w, QString&) {
        w->StopRequested = true;
        return -1;
    };
    QVERIFY(run.Run());
    QCOMPARE(run.Prompts.size(), 1);
    QVERIFY(!run.Workers[0]->WaitingForAnswer);
    QCOMPARE(Bytes(Dest("a.jpg")), QByteArray("old a.jpg"));
    QVERIFY(!QFileInfo::exists(Dest("b.jpg")));
    QCOMPARE(run.File, QStringList());
    QCOMPARE(run.Written(), 0);
}

void TestProcessThreadOverwrite::silentRunRenames()
{
    CUserProfile::GetInstance()->Silent = true;
    MakePhoto(Src("a.jpg"));
    Existing("a.jpg");
    Existing("a (2).jpg");
    SetPhotos({Src("a.jpg")});

    CWorkerRun run;
    QVERIFY(run.Run());
    QCOMPARE(run.Prompts.size(), 0);
    QCOMPARE(Bytes(Dest("a.jpg")), QByteArray("old a.jpg"));
    QCOMPARE(Bytes(Dest("a (2).jpg")), QByteArray("old a (2).jpg"));
    QCOMPARE(PixelSize(Dest("a (3).jpg")), QSize(8, 6));
    QCOMPARE(run.OutputFiles, QStringList{Dest("a (3).jpg")});
    QCOMPARE(run.File, QStringList{" - Processed " + Src("a.jpg")});
}

void TestProcessThreadOverwrite::monitorOverwrite()
{
    CUserProfile* p = CUserProfile::GetInstance();
    p->Silent = true;
    p->MonitorMode = true;
    p->Monitor.Overwrite = true;
    MakePhoto(Src("a.jpg"));
    Existing("a.jpg");
    SetPhotos({Src("a.jpg")});

    CWorkerRun run;
    QVERIFY(run.Run());
    QCOMPARE(run.Prompts.size(), 0);
    QCOMPARE(PixelSize(Dest("a.jpg")), QSize(8, 6));
    QCOMPARE(Entries(m_dir.filePath("dest")), QStringList{"a.jpg"});
    QCOMPARE(run.File, QStringList{" - Processed " + Src("a.jpg")});
}

void TestProcessThreadOverwrite::monitorContinuesNumbering()
{
    CUserProfile* p = CUserProfile::GetInstance();
    p->Silent = true;
    p->MonitorMode = true;
    p->Monitor.PicCount = 5;
    p->Rename.Pattern = "shot [Counter].[Extension]";
    p->Rename.FirstNumber = 100;
    p->Rename.Step = 2;
    p->Rename.Digits = 3;
    MakePhoto(Src("a.jpg"));
    MakePhoto(Src("b.jpg"));
    SetPhotos({Src("a.jpg"), Src("b.jpg")});

    CWorkerRun run;
    QVERIFY(run.Run());
    // Five photos were numbered 100, 102 ... 108 before: this run goes on at 110.
    QCOMPARE(Entries(m_dir.filePath("dest")), (QStringList{"shot 110.jpg", "shot 112.jpg"}));
}

void TestProcessThreadOverwrite::singleDocumentRefused()
{
    CUserProfile* p = CUserProfile::GetInstance();
    p->Output.Multipage = true;
    p->Output.OutputFormat = "TIF";
    p->Rename.Extension = "tif";
    MakePhoto(Src("a.jpg"));
    MakePhoto(Src("b.jpg"));
    Existing("a.tif");
    SetPhotos({Src("a.jpg"), Src("b.jpg")});

    CWorkerRun run;
    QStringList opened;
    run.Answerer = [](CProcessThread*, QString&) { return int(OverwriteNo); };
    run.Create(1);
    QObject::connect(run.Workers[0].get(), &CProcessThread::OpenOutputFolder, &run.Context,
                     [&opened](QString f) { opened.append(f); });
    run.Start();
    QVERIFY(run.Wait());
    QCOMPARE(run.Prompts.size(), 1);
    QCOMPARE(Bytes(Dest("a.tif")), QByteArray("old a.tif"));
    QCOMPARE(run.File, QStringList{" - Skipped " + Src("a.jpg")});
    QCOMPARE(opened, QStringList());
}


void TestProcessThreadOverwrite::linksInOutputFolderAreReplaced_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<bool>("dangling");
    QTest::addColumn<int>("answer");
    QTest::newRow("copy over a link to a read-only file") << true << false << int(OverwriteYes);
    QTest::newRow("write over a link to a read-only file") << false << false << int(OverwriteYes);
    QTest::newRow("copy over a dangling link") << true << true << int(OverwriteYes);
    QTest::newRow("write over a dangling link") << false << true << int(OverwriteYes);
    QTest::newRow("skipped: the link stays") << false << false << int(OverwriteNo);
}

void TestProcessThreadOverwrite::linksInOutputFolderAreReplaced()
{
    // A link in the output folder names someone else's file: the result replaces the link
    // itself; nothing is written, chmod-ed or re-timed through it, nothing appears elsewhere.
    QFETCH(bool, light);
    QFETCH(bool, dangling);
    QFETCH(int, answer);
    if (light)
        CListFilters::GetInstance()->Filters.clear();
    CUserProfile::GetInstance()->Output.OriginalDate = true;
    QVERIFY(QDir().mkpath(m_dir.filePath("elsewhere")));
    const QString theirs = m_dir.filePath("elsewhere/theirs.jpg");
    if (!dangling) {
        QFile f(theirs);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("not yours") == 9);
        f.close();
        QVERIFY(::chmod(QFile::encodeName(theirs).constData(), 0444) == 0);
    }
    QVERIFY(QFile::link(theirs, Dest("a.jpg")));
    MakePhoto(Src("a.jpg"));
    // The source's permissions would be carried over to the output.
    QVERIFY(::chmod(QFile::encodeName(Src("a.jpg")).constData(), 0640) == 0);
    SetPhotos({Src("a.jpg")});

    CWorkerRun run;
    run.Answerer = [answer](CProcessThread*, QString&) { return answer; };
    QVERIFY(run.Run());
    QCOMPARE(run.Prompts, QStringList{Dest("a.jpg")});

    if (dangling) {
        QVERIFY(QDir(m_dir.filePath("elsewhere")).isEmpty());
    } else {
        QCOMPARE(Bytes(theirs), QByteArray("not yours"));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(theirs).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), 0444);
    }
    if (answer == OverwriteNo) {
        QVERIFY(QFileInfo(Dest("a.jpg")).isSymLink());
        QCOMPARE(run.File, QStringList{" - Skipped " + Src("a.jpg")});
        return;
    }
    QVERIFY(!QFileInfo(Dest("a.jpg")).isSymLink());
    QCOMPARE(Bytes(Dest("a.jpg")).isEmpty(), false);
    if (light)
        QCOMPARE(Bytes(Dest("a.jpg")), Bytes(Src("a.jpg")));
    struct stat out {};
    QVERIFY(::stat(QFile::encodeName(Dest("a.jpg")).constData(), &out) == 0);
    QCOMPARE(int(out.st_mode & 07777), 0640);
    QCOMPARE(run.File, QStringList{" - Processed and replaced " + Src("a.jpg")});
    QCOMPARE(run.Errors(), 0);
}

QTEST_GUILESS_MAIN(TestProcessThreadOverwrite)
#include "tst_processthread_overwrite.moc"
