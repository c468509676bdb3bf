#include "engine/marks/OverlayGeometry.h"

#include <QtTest>

using namespace OverlayGeometry;

// Placement, shadow direction, tiling and text-block arithmetic of the overlays.
class TestOverlayGeometry : public QObject
{
    Q_OBJECT

private slots:
    void gridPositionCountsOffsetsInward_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QPoint>("topLeft");
        // Area 1000 × 500, overlay 100 × 50, offsets 20 and 30: 900 × 450 of free room.
        QTest::newRow("0 top-left") << 0 << QPoint(20, 30);
        QTest::newRow("1 top-centre") << 1 << QPoint(470, 30);
        QTest::newRow("2 top-right") << 2 << QPoint(880, 30);
        QTest::newRow("3 middle-left") << 3 << QPoint(20, 255);
        QTest::newRow("4 centre") << 4 << QPoint(470, 255);
        QTest::newRow("5 middle-right") << 5 << QPoint(880, 255);
        QTest::newRow("6 bottom-left") << 6 << QPoint(20, 420);
        QTest::newRow("7 bottom-centre") << 7 << QPoint(470, 420);
        QTest::newRow("8 bottom-right") << 8 << QPoint(880, 420);
        QTest::newRow("9 is placed as 0") << 9 << QPoint(20, 30);
        QTest::newRow("-1 is placed as 0") << -1 << QPoint(20, 30);
    }
    void gridPositionCountsOffsetsInward()
    {
        QFETCH(int, position);
        QFETCH(QPoint, topLeft);
        const QRect r = GridPosition(position, 1000, 500, 20, 30, 100, 50);
        QCOMPARE(r.topLeft(), topLeft);
        QCOMPARE(r.size(), QSize(100, 50));
    }

    void gridPositionEdges_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("areaW");
        QTest::addColumn<double>("areaH");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<QRect>("expected");
        // Bottom-right corner 20 from the right edge and 30 from the bottom.
        QTest::newRow("8 with 20, 30") << 8 << 1000.0 << 500.0 << 20.0 << 30.0 << 300.0 << 100.0
                                       << QRect(680, 370, 300, 100);
        // Text default: bottom edge 100 above the photo's bottom, centred.
        QTest::newRow("7 with 0, 100") << 7 << 800.0 << 600.0 << 0.0 << 100.0 << 200.0 << 50.0
                                       << QRect(300, 450, 200, 50);
        // Logo default: 50 from the right and bottom edges.
        QTest::newRow("logo 8 with 50, 50") << 8 << 800.0 << 600.0 << 50.0 << 50.0 << 100.0
                                            << 40.0 << QRect(650, 510, 100, 40);
        QTest::newRow("half pixels truncate") << 4 << 1001.0 << 501.0 << 0.0 << 0.0 << 100.0
                                              << 50.0 << QRect(450, 225, 100, 50);
        QTest::newRow("negative offsets truncate toward zero")
            << 0 << 100.0 << 100.0 << -20.7 << -0.5 << 10.9 << 10.2 << QRect(-20, 0, 10, 10);
        QTest::newRow("overlay larger than the area") << 4 << 100.0 << 100.0 << 0.0 << 0.0
                                                      << 300.0 << 200.0 << QRect(-100, -50, 300, 200);
        // Far beyond any picture: corners and sides held within ±10^9, so that the far edge
        // of the rectangle is still an int.
        QTest::newRow("huge overlay at the bottom right") << 8 << 1000.0 << 800.0 << -30000.0 << -30000.0
                                                          << 3e9 << 3e9
                                                          << QRect(-1000000000, -1000000000, 1000000000, 1000000000);
        QTest::newRow("huge area, centred") << 4 << 4e9 << 4e9 << 30000.0 << 30000.0 << 100.0 << 100.0
                                            << QRect(1000000000, 1000000000, 100, 100);
        QTest::newRow("not a number") << 0 << 100.0 << 100.0 << qQNaN() << 0.0 << 10.0 << 10.0
                                      << QRect(0, 0, 10, 10);
    }
    void gridPositionEdges()
    {
        QFETCH(int, position);
        QFETCH(double, areaW);
        QFETCH(double, areaH);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(QRect, expected);
        const QRect placed = GridPosition(position, areaW, areaH, dx, dy, w, h);
        QCOMPARE(placed, expected);
        QVERIFY(qint64(placed.right()) == qint64(placed.left()) + placed.width() - 1);
    }

    void shadowOffsetFollowsTheAngle_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("315 down-right") << 10 << 315 << QPoint(7, 7);
        QTest::newRow("0 straight down") << 10 << 0 << QPoint(0, 10);
        QTest::newRow("90 left") << 10 << 90 << QPoint(-10, 0);
        // Single precision: tan(270°) is huge but finite, and the quotient falls just short of 10.
        QTest::newRow("180 up, a pixel short") << 10 << 180 << QPoint(0, -9);
        QTest::newRow("270 right") << 10 << 270 << QPoint(10, 0);
        QTest::newRow("135 up-left") << 10 << 135 << QPoint(-7, -7);
        QTest::newRow("45 down-left") << 10 << 45 << QPoint(-7, 7);
        QTest::newRow("negative angle") << 10 << -45 << QPoint(7, 7);
        QTest::newRow("more than a turn") << 10 << 675 << QPoint(7, 7);
        QTest::newRow("30 degrees, r 20") << 20 << 30 << QPoint(-10, 17);
        QTest::newRow("no distance") << 0 << 315 << QPoint(0, 0);
    }
    void shadowOffsetFollowsTheAngle()
    {
        QFETCH(int, r);
        QFETCH(int, angle);
        QFETCH(QPoint, offset);
        QCOMPARE(ShadowOffset(r, angle), offset);
    }

    void blurCoefficientByRadius_data()
    {
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("k");
        QTest::newRow("0") << 0 << 16;
        QTest::newRow("1") << 1 << 14;
        QTest::newRow("6") << 6 << 5;
        QTest::newRow("16, the renderers' blur 10") << 16 << 2;
        QTest::newRow("17") << 17 << 2;
        QTest::newRow("18") << 18 << 1;
        QTest::newRow("negative") << -3 << 16;
    }
    void blurCoefficientByRadius()
    {
        QFETCH(int, radius);
        QFETCH(int, k);
        QCOMPARE(BlurCoefficient(radius), k);
    }

    void tileLayout_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QSize>("tile");
        QTest::addColumn<int>("spacingX");
        QTest::addColumn<int>("spacingY");
        QTest::addColumn<QPoint>("pitch");
        QTest::addColumn<int>("count");
        QTest::newRow("edge to edge: 4 × 6") << QSize(1000, 500) << QSize(300, 100) << 0 << 0
                                             << QPoint(300, 100) << 24;
        QTest::newRow("half the free room") << QSize(1000, 500) << QSize(300, 100) << 50 << 50
                                            << QPoint(650, 300) << 4;
        QTest::newRow("all the free room") << QSize(1000, 500) << QSize(300, 100) << 100 << 100
                                           << QPoint(1000, 500) << 4;
        QTest::newRow("tile larger than the photo") << QSize(1000, 500) << QSize(1200, 600)
                                                    << 100 << 100 << QPoint(1000, 500) << 4;
        QTest::newRow("zero pitch draws once") << QSize(1000, 500) << QSize(0, 0) << 0 << 0
                                               << QPoint(0, 0) << 1;
        QTest::newRow("negative pitch draws once") << QSize(100, 50) << QSize(10, 10) << -100
                                                   << -100 << QPoint(-80, -30) << 1;
        QTest::newRow("zero pitch on one axis") << QSize(100, 50) << QSize(10, 0) << 0 << 0
                                                << QPoint(10, 0) << 11;
        QTest::newRow("hand-edited spacing: held at the int range") << QSize(60000, 40000) << QSize(10, 10)
                                                                   << 2000000000 << 2000000000
                                                                   << QPoint(2147483647, 2147483647) << 1;
    }
    void tileLayout()
    {
        QFETCH(QSize, photo);
        QFETCH(QSize, tile);
        QFETCH(int, spacingX);
        QFETCH(int, spacingY);
        QFETCH(QPoint, pitch);
        QFETCH(int, count);
        const TileGrid grid = TileLayout(spacingX, spacingY, photo, tile);
        QCOMPARE(QPoint(grid.pitchX, grid.pitchY), pitch);
        const QVector<QPoint> positions = TilePositions(QPoint(0, 0), spacingX, spacingY, photo, tile);
        QCOMPARE(int(positions.size()), count);
        QCOMPARE(positions.first(), QPoint(0, 0));
    }

    void tilePositionsIncludeBothEndsAndTheStart()
    {
        const QVector<QPoint> p = TilePositions(QPoint(5, 7), 0, 0, QSize(1000, 500), QSize(300, 100));
        QCOMPARE(p.first(), QPoint(5, 7));
        QCOMPARE(p[1], QPoint(5, 107));
        QCOMPARE(p.last(), QPoint(905, 507));
    }

    void lineXByAlignment_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("advance");
        QTest::addColumn<int>("x");
        QTest::newRow("centre 100 / 61") << 1 << 100 << 61 << 19;
        QTest::newRow("centre, widest line") << 1 << 100 << 100 << 0;
        QTest::newRow("centre in an italic block") << 1 << 105 << 100 << 2;
        QTest::newRow("right") << 2 << 100 << 61 << 39;
        QTest::newRow("left") << 0 << 100 << 61 << 0;
        QTest::newRow("unknown is left") << 3 << 100 << 61 << 0;
        QTest::newRow("negative is left") << -1 << 100 << 61 << 0;
    }
    void lineXByAlignment()
    {
        QFETCH(int, alignment);
        QFETCH(int, block);
        QFETCH(int, advance);
        QFETCH(int, x);
        QCOMPARE(LineX(alignment, block, advance), x);
    }

    void secondBaselineLiesLineHeightPlusSpacingBelow()
    {
        QCOMPARE(Baseline(0, 40, 10, 9), 31);
        QCOMPARE(Baseline(1, 40, 10, 9) - Baseline(0, 40, 10, 9), 50);
        QCOMPARE(Baseline(2, 40, -5, 9), 101);
    }

    void textPictureSize_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("lineHeight");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("margin");
        QTest::addColumn<QSize>("size");
        QTest::newRow("two lines, spacing 10") << 100 << 40 << 10 << 2 << 0 << QSize(100, 99);
        QTest::newRow("box margin 10") << 200 << 40 << 0 << 2 << 10 << QSize(220, 87);
        QTest::newRow("margin truncates") << 199 << 41 << 0 << 1 << 10 << QSize(218, 44);
        QTest::newRow("one empty line") << 0 << 40 << 0 << 1 << 0 << QSize(0, 39);
        QTest::newRow("negative spacing") << 50 << 40 << -41 << 2 << 0 << QSize(50, -3);
        // Size 1000, spacing 30000 and a box margin of 500 % on 3000 lines: the margin's share
        // (5.7 billion before the division) no longer overflows; sides beyond the int range
        // are held at its ends.
        QTest::newRow("3000 lines of size 1000") << 200000 << 3800 << 30000 << 3000 << 500
                                                 << QSize(1200000, 158399999);
        QTest::newRow("a very wide line") << 2147483647 << 3800 << 0 << 1 << 500
                                          << QSize(2147483647, 22799);
        QTest::newRow("spacing -30000 on many lines") << 100 << 3800 << -30000 << 100000 << 0
                                                      << QSize(100, -2147483647 - 1);
    }
    void textPictureSize()
    {
        QFETCH(int, block);
        QFETCH(int, lineHeight);
        QFETCH(int, spacing);
        QFETCH(int, lines);
        QFETCH(int, margin);
        QFETCH(QSize, size);
        QCOMPARE(TextPictureSize(block, lineHeight, spacing, lines, margin), size);
    }

    void percentHeldWithinTheRange()
    {
        QCOMPARE(Percent(37.9), 37);
        QCOMPARE(Percent(150), 100);
        QCOMPARE(Percent(-2147483648.0), 0);
        QCOMPARE(Percent(1e300), 100);
        QCOMPARE(Percent(qQNaN()), 0);
    }

    void recordColorUsesRedGreenBlueOnly()
    {
        QCOMPARE(RecordColor(double(qRgba(66, 205, 255, 0))), qRgb(66, 205, 255));
        QCOMPARE(RecordColor(double(0xFF000000u)), qRgb(0, 0, 0));
        QCOMPARE(RecordColor(-5), qRgb(0, 0, 0));
        QCOMPARE(RecordColor(qQNaN()), qRgb(0, 0, 0));
    }
};

QTEST_GUILESS_MAIN(TestOverlayGeometry)
#include "tst_overlay_geometry.moc"
