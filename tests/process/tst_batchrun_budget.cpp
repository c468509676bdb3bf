// The batch's pixel memory: a worker whose next photo would take the run over the budget waits
// for the others, a photo that cannot fit even alone fails with its log line while the others
// are written, and nothing goes to ImageMagick's disk cache. Real photos, real workers; the
// budget is lowered through its environment variable.
#include "process/ProcessRunSupport.h"

#include "engine/filters/FilterResultSize.h"
#include "engine/formats/PhotoSnapshot.h"
#include "engine/memory/PixelLimits.h"
#include "engine/memory/PixelMemory.h"
#include "process/BatchRun.h"

#include <magick/resource_.h>

#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <atomic>

#include <sys/resource.h>

using namespace ProcessRun;

namespace {

// A filter that keeps the photo's size: the photo and its result are held at once.
SFilterRecord TurnHalfway()
{
    SFilterRecord r;
    r.Id = FilterId::Rotate;
    r.Name = "Rotate";
    r.ValueCount = 2;
    r.Values[0] = 180;
    r.Values[1] = 0;
    r.Active = true;
    return r;
}

// The photos are of one colour: PNGs of palette colours, whose index takes 2 more bytes a
// pixel while they are held.
qint64 Need(int w, int h)
{
    const qint64 picture = PixelLimits::PictureBytes(w, h);
    return FilterResultSize::PeakBytes({TurnHalfway()}, w, h, picture + picture / 4);
}

struct SBudgetVariable
{
    explicit SBudgetVariable(qint64 mib) { qputenv(PixelLimits::BudgetVariable, QByteArray::number(mib)); }
    ~SBudgetVariable() { qunsetenv(PixelLimits::BudgetVariable); }
};

}

class TestBatchRunBudget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SetUp();
        QVERIFY(m_run.Dir.isValid());
    }
    void init() { m_run.Reset(); }
    void cleanupTestCase()
    {
        CListImages::DeleteInstance();
        CListFilters::DeleteInstance();
        CUserProfile::DeleteInstance();
        CFormatsEnum::DeleteInstance();
    }

    void defaultBudgetIsHalfTheMemoryWithoutDiskCache();
    void photosWaitForMemory_data();
    void photosWaitForMemory();
    void bytesCountedBeforeTheyAreRead_data();
    void bytesCountedBeforeTheyAreRead();
    void pagesHoldWhatTheirShareCounts_data();
    void pagesHoldWhatTheirShareCounts();

private:
    SRunFolders m_run;
};

// Half the physical memory, within ImageMagick's memory limit; a picture that does not fit in
// memory is refused instead of spilling into a disk cache.
void TestBatchRunBudget::defaultBudgetIsHalfTheMemoryWithoutDiskCache()
{
    qunsetenv(PixelLimits::BudgetVariable);
    m_run.Photos("d", 1);
    CBatchRun run;
    QVERIFY(run.PixelBudgetBytes() > 0);
    QVERIFY(run.PixelBudgetBytes() <= PixelLimits::PhysicalMemory() / 2);
    QVERIFY(run.PixelBudgetBytes()
            <= qint64(MagickCore::GetMagickResourceLimit(MagickCore::MemoryResource)));
    QCOMPARE(qint64(MagickCore::GetMagickResourceLimit(MagickCore::DiskResource)), qint64(0));
}

// Photos of 600 x 500 need about 4.6 MiB each with a filter that keeps their size: an 8 MiB
// budget holds one at a time. Each row lists the photos' sides; the large ones cannot fit alone.
void TestBatchRunBudget::photosWaitForMemory_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    const QSize fits(600, 500), tooLarge(1000, 900);
    const int workers = qMax(2, QThread::idealThreadCount());
    QTest::newRow("one at a time") << QList<QSize>(2 * workers, fits);
    QTest::newRow("one too large among them") << QList<QSize>{fits, tooLarge, fits, fits};
    QTest::newRow("too large first and last") << QList<QSize>{tooLarge, fits, fits, tooLarge};
    QTest::newRow("only too large") << QList<QSize>{tooLarge, tooLarge};
}

void TestBatchRunBudget::photosWaitForMemory()
{
    QFETCH(QList<QSize>, sizes);
    const qint64 budgetMiB = 8;
    QVERIFY(Need(600, 500) <= (budgetMiB << 20) && 2 * Need(600, 500) > (budgetMiB << 20));
    QVERIFY(Need(1000, 900) > (budgetMiB << 20));

    CUserProfile::GetInstance()->UseMulticore = true;
    CListFilters::GetInstance()->Filters.append(TurnHalfway());
    QStringList photos;
    for (int i = 0; i < sizes.size(); ++i) {
        photos.append(m_run.Src(QString("p%1.png").arg(i)));
        MakePhoto(photos.last(), sizes[i].width(), sizes[i].height());
    }
    SetPhotos(photos);

    const SBudgetVariable budget(budgetMiB);
    CBatchRun run;
    QCOMPARE(run.PixelBudgetBytes(), budgetMiB << 20);
    QString saved;
    connect(&run, &CBatchRun::LogSaved, &run, [&saved](const QString& text, const QStringList&) { saved = text; });
    QSignalSpy finished(&run, &CBatchRun::Finished);
    run.Start();
    QVERIFY(run.IsFinished() || finished.wait(60000));

    int fitting = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        const QString output = m_run.Dest(QString("p%1.jpg").arg(i));
        if (sizes[i].width() == 600) {
            ++fitting;
            QCOMPARE(PixelSize(output), sizes[i]);
            QCOMPARE(saved.count(" - Processed " + photos[i] + "\r\n"), 1);
        } else {
            QVERIFY(!QFileInfo::exists(output));
            // The line says why: what the photo would need (rounded up) and the budget.
            const qint64 needMiB = (Need(1000, 900) + (qint64(1) << 20) - 1) >> 20;
            QCOMPARE(saved.count(" - Failed to load " + photos[i]
                                 + QString(": needs %1 MiB of pixel memory, the batch may use %2 MiB\r\n")
                                       .arg(needMiB).arg(budgetMiB)),
                     1);
        }
    }
    const SRunSummary s = run.Summary();
    QCOMPARE(s.PhotosDone, fitting);
    QCOMPARE(s.Errors, int(sizes.size()) - fitting);
    // One photo at a time: the most held at once is one photo's need, never two; its file's
    // bytes, read whole for the decode, count in it.
    qint64 fileBytes = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        if (sizes[i].width() == 600)
            fileBytes = std::max(fileBytes, QFileInfo(photos[i]).size());
    }
    // The bytes of a photo refused for its size are counted while they are read too.
    if (fitting > 0)
        QVERIFY2(run.PeakPixelBytes() >= Need(600, 500) + fileBytes && run.PeakPixelBytes() < 2 * Need(600, 500),
                 qPrintable(QString::number(run.PeakPixelBytes())));
    QVERIFY(run.PeakPixelBytes() <= run.PixelBudgetBytes());
}

// Large files on all workers: photos followed by holes (a scan or a video given a photo's name
// is as large). Each photo's bytes are counted in a share before they are read, so what the
// workers hold never passes the budget; a file larger than a photo may be is refused before
// its read, with its reason, and the other photos are processed.
void TestBatchRunBudget::bytesCountedBeforeTheyAreRead_data()
{
    QTest::addColumn<QList<qint64>>("sizes");   // 0: the photo as it is
    const qint64 mib = qint64(1) << 20;
    QTest::newRow("a photo followed by a 40 GiB hole, among photos") << QList<qint64>{0, qint64(40) << 30, 0};
    QTest::newRow("a file larger than the budget, among photos") << QList<qint64>{0, 100 * mib, 0};
    QTest::newRow("four large files that fit one at a time") << QList<qint64>(4, 40 * mib);
}

void TestBatchRunBudget::bytesCountedBeforeTheyAreRead()
{
    QFETCH(QList<qint64>, sizes);
    const qint64 budgetMiB = 64;
    CUserProfile::GetInstance()->UseMulticore = true;
    CListFilters::GetInstance()->Filters.append(ResizeFilter(16, 12));
    QStringList photos;
    for (int i = 0; i < sizes.size(); ++i) {
        photos.append(m_run.Src(QString("p%1.jpg").arg(i)));
        MakePhoto(photos.last(), 64, 48);
        QFile file(photos.last());
        QVERIFY(sizes[i] == 0 || file.resize(sizes[i]));   // a hole: nothing is written to the disk
    }
    SetPhotos(photos);

    const SBudgetVariable budget(budgetMiB);
    CBatchRun run;
    // Whenever a photo's bytes are read, a share counts them already.
    std::atomic<int> uncounted{0};
    PhotoSnapshot::SetReadHookForTests([&](const QByteArray& file, int piece) {
        if (piece == 0 && run.PixelBytesInUse() < QFileInfo(QFile::decodeName(file)).size())
            ++uncounted;
    });
    const auto noHook = qScopeGuard([] { PhotoSnapshot::SetReadHookForTests({}); });
    QString saved;
    connect(&run, &CBatchRun::LogSaved, &run, [&saved](const QString& text, const QStringList&) { saved = text; });
    QSignalSpy finished(&run, &CBatchRun::Finished);
    run.Start();
    QVERIFY(run.IsFinished() || finished.wait(60000));
    QCOMPARE(uncounted.load(), 0);

    int fitting = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        const QString output = m_run.Dest(QString("p%1.jpg").arg(i));
        if (sizes[i] <= (budgetMiB << 20)) {
            ++fitting;
            QCOMPARE(PixelSize(output), QSize(16, 12));
            QCOMPARE(saved.count(" - Processed " + photos[i] + "\r\n"), 1);
        } else {
            QVERIFY(!QFileInfo::exists(output));
            QCOMPARE(saved.count(QString(" - Failed to load %1: larger than a photo may be (%2 MiB, at most %3 MiB)\r\n")
                                     .arg(photos[i]).arg(sizes[i] >> 20).arg(budgetMiB)),
                     1);
        }
    }
    QCOMPARE(run.Summary().PhotosDone, fitting);
    QCOMPARE(run.Summary().Errors, int(sizes.size()) - fitting);
    QVERIFY(run.PeakPixelBytes() <= run.PixelBudgetBytes());
}

// The pages of one source, each enlarged by the filters: what their pictures took at most (the
// run's trace) stays within what the photo's share counted, and that within the budget. Each
// page is a picture of its own size; a page to be enlarged to 4 MiB and more is one of the
// blocks the pixel memory counts.
void TestBatchRunBudget::pagesHoldWhatTheirShareCounts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QSize>>("pages");
    QTest::addColumn<SFilterRecord>("filter");
    QTest::addColumn<bool>("singleDocumentAsked");   // of JPEG, which holds no pages
    QTest::addColumn<int>("openFiles");   // the process's limit on open files (0: as it is)
    SFilterRecord fourTimes = ResizeFilter(400, 400);
    fourTimes.Values[4] = 1;   // percent
    // A GIF's frames are read one by one: fewer of them keep the row quick.
    QTest::newRow("300 TIFF pages enlarged")
        << "doc.tif" << QList<QSize>(300, QSize(16, 16)) << ResizeFilter(730, 730) << false << 0;
    QTest::newRow("120 GIF frames enlarged")
        << "doc.gif" << QList<QSize>(120, QSize(16, 16)) << ResizeFilter(730, 730) << false << 0;
    QTest::newRow("a later page enlarged the most")
        << "doc.tif" << QList<QSize>{{16, 16}, {16, 16}, {240, 240}} << fourTimes << false << 0;
    QTest::newRow("single document asked of JPEG")
        << "doc.tif" << QList<QSize>(8, QSize(800, 800)) << TurnHalfway() << true << 0;
    // Each page's file waits for its save without holding a descriptor.
    QTest::newRow("600 TIFF pages within 256 open files")
        << "doc.tif" << QList<QSize>(600, QSize(16, 16)) << ResizeFilter(32, 32) << false << 256;
}

void TestBatchRunBudget::pagesHoldWhatTheirShareCounts()
{
    QFETCH(QString, name);
    QFETCH(QList<QSize>, pages);
    QFETCH(SFilterRecord, filter);
    QFETCH(bool, singleDocumentAsked);
    QFETCH(int, openFiles);
    rlimit limit {};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit usual = limit;
    if (openFiles > 0) {
        limit.rlim_cur = rlim_t(openFiles);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    }
    const auto limitAgain = qScopeGuard([usual] { ::setrlimit(RLIMIT_NOFILE, &usual); });
    const QString source = m_run.Src(name);
    std::vector<Magick::Image> pictures;
    for (const QSize& size : pages) {
        pictures.emplace_back(Magick::Geometry(size.width(), size.height()), Magick::Color("orange"));
        pictures.back().magick(name.endsWith(".gif") ? "GIF" : "TIFF");
    }
    Magick::writeImages(pictures.begin(), pictures.end(), QFile::encodeName(source).constData(), true);
    pictures.clear();
    CUserProfile::GetInstance()->Output.Multipage = singleDocumentAsked;
    CListFilters::GetInstance()->Filters.append(filter);
    SetPhotos({source});

    const qint64 budgetMiB = 128;
    const SBudgetVariable budget(budgetMiB);
    CBatchRun run;
    QString saved;
    connect(&run, &CBatchRun::LogSaved, &run, [&saved](const QString& text, const QStringList&) { saved = text; });
    QSignalSpy finished(&run, &CBatchRun::Finished);
    run.Start();
    QVERIFY(run.IsFinished() || finished.wait(120000));

    QVERIFY2(run.Summary().Errors == 0, qPrintable(saved));
    QCOMPARE(saved.count(" - Processed " + source + "\r\n"), 1);
    const QStringList written = Entries(m_run.Dest(QString()));
    QCOMPARE(written.size(), pages.size());
    for (int p : {0, int(pages.size()) - 1}) {
        const FilterResultSize::SSize made = FilterResultSize::Of(filter, pages[p].width(), pages[p].height());
        QCOMPARE(PixelSize(m_run.Dest(QString("doc-%1.jpg").arg(p))), QSize(int(made.Width), int(made.Height)));
    }
    const qint64 took = PixelMemory::PeakLiveBytes();
    QVERIFY2(took <= run.PeakPixelBytes(),
             qPrintable(QString("the pictures took %1 bytes, the share counted %2").arg(took).arg(run.PeakPixelBytes())));
    QVERIFY(run.PeakPixelBytes() <= run.PixelBudgetBytes());
}

QTEST_GUILESS_MAIN(TestBatchRunBudget)
#include "tst_batchrun_budget.moc"
