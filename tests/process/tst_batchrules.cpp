// The arithmetic of a batch run: workers, assignment, time texts, estimate, upload percentage.
#include "process/BatchRules.h"

#include <QtTest>

namespace {

SImageRecord Record(const QString& path, int listIndex, const QString& folder = QString())
{
    SImageRecord r;
    r.Path = path;
    r.Folder = folder.isEmpty() ? path.left(path.lastIndexOf('/')) : folder;
    r.ListIndex = listIndex;
    return r;
}

}

class TestBatchRules : public QObject
{
    Q_OBJECT

private slots:
    void threadCount_data();
    void threadCount();
    void jobAssignment();
    void folderIndexes();
    void formatTime_data();
    void formatTime();
    void elapsedText_data();
    void elapsedText();
    void timeText_data();
    void timeText();
    void commonSourceFolder_data();
    void commonSourceFolder();
    void estimate_data();
    void estimate();
    void uploadPercent_data();
    void uploadPercent();
};

void TestBatchRules::threadCount_data()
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

void TestBatchRules::threadCount()
{
    QFETCH(int, ideal);
    QFETCH(int, photos);
    QFETCH(bool, multicore);
    QFETCH(bool, single);
    QFETCH(int, threads);
    QCOMPARE(BatchRules::ChooseThreadCount(ideal, photos, multicore, single), threads);
}

void TestBatchRules::jobAssignment()
{
    QList<SImageRecord> photos;
    for (int k = 0; k < 9; ++k)
        photos.append(Record(QString("/p/%1.jpg").arg(k), k));
    const QList<QList<SImageRecord>> jobs = BatchRules::AssignJobs(photos, 3);
    QCOMPARE(jobs.size(), 3);
    const QList<QList<int>> expected{{0, 3, 6}, {1, 4, 7}, {2, 5, 8}};
    for (int z = 0; z < 3; ++z) {
        QList<int> got;
        for (const SImageRecord& r : jobs[z])
            got.append(r.ListIndex);
        QCOMPARE(got, expected[z]);
    }
}

void TestBatchRules::formatTime_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "00:00";
    QTest::newRow("12 s") << qint64(12999) << "00:12";
    QTest::newRow("75 s") << qint64(75000) << "01:15";
    QTest::newRow("59:59") << qint64(3599999) << "59:59";
    QTest::newRow("1 h") << qint64(3725000) << "01:02:05";
}

void TestBatchRules::formatTime()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(BatchRules::FormatTime(ms), text);
}

void TestBatchRules::elapsedText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("seconds") << qint64(9300) << "9.3s";
    QTest::newRow("minutes") << qint64(309300) << "5:09.3s";
    QTest::newRow("hours") << qint64(3909300) << "1:05:09.3s";
    QTest::newRow("zero") << qint64(40) << "0.0s";
}

void TestBatchRules::elapsedText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(BatchRules::ElapsedText(ms), text);
}

void TestBatchRules::commonSourceFolder_data()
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

void TestBatchRules::commonSourceFolder()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, common);
    QCOMPARE(BatchRules::CommonSourceFolder(folders), common);
}

void TestBatchRules::estimate_data()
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

void TestBatchRules::estimate()
{
    QFETCH(qint64, elapsed);
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(qint64, estimate);
    QCOMPARE(BatchRules::Estimate(elapsed, done, total), estimate);
}

void TestBatchRules::folderIndexes()
{
    // Folders are told apart exactly: "/p/A" and "/p/a" are two folders.
    QList<SImageRecord> photos{Record("/p/A/1.jpg", 0), Record("/p/b/2.jpg", 1), Record("/p/A/3.jpg", 2),
                               Record("/p/a/4.jpg", 3), Record("/p/A/5.jpg", 4)};
    BatchRules::AssignFolderIndexes(photos);
    QList<int> got;
    for (const SImageRecord& r : photos)
        got.append(r.FolderIndex);
    QCOMPARE(got, (QList<int>{0, 0, 1, 0, 2}));
}

void TestBatchRules::timeText_data()
{
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<qint64>("estimate");
    QTest::addColumn<QString>("text");
    QTest::newRow("before the first estimate") << qint64(12000) << qint64(0) << "00:12 / NA";
    QTest::newRow("with an estimate") << qint64(12000) << qint64(75000) << "00:12 / 01:15";
    QTest::newRow("beyond an hour") << qint64(3725000) << qint64(7200000) << "01:02:05 / 02:00:00";
}

void TestBatchRules::timeText()
{
    QFETCH(qint64, elapsed);
    QFETCH(qint64, estimate);
    QFETCH(QString, text);
    QCOMPARE(BatchRules::TimeText(elapsed, estimate), text);
}

void TestBatchRules::uploadPercent_data()
{
    QTest::addColumn<int>("done");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("percent");
    QTest::newRow("none yet") << 0 << 3 << 0;
    QTest::newRow("one third rounds down") << 1 << 3 << 33;
    QTest::newRow("two thirds rounds up") << 2 << 3 << 67;
    QTest::newRow("half goes up") << 1 << 8 << 13;
    QTest::newRow("all") << 7 << 7 << 100;
    QTest::newRow("no files") << 0 << 0 << 100;
}

void TestBatchRules::uploadPercent()
{
    QFETCH(int, done);
    QFETCH(int, files);
    QFETCH(int, percent);
    QCOMPARE(BatchRules::UploadPercent(done, files), percent);
}

QTEST_GUILESS_MAIN(TestBatchRules)
#include "tst_batchrules.moc"
