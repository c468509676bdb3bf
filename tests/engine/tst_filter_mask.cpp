#include "FilterTestImages.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace FilterTest;

// Landscape mask: left half opaque blue, right half transparent. Portrait mask: all green.
class TestFilterMask : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString landscapeMask;
    QString portraitMask;

    static void save(Magick::Image image, const QString& path)
    {
        image.magick("PNG");
        image.write(path.toStdString());
    }

private slots:
    void initTestCase()
    {
        Magick::InitializeMagick(nullptr);
        QVERIFY(dir.isValid());
        QByteArray px;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) {
                if (x < 10)
                    px.append(char(0)).append(char(0)).append(char(255)).append(char(255));
                else
                    px.append(char(0)).append(char(0)).append(char(0)).append(char(0));
            }
        landscapeMask = dir.filePath(QStringLiteral("landscape.png"));
        save(PixelAccess::FromRgba(20, 10, px), landscapeMask);
        portraitMask = dir.filePath(QStringLiteral("portrait.png"));
        save(Solid(10, 20, qRgba(0, 255, 0, 255)), portraitMask);
    }

    void choosesAndTurnsTheMask_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<int>("turnLandscape");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<QRgb>("expected");
        const QRgb red = qRgba(255, 0, 0, 255);
        const QRgb blue = qRgba(0, 0, 255, 255);
        const QRgb green = qRgba(0, 255, 0, 255);
        QTest::newRow("landscape: left blue") << QSize(40, 30) << 0 << QPoint(5, 15) << blue;
        QTest::newRow("landscape: right photo") << QSize(40, 30) << 0 << QPoint(35, 15) << red;
        QTest::newRow("square counts as landscape") << QSize(30, 30) << 0 << QPoint(5, 15) << blue;
        QTest::newRow("square, right photo") << QSize(30, 30) << 0 << QPoint(25, 15) << red;
        QTest::newRow("portrait, own mask") << QSize(30, 40) << 0 << QPoint(25, 35) << green;
        // Turned clockwise, the left half of the landscape mask becomes the top half.
        QTest::newRow("portrait, turned: top blue") << QSize(30, 40) << 1 << QPoint(5, 5) << blue;
        QTest::newRow("portrait, turned: top right blue") << QSize(30, 40) << 1 << QPoint(25, 5) << blue;
        QTest::newRow("portrait, turned: bottom photo") << QSize(30, 40) << 1 << QPoint(15, 35) << red;
    }
    void choosesAndTurnsTheMask()
    {
        QFETCH(QSize, photo);
        QFETCH(int, turnLandscape);
        QFETCH(QPoint, probe);
        QFETCH(QRgb, expected);
        Magick::Image image = Solid(photo.width(), photo.height(), qRgba(255, 0, 0, 255));
        image.matte(false);
        QVERIFY(Run(image, Record(FilterId::Mask, {double(turnLandscape), 0}, {landscapeMask, portraitMask})));
        QCOMPARE(QSize(int(image.columns()), int(image.rows())), photo);
        QCOMPARE(Hex(PixelAccess::PixelAt(image, probe.x(), probe.y())), Hex(expected));
    }

    void transparency_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("0") << 0 << qRgba(0, 0, 255, 255);
        QTest::newRow("50: alpha 128 over red") << 50 << qRgba(127, 0, 128, 255);
        QTest::newRow("80: alpha 51") << 80 << qRgba(204, 0, 51, 255);
    }
    void transparency()
    {
        QFETCH(int, percent);
        QFETCH(QRgb, expected);
        Magick::Image image = Solid(40, 30, qRgba(255, 0, 0, 255));
        image.matte(false);
        QVERIFY(Run(image, Record(FilterId::Mask, {1, double(percent)}, {landscapeMask, portraitMask})));
        QVERIFY2(Near(PixelAccess::PixelAt(image, 5, 15), expected, 1),
                 qPrintable(Hex(PixelAccess::PixelAt(image, 5, 15))));
    }

    void fullTransparencyLeavesThePhotoIdentical()
    {
        Magick::Image image = MarkerImage(40, 30);
        const QByteArray before = PixelAccess::Read(image);
        QVERIFY(Run(image, Record(FilterId::Mask, {1, 100}, {landscapeMask, portraitMask})));
        QCOMPARE(PixelAccess::Read(image), before);
    }

    void missingMaskFailsAndLeavesThePhoto_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<int>("turnLandscape");
        QTest::addColumn<bool>("landscapeMissing");
        QTest::newRow("landscape file missing") << QSize(40, 30) << 1 << true;
        QTest::newRow("portrait file missing") << QSize(30, 40) << 0 << false;
    }
    void missingMaskFailsAndLeavesThePhoto()
    {
        QFETCH(QSize, photo);
        QFETCH(int, turnLandscape);
        QFETCH(bool, landscapeMissing);
        const QString missing = dir.filePath(QStringLiteral("nowhere.png"));
        Magick::Image image = MarkerImage(photo.width(), photo.height());
        const QByteArray before = PixelAccess::Read(image);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("CImageFilters::ApplyCustomMask\\. .*nowhere\\.png")));
        const QStringList texts = landscapeMissing ? QStringList{missing, portraitMask}
                                                   : QStringList{landscapeMask, missing};
        QVERIFY(!Run(image, Record(FilterId::Mask, {double(turnLandscape), 0}, texts)));
        QCOMPARE(PixelAccess::Read(image), before);
    }

    void secondPhotoUsesTheCachedMask()
    {
        const QString copy = dir.filePath(QStringLiteral("once.png"));
        QVERIFY(QFile::copy(landscapeMask, copy));
        CImageFilters filters;
        const SFilterRecord record = Record(FilterId::Mask, {1, 0}, {copy, portraitMask});
        Magick::Image first = Solid(40, 30, qRgba(255, 0, 0, 255));
        QVERIFY(Run(filters, first, record));
        QVERIFY(QFile::remove(copy));
        Magick::Image second = Solid(40, 30, qRgba(255, 0, 0, 255));
        QVERIFY(Run(filters, second, record));
        QCOMPARE(Hex(PixelAccess::PixelAt(second, 5, 15)), Hex(qRgba(0, 0, 255, 255)));
        // Landscape and portrait masks have separate caches.
        QCOMPARE(filters.MaskCacheKey, copy);
        QVERIFY(filters.PortraitMaskCacheKey.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFilterMask)
#include "tst_filter_mask.moc"
