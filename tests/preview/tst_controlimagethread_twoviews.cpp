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

// Two views zoomed to 100 % at once each get their own full-size result. It waits for a wide
// shadow at full size in the low-priority background, which on a busy machine takes minutes, so
// it is a program of its own.
class TestControlImageThreadTwoViews : public QObject, public CRenderThreadFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(MakePhotos()); }
    void init() { ResetProfile(); }

    // Two views zoomed to 100 % at once (the page's original and filtered photo): each gets
    // the full-size result of its own filters, made one after the other; the second view's
    // job does not abandon the first's.
    void twoViewsZoomedAtOnceEachGetTheirFullSize()
    {
        SRendering shadowed;
        SRendering framed;
        // A wide shadow takes a while at full size.
        const QList<SFilterRecord> shadow{Filter(FilterId::Shadow, {80, 40, 0, 1})};
        const QList<SFilterRecord> border{Filter(FilterId::SimpleBorder, {100, 100, 100, 100, 0, double(0xFF000000u), 1})};
        shadowed.thread.RequestRender(Request(wholePhoto, shadow, 0, 0));
        framed.thread.RequestRender(Request(wholePhoto, border, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(shadowed.seen.shows, 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(framed.seen.shows, 1, 10000);
        SPreviewResult fit;
        QVERIFY(shadowed.thread.TakeResult(fit));
        shadowed.thread.RequestZoom(100, fit.FitZoom, QPoint(0, 0), QSize(400, 300));
        QTRY_VERIFY_WITH_TIMEOUT(shadowed.thread.IsMakingFullSize(), 10000);
        QVERIFY(framed.thread.TakeResult(fit));
        framed.thread.RequestZoom(100, fit.FitZoom, QPoint(0, 0), QSize(400, 300));
        SPreviewResult first;
        SPreviewResult second;
        QTRY_VERIFY_WITH_TIMEOUT(shadowed.thread.TakeResult(first) && first.Factor == 1.0, FullSizeWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(framed.thread.TakeResult(second) && second.Factor == 1.0, FullSizeWaitMs);
        QCOMPARE(QSize(int(first.Result.Image().columns()), int(first.Result.Image().rows())), first.FullSize);
        QCOMPARE(second.FullSize, QSize(2200, 1700));
        QVERIFY(Distance(PixelAccess::PixelAt(second.Result.Image(), 5, 5), qRgb(0, 0, 0)) < 24);
        // The kept notices come from the low-priority full-size thread and may trail the results.
        QTRY_COMPARE_WITH_TIMEOUT(shadowed.seen.kept.size(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(framed.seen.kept.size(), 1, 5000);
    }
};

QTEST_MAIN(TestControlImageThreadTwoViews)
#include "tst_controlimagethread_twoviews.moc"
