#include "RenderThreadTests.h"
#include "support/TestSupport.h"
#include "preview/FullSizeRender.h"
#include "preview/PreviewZoom.h"
#include "preview/ViewPicture.h"
#include "preview/WorkingCopyCache.h"
#include "engine/ImageCache.h"
#include "model/FilterViews.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <atomic>
#include <QtTest>

using namespace PreviewTest;

// The full-size result a view's zooms take, made with real ImageMagick in the background once a
// result on a copy is shown, kept for its own photo and filters, abandoned for an edit.
class TestControlImageThreadFullSize : public QObject, public CRenderThreadFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(MakePhotos()); }
    void init() { ResetProfile(); }

    // Once the fit is shown, the full-size result is made in the background: a zoom to 100 %
    // or beyond takes it, without reading the photo again.
    void zoomToFullSizeTakesTheKeptResult_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<SFilterRecord>>("filters");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QSize>("full");
        QTest::addColumn<QPoint>("probe");      // a place of the full-size result
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("plain photo at 100 %") << QStringLiteral("whole.jpg") << QList<SFilterRecord>()
                                              << 100.0 << QSize(2000, 1500) << QPoint(5, 5) << qRgb(200, 40, 30);
        QTest::newRow("a border at 200 %")
            << QStringLiteral("whole.jpg")
            << QList<SFilterRecord>{Filter(FilterId::SimpleBorder, {100, 100, 100, 100, 0, double(0xFF000000u), 1})}
            << 200.0 << QSize(2200, 1700) << QPoint(5, 5) << qRgb(0, 0, 0);
        QTest::newRow("a camera photo turned, at 100 %")
            << QStringLiteral("camera") << QList<SFilterRecord>{Filter(FilterId::Rotate, {90, 0})}
            << 100.0 << QSize(960, 1280) << QPoint(-1, -1) << QRgb(0);
    }

    void zoomToFullSizeTakesTheKeptResult()
    {
        QFETCH(QString, name);
        QFETCH(QList<SFilterRecord>, filters);
        QFETCH(double, zoom);
        QFETCH(QSize, full);
        QFETCH(QPoint, probe);
        QFETCH(QRgb, expected);
        // A copy of its own: the opens counted below are of this test alone, not of other tests
        // reading the shared test photo at the same time.
        const QString path = dir.filePath(name == "camera" ? QStringLiteral("camera.jpg") : name);
        if (name == "camera" && !QFileInfo::exists(path))
            QVERIFY(QFile::copy(TestSupport::dataFile("camera/olympus-c3000.jpg"), path));
        QVERIFY(QFileInfo::exists(path));
        SRendering r;
        const quint64 fit = r.thread.RequestRender(Request(path, filters, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        SPreviewResult shown;
        QVERIFY(r.thread.TakeResult(shown));
        QVERIFY(shown.Factor < 1);
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.kept, QList<quint64>{fit}, FullSizeWaitMs);
        // Nothing shown meanwhile: the full-size result waits for a zoom.
        QCOMPARE(r.seen.shows, 1);
        // No decoded photo to fall back on: a render would have to read the file.
        CIMImageCache::GetInstance()->Clear();
        COpenCounter reads(path);
        QVERIFY(reads.IsValid());
        r.thread.RequestZoom(zoom, shown.FitZoom, QPoint(0, 0), QSize(400, 300));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 2, 10000);
        SPreviewResult result;
        QVERIFY(r.thread.TakeResult(result));
        QCOMPARE(reads.Count(), 0);
        QCOMPARE(result.Factor, 1.0);
        QCOMPARE(result.FullSize, full);
        QCOMPARE(QSize(int(result.Result.Image().columns()), int(result.Result.Image().rows())), full);
        QCOMPARE(result.Zoom, zoom);
        QCOMPARE(QSize(int(result.Zoomed.Image().columns()), int(result.Zoomed.Image().rows())),
                 QSize(qRound(full.width() * zoom / 100), qRound(full.height() * zoom / 100)));
        if (probe.x() >= 0)
            QVERIFY(Distance(PixelAccess::PixelAt(result.Result.Image(), probe.x(), probe.y()), expected) < 24);
        QVERIFY(r.seen.ends.isEmpty());
    }

    // An edit while the full-size result is being made abandons it: the edit's result comes
    // first, and the full-size result kept is the edit's.
    void editAbandonsTheFullSizeInTheBackground()
    {
        SRendering r;
        // A wide shadow takes a while at full size.
        const quint64 first = r.thread.RequestRender(Request(wholePhoto, {Filter(FilterId::Shadow, {80, 40, 0, 1})}, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(r.thread.IsMakingFullSize(), 10000);
        const quint64 edit = r.thread.RequestRender(Request(wholePhoto, {Filter(FilterId::Shadow, {20, 10, 0, 1})}, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 2, 10000);
        SPreviewResult result;
        QVERIFY(r.thread.TakeResult(result));
        QCOMPARE(result.Serial, edit);
        QVERIFY(r.seen.kept.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.kept, QList<quint64>{edit}, FullSizeWaitMs);
        QVERIFY(!r.seen.kept.contains(first));
        QCOMPARE(r.seen.shows, 2);
        QVERIFY(r.seen.ends.isEmpty());
    }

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

    // The kept full-size result serves only its own photo file, as it was then, and filters.
    void keptFullSizeIsOnlyForItsPhotoAndFilters_data()
    {
        QTest::addColumn<bool>("rewrite");
        QTest::addColumn<QList<SFilterRecord>>("filters");
        QTest::addColumn<QRgb>("expected");       // at (5, 5) of the new full-size result
        QTest::newRow("the photo's file rewritten") << true << QList<SFilterRecord>() << qRgb(30, 60, 200);
        QTest::newRow("a filter added")
            << false << QList<SFilterRecord>{Filter(FilterId::SimpleBorder, {100, 100, 100, 100, 0, double(0xFF000000u), 1})}
            << qRgb(0, 0, 0);
    }

    void keptFullSizeIsOnlyForItsPhotoAndFilters()
    {
        QFETCH(bool, rewrite);
        QFETCH(QList<SFilterRecord>, filters);
        QFETCH(QRgb, expected);
        const QString path = dir.filePath("kept.jpg");
        QVERIFY(MakePhoto(path, 2000, 1500));
        SRendering r;
        const quint64 first = r.thread.RequestRender(Request(path, {}, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.kept, QList<quint64>{first}, FullSizeWaitMs);
        if (rewrite) {
            // The same size, the halves swapped: blue on the left now.
            const QDateTime before = QFileInfo(path).lastModified();
            QImage swapped(path);
            QVERIFY(!swapped.isNull());
            QVERIFY(swapped.mirrored(true, false).save(path, "JPG", 92));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(before.addSecs(2), QFileDevice::FileModificationTime));
            file.close();
            CIMImageCache::GetInstance()->Clear();
        }
        r.thread.RequestRender(Request(path, filters, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 2, 10000);
        SPreviewResult shown;
        QVERIFY(r.thread.TakeResult(shown));
        r.thread.RequestZoom(100, shown.FitZoom, QPoint(0, 0), QSize(400, 300));
        SPreviewResult full;
        QTRY_VERIFY_WITH_TIMEOUT(r.thread.TakeResult(full) && full.Factor == 1.0, FullSizeWaitMs);
        QVERIFY(Distance(PixelAccess::PixelAt(full.Result.Image(), 5, 5), expected) < 24);
        QVERIFY(r.seen.ends.isEmpty());
    }

    // The last view closed, the full-size work it left ends before its destructor returns: no
    // preview work goes on (and writes its trace) while the program tears down.
    void lastViewClosedEndsTheFullSizeWork()
    {
        {
            SRendering r;
            r.thread.RequestRender(Request(photo, {Filter(FilterId::Shadow, {80, 40, 0, 1})}, 0, 0));
            QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
            SPreviewResult fit;
            QVERIFY(r.thread.TakeResult(fit));
            QVERIFY(fit.Factor < 1);
            // Asked for at once, as a zoom does.
            r.thread.RequestZoom(100, fit.FitZoom, QPoint(0, 0), QSize(400, 300));
            QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 2, 10000);
            QVERIFY(CFullSizeRender::GetInstance()->isRunning());
        }
        QVERIFY(!CFullSizeRender::GetInstance()->isRunning());
        // A view opened later gets its full-size result as before.
        SRendering again;
        const quint64 fit = again.thread.RequestRender(Request(photo, {}, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(again.seen.shows, 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(again.seen.kept, QList<quint64>{fit}, FullSizeWaitMs);
    }
};

QTEST_MAIN(TestControlImageThreadFullSize)
#include "tst_controlimagethread_fullsize.moc"
