#include "engine/filters/ImageFilters.h"
#include "engine/MagickSetup.h"
#include "engine/marks/OverlayGeometry.h"
#include "engine/formats/PixelAccess.h"

#include <QPainter>
#include <QtTest>

// Rotation, blur, drop shadow, hand-over and tiling of overlay pictures, on small pictures
// whose every pixel is known.
class TestOverlayPipeline : public QObject
{
    Q_OBJECT

    static QImage solid(int width, int height, QRgb argb)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(QColor::fromRgba(argb));
        return image;
    }

    // A row or column of grey levels (all four bytes equal: premultiplied grey with that alpha).
    static QImage strip(const QVector<int>& levels, bool vertical)
    {
        const int n = int(levels.size());
        QImage image(vertical ? 1 : n, vertical ? n : 1, QImage::Format_ARGB32_Premultiplied);
        for (int i = 0; i < n; ++i) {
            uchar* p = image.scanLine(vertical ? i : 0) + (vertical ? 0 : i * 4);
            memset(p, levels[i], 4);
        }
        return image;
    }

    static QVector<int> levelsOf(const QImage& image)
    {
        QVector<int> levels;
        const bool vertical = image.width() == 1;
        const int n = vertical ? image.height() : image.width();
        for (int i = 0; i < n; ++i) {
            const uchar* p = image.constScanLine(vertical ? i : 0) + (vertical ? 0 : i * 4);
            // All four bytes run through the same passes; a mismatch shows as -1.
            const bool same = p[0] == p[1] && p[1] == p[2] && p[2] == p[3];
            levels.append(same ? p[0] : -1);
        }
        return levels;
    }

    static QRgb at(const QImage& image, int x, int y)
    {
        return image.convertToFormat(QImage::Format_ARGB32).pixel(x, y);
    }

private slots:
    void initTestCase() { QVERIFY(MagickSetup::Initialize()); }

    void blurZeroLeavesThePicture()
    {
        QImage image(7, 5, QImage::Format_ARGB32);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                image.setPixel(x, y, qRgba(x * 30, y * 50, 7, 100 + x * 20));
        const QImage blurred = CImageFilters::BlurImage(image, 0);
        QCOMPARE(blurred.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(blurred, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void blurRunsFourPassesWithTheRadiusCoefficient_data()
    {
        QTest::addColumn<int>("radius");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QVector<int>>("levels");
        // Worked by hand: left to right, then right to left (the other two passes see one pixel).
        QTest::newRow("radius 16 (k 2), row") << 16 << false << QVector<int>{188, 179, 173, 170};
        QTest::newRow("radius 16 (k 2), column") << 16 << true << QVector<int>{188, 179, 173, 170};
        QTest::newRow("radius 1 (k 14), row") << 1 << false << QVector<int>{226, 27, 3, 0};
        QTest::newRow("radius 40 (k 1), row") << 40 << false << QVector<int>{215, 212, 210, 210};
    }
    void blurRunsFourPassesWithTheRadiusCoefficient()
    {
        QFETCH(int, radius);
        QFETCH(bool, vertical);
        QFETCH(QVector<int>, levels);
        const QImage blurred = CImageFilters::BlurImage(strip({255, 0, 0, 0}, vertical), radius);
        QCOMPARE(blurred.size(), vertical ? QSize(1, 4) : QSize(4, 1));
        QCOMPARE(levelsOf(blurred), levels);
    }

    void rotationGivesTheBoundingBox()
    {
        QImage image = solid(40, 20, qRgba(255, 0, 0, 255));
        image.setPixel(0, 19, qRgba(0, 0, 255, 255));   // bottom-left goes to the top-left
        const QImage quarter = CImageFilters::RotateOverlay(image, 90);
        QCOMPARE(quarter.size(), QSize(20, 40));
        QCOMPARE(at(quarter, 0, 0), qRgba(0, 0, 255, 255));
        QCOMPARE(CImageFilters::RotateOverlay(image, 180).size(), QSize(40, 20));

        const QImage slanted = CImageFilters::RotateOverlay(image, 45);
        QVERIFY(qAbs(slanted.width() - 43) <= 1);
        QVERIFY(qAbs(slanted.height() - 43) <= 1);
        QCOMPARE(qAlpha(at(slanted, 0, 0)), 0);   // outside the turned picture
        QCOMPARE(at(slanted, slanted.width() / 2, slanted.height() / 2), qRgba(255, 0, 0, 255));
    }

    void shadowLiesInTheAngleDirection_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<QPoint>("source");   // where the source lands in the new picture
        QTest::addColumn<QPoint>("shadow");   // a pixel of shadow only
        QTest::addColumn<QPoint>("empty");    // a pixel of neither
        QTest::newRow("315 down-right") << 315 << QPoint(0, 0) << QPoint(26, 26) << QPoint(26, 0);
        QTest::newRow("135 up-left") << 135 << QPoint(7, 7) << QPoint(0, 0) << QPoint(26, 0);
        QTest::newRow("45 down-left") << 45 << QPoint(7, 0) << QPoint(0, 26) << QPoint(0, 0);
    }
    void shadowLiesInTheAngleDirection()
    {
        QFETCH(int, angle);
        QFETCH(QPoint, source);
        QFETCH(QPoint, shadow);
        QFETCH(QPoint, empty);
        // distance 100 % of a base of 10: r = 10, so 7 pixels on each axis at 45° steps.
        const QImage picture = CImageFilters::AddShadow(true, solid(20, 20, qRgb(255, 0, 0)),
                                                        qRgb(0, 0, 0), 0, 100, 10, angle, 0);
        QCOMPARE(picture.size(), QSize(27, 27));
        QCOMPARE(at(picture, source.x(), source.y()), qRgb(255, 0, 0));
        QCOMPARE(at(picture, source.x() + 19, source.y() + 19), qRgb(255, 0, 0));
        QCOMPARE(at(picture, shadow.x(), shadow.y()), qRgb(0, 0, 0));
        QCOMPARE(qAlpha(at(picture, empty.x(), empty.y())), 0);
    }

    void shadowTransparencyBlurAndShape()
    {
        // Transparency 50 halves the shadow's opacity.
        QImage half = CImageFilters::AddShadow(true, solid(20, 20, qRgb(255, 0, 0)), qRgb(0, 0, 255),
                                               50, 100, 10, 315, 0);
        const QRgb s = at(half, 26, 26);
        QVERIFY2(qAbs(qAlpha(s) - 128) <= 1, qPrintable(QString::number(qAlpha(s))));
        QCOMPARE(qBlue(s), 255);

        // A blurred shadow spreads past the opaque core; the picture grows only by the offset.
        QImage spot = solid(20, 20, qRgba(0, 0, 0, 0));
        QPainter(&spot).fillRect(5, 5, 10, 10, QColor(255, 0, 0));
        const QImage sharp = CImageFilters::AddShadow(true, spot, qRgb(0, 0, 0), 0, 100, 10, 315, 0);
        const QImage soft = CImageFilters::AddShadow(true, spot, qRgb(0, 0, 0), 0, 100, 10, 315, 10);
        QCOMPARE(soft.size(), QSize(27, 27));
        QCOMPARE(qAlpha(at(sharp, 23, 23)), 0);
        QVERIFY(qAlpha(at(soft, 23, 23)) > 0);
        QVERIFY(qAlpha(at(soft, 23, 23)) < 255);

        // The shadow follows the source's alpha: a transparent source casts nothing.
        const QImage none = CImageFilters::AddShadow(true, solid(20, 20, qRgba(0, 0, 0, 0)),
                                                     qRgb(0, 0, 0), 0, 100, 10, 315, 0);
        QCOMPARE(none.size(), QSize(27, 27));
        for (int y = 0; y < 27; ++y)
            for (int x = 0; x < 27; ++x)
                QCOMPARE(qAlpha(at(none, x, y)), 0);
    }

    void shadowOffGivesACopy()
    {
        const QImage source = solid(9, 4, qRgba(1, 2, 3, 200));
        const QImage same = CImageFilters::AddShadow(false, source, qRgb(0, 0, 0), 0, 100, 10, 315, 5);
        QCOMPARE(same, source);
    }

    void handOverKeepsEightBitPixelsAndAlpha()
    {
        QImage picture(3, 2, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        picture.setPixel(0, 0, qRgba(200, 100, 50, 128));
        picture.setPixel(2, 1, qRgba(1, 254, 77, 255));
        const Magick::Image image = CImageFilters::PixmapToImage(picture);
        QCOMPARE(int(image.columns()), 3);
        QCOMPARE(int(image.rows()), 2);
        QCOMPARE(PixelAccess::PixelAt(image, 0, 0), qRgba(200, 100, 50, 128));
        QCOMPARE(PixelAccess::PixelAt(image, 2, 1), qRgba(1, 254, 77, 255));
        QCOMPARE(qAlpha(PixelAccess::PixelAt(image, 1, 0)), 0);
    }

    // Tiling must give exactly what compositing every tile one by one gives.
    void tileMatchesOneCompositePerTile_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QSize>("tile");
        QTest::addColumn<int>("spacingX");
        QTest::addColumn<int>("spacingY");
        QTest::addColumn<QPoint>("start");
        QTest::newRow("edge to edge") << QSize(97, 61) << QSize(10, 7) << 0 << 0 << QPoint(0, 0);
        QTest::newRow("with gaps") << QSize(97, 61) << QSize(10, 7) << 30 << 20 << QPoint(0, 0);
        QTest::newRow("shifted start") << QSize(97, 61) << QSize(10, 7) << 10 << 0 << QPoint(-3, 4);
        QTest::newRow("tile larger than the photo") << QSize(30, 20) << QSize(40, 25) << 100 << 100
                                                    << QPoint(0, 0);
        QTest::newRow("negative spacing draws once") << QSize(97, 61) << QSize(10, 7) << -100
                                                     << -100 << QPoint(5, 6);
    }
    void tileMatchesOneCompositePerTile()
    {
        QFETCH(QSize, photo);
        QFETCH(QSize, tile);
        QFETCH(int, spacingX);
        QFETCH(int, spacingY);
        QFETCH(QPoint, start);

        QByteArray rgba;
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x)
                rgba.append(char(x * 20)).append(char(y * 30)).append(char(90)).append(char(60 + x * 15));
        const Magick::Image overlay = PixelAccess::FromRgba(tile.width(), tile.height(), rgba);

        Magick::Image tiled = PixelAccess::Filled(photo.width(), photo.height(), qRgb(10, 20, 200));
        Magick::Image expected = tiled;
        expected.modifyImage();
        CImageFilters filters;
        filters.Target = &tiled;
        filters.Tile(overlay, start, spacingX, spacingY, photo, tile);

        const QVector<QPoint> positions =
            OverlayGeometry::TilePositions(start, spacingX, spacingY, photo, tile);
        for (const QPoint& p : positions)
            expected.composite(overlay, p.x(), p.y(), Magick::OverCompositeOp);
        QCOMPARE(PixelAccess::Read(tiled), PixelAccess::Read(expected));
        if (spacingX < 0)
            QCOMPARE(int(positions.size()), 1);
    }
};

QTEST_MAIN(TestOverlayPipeline)
#include "tst_overlay_pipeline.moc"
