// What a filter needs of the batch's pixel memory, against what it really holds: each filter
// runs on a real photo through the engine's dispatch while the pixel allocator counts the
// pictures held at once, and the estimate the batch reserves must cover that peak. Frame
// pictures that the frame cache keeps for the next photo are taken from the batch's budget
// while it runs, and a photo that does not fit beside them goes first.
#include "FilterTestImages.h"

#include "engine/filters/FilterResultSize.h"
#include "engine/frames/FrameDrawingCache.h"
#include "engine/MagickSetup.h"
#include "engine/memory/PixelBudget.h"
#include "engine/memory/PixelLimits.h"
#include "engine/memory/PixelMemory.h"
#include "model/FilterRecord.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <malloc.h>
#include <thread>

using namespace FilterTest;

namespace {

constexpr double White = 4294967295.0;
constexpr double Black = 4278190080.0;

// A photo as a JPEG decodes: opaque RGB, no opacity channel.
Magick::Image Photo(int width, int height)
{
    Magick::Image photo(Magick::Geometry(size_t(width), size_t(height)), Magick::Color("#3070b0"));
    photo.matte(false);
    photo.type(Magick::TrueColorType);
    return photo;
}

// Bytes the C library has handed out and not taken back (the pixel allocator's blocks too).
qint64 HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// The most bytes handed out at once while work runs, beyond those handed out before it: looked
// at every half millisecond from a thread of its own (an encoder holds its memory throughout).
qint64 HeapPeakDuring(const std::function<void()>& work)
{
    const qint64 before = HeapInUse();
    std::atomic<bool> done{false};
    std::atomic<qint64> most{before};
    std::thread watch([&] {
        while (!done.load()) {
            most = std::max(most.load(), HeapInUse());
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
    work();
    most = std::max(most.load(), HeapInUse());
    done = true;
    watch.join();
    return most.load() - before;
}

SFilterRecord PictureFrame(int style, bool transparent = false)
{
    return Record(FilterId::PictureFrame, {double(style), White, transparent ? 1.0 : 0.0, 0});
}

}

class TestFilterMemory : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        // The batch's engine counts pictures through its own allocator.
        PixelMemory::Install();
        QVERIFY(MagickSetup::Initialize());
        QVERIFY(dir.isValid());
        QImage mask(600, 400, QImage::Format_RGB32);
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                mask.setPixel(x, y, qRgb(x * 255 / 600, x * 255 / 600, x * 255 / 600));
        QVERIFY(mask.save(dir.filePath("mask.png")));
        // A mask as an editor saves a grey picture: one grey channel in its file.
        Magick::Image grey(Magick::Geometry(600, 400), Magick::Color("gray40"));
        grey.type(Magick::GrayscaleType);
        grey.write(QFile::encodeName(dir.filePath("grey-mask.png")).toStdString());
    }

    void estimateCoversWhatTheFilterHolds_data()
    {
        QTest::addColumn<SFilterRecord>("record");
        QTest::addColumn<QSize>("photo");
        const QSize landscape(1600, 1200), portrait(1200, 1600);
        // The frames hold the photo, the part their window keeps, the frame picture fitted to
        // the result and the canvas; the cut-out frames the photo's opaque copy and a canvas.
        QTest::newRow("picture frame, widest") << PictureFrame(0) << landscape;
        QTest::newRow("picture frame, portrait") << PictureFrame(1) << portrait;
        QTest::newRow("picture frame, transparent") << PictureFrame(2, true) << landscape;
        QTest::newRow("vintage frame, largest")
            << Record(FilterId::VintageFrame, {5, White, 0, 0}) << landscape;
        QTest::newRow("vintage frame, portrait")
            << Record(FilterId::VintageFrame, {0, White, 0, 0}) << portrait;
        QTest::newRow("shape frame") << Record(FilterId::ShapeFrame, {0, White, 0, 0, 0}) << landscape;
        QTest::newRow("shape frame, blurred, portrait")
            << Record(FilterId::ShapeFrame, {2, White, 1, 0, 0}) << portrait;
        QTest::newRow("grunge frame") << Record(FilterId::GrungeFrame, {0, White, 0, 0}) << landscape;
        QTest::newRow("grunge frame, portrait") << Record(FilterId::GrungeFrame, {3, White, 0, 0}) << portrait;
        QTest::newRow("mask") << Record(FilterId::Mask, {1, 0}, {"@MASK@", "@MASK@"}) << landscape;
        QTest::newRow("mask, grey picture") << Record(FilterId::Mask, {1, 0}, {"@GREYMASK@", "@GREYMASK@"}) << landscape;
        QTest::newRow("mask, grey picture turned for a portrait")
            << Record(FilterId::Mask, {1, 0}, {"@GREYMASK@", "@GREYMASK@"}) << portrait;
        QTest::newRow("shadow") << Record(FilterId::Shadow, {50, 8, Black, 0}) << landscape;
        QTest::newRow("shadow on white") << Record(FilterId::Shadow, {50, 8, Black, 1}) << landscape;
        QTest::newRow("raise") << Record(FilterId::Raise, {20, 1}) << landscape;
        QTest::newRow("border") << Record(FilterId::SimpleBorder, {100, 100, 100, 100, 0, White, 1}) << landscape;
        QTest::newRow("crop") << Record(FilterId::Crop, {15, 15, 70, 70, 1}) << landscape;
        QTest::newRow("resize") << Record(FilterId::Resize, {70, 70, 1, 0, 1, 0}) << landscape;
        QTest::newRow("rotate 30") << Record(FilterId::Rotate, {30, 0}) << landscape;
        QTest::newRow("rotate 90") << Record(FilterId::Rotate, {90, 0}) << landscape;
    }
    void estimateCoversWhatTheFilterHolds()
    {
        QFETCH(SFilterRecord, record);
        QFETCH(QSize, photo);
        for (QString& text : record.Texts) {
            text.replace("@MASK@", dir.filePath("mask.png"));
            text.replace("@GREYMASK@", dir.filePath("grey-mask.png"));
        }
        FrameDrawingCache::Clear();
        Magick::Image image = Photo(photo.width(), photo.height());
        const qint64 decoded = PixelLimits::PictureBytes(photo.width(), photo.height());
        const qint64 estimate = FilterResultSize::PeakBytes({record}, photo.width(), photo.height(), decoded);

        CImageFilters filters;
        // Blocks kept from earlier rows would serve smaller pictures with their larger size.
        PixelMemory::ReleaseKept();
        PixelMemory::ResetPeak();
        const qint64 before = PixelMemory::LiveBytes();
        QVERIFY(Run(filters, image, record));
        // The photo was decoded before: it is in the estimate, and live here.
        const qint64 held = PixelMemory::PeakLiveBytes() - before + decoded;

        QVERIFY2(held <= estimate, qPrintable(QStringLiteral("held %1 KiB at once, the estimate is %2 KiB")
                                                  .arg(held >> 10).arg(estimate >> 10)));
        FrameDrawingCache::Clear();
    }

    // A GIF's picture keeps a colour index: the first result made of it is made with an index
    // and then turned to full colour, both held at once, beside the picture.
    void paletteEstimateCoversWhatTheFilterHolds_data()
    {
        QTest::addColumn<SFilterRecord>("record");
        QTest::addColumn<bool>("palette");
        const SFilterRecord enlarge = Record(FilterId::Resize, {200, 200, 0, 0, 1, 0});
        QTest::newRow("enlarged") << enlarge << true;
        QTest::newRow("enlarged, counted as full colour") << enlarge << false;
        QTest::newRow("rotate 90") << Record(FilterId::Rotate, {90, 0}) << true;
        QTest::newRow("border") << Record(FilterId::SimpleBorder, {100, 100, 100, 100, 0, White, 1}) << true;
    }
    void paletteEstimateCoversWhatTheFilterHolds()
    {
        QFETCH(SFilterRecord, record);
        QFETCH(bool, palette);
        const QString path = dir.filePath("palette.gif");
        Magick::Image written(Magick::Geometry(800, 600), Magick::Color("orange"));
        written.write(QFile::encodeName(path).toStdString());
        Magick::Image image(QFile::encodeName(path).toStdString());
        QCOMPARE(image.classType(), Magick::PseudoClass);
        const qint64 picture = PixelLimits::PictureBytes(800, 600);
        const qint64 decoded = picture + picture / 4;
        const qint64 estimate = FilterResultSize::PeakBytes({record}, 800, 600, decoded, QString(), palette);

        PixelMemory::ReleaseKept();
        PixelMemory::ResetPeak();
        const qint64 before = PixelMemory::LiveBytes();
        QVERIFY(Run(image, record));
        const qint64 held = PixelMemory::PeakLiveBytes() - before + decoded;
        const bool covered = held <= estimate;
        // Counted as a full-colour picture, the enlarged palette picture is held beyond it.
        QVERIFY2(covered == palette, qPrintable(QStringLiteral("held %1 KiB at once, the estimate is %2 KiB")
                                                     .arg(held >> 10).arg(estimate >> 10)));
    }

    // Written as a JPEG, a result is held beside its encoder's memory, which keeps every
    // coefficient of the picture: the photo's share counts both. The PNG writer works row by row.
    void writeIsCounted_data()
    {
        QTest::addColumn<QList<SFilterRecord>>("records");
        QTest::addColumn<QString>("coder");
        const QList<SFilterRecord> turned{Record(FilterId::Rotate, {30, 0})};
        QTest::newRow("rotate 30, JPEG") << turned << "JPEG";
        QTest::newRow("no filter, JPEG") << QList<SFilterRecord>{} << "JPEG";
        QTest::newRow("resize, JPEG") << QList<SFilterRecord>{Record(FilterId::Resize, {70, 70, 1, 0, 1, 0})} << "JPEG";
        QTest::newRow("rotate 30, PNG") << turned << "PNG";
    }
    void writeIsCounted()
    {
        QFETCH(QList<SFilterRecord>, records);
        QFETCH(QString, coder);
        const QSize photo(1600, 1200);
        Magick::Image image = Photo(photo.width(), photo.height());
        const qint64 decoded = PixelLimits::PictureBytes(photo.width(), photo.height());
        const qint64 estimate = FilterResultSize::PeakBytes(records, photo.width(), photo.height(), decoded, coder);
        for (const SFilterRecord& record : records)
            QVERIFY(Run(image, record));
        const qint64 result = PixelLimits::PictureBytes(qint64(image.columns()), qint64(image.rows()));

        image.depth(8);
        image.quality(90);
        image.magick(coder.toStdString());
        Magick::Blob written;
        const qint64 encoder = HeapPeakDuring([&] { image.write(&written); });
        QVERIFY(written.length() > 0);
        QVERIFY2(result + encoder <= estimate,
                 qPrintable(QStringLiteral("the result and its encoder held %1 KiB, the estimate is %2 KiB")
                                .arg((result + encoder) >> 10).arg(estimate >> 10)));
    }

    // The frame picture kept for the next photo is taken from the budget; one that does not
    // fit beside the photos' shares is not kept; a photo that does not fit empties the cache.
    void keptFramePicturesCountInTheBudget()
    {
        const SFilterRecord frame = PictureFrame(0);
        const QSize photo(1600, 1200);
        const qint64 need = FilterResultSize::PeakBytes({frame}, photo.width(), photo.height(),
                                                        PixelLimits::PictureBytes(photo.width(), photo.height()));
        CPixelBudget budget(3 * need);
        budget.SetReclaim([] { FrameDrawingCache::Clear(); });
        FrameDrawingCache::ChargeTo(&budget);
        const auto end = qScopeGuard([] { FrameDrawingCache::ChargeTo(nullptr); });

        CImageFilters filters;
        QCOMPARE(budget.Acquire(need, nullptr), CPixelBudget::EGrant::Granted);
        Magick::Image image = Photo(photo.width(), photo.height());
        QVERIFY(Run(filters, image, frame));
        QCOMPARE(FrameDrawingCache::Count(), 1);
        QVERIFY(FrameDrawingCache::HeldBytes() > 0);
        QCOMPARE(budget.InUse(), need + FrameDrawingCache::HeldBytes());
        budget.Release(need);

        // Two photos' shares leave no room beside them for the kept picture: the second one
        // is granted at once, the picture goes.
        QCOMPARE(budget.Acquire(need, nullptr), CPixelBudget::EGrant::Granted);
        QCOMPARE(budget.Acquire(need * 2, nullptr), CPixelBudget::EGrant::Granted);
        QCOMPARE(FrameDrawingCache::Count(), 0);
        QCOMPARE(budget.InUse(), 3 * need);

        // Nor is a picture kept that does not fit now.
        Magick::Image next = Photo(photo.width() + 8, photo.height());
        QVERIFY(Run(filters, next, frame));
        QCOMPARE(FrameDrawingCache::Count(), 0);
        QCOMPARE(budget.InUse(), 3 * need);
        budget.Release(3 * need);

        // Once the batch ends the cache keeps its pictures for itself again.
        FrameDrawingCache::ChargeTo(nullptr);
        QVERIFY(Run(filters, next, frame));
        QCOMPARE(FrameDrawingCache::Count(), 1);
        QCOMPARE(budget.InUse(), qint64(0));
    }
};

QTEST_GUILESS_MAIN(TestFilterMemory)
#include "tst_filter_memory.moc"
