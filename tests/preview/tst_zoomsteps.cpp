// Zoom steps around 100 % before the full-size result is kept: a step out of a zoom that shows
// the working copy scaled up scales that copy again and shows its visible area in exact pixels
// at once, decoding nothing, and a copy of more than half the photo's sides comes from the
// photo the decode cache holds instead of a whole decode of the file.
#include "PreviewTestPhotos.h"
#include "engine/visible/ImageCache.h"
#include "preview/ControlImageThread.h"
#include "preview/PreviewSource.h"
#include "preview/PreviewZoom.h"
#include "preview/ViewPicture.h"
#include "preview/WorkingCopy.h"
#include "preview/WorkingCopyCache.h"
#include "preview/ZoomedCopy.h"

#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

using namespace PreviewTest;

namespace {

// The full-size work runs at a low priority: on a busy machine (the tests run side by side) it
// may wait long for a processor. A wait that fails goes on for twice as long before it reports
// (Qt's own look for a late pass): three times this stays within the test's time limit.
constexpr int FullSizeWaitMs = 60000;

QSize ZoomedSize(const SPreviewResult& result)
{
    return QSize(int(result.Zoomed.Image().columns()), int(result.Zoomed.Image().rows()));
}

// A started render thread that keeps every result and every part handed over before a
// result, in its own order.
struct SRendering
{
    // Before the thread: they outlive it.
    QMutex lock;
    QList<SPreviewResult> results;
    QList<SPreviewPart> parts;
    QList<int> resultsBeforePart;   // per part: how many results had been handed over
    CControlImageThread thread;
    SRendering()
    {
        QObject::connect(&thread, &CControlImageThread::Show, &thread, [this] {
            SPreviewResult result;
            if (thread.TakeResult(result)) {
                QMutexLocker locker(&lock);
                results.append(result);
            }
        }, Qt::DirectConnection);
        QObject::connect(&thread, &CControlImageThread::ShowPart, &thread, [this] {
            SPreviewPart part;
            if (thread.TakePart(part)) {
                QMutexLocker locker(&lock);
                parts.append(part);
                resultsBeforePart.append(int(results.size()));
            }
        }, Qt::DirectConnection);
        thread.start();
    }
    QList<SPreviewResult> Results()
    {
        QMutexLocker locker(&lock);
        return results;
    }
    // The results of one request.
    QList<SPreviewResult> Results(quint64 serial)
    {
        QList<SPreviewResult> of;
        for (const SPreviewResult& result : Results())
            if (result.Serial == serial)
                of.append(result);
        return of;
    }
    QList<SPreviewPart> Parts()
    {
        QMutexLocker locker(&lock);
        return parts;
    }
    int Count() { return int(Results().size()); }
};

// Whether results (of one zoom) hand over, before the full-size result, the visible area in
// exact pixels alone and then with a margin around it (half or a quarter of a viewport); the
// copy scaled up may carry the first already.
bool HasExactAreas(const QList<SPreviewResult>& results, QSize viewport)
{
    if (results.isEmpty())
        return false;
    const QRect visible = PreviewZoom::VisibleRect(results.first().Pan, ZoomedSize(results.first()), viewport);
    bool alone = false;
    bool withMargin = false;
    for (const SPreviewResult& result : results) {
        if (result.Factor == 1.0)
            continue;
        alone = alone || result.Picture.Area == visible;
        withMargin = withMargin || (result.Sharper && result.Picture.Area.contains(visible) && result.Picture.Area != visible);
    }
    return alone && withMargin;
}

// The photo at path in the decode cache, as a full-size render leaves it once it has read it.
bool DecodedInTheCache(const QString& path)
{
    CImageManager read;
    if (!read.Read(path))
        return false;
    CIMImageCache::GetInstance()->Write(path, read.Image(), read.GetImageInfo());
    return CIMImageCache::GetInstance()->Key() == path;
}

}

class TestZoomSteps : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString photo;      // 2000 x 1500
    QString busyPhoto;  // 4000 x 3000, the other view's

    SPreviewRequest Request(const QString& path, const QList<SFilterRecord>& filters) const
    {
        SPreviewRequest r;
        r.Path = path;
        r.Filters = filters;
        r.Viewport = QSize(400, 300);
        return r;
    }

    // Another view's full-size work holds the background (this view's full-size result waits
    // behind it), and this view's photo is in the decode cache, as that work leaves it.
    void BusyBackground(SRendering& other)
    {
        const SFilterRecord shadow = Filter(FilterId::Shadow, {80, 40, 0, 1});
        other.thread.RequestRender(Request(busyPhoto, {shadow, shadow, shadow}));
        QTRY_COMPARE_WITH_TIMEOUT(other.Count(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(other.thread.IsMakingFullSize() && CIMImageCache::GetInstance()->Key() == busyPhoto,
                                 FullSizeWaitMs);
        QVERIFY(DecodedInTheCache(photo));
    }

    // Renders the photo with filters, then asks 100 % around the middle of the result shown.
    void ZoomTo100(SRendering& r, const QList<SFilterRecord>& filters, SPreviewResult& shown, quint64& serial)
    {
        r.thread.RequestRender(Request(photo, filters));
        QTRY_COMPARE_WITH_TIMEOUT(r.Count(), 1, 10000);
        shown = r.Results().first();
        const QPoint pan(ZoomedSize(shown).width() / 2 - 200, ZoomedSize(shown).height() / 2 - 150);
        serial = r.thread.RequestZoom(100, shown.FitZoom, pan, QSize(400, 300));
    }

private slots:
    void initTestCase()
    {
        SetUpEngine();
        QVERIFY(dir.isValid());
        photo = dir.filePath("photo.jpg");
        busyPhoto = dir.filePath("busy.jpg");
        QVERIFY(MakePhoto(photo, 2000, 1500));
        QVERIFY(MakePhoto(busyPhoto, 4000, 3000));
    }

    // Zoomed to 100 % while the background is busy with another view's full-size result, the
    // view shows its copy scaled up and the visible area exact; a step out then shows the same
    // copy scaled to the step and its visible area exact again, with no read of the photo and
    // no filter run on a new copy, and the full-size result at the step's zoom when it is kept.
    void stepOutOfAZoomScalesTheCopyUntilTheFullSize_data()
    {
        QTest::addColumn<QList<SFilterRecord>>("filters");
        QTest::newRow("no filter") << QList<SFilterRecord>{};
        QTest::newRow("picture frame, resize 50 %")
            << QList<SFilterRecord>{Filter(FilterId::PictureFrame, {0, double(0xFFFFFFFFu), 0, 0}),
                                    Filter(FilterId::Resize, {50, 50, 1, 0, 1, 0})};
    }
    void stepOutOfAZoomScalesTheCopyUntilTheFullSize()
    {
        QFETCH(QList<SFilterRecord>, filters);
        SRendering other;
        BusyBackground(other);
        if (QTest::currentTestFailed())
            return;

        SRendering r;
        SPreviewResult shown;
        quint64 zoomSerial = 0;
        ZoomTo100(r, filters, shown, zoomSerial);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(shown.Factor < 0.5);
        const QSize viewport(400, 300);
        // The copy scaled up, the visible area exact, then with half a viewport around it.
        QTRY_VERIFY_WITH_TIMEOUT(HasExactAreas(r.Results(zoomSerial), viewport), FullSizeWaitMs);
        const SPreviewResult atFull = r.Results(zoomSerial).last();
        QVERIFY(atFull.Sharper);
        QCOMPARE(atFull.Zoom, 100.0);
        QCOMPARE(atFull.Factor, shown.Factor);

        COpenCounter reads(photo);
        QVERIFY(reads.IsValid());
        const int applied = WorkingCopy::Applied();
        const double step = PreviewZoom::ZoomOutStep(100, shown.FitZoom);
        const quint64 stepSerial = r.thread.RequestZoom(step, shown.FitZoom, atFull.Pan, viewport);
        // Its visible area exact at once, alone and with its margin, still before the full-size result.
        QTRY_VERIFY_WITH_TIMEOUT(HasExactAreas(r.Results(stepSerial), viewport), FullSizeWaitMs);
        const QList<SPreviewResult> beforeFull = r.Results(stepSerial);
        const SPreviewResult stepped = beforeFull.first();
        QCOMPARE(stepped.Zoom, step);
        QVERIFY2(stepped.Factor == shown.Factor,
                 qPrintable(QStringLiteral("the step rendered a copy of factor %1").arg(stepped.Factor)));
        QCOMPARE(stepped.FullSize, atFull.FullSize);
        QCOMPARE(ZoomedSize(stepped), CZoomedCopy::SizeFor(atFull.FullSize, step));
        QVERIFY(!stepped.Sharper);
        QCOMPARE(reads.Count(), 0);
        QCOMPARE(WorkingCopy::Applied(), applied);

        // The other view lets go: this view's full-size result is made and shown at the step.
        other.thread.ClearImages();
        auto fullShown = [&] {
            const QList<SPreviewResult> all = r.Results();
            return all.last().Factor == 1.0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(fullShown(), FullSizeWaitMs);
        const QList<SPreviewResult> all = r.Results(stepSerial);
        QCOMPARE(all.size(), beforeFull.size() + 1);
        const SPreviewResult& full = all.last();
        QCOMPARE(full.Zoom, step);
        QCOMPARE(full.FullSize, stepped.FullSize);
        // The exact areas: the one the copy scaled up carried, if any, and the sharper ones.
        int exactAreas = 0;
        for (const SPreviewResult& area : beforeFull) {
            if (area.Picture.Area.size() != viewport && !area.Sharper)
                continue;
            ++exactAreas;
            QCOMPARE(area.Zoom, step);
            QCOMPARE(area.Factor, shown.Factor);
            QVERIFY(!area.Picture.Picture.isNull());
            const QImage whole = ViewPicture::Convert(full.Zoomed.Image(), area.Picture.Area);
            QVERIFY2(whole == area.Picture.Picture, "the step's area shown first is not the full-size result's");
        }
        QCOMPARE(exactAreas, 2);
        // The parts handed over before the step's first result: the copy scaled up, then maybe
        // the exact area; each the very pixels of a later result.
        for (const SPreviewPart& part : r.Parts()) {
            if (part.Serial != stepSerial)
                continue;
            QCOMPARE(part.ZoomedSize, ZoomedSize(stepped));
            QCOMPARE(part.Pan, stepped.Pan);
            // The copy scaled up's part, or the exact one's.
            const QImage rough = ViewPicture::Convert(stepped.Zoomed.Image(), part.Picture.Area);
            const QImage exact = ViewPicture::Convert(full.Zoomed.Image(), part.Picture.Area);
            QVERIFY2(rough == part.Picture.Picture || exact == part.Picture.Picture, "a part is not the zoomed copy's");
        }
        QCOMPARE(reads.Count(), 0);
    }

    // A zoom back to the place of the exact area made last, its pan a pixel away (as a step out
    // and back in may land it), is cut from that area: the photo is neither read nor decoded
    // again, and the pixels are the same.
    void zoomBackCutsTheExactAreaKept()
    {
        SRendering other;
        BusyBackground(other);
        if (QTest::currentTestFailed())
            return;

        SRendering r;
        const QSize viewport(400, 300);
        SPreviewResult shown;
        quint64 first = 0;
        ZoomTo100(r, {}, shown, first);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(HasExactAreas(r.Results(first), viewport), FullSizeWaitMs);
        const SPreviewResult exact = r.Results(first).last();

        // The photo leaves the decode cache: an area made anew would be read from the file.
        QVERIFY(DecodedInTheCache(busyPhoto));
        COpenCounter reads(photo);
        QVERIFY(reads.IsValid());
        const quint64 again = r.thread.RequestZoom(100, shown.FitZoom, exact.Pan + QPoint(1, 1), viewport);
        QTRY_VERIFY_WITH_TIMEOUT(HasExactAreas(r.Results(again), viewport), FullSizeWaitMs);
        QCOMPARE(reads.Count(), 0);
        for (const SPreviewResult& result : r.Results(again)) {
            if (result.Picture.Area.size() != viewport && !result.Sharper)
                continue;
            const QRect area = result.Picture.Area;
            QVERIFY(exact.Picture.Area.contains(area) || area.size() != viewport);
            if (exact.Picture.Area.contains(area))
                QVERIFY2(exact.Picture.Part(area) == result.Picture.Picture, "the area cut is not the area made");
        }
    }

    // A step from the full-size result shows its visible part with a margin at once, scaled
    // alone, before the whole zoomed copy is made: the same pixels the whole copy then has.
    // Not a step to half the size or less, which scales a halved copy.
    void stepFromTheFullSizeShowsItsPartFirst_data()
    {
        QTest::addColumn<double>("step");
        QTest::addColumn<bool>("partFirst");
        QTest::newRow("out of 100 %") << double(PreviewZoom::ZoomOutStep(100, 10)) << true;
        QTest::newRow("in from 100 %") << double(PreviewZoom::ZoomInStep(100)) << true;
        QTest::newRow("to 50 %") << 50.0 << false;
    }
    void stepFromTheFullSizeShowsItsPartFirst()
    {
        QFETCH(double, step);
        QFETCH(bool, partFirst);
        SRendering r;
        const QSize viewport(400, 300);
        SPreviewResult shown;
        quint64 zoomSerial = 0;
        ZoomTo100(r, {}, shown, zoomSerial);
        if (QTest::currentTestFailed())
            return;
        auto fullShown = [&] {
            const QList<SPreviewResult> all = r.Results(zoomSerial);
            return !all.isEmpty() && all.last().Factor == 1.0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(fullShown(), FullSizeWaitMs);
        const SPreviewResult atFull = r.Results(zoomSerial).last();

        const int resultsBefore = r.Count();
        const quint64 stepSerial = r.thread.RequestZoom(step, shown.FitZoom, atFull.Pan, viewport);
        QTRY_VERIFY_WITH_TIMEOUT(!r.Results(stepSerial).isEmpty(), FullSizeWaitMs);
        const SPreviewResult stepped = r.Results(stepSerial).first();
        QCOMPARE(stepped.Factor, 1.0);
        QCOMPARE(ZoomedSize(stepped), CZoomedCopy::SizeFor(atFull.FullSize, step));
        QList<SPreviewPart> parts;
        QList<int> before;
        {
            QMutexLocker locker(&r.lock);
            for (int i = 0; i < r.parts.size(); ++i)
                if (r.parts.at(i).Serial == stepSerial) {
                    parts.append(r.parts.at(i));
                    before.append(r.resultsBeforePart.at(i));
                }
        }
        QCOMPARE(parts.size(), partFirst ? 1 : 0);
        if (!partFirst)
            return;
        const SPreviewPart& part = parts.first();
        QCOMPARE(before.first(), resultsBefore);
        QCOMPARE(part.Zoom, step);
        QCOMPARE(part.ZoomedSize, ZoomedSize(stepped));
        QCOMPARE(part.Pan, stepped.Pan);
        QCOMPARE(part.Picture.Area, PreviewZoom::VisibleRect(part.Pan, part.ZoomedSize, viewport));
        QVERIFY2(ViewPicture::Convert(stepped.Zoomed.Image(), part.Picture.Area) == part.Picture.Picture,
                 "the part is not the zoomed copy's");
    }

    // A zoom asked for as the first result is shown, before its render has wound up, zooms that
    // result: the copy scaled up, not a render of the whole photo at the zoom.
    void zoomAsTheRenderIsShownScalesItsCopy()
    {
        SRendering r;
        const QSize viewport(400, 300);
        // On the render thread, right after the result is taken: inside the render's last steps.
        QObject::connect(&r.thread, &CControlImageThread::Show, &r.thread, [&r, viewport] {
            const QList<SPreviewResult> all = r.Results();
            if (all.size() != 1)
                return;
            const SPreviewResult& shown = all.first();
            const QPoint pan(ZoomedSize(shown).width() / 2 - 200, ZoomedSize(shown).height() / 2 - 150);
            r.thread.RequestZoom(100, shown.FitZoom, pan, viewport);
        }, Qt::DirectConnection);
        r.thread.RequestRender(Request(photo, {}));
        QTRY_VERIFY_WITH_TIMEOUT(r.Count() >= 2, 30000);
        const QList<SPreviewResult> all = r.Results();
        QVERIFY(all.first().Factor < 0.5);
        QCOMPARE(all.at(1).Zoom, 100.0);
        QVERIFY2(all.at(1).Factor == all.first().Factor,
                 qPrintable(QStringLiteral("the zoom rendered a copy of factor %1").arg(all.at(1).Factor)));
    }

    // A working copy of more than half the photo's sides would decode the photo whole: taken
    // from the decode cache where it holds the photo, it has the same pixels and opens no file.
    // A smaller copy still comes from the file's scaled decode.
    void largeCopyComesFromTheDecodedPhoto_data()
    {
        QTest::addColumn<QSize>("copySize");
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("a third: the scaled decode") << QSize(667, 500) << true;
        QTest::newRow("two thirds") << QSize(1334, 1000) << false;
        QTest::newRow("three quarters, odd sides") << QSize(1499, 1125) << false;
    }
    void largeCopyComesFromTheDecodedPhoto()
    {
        QFETCH(QSize, copySize);
        QFETCH(bool, fromFile);
        QVERIFY(DecodedInTheCache(photo));
        // No copy kept from before: each row's copy is read.
        CWorkingCopyCache::GetInstance()->Clear();
        // The photo's size is known, as for any photo shown before.
        QSize photoSize;
        QVERIFY(!PreviewSource::CopySize(photo, {}, 0, QSize(400, 300), 0, photoSize).isEmpty());
        CImageManager fresh;
        QVERIFY(WorkingCopy::Read(photo, copySize, fresh));

        COpenCounter reads(photo);
        QVERIFY(reads.IsValid());
        CImageManager copy;
        QVERIFY(PreviewSource::ReadWorkingCopy(photo, copySize, copy, nullptr));
        QCOMPARE(reads.Count() > 0, fromFile);
        QCOMPARE(QSize(int(copy.Image().columns()), int(copy.Image().rows())), copySize);
        QCOMPARE(copy.GetImageInfo().Width, fresh.GetImageInfo().Width);
        QCOMPARE(copy.GetImageInfo().Height, fresh.GetImageInfo().Height);
        QVERIFY(PixelAccess::Read(copy.Image(), "RGB") == PixelAccess::Read(fresh.Image(), "RGB"));
    }
};

QTEST_MAIN(TestZoomSteps)
#include "tst_zoomsteps.moc"
