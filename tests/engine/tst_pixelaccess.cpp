#include "engine/formats/PixelAccess.h"

#include <QtTest>

// The 8-bit view of 16-bit, opacity-based ImageMagick pixels.
class TestPixelAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Magick::InitializeMagick(nullptr); }

    void roundTripKeepsEightBitSamples_data()
    {
        QTest::addColumn<QRgb>("argb");
        QTest::newRow("opaque red") << qRgba(255, 0, 0, 255);
        QTest::newRow("half transparent grey") << qRgba(128, 128, 128, 128);
        QTest::newRow("odd values") << qRgba(1, 127, 254, 3);
        QTest::newRow("transparent") << qRgba(10, 20, 30, 0);
    }
    void roundTripKeepsEightBitSamples()
    {
        QFETCH(QRgb, argb);
        Magick::Image image = PixelAccess::Filled(3, 2, qRgba(0, 0, 0, 255));
        QByteArray px(4, '\0');
        px[0] = char(qRed(argb));
        px[1] = char(qGreen(argb));
        px[2] = char(qBlue(argb));
        px[3] = char(qAlpha(argb));
        QVERIFY(PixelAccess::Write(image, QRect(2, 1, 1, 1), px));
        QCOMPARE(PixelAccess::PixelAt(image, 2, 1), argb);
        QCOMPARE(PixelAccess::PixelAt(image, 1, 1), qRgba(0, 0, 0, 255));
    }

    void alphaIsStoredAsOpacity()
    {
        // alpha 255 must be opacity 0 (opaque) in ImageMagick 6, alpha 0 full opacity.
        Magick::Image image = PixelAccess::Filled(2, 1, qRgba(0, 0, 0, 255));
        QByteArray alpha(2, '\0');
        alpha[0] = char(255);
        alpha[1] = char(0);
        QVERIFY(PixelAccess::Write(image, alpha, "A"));
        const Magick::Color opaque = image.pixelColor(0, 0);
        const Magick::Color clear = image.pixelColor(1, 0);
        QCOMPARE(int(opaque.alphaQuantum()), 0);
        QCOMPARE(int(clear.alphaQuantum()), 65535);
    }

    void imageWithoutAlphaReadsOpaque()
    {
        Magick::Image image(Magick::Geometry(2, 2), PixelAccess::ToColor(10, 20, 30));
        image.matte(false);
        QCOMPARE(PixelAccess::PixelAt(image, 1, 1), qRgba(10, 20, 30, 255));
    }

    void writingAlphaSwitchesAlphaOnAndKeepsColour()
    {
        Magick::Image image(Magick::Geometry(2, 2), PixelAccess::ToColor(10, 20, 30));
        image.matte(false);
        QVERIFY(PixelAccess::Write(image, QByteArray(4, char(100)), "A"));
        QVERIFY(image.matte());
        QCOMPARE(PixelAccess::PixelAt(image, 0, 1), qRgba(10, 20, 30, 100));
    }

    void writeKeepsProfilesAndAttributes()
    {
        Magick::Image image = PixelAccess::Filled(2, 2, qRgba(1, 2, 3, 255));
        image.attribute("comment", "kept");
        QVERIFY(PixelAccess::Write(image, QByteArray(16, char(9))));
        QCOMPARE(QString::fromStdString(image.attribute("comment")), QStringLiteral("kept"));
    }

    void areaOutsideTheImageIsRefused_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::newRow("past right") << QRect(2, 0, 2, 1);
        QTest::newRow("past bottom") << QRect(0, 1, 1, 2);
        QTest::newRow("negative") << QRect(-1, 0, 1, 1);
        QTest::newRow("empty") << QRect(0, 0, 0, 0);
    }
    void areaOutsideTheImageIsRefused()
    {
        QFETCH(QRect, area);
        Magick::Image image = PixelAccess::Filled(3, 2, qRgba(0, 0, 0, 255));
        QVERIFY(PixelAccess::Read(image, area).isEmpty());
        QVERIFY(!PixelAccess::Write(image, area, QByteArray(qMax(0, area.width() * area.height()) * 4, '\0')));
    }

    void wrongBufferSizeIsRefused()
    {
        Magick::Image image = PixelAccess::Filled(3, 2, qRgba(0, 0, 0, 255));
        QVERIFY(!PixelAccess::Write(image, QByteArray(5, '\0')));
    }

    void colourHelpersScaleEightBit_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("record colour ignores its alpha") << double(0xFFBBBBFFu) << 255 << qRgba(187, 187, 255, 255);
        QTest::newRow("no alpha byte") << double(0x00102030u) << 255 << qRgba(16, 32, 48, 255);
        QTest::newRow("transparent") << double(0xFF000000u) << 0 << qRgba(0, 0, 0, 0);
        QTest::newRow("negative slot") << -5.0 << 255 << qRgba(0, 0, 0, 255);
    }
    void colourHelpersScaleEightBit()
    {
        QFETCH(double, value);
        QFETCH(int, alpha);
        QFETCH(QRgb, expected);
        const Magick::Color c = PixelAccess::ColorFromValue(value, alpha);
        QCOMPARE(PixelAccess::ToQRgb(c), expected);
        // Samples are full 16-bit values, not raw 0-255 numbers.
        QCOMPARE(int(c.redQuantum()), qRed(expected) * 257);
    }

    void fromRgbaBuildsTheImage()
    {
        QByteArray px;
        for (int i = 0; i < 6; ++i)
            px += QByteArray::fromRawData("\x10\x20\x30\x80", 4);
        const Magick::Image image = PixelAccess::FromRgba(3, 2, px);
        QCOMPARE(int(image.columns()), 3);
        QCOMPARE(int(image.rows()), 2);
        QCOMPARE(PixelAccess::Read(image), px);
    }
};

QTEST_GUILESS_MAIN(TestPixelAccess)
#include "tst_pixelaccess.moc"
