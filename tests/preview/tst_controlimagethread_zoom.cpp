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

// The render thread's zooms with real ImageMagick: larger copies, the visible area's exact pixels
// before the full-size result, and zoom steps.
class TestControlImageThreadZoom : public QObject, public CRenderThreadFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(MakePhotos()); }
    void init() { ResetProfile(); }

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
        // The count goes up in the thread's other receiver, which may run before this one.
        const auto taken = [&] {
            QMutexLocker locker(&lock);
            return results.size();
        };
        QTRY_VERIFY_WITH_TIMEOUT(taken() > 0, 10000);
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
        // The visible area exact may go with the copy scaled up: the last before the full-size
        // result is the area with its margin.
        auto handedOver = [&] {
            QMutexLocker locker(&lock);
            if (results.size() < 2)
                return false;
            if (!exactFirst)
                return true;
            const SPreviewResult& last = results.last();
            const QRect visible = PreviewZoom::VisibleRect(last.Pan, last.FullSize, QSize(400, 300));
            return last.Sharper && last.Picture.Area.contains(visible) && last.Picture.Area != visible;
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
        // viewport around it; the first goes with the copy when it is made by then), the
        // full-size result.
        QVERIFY(exactFirst ? results.size() == 4 || results.size() == 5 : results.size() == 3);
        const SPreviewResult& copy = results.at(1);
        QCOMPARE(copy.Factor, shown.Factor);
        QVERIFY(!copy.Sharper);
        const SPreviewResult& full = results.last();
        QCOMPARE(full.Serial, copy.Serial);
        if (exactFirst) {
            const QRect visible = PreviewZoom::VisibleRect(copy.Pan, copy.FullSize, QSize(400, 300));
            const QList<QRect> shownAreas{visible, visible.adjusted(-200, -150, 200, 150)};
            const int alone = results.size() == 4 ? 1 : 2;
            for (int i = 0; i < 2; ++i) {
                const int at = i == 0 ? alone : results.size() - 2;
                const SPreviewResult& area = results.at(at);
                // Still made on the copy, before the full-size result.
                QCOMPARE(area.Factor, shown.Factor);
                QCOMPARE(area.Serial, copy.Serial);
                QCOMPARE(area.Sharper, at != 1);
                const SViewPicture& exact = area.Picture;
                QVERIFY(!exact.Picture.isNull());
                QCOMPARE(exact.Area, shownAreas.at(i).intersected(QRect(QPoint(0, 0), copy.FullSize)));
                const QImage whole = ViewPicture::Convert(full.Zoomed.Image(), exact.Area);
                QVERIFY(!whole.isNull());
                QVERIFY2(whole == exact.Picture, "the area shown first is not the full-size result's");
            }
            // Read from the file while the background was still busy with the other view.
            if (!decoded)
                QVERIFY2(!cachedWhenShown.at(alone), "the visible area waited for the whole decode");
        }
        QVERIFY(r.seen.ends.isEmpty());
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
