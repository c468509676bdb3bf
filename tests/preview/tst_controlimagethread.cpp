#include "PreviewTestPhotos.h"
#include "model/Utils.h"
#include "support/TestSupport.h"
#include "preview/ControlImageThread.h"
#include "preview/DimmedBackdrop.h"
#include "preview/FullSizeRender.h"
#include "preview/PreviewZoom.h"
#include "preview/WorkingCopy.h"
#include "preview/WorkingCopyCache.h"
#include "engine/FrameDrawing.h"
#include "engine/FrameDrawingCache.h"
#include "engine/HeapTrim.h"
#include "engine/ImageCache.h"
#include "model/FilterViews.h"
#include "preview/ViewPicture.h"

#include <QFile>
#include <QMutex>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

using namespace PreviewTest;

namespace {

// The full-size work runs at a low priority: on a busy machine (the tests run side by side) it
// may wait long for a processor.
constexpr int FullSizeWaitMs = 120000;

// Counts what the render thread reports, on the test's own thread (queued), so the counts are
// read without racing the thread.
class Recorder : public QObject
{
    Q_OBJECT
public:
    explicit Recorder(CControlImageThread& thread)
    {
        connect(&thread, &CControlImageThread::Show, this, [this] { ++shows; }, Qt::QueuedConnection);
        connect(&thread, &CControlImageThread::SignalNoResult, this,
                [this](quint64 serial, int reason) { ends.append({serial, reason}); },
                Qt::QueuedConnection);
        connect(&thread, &CControlImageThread::FullSizeKept, this,
                [this](quint64 serial) { kept.append(serial); }, Qt::QueuedConnection);
        connect(&thread, &CControlImageThread::SignalDisplayGSMessage, this,
                [this](const QString& extension) { notices.append(extension); }, Qt::QueuedConnection);
    }
    int shows = 0;
    QList<QPair<quint64, int>> ends;
    QList<quint64> kept;
    QStringList notices;
};

// The pixel of the result at a place of the full-size result (the result may be a working
// copy, Factor of it).
QRgb FullPixel(const SPreviewResult& result, int x, int y)
{
    return PixelAccess::PixelAt(result.Result.Image(), int(x * result.Factor), int(y * result.Factor));
}

// A started render thread with its recorder.
struct SRendering
{
    CControlImageThread thread;
    Recorder seen{thread};
    SRendering() { thread.start(); }
};

}

// The render thread with real ImageMagick on photos the test makes: what a request renders,
// the latest request winning, cancelling, failing reads and filters.
class TestControlImageThread : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString photo;         // 1600 x 1200, red left half, blue right half
    QString photoB;        // 800 x 600
    QString bigPhoto;      // 4000 x 3000
    // 2000 x 1500: the full-size work runs at a low priority and may get a small share of a
    // busy machine's processors; a photo of this size keeps it within the waits below.
    QString wholePhoto;

    // A result made on a copy shows what a render from scratch on a thread of its own shows.
    static void SameAsAFreshRender(const SPreviewResult& shown, const SPreviewRequest& request)
    {
        SRendering fresh;
        fresh.thread.RequestRender(request);
        QTRY_COMPARE_WITH_TIMEOUT(fresh.seen.shows, 1, 20000);
        SPreviewResult first;
        QVERIFY(fresh.thread.TakeResult(first));
        QVERIFY(shown.Factor < 1);
        QCOMPARE(shown.FullSize, first.FullSize);
        QVERIFY(PixelAccess::Read(shown.Zoomed.Image(), "RGBA") == PixelAccess::Read(first.Zoomed.Image(), "RGBA"));
    }

    SPreviewRequest Request(const QString& path, const QList<SFilterRecord>& filters = {},
                            double zoom = 25, double fit = 25)
    {
        SPreviewRequest r;
        r.Path = path;
        r.Filters = filters;
        r.Viewport = QSize(400, 300);
        r.Zoom = zoom;
        r.FitZoom = fit;
        return r;
    }

private slots:
    void initTestCase()
    {
        SetUpEngine();
        QVERIFY(dir.isValid());
        photo = dir.filePath("photo.jpg");
        photoB = dir.filePath("photo-b.jpg");
        bigPhoto = dir.filePath("big.jpg");
        wholePhoto = dir.filePath("whole.jpg");
        QVERIFY(MakePhoto(photo, 1600, 1200));
        QVERIFY(MakePhoto(photoB, 800, 600));
        QVERIFY(MakePhoto(bigPhoto, 4000, 3000));
        QVERIFY(MakePhoto(wholePhoto, 2000, 1500));
    }

    void init()
    {
        CUserProfile::GetInstance()->MultipageWrite = 0;
        CUserProfile::GetInstance()->SetStatusText(QString());
    }

    void renderShowsTheFilteredPhoto()
    {
        SRendering r;
        // A quarter turn changes the size: the zoom follows the turned result.
        const quint64 serial = r.thread.RequestRender(Request(photo, {Filter(FilterId::Rotate, {90, 0})}));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        SPreviewResult result;
        QVERIFY(r.thread.TakeResult(result));
        QCOMPARE(result.Serial, serial);
        QCOMPARE(result.Path, photo);
        QCOMPARE(result.FullSize, QSize(1200, 1600));
        QVERIFY(result.Refitted);
        QCOMPARE(result.Zoom, 18.75);
        QCOMPARE(QSize(int(result.Zoomed.Image().columns()), int(result.Zoomed.Image().rows())), QSize(225, 300));
        // Turned clockwise: the red left half is now on top.
        QVERIFY(Distance(FullPixel(result, 600, 300), qRgb(200, 45, 30)) < 24);
        QVERIFY(Distance(FullPixel(result, 600, 1300), qRgb(30, 65, 200)) < 24);
        QVERIFY(r.seen.ends.isEmpty());
        QTRY_COMPARE(CUserProfile::GetInstance()->GetStatusText(), QString());
    }

    void renderFiltersACameraPhoto()
    {
        // A real camera JPEG (1280 x 960, a colour chart) turned a quarter.
        const QString camera = TestSupport::dataFile("camera/olympus-c3000.jpg");
        SRendering r;
        r.thread.RequestRender(Request(camera, {Filter(FilterId::Rotate, {90, 0})}, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        SPreviewResult result;
        QVERIFY(r.thread.TakeResult(result));
        QCOMPARE(result.FullSize, QSize(960, 1280));
        QCOMPARE(QSize(int(result.Zoomed.Image().columns()), int(result.Zoomed.Image().rows())), QSize(225, 300));
        QCOMPARE(result.Result.GetImageInfo().Model.trimmed(), QString("C3000Z"));
    }

    // A photo shown well below its size is filtered on a working copy of the shown size; the
    // result still says the full-size result's size, which zooms refer to.
    void fitZoomFiltersAWorkingCopy()
    {
        SRendering r;
        // A black 100-pixel border all round: 4200 x 3200, fitted into 400 x 300 at 9.375 %.
        r.thread.RequestRender(Request(bigPhoto, {Filter(FilterId::SimpleBorder, {100, 100, 100, 100, 0, double(0xFF000000u), 1})}, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        SPreviewResult result;
        QVERIFY(r.thread.TakeResult(result));
        QCOMPARE(result.FullSize, QSize(4200, 3200));
        QVERIFY2(result.Factor > 0.09 && result.Factor < 0.11, qPrintable(QString::number(result.Factor)));
        QVERIFY(std::abs(int(result.Result.Image().columns()) - 4200 * result.Factor) <= 1);
        QCOMPARE(result.Zoom, 9.375);
        QCOMPARE(QSize(int(result.Zoomed.Image().columns()), int(result.Zoomed.Image().rows())), QSize(394, 300));
        // The border is as wide as at full size, scaled: black at 50, the photo at 150.
        QVERIFY(Distance(FullPixel(result, 50, 1500), qRgb(0, 0, 0)) < 24);
        QVERIFY(Distance(FullPixel(result, 150, 1500), qRgb(200, 50, 30)) < 24);
        QVERIFY(r.seen.ends.isEmpty());
    }

    // A mark, crop or resize edited on the photo (overlay mode, the view draws the record) is
    // shown on a working copy with the full-size photo's facts; it stays at the fit, so no
    // full-size result is made for it in the background.
    void photoEditedOnItIsShownOnAWorkingCopy()
    {
        SRendering r;
        SPreviewRequest request = Request(bigPhoto, {}, 0, 0);
        request.OverlayMode = true;
        r.thread.RequestRender(request);
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        SPreviewResult result;
        QVERIFY(r.thread.TakeResult(result));
        QVERIFY2(result.Factor < 0.5, qPrintable(QString::number(result.Factor)));
        QCOMPARE(result.FullSize, QSize(4000, 3000));
        QCOMPARE(result.Zoom, 10.0);
        const SImageProperties facts = result.Result.GetImageInfo();
        QCOMPARE(QSize(int(facts.Width), int(facts.Height)), QSize(4000, 3000));
        QTest::qWait(2000);
        QVERIFY(!r.thread.IsMakingFullSize());
        QVERIFY(r.seen.kept.isEmpty());
        QVERIFY(r.seen.ends.isEmpty());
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

    void inactiveFiltersAreSkipped()
    {
        SRendering r;
        r.thread.RequestRender(Request(photo, {Filter(FilterId::Rotate, {90, 0}, false)}));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        SPreviewResult result;
        QVERIFY(r.thread.TakeResult(result));
        QCOMPARE(result.FullSize.width(), 1600);
        QVERIFY(!result.Refitted);
        QCOMPARE(int(result.Zoomed.Image().columns()), 400);
    }

    void activeCropIsShownOnADarkenedPhoto_data()
    {
        QTest::addColumn<bool>("active");
        QTest::newRow("active crop") << true;
        QTest::newRow("crop switched off") << false;
    }
    void activeCropIsShownOnADarkenedPhoto()
    {
        QFETCH(bool, active);
        SRendering r;
        // The middle 800 x 600 of the photo.
        r.thread.RequestRender(Request(photo, {Filter(FilterId::Crop, {400, 300, 800, 600, 0}, active)}));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        SPreviewResult result;
        QVERIFY(r.thread.TakeResult(result));
        QCOMPARE(result.FullSize, QSize(1600, 1200));
        const QRgb inside = FullPixel(result, 500, 600);
        const QRgb outside = FullPixel(result, 100, 600);
        QVERIFY2(Distance(inside, qRgb(200, 50, 30)) < 24, qPrintable(QString::number(inside, 16)));
        if (active)
            QVERIFY2(qRed(outside) < 80, qPrintable(QString::number(outside, 16)));
        else
            QVERIFY(Distance(outside, qRgb(200, 50, 30)) < 24);
    }

    // A shrinking resize lies on the darkened photo; an enlarging one is shown whole, not cut
    // to the photo's size.
    void resizeIsShownWhole_data()
    {
        QTest::addColumn<QSize>("resizeTo");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<bool>("darkenedLeftEdge");
        QTest::newRow("smaller, on the darkened photo") << QSize(800, 600) << QSize(1600, 1200) << true;
        QTest::newRow("larger, whole") << QSize(2400, 1800) << QSize(2400, 1800) << false;
        QTest::newRow("wider and lower, whole") << QSize(2000, 1000) << QSize(2000, 1000) << false;
    }
    void resizeIsShownWhole()
    {
        QFETCH(QSize, resizeTo);
        QFETCH(QSize, shown);
        QFETCH(bool, darkenedLeftEdge);
        SRendering r;
        r.thread.RequestRender(Request(
            photo, {Filter(FilterId::Resize, {double(resizeTo.width()), double(resizeTo.height()), 0, 0, 0, 0})}));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 20000);
        SPreviewResult result;
        QVERIFY(r.thread.TakeResult(result));
        const Magick::Image& image = result.Result.Image();
        QCOMPARE(result.FullSize, shown);
        const QRgb edge = PixelAccess::PixelAt(image, 5, int(image.rows()) / 2);
        if (darkenedLeftEdge)
            QVERIFY2(qRed(edge) < 80, qPrintable(QString::number(edge, 16)));
        else
            QVERIFY2(Distance(edge, qRgb(200, 50, 30)) < 24, qPrintable(QString::number(edge, 16)));
        // Both corners of the whole result: the blue half reaches the right edge.
        const QRgb right = PixelAccess::PixelAt(image, int(image.columns()) - 5, int(image.rows()) / 2);
        if (!darkenedLeftEdge)
            QVERIFY2(qBlue(right) > 150, qPrintable(QString::number(right, 16)));
    }

    void transparentPhotoLiesOnACheckerboard()
    {
        const QString png = dir.filePath("alpha.png");
        QVERIFY(MakeTransparentPng(png, 400, 300));
        SRendering r;
        r.thread.RequestRender(Request(png, {}, 100, 100));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        SPreviewResult result;
        QVERIFY(r.thread.TakeResult(result));
        const Magick::Image& image = result.Zoomed.Image();
        // The transparent half shows two different greys of the board; the green half stays.
        QSet<QRgb> greys;
        for (int x = 0; x < 60; x += 3)
            greys.insert(PixelAccess::PixelAt(image, x, 5));
        QVERIFY(greys.size() >= 2);
        for (QRgb g : greys)
            QVERIFY(qRed(g) == qGreen(g) && qGreen(g) == qBlue(g));
        QVERIFY(Distance(PixelAccess::PixelAt(image, 300, 150), qRgb(20, 180, 40)) < 3);
    }

    void onlyTheLatestRequestIsShown_data()
    {
        QTest::addColumn<bool>("whileRendering");
        QTest::newRow("a burst of requests") << false;
        // A wide shadow on a 12-megapixel photo takes seconds: the new request aborts it.
        QTest::newRow("a request during a long render") << true;
    }
    void onlyTheLatestRequestIsShown()
    {
        QFETCH(bool, whileRendering);
        SRendering r;
        if (whileRendering) {
            r.thread.RequestRender(Request(bigPhoto, {Filter(FilterId::Shadow, {80, 40, 0, 1})}, 100, 100));
            QTRY_VERIFY_WITH_TIMEOUT(CUserProfile::GetInstance()->GetStatusText().startsWith("Applying"), 10000);
        } else {
            // At full size each render takes longer than the gap between the requests.
            for (int angle : {90, 180, 270}) {
                r.thread.RequestRender(Request(photo, {Filter(FilterId::Rotate, {double(angle), 0})}, 100, 100));
                QTest::qWait(5);
            }
        }
        const quint64 last = r.thread.RequestRender(Request(photoB));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        // Nothing older comes after it.
        QTest::qWait(300);
        QCOMPARE(r.seen.shows, 1);
        SPreviewResult result;
        QVERIFY(r.thread.TakeResult(result));
        QCOMPARE(result.Serial, last);
        QCOMPARE(result.Path, photoB);
        QCOMPARE(result.FullSize.width(), 800);
        QVERIFY(r.seen.ends.isEmpty());
    }

    void cancelDropsTheRunningRender()
    {
        SRendering r;
        const quint64 serial = r.thread.RequestRender(Request(bigPhoto, {Filter(FilterId::Shadow, {80, 40, 0, 1})}, 100, 100));
        QTRY_VERIFY_WITH_TIMEOUT(CUserProfile::GetInstance()->GetStatusText().startsWith("Applying"), 10000);
        r.thread.Cancel();
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.ends.size(), 1, 10000);
        QCOMPARE(r.seen.ends.first(), qMakePair(serial, int(CControlImageThread::Cancelled)));
        QTest::qWait(200);
        QCOMPARE(r.seen.shows, 0);
        QCOMPARE(CUserProfile::GetInstance()->GetStatusText(), QString());
        SPreviewResult result;
        QVERIFY(!r.thread.TakeResult(result));
        // A later request runs as usual.
        r.thread.RequestRender(Request(photoB));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
    }

    void stopEndsAWorkingThread()
    {
        CControlImageThread thread;
        thread.start();
        thread.RequestRender(Request(bigPhoto, {Filter(FilterId::Shadow, {80, 40, 0, 1})}, 100, 100));
        QTRY_VERIFY_WITH_TIMEOUT(CUserProfile::GetInstance()->GetStatusText().startsWith("Applying"), 10000);
        thread.Stop();
        QVERIFY(thread.isFinished());
    }

    void failedFilterEndsWithoutResult()
    {
        SRendering r;
        // A text filter without text fails.
        const quint64 serial = r.thread.RequestRender(Request(photo, {Filter(FilterId::Text, {0, 4, 0, 0, 0, 0, 0, 0, 0, 20})}));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.ends.size(), 1, 10000);
        QCOMPARE(r.seen.ends.first(), qMakePair(serial, int(CControlImageThread::FilterFailed)));
        QCOMPARE(r.seen.shows, 0);
        // The "Applying" text does not stay on the status bar.
        QTRY_COMPARE(CUserProfile::GetInstance()->GetStatusText(), QString());
    }

    // A photo that cannot be read ends its request at once and is not read again, however often
    // it is asked for, until its file changes: one that fails at once, one that fails only after
    // decoding part of it (each read costs time), and a document read through Ghostscript.
    void unreadablePhotoIsReadOnceUntilItChanges_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("JPEG cut in its tables") << QStringLiteral("jpeg");
        QTest::newRow("large PNG cut half-way") << QStringLiteral("png");
        QTest::newRow("broken document") << QStringLiteral("pdf");
    }
    void unreadablePhotoIsReadOnceUntilItChanges()
    {
        QFETCH(QString, kind);
        QString broken;
        if (kind == "jpeg") {
            broken = dir.filePath("cut.jpg");
            QVERIFY(MakeTruncatedCopy(photo, broken, 300));
        } else if (kind == "png") {
            const QString whole = dir.filePath("large.png");
            QVERIFY(MakeLargePng(whole, 4000, 3000));
            broken = dir.filePath("cut.png");
            QVERIFY(MakeTruncatedCopy(whole, broken, QFileInfo(whole).size() / 2));
        } else {
            broken = dir.filePath("Broken.Pdf");
            QVERIFY(WriteBytes(broken, QByteArray("not a document at all")));
        }
        COpenCounter reads(broken);
        QVERIFY(reads.IsValid());
        SRendering r;
        const quint64 serial = r.thread.RequestRender(Request(broken));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.ends.size(), 1, 20000);
        QCOMPARE(r.seen.ends.first(), qMakePair(serial, int(CControlImageThread::ReadDropped)));
        const int firstReads = reads.Count();
        QVERIFY(firstReads > 0);
        if (kind == "pdf")
            QCOMPARE(r.seen.notices, QStringList{QStringLiteral("Pdf")});

        // Nothing more on its own; asked again (a resize, a click), it answers without a read.
        QTest::qWait(1000);
        QCOMPARE(reads.Count(), firstReads);
        SRendering other;
        for (int i = 0; i < 3; ++i) {
            const quint64 again = r.thread.RequestRender(Request(broken));
            QTRY_COMPARE_WITH_TIMEOUT(r.seen.ends.size(), 2 + i, 5000);
            QCOMPARE(r.seen.ends.last(), qMakePair(again, int(CControlImageThread::ReadDropped)));
        }
        other.thread.RequestRender(Request(broken));
        QTRY_COMPARE_WITH_TIMEOUT(other.seen.ends.size(), 1, 5000);
        QCOMPARE(reads.Count(), firstReads);
        QCOMPARE(r.seen.shows + other.seen.shows, 0);
        if (kind == "pdf")
            QCOMPARE(r.seen.notices.size(), 1);

        // Once the file changes it is read again: the photo has become a good one, the document
        // another broken one.
        QFile good(photoB);
        QVERIFY(good.open(QIODevice::ReadOnly));
        QVERIFY(WriteBytes(broken, kind == "pdf" ? QByteArray("still not a document") : good.readAll()));
        r.thread.RequestRender(Request(broken));
        if (kind == "pdf") {
            QTRY_COMPARE_WITH_TIMEOUT(r.seen.ends.size(), 5, 20000);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        }
        QVERIFY(reads.Count() > firstReads);
    }

    void newRequestIsNotDroppedForAnEarlierFailure()
    {
        const QString broken = dir.filePath("broken.jpg");
        QVERIFY(WriteBytes(broken, QByteArray(2000, 'x')));
        SRendering r;
        r.thread.RequestRender(Request(broken));
        // The user picks a good photo while the broken one is being tried.
        r.thread.RequestRender(Request(photoB));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        SPreviewResult result;
        QVERIFY(r.thread.TakeResult(result));
        QCOMPARE(result.Path, photoB);
    }

    // A frame changes the result's size, so the view is fitted to the result anew. The zoom the
    // request brings (the fit of the result an older style made) does not choose the copy:
    // the copy of the photo's fit holds the fit of any result at least the photo's size, so
    // the frame is drawn once, on the copy the photo's other views at that fit share.
    // A frame of a fixed style: its result's size is known ahead, and the copy holds the fit of
    // that result (not the larger fit of the photo), whatever zoom the view had.
    void resultFittedAnewIsRenderedOnce_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("the older result's smaller fit") << 5.0;
        QTest::newRow("no zoom yet") << 0.0;
        QTest::newRow("zoomed in beyond the fit") << 12.0;
    }
    void resultFittedAnewIsRenderedOnce()
    {
        QFETCH(double, zoom);
        SRendering r;
        // Counted on the render thread as it shows the result, before any full-size work.
        std::atomic<int> resizedAtShow{-1};
        connect(&r.thread, &CControlImageThread::Show, &r.thread,
                [&resizedAtShow] { resizedAtShow = FrameDrawing::PicturesResized(); }, Qt::DirectConnection);
        // Each row fits the frame anew.
        FrameDrawingCache::Clear();
        const int before = FrameDrawing::PicturesResized();
        r.thread.RequestRender(Request(bigPhoto, {Filter(FilterId::PictureFrame, {1, double(0xFFFFFFFFu), 0, 0})}, zoom, zoom));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 20000);
        SPreviewResult result;
        QVERIFY(r.thread.TakeResult(result));
        QCOMPARE(resizedAtShow.load() - before, 1);
        QVERIFY(result.Refitted);
        QVERIFY(result.FullSize.width() > 4000 && result.FullSize.height() > 3000);
        QCOMPARE(result.Zoom, PreviewZoom::FitZoom(QSize(400, 300), result.FullSize));
        QVERIFY2(result.Factor >= result.Zoom / 100 && result.Factor <= result.Zoom / 100 * 1.03,
                 qPrintable(QStringLiteral("copy %1 for a fit of %2 %").arg(result.Factor).arg(result.Zoom)));
        const QSize zoomed(int(result.Zoomed.Image().columns()), int(result.Zoomed.Image().rows()));
        QVERIFY(zoomed.width() <= 400 && zoomed.height() <= 300);
        QVERIFY(zoomed.width() >= 399 || zoomed.height() >= 299);
        QVERIFY(r.seen.ends.isEmpty());
    }

    // The copy for a result fitted anew is scaled from the photo's copy another view keeps, in
    // place of a second decode, and it is not kept itself: the shared copies stay as they were.
    void copyForAResultFittedAnewComesFromTheKeptCopy()
    {
        CWorkingCopyCache* copies = CWorkingCopyCache::GetInstance();
        copies->Clear();
        SRendering plain;
        plain.thread.RequestRender(Request(bigPhoto, {}, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(plain.seen.shows, 1, 20000);
        CImageManager kept;
        QVERIFY(copies->Find(bigPhoto, QSize(400, 300), kept));
        const int count = copies->Count();
        SRendering framed;
        framed.thread.RequestRender(
            Request(bigPhoto, {Filter(FilterId::PictureFrame, {1, double(0xFFFFFFFFu), 0, 0})}, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(framed.seen.shows, 1, 20000);
        SPreviewResult result;
        QVERIFY(framed.thread.TakeResult(result));
        // Smaller than the photo's fit (a tenth), and no copy read and kept beside it.
        QVERIFY(result.Factor < 0.1);
        QCOMPARE(copies->Count(), count);
        QVERIFY(copies->Find(bigPhoto, QSize(400, 300), kept));
        QVERIFY(framed.seen.ends.isEmpty());
    }

    // The dimmed backdrop of a copy is made once for that very copy: another picture, even of
    // the same pixels, gets its own.
    void keptBackdropIsMadeOncePerPicture()
    {
        const Magick::Image photo = PixelAccess::Filled(300, 200, qRgb(200, 120, 40));
        const Magick::Image twin = PixelAccess::Filled(300, 200, qRgb(200, 120, 40));
        DimmedBackdrop::CKept kept;
        const int before = DimmedBackdrop::Made();
        Magick::Image first, again, other;
        QVERIFY(kept.Make(photo, first));
        QVERIFY(kept.Make(photo, again));
        QCOMPARE(DimmedBackdrop::Made() - before, 1);
        QVERIFY(PixelAccess::Read(first, "RGBA") == PixelAccess::Read(again, "RGBA"));
        QVERIFY(PixelAccess::PixelAt(first, 10, 10) != qRgb(200, 120, 40));
        QVERIFY(kept.Make(twin, other));
        QCOMPARE(DimmedBackdrop::Made() - before, 2);
        QVERIFY(PixelAccess::Read(first, "RGBA") == PixelAccess::Read(other, "RGBA"));
    }

    // A resize shown on the dimmed copy, rendered again with another size on the kept backdrop,
    // shows the very pixels of a first render of that size.
    void resizeRenderedAgainShowsWhatAFirstRenderShows()
    {
        const QList<SFilterRecord> half{Filter(FilterId::Resize, {50, 50, 1, 0, 1, 0})};
        const QList<SFilterRecord> third{Filter(FilterId::Resize, {30, 30, 1, 0, 1, 0})};
        SRendering again;
        again.thread.RequestRender(Request(photo, half));
        QTRY_COMPARE_WITH_TIMEOUT(again.seen.shows, 1, 20000);
        again.thread.RequestRender(Request(photo, third));
        QTRY_COMPARE_WITH_TIMEOUT(again.seen.shows, 2, 20000);
        SPreviewResult a;
        QVERIFY(again.thread.TakeResult(a));
        SameAsAFreshRender(a, Request(photo, third));
        if (QTest::currentTestFailed())
            return;
        // Beside the resized photo in the middle, the photo's red half dimmed.
        QVERIFY(qRed(PixelAccess::PixelAt(a.Zoomed.Image(), 2, 2)) < 120);
    }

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

    void unknownZoomShowsTheFit()
    {
        SRendering r;
        r.thread.RequestRender(Request(photo, {}, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        SPreviewResult result;
        QVERIFY(r.thread.TakeResult(result));
        QVERIFY(result.Refitted);
        QCOMPARE(result.Zoom, 25.0);
        QCOMPARE(int(result.Zoomed.Image().columns()), 400);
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

    void clearImagesForgetsTheResult()
    {
        SRendering r;
        r.thread.RequestRender(Request(photo));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        r.thread.ClearImages();
        SPreviewResult result;
        QVERIFY(!r.thread.TakeResult(result));
        // Nothing is left to zoom.
        r.thread.RequestZoom(50, 25, QPoint(), QSize(400, 300));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.ends.size(), 1, 5000);
        QCOMPARE(r.seen.ends.first().second, int(CControlImageThread::NoResult));
        // A render right after a clear is not lost.
        r.thread.ClearImages();
        r.thread.RequestRender(Request(photoB));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 2, 10000);
    }

    void multipageSetting_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<QRgb>("corner");
        QTest::newRow("flattened") << 1 << qRgb(20, 20, 220);
        QTest::newRow("separate pages: first page") << 0 << qRgb(220, 20, 20);
        QTest::newRow("first layer") << 2 << qRgb(220, 20, 20);
    }
    void multipageSetting()
    {
        QFETCH(int, setting);
        QFETCH(QRgb, corner);
        const QString tiff = dir.filePath("pages.tif");
        QVERIFY(MakeTwoPageTiff(tiff));
        CUserProfile::GetInstance()->MultipageWrite = setting;
        SRendering r;
        r.thread.RequestRender(Request(tiff, {}, 100, 100));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
        SPreviewResult result;
        QVERIFY(r.thread.TakeResult(result));
        QCOMPARE(int(result.Result.Image().columns()), 200);
        QVERIFY(Distance(PixelAccess::PixelAt(result.Result.Image(), 10, 10), corner) < 3);
        QVERIFY(Distance(PixelAccess::PixelAt(result.Result.Image(), 150, 80), qRgb(220, 20, 20)) < 3);
    }
};

QTEST_MAIN(TestControlImageThread)
#include "tst_controlimagethread.moc"
