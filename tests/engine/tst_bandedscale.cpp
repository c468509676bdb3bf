// The working copy's scale in bands: the very pixels, attributes and profiles of ImageMagick's
// own scale, whatever the sizes, bands and alpha.
#include "engine/visible/BandedScale.h"
#include "engine/MagickSetup.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace {

// A photo's pixels: every sample differs from its neighbours, so that a weight or row out of
// place shows.
Magick::Image Noisy(int width, int height, bool alpha)
{
    Magick::Image image(Magick::Geometry(size_t(width), size_t(height)), Magick::Color(0, 0, 0));
    image.modifyImage();
    image.matte(alpha);
    MagickCore::PixelPacket* p = image.getPixels(0, 0, size_t(width), size_t(height));
    quint32 seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return MagickCore::Quantum(seed >> 16);
    };
    for (int i = 0; i < width * height; ++i, ++p) {
        p->red = next();
        p->green = next();
        p->blue = next();
        p->opacity = alpha ? next() : 0;
    }
    image.syncPixels();
    return image;
}

// The samples; the opacity only with alpha (ImageMagick's own scale leaves it undefined without).
QList<quint16> Samples(const Magick::Image& image, bool alpha)
{
    const size_t count = image.columns() * image.rows();
    const MagickCore::PixelPacket* p = image.getConstPixels(0, 0, image.columns(), image.rows());
    QList<quint16> samples;
    for (size_t i = 0; p && i < count; ++i, ++p) {
        samples << p->red << p->green << p->blue;
        if (alpha)
            samples << p->opacity;
    }
    return samples;
}

}

class TestBandedScale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(MagickSetup::Initialize(nullptr)); }

    void sameAsMagickScale_data()
    {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<int>("threads");
        QTest::newRow("copy at 2x from a quarter decode") << QSize(2172, 1448) << QSize(1600, 1067) << false << 8;
        QTest::newRow("with alpha") << QSize(2172, 1448) << QSize(1600, 1067) << true << 8;
        QTest::newRow("halved, odd sides") << QSize(1001, 757) << QSize(501, 379) << false << 3;
        QTest::newRow("rows kept, columns scaled") << QSize(900, 600) << QSize(611, 600) << false << 4;
        QTest::newRow("columns kept, rows scaled") << QSize(900, 600) << QSize(900, 413) << true << 4;
        QTest::newRow("scaled up") << QSize(400, 300) << QSize(977, 733) << false << 5;
        QTest::newRow("portrait") << QSize(1448, 2172) << QSize(1067, 1600) << false << 7;
        QTest::newRow("too few rows for bands") << QSize(800, 150) << QSize(600, 95) << false << 8;
        QTest::newRow("one thread") << QSize(800, 600) << QSize(555, 444) << false << 1;
        QTest::newRow("scaled up with alpha") << QSize(400, 300) << QSize(977, 733) << true << 5;
    }
    void sameAsMagickScale()
    {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        QFETCH(bool, alpha);
        QFETCH(int, threads);
        Magick::Image image = Noisy(from.width(), from.height(), alpha);
        Magick::Image expected(image);
        Magick::Geometry geometry(size_t(to.width()), size_t(to.height()));
        geometry.aspect(true);
        expected.scale(geometry);

        QVERIFY(BandedScale::Scale(image, to, threads));
        QCOMPARE(QSize(int(image.columns()), int(image.rows())), to);
        QCOMPARE(image.matte(), alpha);
        QVERIFY(Samples(image, alpha) == Samples(expected, alpha));
    }

    void keepsAttributesAndProfiles()
    {
        Magick::Image image = Noisy(1200, 800, false);
        const std::string kept(3000, 'p');
        image.profile("glimmerset-test", Magick::Blob(kept.data(), kept.size()));
        image.attribute("comment", "kept");
        image.density(Magick::Geometry(300, 300));
        QVERIFY(BandedScale::Scale(image, QSize(700, 467), 4));
        QCOMPARE(image.profile("glimmerset-test").length(), kept.size());
        QCOMPARE(QString::fromStdString(image.attribute("comment")), QString("kept"));
        QCOMPARE(image.density().width(), size_t(300));
    }

    void sameSizeIsLeftShared()
    {
        Magick::Image image = Noisy(640, 480, false);
        const Magick::Image kept(image);
        QVERIFY(BandedScale::Scale(image, QSize(640, 480), 4));
        QCOMPARE(image.constImage(), kept.constImage());
    }

    void paletteAndCmykAreScaledByMagick_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("palette") << "palette";
        QTest::newRow("CMYK") << "cmyk";
    }
    void paletteAndCmykAreScaledByMagick()
    {
        QFETCH(QString, kind);
        Magick::Image image = Noisy(600, 400, false);
        if (kind == "palette") {
            image.quantizeColors(16);
            image.quantize();
            QCOMPARE(int(image.classType()), int(Magick::PseudoClass));
        } else {
            image.colorSpace(Magick::CMYKColorspace);
        }
        Magick::Image expected(image);
        Magick::Geometry geometry(350, 233);
        geometry.aspect(true);
        expected.scale(geometry);
        QVERIFY(BandedScale::Scale(image, QSize(350, 233), 4));
        QCOMPARE(QSize(int(image.columns()), int(image.rows())), QSize(350, 233));
        QVERIFY(Samples(image, false) == Samples(expected, false));
    }

    void bandsCoverTheRows_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("most");
        QTest::addColumn<int>("count");
        QTest::newRow("eight") << QSize(1600, 1067) << 8 << 8;
        QTest::newRow("limited by rows") << QSize(100, 300) << 8 << 3;
        QTest::newRow("short") << QSize(100, 50) << 8 << 1;
        QTest::newRow("none asked") << QSize(100, 500) << 0 << 1;
        QTest::newRow("empty") << QSize(0, 500) << 4 << 0;
    }
    void bandsCoverTheRows()
    {
        QFETCH(QSize, size);
        QFETCH(int, most);
        QFETCH(int, count);
        const QList<QRect> bands = BandedScale::Bands(size, most);
        QCOMPARE(bands.size(), count);
        int top = 0;
        for (const QRect& band : bands) {
            QCOMPARE(band.top(), top);
            QCOMPARE(band.width(), size.width());
            QVERIFY(band.height() >= std::min(BandedScale::MinRows, size.height()));
            top = band.bottom() + 1;
        }
        if (count > 0)
            QCOMPARE(top, size.height());
    }
};

QTEST_GUILESS_MAIN(TestBandedScale)
#include "tst_bandedscale.moc"
