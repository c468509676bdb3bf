#include "gui/ImageCache.h"
#include "model/FiltersEnum.h"
#include "model/FormatsEnum.h"

#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QtTest>

namespace {

// Some pixel covers the ground at least this much (the faint corner symbol reaches about 20).
bool HasInk(const QImage& image, int minAlpha = 40)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) > minAlpha)
                return true;
    }
    return false;
}

QImage IconImage(const QIcon& icon)
{
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? QImage() : icon.pixmap(sizes.first()).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The grid cells of a strip that hold a picture, as the list views see them (row-major in the
// order GetIcons hands the rows out).
QSet<int> FilledCells(const QList<QIcon>& icons)
{
    QSet<int> filled;
    for (int i = 0; i < icons.size(); ++i)
        if (HasInk(IconImage(icons[i])))
            filled.insert(i);
    return filled;
}

}

class TestImageCache : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void resolvesResourcePaths_data();
    void resolvesResourcePaths();
    void shipsEveryImageAtItsSize_data();
    void shipsEveryImageAtItsSize();
    void windowIconHoldsEverySize();
    void decodesEachVariantOnce();
    void missingResourceIsNullAndNotRetried();
    void singleSizeImageServesHighDensityScreens();
    void cutsStripsIntoIcons_data();
    void cutsStripsIntoIcons();
    void handsOutStripRowsInListOrder();
    void filterIconsSitWhereTheCatalogueSaysForEveryStrip_data();
    void filterIconsSitWhereTheCatalogueSaysForEveryStrip();
    void formatIconsFollowTheCatalogue();
    void frameIconsOneForEveryStyle();
    void cutsSingleTiles_data();
    void cutsSingleTiles();
};

void TestImageCache::init()
{
    CImageCache::DeleteInstance();
}

void TestImageCache::cleanup()
{
    CImageCache::DeleteInstance();
    CFiltersEnum::DeleteInstance();
    CFormatsEnum::DeleteInstance();
}

void TestImageCache::resolvesResourcePaths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("themed");
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("highDpi");
    QTest::addColumn<bool>("wantHiDpi");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("shipped");

    QTest::newRow("themed, light") << "Icons-Minimal.png" << true << 0 << false << true << ":/Icons-Minimal-Light.png" << true;
    QTest::newRow("themed, dark") << "Icons-Minimal.png" << true << 1 << false << true << ":/Icons-Minimal-Dark.png" << true;
    QTest::newRow("any other theme is dark") << "Icons-Minimal.png" << true << 7 << false << false << ":/Icons-Minimal-Dark.png" << true;
    QTest::newRow("themed, high density") << "Icons-Minimal.png" << true << 0 << true << true << ":/Icons-Minimal-Light@2x.png" << true;
    QTest::newRow("themed, double size not wanted") << "Icons-Minimal.png" << true << 1 << true << false << ":/Icons-Minimal-Dark.png" << true;
    QTest::newRow("plain, double size not wanted") << "Icons-Filters-32.png" << false << 0 << true << false << ":/Icons-Filters-32.png" << true;
    QTest::newRow("plain, high density") << "Icons-Filters-32.png" << false << 1 << true << true << ":/Icons-Filters-32@2x.png" << true;
    QTest::newRow("plain, normal screen") << "Icons-WizardSteps.png" << false << 1 << false << true << ":/Icons-WizardSteps.png" << true;
    QTest::newRow("last dot splits") << "a.b.png" << false << 0 << false << false << ":/a.b.png" << false;
    QTest::newRow("no dot: empty base") << "Icons" << true << 0 << true << true << ":/-Light@2x.Icons" << false;
}

void TestImageCache::resolvesResourcePaths()
{
    QFETCH(QString, name);
    QFETCH(bool, themed);
    QFETCH(int, theme);
    QFETCH(bool, highDpi);
    QFETCH(bool, wantHiDpi);
    QFETCH(QString, path);
    QFETCH(bool, shipped);

    CImageCache* cache = CImageCache::GetInstance();
    QCOMPARE(cache->GetTheme(), 1);
    QVERIFY(!cache->IsHighDpi());
    cache->SetTheme(theme);
    cache->SetHighDpi(highDpi);
    QCOMPARE(cache->GetPath(name, themed, wantHiDpi), path);
    QCOMPARE(QFile::exists(path), shipped);
}

void TestImageCache::shipsEveryImageAtItsSize_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");

    struct SRow
    {
        const char* Base;
        QSize Plain;
        QSize Double;   // empty: no double-size variant
    };
    const SRow rows[] = {
        {"Icons-WizardSteps", {160, 32}, {320, 64}},
        {"Icons-Minimal-Light", {96, 32}, {192, 64}},
        {"Icons-Minimal-Dark", {96, 32}, {192, 64}},
        {"Icons-Filters-32", {576, 192}, {1152, 384}},
        {"Icons-Filters-48", {864, 288}, {1728, 576}},
        {"Icons-Filters-64", {1152, 384}, {2304, 768}},
        {"Icons-Formats-32", {320, 32}, {640, 64}},
        {"Icons-Formats-64", {640, 64}, {1280, 128}},
        {"Icons-Output", {225, 32}, {449, 64}},
        {"Icons-Frames", {288, 128}, {576, 256}},
        {"Icons-Social", {144, 48}, {288, 96}},
        {"Preview-Placeholder", {128, 128}, {256, 256}},
        {"Preview-Placeholder-Light", {128, 128}, {256, 256}},
        {"Preview-Placeholder-Dark", {128, 128}, {256, 256}},
        {"Cursor-Rotate", {16, 16}, {32, 32}},
        {"Cursor-Rotate-Light", {16, 16}, {32, 32}},
        {"Cursor-Rotate-Dark", {16, 16}, {32, 32}},
        {"DialogTip-Banner", {128, 128}, {256, 256}},
        {"WizardStart-Wizard", {148, 240}, {}},
        {"AppIcon-128", {128, 128}, {256, 256}},
        {"Settings", {64, 32}, {}},
        {"Mail", {128, 138}, {256, 256}},
        {"Add", {32, 32}, {64, 64}},
        {"Overlay-Symbol", {150, 105}, {300, 209}},
        {"Overlay-Symbol-Light", {150, 105}, {300, 209}},
        {"Overlay-Symbol-Dark", {150, 105}, {300, 209}},
    };
    for (const SRow& row : rows) {
        const QString plain = QStringLiteral(":/%1.png").arg(QLatin1String(row.Base));
        QTest::newRow(qPrintable(plain)) << plain << row.Plain;
        if (!row.Double.isEmpty()) {
            const QString twice = QStringLiteral(":/%1@2x.png").arg(QLatin1String(row.Base));
            QTest::newRow(qPrintable(twice)) << twice << row.Double;
        }
    }
}

void TestImageCache::shipsEveryImageAtItsSize()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);

    const QImage image(resource);
    QVERIFY2(!image.isNull(), qPrintable(resource + " is not among the resources"));
    QCOMPARE(image.size(), size);
    QVERIFY2(image.hasAlphaChannel(), "interface images are drawn on a transparent ground");
    QVERIFY2(HasInk(image, 8), "the image is blank");
}

void TestImageCache::windowIconHoldsEverySize()
{
    QImageReader reader(QStringLiteral(":/Glimmerset.ico"));
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QSet<int> sides;
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.width(), image.height());
        sides.insert(image.width());
    }
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        QVERIFY2(sides.contains(side), qPrintable(QString::number(side)));
    QVERIFY(!QIcon(QStringLiteral(":/Glimmerset.ico")).isNull());
}

void TestImageCache::decodesEachVariantOnce()
{
    CImageCache* cache = CImageCache::GetInstance();
    cache->SetHighDpi(true);
    const QImage first = cache->GetImage(QStringLiteral("Icons-WizardSteps.png"), false, true);
    QCOMPARE(first.size(), QSize(320, 64));
    QCOMPARE(cache->CachedCount(), 1);
    const QImage again = cache->GetImage(QStringLiteral("Icons-WizardSteps.png"), false, true);
    QCOMPARE(cache->CachedCount(), 1);
    QVERIFY(again.constBits() == first.constBits());   // the cached copy, not a new decode
    // With and without the double-size variant: two entries.
    QCOMPARE(cache->GetImage(QStringLiteral("Icons-WizardSteps.png"), false, false).size(), QSize(160, 32));
    QCOMPARE(cache->CachedCount(), 2);
    // Themed variants are separate entries too.
    cache->GetImage(QStringLiteral("Icons-Minimal.png"), true, true);
    QCOMPARE(cache->CachedCount(), 3);
}

void TestImageCache::missingResourceIsNullAndNotRetried()
{
    CImageCache* cache = CImageCache::GetInstance();
    QVERIFY(cache->GetImage(QStringLiteral("No-Such-Image.png"), true, true).isNull());
    QCOMPARE(cache->CachedCount(), 1);
    QVERIFY(cache->GetImage(QStringLiteral("No-Such-Image.png"), true, true).isNull());
    QCOMPARE(cache->CachedCount(), 1);
    QScopedPointer<QList<QIcon>> icons(cache->GetIcons(QStringLiteral("No-Such-Image.png"), false, 32));
    QVERIFY(icons->isEmpty());
}

void TestImageCache::singleSizeImageServesHighDensityScreens()
{
    CImageCache* cache = CImageCache::GetInstance();
    cache->SetHighDpi(true);
    QCOMPARE(cache->GetImage(QStringLiteral("Settings.png"), false, true).size(), QSize(64, 32));
    QCOMPARE(cache->GetImage(QStringLiteral("WizardStart-Wizard.png"), false, true).size(), QSize(148, 240));
}

void TestImageCache::cutsStripsIntoIcons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("themed");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("highDpi");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("side");

    QTest::newRow("filters 64, high density") << "Icons-Filters-64.png" << false << 64 << true << 108 << 128;
    QTest::newRow("filters 64") << "Icons-Filters-64.png" << false << 64 << false << 108 << 64;
    QTest::newRow("filters 32") << "Icons-Filters-32.png" << false << 32 << false << 108 << 32;
    QTest::newRow("formats 64, high density") << "Icons-Formats-64.png" << false << 64 << true << 10 << 128;
    QTest::newRow("formats 32") << "Icons-Formats-32.png" << false << 32 << false << 10 << 32;
    QTest::newRow("themed strip") << "Icons-Minimal.png" << true << 16 << true << 12 << 32;
    QTest::newRow("remainder ignored") << "Icons-Output.png" << false << 32 << false << 7 << 32;
    // A strip with no double-size variant is cut at its own size.
    QTest::newRow("single-size strip, high density") << "Settings.png" << false << 32 << true << 2 << 32;
    QTest::newRow("icons larger than the strip") << "Icons-Social.png" << false << 64 << false << 0 << 64;
}

void TestImageCache::cutsStripsIntoIcons()
{
    QFETCH(QString, name);
    QFETCH(bool, themed);
    QFETCH(int, size);
    QFETCH(bool, highDpi);
    QFETCH(int, count);
    QFETCH(int, side);

    CImageCache* cache = CImageCache::GetInstance();
    cache->SetHighDpi(highDpi);
    cache->SetTheme(0);
    QScopedPointer<QList<QIcon>> icons(cache->GetIcons(name, themed, size));
    QCOMPARE(icons->size(), count);
    for (const QIcon& icon : *icons)
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(side, side)});
    QCOMPARE(cache->CachedCount(), 0);   // strips are cut, not kept
}

void TestImageCache::handsOutStripRowsInListOrder()
{
    const int expected[8] = {0, 1, 5, 4, 3, 2, 0, 0};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(StripRowOrder(i), expected[i]);

    CImageCache* cache = CImageCache::GetInstance();
    const QImage strip(QStringLiteral(":/Icons-Filters-48.png"));
    QScopedPointer<QList<QIcon>> icons(cache->GetIcons(QStringLiteral("Icons-Filters-48.png"), false, 48));
    QCOMPARE(icons->size(), 18 * 6);
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 18; ++j) {
            const QImage tile = strip.copy(j * 48, expected[i] * 48, 48, 48).convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(IconImage(icons->at(i * 18 + j)) == tile, qPrintable(QStringLiteral("row %1 column %2").arg(i).arg(j)));
        }
    }
}

void TestImageCache::filterIconsSitWhereTheCatalogueSaysForEveryStrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("highDpi");
    QTest::newRow("32") << "Icons-Filters-32.png" << 32 << false;
    QTest::newRow("32@2x") << "Icons-Filters-32.png" << 32 << true;
    QTest::newRow("48") << "Icons-Filters-48.png" << 48 << false;
    QTest::newRow("64") << "Icons-Filters-64.png" << 64 << false;
    QTest::newRow("64@2x") << "Icons-Filters-64.png" << 64 << true;
}

void TestImageCache::filterIconsSitWhereTheCatalogueSaysForEveryStrip()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(bool, highDpi);

    CFiltersEnum* filters = CFiltersEnum::GetInstance();
    filters->GenerateList();
    CImageCache* cache = CImageCache::GetInstance();
    cache->SetHighDpi(highDpi);
    QScopedPointer<QList<QIcon>> icons(cache->GetIcons(name, false, size));
    QCOMPARE(icons->size(), 108);

    // Lists pick a filter's icon at its catalogue column in the row of its id's thousands
    // (Step 2 list, filter chooser) ...
    QSet<int> expected;
    QHash<int, QImage> pictureOf;
    for (const SFilterInfo& row : std::as_const(filters->Rows)) {
        const int index = row.Icon + 18 * (row.Id / 1000);
        expected.insert(index);
        pictureOf.insert(row.Id, IconImage(icons->at(index)));
    }
    // ... and the category buttons of the filter and profile choosers their cells: all (0, 0),
    // my profiles (1, 0), marks (0, 1) and edit (0, 3); the profile chooser takes edit straight
    // from the strip for its button and in list order for its icons, so both rows hold it.
    for (int index : {0, 1, 18, 3 * 18, 4 * 18})
        expected.insert(index);
    QCOMPARE(FilledCells(*icons), expected);

    // Every filter looks different from every other, except logo and mask, which share a column.
    const QList<int> ids = pictureOf.keys();
    for (int a : ids) {
        for (int b : ids) {
            if (a < b && !(a == 1010 && b == 1020))
                QVERIFY2(pictureOf[a] != pictureOf[b], qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
        }
    }
}

void TestImageCache::formatIconsFollowTheCatalogue()
{
    CFormatsEnum* formats = CFormatsEnum::GetInstance();
    formats->GenerateList();
    CImageCache* cache = CImageCache::GetInstance();
    for (int size : {32, 64}) {
        QScopedPointer<QList<QIcon>> icons(cache->GetIcons(QStringLiteral("Icons-Formats-%1.png").arg(size), false, size));
        QCOMPARE(icons->size(), 10);
        // Every index the catalogue uses, and 0 for the keep-format row of Step 3.
        QSet<int> used{0};
        for (const SFormatRecord& row : std::as_const(formats->Rows))
            used.insert(row.Icon);
        for (int index : std::as_const(used))
            QVERIFY2(index >= 0 && index < 10, qPrintable(QString::number(index)));
        QCOMPARE(FilledCells(*icons), used);
        QSet<QByteArray> distinct;
        for (const QIcon& icon : *icons) {
            const QImage image = IconImage(icon);
            distinct.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
        }
        QCOMPARE(distinct.size(), 10);
    }
}

void TestImageCache::frameIconsOneForEveryStyle()
{
    // One row per frame kind: shape 6, grunge 6, picture 4, vintage 9 styles.
    const int styles[4] = {6, 6, 4, 9};
    for (int scale : {1, 2}) {
        const QImage strip(scale == 1 ? QStringLiteral(":/Icons-Frames.png") : QStringLiteral(":/Icons-Frames@2x.png"));
        const int side = 32 * scale;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 9; ++column) {
                const bool filled = HasInk(strip.copy(column * side, row * side, side, side));
                QVERIFY2(filled == (column < styles[row]), qPrintable(QStringLiteral("row %1 column %2").arg(row).arg(column)));
            }
        }
    }
}

void TestImageCache::cutsSingleTiles_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QSize>("size");

    QTest::newRow("second settings tab") << ":/Settings.png" << 1 << 1 << 0 << QSize(32, 32);
    QTest::newRow("help of the toolbar @2x") << ":/Icons-WizardSteps@2x.png" << 1 << 4 << 0 << QSize(64, 64);
    QTest::newRow("redo @2x") << ":/Icons-Minimal-Light@2x.png" << 2 << 1 << 1 << QSize(32, 32);
    QTest::newRow("third social tile") << ":/Icons-Social.png" << 1 << 2 << 0 << QSize(48, 48);
    QTest::newRow("beyond the strip") << ":/Icons-Social.png" << 1 << 3 << 0 << QSize();
    QTest::newRow("row beyond the strip") << ":/Icons-Minimal-Light.png" << 2 << 0 << 2 << QSize();
    QTest::newRow("missing strip") << ":/No-Such.png" << 1 << 0 << 0 << QSize();
}

void TestImageCache::cutsSingleTiles()
{
    QFETCH(QString, resource);
    QFETCH(int, rows);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QSize, size);

    const QImage strip(resource);
    const QPixmap tile = StripTile(strip, rows, column, row);
    QCOMPARE(tile.size(), size.isValid() ? size : QSize(0, 0));
    if (!tile.isNull())
        QVERIFY(tile.toImage().convertToFormat(QImage::Format_ARGB32)
                == strip.copy(column * size.width(), row * size.height(), size.width(), size.height()).convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(TestImageCache)
#include "tst_imagecache.moc"
