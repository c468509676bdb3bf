#include "FilterTestImages.h"

#include <QtTest>

using namespace FilterTest;

class TestFilterRotate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Magick::InitializeMagick(nullptr); }

    void conditions_data()
    {
        QTest::addColumn<int>("condition");
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<bool>("turns");
        QTest::newRow("all, landscape") << 0 << QSize(6, 4) << true;
        QTest::newRow("all, portrait") << 0 << QSize(4, 6) << true;
        QTest::newRow("only portrait, landscape") << 1 << QSize(6, 4) << false;
        QTest::newRow("only portrait, portrait") << 1 << QSize(4, 6) << true;
        QTest::newRow("only portrait, square") << 1 << QSize(5, 5) << true;
        QTest::newRow("only landscape, portrait") << 2 << QSize(4, 6) << false;
        QTest::newRow("only landscape, landscape") << 2 << QSize(6, 4) << true;
        QTest::newRow("only landscape, square") << 2 << QSize(5, 5) << true;
    }
    void conditions()
    {
        QFETCH(int, condition);
        QFETCH(QSize, photo);
        QFETCH(bool, turns);
        Magick::Image image = MarkerImage(photo.width(), photo.height());
        QVERIFY(Run(image, Record(FilterId::Rotate, {90, double(condition)})));
        QCOMPARE(QSize(int(image.columns()), int(image.rows())), turns ? photo.transposed() : photo);
        // Turned clockwise, the bottom-left pixel comes to the top-left.
        const QRgb expected = turns ? MarkerAt(0, photo.height() - 1) : MarkerAt(0, 0);
        QCOMPARE(Hex(PixelAccess::PixelAt(image, 0, 0)), Hex(expected));
    }

    void angles_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("sourceOfTopLeft");
        QTest::newRow("180") << 180.0 << QSize(6, 4) << QPoint(5, 3);
        QTest::newRow("-90 is counter-clockwise") << -90.0 << QSize(4, 6) << QPoint(5, 0);
        QTest::newRow("270") << 270.0 << QSize(4, 6) << QPoint(5, 0);
        QTest::newRow("0") << 0.0 << QSize(6, 4) << QPoint(0, 0);
    }
    void angles()
    {
        QFETCH(double, angle);
        QFETCH(QSize, size);
        QFETCH(QPoint, sourceOfTopLeft);
        Magick::Image image = MarkerImage(6, 4);
        QVERIFY(Run(image, Record(FilterId::Rotate, {angle, 0})));
        QCOMPARE(QSize(int(image.columns()), int(image.rows())), size);
        QCOMPARE(Hex(PixelAccess::PixelAt(image, 0, 0)), Hex(MarkerAt(sourceOfTopLeft.x(), sourceOfTopLeft.y())));
    }

    void cornersTakeTheBackgroundColour()
    {
        Magick::Image image = Solid(40, 40, qRgba(200, 0, 0, 255));
        image.matte(false);
        image.backgroundColor(PixelAccess::ToColor(0, 0, 255));
        QVERIFY(Run(image, Record(FilterId::Rotate, {45, 0})));
        QVERIFY(image.columns() > 40 && image.rows() > 40);
        QCOMPARE(Hex(PixelAccess::PixelAt(image, 0, 0)), Hex(qRgba(0, 0, 255, 255)));
        const int cx = int(image.columns()) / 2;
        const int cy = int(image.rows()) / 2;
        QCOMPARE(Hex(PixelAccess::PixelAt(image, cx, cy)), Hex(qRgba(200, 0, 0, 255)));
    }
};

QTEST_GUILESS_MAIN(TestFilterRotate)
#include "tst_filter_rotate.moc"
