#include "FilterTestImages.h"

#include <QtTest>

using namespace FilterTest;

class TestFilterCrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Magick::InitializeMagick(nullptr); }

    void rectangles_data()
    {
        QTest::addColumn<QList<double>>("values");   // left, top, width, height, unit
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("origin");          // source pixel now at (0, 0)
        QTest::newRow("pixels") << QList<double>{3, 4, 10, 5, 0} << QSize(40, 30) << QSize(10, 5) << QPoint(3, 4);
        QTest::newRow("percent 10/10/50/50") << QList<double>{10, 10, 50, 50, 1} << QSize(100, 50) << QSize(50, 25) << QPoint(10, 5);
        QTest::newRow("fractions truncate") << QList<double>{2.9, 1.7, 5.9, 4.2, 0} << QSize(40, 30) << QSize(5, 4) << QPoint(2, 1);
        QTest::newRow("percent fractions truncate") << QList<double>{15, 15, 70, 70, 1} << QSize(33, 21) << QSize(23, 14) << QPoint(4, 3);
        QTest::newRow("clipped at the right and bottom") << QList<double>{30, 20, 50, 50, 0} << QSize(40, 30) << QSize(10, 10) << QPoint(30, 20);
        QTest::newRow("left beyond the photo: unchanged") << QList<double>{40, 0, 5, 5, 0} << QSize(40, 30) << QSize(40, 30) << QPoint(0, 0);
        QTest::newRow("top beyond the photo: unchanged") << QList<double>{0, 30, 5, 5, 0} << QSize(40, 30) << QSize(40, 30) << QPoint(0, 0);
        QTest::newRow("left 100 %: unchanged") << QList<double>{100, 0, 10, 10, 1} << QSize(40, 30) << QSize(40, 30) << QPoint(0, 0);
    }
    void rectangles()
    {
        QFETCH(QList<double>, values);
        QFETCH(QSize, photo);
        QFETCH(QSize, size);
        QFETCH(QPoint, origin);
        Magick::Image image = MarkerImage(photo.width(), photo.height());
        QVERIFY(Run(image, Record(FilterId::Crop, values)));
        QCOMPARE(QSize(int(image.columns()), int(image.rows())), size);
        QCOMPARE(Hex(PixelAccess::PixelAt(image, 0, 0)), Hex(MarkerAt(origin.x(), origin.y())));
        QCOMPARE(Hex(PixelAccess::PixelAt(image, size.width() - 1, size.height() - 1)),
                 Hex(MarkerAt(origin.x() + size.width() - 1, origin.y() + size.height() - 1)));
        const Magick::Geometry page = image.page();
        QCOMPARE(int(page.xOff()), 0);
        QCOMPARE(int(page.yOff()), 0);
    }

    void pageOffsetIsIgnored()
    {
        // A PNG or GIF frame may sit at an offset on a larger canvas; the cut is on the photo.
        Magick::Image image = MarkerImage(40, 30);
        image.page(Magick::Geometry(100, 80, 30, 20));
        QVERIFY(Run(image, Record(FilterId::Crop, {5, 6, 10, 8, 0})));
        QCOMPARE(QSize(int(image.columns()), int(image.rows())), QSize(10, 8));
        QCOMPARE(Hex(PixelAccess::PixelAt(image, 0, 0)), Hex(MarkerAt(5, 6)));
        QCOMPARE(int(image.page().xOff()), 0);
        // A reset page is 0×0 ("the image's own size") or exactly the new size.
        QVERIFY(image.page().width() == 0 || image.page().width() == 10);
    }

    void failuresKeepThePhoto_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("wholly outside (negative)") << QList<double>{-500, -500, 10, 10, 0};
        QTest::newRow("zero width") << QList<double>{0, 0, 0, 10, 0};
        QTest::newRow("negative height") << QList<double>{0, 0, 10, -4, 0};
    }
    void failuresKeepThePhoto()
    {
        QFETCH(QList<double>, values);
        Magick::Image image = MarkerImage(20, 10);
        const QByteArray before = PixelAccess::Read(image);
        QVERIFY(!Run(image, Record(FilterId::Crop, values)));
        QCOMPARE(QSize(int(image.columns()), int(image.rows())), QSize(20, 10));
        QCOMPARE(PixelAccess::Read(image), before);
    }
};

QTEST_GUILESS_MAIN(TestFilterCrop)
#include "tst_filter_crop.moc"
