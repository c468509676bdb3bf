#include "PreviewTestPhotos.h"
#include "engine/ImageManager.h"
#include "engine/formats/PixelAccess.h"
#include "model/FilterDescription.h"
#include "model/FilterViews.h"
#include "preview/FilterStages.h"
#include "preview/WorkingCopy.h"
#include "support/TestSupport.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace PreviewTest;

namespace {

// The copy a view of about a fifth of the photo's width works on.
constexpr double ShownZoom = 20;

// A record of the filter with the description's defaults, then the values and texts given.
SFilterRecord Described(int id, const QList<QPair<int, double>>& values, const QStringList& texts)
{
    SFilterRecord record = Filter(id, {});
    for (const FilterDescription::SValue& value : FilterDescription::Find(id)->Values) {
        if (value.Kind != FilterDescription::EKind::Text)
            record.Values[value.Place] = value.Default;
    }
    for (const auto& value : values)
        record.Values[value.first] = value.second;
    record.TextCount = uint8_t(texts.size());
    for (int i = 0; i < texts.size(); ++i)
        record.Texts[i] = texts.at(i);
    return record;
}

SFilterRecord Record(int id, std::initializer_list<double> values, const QStringList& texts = {})
{
    SFilterRecord record = Filter(id, values);
    record.TextCount = uint8_t(texts.size());
    for (int i = 0; i < texts.size(); ++i)
        record.Texts[i] = texts.at(i);
    return record;
}

QSize SizeOf(const Magick::Image& image)
{
    return QSize(int(image.columns()), int(image.rows()));
}

// Mean absolute difference of the 8-bit red, green, blue and alpha samples.
double MeanDifference(const Magick::Image& a, const Magick::Image& b)
{
    const QByteArray x = PixelAccess::Read(a, "RGBA");
    const QByteArray y = PixelAccess::Read(b, "RGBA");
    if (x.isEmpty() || x.size() != y.size())
        return 1e9;
    double sum = 0;
    for (qsizetype i = 0; i < x.size(); ++i)
        sum += std::abs(int(uchar(x[i])) - int(uchar(y[i])));
    return sum / double(x.size());
}

// The picture scaled to size, as the reference a copy is compared with.
Magick::Image ScaledTo(Magick::Image picture, QSize size)
{
    Magick::Geometry geometry(size_t(size.width()), size_t(size.height()));
    geometry.aspect(true);
    picture.resize(geometry);
    return picture;
}

// The box of the pixels where picture differs clearly from plain: where a filter drew.
QRect DrawnBox(const Magick::Image& picture, const Magick::Image& plain)
{
    const QByteArray x = PixelAccess::Read(picture, "RGBA");
    const QByteArray y = PixelAccess::Read(plain, "RGBA");
    const int width = int(picture.columns());
    QRect box;
    if (x.size() != y.size())
        return box;
    for (qsizetype i = 0; i < x.size(); i += 4) {
        int most = 0;
        for (int c = 0; c < 4; ++c)
            most = std::max(most, std::abs(int(uchar(x[i + c])) - int(uchar(y[i + c]))));
        if (most > 64)
            box |= QRect(int((i / 4) % width), int((i / 4) / width), 1, 1);
    }
    return box;
}

}

// A filter applied to the preview's working copy, with its lengths scaled to the copy, gives
// the picture of the full-size result scaled down to the copy's size.
class TestWorkingCopy : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString photo;
    QString mask;
    QString logo;

private slots:
    void initTestCase()
    {
        SetUpEngine();
        QVERIFY(dir.isValid());
        // A camera photo of fine detail, 1760 x 1168.
        photo = TestSupport::dataFile("camera/kodak-dc280-no-iso.jpg");
        QVERIFY(QFileInfo(photo).isFile());
        // A mask: opaque white with a transparent oval window.
        mask = dir.filePath("mask.png");
        QImage picture(800, 600, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRect(100, 80, 600, 440));
        painter.end();
        QVERIFY(picture.save(mask, "PNG"));
        // A logo: a dark blue rounded plate with a yellow bar, on transparency.
        logo = dir.filePath("logo.png");
        QImage plate(300, 150, QImage::Format_ARGB32);
        plate.fill(Qt::transparent);
        QPainter paint(&plate);
        paint.setRenderHint(QPainter::Antialiasing);
        paint.setBrush(QColor(20, 40, 140));
        paint.setPen(Qt::NoPen);
        paint.drawRoundedRect(QRectF(0, 0, 300, 150), 30, 30);
        paint.fillRect(QRect(40, 60, 220, 30), QColor(250, 220, 30));
        paint.end();
        QVERIFY(plate.save(logo, "PNG"));
    }

    void copyHasTheShownSizeAndThePhotosFacts()
    {
        const QSize photoSize = WorkingCopy::PhotoSize(photo);
        QCOMPARE(photoSize, QSize(1760, 1168));
        const QSize copySize = WorkingCopy::CopySize(photoSize, ShownZoom);
        QCOMPARE(copySize, QSize(352, 234));
        CImageManager copy;
        QVERIFY(WorkingCopy::Read(photo, copySize, copy));
        QCOMPARE(SizeOf(copy.Image()), copySize);
        QCOMPARE(copy.GetImageInfo().Width, 1760);
        QCOMPARE(copy.GetImageInfo().Height, 1168);
        // Large zooms are made from the full-size photo.
        QVERIFY(WorkingCopy::CopySize(photoSize, 80).isEmpty());
    }

    // A photo stored sideways is decoded scaled in its stored orientation and turned upright.
    void copyOfATurnedPhotoIsUpright()
    {
        const QString turned = TestSupport::dataFile("camera/nikon-d3100-orient8.jpg");
        const QSize photoSize = WorkingCopy::PhotoSize(turned);
        QCOMPARE(photoSize, QSize(3072, 4608));
        const QSize copySize = WorkingCopy::CopySize(photoSize, ShownZoom);
        CImageManager copy;
        QVERIFY(WorkingCopy::Read(turned, copySize, copy));
        QCOMPARE(SizeOf(copy.Image()), copySize);
        QCOMPARE(copy.GetImageInfo().Width, 3072);
        QCOMPARE(copy.GetImageInfo().Height, 4608);
        CImageManager full;
        full.SetPreviewMode(true);
        QVERIFY(full.Read(turned));
        const Magick::Image reference = ScaledTo(full.Image(), copySize);
        const double difference = MeanDifference(copy.Image(), reference);
        QVERIFY2(difference <= 3, qPrintable(QString::number(difference)));
    }

    // A RAW photo's copy comes from LibRaw's half-size decode where it needs no more pixels: the
    // copy's size, upright as the full-size decode, looks like the full-size decode scaled down,
    // and keeps the full-size facts.
    void rawCopyLooksLikeTheScaledPhoto_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("zoom");
        QTest::newRow("CRW, fifth") << "raw/crw-canon-s40.crw" << 20.0;
        QTest::newRow("CRW, half") << "raw/crw-canon-s40.crw" << 50.0;
        QTest::newRow("CRW, two thirds") << "raw/crw-canon-s40.crw" << 66.0;
        QTest::newRow("lossy DNG, fifth") << "raw/dng-lossy-canon-6d.dng" << 20.0;
        QTest::newRow("KDC, fifth") << "raw/kdc-nonsquare-pixels.kdc" << 20.0;
    }

    void rawCopyLooksLikeTheScaledPhoto()
    {
        QFETCH(QString, file);
        QFETCH(double, zoom);
        const QString raw = TestSupport::dataFile(file);
        QVERIFY(QFileInfo(raw).isFile());
        CImageManager full;
        QVERIFY(full.Read(raw));
        const QSize fullSize = SizeOf(full.Image());
        const QSize photoSize = WorkingCopy::PhotoSize(raw);
        QCOMPARE(photoSize, fullSize);

        const QSize copySize = WorkingCopy::CopySize(photoSize, zoom);
        QVERIFY(!copySize.isEmpty());
        CImageManager copy;
        QVERIFY(WorkingCopy::Read(raw, copySize, copy));
        QCOMPARE(SizeOf(copy.Image()), copySize);
        QCOMPARE(copy.GetImageInfo().Width, full.GetImageInfo().Width);
        QCOMPARE(copy.GetImageInfo().Height, full.GetImageInfo().Height);
        QCOMPARE(copy.GetImageInfo().Make, full.GetImageInfo().Make);

        const Magick::Image reference = ScaledTo(full.Image(), copySize);
        const double difference = MeanDifference(copy.Image(), reference);
        qInfo("%s: mean absolute difference %.2f levels", QTest::currentDataTag(), difference);
        QVERIFY2(difference <= 3, qPrintable(QString::number(difference)));
    }

    void filteredCopyLooksLikeTheScaledResult_data()
    {
        QTest::addColumn<SFilterRecord>("record");
        // Whether the box of what the filter drew is checked: a soft drop shadow's faint edge
        // falls either side of the threshold at the two scales.
        QTest::addColumn<bool>("sharpEdges");
        QTest::newRow("text") << Described(FilterId::Text, {{TextPlace::FontSize, 120}, {TextPlace::Bold, 1}},
                                           {QStringLiteral("Glimmerset 2026"), QStringLiteral("Arial"), QString()}) << true;
        QTest::newRow("tiled text") << Described(FilterId::Text, {{TextPlace::FontSize, 90}, {TextPlace::Tile, 1},
                                                                  {TextPlace::TileSpacingX, 40}, {TextPlace::TileSpacingY, 60},
                                                                  {TextPlace::Rotation, 30}},
                                                 {QStringLiteral("Proof"), QStringLiteral("Arial"), QString()}) << true;
        QTest::newRow("logo") << Described(FilterId::Logo, {{LogoPlace::Scale, 150}, {LogoPlace::Shadow, 0}}, {logo}) << true;
        QTest::newRow("logo with shadow") << Described(FilterId::Logo, {{LogoPlace::Scale, 150}}, {logo}) << false;
        QTest::newRow("mask") << Record(FilterId::Mask, {1, 0}, {mask, mask}) << true;
        QTest::newRow("shape frame") << Record(FilterId::ShapeFrame, {2, double(0xFFFFFFFFu), 0, 0, 0}) << true;
        QTest::newRow("grunge frame") << Record(FilterId::GrungeFrame, {1, double(0xFFFFFFFFu), 0, 0}) << true;
        QTest::newRow("picture frame") << Record(FilterId::PictureFrame, {1, double(0xFFFFFFFFu), 0, 0}) << true;
        QTest::newRow("vintage frame") << Record(FilterId::VintageFrame, {3, double(0xFFFFFFFFu), 0, 0}) << true;
        QTest::newRow("raise") << Record(FilterId::Raise, {40, 1}) << true;
        QTest::newRow("shadow") << Record(FilterId::Shadow, {60, 30, double(0xFF000000u), 1}) << true;
        QTest::newRow("simple border") << Record(FilterId::SimpleBorder, {60, 60, 60, 60, 0, double(0xFF3050A0u), 1}) << true;
        QTest::newRow("auto rotate") << Record(FilterId::AutoRotate, {}) << true;
        QTest::newRow("crop") << Record(FilterId::Crop, {300, 200, 1000, 700, 0}) << true;
        QTest::newRow("resize") << Record(FilterId::Resize, {1200, 800, 1, 0, 0, 0}) << true;
        QTest::newRow("rotate") << Record(FilterId::Rotate, {10, 0}) << true;
    }

    void filteredCopyLooksLikeTheScaledResult()
    {
        QFETCH(SFilterRecord, record);
        QFETCH(bool, sharpEdges);
        QVERIFY(WorkingCopy::IsScalable(record));

        CImageManager full;
        full.SetPreviewMode(true);
        QVERIFY(full.Read(photo));
        QVERIFY(full.ApplyFilter(record));

        const QSize photoSize = WorkingCopy::PhotoSize(photo);
        const QSize copySize = WorkingCopy::CopySize(photoSize, ShownZoom);
        const double factor = WorkingCopy::Factor(copySize, photoSize);
        CImageManager copy;
        QVERIFY(WorkingCopy::Read(photo, copySize, copy));
        const Magick::Image plain = copy.Image();
        copy.SetPreviewMode(true);
        QVERIFY(WorkingCopy::Apply(copy, record, factor));

        // No edge of the result moves by more than one pixel of the copy.
        const QSize made = SizeOf(copy.Image());
        const QSize fullSize = SizeOf(full.Image());
        QVERIFY2(std::abs(made.width() - fullSize.width() * factor) <= 1
                     && std::abs(made.height() - fullSize.height() * factor) <= 1,
                 qPrintable(QString("copy %1x%2, full %3x%4").arg(made.width()).arg(made.height())
                                .arg(fullSize.width()).arg(fullSize.height())));
        // The copy's result stands for a full-size result of the full result's size.
        const QSize standsFor = WorkingCopy::FullSize(made, copySize, photoSize);
        QVERIFY(std::abs(standsFor.width() - fullSize.width()) <= std::ceil(1 / factor));
        QVERIFY(std::abs(standsFor.height() - fullSize.height()) <= std::ceil(1 / factor));

        const Magick::Image reference = ScaledTo(full.Image(), made);
        const double difference = MeanDifference(copy.Image(), reference);
        qInfo("%s: mean absolute difference %.2f levels", QTest::currentDataTag(), difference);
        QVERIFY2(difference <= 3, qPrintable(QString::number(difference)));

        // What the filter drew on the photo (marks, frames) sits where it sits in the result.
        if (made == copySize) {
            const QRect drawn = DrawnBox(copy.Image(), plain);
            const QRect expected = DrawnBox(reference, plain);
            qInfo("%s: drawn box %d,%d %dx%d, scaled result's %d,%d %dx%d", QTest::currentDataTag(),
                  drawn.x(), drawn.y(), drawn.width(), drawn.height(), expected.x(), expected.y(),
                  expected.width(), expected.height());
            if (!sharpEdges)
                return;
            QVERIFY(std::abs(drawn.left() - expected.left()) <= 1);
            QVERIFY(std::abs(drawn.top() - expected.top()) <= 1);
            QVERIFY(std::abs(drawn.right() - expected.right()) <= 1);
            QVERIFY(std::abs(drawn.bottom() - expected.bottom()) <= 1);
        }
    }

    void stagesKeepTheLeadingFilters()
    {
        const QString path = photo;
        const QSize size(100, 60);
        const SFilterRecord first = Record(FilterId::SimpleBorder, {5, 5, 5, 5, 0, 0, 1});
        const SFilterRecord second = Record(FilterId::Raise, {4, 1});
        SFilterRecord changed = second;
        changed.Values[0] = 6;
        CImageManager after;
        after.SetImage(PixelAccess::Filled(100, 60, qRgb(1, 2, 3)));

        CFilterStages stages;
        stages.Keep(path, size, {first, second}, 1, after);
        stages.Keep(path, size, {first, second}, 2, after);
        CImageManager into;
        QCOMPARE(stages.Longest(path, size, {first, second}, into), 2);
        // Changing the last filter keeps the result of the first.
        QCOMPARE(stages.Longest(path, size, {first, changed}, into), 1);
        QVERIFY(into.Image().isValid());
        // Another copy size, another photo, or a random frame style keep nothing.
        QCOMPARE(stages.Longest(path, QSize(200, 120), {first, second}, into), 0);
        QCOMPARE(stages.Longest(path + "x", size, {first, second}, into), 0);
        const SFilterRecord random = Record(FilterId::PictureFrame, {0, 0, 0, 1});
        stages.Clear();
        stages.Keep(path, size, {random}, 1, after);
        QCOMPARE(stages.Longest(path, size, {random}, into), 0);
    }
};

QTEST_MAIN(TestWorkingCopy)
#include "tst_workingcopy.moc"
