// The crop path of the preview's zoom: which filter chains may make a part of their full-size
// result from a crop of the photo, and that the part has exactly the pixels of the whole result.
#include "FilterTestImages.h"

#include "engine/visible/ImageCache.h"
#include "engine/ImageManager.h"
#include "engine/MagickSetup.h"
#include "engine/visible/RegionScale.h"
#include "engine/visible/VisibleAreaPlan.h"
#include "engine/visible/VisibleAreaRender.h"
#include "model/FilterViews.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace FilterTest;

namespace {

// White bold text with a black outline, bottom centre: the preview benchmark's watermark.
SFilterRecord TextMark(bool tiled = false)
{
    STextValues text;
    text.Alignment = 1;
    text.Placement = 7;
    text.FontSize = 24;
    text.Bold = 1;
    text.Colour = 4294967295.0;
    text.Outline = 1;
    text.OutlineColour = 4278190080.0;
    text.OutlineWidth = 4;
    text.Shadow = 1;
    text.ShadowColour = 4278190080.0;
    text.ShadowTransparency = 50;
    text.ShadowDistance = 15;
    text.ShadowAngle = 315;
    text.ShadowBlur = 5;
    text.Tile = tiled ? 1 : 0;
    text.TileSpacingX = 30;
    text.TileSpacingY = 40;
    text.Rotation = tiled ? 20 : 0;
    text.Text = QStringLiteral("\u00A9 Glimmerset 2026");
    text.FontFamily = QStringLiteral("DejaVu Sans");
    SFilterRecord record;
    record.Id = FilterId::Text;
    record.Active = true;
    text.Write(record);
    return record;
}

SFilterRecord Logo(const QString& file, bool tiled = false)
{
    SLogoValues logo;
    logo.Placement = 4;
    logo.Scale = 100;
    logo.Transparency = 30;
    logo.Tile = tiled ? 1 : 0;
    logo.TileSpacingX = 50;
    logo.TileSpacingY = 50;
    logo.File = file;
    SFilterRecord record;
    record.Id = FilterId::Logo;
    record.Active = true;
    logo.Write(record);
    return record;
}

SFilterRecord Frame(int style, bool random = false)
{
    return Record(FilterId::PictureFrame, {double(style), double(qRgb(255, 255, 255)), 0, random ? 1.0 : 0.0});
}

// width and height in percent (unit 1) or pixels, keeping the aspect or not.
SFilterRecord Resize(double width, double height, bool percent, bool keep = true)
{
    return Record(FilterId::Resize, {width, height, keep ? 1.0 : 0.0, 0, percent ? 1.0 : 0.0, 0});
}

// The whole result as the full-size preview makes it: the engine's own filters on the photo.
Magick::Image WholeResult(const Magick::Image& photo, const QString& path, const QList<SFilterRecord>& chain)
{
    CImageManager engine;
    engine.SetPreviewMode(true);
    engine.SetImage(photo);
    for (const SFilterRecord& record : chain)
        if (!engine.ApplyFilter(record))
            return Magick::Image();
    engine.DrawCheckerboard();
    Q_UNUSED(path);
    // The result outlives the engine: its progress monitor must point at nobody.
    Magick::Image result = engine.Image();
    result.modifyImage();
    MagickCore::SetImageInfoProgressMonitor(result.imageInfo(), nullptr, nullptr);
    MagickCore::SetImageProgressMonitor(result.image(), nullptr, nullptr);
    return result;
}

// Differences of the 16-bit samples of two pictures of one size: the largest, and how many differ.
int LargestDifference(const Magick::Image& a, const Magick::Image& b, int& differing)
{
    differing = 0;
    int largest = 0;
    for (int y = 0; y < int(a.rows()); ++y) {
        const MagickCore::PixelPacket* p = a.getConstPixels(0, y, a.columns(), 1);
        std::vector<MagickCore::PixelPacket> row(p, p + a.columns());
        const MagickCore::PixelPacket* q = b.getConstPixels(0, y, b.columns(), 1);
        for (int x = 0; x < int(a.columns()); ++x) {
            const int d = std::max({qAbs(int(row[x].red) - int(q[x].red)), qAbs(int(row[x].green) - int(q[x].green)),
                                    qAbs(int(row[x].blue) - int(q[x].blue))});
            if (d > 0)
                ++differing;
            largest = std::max(largest, d);
        }
    }
    return largest;
}

// The photos the parts are made of.
constexpr int Landscape = 0;
constexpr int Portrait = 1;
constexpr int Translucent = 2;

} // namespace

class TestVisibleArea : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;
    QString logoPath;
    Magick::Image landscape;   // a real camera photo, smaller
    Magick::Image portrait;
    Magick::Image translucent;   // the landscape with a clear and a half-clear square

private slots:
    void initTestCase()
    {
        QVERIFY(MagickSetup::Initialize());
        const QString camera = TestSupport::dataFile(QStringLiteral("camera/canon-eos-rp-26mp.jpg"));
        QVERIFY2(QFile::exists(camera), qPrintable(camera));
        Magick::Image read;
        read.quiet(true);
        // Decoded at a quarter of its size: the test's pixel limit is below the photo's 26 MP.
        read.defineValue("jpeg", "size", "1600x1200");
        try {
            read.read(camera.toStdString());
        } catch (const Magick::Warning&) {
        }
        QVERIFY(read.isValid() && read.columns() >= 1600);
        // A real photo's detail at a size that keeps the test quick: 1600 x 1067.
        read.scale(Magick::Geometry(1600, 1600));
        // As the previews' decode cache holds a photo: 8-bit RGBA samples, no alpha.
        landscape = PixelAccess::FromRgba(int(read.columns()), int(read.rows()), PixelAccess::Read(read, "RGBA"));
        landscape.matte(false);
        portrait = landscape;
        portrait.rotate(90);
        translucent = landscape;
        translucent.matte(true);
        for (const auto& [square, alpha] : {std::pair{QRect(750, 450, 200, 150), 0}, std::pair{QRect(1000, 500, 150, 200), 128}}) {
            MagickCore::PixelPacket* pixels =
                translucent.getPixels(square.x(), square.y(), size_t(square.width()), size_t(square.height()));
            QVERIFY(pixels);
            for (int i = 0; i < square.width() * square.height(); ++i)
                pixels[i].opacity = decltype(pixels[i].opacity)(65535 - alpha * 257);   // 16-bit samples, opacity the other way round
            translucent.syncPixels();
        }
        QImage logo(300, 150, QImage::Format_ARGB32);
        logo.fill(QColor(240, 240, 255, 180));
        logoPath = folder.filePath(QStringLiteral("logo.png"));
        QVERIFY(logo.save(logoPath));
    }

    // Which records may take the crop path.
    void rule_data()
    {
        QTest::addColumn<SFilterRecord>("record");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("text") << TextMark() << true;
        QTest::newRow("tiled text") << TextMark(true) << true;
        QTest::newRow("logo") << Logo(QStringLiteral("/x.png")) << true;
        QTest::newRow("resize") << Resize(50, 50, true) << true;
        QTest::newRow("picture frame") << Frame(0) << true;
        QTest::newRow("random picture frame") << Frame(0, true) << false;
        QTest::newRow("vintage frame") << Record(FilterId::VintageFrame, {0, 0, 0, 0}) << false;
        QTest::newRow("shape frame") << Record(FilterId::ShapeFrame, {0, 0, 0, 0, 0}) << false;
        QTest::newRow("grunge frame") << Record(FilterId::GrungeFrame, {0, 0, 0, 0}) << false;
        QTest::newRow("crop") << Record(FilterId::Crop, {10, 10, 100, 100}) << false;
        QTest::newRow("auto rotate") << Record(FilterId::AutoRotate, {0}) << false;
        QTest::newRow("rotate") << Record(FilterId::Rotate, {90, 0}) << false;
        QTest::newRow("simple border") << Record(FilterId::SimpleBorder, {10, 10, 10, 10}) << false;
        QTest::newRow("raise") << Record(FilterId::Raise, {5}) << false;
        QTest::newRow("shadow") << Record(FilterId::Shadow, {5, 5, 5}) << false;
        QTest::newRow("mask") << Record(FilterId::Mask, {0}) << false;
    }
    void rule()
    {
        QFETCH(SFilterRecord, record);
        QFETCH(bool, allowed);
        QCOMPARE(VisibleAreaPlan::Allows(record), allowed);
        // One refused record refuses the chain: it goes the whole way.
        const VisibleAreaPlan::SPlan plan =
            VisibleAreaPlan::Plan({TextMark(), record, Resize(50, 50, true)}, QSize(1600, 1067));
        QCOMPARE(plan.Allowed, allowed);
    }

    // The crop path's part equals the same part of the whole result, to the last bit of every
    // 16-bit sample: each step works on the full picture's geometry (a mark's place, the box
    // averaging's weights), so no tolerance is needed.
    void exact_data()
    {
        QTest::addColumn<int>("photoKind");   // Landscape, Portrait or Translucent
        QTest::addColumn<QList<SFilterRecord>>("chain");
        QTest::addColumn<QSize>("zoomed");   // the view's zoomed copy; empty: 100 %
        QTest::addColumn<QRect>("area");     // in the zoomed result; clipped to it
        const QString logo = logoPath;
        QTest::newRow("no filter") << Landscape << QList<SFilterRecord>{} << QSize() << QRect(500, 300, 400, 300);
        QTest::newRow("text, bottom centre") << Landscape << QList<SFilterRecord>{TextMark()} << QSize()
                                              << QRect(600, 900, 500, 300);
        QTest::newRow("tiled turned text") << Landscape << QList<SFilterRecord>{TextMark(true)} << QSize()
                                            << QRect(333, 211, 500, 400);
        QTest::newRow("logo, centre") << Landscape << QList<SFilterRecord>{Logo(logo)} << QSize() << QRect(650, 450, 300, 200);
        QTest::newRow("tiled logo") << Landscape << QList<SFilterRecord>{Logo(logo, true)} << QSize() << QRect(101, 77, 700, 500);
        QTest::newRow("resize 50 %") << Landscape << QList<SFilterRecord>{Resize(50, 50, true)} << QSize()
                                      << QRect(200, 150, 300, 200);
        QTest::newRow("resize 37 % to the edges") << Landscape << QList<SFilterRecord>{Resize(37, 37, true)} << QSize()
                                                   << QRect(300, 200, 400, 300);
        QTest::newRow("resize to 997 x 613 exactly") << Landscape << QList<SFilterRecord>{Resize(997, 613, false, false)}
                                                      << QSize() << QRect(123, 45, 500, 400);
        QTest::newRow("enlarge 130 %") << Landscape << QList<SFilterRecord>{Resize(130, 130, true)} << QSize()
                                        << QRect(1000, 700, 600, 500);
        QTest::newRow("picture frame, inside its window") << Landscape << QList<SFilterRecord>{Frame(0)} << QSize()
                                                           << QRect(800, 500, 500, 400);
        QTest::newRow("picture frame 2 on a portrait photo") << Portrait << QList<SFilterRecord>{Frame(2)} << QSize()
                                                              << QRect(300, 600, 400, 400);
        QTest::newRow("the benchmark's chain") << Landscape
                                                << QList<SFilterRecord>{TextMark(), Logo(logo), Frame(0), Resize(50, 50, true)}
                                                << QSize() << QRect(300, 250, 500, 300);
        QTest::newRow("the benchmark's chain at 80 %") << Landscape
                                                        << QList<SFilterRecord>{TextMark(), Logo(logo), Frame(0), Resize(50, 50, true)}
                                                        << QSize(888, 715) << QRect(250, 200, 400, 300);
        QTest::newRow("text and resize at 90 %") << Landscape << QList<SFilterRecord>{TextMark(), Resize(61, 61, true)}
                                                  << QSize(878, 586) << QRect(200, 300, 600, 400);
        // Where the photo is not opaque the frame's background shows through it.
        QTest::newRow("picture frame over a photo with clear parts") << Translucent << QList<SFilterRecord>{Frame(0)}
                                                                     << QSize() << QRect(700, 400, 500, 400);
        QTest::newRow("the benchmark's chain over a photo with clear parts")
            << Translucent << QList<SFilterRecord>{TextMark(), Logo(logo), Frame(0), Resize(50, 50, true)} << QSize()
            << QRect(300, 250, 500, 300);
    }
    void exact()
    {
        QFETCH(int, photoKind);
        QFETCH(QList<SFilterRecord>, chain);
        QFETCH(QSize, zoomed);
        QFETCH(QRect, area);
        const Magick::Image& photo = photoKind == Landscape ? landscape : photoKind == Portrait ? portrait : translucent;
        const QString path = QStringLiteral("/photos/p.jpg");
        Magick::Image whole = WholeResult(photo, path, chain);
        QVERIFY(whole.isValid());
        const QSize full(int(whole.columns()), int(whole.rows()));
        if (zoomed.isValid()) {
            Magick::Geometry exact(size_t(zoomed.width()), size_t(zoomed.height()));
            exact.aspect(true);
            whole.scale(exact);
        }
        const QSize photoSize(int(photo.columns()), int(photo.rows()));
        QCOMPARE(VisibleAreaPlan::Plan(chain, photoSize).Result, full);
        const VisibleAreaPlan::SPlan plan = VisibleAreaPlan::Plan(chain, photoSize, zoomed);
        QVERIFY2(plan.Allowed, qPrintable(plan.Refusal));
        const QRect part = area.intersected(QRect(0, 0, int(whole.columns()), int(whole.rows())));
        Magick::Image made;
        QVERIFY(VisibleAreaRender::FromPhoto(photo, SImageProperties(), path, plan, part, made));
        QCOMPARE(QSize(int(made.columns()), int(made.rows())), part.size());
        Magick::Image expected(whole);
        expected.crop(Magick::Geometry(size_t(part.width()), size_t(part.height()), part.x(), part.y()));
        expected.repage();
        int differing = 0;
        const int largest = LargestDifference(made, expected, differing);
        QVERIFY2(largest == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2 of 65535").arg(differing).arg(largest)));
        // The same part from the previews' decode cache, made in bands side by side.
        CIMImageCache::GetInstance()->Clear();
        CIMImageCache::GetInstance()->Write(path, photo, SImageProperties());
        Magick::Image banded;
        QVERIFY(VisibleAreaRender::FromCache(path, plan, part, banded));
        QCOMPARE(QSize(int(banded.columns()), int(banded.rows())), part.size());
        const int largestBanded = LargestDifference(banded, expected, differing);
        QVERIFY2(largestBanded == 0,
                 qPrintable(QStringLiteral("in bands: %1 pixels differ, by up to %2").arg(differing).arg(largestBanded)));
    }

    // The bands a part is made in side by side: all its rows, top to bottom, of even heights.
    void bands_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("most");
        QTest::addColumn<QList<int>>("heights");
        QTest::newRow("short: one") << QRect(10, 20, 800, 299) << 4 << QList<int>{299};
        QTest::newRow("one processor's share") << QRect(0, 0, 800, 600) << 1 << QList<int>{600};
        QTest::newRow("no share given") << QRect(0, 0, 800, 600) << 0 << QList<int>{600};
        QTest::newRow("150 rows each") << QRect(5, 7, 800, 600) << 8 << QList<int>{150, 150, 150, 150};
        QTest::newRow("uneven rows") << QRect(0, 3, 1600, 601) << 2 << QList<int>{300, 301};
        QTest::newRow("at most four") << QRect(0, 0, 3200, 2400) << 16 << QList<int>{600, 600, 600, 600};
    }
    void bands()
    {
        QFETCH(QRect, area);
        QFETCH(int, most);
        QFETCH(QList<int>, heights);
        const QList<QRect> bands = VisibleAreaRender::Bands(area, most);
        QList<int> made;
        int top = area.top();
        for (const QRect& band : bands) {
            QCOMPARE(band.left(), area.left());
            QCOMPARE(band.width(), area.width());
            QCOMPARE(band.top(), top);
            top = band.bottom() + 1;
            made.append(band.height());
        }
        QCOMPARE(top, area.bottom() + 1);
        QCOMPARE(made, heights);
    }

    // A part the frame picture lies over goes the whole way: its pixels follow the frame
    // picture resized to the whole canvas.
    void frameEdgeRefused()
    {
        const VisibleAreaPlan::SPlan plan =
            VisibleAreaPlan::Plan({TextMark(), Frame(0), Resize(50, 50, true)}, QSize(1600, 1067));
        QVERIFY(plan.Allowed);
        QList<QRect> areas;
        QVERIFY(VisibleAreaPlan::Areas(plan, QRect(plan.Result.width() / 2 - 100, plan.Result.height() / 2 - 100, 200, 200), areas));
        QVERIFY(!VisibleAreaPlan::Areas(plan, QRect(0, 0, 200, 200), areas));
        Magick::Image made;
        QVERIFY(!VisibleAreaRender::FromPhoto(landscape, SImageProperties(), QString(), plan, QRect(0, 0, 200, 200), made));
    }

    // The box averaging's part at the picture's far edges, where the last column's rest is
    // summed in: every pixel as ImageMagick's scale makes it.
    void scaleEdges_data()
    {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::newRow("halved") << QSize(400, 300) << QSize(200, 150);
        QTest::newRow("odd to half") << QSize(401, 299) << QSize(201, 150);
        QTest::newRow("a third") << QSize(400, 300) << QSize(133, 100);
        QTest::newRow("uneven shrink") << QSize(397, 311) << QSize(251, 97);
        QTest::newRow("enlarge") << QSize(120, 90) << QSize(311, 257);
        QTest::newRow("rows only") << QSize(300, 300) << QSize(300, 171);
    }
    void scaleEdges()
    {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        for (const bool matte : {false, true}) {
            Magick::Image source(landscape);
            source.crop(Magick::Geometry(size_t(from.width()), size_t(from.height()), 300, 200));
            source.repage();
            if (matte) {
                source.matte(true);
                // Some see-through pixels, as a frame's canvas may have.
                source.draw(Magick::DrawableFillColor(Magick::Color(0, 0, 65535, 30000)));
                source.draw(Magick::DrawableRectangle(10, 10, 60, 50));
            }
            Magick::Image whole(source);
            Magick::Geometry exact(size_t(to.width()), size_t(to.height()));
            exact.aspect(true);
            whole.scale(exact);
            for (const QRect& area : {QRect(QPoint(0, 0), to), QRect(to.width() - 37, to.height() - 23, 37, 23),
                                      QRect(3, 5, to.width() / 2, to.height() / 3)}) {
                const QRect support = RegionScale::Support(from, to, area);
                Magick::Image crop(source);
                crop.crop(Magick::Geometry(size_t(support.width()), size_t(support.height()), support.x(), support.y()));
                crop.repage();
                Magick::Image made;
                QVERIFY(RegionScale::Scale(crop, support.topLeft(), from, to, area, made));
                Magick::Image expected(whole);
                expected.crop(Magick::Geometry(size_t(area.width()), size_t(area.height()), area.x(), area.y()));
                expected.repage();
                int differing = 0;
                const int largest = LargestDifference(made, expected, differing);
                QVERIFY2(largest == 0, qPrintable(QStringLiteral("matte %1, area %2,%3 %4x%5: %6 pixels differ by up to %7")
                                                      .arg(matte).arg(area.x()).arg(area.y()).arg(area.width())
                                                      .arg(area.height()).arg(differing).arg(largest)));
            }
        }
    }
};

QTEST_MAIN(TestVisibleArea)
#include "tst_visible_area.moc"
