#include "FilterTestImages.h"

#include "engine/filters/FilterGeometry.h"

#include <QtTest>

using namespace FilterTest;

class TestFilterResize : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Magick::InitializeMagick(nullptr); }

    void sizes_data()
    {
        // values: width, height, keep aspect, mode, unit, do not enlarge
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QString>("geometry");
        QTest::addColumn<QSize>("result");
        QTest::newRow("mode 0 keep: longer side takes the larger size (portrait)")
            << QList<double>{800, 600, 1, 0, 0, 0} << QSize(600, 800) << "600x800" << QSize(600, 800);
        QTest::newRow("mode 0 keep: landscape")
            << QList<double>{80, 60, 1, 0, 0, 0} << QSize(200, 100) << "80x40" << QSize(80, 40);
        QTest::newRow("mode 0 keep: half rounds up")
            << QList<double>{75, 10, 1, 0, 0, 0} << QSize(100, 30) << "75x23" << QSize(75, 23);
        QTest::newRow("mode 0 keep: the longer side is the asked size (landscape)")
            << QList<double>{400, 300, 1, 0, 0, 0} << QSize(1760, 1168) << "400x266" << QSize(400, 265);
        QTest::newRow("mode 0 keep: the longer side is the asked size (portrait)")
            << QList<double>{300, 400, 1, 0, 0, 0} << QSize(1168, 1760) << "266x400" << QSize(265, 400);
        QTest::newRow("mode 0 exact size")
            << QList<double>{50, 70, 0, 0, 0, 0} << QSize(200, 100) << "50x70!" << QSize(50, 70);
        QTest::newRow("mode 0 do not enlarge compares areas")
            << QList<double>{1000, 100, 0, 0, 0, 1} << QSize(500, 500) << "1000x100!" << QSize(1000, 100);
        QTest::newRow("mode 0 do not enlarge stops a larger area")
            << QList<double>{300, 300, 0, 0, 0, 1} << QSize(200, 100) << "300x300!" << QSize(200, 100);
        QTest::newRow("mode 0 percent fits in the box")
            << QList<double>{50, 25, 1, 0, 1, 0} << QSize(200, 100) << "100x25" << QSize(50, 25);
        QTest::newRow("mode 0 percent exact")
            << QList<double>{50, 25, 0, 0, 1, 0} << QSize(200, 100) << "100x25!" << QSize(100, 25);
        QTest::newRow("mode 1 fixed width")
            << QList<double>{100, 0, 1, 1, 0, 0} << QSize(200, 50) << "100x0" << QSize(100, 25);
        QTest::newRow("mode 1 enlarges")
            << QList<double>{400, 0, 1, 1, 0, 0} << QSize(200, 50) << "400x0" << QSize(400, 100);
        QTest::newRow("mode 1 do not enlarge")
            << QList<double>{400, 0, 1, 1, 0, 1} << QSize(200, 50) << "400x0" << QSize(200, 50);
        QTest::newRow("mode 1 percent")
            << QList<double>{25, 0, 1, 1, 1, 0} << QSize(200, 50) << "50x0" << QSize(50, 13);
        QTest::newRow("mode 2 fixed height")
            << QList<double>{0, 20, 1, 2, 0, 0} << QSize(200, 50) << "0x20" << QSize(80, 20);
        QTest::newRow("mode 2 do not enlarge")
            << QList<double>{0, 60, 1, 2, 0, 1} << QSize(200, 50) << "0x60" << QSize(200, 50);
        QTest::newRow("mode 3 never forces the size")
            << QList<double>{100, 100, 0, 3, 0, 0} << QSize(200, 50) << "100x100" << QSize(100, 25);
        QTest::newRow("mode 3 do not enlarge needs both sides larger")
            << QList<double>{400, 40, 0, 3, 0, 1} << QSize(200, 50) << "400x40" << QSize(160, 40);
        QTest::newRow("mode 3 fit lands on a half")
            << QList<double>{50, 50, 1, 3, 0, 0} << QSize(100, 25) << "50x50" << QSize(50, 13);
        QTest::newRow("keep aspect 2 fits like 1")
            << QList<double>{100, 100, 2, 0, 0, 0} << QSize(200, 50) << "100x100" << QSize(100, 25);
        QTest::newRow("mode 3 do not enlarge stops")
            << QList<double>{400, 60, 0, 3, 0, 1} << QSize(200, 50) << "400x60" << QSize(200, 50);
    }
    void sizes()
    {
        QFETCH(QList<double>, values);
        QFETCH(QSize, photo);
        QFETCH(QString, geometry);
        QFETCH(QSize, result);
        const SFilterRecord record = Record(FilterId::Resize, values);
        const FilterGeometry::SResizePlan plan = FilterGeometry::ResizePlan(record, photo.width(), photo.height());
        QCOMPARE(plan.Geometry, geometry);
        // The size the rule predicts is the size ImageMagick makes.
        QCOMPARE(plan.Size, result);
        Magick::Image image = Solid(photo.width(), photo.height(), qRgba(10, 20, 30, 255));
        QVERIFY(Run(image, record));
        QCOMPARE(QSize(int(image.columns()), int(image.rows())), result);
    }

    void scaleAveragesBoxes()
    {
        // Scale is a box filter: 2×1 → 1×1 averages exactly, with no ringing.
        QByteArray px;
        px.append(char(0)).append(char(0)).append(char(0)).append(char(255));
        px.append(char(200)).append(char(100)).append(char(50)).append(char(255));
        Magick::Image image = PixelAccess::FromRgba(2, 1, px);
        QVERIFY(Run(image, Record(FilterId::Resize, {1, 1, 0, 0, 0, 0})));
        QCOMPARE(Hex(PixelAccess::PixelAt(image, 0, 0)), Hex(qRgba(100, 50, 25, 255)));
    }

    void unknownModeLeavesThePhoto()
    {
        Magick::Image image = Solid(20, 10, qRgba(1, 2, 3, 255));
        QVERIFY(Run(image, Record(FilterId::Resize, {5, 5, 0, 7, 0, 0})));
        QCOMPARE(int(image.columns()), 20);
    }
};

QTEST_GUILESS_MAIN(TestFilterResize)
#include "tst_filter_resize.moc"
