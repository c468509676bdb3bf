#include "RenderThreadTests.h"
#include "support/TestSupport.h"
#include "preview/DimmedBackdrop.h"
#include "preview/FilterStages.h"
#include "preview/PreviewSource.h"
#include "preview/WorkingCopy.h"
#include "preview/WorkingCopyCache.h"
#include "engine/memory/HeapTrim.h"

#include <atomic>
#include <QtTest>

using namespace PreviewTest;

// The render thread's work while a page waits to render a chosen photo or an edited list: the
// working copy read and the filters applied meanwhile, which the render after the wait starts from.
class TestControlImageThreadWait : public QObject, public CRenderThreadFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(MakePhotos()); }
    void init() { ResetProfile(); }

    // A photo chosen, its preview to start after a wait: its working copy is read meanwhile
    // into the shared copies, with nothing shown; the render then starts from it. A photo
    // filtered at full size has no copy to read.
    void chosenPhotosCopyIsReadBeforeItsRender_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("copy");
        QTest::newRow("well above the view") << QSize(4000, 3000) << QSize(400, 300);
        QTest::newRow("near the view's size") << QSize(480, 360) << QSize();
    }

    void chosenPhotosCopyIsReadBeforeItsRender()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, copy);
        const QString chosen = dir.filePath(QStringLiteral("chosen-%1.jpg").arg(size.width()));
        QVERIFY(MakePhoto(chosen, size.width(), size.height()));
        CWorkingCopyCache* copies = CWorkingCopyCache::GetInstance();
        copies->Clear();
        SRendering r;
        r.thread.RequestRender(Request(photoB, {}, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        const int kept = copies->Count();
        r.thread.RequestCopy(Request(chosen, {}, 0, 0));
        CImageManager read;
        if (copy.isEmpty()) {
            QTest::qWait(1000);
            QCOMPARE(copies->Count(), kept);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(copies->Find(chosen, copy, read), 20000);
            QCOMPARE(QSize(int(read.Image().columns()), int(read.Image().rows())), copy);
        }
        QCOMPARE(r.seen.shows, 1);
        r.thread.RequestRender(Request(chosen, {}, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 2, 20000);
        SPreviewResult result;
        QVERIFY(r.thread.TakeResult(result));
        QCOMPARE(result.Path, chosen);
        QCOMPARE(result.FullSize, size);
        QCOMPARE(result.Factor, copy.isEmpty() ? 1.0 : double(copy.width()) / size.width());
        QCOMPARE(copies->Count(), copy.isEmpty() ? kept : kept + 1);
        QVERIFY(r.seen.ends.isEmpty());
    }

    // While the wait for a chosen photo runs, its filters are applied to the copy read for it,
    // nothing shown and no progress told: the render after the wait starts from their results
    // (here the dimmed backdrop of a resize, made once) and shows what a render from nothing shows.
    void wishedPhotosFiltersRunDuringTheWait()
    {
        CWorkingCopyCache::GetInstance()->Clear();
        const QList<SFilterRecord> filters{Filter(FilterId::PictureFrame, {1, double(0xFFFFFFFFu), 0, 0}),
                                           Filter(FilterId::Resize, {50, 50, 1, 0, 1, 0})};
        SRendering r;
        std::atomic<int> madeAtShow{-1};
        connect(&r.thread, &CControlImageThread::Show, &r.thread,
                [&madeAtShow] { madeAtShow = DimmedBackdrop::Made(); }, Qt::DirectConnection);
        const int before = DimmedBackdrop::Made();
        r.thread.RequestCopy(Request(bigPhoto, filters, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(DimmedBackdrop::Made() - before, 1, 20000);
        QTest::qWait(200);
        QCOMPARE(r.seen.shows, 0);
        QCOMPARE(CUserProfile::GetInstance()->GetStatusText(), QString());
        r.thread.RequestRender(Request(bigPhoto, filters, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 20000);
        QCOMPARE(madeAtShow.load() - before, 1);
        SPreviewResult a;
        QVERIFY(r.thread.TakeResult(a));
        SameAsAFreshRender(a, Request(bigPhoto, filters, 0, 0));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(r.seen.ends.isEmpty());
    }

    // A list edited on the photo on show: a wish whose copy is of another size than the kept
    // results (a zoom guessed wrong) leaves them alone; the wish at the shown zoom applies the
    // changed filter alone to the copy the render after the wait takes, which then applies none
    // and shows what a render from nothing shows.
    void editedListsFiltersRunDuringTheWait()
    {
        const SFilterRecord border = Filter(FilterId::SimpleBorder, {100, 100, 100, 100, 0, double(0xFF000000u), 1});
        const QList<SFilterRecord> before{border, Filter(FilterId::Resize, {50, 50, 1, 0, 1, 0})};
        const QList<SFilterRecord> edited{border, Filter(FilterId::Resize, {40, 40, 1, 0, 1, 0})};
        const QList<SFilterRecord> other{border, Filter(FilterId::Resize, {30, 30, 1, 0, 1, 0})};
        SRendering r;
        r.thread.RequestRender(Request(bigPhoto, before, 10, 10));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 20000);
        SPreviewResult shown;
        QVERIFY(r.thread.TakeResult(shown));
        QCOMPARE(shown.Factor, 0.1);

        const int applied = WorkingCopy::Applied();
        r.thread.RequestCopy(Request(bigPhoto, other, 20, 10));
        QTest::qWait(1000);
        QCOMPARE(WorkingCopy::Applied() - applied, 0);
        r.thread.RequestCopy(Request(bigPhoto, edited, 10, 10));
        QTRY_COMPARE_WITH_TIMEOUT(WorkingCopy::Applied() - applied, 1, 20000);
        QCOMPARE(r.seen.shows, 1);

        r.thread.RequestRender(Request(bigPhoto, edited, 10, 10));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 2, 20000);
        QCOMPARE(WorkingCopy::Applied() - applied, 1);
        SPreviewResult after;
        QVERIFY(r.thread.TakeResult(after));
        SameAsAFreshRender(after, Request(bigPhoto, edited, 10, 10));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(r.seen.ends.isEmpty());
    }

    // The copy's read decodes the photo and frees it again as a render does: no heap trim
    // starts meanwhile (a trim then would hold the window's heap while the read works it).
    void chosenPhotosCopyReadHoldsOffHeapTrims()
    {
        const QString chosen = dir.filePath(QStringLiteral("held-off.jpg"));
        QVERIFY(MakePhoto(chosen, 6000, 4000));
        CWorkingCopyCache* copies = CWorkingCopyCache::GetInstance();
        copies->Clear();
        SRendering r;
        QTRY_COMPARE_WITH_TIMEOUT(HeapTrim::RenderWorkHeld(), 0, FullSizeWaitMs);
        r.thread.RequestCopy(Request(chosen, {}, 0, 0));
        bool held = false;
        CImageManager read;
        QElapsedTimer waited;
        waited.start();
        while (!copies->Find(chosen, QSize(400, 267), read) && waited.elapsed() < 20000) {
            held = held || HeapTrim::RenderWorkHeld() > 0;
            QThread::usleep(200);
        }
        QVERIFY(read.Image().isValid());
        QVERIFY(held);
        QTRY_COMPARE_WITH_TIMEOUT(HeapTrim::RenderWorkHeld(), 0, 10000);
        QCOMPARE(r.seen.shows, 0);
    }

    // A render stopped by the abort flag with no newer request behind it is run again, from the
    // stages and copies kept meanwhile: they must not bring the flag of the operation that kept
    // them, or the render run again stops at once, each time, and the view stays empty. A flag
    // set for the operation that takes them stays set.
    void keptPicturesBringNoAbort_data()
    {
        QTest::addColumn<bool>("stage");
        QTest::newRow("a filter's kept result") << true;
        QTest::newRow("a shared working copy") << false;
    }
    void keptPicturesBringNoAbort()
    {
        QFETCH(bool, stage);
        const QSize copySize(40, 30);
        const QList<SFilterRecord> active{Filter(FilterId::Rotate, {90, 0})};
        CImageManager aborted;
        aborted.SetImage(Magick::Image(Magick::Geometry(40, 30), Magick::Color("red")));
        aborted.Status().Abort = true;
        CFilterStages stages;
        if (stage) {
            stages.Keep(photo, copySize, active, 1, aborted);
        } else {
            CWorkingCopyCache::GetInstance()->Clear();
            CWorkingCopyCache::GetInstance()->Store(photo, copySize, aborted);
        }
        for (const bool asked : {false, true}) {
            CImageManager engine;
            engine.Status().Abort = asked;
            if (stage)
                QCOMPARE(stages.Longest(photo, copySize, active, engine), 1);
            else
                QVERIFY(PreviewSource::ReadWorkingCopy(photo, copySize, engine, nullptr));
            QCOMPARE(int(engine.Image().columns()), 40);
            QCOMPARE(engine.Status().Abort.load(), asked);
        }
    }
};

QTEST_MAIN(TestControlImageThreadWait)
#include "tst_controlimagethread_wait.moc"
