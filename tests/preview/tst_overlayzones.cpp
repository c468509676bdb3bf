#include "preview/OverlayHandles.h"
#include "preview/OverlayZones.h"

#include <QtTest>

using namespace OverlayEdit;

// Zones of an overlay frame, their cursors and where the handles are drawn.
class TestOverlayZones : public QObject
{
    Q_OBJECT

private slots:
    void hitTest_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("withEdges");
        QTest::addColumn<int>("zone");
        // The frame is (100, 100) 200 x 100; bands are 10 wide inside, 20 outside the corners.
        QTest::newRow("left edge") << QPoint(105, 150) << true << 1;
        QTest::newRow("left edge without edges is inside") << QPoint(105, 150) << false << 9;
        QTest::newRow("right edge") << QPoint(295, 150) << true << 2;
        QTest::newRow("top edge") << QPoint(200, 105) << true << 3;
        QTest::newRow("bottom edge") << QPoint(200, 195) << true << 4;
        QTest::newRow("top-left corner") << QPoint(105, 105) << true << 5;
        QTest::newRow("top-right corner") << QPoint(295, 105) << true << 6;
        QTest::newRow("bottom-left corner") << QPoint(105, 195) << true << 7;
        QTest::newRow("bottom-right corner") << QPoint(295, 195) << true << 8;
        QTest::newRow("corners stay without edges") << QPoint(295, 195) << false << 8;
        QTest::newRow("rotate beyond top-left") << QPoint(90, 90) << true << 10;
        QTest::newRow("rotate beyond top-right") << QPoint(305, 90) << false << 10;
        QTest::newRow("rotate beyond bottom-left") << QPoint(90, 205) << true << 10;
        QTest::newRow("rotate beyond bottom-right") << QPoint(319, 219) << true << 10;
        QTest::newRow("inside") << QPoint(200, 150) << true << 9;
        QTest::newRow("outside") << QPoint(400, 400) << true << 11;
        QTest::newRow("beside the left edge is outside") << QPoint(90, 150) << true << 11;
        // Strict comparisons: the frame's own border lines belong to no band.
        QTest::newRow("on the left border line") << QPoint(100, 150) << true << 11;
        QTest::newRow("at the inner end of the left band") << QPoint(110, 150) << true << 9;
        QTest::newRow("left band at the corner band's end") << QPoint(105, 110) << true << 9;
        QTest::newRow("on the rotate square's outer line") << QPoint(80, 90) << true << 11;
        QTest::newRow("on the corner line of the rotate square") << QPoint(100, 90) << true << 11;
        QTest::newRow("just inside the rotate square") << QPoint(81, 81) << true << 10;
    }
    void hitTest()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, withEdges);
        QFETCH(int, zone);
        QCOMPARE(HitTest(QRect(100, 100, 200, 100), point.x(), point.y(), withEdges), zone);
    }

    void cursors_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("cropOrResize");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("cursor");
        const auto c = [](Cursor value) { return int(value); };
        QTest::newRow("edges 1 across") << 1 << 2 << true << true << c(Cursor::SizeHorizontal);
        QTest::newRow("edges 2 across") << 2 << 1 << true << true << c(Cursor::SizeHorizontal);
        QTest::newRow("edges 3 up and down") << 3 << 2 << true << true << c(Cursor::SizeVertical);
        QTest::newRow("edges 4 up and down") << 4 << 3 << true << true << c(Cursor::SizeVertical);
        QTest::newRow("top-left diagonal") << 5 << 1 << false << true << c(Cursor::SizeTopLeftDiagonal);
        QTest::newRow("bottom-right diagonal") << 8 << 1 << false << true << c(Cursor::SizeTopLeftDiagonal);
        QTest::newRow("top-right diagonal") << 6 << 2 << false << true << c(Cursor::SizeTopRightDiagonal);
        QTest::newRow("bottom-left diagonal") << 7 << 2 << false << true << c(Cursor::SizeTopRightDiagonal);
        QTest::newRow("inside, pressed") << 9 << 1 << false << true << c(Cursor::ClosedHand);
        QTest::newRow("inside, hovering") << 9 << 2 << false << true << c(Cursor::OpenHand);
        QTest::newRow("inside a resize frame") << 9 << 3 << true << true << c(Cursor::Arrow);
        QTest::newRow("rotate a text") << 10 << 2 << false << true << c(Cursor::Rotate);
        QTest::newRow("crop does not rotate") << 10 << 1 << true << true << c(Cursor::Unchanged);
        QTest::newRow("outside") << 11 << 2 << false << true << c(Cursor::Arrow);
        QTest::newRow("preview off") << 5 << 1 << false << false << c(Cursor::Arrow);
    }
    void cursors()
    {
        QFETCH(int, zone);
        QFETCH(int, kind);
        QFETCH(bool, cropOrResize);
        QFETCH(bool, enabled);
        QFETCH(int, cursor);
        QCOMPARE(int(CursorForZone(zone, MouseKind(kind), cropOrResize, enabled)), cursor);
    }

    void handles_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QVector<QRect>>("marks");
        QTest::addColumn<QVector<QRect>>("corners");
        QTest::addColumn<QVector<QRect>>("edges");
        QTest::newRow("1x") << 1.0 << QSize(100, 50)
            << QVector<QRect>{{0, 0, 10, 10}, {0, 40, 10, 10}, {90, 0, 10, 10}, {90, 40, 10, 10}}
            << QVector<QRect>{{0, 0, 10, 10}, {89, 0, 10, 10}, {0, 39, 10, 10}, {89, 39, 10, 10}}
            << QVector<QRect>{{45, 0, 10, 10}, {89, 20, 10, 10}, {45, 39, 10, 10}, {0, 20, 10, 10}};
        QTest::newRow("2x") << 2.0 << QSize(200, 100)
            << QVector<QRect>{{0, 0, 20, 20}, {0, 80, 20, 20}, {180, 0, 20, 20}, {180, 80, 20, 20}}
            << QVector<QRect>{{0, 0, 20, 20}, {179, 0, 20, 20}, {0, 79, 20, 20}, {179, 79, 20, 20}}
            << QVector<QRect>{{90, 0, 20, 20}, {179, 40, 20, 20}, {90, 79, 20, 20}, {0, 40, 20, 20}};
        // Handles are whole device pixels: 10 x 1.5 = 15; odd sizes halve toward zero.
        QTest::newRow("1.5x, odd picture") << 1.5 << QSize(151, 75)
            << QVector<QRect>{{0, 0, 15, 15}, {0, 60, 15, 15}, {136, 0, 15, 15}, {136, 60, 15, 15}}
            << QVector<QRect>{{0, 0, 15, 15}, {135, 0, 15, 15}, {0, 59, 15, 15}, {135, 59, 15, 15}}
            << QVector<QRect>{{68, 0, 15, 15}, {135, 30, 15, 15}, {68, 59, 15, 15}, {0, 30, 15, 15}};
    }
    void handles()
    {
        QFETCH(double, ratio);
        QFETCH(QSize, picture);
        QFETCH(QVector<QRect>, marks);
        QFETCH(QVector<QRect>, corners);
        QFETCH(QVector<QRect>, edges);
        const int a = HandleSize(ratio);
        QCOMPARE(CornerMarks(picture, a), marks);
        QCOMPARE(CornerHandles(picture, a), corners);
        QCOMPARE(EdgeHandles(picture, a), edges);
    }
};

QTEST_GUILESS_MAIN(TestOverlayZones)
#include "tst_overlayzones.moc"
