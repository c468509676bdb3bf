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

// The render thread's zooms with real ImageMagick: larger copies, the full-size result made in
// the background and kept, the visible area's exact pixels before it, and zoom steps.
class TestControlImageThreadZoom : public QObject, public CRenderThreadFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SetUpEngine();
        QVERIFY(MakePhotos());
    }

    void init()
    {
        CUserProfile::GetInstance()->MultipageWrite = 0;
        CUserProfile::GetInstance()->SetStatusText(QString());
    }

    // A zoom that needs more pixels than the copy has, up to three quarters of the photo,
    // renders again on a larger copy.
    void zoomBeyondTheCopyRendersAgain_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("factor");
        QTest::newRow("within the copy") << 8.0 << 0.1;
        // Twice the zoom, for the next zoom steps.
        QTest::newRow("a larger copy") << 20.0 << 0.4;
        QTest::newRow("half the photo") << 50.0 << 0.5;
    }

    void zoomBeyondTheCopyRendersAgain()
    {
        QFETCH(double, zoom);
        QFETCH(double, factor);
        SRendering r;
        r.thread.RequestRender(Request(bigPhoto, {}, 10, 10));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        SPreviewResult first;
        QVERIFY(r.thread.TakeResult(first));
        QCOMPARE(first.Factor, 0.1);
        r.thread.RequestZoom(zoom, 10, QPoint(0, 0), QSize(400, 300));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 2, 20000);
        SPreviewResult result;
        QVERIFY(r.thread.TakeResult(result));
        QCOMPARE(result.Factor, factor);
        QCOMPARE(result.FullSize, QSize(4000, 3000));
        QCOMPARE(result.Zoom, zoom);
        QCOMPARE(QSize(int(result.Zoomed.Image().columns()), int(result.Zoomed.Image().rows())),
                 QSize(qRound(40 * zoom), qRound(30 * zoom)));
        QVERIFY(Distance(PixelAccess::PixelAt(result.Zoomed.Image(), 5, 5), qRgb(200, 40, 30)) < 24);
    }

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

    // A zoom to 100 % while the full-size result cannot be made yet (the background is busy
    // with another view's) shows the copy scaled up, then the visible area in the exact pixels
    // of the full-size result (made from a crop of the decoded photo), then the full-size result
    // itself, whose pixels there are the same. A chain the crop path refuses (a shadow) waits
    // for the full-size result as before. A JPEG not decoded yet gives its visible area from
    // its file, without waiting for the background.
    void zoomShowsTheVisibleAreaExactBeforeTheFullSize_data()
    {
        QTest::addColumn<QList<SFilterRecord>>("filters");
        QTest::addColumn<bool>("exactFirst");
        QTest::addColumn<bool>("decoded");   // the photo in the decode cache before the zoom
        SFilterRecord text;
        text.Id = FilterId::Text;
        text.Active = true;
        STextValues values;
        values.Placement = 4;
        values.FontSize = 40;
        values.Colour = 4294967295.0;
        values.Outline = 1;
        values.OutlineWidth = 3;
        values.OutlineColour = 4278190080.0;
        // Keywords read the photo's properties: a part made from the file must read the same.
        values.Text = QStringLiteral("[ImageDimensions] [ImageResolution] [Filename]");
        values.FontFamily = QStringLiteral("DejaVu Sans");
        values.Write(text);
        const QList<SFilterRecord> chain{text, Filter(FilterId::PictureFrame, {0, double(0xFFFFFFFFu), 0, 0}),
                                         Filter(FilterId::Resize, {50, 50, 1, 0, 1, 0})};
        QTest::newRow("text, picture frame, resize 50 %") << chain << true << true;
        QTest::newRow("no filter") << QList<SFilterRecord>{} << true << true;
        QTest::newRow("a shadow goes the whole way")
            << QList<SFilterRecord>{Filter(FilterId::Shadow, {20, 10, 0, 1})} << false << true;
        QTest::newRow("the same chain, the photo not decoded yet") << chain << true << false;
        QTest::newRow("no filter, the photo not decoded yet") << QList<SFilterRecord>{} << true << false;
    }

    void zoomShowsTheVisibleAreaExactBeforeTheFullSize()
    {
        QFETCH(QList<SFilterRecord>, filters);
        QFETCH(bool, exactFirst);
        QFETCH(bool, decoded);
        CIMImageCache* cache = CIMImageCache::GetInstance();
        // Another view keeps the background busy: wide shadows on a large photo at full size.
        SRendering other;
        const QString busyPhoto = dir.filePath("busy.jpg");
        if (!QFileInfo::exists(busyPhoto))
            QVERIFY(MakePhoto(busyPhoto, 4000, 3000));
        const SFilterRecord shadow = Filter(FilterId::Shadow, {80, 40, 0, 1});
        other.thread.RequestRender(Request(busyPhoto, {shadow, shadow}, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(other.seen.shows, 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(other.thread.IsMakingFullSize() && cache->Key() == busyPhoto, FullSizeWaitMs);
        // This view's photo decoded, as the background leaves it once it has read it.
        if (decoded) {
            CImageManager read;
            QVERIFY(read.Read(wholePhoto));
            cache->Write(wholePhoto, read.Image(), read.GetImageInfo());
            QCOMPARE(cache->Key(), wholePhoto);
        }

        SRendering r;
        // Every result as it is handed over (the render thread's own order).
        QMutex lock;
        QList<SPreviewResult> results;
        // Whether the decode cache held this view's photo when each result was handed over.
        QList<bool> cachedWhenShown;
        connect(&r.thread, &CControlImageThread::Show, this, [&] {
            SPreviewResult result;
            if (r.thread.TakeResult(result)) {
                QMutexLocker locker(&lock);
                results.append(result);
                cachedWhenShown.append(cache->HasAreas(wholePhoto));
            }
        }, Qt::DirectConnection);
        r.thread.RequestRender(Request(wholePhoto, filters, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        SPreviewResult shown;
        {
            QMutexLocker locker(&lock);
            shown = results.first();
        }
        QVERIFY(shown.Factor < 1);
        // The middle of the picture shown stays in the middle of the view.
        const QPoint pan(int(shown.Zoomed.Image().columns()) / 2 - 200, int(shown.Zoomed.Image().rows()) / 2 - 150);
        r.thread.RequestZoom(100, shown.FitZoom, pan, QSize(400, 300));
        // Once the copy scaled up (and the exact areas) are handed over, the other view lets go:
        // its background work is abandoned and this view's full-size result is made next.
        const int beforeFullSize = exactFirst ? 4 : 2;
        auto handedOver = [&] {
            QMutexLocker locker(&lock);
            return results.size() >= beforeFullSize;
        };
        QTRY_VERIFY_WITH_TIMEOUT(handedOver(), FullSizeWaitMs);
        other.thread.ClearImages();
        auto fullShown = [&] {
            QMutexLocker locker(&lock);
            return !results.isEmpty() && results.last().Factor == 1.0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(fullShown(), FullSizeWaitMs);
        QMutexLocker locker(&lock);
        // The fit, the copy scaled up, maybe the visible area exact (alone, then with half a
        // viewport around it), the full-size result.
        QCOMPARE(results.size(), exactFirst ? 5 : 3);
        const SPreviewResult& copy = results.at(1);
        QCOMPARE(copy.Factor, shown.Factor);
        QVERIFY(!copy.Sharper);
        const SPreviewResult& full = results.last();
        QCOMPARE(full.Serial, copy.Serial);
        if (exactFirst) {
            const QRect visible = PreviewZoom::VisibleRect(copy.Pan, copy.FullSize, QSize(400, 300));
            const QList<QRect> shownAreas{visible, visible.adjusted(-200, -150, 200, 150)};
            for (int i = 0; i < 2; ++i) {
                const SPreviewResult& area = results.at(2 + i);
                // Still made on the copy, before the full-size result.
                QCOMPARE(area.Factor, shown.Factor);
                QCOMPARE(area.Serial, copy.Serial);
                QVERIFY(area.Sharper);
                const SViewPicture& exact = area.Picture;
                QVERIFY(!exact.Picture.isNull());
                QCOMPARE(exact.Area, shownAreas.at(i).intersected(QRect(QPoint(0, 0), copy.FullSize)));
                const QImage whole = ViewPicture::Convert(full.Zoomed.Image(), exact.Area);
                QVERIFY(!whole.isNull());
                QVERIFY2(whole == exact.Picture, "the area shown first is not the full-size result's");
            }
            // Read from the file while the background was still busy with the other view.
            if (!decoded)
                QVERIFY2(!cachedWhenShown.at(2), "the visible area waited for the whole decode");
        }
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

    void zoomRescalesTheLastResultAroundTheCentre()
    {
        SRendering r;
        r.thread.RequestRender(Request(photo));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        const quint64 serial = r.thread.RequestZoom(100, 25, QPoint(0, 0), QSize(400, 300));
        // The copy scaled up, then the full-size pixels may follow at once.
        QTRY_VERIFY_WITH_TIMEOUT(r.seen.shows >= 2, 10000);
        SPreviewResult result;
        QVERIFY(r.thread.TakeResult(result));
        QCOMPARE(result.Serial, serial);
        QCOMPARE(int(result.Zoomed.Image().columns()), 1600);
        // From the fit the photo is centred: (1600 - 400) / 2, (1200 - 300) / 2.
        QCOMPARE(result.Pan, QPoint(600, 450));
        QCOMPARE(result.Zoom, 100.0);
    }

    // Zoom steps below a half scale a halved copy: the size still follows the full-size result,
    // the picture stays the photo's, and a new render never zooms the previous photo's copies.
    void zoomStepsBelowAHalf_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QSize>("zoomed");
        QTest::newRow("37.5 %") << 37.5 << QSize(600, 450);
        QTest::newRow("a fifth") << 20.0 << QSize(320, 240);
        QTest::newRow("an eighth") << 12.5 << QSize(200, 150);
        QTest::newRow("below the last copy") << 3.33 << QSize(53, 40);
    }

    void zoomStepsBelowAHalf()
    {
        QFETCH(double, zoom);
        QFETCH(QSize, zoomed);
        SRendering r;
        r.thread.RequestRender(Request(photo));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        for (int step = 0; step < 2; ++step) {
            r.thread.RequestZoom(step == 0 ? 50 : zoom, 25, QPoint(0, 0), QSize(400, 300));
            QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 2 + step, 10000);
        }
        SPreviewResult result;
        QVERIFY(r.thread.TakeResult(result));
        const Magick::Image& image = result.Zoomed.Image();
        QCOMPARE(QSize(int(image.columns()), int(image.rows())), zoomed);
        const int y = zoomed.height() / 2;
        const QRgb left = PixelAccess::PixelAt(image, 1, y);
        const QRgb right = PixelAccess::PixelAt(image, zoomed.width() - 2, y);
        QVERIFY2(Distance(left, qRgb(200, 50, 30)) < 24, qPrintable(QString::number(left, 16)));
        QVERIFY2(qBlue(right) > 150 && qRed(right) < 80, qPrintable(QString::number(right, 16)));

        r.thread.RequestRender(Request(photoB));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 4, 10000);
        r.thread.RequestZoom(zoom, 25, QPoint(0, 0), QSize(400, 300));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 5, 10000);
        QVERIFY(r.thread.TakeResult(result));
        QCOMPARE(int(result.Zoomed.Image().columns()), PreviewZoom::RoundHalfUp(800 * zoom / 100));
    }

    // Step by step below a half: each step halves a copy kept from an earlier step, whose zoom
    // request has ended by then (under the sanitizers a copy still reporting to that request's
    // progress status stops the test).
    void zoomingOutStepByStepBelowAHalf()
    {
        SRendering r;
        r.thread.RequestRender(Request(photo, {}, 100, 25));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        const QList<QPair<double, QSize>> steps{{37.5, QSize(600, 450)}, {20.0, QSize(320, 240)},
                                                {12.5, QSize(200, 150)}, {6.25, QSize(100, 75)}};
        for (const auto& [zoom, size] : steps) {
            const int shows = r.seen.shows;
            r.thread.RequestZoom(zoom, 25, QPoint(0, 0), QSize(400, 300));
            QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, shows + 1, 10000);
            SPreviewResult result;
            QVERIFY(r.thread.TakeResult(result));
            const Magick::Image& image = result.Zoomed.Image();
            QCOMPARE(QSize(int(image.columns()), int(image.rows())), size);
            const QRgb left = PixelAccess::PixelAt(image, 1, size.height() / 2);
            QVERIFY2(Distance(left, qRgb(200, 50, 30)) < 24, qPrintable(QString::number(left, 16)));
        }
        QVERIFY(r.seen.ends.isEmpty());
    }
};

QTEST_MAIN(TestControlImageThreadZoom)
#include "tst_controlimagethread_zoom.moc"
