#include "engine/formats/ImageConversions.h"
#include "engine/PhotoInfoText.h"
#include "engine/MagickSetup.h"
#include "engine/formats/PixelAccess.h"
#include "support/TestSupport.h"

#include <Magick++.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Six pixels with every kind of alpha, colours kept under full transparency too.
const QRgb Samples[6] = {qRgba(255, 0, 0, 255), qRgba(0, 255, 0, 128), qRgba(0, 0, 255, 1),
                         qRgba(10, 20, 30, 0),  qRgba(1, 2, 3, 254),  qRgba(200, 100, 50, 77)};

QImage SampleImage()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    for (int i = 0; i < 6; ++i)
        image.setPixel(i % 3, i / 3, Samples[i]);
    return image;
}

SImageRecord Record(const QString& path, int index)
{
    SImageRecord record;
    record.Path = path;
    record.ListIndex = index;
    return record;
}

}  // namespace

class TestImageConversions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(MagickSetup::Initialize()); }

    void qimageToMagickAndBackIsExact()
    {
        const QImage source = SampleImage();
        Magick::Image magick = QImageToMagickImage(source);
        QCOMPARE(int(magick.columns()), 3);
        QCOMPARE(int(magick.rows()), 2);
        QVERIFY(magick.matte());
        for (int i = 0; i < 6; ++i)
            QCOMPARE(PixelAccess::PixelAt(magick, i % 3, i / 3), Samples[i]);

        const QImage back = MagickImageToQImage(magick);
        QCOMPARE(back.format(), QImage::Format_ARGB32);
        QCOMPARE(back.size(), QSize(3, 2));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(back.pixel(i % 3, i / 3), Samples[i]);
    }

    void premultipliedInputKeepsOpaquePixels()
    {
        QImage source = SampleImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage back = MagickImageToQImage(QImageToMagickImage(source));
        QCOMPARE(back.pixel(0, 0), Samples[0]);
        QCOMPARE(qAlpha(back.pixel(1, 0)), 128);
        QCOMPARE(qAlpha(back.pixel(0, 1)), 0);
    }

    void imageWithoutAlphaIsOpaque()
    {
        Magick::Image rgb(Magick::Geometry(4, 3), Magick::ColorRGB(0.0, 0.0, 1.0));
        rgb.type(Magick::TrueColorType);
        QVERIFY(!rgb.matte());
        const QImage image = MagickImageToQImage(rgb);
        QCOMPARE(image.size(), QSize(4, 3));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                QCOMPARE(image.pixel(x, y), qRgba(0, 0, 255, 255));
    }

    void emptyImagesGiveEmptyResults()
    {
        QVERIFY(MagickImageToQImage(Magick::Image()).isNull());
        QCOMPARE(int(QImageToMagickImage(QImage()).columns()), 0);
        QVERIFY(SetPixmapAlpha(QImage(), 100).isNull());
    }

    void setPixmapAlphaScalesOpacity_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::newRow("255 keeps") << 255;
        QTest::newRow("0 clears") << 0;
        QTest::newRow("128 halves") << 128;
    }
    void setPixmapAlphaScalesOpacity()
    {
        QFETCH(int, alpha);
        const QImage source = SampleImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage faded = SetPixmapAlpha(source, alpha);
        QCOMPARE(faded.size(), source.size());
        for (int i = 0; i < 6; ++i) {
            const QRgb before = source.pixel(i % 3, i / 3);
            const QRgb after = faded.pixel(i % 3, i / 3);
            if (alpha == 255) {
                QCOMPARE(after, before);
            } else if (alpha == 0) {
                QCOMPARE(qAlpha(after), 0);
            } else {
                QVERIFY(qAbs(qAlpha(after) - qAlpha(before) * alpha / 255) <= 1);
            }
        }
    }

    void findImageRecordIsExact()
    {
        const QList<SImageRecord> records = {Record("/p/a.jpg", 0), Record("/p/B.jpg", 1),
                                             Record("/p/a.jpg", 2)};
        QCOMPARE(FindImageRecord(records, "/p/a.jpg").ListIndex, 0);  // first match
        QCOMPARE(FindImageRecord(records, "/p/B.jpg").ListIndex, 1);
        const SImageRecord none = FindImageRecord(records, "/p/b.jpg");  // letter case differs
        QVERIFY(none.Path.isEmpty());
        QCOMPARE(none.ListIndex, 0);
        QCOMPARE(none.FolderIndex, 0);
        QVERIFY(FindImageRecord({}, "/p/a.jpg").Path.isEmpty());
    }

    void infoTextLines_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("withProperties");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("expected");
        QTest::newRow("megabytes, Nikon")
            << "/p/DSC_1.nef" << qint64(1536000) << true << "2023:11:01 14:05:09"
            << "NIKON CORPORATION" << "NIKON D750"
            << "Name: DSC_1\nType: NEF\nSize: 1.46 MB\nDimensions: 60x40\n"
               "Date: 2023-11-01 14:05\nCamera: NIKON D750";
        QTest::newRow("kilobytes, Canon") << "/p/x.y/IMG.jpg" << qint64(2048) << true << ""
                                          << "Canon" << "Canon EOS 5D"
                                          << "Name: IMG\nType: JPG\nSize: 2.00 KB\nDimensions: 60x40\n"
                                             "Camera: Canon EOS 5D";
        QTest::newRow("empty file, no properties") << "/p/empty.png" << qint64(0) << false << ""
                                                   << "" << "" << "Name: empty\nType: PNG\nSize: N/A";
        QTest::newRow("model only") << "/p/a.tif" << qint64(1048576) << true << "" << "" << "X100"
                                    << "Name: a\nType: TIF\nSize: 1.00 MB\nDimensions: 60x40\n"
                                       "Camera:  X100";
    }
    void infoTextLines()
    {
        QFETCH(QString, path);
        QFETCH(qint64, size);
        QFETCH(bool, withProperties);
        QFETCH(QString, date);
        QFETCH(QString, make);
        QFETCH(QString, model);
        QFETCH(QString, expected);
        SImageProperties properties;
        properties.Width = 60;
        properties.Height = 40;
        properties.DateTime = date;
        properties.Make = make;
        properties.Model = model;
        QCOMPARE(FormatPhotoInfoText(path, true, size, withProperties ? &properties : nullptr),
                 expected);
    }
};

QTEST_MAIN(TestImageConversions)
#include "tst_imageconversions.moc"
