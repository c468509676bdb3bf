#include "preview/OverlayPlacement.h"

#include <QtTest>

using namespace OverlayEdit;

Q_DECLARE_METATYPE(OverlayEdit::BoxStop)

// Where the photo sits while overlays are edited, holding a box on it, and the anchor cell and
// margins a text or logo box gets.
class TestOverlayPlacement : public QObject
{
    Q_OBJECT

private slots:
    void displayGeometry_data()
    {
        QTest::addColumn<QSize>("view");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QSize>("displayed");
        QTest::newRow("same aspect") << QSize(400, 300) << QSize(1600, 1200) << 0.25 << QPoint(0, 0)
                                     << QSize(400, 300);
        QTest::newRow("wider view than photo is not") << QSize(400, 400) << QSize(1600, 1200)
                                                     << 0.25 << QPoint(0, 50) << QSize(400, 300);
        // 175 / 2 = 87.5 rounds up to 88.
        QTest::newRow("portrait in a landscape view") << QSize(400, 300) << QSize(1200, 1600)
                                                     << 0.1875 << QPoint(88, 0) << QSize(225, 300);
        QTest::newRow("small photo is enlarged") << QSize(400, 300) << QSize(100, 50) << 4.0
                                                << QPoint(0, 50) << QSize(400, 200);
    }
    void displayGeometry()
    {
        QFETCH(QSize, view);
        QFETCH(QSize, image);
        QFETCH(double, scale);
        QFETCH(QPoint, offset);
        QFETCH(QSize, displayed);
        const SDisplayGeometry g = DisplayGeometry(view, image);
        QVERIFY(g.IsValid());
        QCOMPARE(g.Scale, scale);
        QCOMPARE(g.Offset, offset);
        QCOMPARE(g.Displayed, displayed);
    }

    void displayGeometryOfNothing()
    {
        QVERIFY(!DisplayGeometry(QSize(400, 300), QSize(0, 0)).IsValid());
        QVERIFY(!DisplayGeometry(QSize(0, 300), QSize(100, 100)).IsValid());
    }

    void clampBox_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QPoint>("held");
        QTest::addColumn<BoxStop>("stop");
        QTest::addColumn<bool>("clamped");
        // A 100 x 50 box on an 800 x 600 photo.
        QTest::newRow("inside") << QPoint(10, 10) << QPoint(10, 10) << BoxStop::None << false;
        QTest::newRow("left") << QPoint(-5, 10) << QPoint(0, 10) << BoxStop::Left << true;
        QTest::newRow("top") << QPoint(10, -5) << QPoint(10, 0) << BoxStop::Top << true;
        QTest::newRow("right") << QPoint(750, 10) << QPoint(700, 10) << BoxStop::Right << true;
        QTest::newRow("bottom") << QPoint(10, 580) << QPoint(10, 550) << BoxStop::Bottom << true;
        QTest::newRow("beyond top-left") << QPoint(-5, -5) << QPoint(0, 0) << BoxStop::TopLeft << true;
        QTest::newRow("beyond top-right") << QPoint(750, -3) << QPoint(700, 0) << BoxStop::TopRight << true;
        QTest::newRow("beyond bottom-left") << QPoint(-3, 580) << QPoint(0, 550) << BoxStop::BottomLeft << true;
        QTest::newRow("beyond bottom-right") << QPoint(750, 580) << QPoint(700, 550) << BoxStop::BottomRight << true;
        QTest::newRow("touching the right border") << QPoint(700, 550) << QPoint(700, 550) << BoxStop::None << false;
    }
    void clampBox()
    {
        QFETCH(QPoint, position);
        QFETCH(QPoint, held);
        QFETCH(BoxStop, stop);
        QFETCH(bool, clamped);
        const SClampedBox result = ClampBox(QRect(position, QSize(100, 50)), QSize(800, 600));
        QCOMPARE(result.Position, held);
        QCOMPARE(result.Stop, stop);
        QCOMPARE(result.Clamped, clamped);
    }

    void placement_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("marginX");
        QTest::addColumn<double>("marginY");
        // A 100 x 50 box on an 800 x 600 displayed photo at display scale 0.5: margins are in
        // photo pixels, twice the displayed ones.
        QTest::newRow("Top-Center") << QPoint(350, 10) << 1 << 0.0 << 20.0;
        QTest::newRow("Bottom-Right") << QPoint(650, 500) << 8 << 100.0 << 100.0;
        QTest::newRow("Top-Left corner") << QPoint(0, 0) << 0 << 0.0 << 0.0;
        // Column borders: 400 - 75 = 325 and 400 - 25 = 375 belong to the first cell tried.
        QTest::newRow("on the left/centre border") << QPoint(325, 10) << 0 << 650.0 << 20.0;
        QTest::newRow("just right of it") << QPoint(326, 10) << 1 << -48.0 << 20.0;
        QTest::newRow("on the centre/right border") << QPoint(375, 10) << 1 << 50.0 << 20.0;
        QTest::newRow("just right of that") << QPoint(376, 10) << 2 << 648.0 << 20.0;
        // Row borders: 300 - 50 = 250 and 300.
        QTest::newRow("on the top/middle border") << QPoint(0, 250) << 0 << 0.0 << 500.0;
        QTest::newRow("Middle-Left") << QPoint(0, 251) << 3 << 0.0 << -48.0;
        QTest::newRow("on the middle/bottom border") << QPoint(0, 300) << 3 << 0.0 << 50.0;
        QTest::newRow("Bottom-Left") << QPoint(0, 301) << 6 << 0.0 << 498.0;
        QTest::newRow("Middle-Center") << QPoint(350, 275) << 4 << 0.0 << 0.0;
        QTest::newRow("Middle-Right") << QPoint(700, 280) << 5 << 0.0 << 10.0;
        QTest::newRow("Bottom-Center") << QPoint(340, 550) << 7 << -20.0 << 0.0;
        QTest::newRow("Top-Right") << QPoint(690, 40) << 2 << 20.0 << 80.0;
        // Beyond the photo the box is held inside first.
        QTest::newRow("dragged off the bottom-right") << QPoint(900, 900) << 8 << 0.0 << 0.0;
        QTest::newRow("dragged off the left") << QPoint(-40, 275) << 3 << 0.0 << 0.0;
    }
    void placement()
    {
        QFETCH(QPoint, position);
        QFETCH(int, code);
        QFETCH(double, marginX);
        QFETCH(double, marginY);
        const SPlacement p = ComputePlacement(QRect(position, QSize(100, 50)), QSize(800, 600), 0.5);
        QCOMPARE(p.Code, code);
        QCOMPARE(p.MarginX, marginX);
        QCOMPARE(p.MarginY, marginY);
    }

    void placementIgnoresAZeroScale()
    {
        const SPlacement p = ComputePlacement(QRect(10, 10, 100, 50), QSize(800, 600), 0);
        QVERIFY(std::isfinite(p.MarginX) && std::isfinite(p.MarginY));
    }
};

QTEST_GUILESS_MAIN(TestOverlayPlacement)
#include "tst_overlayplacement.moc"
