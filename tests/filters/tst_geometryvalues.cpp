// The numbers behind the geometry and frame settings pages: stored values to controls, angles,
// defaults from the preview photo, unit switches and the resize links, without widgets.
#include "filters/GeometryValues.h"

#include <QtTest>

#include <cmath>

using namespace GeometryValues;

class TestGeometryValues : public QObject
{
    Q_OBJECT

private slots:
    void clamping_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("held");
        QTest::newRow("inside") << 12.5 << 0.0 << 99.0 << 12.5;
        QTest::newRow("above") << 150.0 << 0.0 << 99.0 << 99.0;
        QTest::newRow("below") << -4.0 << 1.0 << 30000.0 << 1.0;
        QTest::newRow("infinite") << qInf() << 0.0 << 30000.0 << 30000.0;
        QTest::newRow("not a number") << qQNaN() << 1.0 << 30000.0 << 1.0;
    }
    void clamping()
    {
        QFETCH(double, value);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, held);
        QCOMPARE(Clamped(value, low, high), held);
    }

    void angles_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<int>("wrapped");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("0") << 0 << 0 << 270 << 90;
        QTest::newRow("45") << 45 << 45 << 0 << 90;
        QTest::newRow("90") << 90 << 90 << 0 << 180;
        QTest::newRow("180") << 180 << 180 << 90 << 270;
        QTest::newRow("200") << 200 << 200 << 180 << 270;
        QTest::newRow("270") << 270 << 270 << 180 << 0;
        QTest::newRow("300") << 300 << 300 << 270 << 0;
        QTest::newRow("359") << 359 << 359 << 270 << 0;
        QTest::newRow("359 + 1") << 360 << 0 << 270 << 90;
        QTest::newRow("0 - 1") << -1 << 359 << 270 << 0;
        QTest::newRow("two turns") << 725 << 5 << 0 << 90;
    }
    void angles()
    {
        QFETCH(int, degrees);
        QFETCH(int, wrapped);
        QFETCH(int, left);
        QFETCH(int, right);
        QCOMPARE(WrappedDegrees(degrees), wrapped);
        QCOMPARE(QuarterTurnLeft(degrees), left);
        QCOMPARE(QuarterTurnRight(degrees), right);
    }

    void quarterTurnsComeBackAfterFour()
    {
        int left = 0;
        int right = 0;
        QList<int> lefts, rights;
        for (int i = 0; i < 4; ++i) {
            lefts << (left = QuarterTurnLeft(left));
            rights << (right = QuarterTurnRight(right));
        }
        QCOMPARE(lefts, (QList<int>{270, 180, 90, 0}));
        QCOMPARE(rights, (QList<int>{90, 180, 270, 0}));
    }

    void cropDefaults_data()
    {
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        QTest::addColumn<QList<double>>("rect");  // left, top, width, height, unit
        QTest::newRow("4000 x 3000") << qint64(4000) << qint64(3000) << QList<double>{600, 450, 2800, 2100, 0};
        QTest::newRow("1001 x 667") << qint64(1001) << qint64(667) << QList<double>{150.15, 100.05, 700.7, 466.9, 0};
        QTest::newRow("no photo: percent") << qint64(0) << qint64(0) << QList<double>{15, 15, 70, 70, 1};
        QTest::newRow("one side unknown") << qint64(4000) << qint64(0) << QList<double>{15, 15, 70, 70, 1};
    }
    void cropDefaults()
    {
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QFETCH(QList<double>, rect);
        const SCropRect r = CropDefaults(width, height);
        QCOMPARE(r.Left, rect[0]);
        QCOMPARE(r.Top, rect[1]);
        QCOMPARE(r.Width, rect[2]);
        QCOMPARE(r.Height, rect[3]);
        QCOMPARE(r.Unit, int(rect[4]));
    }

    void unitSwitches_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<qint64>("side");
        QTest::addColumn<double>("pixels");   // number read as percent
        QTest::addColumn<double>("percent");  // number read as pixels
        QTest::newRow("15 % of 4000") << 15.0 << qint64(4000) << 600.0 << 0.375;
        QTest::newRow("600 px of 4000") << 600.0 << qint64(4000) << 24000.0 << 15.0;
        QTest::newRow("33.33 % of 3 px rounds up to 1") << 33.33 << qint64(3) << 1.0 << 1111.0;
        QTest::newRow("half rounds up") << 12.5 << qint64(100) << 13.0 << 12.5;
        QTest::newRow("unknown photo keeps the number") << 70.0 << qint64(0) << 70.0 << 70.0;
    }
    void unitSwitches()
    {
        QFETCH(double, number);
        QFETCH(qint64, side);
        QFETCH(double, pixels);
        QFETCH(double, percent);
        QCOMPARE(PercentToPixels(number, side), pixels);
        QCOMPARE(PixelsToPercent(number, side), percent);
        QVERIFY(std::isfinite(PixelsToPercent(number, side)));
    }

    void minimumSizes()
    {
        QCOMPARE(MinimumSize(0), 1.0);
        QCOMPARE(MinimumSize(1), 0.01);
    }

    void resizeDefaults_data()
    {
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        QTest::addColumn<QList<double>>("size");  // width, height, unit
        QTest::newRow("4000 x 3000") << qint64(4000) << qint64(3000) << QList<double>{2800, 2100, 0};
        QTest::newRow("no photo: 70 percent") << qint64(0) << qint64(0) << QList<double>{70, 70, 1};
    }
    void resizeDefaults()
    {
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QFETCH(QList<double>, size);
        const SResizeSize s = ResizeDefaults(width, height);
        QCOMPARE(s.Width, size[0]);
        QCOMPARE(s.Height, size[1]);
        QCOMPARE(s.Unit, int(size[2]));
    }

    void resizeRanges_data()
    {
        QTest::addColumn<qint64>("side");
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("maximum");
        QTest::newRow("4000: capped") << qint64(4000) << 0.0 << 30000.0;
        QTest::newRow("1000") << qint64(1000) << 0.0 << 10000.0;
        QTest::newRow("500") << qint64(500) << 0.0 << 5000.0;
        QTest::newRow("unknown photo") << qint64(0) << 0.0 << 30000.0;
        QTest::newRow("stored above the photo's range stays") << qint64(100) << 3000.0 << 3000.0;
        QTest::newRow("stored above 30000 is capped") << qint64(100) << 90000.0 << 30000.0;
        QTest::newRow("stored not a number") << qint64(100) << qQNaN() << 1000.0;
    }
    void resizeRanges()
    {
        QFETCH(qint64, side);
        QFETCH(double, stored);
        QFETCH(double, maximum);
        QCOMPARE(ResizePixelMaximum(side, stored), maximum);
    }

    void resizeOrientationFit_data()
    {
        QTest::addColumn<qint64>("photoWidth");
        QTest::addColumn<qint64>("photoHeight");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("landscape") << qint64(4000) << qint64(3000) << 800.0 << 600.0;
        QTest::newRow("portrait") << qint64(3000) << qint64(4000) << 600.0 << 800.0;
        QTest::newRow("square") << qint64(2000) << qint64(2000) << 800.0 << 800.0;
        QTest::newRow("unknown") << qint64(0) << qint64(0) << 800.0 << 800.0;
    }
    void resizeOrientationFit()
    {
        QFETCH(qint64, photoWidth);
        QFETCH(qint64, photoHeight);
        QFETCH(double, width);
        QFETCH(double, height);
        const SResizeSize s = ResizeOrientationFit(800, 600, photoWidth, photoHeight);
        QCOMPARE(s.Width, width);
        QCOMPARE(s.Height, height);
    }

    void resizeLinks_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<qint64>("photoWidth");
        QTest::addColumn<qint64>("photoHeight");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("heightFromWidth");
        QTest::addColumn<double>("widthFromHeight");
        QTest::newRow("pixels 4000 x 3000") << 0 << qint64(4000) << qint64(3000) << 1000.0 << 750.0 << 1333.0;
        QTest::newRow("percent") << 1 << qint64(4000) << qint64(3000) << 50.0 << 50.0 << 50.0;
        QTest::newRow("pixels, unknown photo") << 0 << qint64(0) << qint64(0) << 640.0 << 640.0 << 640.0;
    }
    void resizeLinks()
    {
        QFETCH(int, unit);
        QFETCH(qint64, photoWidth);
        QFETCH(qint64, photoHeight);
        QFETCH(double, typed);
        QFETCH(double, heightFromWidth);
        QFETCH(double, widthFromHeight);
        QCOMPARE(ResizeLinkedHeight(typed, unit, photoWidth, photoHeight), heightFromWidth);
        QCOMPARE(ResizeLinkedWidth(typed, unit, photoWidth, photoHeight), widthFromHeight);
    }

    void borderSides_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("toUnit");
        QTest::addColumn<qint64>("side");
        QTest::addColumn<int>("converted");
        QTest::newRow("100 px of 3000 high: 3 %") << 100 << 1 << qint64(3000) << 3;
        QTest::newRow("100 px of 4000 wide: 2.5 up to 3 %") << 100 << 1 << qint64(4000) << 3;
        QTest::newRow("3 % of 3000: 90 px") << 3 << 0 << qint64(3000) << 90;
        QTest::newRow("3 % of 4000: 120 px") << 3 << 0 << qint64(4000) << 120;
        QTest::newRow("held at 30000") << 30000 << 0 << qint64(4000) << 30000;
        QTest::newRow("unknown photo keeps the number") << 100 << 1 << qint64(0) << 100;
    }
    void borderSides()
    {
        QFETCH(int, number);
        QFETCH(int, toUnit);
        QFETCH(qint64, side);
        QFETCH(int, converted);
        QCOMPARE(BorderSideInUnit(number, toUnit, side), converted);
    }
};

QTEST_GUILESS_MAIN(TestGeometryValues)
#include "tst_geometryvalues.moc"
