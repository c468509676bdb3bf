#include "FilterTestImages.h"

#include <QtTest>

using namespace FilterTest;

// Raise, Shadow and Simple Border: the filters that draw around the photo.
class TestFilterBorders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Magick::InitializeMagick(nullptr); }

    void raiseBandWidth_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<int>("band");
        QTest::newRow("20 on 400×300") << 20.0 << QSize(400, 300) << 15;
        QTest::newRow("20 on portrait 300×400") << 20.0 << QSize(300, 400) << 15;
        QTest::newRow("truncates: 7 on 100×90") << 7.0 << QSize(100, 90) << 1;
        QTest::newRow("99 on 80×80") << 99.0 << QSize(80, 80) << 19;
    }
    void raiseBandWidth()
    {
        QFETCH(double, size);
        QFETCH(QSize, photo);
        QFETCH(int, band);
        const QRgb grey = qRgba(100, 100, 100, 255);
        Magick::Image image = Solid(photo.width(), photo.height(), grey);
        image.matte(false);
        QVERIFY(Run(image, Record(FilterId::Raise, {size, 1})));
        const int midY = photo.height() / 2;
        QVERIFY(PixelAccess::PixelAt(image, band - 1, midY) != grey);
        QCOMPARE(Hex(PixelAccess::PixelAt(image, band, midY)), Hex(grey));
        QCOMPARE(Hex(PixelAccess::PixelAt(image, photo.width() - 1 - band, midY)), Hex(grey));
        QVERIFY(PixelAccess::PixelAt(image, photo.width() - band, midY) != grey);
    }

    void raiseShades_data()
    {
        // Grey 100 lit and shaded as an 8-bit ImageMagick gives it: 190/255 and 135/255 of the
        // sample, plus the rest from white when lit.
        QTest::addColumn<int>("raised");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("grey");
        QTest::newRow("raised left: highlight") << 1 << QPoint(3, 150) << 140;
        QTest::newRow("raised top: accentuate") << 1 << QPoint(200, 3) << 173;
        QTest::newRow("raised right: shadow") << 1 << QPoint(396, 150) << 75;
        QTest::newRow("raised bottom: trough") << 1 << QPoint(200, 296) << 53;
        QTest::newRow("lowered left") << 0 << QPoint(3, 150) << 75;
        QTest::newRow("lowered top") << 0 << QPoint(200, 3) << 53;
        QTest::newRow("lowered right") << 0 << QPoint(396, 150) << 140;
        QTest::newRow("lowered bottom") << 0 << QPoint(200, 296) << 173;
        QTest::newRow("inside untouched") << 1 << QPoint(200, 150) << 100;
    }
    void raiseShades()
    {
        QFETCH(int, raised);
        QFETCH(QPoint, at);
        QFETCH(int, grey);
        Magick::Image image = Solid(400, 300, qRgba(100, 100, 100, 255));
        image.matte(false);
        QVERIFY(Run(image, Record(FilterId::Raise, {20, double(raised)})));
        QCOMPARE(Hex(PixelAccess::PixelAt(image, at.x(), at.y())), Hex(qRgba(grey, grey, grey, 255)));
    }

    void raiseOfZeroLeavesThePhoto()
    {
        Magick::Image image = MarkerImage(40, 30);
        const QByteArray before = PixelAccess::Read(image);
        QVERIFY(Run(image, Record(FilterId::Raise, {0, 1})));
        QCOMPARE(PixelAccess::Read(image), before);
    }

    void shadowGrowth_data()
    {
        QTest::addColumn<double>("sigma");
        QTest::addColumn<QSize>("size");
        QTest::newRow("sigma 1") << 1.0 << QSize(24, 14);
        QTest::newRow("sigma 2") << 2.0 << QSize(28, 18);
        QTest::newRow("sigma 2.3 rounds 2σ") << 2.3 << QSize(30, 20);
    }
    void shadowGrowth()
    {
        QFETCH(double, sigma);
        QFETCH(QSize, size);
        Magick::Image image = MarkerImage(20, 10);
        QVERIFY(Run(image, Record(FilterId::Shadow, {50, sigma, double(0xFF000000u), 0})));
        QCOMPARE(QSize(int(image.columns()), int(image.rows())), size);
        // The photo sits untouched at the top-left.
        QCOMPARE(Hex(PixelAccess::PixelAt(image, 0, 0)), Hex(MarkerAt(0, 0)));
        QCOMPARE(Hex(PixelAccess::PixelAt(image, 19, 9)), Hex(MarkerAt(19, 9)));
        QCOMPARE(int(image.page().xOff()), 0);
        QCOMPARE(int(image.page().yOff()), 0);
    }

    void shadowPixels_data()
    {
        QTest::addColumn<double>("colour");
        QTest::addColumn<int>("onWhite");
        QTest::addColumn<QRgb>("shadowRgb");
        QTest::newRow("black, transparent around") << double(0xFF000000u) << 0 << qRgb(0, 0, 0);
        QTest::newRow("blue, record alpha ignored") << double(0x000000FFu) << 0 << qRgb(0, 0, 255);
        QTest::newRow("black on white") << double(0xFF000000u) << 1 << qRgb(0, 0, 0);
    }
    void shadowPixels()
    {
        QFETCH(double, colour);
        QFETCH(int, onWhite);
        QFETCH(QRgb, shadowRgb);
        Magick::Image image = Solid(20, 10, qRgba(255, 0, 0, 255));
        image.matte(false);
        QVERIFY(Run(image, Record(FilterId::Shadow, {50, 2, colour, double(onWhite)})));
        QCOMPARE(QSize(int(image.columns()), int(image.rows())), QSize(28, 18));
        QCOMPARE(Hex(PixelAccess::PixelAt(image, 10, 5)), Hex(qRgba(255, 0, 0, 255)));

        const QRgb corner = PixelAccess::PixelAt(image, 27, 0);   // far from the shadow
        const QRgb soft = PixelAccess::PixelAt(image, 12, 11);     // below the photo, in the shadow
        if (onWhite) {
            QCOMPARE(qAlpha(corner), 255);
            QVERIFY2(Near(corner, qRgba(255, 255, 255, 255), 2), qPrintable(Hex(corner)));
            QCOMPARE(qAlpha(soft), 255);
            // Half-opaque black over white: a mid grey, never darker than half.
            QVERIFY2(qRed(soft) >= 127 && qRed(soft) < 250 && qRed(soft) == qBlue(soft), qPrintable(Hex(soft)));
        } else {
            QVERIFY2(qAlpha(corner) <= 2, qPrintable(Hex(corner)));
            // The percentage caps the shadow's opacity at half.
            QVERIFY2(qAlpha(soft) > 20 && qAlpha(soft) <= 128, qPrintable(Hex(soft)));
            QCOMPARE(Hex(soft | 0xFF000000u), Hex(shadowRgb | 0xFF000000u));
        }
    }

    void simpleBorder_data()
    {
        // values: top, bottom, left, right, unit, colour, uniform
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("photoAt");
        const double colour = double(0xFF102030u);
        QTest::newRow("pixels per side") << QList<double>{5, 6, 7, 8, 0, colour, 0} << QSize(40, 30) << QSize(55, 41) << QPoint(7, 5);
        QTest::newRow("uniform takes the top") << QList<double>{5, 6, 7, 8, 0, colour, 1} << QSize(40, 30) << QSize(50, 40) << QPoint(5, 5);
        QTest::newRow("uniform 10 % of 100×50") << QList<double>{10, 0, 0, 0, 1, colour, 1} << QSize(100, 50) << QSize(120, 60) << QPoint(10, 5);
        QTest::newRow("percent per side") << QList<double>{10, 20, 5, 0, 1, colour, 0} << QSize(100, 50) << QSize(105, 65) << QPoint(5, 5);
        QTest::newRow("fractions: canvas rounds, offset truncates")
            << QList<double>{10, 10, 10, 10, 1, colour, 1} << QSize(45, 25) << QSize(54, 30) << QPoint(4, 2);
        QTest::newRow("zero border") << QList<double>{0, 0, 0, 0, 0, colour, 1} << QSize(40, 30) << QSize(40, 30) << QPoint(0, 0);
    }
    void simpleBorder()
    {
        QFETCH(QList<double>, values);
        QFETCH(QSize, photo);
        QFETCH(QSize, size);
        QFETCH(QPoint, photoAt);
        Magick::Image image = MarkerImage(photo.width(), photo.height());
        QVERIFY(Run(image, Record(FilterId::SimpleBorder, values)));
        QCOMPARE(QSize(int(image.columns()), int(image.rows())), size);
        const QRgb colour = qRgba(0x10, 0x20, 0x30, 255);
        if (photoAt != QPoint(0, 0)) {
            QCOMPARE(Hex(PixelAccess::PixelAt(image, 0, 0)), Hex(colour));
            QCOMPARE(Hex(PixelAccess::PixelAt(image, size.width() - 1, size.height() - 1)), Hex(colour));
        }
        QCOMPARE(Hex(PixelAccess::PixelAt(image, photoAt.x(), photoAt.y())), Hex(MarkerAt(0, 0)));
        QCOMPARE(Hex(PixelAccess::PixelAt(image, photoAt.x() + photo.width() - 1, photoAt.y() + photo.height() - 1)),
                 Hex(MarkerAt(photo.width() - 1, photo.height() - 1)));
    }

    void borderColourShowsThroughTransparency()
    {
        Magick::Image image = Solid(10, 10, qRgba(255, 255, 255, 0));
        QVERIFY(Run(image, Record(FilterId::SimpleBorder, {2, 0, 0, 0, 0, double(0xFF00FF00u), 1})));
        QCOMPARE(Hex(PixelAccess::PixelAt(image, 6, 6)), Hex(qRgba(0, 255, 0, 255)));
    }

    void borderKeepsAttributes()
    {
        Magick::Image image = MarkerImage(10, 10);
        image.attribute("comment", "kept");
        QVERIFY(Run(image, Record(FilterId::SimpleBorder, {2, 0, 0, 0, 0, 0, 1})));
        QCOMPARE(QString::fromStdString(image.attribute("comment")), QStringLiteral("kept"));
    }
};

QTEST_GUILESS_MAIN(TestFilterBorders)
#include "tst_filter_borders.moc"
