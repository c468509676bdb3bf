#include "preview/PreviewFilterList.h"
#include "preview/PreviewZoom.h"
#include "preview/ZoomAvailability.h"
#include "preview/ZoomTarget.h"

#include <QtTest>
#include <cmath>
#include <climits>

using namespace PreviewZoom;

Q_DECLARE_METATYPE(SZoomViewState)
Q_DECLARE_METATYPE(ZoomTarget::EHeldFate)

// The preview's zoom and pan arithmetic and what it reads from its filter list.
class TestPreviewZoom : public QObject
{
    Q_OBJECT

    static SFilterRecord Record(int id, bool active = true, int index = -1, double value = 0)
    {
        SFilterRecord r;
        r.Id = id;
        r.Active = active;
        if (index >= 0)
            r.Values[index] = value;
        return r;
    }

private slots:
    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("halfUp");
        QTest::addColumn<int>("halfAway");
        QTest::newRow("half") << 2.5 << 3 << 3;
        QTest::newRow("below half") << 2.49 << 2 << 2;
        QTest::newRow("negative truncates / rounds away") << -2.7 << -2 << -3;
        QTest::newRow("negative half") << -1.5 << -1 << -2;
        QTest::newRow("NaN") << qQNaN() << 0 << 0;
        QTest::newRow("huge") << 1e300 << INT_MAX << INT_MAX;
        QTest::newRow("infinite below") << -qInf() << INT_MIN << INT_MIN;
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(int, halfUp);
        QFETCH(int, halfAway);
        QCOMPARE(RoundHalfUp(value), halfUp);
        QCOMPARE(RoundHalfAway(value), halfAway);
    }

    void fitZoom_data()
    {
        QTest::addColumn<QSize>("reference");
        QTest::addColumn<double>("fit");
        // Viewport 800 x 600 device pixels.
        QTest::newRow("same aspect") << QSize(4000, 3000) << 20.0;
        QTest::newRow("wide: width-bound") << QSize(4000, 2000) << 20.0;
        QTest::newRow("tall: height-bound") << QSize(2000, 3000) << 20.0;
        QTest::newRow("small photo fits above 100") << QSize(400, 300) << 200.0;
        QTest::newRow("unknown size: 0, no division by zero") << QSize(0, 0) << 0.0;
        QTest::newRow("zero height") << QSize(4000, 0) << 0.0;
    }
    void fitZoom()
    {
        QFETCH(QSize, reference);
        QFETCH(double, fit);
        QCOMPARE(FitZoom(QSize(800, 600), reference), fit);
    }

    void halvingsForZoom_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("halvings");
        QTest::newRow("full size") << 100.0 << 0;
        QTest::newRow("just above a half") << 50.1 << 0;
        QTest::newRow("exactly a half: the half copy is as large") << 50.0 << 1;
        QTest::newRow("a third") << 33.3 << 1;
        QTest::newRow("a quarter") << 25.0 << 2;
        QTest::newRow("fit of a 26 MP photo in 640 px") << 10.26 << 3;
        QTest::newRow("tiny zoom stops at the last copy") << 1.0 << 3;
        QTest::newRow("zoom above 100") << 200.0 << 0;
        QTest::newRow("no zoom") << 0.0 << 0;
        QTest::newRow("negative") << -25.0 << 0;
        QTest::newRow("not a number") << std::nan("") << 0;
    }
    void halvingsForZoom()
    {
        QFETCH(double, zoom);
        QFETCH(int, halvings);
        QCOMPARE(PreviewZoom::HalvingsForZoom(zoom, 3), halvings);
    }

    void zoomSteps()
    {
        // In from the fit zoom 40: 60, 90, then the maximum.
        QList<float> in;
        double zoom = 40;
        for (int i = 0; i < 4; ++i)
            in << float(zoom = ZoomInStep(zoom));
        QCOMPARE(in, (QList<float>{60, 90, 100, 100}));
        // Out from 100 with fit 40: 66.67, 44.44, then the fit.
        QList<double> out;
        zoom = 100;
        for (int i = 0; i < 4; ++i)
            out << (zoom = ZoomOutStep(zoom, 40));
        QVERIFY(qAbs(out[0] - 66.6667) < 1e-3);
        QVERIFY(qAbs(out[1] - 44.4444) < 1e-3);
        QCOMPARE(out[2], 40.0);
        QCOMPARE(out[3], 40.0);
    }

    void pan_data()
    {
        QTest::addColumn<QPoint>("pan");
        QTest::addColumn<QSize>("zoomed");
        QTest::addColumn<QRect>("visible");
        // Viewport 400 x 300.
        QTest::newRow("inside") << QPoint(100, 50) << QSize(1000, 800) << QRect(100, 50, 400, 300);
        QTest::newRow("past the end") << QPoint(900, 900) << QSize(1000, 800) << QRect(600, 500, 400, 300);
        QTest::newRow("negative") << QPoint(-30, -1) << QSize(1000, 800) << QRect(0, 0, 400, 300);
        QTest::newRow("result smaller than the viewport") << QPoint(50, 50) << QSize(200, 100) << QRect(0, 0, 200, 100);
    }
    void pan()
    {
        QFETCH(QPoint, pan);
        QFETCH(QSize, zoomed);
        QFETCH(QRect, visible);
        QCOMPARE(VisibleRect(pan, zoomed, QSize(400, 300)), visible);
        QCOMPARE(ClampPan(pan, zoomed, QSize(400, 300)), visible.topLeft());
    }

    void recentre_data()
    {
        QTest::addColumn<QPoint>("pan");
        QTest::addColumn<QSize>("previous");
        QTest::addColumn<QSize>("zoomed");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("result");
        // Viewport 400 x 300, fit zoom 40.
        QTest::newRow("at the fit: centred") << QPoint(0, 0) << QSize(400, 300) << QSize(1000, 800) << 40.0 << QPoint(300, 250);
        // The point under the centre, 30 % and 31.25 % into the photo, stays there.
        QTest::newRow("zooming in keeps the centre") << QPoint(100, 100) << QSize(1000, 800) << QSize(1500, 1200) << 60.0 << QPoint(250, 225);
        QTest::newRow("first zoom uses the new size") << QPoint(100, 100) << QSize() << QSize(1000, 800) << 60.0 << QPoint(100, 100);
        // Zooming out near the edge may leave the result: drawing clamps it.
        QTest::newRow("may come out negative") << QPoint(0, 0) << QSize(1500, 1200) << QSize(1000, 800) << 50.0 << QPoint(-66, -50);
    }
    void recentre()
    {
        QFETCH(QPoint, pan);
        QFETCH(QSize, previous);
        QFETCH(QSize, zoomed);
        QFETCH(double, zoom);
        QFETCH(QPoint, result);
        QCOMPARE(RecentredPan(pan, previous, zoomed, QSize(400, 300), zoom, 40), result);
    }

    void dragDelta()
    {
        QCOMPARE(DragDelta(QPoint(10, 10), QPointF(11, 9), 1.5), QPoint(2, -2));
        QCOMPARE(DragDelta(QPoint(10, 10), QPointF(20, 10), 2.0), QPoint(20, 0));
        QCOMPARE(Truncated(QPointF(10.7, -0.5)), QPoint(10, 0));
    }

    void linkedPan_data()
    {
        QTest::addColumn<QSize>("thisResult");
        QTest::addColumn<QSize>("linkedResult");
        QTest::addColumn<QPoint>("result");
        QTest::newRow("same size") << QSize(2000, 1000) << QSize(2000, 1000) << QPoint(300, 101);
        QTest::newRow("half size") << QSize(2000, 1000) << QSize(1000, 500) << QPoint(150, 51);
        QTest::newRow("empty linked result") << QSize(2000, 1000) << QSize() << QPoint(0, 0);
    }
    void linkedPan()
    {
        QFETCH(QSize, thisResult);
        QFETCH(QSize, linkedResult);
        QFETCH(QPoint, result);
        QCOMPARE(LinkedPan(QPoint(300, 101), thisResult, linkedResult), result);
    }

    void filterList()
    {
        using namespace PreviewFilterList;
        const SFilterRecord text = Record(FilterId::Text);
        const SFilterRecord tiledText = Record(FilterId::Text, true, 6, 1);
        const SFilterRecord logo = Record(FilterId::Logo);
        const SFilterRecord tiledLogo = Record(FilterId::Logo, true, 3, 1);
        const SFilterRecord crop = Record(FilterId::Crop, false);
        const SFilterRecord resize = Record(FilterId::Resize);
        const SFilterRecord frame = Record(FilterId::PictureFrame);
        const SFilterRecord shadow = Record(FilterId::Shadow);
        const SFilterRecord mask = Record(FilterId::Mask);

        QVERIFY(HasOverlayFilter({mask, text}));
        QVERIFY(!HasOverlayFilter({tiledText, tiledLogo, mask}));
        QVERIFY(HasOverlayFilter({crop}));
        QVERIFY(IsOverlayEditing({logo}, true));
        QVERIFY(!IsOverlayEditing({logo}, false));
        QVERIFY(!IsOverlayEditing({logo, text}, true));
        QVERIFY(!IsOverlayEditing({tiledLogo}, true));

        QVERIFY(FitsToResult({frame}));
        QVERIFY(FitsToResult({text, shadow}));
        QVERIFY(!FitsToResult({frame, resize}));
        QVERIFY(!FitsToResult({crop, text}));
        for (int id : {2003, 2004, 2020, 2030, 5070})
            QVERIFY(IsSizeChanging(id));
        for (int id : {1000, 1010, 1020, 2001, 2002, 2010, 5000, 5020, 5040})
            QVERIFY(!IsSizeChanging(id));

        // An inactive crop darkens nothing, unless the view edits overlays.
        QVERIFY(!NeedsDimmedBackdrop({crop}, false));
        QVERIFY(NeedsDimmedBackdrop({crop}, true));
        QVERIFY(NeedsDimmedBackdrop({text, resize}, false));
        QVERIFY(!NeedsDimmedBackdrop({frame}, true));
    }

    void resizeLock_data()
    {
        QTest::addColumn<double>("keepAspect");
        QTest::addColumn<double>("mode");
        QTest::addColumn<bool>("locked");
        QTest::newRow("free") << 0.0 << 0.0 << false;
        QTest::newRow("exact size, keep aspect") << 1.0 << 0.0 << true;
        QTest::newRow("by width") << 0.0 << 1.0 << true;
        QTest::newRow("by height") << 0.0 << 2.0 << true;
        QTest::newRow("fit into") << 0.0 << 3.0 << true;
    }
    void resizeLock()
    {
        QFETCH(double, keepAspect);
        QFETCH(double, mode);
        QFETCH(bool, locked);
        SFilterRecord r = Record(FilterId::Resize);
        r.Values[2] = keepAspect;
        r.Values[3] = mode;
        QCOMPARE(PreviewFilterList::IsResizeLocked(r), locked);
    }

    // A view zooms a result it shows, and not while it or its linked view renders.
    void viewZooms_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("rendering");
        QTest::addColumn<bool>("linkedRendering");
        QTest::addColumn<bool>("zooms");
        QTest::newRow("shown, idle") << true << false << false << true;
        QTest::newRow("nothing shown") << false << false << false << false;
        QTest::newRow("shown, rendering the next") << true << true << false << false;
        QTest::newRow("shown, linked view rendering") << true << false << true << false;
    }
    void viewZooms()
    {
        QFETCH(bool, shown);
        QFETCH(bool, rendering);
        QFETCH(bool, linkedRendering);
        QFETCH(bool, zooms);
        QCOMPARE(ZoomAvailability::ViewZooms({shown, rendering}, {false, linkedRendering}), zooms);
    }

    // Buttons that zoom a linked pair (or one view): enabled exactly while a click zooms one.
    void buttonsZoom_data()
    {
        QTest::addColumn<QList<SZoomViewState>>("views");
        QTest::addColumn<bool>("enabled");
        const SZoomViewState idle{true, false};
        const SZoomViewState rendering{true, true};
        const SZoomViewState empty{false, false};
        const SZoomViewState firstRender{false, true};
        QTest::newRow("one view shown") << QList<SZoomViewState>{idle} << true;
        QTest::newRow("one view rendering") << QList<SZoomViewState>{rendering} << false;
        QTest::newRow("one view, nothing yet") << QList<SZoomViewState>{empty} << false;
        QTest::newRow("no views") << QList<SZoomViewState>{} << false;
        QTest::newRow("pair shown") << QList<SZoomViewState>{idle, idle} << true;
        QTest::newRow("pair, only the filtered view shown") << QList<SZoomViewState>{idle, empty} << true;
        QTest::newRow("pair, only the original view shown") << QList<SZoomViewState>{empty, idle} << true;
        QTest::newRow("pair, the other view's first render") << QList<SZoomViewState>{idle, firstRender} << false;
        QTest::newRow("pair, the filtered view rendering") << QList<SZoomViewState>{rendering, idle} << false;
        QTest::newRow("pair, nothing shown") << QList<SZoomViewState>{empty, empty} << false;
    }
    void buttonsZoom()
    {
        QFETCH(QList<SZoomViewState>, views);
        QFETCH(bool, enabled);
        QCOMPARE(ZoomAvailability::ButtonsZoom(views), enabled);
    }

    // A click in the wait before another photo's preview is that photo's; one with no photo
    // coming, or for the photo on show, zooms at once.
    void zoomClickTarget_data()
    {
        QTest::addColumn<bool>("waiting");
        QTest::addColumn<QString>("pagePhoto");
        QTest::addColumn<QString>("viewPhoto");
        QTest::addColumn<bool>("held");
        QTest::newRow("another photo chosen, its wait runs") << true << "b.jpg" << "a.jpg" << true;
        QTest::newRow("the shown photo chosen again") << true << "a.jpg" << "a.jpg" << false;
        QTest::newRow("a wait with no photo chosen") << true << "" << "a.jpg" << false;
        QTest::newRow("no wait") << false << "b.jpg" << "a.jpg" << false;
        QTest::newRow("first photo, nothing shown yet") << true << "a.jpg" << "" << true;
    }
    void zoomClickTarget()
    {
        QFETCH(bool, waiting);
        QFETCH(QString, pagePhoto);
        QFETCH(QString, viewPhoto);
        QFETCH(bool, held);
        const SZoomScene scene{waiting, pagePhoto, viewPhoto, true, false};
        QCOMPARE(ZoomTarget::HoldsClick(scene), held);
    }

    // Held clicks wait for their photo, through a change of mind in the wait, and go when it
    // will not show.
    void heldZoomFate_data()
    {
        QTest::addColumn<bool>("waiting");
        QTest::addColumn<QString>("viewPhoto");
        QTest::addColumn<bool>("zooms");
        QTest::addColumn<bool>("rendering");
        QTest::addColumn<ZoomTarget::EHeldFate>("fate");
        using F = ZoomTarget::EHeldFate;
        // The page's photo is b.jpg throughout.
        QTest::newRow("wait runs, old photo shown") << true << "a.jpg" << true << false << F::Keep;
        QTest::newRow("wait runs, photo chosen back to the shown one") << true << "b.jpg" << true << false << F::Apply;
        QTest::newRow("wait runs, its photo still rendering") << true << "b.jpg" << false << true << F::Keep;
        QTest::newRow("wait over, photo rendering") << false << "b.jpg" << false << true << F::Keep;
        QTest::newRow("wait over, photo shown") << false << "b.jpg" << true << false << F::Apply;
        QTest::newRow("wait over, the photo could not be read") << false << "b.jpg" << false << false << F::Drop;
        QTest::newRow("wait over, no preview started") << false << "a.jpg" << true << false << F::Drop;
    }
    void heldZoomFate()
    {
        QFETCH(bool, waiting);
        QFETCH(QString, viewPhoto);
        QFETCH(bool, zooms);
        QFETCH(bool, rendering);
        QFETCH(ZoomTarget::EHeldFate, fate);
        SZoomScene scene{waiting, QStringLiteral("b.jpg"), viewPhoto, zooms, rendering};
        QCOMPARE(ZoomTarget::Fate(scene), fate);
    }

    // A fit or 100 % replaces the steps held before it; steps in and out add up.
    void heldZoomSteps()
    {
        using S = EZoomStep;
        QList<S> held;
        for (S step : {S::In, S::In, S::Out})
            held = ZoomTarget::WithStep(held, step);
        QCOMPARE(held, (QList<S>{S::In, S::In, S::Out}));
        held = ZoomTarget::WithStep(held, S::Actual);
        QCOMPARE(held, QList<S>{S::Actual});
        held = ZoomTarget::WithStep(held, S::In);
        held = ZoomTarget::WithStep(held, S::Fit);
        QCOMPARE(held, QList<S>{S::Fit});
    }
};

QTEST_GUILESS_MAIN(TestPreviewZoom)
#include "tst_previewzoom.moc"
