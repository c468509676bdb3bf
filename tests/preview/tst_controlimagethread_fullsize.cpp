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
