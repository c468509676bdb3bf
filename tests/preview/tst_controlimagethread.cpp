#include "RenderThreadTests.h"
#include "support/TestSupport.h"
#include "preview/DimmedBackdrop.h"
#include "preview/PreviewZoom.h"
#include "preview/WorkingCopy.h"
#include "preview/WorkingCopyCache.h"
#include "engine/frames/FrameDrawing.h"
#include "engine/frames/FrameDrawingCache.h"
#include "engine/visible/ImageCache.h"
#include "engine/formats/PhotoSnapshot.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtTest>

#include <new>

using namespace PreviewTest;

// The render thread with real ImageMagick on photos the test makes: what a request renders,
// the latest request winning, cancelling, failing reads and filters.
class TestControlImageThread : public QObject, public CRenderThreadFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(MakePhotos()); }
    void init() { ResetProfile(); }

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
            QTRY_VERIFY_WITH_TIMEOUT(CUserProfile::GetInstance()->GetStatusText().startsWith("Applying"), 120000);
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
        QTRY_VERIFY_WITH_TIMEOUT(CUserProfile::GetInstance()->GetStatusText().startsWith("Applying"), 120000);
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
        QTRY_VERIFY_WITH_TIMEOUT(CUserProfile::GetInstance()->GetStatusText().startsWith("Applying"), 120000);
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

    // A photo saved over at each read of it (opened with O_TRUNC and written anew) ends its
    // request as unreadable; the next photo is shown.
    void photoChangedWhileReadFailsAlone()
    {
        const QString changing = dir.filePath("changing.jpg");
        QFile source(photo);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        QVERIFY(WriteBytes(changing, bytes));
        const QByteArray name = QFile::encodeName(changing);
        int saves = 0;
        PhotoSnapshot::SetReadHookForTests([&](const QByteArray& file, int) {
            if (file != name)
                return;
            // Each save a byte longer, which shows however fast the saves come.
            QFile rewritten(changing);
            if (rewritten.open(QIODevice::WriteOnly | QIODevice::Truncate))
                rewritten.write(bytes + QByteArray(++saves, '\0'));
        });
        const auto unhook = qScopeGuard([] { PhotoSnapshot::SetReadHookForTests({}); });
        DroppedThenNextShown(changing);
    }

    // A photo followed by gigabytes of nothing is refused before its read, and memory that runs
    // out while a photo is read fails that photo alone: its request ends as unreadable, the
    // next photo is shown.
    void outOfMemoryFailsThePhotoAlone_data()
    {
        QTest::addColumn<bool>("hole");   // else its read runs out of memory
        QTest::newRow("a photo followed by a 40 GiB hole") << true;
        QTest::newRow("memory runs out while it is read") << false;
    }

    void outOfMemoryFailsThePhotoAlone()
    {
        QFETCH(bool, hole);
        const QString large = dir.filePath(hole ? "hole.jpg" : "memory.jpg");
        QFile source(photo);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QVERIFY(WriteBytes(large, source.readAll()));
        if (hole)
            QVERIFY(QFile(large).resize(qint64(40) << 30));   // nothing is written to the disk
        const QByteArray name = QFile::encodeName(large);
        PhotoSnapshot::SetReadHookForTests([name](const QByteArray& file, int) {
            if (file == name)
                throw std::bad_alloc();
        });
        const auto unhook = qScopeGuard([] { PhotoSnapshot::SetReadHookForTests({}); });
        DroppedThenNextShown(large);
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

private:
    // The request for path ends as unreadable, with nothing shown; the next photo is shown.
    void DroppedThenNextShown(const QString& path)
    {
        SRendering r;
        const quint64 serial = r.thread.RequestRender(Request(path));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.ends.size(), 1, 20000);
        QCOMPARE(r.seen.ends.first(), qMakePair(serial, int(CControlImageThread::ReadDropped)));
        QCOMPARE(r.seen.shows, 0);
        r.thread.RequestRender(Request(photo));
        QTRY_COMPARE_WITH_TIMEOUT(r.seen.shows, 1, 10000);
    }
};

QTEST_MAIN(TestControlImageThread)
#include "tst_controlimagethread.moc"
