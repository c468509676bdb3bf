#include "engine/filters/ImageFilters.h"
#include "engine/MagickSetup.h"
#include "engine/marks/OverlayGeometry.h"
#include "engine/formats/PixelAccess.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The logo watermark on a small synthetic logo: scale, outline band, transparency, rotation,
// shadow, placement, tiling and its failure on a missing file.
class TestLogoWatermark : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString redLogo;     // 200 × 100, opaque red
    QString smallLogo;   // 20 × 10, opaque red

    QString writeLogo(const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(QColor(255, 0, 0));
        const QString path = dir.filePath(name);
        return image.save(path) ? path : QString();
    }

    // The settings page's defaults with the effects that change the size switched off.
    static SFilterRecord plainRecord(const QString& file)
    {
        SFilterRecord r;
        r.Id = FilterId::Logo;
        r.Active = true;
        const double values[20] = {8, 50, 50, 0, 0, 0, 100, 0, 0, 0, 0, double(qRgb(0, 0, 0)),
                                   10, 1, 0, double(qRgb(0, 0, 0)), 50, 15, 315, 5};
        for (int i = 0; i < 20; ++i)
            r.Values[i] = values[i];
        r.ValueCount = 20;
        r.Texts[0] = file;
        r.TextCount = 1;
        return r;
    }

    static QImage render(const SFilterRecord& record, QRect* placement = nullptr, int width = 800,
                         int height = 600)
    {
        CImageFilters filters;
        QImage picture;
        QRect rect;
        filters.RenderLogo(picture, rect, record, QString(), width, height, 1.0, 0, 0, false);
        if (placement)
            *placement = rect;
        return picture.convertToFormat(QImage::Format_ARGB32);
    }

    static bool apply(Magick::Image& photo, const SFilterRecord& record)
    {
        CImageFilters filters;
        filters.Target = &photo;
        filters.Record = record;
        return filters.Apply();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(MagickSetup::Initialize());
        QVERIFY(dir.isValid());
        redLogo = writeLogo(QStringLiteral("logo.png"), 200, 100);
        smallLogo = writeLogo(QStringLiteral("small.png"), 20, 10);
        QVERIFY(!redLogo.isEmpty() && !smallLogo.isEmpty());
    }

    void pictureSize_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("outline");
        QTest::addColumn<int>("outlineWidth");
        QTest::addColumn<int>("outlineTransparency");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QSize>("size");
        QTest::newRow("as the file") << 100.0 << 0 << 1 << 10 << 0 << QSize(200, 100);
        QTest::newRow("50 % with outline 3") << 50.0 << 1 << 3 << 0 << 0 << QSize(106, 56);
        QTest::newRow("outline 100 % transparent adds nothing") << 50.0 << 1 << 3 << 100 << 0 << QSize(100, 50);
        QTest::newRow("outline off adds nothing") << 50.0 << 0 << 3 << 0 << 0 << QSize(100, 50);
        QTest::newRow("37.9 % truncates") << 37.9 << 0 << 1 << 0 << 0 << QSize(74, 37);
        QTest::newRow("0 % is at least 1 %") << 0.0 << 0 << 1 << 0 << 0 << QSize(2, 1);
        QTest::newRow("250 %") << 250.0 << 0 << 1 << 0 << 0 << QSize(500, 250);
        QTest::newRow("turned 90") << 50.0 << 1 << 3 << 0 << 90 << QSize(56, 106);
        QTest::newRow("turned -90") << 100.0 << 0 << 1 << 0 << -90 << QSize(100, 200);
    }
    void pictureSize()
    {
        QFETCH(double, scale);
        QFETCH(int, outline);
        QFETCH(int, outlineWidth);
        QFETCH(int, outlineTransparency);
        QFETCH(int, rotation);
        QFETCH(QSize, size);
        SFilterRecord record = plainRecord(redLogo);
        record.Values[6] = scale;
        record.Values[10] = outline;
        record.Values[13] = outlineWidth;
        record.Values[12] = outlineTransparency;
        record.Values[7] = rotation;
        QCOMPARE(render(record).size(), size);
    }

    void outlineIsABandOutsideTheLogo_data()
    {
        QTest::addColumn<int>("transparency");
        QTest::addColumn<int>("bandAlpha");
        QTest::newRow("opaque") << 0 << 255;
        QTest::newRow("half") << 50 << 127;   // (100 − 50) × 255 / 100
        QTest::newRow("10 %") << 10 << 229;
    }
    void outlineIsABandOutsideTheLogo()
    {
        QFETCH(int, transparency);
        QFETCH(int, bandAlpha);
        SFilterRecord record = plainRecord(redLogo);
        record.Values[6] = 50;
        record.Values[10] = 1;
        record.Values[11] = double(qRgb(0, 0, 255));
        record.Values[12] = transparency;
        record.Values[13] = 3;
        const QImage picture = render(record);
        QCOMPARE(picture.size(), QSize(106, 56));
        for (const QPoint& p : {QPoint(0, 0), QPoint(2, 2), QPoint(105, 55), QPoint(52, 0), QPoint(0, 30),
                                QPoint(103, 53)}) {
            const QRgb c = picture.pixel(p);
            QVERIFY2(qAbs(qAlpha(c) - bandAlpha) <= 1 && qBlue(c) >= 250 && qRed(c) <= 2,
                     qPrintable(QStringLiteral("(%1,%2) %3").arg(p.x()).arg(p.y()).arg(c, 8, 16)));
        }
        QCOMPARE(picture.pixel(3, 3), qRgb(255, 0, 0));
        QCOMPARE(picture.pixel(102, 52), qRgb(255, 0, 0));
    }

    void transparencyLowersTheLogosAlpha_data()
    {
        QTest::addColumn<int>("transparency");
        QTest::addColumn<int>("alpha");
        QTest::newRow("none") << 0 << 255;
        QTest::newRow("default 15") << 15 << 217;   // 255 − trunc(15 × 255 / 100)
        QTest::newRow("100 is invisible") << 100 << 0;
    }
    void transparencyLowersTheLogosAlpha()
    {
        QFETCH(int, transparency);
        QFETCH(int, alpha);
        SFilterRecord record = plainRecord(redLogo);
        record.Values[8] = transparency;
        const QImage picture = render(record);
        QCOMPARE(qAlpha(picture.pixel(100, 50)), alpha);
    }

    void invisibleLogoCastsNoShadow()
    {
        Magick::Image photo = PixelAccess::Filled(400, 300, qRgb(90, 90, 90));
        const QByteArray before = PixelAccess::Read(photo);
        SFilterRecord record = plainRecord(redLogo);
        record.Values[8] = 100;
        record.Values[14] = 1;   // shadow on, the default
        record.Values[16] = 0;
        QVERIFY(apply(photo, record));
        QCOMPARE(PixelAccess::Read(photo), before);
    }

    void shadowGrowsThePicture()
    {
        SFilterRecord record = plainRecord(redLogo);
        record.Values[14] = 1;
        record.Values[17] = 15;   // not halved, unlike the text
        record.Values[19] = 0;
        const QImage picture = render(record);
        const QPoint offset = OverlayGeometry::ShadowOffset(15 * ((200 + 100) / 10) / 100, 315);
        QCOMPARE(offset, QPoint(2, 2));   // r = trunc(15 × 30 / 100) = 4
        QCOMPARE(picture.size(), QSize(202, 102));
        QCOMPARE(picture.pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(qAlpha(picture.pixel(201, 101)), 127);   // shadow transparency 50
    }

    void placementAndComposite()
    {
        // Position 8 with offsets 50, 50: bottom-right 50 from the right and bottom edges.
        QRect placement;
        SFilterRecord record = plainRecord(smallLogo);
        render(record, &placement, 400, 300);
        QCOMPARE(placement, QRect(330, 240, 20, 10));

        Magick::Image photo = PixelAccess::Filled(400, 300, qRgb(90, 90, 90));
        QVERIFY(apply(photo, record));
        QCOMPARE(PixelAccess::PixelAt(photo, 330, 240), qRgb(255, 0, 0));
        QCOMPARE(PixelAccess::PixelAt(photo, 349, 249), qRgb(255, 0, 0));
        QCOMPARE(PixelAccess::PixelAt(photo, 350, 250), qRgb(90, 90, 90));
        QCOMPARE(PixelAccess::PixelAt(photo, 329, 240), qRgb(90, 90, 90));

        // The preview: display scale 0.5 and a shift to the photo's corner in the view.
        CImageFilters filters;
        QImage picture;
        filters.RenderLogo(picture, placement, record, QString(), 200, 150, 0.5, 7, 9, false);
        QCOMPARE(placement, QRect(7 + 200 - 25 - 10, 9 + 150 - 25 - 5, 10, 5));
    }

    void tileCoversThePhoto_data()
    {
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QPoint>("red");
        QTest::addColumn<QPoint>("grey");
        QTest::newRow("edge to edge") << 0 << QPoint(99, 49) << QPoint(-1, -1);
        // gap = (100 − 20) × 50 / 100 = 40: tiles at x 0 and 60, y 0 and 30 (gap 20).
        QTest::newRow("half the room") << 50 << QPoint(60, 30) << QPoint(20, 10);
    }
    void tileCoversThePhoto()
    {
        QFETCH(int, spacing);
        QFETCH(QPoint, red);
        QFETCH(QPoint, grey);
        Magick::Image photo = PixelAccess::Filled(100, 50, qRgb(90, 90, 90));
        SFilterRecord record = plainRecord(smallLogo);
        record.Values[3] = 1;
        record.Values[4] = spacing;
        record.Values[5] = spacing;
        QVERIFY(apply(photo, record));
        QCOMPARE(PixelAccess::PixelAt(photo, 0, 0), qRgb(255, 0, 0));
        QCOMPARE(PixelAccess::PixelAt(photo, red.x(), red.y()), qRgb(255, 0, 0));
        if (grey.x() >= 0)
            QCOMPARE(PixelAccess::PixelAt(photo, grey.x(), grey.y()), qRgb(90, 90, 90));
        else
            QVERIFY(!PixelAccess::Read(photo, "RGB").contains(QByteArray("\x5a\x5a\x5a", 3)));
    }

    void missingLogoFailsAndLeavesThePhoto()
    {
        Magick::Image photo = PixelAccess::Filled(40, 30, qRgb(90, 90, 90));
        const QByteArray before = PixelAccess::Read(photo);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("ImageFilters::Apply Error"));
        QVERIFY(!apply(photo, plainRecord(dir.filePath(QStringLiteral("missing.png")))));
        QCOMPARE(PixelAccess::Read(photo), before);
        QVERIFY(render(plainRecord(QString())).isNull());
    }

    void unreadableLogoFails()
    {
        const QString path = dir.filePath(QStringLiteral("notalogo.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is not a picture");
        file.close();
        Magick::Image photo = PixelAccess::Filled(40, 30, qRgb(90, 90, 90));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("unknown error"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("ImageFilters::Apply Error"));
        QVERIFY(!apply(photo, plainRecord(path)));
    }

    void sameRecordGivesSamePixels()
    {
        SFilterRecord record = plainRecord(redLogo);
        record.Values[6] = 40;
        record.Values[7] = 30;
        record.Values[9] = 4;
        record.Values[10] = 1;
        record.Values[14] = 1;
        record.Values[0] = 4;
        Magick::Image a = PixelAccess::Filled(300, 200, qRgb(90, 90, 90));
        Magick::Image b = PixelAccess::Filled(300, 200, qRgb(90, 90, 90));
        QVERIFY(apply(a, record));
        QVERIFY(apply(b, record));
        QCOMPARE(PixelAccess::Read(a), PixelAccess::Read(b));
        QVERIFY(PixelAccess::Read(a) != PixelAccess::Read(PixelAccess::Filled(300, 200, qRgb(90, 90, 90))));
    }
    // The logo is read once per owner: its drawing keeps the file in the owner's cache, so a
    // second render is served from it although the file is gone.
    void logoIsReadOncePerOwner()
    {
        const QString path = writeLogo(QStringLiteral("once.png"), 20, 10);
        QVERIFY(!path.isEmpty());
        CImageFilters filters;
        QImage first, second;
        QRect at, again;
        filters.RenderLogo(first, at, plainRecord(path), QString(), 200, 150, 1.0, 0, 0, false);
        QVERIFY(!first.isNull());
        QCOMPARE(filters.LogoCacheKey, path);
        QCOMPARE(int(filters.LogoCache.columns()), 20);
        QVERIFY(QFile::remove(path));
        filters.RenderLogo(second, again, plainRecord(path), QString(), 200, 150, 1.0, 0, 0, false);
        QCOMPARE(second, first);
        QCOMPARE(again, at);
    }
};

QTEST_MAIN(TestLogoWatermark)
#include "tst_logowatermark.moc"
