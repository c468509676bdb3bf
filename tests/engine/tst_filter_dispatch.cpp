#include "FilterTestImages.h"
#include "support/TestSupport.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace FilterTest;

// The dispatch, its failure handling and the overlay loader.
class TestFilterDispatch : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString writeOverlay(const QString& name, QRgb argb, int width = 4, int height = 2)
    {
        Magick::Image image = Solid(width, height, argb);
        const QString path = dir.filePath(name);
        image.write(path.toStdString());
        return path;
    }

private slots:
    void initTestCase()
    {
        Magick::InitializeMagick(nullptr);
        QVERIFY(dir.isValid());
    }

    void constructionStartsEmpty()
    {
        const CImageFilters filters;
        QVERIFY(filters.Target == nullptr);
        QCOMPARE(int(filters.LogoCache.columns()), 0);
        QCOMPARE(int(filters.MaskCache.columns()), 0);
        QVERIFY(filters.MaskCacheKey.isEmpty());
        QCOMPARE(filters.ShapeStyle, -1);
        QCOMPARE(filters.GrungeStyle, -1);
        QCOMPARE(filters.PictureStyle, -1);
        QCOMPARE(filters.VintageStyle, -1);
        QCOMPARE(int(filters.ShapeBlurred), 0);
        QVERIFY(filters.Path.isEmpty());
    }

    void noTargetOrEmptyImageFails()
    {
        CImageFilters filters;
        filters.Record = Record(FilterId::Rotate, {90, 0});
        QVERIFY(!filters.Apply());
        Magick::Image empty;
        filters.Target = &empty;
        QVERIFY(!filters.Apply());
    }

    void unknownIdFailsAndLeavesThePhoto_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("zero") << 0;
        QTest::newRow("between frames and raise") << 2005;
        QTest::newRow("unused transform") << 5010;
        QTest::newRow("negative") << -1;
    }
    void unknownIdFailsAndLeavesThePhoto()
    {
        QFETCH(int, id);
        Magick::Image image = MarkerImage(6, 4);
        const QByteArray before = PixelAccess::Read(image);
        QVERIFY(!Run(image, Record(id, {90, 0, 0, 0, 0})));
        QCOMPARE(int(image.columns()), 6);
        QCOMPARE(PixelAccess::Read(image), before);
    }

    void failedFilterLeavesThePhotoUnchangedAndLogs()
    {
        // A rectangle wholly outside makes ImageMagick turn the photo into 1×1 and warn.
        Magick::Image image = MarkerImage(20, 10);
        const QByteArray before = PixelAccess::Read(image);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(
            QStringLiteral("CImageFilters::Apply\\. ! ImageFilters::Apply Error: .+")));
        QVERIFY(!Run(image, Record(FilterId::Crop, {-500, -500, 10, 10, 0})));
        QCOMPARE(int(image.columns()), 20);
        QCOMPARE(int(image.rows()), 10);
        QCOMPARE(PixelAccess::Read(image), before);
    }

    void successIsKeptInTheTarget()
    {
        Magick::Image image = MarkerImage(20, 10);
        Magick::Image other = image;   // shares pixels with the target until it changes
        QVERIFY(Run(image, Record(FilterId::Rotate, {90, 0})));
        QCOMPARE(int(image.columns()), 10);
        QCOMPARE(int(other.columns()), 20);
    }

    void loadImageTransparency_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<float>("percent");
        QTest::addColumn<int>("expected");
        QTest::newRow("0 %") << 200 << 0.0f << 200;
        QTest::newRow("10 % takes 25") << 200 << 10.0f << 175;
        QTest::newRow("33 % takes 84") << 255 << 33.0f << 171;
        QTest::newRow("50 % takes 127") << 255 << 50.0f << 128;
        QTest::newRow("100 % takes 255") << 255 << 100.0f << 0;
        QTest::newRow("floored at 0") << 50 << 30.0f << 0;
    }
    void loadImageTransparency()
    {
        QFETCH(int, alpha);
        QFETCH(float, percent);
        QFETCH(int, expected);
        const QString path = writeOverlay(QStringLiteral("alpha%1.png").arg(alpha), qRgba(10, 200, 30, alpha));
        CImageFilters filters;
        Magick::Image out;
        QVERIFY(filters.LoadImage(filters.LogoCache, out, filters.LogoCacheKey, path, true, percent));
        QVERIFY(out.matte());
        QCOMPARE(Hex(PixelAccess::PixelAt(out, 3, 1)), Hex(qRgba(10, 200, 30, expected)));
        // The cache keeps the file as read, not the transparency applied to one use of it.
        QCOMPARE(qAlpha(PixelAccess::PixelAt(filters.LogoCache, 0, 0)), alpha);
        Magick::Image plain;
        QVERIFY(filters.LoadImage(filters.LogoCache, plain, filters.LogoCacheKey, path, false, 100));
        QCOMPARE(qAlpha(PixelAccess::PixelAt(plain, 0, 0)), alpha);
    }

    void loadImageReadsASecondUseFromTheCache()
    {
        const QString path = writeOverlay(QStringLiteral("cached.png"), qRgba(1, 2, 3, 255));
        CImageFilters filters;
        Magick::Image out;
        QVERIFY(filters.LoadImage(filters.MaskCache, out, filters.MaskCacheKey, path, false, 0));
        QCOMPARE(filters.MaskCacheKey, path);
        QVERIFY(QFile::remove(path));
        Magick::Image again;
        QVERIFY(filters.LoadImage(filters.MaskCache, again, filters.MaskCacheKey, path, false, 0));
        QCOMPARE(PixelAccess::PixelAt(again, 0, 0), qRgba(1, 2, 3, 255));
    }

    void loadImageTakesNamesLiterally_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("brackets") << QStringLiteral("logo[1].png");
        QTest::newRow("percent") << QStringLiteral("logo%d.png");
        QTest::newRow("coder-like prefix") << QStringLiteral("png:logo.png");
        QTest::newRow("blank and accents") << QStringLiteral("logo é ü.png");
    }
    void loadImageTakesNamesLiterally()
    {
        QFETCH(QString, name);
        Magick::Image image = Solid(3, 2, qRgba(40, 50, 60, 255));
        image.magick("PNG");
        Magick::Blob blob;
        image.write(&blob);
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(static_cast<const char*>(blob.data()), qint64(blob.length()));
        f.close();
        CImageFilters filters;
        Magick::Image out;
        QVERIFY(filters.LoadImage(filters.LogoCache, out, filters.LogoCacheKey, f.fileName(), false, 0));
        QCOMPARE(Hex(PixelAccess::PixelAt(out, 2, 1)), Hex(qRgba(40, 50, 60, 255)));
    }

    void loadImageFailures()
    {
        CImageFilters filters;
        const QString good = writeOverlay(QStringLiteral("good.png"), qRgba(9, 9, 9, 255));
        Magick::Image out;
        QVERIFY(filters.LoadImage(filters.LogoCache, out, filters.LogoCacheKey, good, false, 0));

        // Missing: false, silently, and the cache keeps its entry.
        Magick::Image none;
        QVERIFY(!filters.LoadImage(filters.LogoCache, none, filters.LogoCacheKey,
                                   dir.filePath(QStringLiteral("missing.png")), false, 0));
        QCOMPARE(filters.LogoCacheKey, good);

        // Unreadable: the loader's message, false, cache unchanged.
        const QString junk = dir.filePath(QStringLiteral("junk.png"));
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("this is not a picture at all");
        f.close();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(
            "CImageFilters::LoadImage\\. An unknown error occured while loading the watermark image\\.$")));
        QVERIFY(!filters.LoadImage(filters.LogoCache, none, filters.LogoCacheKey, junk, false, 0));
        QCOMPARE(filters.LogoCacheKey, good);

        // A folder or an empty path is not a file.
        QVERIFY(!filters.LoadImage(filters.LogoCache, none, filters.LogoCacheKey, dir.path(), false, 0));
        QVERIFY(!filters.LoadImage(filters.LogoCache, none, filters.LogoCacheKey, QString(), false, 0));
    }

    void loadImageWarningStillUsesThePicture()
    {
        // A truncated JPEG reads with a warning; the picture read is used and cached.
        Magick::Image photo = MarkerImage(64, 64);
        photo.magick("JPEG");
        Magick::Blob blob;
        photo.write(&blob);
        const QString path = dir.filePath(QStringLiteral("truncated.jpg"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(static_cast<const char*>(blob.data()), qint64(blob.length() * 6 / 10));
        f.close();

        CImageFilters filters;
        Magick::Image out;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("CImageFilters::LoadImage\\. Warning: .+")));
        QVERIFY(filters.LoadImage(filters.LogoCache, out, filters.LogoCacheKey, path, false, 0));
        QCOMPARE(int(out.columns()), 64);
        QCOMPARE(filters.LogoCacheKey, path);
    }
};

QTEST_GUILESS_MAIN(TestFilterDispatch)
#include "tst_filter_dispatch.moc"
