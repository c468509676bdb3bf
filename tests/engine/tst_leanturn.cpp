#include "FilterTestImages.h"
#include "ImageManagerTestSupport.h"
#include "engine/formats/LeanTurn.h"

#include <QtTest>
#include <QTemporaryDir>

#include <cstring>
#include <vector>

using namespace FilterTest;

namespace {

// A 7 × 5 photo with 16-bit samples that all differ and a page offset (the turns move it).
Magick::Image Synthetic(int orientation, bool alpha)
{
    const int w = 7;
    const int h = 5;
    const int channels = alpha ? 4 : 3;
    std::vector<quint16> samples;
    for (int i = 0; i < w * h * channels; ++i)
        samples.push_back(quint16(1000 + i * 977));
    Magick::Image image;
    image.read(size_t(w), size_t(h), alpha ? "RGBA" : "RGB", MagickCore::ShortPixel, samples.data());
    image.page(Magick::Geometry(20, 30, 3, 4));
    image.orientation(Magick::OrientationType(orientation));
    image.attribute("comment", "kept");
    return image;
}

Magick::Image Load(const QString& source, int orientation)
{
    if (source == QLatin1String("rgb16"))
        return Synthetic(orientation, false);
    if (source == QLatin1String("rgba16"))
        return Synthetic(orientation, true);
    Magick::Image image;
    image.read(TestSupport::dataFile(source).toStdString());
    return image;
}

QMap<QString, QString> Properties(MagickCore::Image* image)
{
    QMap<QString, QString> all;
    MagickCore::ResetImagePropertyIterator(image);
    while (const char* name = MagickCore::GetNextImageProperty(image))
        all.insert(name, QString::fromUtf8(MagickCore::GetImageProperty(image, name)));
    return all;
}

// Every stored sample (opacity too) and the attributes a turn sets or copies.
void CompareImages(Magick::Image expected, Magick::Image actual)
{
    MagickCore::Image* e = expected.image();
    MagickCore::Image* a = actual.image();
    QCOMPARE(a->columns, e->columns);
    QCOMPARE(a->rows, e->rows);
    QCOMPARE(a->page.width, e->page.width);
    QCOMPARE(a->page.height, e->page.height);
    QCOMPARE(a->page.x, e->page.x);
    QCOMPARE(a->page.y, e->page.y);
    QCOMPARE(int(a->type), int(e->type));
    QCOMPARE(int(a->orientation), int(e->orientation));
    QCOMPARE(int(a->storage_class), int(e->storage_class));
    QCOMPARE(int(a->colorspace), int(e->colorspace));
    QCOMPARE(int(a->matte), int(e->matte));
    QCOMPARE(int(a->taint), int(e->taint));
    QCOMPARE(a->depth, e->depth);
    QCOMPARE(Properties(a), Properties(e));
    QCOMPARE(ImageManagerTest::Profiles(a), ImageManagerTest::Profiles(e));
    const size_t count = e->columns * e->rows;
    const MagickCore::PixelPacket* pe = expected.getConstPixels(0, 0, e->columns, e->rows);
    const MagickCore::PixelPacket* pa = actual.getConstPixels(0, 0, a->columns, a->rows);
    QVERIFY(pe && pa);
    QVERIFY(std::memcmp(pe, pa, count * sizeof(MagickCore::PixelPacket)) == 0);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The memory-saving quarter turn must give exactly what the filter's own turn gives.
class TestLeanTurn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ImageManagerTest::SetUpEngine();
        ImageManagerTest::ResetOptions();
    }

    void sameAsFilterTurn_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("lean");
        for (const char* kind : {"landscape", "portrait"})
            for (int o = 2; o <= 8; ++o)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(kind).arg(o)))
                    << QStringLiteral("orientation/orient%1-%2.jpg").arg(o).arg(QLatin1String(kind)) << 0
                    << true;
        for (int o = 2; o <= 8; ++o)
            QTest::newRow(qPrintable(QStringLiteral("16-bit %1").arg(o))) << "rgb16" << o << true;
        // Mirrors and the half turn move alpha with the rest in place.
        for (int o = 2; o <= 4; ++o)
            QTest::newRow(qPrintable(QStringLiteral("16-bit alpha %1").arg(o))) << "rgba16" << o << true;
        // Nothing to turn, or a quarter turn with alpha (no memory to save): the photo stays
        // for the filter.
        QTest::newRow("16-bit alpha 6") << "rgba16" << 6 << false;
        QTest::newRow("16-bit alpha 7") << "rgba16" << 7 << false;
        QTest::newRow("16-bit 1") << "rgb16" << 1 << false;
        QTest::newRow("16-bit none") << "rgb16" << 0 << false;
    }
    void sameAsFilterTurn()
    {
        QFETCH(QString, source);
        QFETCH(int, orientation);
        QFETCH(bool, lean);
        Magick::Image expected = Load(source, orientation);
        QVERIFY(Run(expected, Record(FilterId::AutoRotate, {})));

        Magick::Image actual = Load(source, orientation);
        const Magick::Image untouched = Load(source, orientation);
        QCOMPARE(LeanTurn::AutoRotate(actual), lean);
        if (!lean) {
            CompareImages(untouched, actual);
            QVERIFY(Run(actual, Record(FilterId::AutoRotate, {})));
        }
        CompareImages(expected, actual);
    }

    void sharedPhotoLeftToFilter()
    {
        // Another holder keeps the pixels: releasing ours would save nothing.
        Magick::Image photo = Synthetic(6, false);
        const Magick::Image other = photo;
        const Magick::Image untouched = Synthetic(6, false);
        QVERIFY(!LeanTurn::AutoRotate(photo));
        CompareImages(untouched, photo);
        CompareImages(untouched, other);
    }

    void engineWritesSameFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("landscape 6") << "orient6-landscape";
        QTest::newRow("portrait 8") << "orient8-portrait";
        QTest::newRow("portrait 5") << "orient5-portrait";
        QTest::newRow("portrait 3") << "orient3-portrait";
        QTest::newRow("landscape 2") << "orient2-landscape";
    }
    void engineWritesSameFile()
    {
        QFETCH(QString, name);
        const QString photo = TestSupport::dataFile(QStringLiteral("orientation/%1.jpg").arg(name));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const SFilterRecord record = Record(FilterId::AutoRotate, {});

        // The batch's read turns the photo the lean way; an Auto Rotate after it has nothing
        // left to do, as in the set-ups made before photos were read upright.
        CImageManager batch;
        QVERIFY(batch.Read(photo));
        QVERIFY(batch.ApplyFilter(record));
        QVERIFY(batch.Write(dir.filePath("batch.jpg")));

        CImageManager plain;
        QVERIFY(plain.Read(photo));
        QVERIFY(plain.Write(dir.filePath("plain.jpg")));

        const QByteArray written = ReadAll(dir.filePath("batch.jpg"));
        QVERIFY(!written.isEmpty());
        QVERIFY(written == ReadAll(dir.filePath("plain.jpg")));
    }
};

QTEST_GUILESS_MAIN(TestLeanTurn)
#include "tst_leanturn.moc"
