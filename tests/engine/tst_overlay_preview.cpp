#include "engine/filters/ImageFilters.h"
#include "engine/MagickSetup.h"
#include "engine/formats/PixelAccess.h"

#include <QtTest>

// The crop and resize frames the preview draws over the displayed photo.
class TestOverlayPreview : public QObject
{
    Q_OBJECT

    static SFilterRecord record(int id, const QVector<double>& values)
    {
        SFilterRecord r;
        r.Id = id;
        for (int i = 0; i < values.size(); ++i)
            r.Values[i] = values[i];
        r.ValueCount = uint8_t(values.size());
        return r;
    }

private slots:
    void initTestCase() { QVERIFY(MagickSetup::Initialize()); }

    void cropFrame_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("rect");
        // Percent refers to the displayed size: the scale is ignored.
        QTest::newRow("percent 15, 15, 70, 70") << QVector<double>{15, 15, 70, 70, 1} << 0.25
                                                << QRect(120, 90, 560, 420);
        // 12.5 rounds up to 13; width and height truncate.
        QTest::newRow("pixels 100, 50, 400, 300") << QVector<double>{100, 50, 400, 300, 0} << 0.25
                                                  << QRect(25, 13, 100, 75);
        QTest::newRow("pixels, fractions") << QVector<double>{10, 10, 7, 7, 0} << 0.33
                                           << QRect(3, 3, 2, 2);
        QTest::newRow("unit 2 counts as pixels") << QVector<double>{100, 50, 400, 300, 2} << 0.5
                                                 << QRect(50, 25, 200, 150);
    }
    void cropFrame()
    {
        QFETCH(QVector<double>, values);
        QFETCH(double, scale);
        QFETCH(QRect, rect);
        QRect result;
        CImageFilters::GetCropRect(result, record(FilterId::Crop, values), 800, 600, scale);
        QCOMPARE(result, rect);
    }

    void resizeFrame_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QVector<double>>("values");   // width, height, keep, mode, unit, no enlarge
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QPointF>("written");          // values 0 and 1 afterwards
        // The frame shows the batch's result at the display's scale; values 0 and 1 come back
        // as the rule settled them, in the record's own unit.
        // Do-not-enlarge in mode 1 asking 150 % of the width: the frame spans the display.
        QTest::newRow("mode 1, 150 %, do not enlarge")
            << QSize(1600, 1200) << 0.25 << QVector<double>{150, 100, 1, 1, 1, 1}
            << QRect(0, 0, 400, 300) << QPointF(150, 100);
        // Fixed width of 50 %: the height value plays no part.
        QTest::newRow("mode 1, 50 % of a 100 % height") << QSize(1600, 1200) << 0.25
            << QVector<double>{50, 100, 1, 1, 1, 0} << QRect(100, 75, 200, 150) << QPointF(50, 100);
        QTest::newRow("mode 1 ignores a larger height value") << QSize(1600, 1200) << 0.25
            << QVector<double>{400, 900, 1, 1, 0, 0} << QRect(150, 113, 100, 75) << QPointF(400, 900);
        QTest::newRow("mode 0, exact size") << QSize(800, 600) << 0.5
            << QVector<double>{400, 100, 0, 0, 0, 0} << QRect(100, 125, 200, 50) << QPointF(400, 100);
        QTest::newRow("mode 0, keep aspect") << QSize(800, 600) << 0.5
            << QVector<double>{400, 100, 1, 0, 0, 0} << QRect(100, 75, 200, 150) << QPointF(400, 300);
        QTest::newRow("mode 0, enlarging area bounded") << QSize(800, 600) << 0.5
            << QVector<double>{1600, 1200, 1, 0, 0, 1} << QRect(0, 0, 400, 300) << QPointF(1600, 1200);
        QTest::newRow("mode 2, enlarging height bounded") << QSize(800, 600) << 0.5
            << QVector<double>{1200, 900, 1, 2, 0, 1} << QRect(0, 0, 400, 300) << QPointF(1200, 900);
        // 200 x 100 fits an 800 x 600 photo as 133 x 100, shown at half size.
        QTest::newRow("mode 3 fits the box") << QSize(800, 600) << 0.5
            << QVector<double>{200, 100, 0, 3, 0, 0} << QRect(167, 125, 67, 50) << QPointF(200, 100);
        QTest::newRow("tiny frame is at least one pixel") << QSize(800, 600) << 0.25
            << QVector<double>{1, 1, 0, 0, 0, 0} << QRect(200, 150, 1, 1) << QPointF(1, 1);
        QTest::newRow("photo with a zero side") << QSize(0, 0) << 0.5
            << QVector<double>{400, 300, 1, 1, 0, 1} << QRect(100, 75, 200, 150) << QPointF(400, 300);
    }
    void resizeFrame()
    {
        QFETCH(QSize, photo);
        QFETCH(double, scale);
        QFETCH(QVector<double>, values);
        QFETCH(QRect, rect);
        QFETCH(QPointF, written);
        Magick::Image source;
        if (!photo.isEmpty())
            source = PixelAccess::Filled(photo.width(), photo.height(), qRgb(10, 20, 30));
        Magick::Image display = PixelAccess::Filled(400, 300, qRgb(10, 20, 30));
        SFilterRecord rec = record(FilterId::Resize, values);
        QRect result;
        CImageFilters::GetResizeRect(source, display, result, rec, 400, 300, scale);
        QCOMPARE(result, rect);
        QCOMPARE(QSize(int(display.columns()), int(display.rows())), rect.size());
        QCOMPARE(QPointF(rec.Values[0], rec.Values[1]), written);
    }
};

QTEST_MAIN(TestOverlayPreview)
#include "tst_overlay_preview.moc"
