#include "preview/OverlayDrag.h"

#include <QtTest>
#include <cmath>

using namespace OverlayEdit;

// What one drag step does to text, logo, crop and resize records.
class TestOverlayDrag : public QObject
{
    Q_OBJECT

private slots:
    // The corner/anchor table: for each dragged corner (5 top-left, 6 top-right, 7 bottom-left,
    // 8 bottom-right) and position code 0-8, the movement that counts and its factor.
    void cornerTable_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("5 top-left") << 5 << QString("- H2 H V2 H2 H V H2 H").split(' ');
        QTest::newRow("6 top-right") << 6 << QString("H H2 - H H2 V2 H H2 V").split(' ');
        QTest::newRow("7 bottom-left") << 7 << QString("V H2 H V2 H2 H - H2 H").split(' ');
        QTest::newRow("8 bottom-right") << 8 << QString("H H2 V H H2 V2 H H2 -").split(' ');
    }
    void cornerTable()
    {
        QFETCH(int, zone);
        QFETCH(QStringList, cells);
        QCOMPARE(cells.size(), 9);
        for (int code = 0; code < 9; ++code) {
            const SCornerStep step = CornerStep(zone, code);
            QString got = step.Direction == Axis::None ? QString("-")
                        : step.Direction == Axis::Horizontal ? QString("H") : QString("V");
            if (step.Direction != Axis::None && step.Factor == 2)
                got += '2';
            QVERIFY2(got == cells[code], qPrintable(QString("code %1: %2").arg(code).arg(got)));
        }
    }

    void textSize_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("code");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("size");
        // Middle-Center, bottom-right corner 10 px right at scale 0.5, ten characters:
        // 2 x 10 / (1.8 x 0.5 x 10) = 2.22.
        QTest::newRow("centre anchor, across") << 8 << 4 << QPoint(10, 0) << 0.5 << 10 << 20 + 20 / 9.0;
        // Top-Right anchor, bottom-right corner: down, 7 / (3.5 x 0.5) = 4.
        QTest::newRow("same column, down") << 8 << 2 << QPoint(0, 7) << 0.5 << 10 << 24.0;
        // Middle-Left, top-left corner: down counts twice and upward is outward.
        QTest::newRow("middle row, up") << 5 << 3 << QPoint(0, -7) << 1.0 << 5 << 24.0;
        // Bottom-Right anchor, top-left corner: across, leftward is outward: 9 / (1.8 x 5) = 1.
        QTest::newRow("left corner outward") << 5 << 8 << QPoint(-9, 0) << 1.0 << 5 << 21.0;
        QTest::newRow("inward shrinks") << 8 << 0 << QPoint(-9, 0) << 1.0 << 5 << 19.0;
        QTest::newRow("anchored corner changes nothing") << 5 << 0 << QPoint(-50, -50) << 1.0 << 5 << 20.0;
        QTest::newRow("never below 1") << 8 << 0 << QPoint(-1000, 0) << 1.0 << 5 << 1.0;
        // An empty text has no width to scale by: across changes nothing, down still works.
        QTest::newRow("empty text across") << 8 << 0 << QPoint(30, 0) << 1.0 << 0 << 20.0;
        QTest::newRow("empty text down") << 8 << 2 << QPoint(0, 7) << 1.0 << 0 << 22.0;
        QTest::newRow("zero scale") << 8 << 0 << QPoint(30, 0) << 0.0 << 5 << 20.0;
    }
    void textSize()
    {
        QFETCH(int, zone);
        QFETCH(int, code);
        QFETCH(QPoint, delta);
        QFETCH(double, scale);
        QFETCH(int, length);
        QFETCH(double, size);
        const double result = TextSizeAfterCornerDrag(20, zone, code, delta, scale, length);
        QVERIFY(std::isfinite(result));
        QVERIFY2(std::abs(result - size) < 1e-9, qPrintable(QString::number(result)));
    }

    void logoScale_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("code");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("result");
        // A 100 x 50 logo frame.
        QTest::newRow("Top-Left, its own corner") << 5 << 0 << QPoint(-20, -20) << 100.0 << 100.0;
        QTest::newRow("Top-Left, bottom-right 20 px right") << 8 << 0 << QPoint(20, 0) << 100.0 << 120.0;
        QTest::newRow("centre column counts twice") << 8 << 4 << QPoint(10, 0) << 50.0 << 60.0;
        QTest::newRow("same column, by the height") << 8 << 2 << QPoint(0, 25) << 100.0 << 150.0;
        QTest::newRow("never below 1") << 8 << 0 << QPoint(-200, 0) << 100.0 << 1.0;
    }
    void logoScale()
    {
        QFETCH(int, zone);
        QFETCH(int, code);
        QFETCH(QPoint, delta);
        QFETCH(double, scale);
        QFETCH(double, result);
        QCOMPARE(LogoScaleAfterCornerDrag(scale, zone, code, delta, QSize(100, 50)), result);
    }

    void logoScaleOfAnEmptyFrame()
    {
        QCOMPARE(LogoScaleAfterCornerDrag(80, 8, 0, QPoint(20, 0), QSize(0, 0)), 80.0);
    }

    void rotation_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<double>("result");
        // Seen from the centre (100, 100).
        QTest::newRow("quarter of a right angle") << 0.0 << QPoint(200, 100) << QPoint(200, 200) << 45.0;
        QTest::newRow("wraps above 359") << 350.0 << QPoint(200, 100) << QPoint(200, 200) << 35.0;
        QTest::newRow("wraps below 0") << 10.0 << QPoint(200, 200) << QPoint(200, 100) << 325.0;
        // Crossing the vertical flips the arc tangent from +89.4 to -89.4: counts as -1.
        QTest::newRow("jump at the vertical") << 30.0 << QPoint(101, 200) << QPoint(99, 200) << 29.0;
        QTest::newRow("straight above the centre")
            << 0.0 << QPoint(100, 0) << QPoint(110, 0) << 90.0 - std::atan(10.0) * 180 / M_PI;
        QTest::newRow("move onto the centre") << 30.0 << QPoint(200, 100) << QPoint(100, 100) << 30.0;
        QTest::newRow("press on the centre") << 30.0 << QPoint(100, 100) << QPoint(200, 150) << 30.0;
        QTest::newRow("NaN rotation starts at 0") << qQNaN() << QPoint(200, 100) << QPoint(200, 200) << 45.0;
    }
    void rotation()
    {
        QFETCH(double, rotation);
        QFETCH(QPoint, press);
        QFETCH(QPoint, move);
        QFETCH(double, result);
        const double got = RotationAfterDrag(rotation, QPoint(100, 100), press, move);
        QVERIFY(std::isfinite(got));
        QVERIFY2(std::abs(got - result) < 1e-9, qPrintable(QString::number(got)));
    }

    void cropDrag_data()
    {
        QTest::addColumn<QVector<double>>("frame");     // left, top, width, height
        QTest::addColumn<bool>("percent");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QVector<double>>("result");
        QTest::addColumn<bool>("stoppedRight");
        QTest::addColumn<bool>("stoppedBottom");
        // A 1000 x 800 photo shown at scale 0.5: one logical pixel is two photo pixels.
        const QVector<double> f{100, 100, 400, 300};
        QTest::newRow("right edge") << f << false << 2 << QPoint(20, 0) << QVector<double>{100, 100, 440, 300} << false << false;
        QTest::newRow("left edge") << f << false << 1 << QPoint(10, 0) << QVector<double>{120, 100, 380, 300} << false << false;
        QTest::newRow("left edge stops at 0, width stays") << f << false << 1 << QPoint(-300, 0) << QVector<double>{0, 100, 400, 300} << false << false;
        QTest::newRow("top edge") << f << false << 3 << QPoint(0, -10) << QVector<double>{100, 80, 400, 320} << false << false;
        QTest::newRow("bottom edge") << f << false << 4 << QPoint(0, 10) << QVector<double>{100, 100, 400, 320} << false << false;
        QTest::newRow("top-left corner") << f << false << 5 << QPoint(10, 10) << QVector<double>{120, 120, 380, 280} << false << false;
        QTest::newRow("bottom-right corner") << f << false << 8 << QPoint(10, 10) << QVector<double>{100, 100, 420, 320} << false << false;
        QTest::newRow("right edge past the border")
            << QVector<double>{500, 100, 480, 300} << false << 2 << QPoint(20, 0)
            << QVector<double>{500, 100, 480, 300} << true << false;
        QTest::newRow("corner past both borders")
            << QVector<double>{500, 400, 480, 380} << false << 8 << QPoint(20, 20)
            << QVector<double>{500, 400, 480, 380} << true << true;
        QTest::newRow("width below 1 is raised and left kept")
            << f << false << 2 << QPoint(-250, 0) << QVector<double>{100, 100, 1, 300} << false << false;
        QTest::newRow("left edge past the right side")
            << f << false << 5 << QPoint(250, 10) << QVector<double>{100, 100, 1, 280} << false << false;
        QTest::newRow("percent right edge")
            << QVector<double>{10, 10, 50, 50} << true << 2 << QPoint(10, 0)
            << QVector<double>{10, 10, 52, 50} << false << false;
        QTest::newRow("percent left edge")
            << QVector<double>{10, 10, 50, 50} << true << 1 << QPoint(10, 0)
            << QVector<double>{12, 10, 48, 50} << false << false;
        QTest::newRow("percent bottom past the border")
            << QVector<double>{10, 60, 50, 39} << true << 4 << QPoint(0, 10)
            << QVector<double>{10, 60, 50, 39} << false << true;
        QTest::newRow("inside moves nothing here") << f << false << 9 << QPoint(10, 10) << f << false << false;
        QTest::newRow("rotate zone changes nothing") << f << false << 10 << QPoint(10, 10) << f << false << false;
    }
    void cropDrag()
    {
        QFETCH(QVector<double>, frame);
        QFETCH(bool, percent);
        QFETCH(int, zone);
        QFETCH(QPoint, delta);
        QFETCH(QVector<double>, result);
        QFETCH(bool, stoppedRight);
        QFETCH(bool, stoppedBottom);
        const SCropDrag drag = DragCropFrame(SCropFrame{frame[0], frame[1], frame[2], frame[3]},
                                             percent, zone, delta, 0.5, QSize(1000, 800));
        const QVector<double> got{drag.Frame.Left, drag.Frame.Top, drag.Frame.Width, drag.Frame.Height};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(std::abs(got[i] - result[i]) < 1e-9, qPrintable(QString("value %1: %2").arg(i).arg(got[i])));
        QCOMPARE(drag.StoppedRight, stoppedRight);
        QCOMPARE(drag.StoppedBottom, stoppedBottom);
    }

    void cropCommit_data()
    {
        QTest::addColumn<QVector<double>>("frame");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<QRect>("box");               // on the displayed photo
        QTest::addColumn<int>("zone");
        QTest::addColumn<bool>("stoppedRight");
        QTest::addColumn<bool>("stoppedBottom");
        QTest::addColumn<QVector<double>>("result");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<bool>("moved");
        // A 1000 x 800 photo displayed at 500 x 400 (scale 0.5).
        QTest::newRow("moved inside") << QVector<double>{100, 100, 400, 300} << false
            << QRect(60, 40, 200, 150) << 9 << false << false
            << QVector<double>{120, 80, 400, 300} << QPoint(60, 40) << false;
        QTest::newRow("moved past the right border") << QVector<double>{100, 100, 400, 300} << false
            << QRect(350, 40, 200, 150) << 9 << false << false
            << QVector<double>{600, 80, 400, 300} << QPoint(300, 40) << true;
        QTest::newRow("right edge stopped, left 0: whole width") << QVector<double>{0, 100, 400, 300} << false
            << QRect(0, 50, 200, 150) << 2 << true << false
            << QVector<double>{0, 100, 1000, 300} << QPoint(0, 50) << false;
        QTest::newRow("right edge stopped: against the border") << QVector<double>{500, 100, 480, 300} << false
            << QRect(250, 50, 240, 150) << 2 << true << false
            << QVector<double>{520, 100, 480, 300} << QPoint(250, 50) << false;
        QTest::newRow("bottom edge stopped, top 0: whole height") << QVector<double>{100, 0, 400, 300} << false
            << QRect(50, 0, 200, 150) << 4 << false << true
            << QVector<double>{100, 0, 400, 800} << QPoint(50, 0) << false;
        QTest::newRow("corner stopped at 0, 0: whole photo") << QVector<double>{0, 0, 900, 700} << false
            << QRect(0, 0, 450, 350) << 8 << true << true
            << QVector<double>{0, 0, 1000, 800} << QPoint(0, 0) << false;
        QTest::newRow("corner stopped: into the corner") << QVector<double>{500, 400, 480, 380} << false
            << QRect(250, 200, 240, 190) << 8 << true << true
            << QVector<double>{520, 420, 480, 380} << QPoint(250, 200) << false;
        QTest::newRow("held at the top-right corner") << QVector<double>{100, 100, 400, 300} << false
            << QRect(350, -10, 200, 150) << 9 << false << false
            << QVector<double>{600, 0, 400, 300} << QPoint(300, 0) << true;
        QTest::newRow("held at the bottom-left corner") << QVector<double>{100, 100, 400, 300} << false
            << QRect(-10, 300, 200, 150) << 9 << false << false
            << QVector<double>{0, 500, 400, 300} << QPoint(0, 250) << true;
        QTest::newRow("percent stays percent") << QVector<double>{10, 10, 40, 37.5} << true
            << QRect(350, 40, 200, 150) << 9 << false << false
            << QVector<double>{60, 10, 40, 37.5} << QPoint(300, 40) << true;
        // An edge drag keeps the step's own left and top: 101 px would show as 50.5 and read back as 102.
        QTest::newRow("edge drag keeps exact left and top") << QVector<double>{101, 33, 400, 300} << false
            << QRect(51, 17, 200, 150) << 2 << false << false
            << QVector<double>{101, 33, 400, 300} << QPoint(51, 17) << false;
        QTest::newRow("percent right edge from 0: 100 %") << QVector<double>{0, 10, 40, 40} << true
            << QRect(0, 40, 200, 160) << 2 << true << false
            << QVector<double>{0, 10, 100, 40} << QPoint(0, 40) << false;
    }
    void cropCommit()
    {
        QFETCH(QVector<double>, frame);
        QFETCH(bool, percent);
        QFETCH(QRect, box);
        QFETCH(int, zone);
        QFETCH(bool, stoppedRight);
        QFETCH(bool, stoppedBottom);
        QFETCH(QVector<double>, result);
        QFETCH(QPoint, position);
        QFETCH(bool, moved);
        const SCropCommit commit = CommitCropFrame(SCropFrame{frame[0], frame[1], frame[2], frame[3]},
                                                   percent, box, QSize(500, 400), 0.5,
                                                   QSize(1000, 800), zone, stoppedRight, stoppedBottom);
        const QVector<double> got{commit.Frame.Left, commit.Frame.Top, commit.Frame.Width, commit.Frame.Height};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(std::abs(got[i] - result[i]) < 1e-9, qPrintable(QString("value %1: %2").arg(i).arg(got[i])));
        QCOMPARE(commit.FramePosition, position);
        QCOMPARE(commit.Moved, moved);
    }

    void resizeDrag_data()
    {
        QTest::addColumn<QPointF>("frame");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QPointF>("result");
        // A 1000 x 800 photo at scale 0.5.
        const QPointF f(600, 400);
        QTest::newRow("right edge") << f << false << false << 2 << QPoint(10, 0) << QPointF(620, 400);
        QTest::newRow("left edge") << f << false << false << 1 << QPoint(10, 0) << QPointF(580, 400);
        QTest::newRow("top edge") << f << false << false << 3 << QPoint(0, -10) << QPointF(600, 420);
        QTest::newRow("bottom edge") << f << false << false << 4 << QPoint(0, 10) << QPointF(600, 420);
        QTest::newRow("top-left corner") << f << false << false << 5 << QPoint(10, 10) << QPointF(580, 380);
        QTest::newRow("top-right corner") << f << false << false << 6 << QPoint(10, 10) << QPointF(620, 380);
        QTest::newRow("bottom-left corner") << f << false << false << 7 << QPoint(10, 10) << QPointF(580, 420);
        QTest::newRow("bottom-right corner") << f << false << false << 8 << QPoint(10, 10) << QPointF(620, 420);
        QTest::newRow("locked: no edges") << f << false << true << 2 << QPoint(10, 0) << f;
        QTest::newRow("locked: corners work") << f << false << true << 8 << QPoint(10, 10) << QPointF(620, 420);
        QTest::newRow("below 1: both 1") << f << false << false << 2 << QPoint(-400, 0) << QPointF(1, 1);
        QTest::newRow("percent") << QPointF(60, 50) << true << false << 2 << QPoint(10, 0) << QPointF(62, 50);
        QTest::newRow("inside: nothing") << f << false << false << 9 << QPoint(10, 10) << f;
    }
    void resizeDrag()
    {
        QFETCH(QPointF, frame);
        QFETCH(bool, percent);
        QFETCH(bool, locked);
        QFETCH(int, zone);
        QFETCH(QPoint, delta);
        QFETCH(QPointF, result);
        const SResizeFrame r = DragResizeFrame(SResizeFrame{frame.x(), frame.y()}, percent, locked,
                                               zone, delta, 0.5, QSize(1000, 800));
        QCOMPARE(QPointF(r.Width, r.Height), result);
    }

    void resizeHold_data()
    {
        QTest::addColumn<QSizeF>("drawn");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<QPointF>("result");
        QTest::addColumn<bool>("exceeded");
        // Frame 1200 x 600 photo pixels (or 120 x 75 %) on a 500 x 400 displayed 1000 x 800 photo.
        QTest::newRow("fits") << QSizeF(480, 300) << false << QPointF(1200, 600) << false;
        QTest::newRow("too wide") << QSizeF(520, 300) << false << QPointF(1000, 600) << true;
        QTest::newRow("too high") << QSizeF(480, 401) << false << QPointF(1200, 800) << true;
        QTest::newRow("both, percent") << QSizeF(520, 401) << true << QPointF(100, 100) << true;
    }
    void resizeHold()
    {
        QFETCH(QSizeF, drawn);
        QFETCH(bool, percent);
        QFETCH(QPointF, result);
        QFETCH(bool, exceeded);
        bool changed = false;
        const SResizeFrame frame = percent ? SResizeFrame{120, 75} : SResizeFrame{1200, 600};
        const SResizeFrame r = HoldResizeFrame(frame, percent, drawn, QSize(500, 400), QSize(1000, 800), &changed);
        if (!exceeded)
            QCOMPARE(QPointF(r.Width, r.Height), QPointF(frame.Width, frame.Height));
        else
            QCOMPARE(QPointF(r.Width, r.Height), result);
        QCOMPARE(changed, exceeded);
    }
};

QTEST_GUILESS_MAIN(TestOverlayDrag)
#include "tst_overlaydrag.moc"
