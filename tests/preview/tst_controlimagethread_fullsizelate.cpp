#include "RenderThreadTests.h"
#include "support/TestSupport.h"
#include "preview/FullSizeRender.h"
#include "preview/PreviewZoom.h"
#include "preview/ViewPicture.h"
#include "preview/WorkingCopyCache.h"
#include "engine/visible/ImageCache.h"
#include "model/FilterViews.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <atomic>
#include <QtTest>

using namespace PreviewTest;

// A full-size result still being made when a view zooms to 100 %: the view shows its copy first
// and then the full-size pixels. It waits for a wide shadow at full size in the low-priority
// background, which on a busy machine takes minutes, so it is a program of its own.
class TestControlImageThreadFullSizeLate : public QObject, public CRenderThreadFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(MakePhotos()); }
    void init() { ResetProfile(); }

    // A zoom to 100 % while the full-size result is being made shows the copy scaled up at
    // once and the full-size pixels when they are made: the making goes on, it does not start
    // again (the photo is not read again).
    void zoomBeforeTheFullSizeIsReadyShowsTheCopyFirst()
    {
        CIMImageCache* decoded = CIMImageCache::GetInstance();
        decoded->Clear();
        SRendering r;
        // A wide shadow takes a while at full size.
        const QList<SFilterRecord> filters{Filter(FilterId::Shadow, {80, 40, 0, 1})};
        r.thread.RequestRender(Request(wholePhoto, filters, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        SPreviewResult shown;
        QVERIFY(r.thread.TakeResult(shown));
        QVERIFY(shown.Factor < 1);
        // The background has read the photo and is applying the filter; with the decoded photo
        // gone, starting again would read the file again.
        QTRY_COMPARE_WITH_TIMEOUT(decoded->Key(), wholePhoto, 10000);
        QVERIFY(r.thread.IsMakingFullSize());
        decoded->Clear();
        COpenCounter reads(wholePhoto);
        QVERIFY(reads.IsValid());
        r.thread.RequestZoom(100, shown.FitZoom, QPoint(0, 0), QSize(400, 300));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 2, 10000);
        SPreviewResult copy;
        QVERIFY(r.thread.TakeResult(copy));
        QCOMPARE(copy.Factor, shown.Factor);
        QCOMPARE(copy.Zoom, 100.0);
        QCOMPARE(QSize(int(copy.Zoomed.Image().columns()), int(copy.Zoomed.Image().rows())), copy.FullSize);
        QVERIFY(r.seen.kept.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 3, FullSizeWaitMs);
        SPreviewResult full;
        QVERIFY(r.thread.TakeResult(full));
        QCOMPARE(full.Serial, copy.Serial);
        QCOMPARE(full.Factor, 1.0);
        // The same picture, sharper: the view keeps where it was moved to meanwhile.
        QVERIFY(full.Sharper);
        QCOMPARE(full.Pan, copy.Pan);
        QCOMPARE(full.Zoom, 100.0);
        const QSize made(int(full.Result.Image().columns()), int(full.Result.Image().rows()));
        QCOMPARE(full.FullSize, made);
        QVERIFY(std::abs(made.width() - copy.FullSize.width()) <= 2);
        QVERIFY(std::abs(made.height() - copy.FullSize.height()) <= 2);
        QCOMPARE(QSize(int(full.Zoomed.Image().columns()), int(full.Zoomed.Image().rows())), made);
        QCOMPARE(reads.Count(), 0);
        // The kept notice comes from the low-priority full-size thread and may trail the result.
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.kept.size(), 1, 5000);
        QVERIFY(r.seen.ends.isEmpty());
    }
};

QTEST_MAIN(TestControlImageThreadFullSizeLate)
#include "tst_controlimagethread_fullsizelate.moc"
