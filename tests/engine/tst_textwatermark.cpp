#include "engine/marks/Fonts.h"
#include "engine/filters/ImageFilters.h"
#include "engine/MagickSetup.h"
#include "engine/marks/OverlayGeometry.h"
#include "engine/formats/PixelAccess.h"
#include "engine/memory/PixelLimits.h"
#include "support/TestSupport.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The text watermark on small renders: size and placement, fill, outline, box, blur, shadow,
// the hand-over to the photo, and its failures.
class TestTextWatermark : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString greenTexture;

    // The settings page's defaults with the effects that change the picture's size switched off.
    static SFilterRecord plainRecord(const QString& text)
    {
        SFilterRecord r;
        r.Id = FilterId::Text;
        r.Active = true;
        const double values[32] = {1, 7, 0, 100, 0, 0, 0, 0, 0, 48, 0, 0, 0, 0,
                                   double(qRgb(66, 205, 255)), 0, 0, 0, 0, double(qRgb(0, 0, 0)),
                                   10, 1, 0, double(qRgb(255, 255, 255)), 0, 10, 0,
                                   double(qRgb(0, 0, 0)), 50, 15, 315, 5};
        for (int i = 0; i < 32; ++i)
            r.Values[i] = values[i];
        r.ValueCount = 32;
        r.Texts[0] = text;
        r.Texts[1] = QStringLiteral("Arial");
        r.TextCount = 3;
        return r;
    }

    // The metrics the renderer must use: Liberation Sans at 96 dpi.
    static QFontMetrics metrics(int points, bool italic = false)
    {
        static QImage device = [] {
            QImage image(1, 1, QImage::Format_ARGB32);
            image.setDotsPerMeterX(PictureDotsPerMeter);
            image.setDotsPerMeterY(PictureDotsPerMeter);
            return image;
        }();
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSize(points);
        font.setItalic(italic);
        font.setHintingPreference(QFont::PreferNoHinting);
        return QFontMetrics(QFont(font, &device), &device);
    }

    static QImage render(CImageFilters& filters, const SFilterRecord& record, QRect* placement = nullptr,
                         int width = 1000, int height = 800)
    {
        QImage picture;
        QRect rect;
        filters.RenderText(picture, rect, record, QStringLiteral("/photos/a.jpg"), width, height,
                           1.0, 0, 0, false);
        if (placement)
            *placement = rect;
        return picture.convertToFormat(QImage::Format_ARGB32);
    }

    static QImage render(const SFilterRecord& record, QRect* placement = nullptr)
    {
        CImageFilters filters;
        return render(filters, record, placement);
    }

    // The most opaque pixel of a picture (the inside of the letters or the box).
    static QRgb mostOpaque(const QImage& picture)
    {
        QRgb best = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) > qAlpha(best))
                    best = picture.pixel(x, y);
        return best;
    }

    static int countPixels(const QImage& picture, const std::function<bool(QRgb)>& match)
    {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                n += match(picture.pixel(x, y)) ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(MagickSetup::Initialize());
        QVERIFY(dir.isValid());
        const QString fonts = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
        for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                 "LiberationSans-Italic.ttf"})
            QVERIFY(QFontDatabase::addApplicationFont(fonts + QLatin1String(file)) >= 0);
        SetupFonts();

        QImage texture(8, 8, QImage::Format_ARGB32);
        texture.fill(QColor(0, 255, 0));
        greenTexture = dir.filePath(QStringLiteral("green.png"));
        QVERIFY(texture.save(greenTexture));
    }

    void arialIsLiberationSans()
    {
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
    }

    void pictureSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("box");       // value 22
        QTest::addColumn<int>("margin");    // value 25
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("usedMargin");
        QTest::newRow("one line") << "Glimmer" << 48.0 << 0 << false << 0 << 10 << 1 << 0;
        QTest::newRow("two lines, spacing 10") << "Glimmer\nset" << 48.0 << 10 << false << 0 << 10 << 2 << 0;
        QTest::newRow("trailing line feed adds a line") << "Glimmer\n" << 48.0 << 0 << false << 0 << 10 << 2 << 0;
        QTest::newRow("size -48 is size 48") << "Glimmer" << -48.0 << 0 << false << 0 << 10 << 1 << 0;
        QTest::newRow("size 12.9 is 12") << "Glimmer" << 12.9 << 0 << false << 0 << 0 << 1 << 0;
        QTest::newRow("italic widens by 5 %") << "Glimmer\nset" << 48.0 << 0 << true << 0 << 0 << 2 << 0;
        QTest::newRow("box margin 10") << "Glimmer\nset" << 48.0 << 0 << false << 1 << 10 << 2 << 10;
        QTest::newRow("box margin 500") << "Glimmer" << 20.0 << 0 << false << 1 << 500 << 1 << 500;
        QTest::newRow("box fill without margin") << "Glimmer" << 48.0 << 0 << false << 2 << 10 << 1 << 0;
        QTest::newRow("size capped at 1000") << "G" << 5000.0 << 0 << false << 0 << 0 << 1 << 0;
    }
    void pictureSize()
    {
        QFETCH(QString, text);
        QFETCH(double, size);
        QFETCH(int, spacing);
        QFETCH(bool, italic);
        QFETCH(int, box);
        QFETCH(int, margin);
        QFETCH(int, lines);
        QFETCH(int, usedMargin);
        SFilterRecord record = plainRecord(text);
        record.Values[9] = size;
        record.Values[5] = spacing;
        record.Values[11] = italic ? 1 : 0;
        record.Values[22] = box;
        record.Values[25] = margin;

        const int points = int(qMin(qAbs(int(size)), 1000) * 2.5);
        const QFontMetrics fm = metrics(points, italic);
        int block = 0;
        for (const QString& line : text.split('\n'))
            block = qMax(block, fm.horizontalAdvance(line));
        if (italic)
            block = int(block * 1.05);
        const QImage picture = render(record);
        QCOMPARE(picture.size(), OverlayGeometry::TextPictureSize(block, fm.height(), spacing,
                                                                 lines, usedMargin));
    }

    // Stored outline widths and line spacings are drawn as stored: a wider outline covers more
    // of the picture, a larger spacing makes it taller.
    void outlineAndSpacingDrawAsStored_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("smaller");
        QTest::addColumn<double>("larger");
        QTest::newRow("outline 20 and 40") << 21 << 20.0 << 40.0;
        QTest::newRow("outline 40 and 80") << 21 << 40.0 << 80.0;
        QTest::newRow("spacing 1000 and 2000") << 5 << 1000.0 << 2000.0;
        QTest::newRow("spacing -1000 and -20") << 5 << -1000.0 << -20.0;
    }
    void outlineAndSpacingDrawAsStored()
    {
        QFETCH(int, value);
        QFETCH(double, smaller);
        QFETCH(double, larger);
        SFilterRecord small = plainRecord(QStringLiteral("Glimmer\nset"));
        small.Values[18] = 1;
        small.Values[20] = 0;
        small.Values[value] = smaller;
        SFilterRecord large = small;
        large.Values[value] = larger;
        const QImage a = render(small);
        const QImage b = render(large);
        QVERIFY(!b.isNull());
        const QFontMetrics fm = metrics(120);
        const int block = qMax(fm.horizontalAdvance(QStringLiteral("Glimmer")), fm.horizontalAdvance(QStringLiteral("set")));
        const int spacing = int(large.Values[5]);
        QCOMPARE(b.size(), OverlayGeometry::TextPictureSize(block, fm.height(), spacing, 2, 0));
        if (value == 5) {
            // Two lines: the picture grows by twice the spacing; one spacing so negative that
            // it leaves no height draws nothing.
            if ((fm.height() + int(smaller)) * 2 - 1 < 1)
                QVERIFY(a.isNull());
            else
                QCOMPARE(b.height() - a.height(), int(larger - smaller) * 2);
            return;
        }
        const auto outlined = [](const QImage& picture) {
            int count = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    count += qAlpha(picture.pixel(x, y)) > 250 && qGray(picture.pixel(x, y)) < 20;
            return count;
        };
        QCOMPARE(a.size(), b.size());
        QVERIFY2(outlined(b) > outlined(a) * 1.2,
                 qPrintable(QStringLiteral("%1 and %2 outline pixels").arg(outlined(a)).arg(outlined(b))));
    }

    // An outline whose drawing would take minutes is refused before anything is drawn (the
    // filter then fails with a reason); switched off, the same width costs nothing.
    void placementAnchorsTheBottomEdge()
    {
        // Position 7 with offsets 0 and 100: bottom edge 100 above the photo's bottom, centred.
        QRect placement;
        const QImage picture = render(plainRecord("Glimmerset"), &placement);
        QCOMPARE(placement.size(), picture.size());
        QCOMPARE(placement.bottom() + 1, 800 - 100);
        QCOMPARE(placement.x(), (1000 - picture.width()) / 2);

        // The preview: display scale 0.5, shifted to the photo's corner in the view.
        CImageFilters filters;
        QImage small;
        QRect shown;
        filters.RenderText(small, shown, plainRecord("Glimmerset"), QString(), 500, 400, 0.5, 10, 20, false);
        QVERIFY(qAbs(small.width() - picture.width() / 2) <= 1);
        QCOMPARE(shown.size(), small.size());
        QCOMPARE(shown.bottom() + 1, 20 + 400 - 50);
    }

    void rotationTurnsThePicture()
    {
        SFilterRecord record = plainRecord("Glimmerset");
        const QImage flat = render(record);
        record.Values[4] = 90;
        const QImage turned = render(record);
        QCOMPARE(turned.size(), flat.size().transposed());
    }

    void fill_data()
    {
        QTest::addColumn<int>("texture");
        QTest::addColumn<QString>("texturePath");
        QTest::addColumn<int>("transparency");
        QTest::addColumn<QRgb>("inside");
        const QRgb blue = qRgb(66, 205, 255);
        QTest::newRow("colour") << 0 << QString() << 0 << blue;
        QTest::newRow("colour, 20 % transparent") << 0 << QString() << 20 << qRgba(66, 205, 255, 204);
        QTest::newRow("texture") << 1 << greenTexture << 0 << qRgb(0, 255, 0);
        QTest::newRow("texture, 50 % transparent") << 1 << greenTexture << 50 << qRgba(0, 255, 0, 128);
        QTest::newRow("missing texture falls back to the colour")
            << 1 << dir.filePath(QStringLiteral("missing.png")) << 0 << blue;
        QTest::newRow("empty texture path falls back to the colour") << 1 << QString() << 0 << blue;
        QTest::newRow("texture switched off") << 0 << greenTexture << 0 << blue;
    }
    void fill()
    {
        QFETCH(int, texture);
        QFETCH(QString, texturePath);
        QFETCH(int, transparency);
        QFETCH(QRgb, inside);
        SFilterRecord record = plainRecord("HI");
        record.Values[15] = texture;
        record.Values[16] = transparency;
        record.Texts[2] = texturePath;
        const QRgb best = mostOpaque(render(record));
        QVERIFY2(qAbs(qAlpha(best) - qAlpha(inside)) <= 1 && qAbs(qRed(best) - qRed(inside)) <= 1
                     && qAbs(qGreen(best) - qGreen(inside)) <= 1 && qAbs(qBlue(best) - qBlue(inside)) <= 1,
                 qPrintable(QString::number(best, 16)));
    }

    void textureIsReadOncePerPath()
    {
        const QString path = dir.filePath(QStringLiteral("once.png"));
        QVERIFY(QFile::copy(greenTexture, path));
        CImageFilters filters;
        SFilterRecord record = plainRecord("HI");
        record.Values[15] = 1;
        record.Texts[2] = path;
        render(filters, record);
        QCOMPARE(filters.TextureCacheKey, path);
        QVERIFY(QFile::remove(path));
        // Served from the cache although the file is gone.
        QCOMPARE(mostOpaque(render(filters, record)), qRgb(0, 255, 0));
    }

    void outline()
    {
        SFilterRecord record = plainRecord("HI");
        record.Values[14] = double(qRgb(255, 255, 255));
        record.Values[18] = 1;
        record.Values[19] = double(qRgb(255, 0, 0));
        record.Values[20] = 0;
        record.Values[21] = 6;
        const auto red = [](QRgb c) { return qAlpha(c) == 255 && qRed(c) > 240 && qGreen(c) < 15; };
        const auto white = [](QRgb c) { return qAlpha(c) == 255 && qRed(c) > 240 && qGreen(c) > 240; };
        const QImage outlined = render(record);
        QVERIFY(countPixels(outlined, red) > 50);
        QVERIFY(countPixels(outlined, white) > 50);

        // Switched off, the outline keeps its width but is invisible.
        record.Values[18] = 0;
        const QImage hidden = render(record);
        QCOMPARE(hidden.size(), outlined.size());
        QCOMPARE(countPixels(hidden, [](QRgb c) { return qAlpha(c) > 0 && qGreen(c) < 200; }), 0);
    }

    void box_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("transparency");
        QTest::addColumn<int>("cornerAlpha");
        QTest::newRow("no box") << 0 << 0 << 0;
        QTest::newRow("opaque box") << 1 << 0 << 255;
        QTest::newRow("half transparent box") << 1 << 50 << 128;
        QTest::newRow("box fill only") << 2 << 0 << 255;
    }
    void box()
    {
        QFETCH(int, box);
        QFETCH(int, transparency);
        QFETCH(int, cornerAlpha);
        SFilterRecord record = plainRecord("HI");
        record.Values[22] = box;
        record.Values[23] = double(qRgb(250, 240, 10));
        record.Values[24] = transparency;
        const QImage picture = render(record);
        // The margin lies right of and below the text: the corner there is box only.
        const QRgb corner = picture.pixel(picture.width() - 1, picture.height() - 1);
        QCOMPARE(qAlpha(corner), cornerAlpha);
        // Painting is premultiplied: a translucent colour may come back a step off.
        if (cornerAlpha > 0)
            QVERIFY2(qAbs(qRed(corner) - 250) <= 2 && qAbs(qGreen(corner) - 240) <= 2
                         && qAbs(qBlue(corner) - 10) <= 2,
                     qPrintable(QString::number(corner, 16)));
    }

    void blurSoftensWithoutGrowing()
    {
        SFilterRecord record = plainRecord("HI");
        const QImage sharp = render(record);
        record.Values[17] = 10;
        const QImage soft = render(record);
        QCOMPARE(soft.size(), sharp.size());
        const auto partial = [](QRgb c) { return qAlpha(c) > 0 && qAlpha(c) < 255; };
        QVERIFY(countPixels(soft, partial) > 2 * countPixels(sharp, partial));
    }

    void shadowGrowsThePictureTowardItsAngle()
    {
        SFilterRecord record = plainRecord("HI");
        record.Values[14] = double(qRgb(255, 255, 255));
        const QImage plain = render(record);
        record.Values[26] = 1;
        record.Values[28] = 0;
        record.Values[29] = 41;   // halved: 20 % of the size base
        record.Values[31] = 0;
        const QImage shadowed = render(record);
        const int base = (plain.width() + plain.height()) / 10;
        const QPoint offset = OverlayGeometry::ShadowOffset(20 * base / 100, 315);
        QVERIFY(offset.x() > 0);
        QCOMPARE(shadowed.size(), plain.size() + QSize(offset.x(), offset.y()));
        // The text stays at the top-left; opaque black shadow shows beside it.
        QCOMPARE(mostOpaque(shadowed.copy(QRect(QPoint(0, 0), plain.size()))), qRgb(255, 255, 255));
        QVERIFY(countPixels(shadowed, [](QRgb c) { return c == qRgb(0, 0, 0); }) > 50);
    }

    void sameRecordGivesSamePixels()
    {
        SFilterRecord record = plainRecord("[Copyright] Glimmerset\nsecond line");
        record.Values[4] = 17;
        record.Values[15] = 1;
        record.Texts[2] = greenTexture;
        record.Values[17] = 3;
        record.Values[26] = 1;
        record.Values[22] = 1;
        record.Values[24] = 60;
        const QImage first = render(record);
        const QImage second = render(record);
        QVERIFY(!first.isNull());
        QCOMPARE(first, second);

        Magick::Image a = PixelAccess::Filled(300, 200, qRgb(90, 90, 90));
        Magick::Image b = PixelAccess::Filled(300, 200, qRgb(90, 90, 90));
        record.Values[9] = 10;
        for (Magick::Image* image : {&a, &b}) {
            CImageFilters filters;
            filters.Target = image;
            filters.Record = record;
            QVERIFY(filters.Apply());
        }
        QCOMPARE(PixelAccess::Read(a), PixelAccess::Read(b));
    }

    void applyCompositesAtThePlacement()
    {
        Magick::Image photo = PixelAccess::Filled(400, 300, qRgb(90, 90, 90));
        SFilterRecord record = plainRecord("HI");
        record.Values[1] = 4;
        record.Values[3] = 0;
        record.Values[9] = 10;
        record.Values[22] = 2;   // an opaque white box marks the whole picture
        QRect placement;
        const QImage picture = [&] {
            CImageFilters filters;
            QImage p;
            filters.RenderText(p, placement, record, QString(), 400, 300, 1.0, 0, 0, false);
            return p;
        }();
        CImageFilters filters;
        filters.Target = &photo;
        filters.Record = record;
        QVERIFY(filters.Apply());
        QCOMPARE(PixelAccess::PixelAt(photo, placement.right(), placement.bottom()), qRgb(255, 255, 255));
        QCOMPARE(PixelAccess::PixelAt(photo, placement.left() - 1, placement.top()), qRgb(90, 90, 90));
        QCOMPARE(PixelAccess::PixelAt(photo, 0, 0), qRgb(90, 90, 90));
        QCOMPARE(placement.topLeft(), QPoint((400 - picture.width()) / 2, (300 - picture.height()) / 2));
    }

    void tileCoversThePhotoEdgeToEdge()
    {
        Magick::Image photo = PixelAccess::Filled(333, 211, qRgb(90, 90, 90));
        SFilterRecord record = plainRecord("HI");
        record.Values[6] = 1;
        record.Values[9] = 8;
        record.Values[22] = 2;   // opaque box: every tile is opaque white around the text
        record.Values[14] = double(qRgb(255, 255, 255));
        CImageFilters filters;
        filters.Target = &photo;
        filters.Record = record;
        QVERIFY(filters.Apply());
        const QByteArray rgba = PixelAccess::Read(photo, "RGB");
        QVERIFY(!rgba.contains(QByteArray("\x5a\x5a\x5a", 3)));
    }

    // The far ends of every setting's range (size 1000, spacing and outline 30000, margin
    // 500 %, offsets 30000, full blur and shadow) on one line and on many: the picture is made
    // or refused as too large, never computed with overflowing numbers.
    void farEndsOfTheRanges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("spacing");
        QTest::newRow("one line") << QStringLiteral("G") << 30000.0;
        QTest::newRow("one line, spacing -30000") << QStringLiteral("G") << -30000.0;
        QTest::newRow("3000 lines") << QStringLiteral("G\n").repeated(3000) << 30000.0;
    }
    void farEndsOfTheRanges()
    {
        QFETCH(QString, text);
        QFETCH(double, spacing);
        SFilterRecord record = plainRecord(text);
        const double far[][2] = {{0, 2}, {1, 8}, {2, 30000}, {3, -30000}, {4, 359}, {5, spacing},
                                 {9, 1000}, {11, 1}, {12, 1}, {13, 1}, {16, 100}, {17, 10},
                                 {18, 1}, {20, 100}, {21, 30000}, {22, 1}, {24, 100}, {25, 500},
                                 {26, 1}, {28, 100}, {29, 99}, {30, 359}, {31, 10}};
        for (const auto& slot : far)
            record.Values[int(slot[0])] = slot[1];
        CImageFilters filters;
        QImage picture;
        QRect placement;
        filters.RenderText(picture, placement, record, QStringLiteral("/photos/a.jpg"), 1000, 800,
                           1.0, 0, 0, false);
        if (!picture.isNull())
            QVERIFY(qint64(picture.width()) * picture.height() <= PixelLimits::MaxOverlayArea());
        Magick::Image photo = PixelAccess::Filled(100, 80, qRgb(10, 20, 30));
        filters.Target = &photo;
        filters.Record = record;
        filters.Apply();
        QCOMPARE(photo.columns(), size_t(100));
    }

    void emptyTextFailsAndLeavesThePhoto()
    {
        Magick::Image photo = PixelAccess::Filled(40, 30, qRgb(90, 90, 90));
        const QByteArray before = PixelAccess::Read(photo);
        CImageFilters filters;
        filters.Target = &photo;
        filters.Record = plainRecord("[OriginArtist]");   // no artist in the properties
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("ImageFilters::Apply Error"));
        QVERIFY(!filters.Apply());
        QCOMPARE(PixelAccess::Read(photo), before);
    }

    void realPhotoWithTheDefaults()
    {
        const QString path = TestSupport::dataFile(QStringLiteral("camera/sony-hx5v-gps.jpg"));
        Magick::Image photo;
        photo.read(path.toStdString());
        const QByteArray before = PixelAccess::Read(photo, "RGB");
        SFilterRecord record = plainRecord("[Copyright] [CameraModel] [Filename]");
        record.Values[26] = 1;   // the defaults: shadow and outline on, 20 % transparent text
        record.Values[18] = 1;
        record.Values[16] = 20;
        record.Values[31] = 5;
        CImageFilters filters;
        filters.Target = &photo;
        filters.Record = record;
        filters.Path = path;
        filters.Properties.Model = QStringLiteral("DSC-HX5V");
        QVERIFY(filters.Apply());
        QCOMPARE(PixelAccess::Read(photo, "RGB").size(), before.size());
        QVERIFY(PixelAccess::Read(photo, "RGB") != before);
    }
};

QTEST_MAIN(TestTextWatermark)
#include "tst_textwatermark.moc"
