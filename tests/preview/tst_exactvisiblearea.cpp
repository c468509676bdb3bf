// The exact visible area of a zoom beyond the working copy: the very pixels of the full-size
// result the view shows, made with no more work than the area needs. A resize is shown laid
// on the darkened photo; where its result covers the whole area, the darkened photo is not read.
#include "PreviewTestPhotos.h"
#include "engine/visible/ImageCache.h"
#include "engine/ImageManager.h"
#include "engine/formats/PhotoSnapshot.h"
#include "preview/DimmedBackdrop.h"
#include "preview/ExactVisibleArea.h"
#include "preview/ViewPicture.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace PreviewTest;

class TestExactVisibleArea : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString photo;   // 2000 x 1500
    const QList<SFilterRecord> halved{Filter(FilterId::Resize, {50, 50, 1, 0, 1, 0})};

    // The full-size result as the background's render makes it: the resized photo laid in the
    // middle of the darkened photo.
    Magick::Image FullSize(SImageProperties& facts) const
    {
        CImageManager engine;
        engine.SetPreviewMode(true);
        Magick::Image dimmed;
        if (!engine.Read(photo) || !DimmedBackdrop::Make(engine.Image(), dimmed))
            return Magick::Image();
        facts = engine.GetImageInfo();
        for (const SFilterRecord& record : halved)
            if (!engine.ApplyFilter(record))
                return Magick::Image();
        return DimmedBackdrop::Place(engine.Image(), dimmed) ? dimmed : Magick::Image();
    }

    // The view's request for the area at 100 % of the halved photo.
    SPreviewRequest Job(const QRect& area) const
    {
        SPreviewRequest job;
        job.Path = photo;
        job.Filters = halved;
        job.Viewport = area.size();
        job.Zoom = 100;
        job.FitZoom = 20;
        return job;
    }

private slots:
    void initTestCase()
    {
        SetUpEngine();
        QVERIFY(dir.isValid());
        photo = dir.filePath("photo.jpg");
        QVERIFY(MakePhoto(photo, 2000, 1500));
    }

    void darkenedPhotoReadOnlyWhereItShows_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("backdrops");
        // The resized result, 1000 x 750, lies at (500, 375) on the 2000 x 1500 photo.
        QTest::newRow("inside the resized result") << QRect(800, 600, 400, 300) << 0;
        QTest::newRow("at its very edges") << QRect(500, 375, 1000, 750) << 0;
        QTest::newRow("across its edge") << QRect(300, 200, 400, 300) << 1;
        QTest::newRow("beside it") << QRect(0, 0, 400, 300) << 1;
    }

    void darkenedPhotoReadOnlyWhereItShows()
    {
        QFETCH(QRect, area);
        QFETCH(int, backdrops);
        SImageProperties facts;
        const Magick::Image full = FullSize(facts);
        QVERIFY(full.isValid());
        const QSize size(int(full.columns()), int(full.rows()));
        QCOMPARE(size, QSize(2000, 1500));
        const SPreviewRequest job = Job(area);
        const int before = DimmedBackdrop::Made();
        const SViewPicture made = ExactVisibleArea::Make(
            job, facts, size, size, area.topLeft(), ExactVisibleArea::VisibleOnly, [] { return true; },
            [] { return false; }, nullptr);
        QVERIFY(!made.Picture.isNull());
        QCOMPARE(made.Area, area);
        QVERIFY2(made.Picture == ViewPicture::Convert(full, area), "the area is not the full-size result's");
        QCOMPARE(DimmedBackdrop::Made() - before, backdrops);
    }

    // Before the decode cache has the photo, a JPEG's area is decoded from its file: the check,
    // the header, the filters' part and the darkened photo's part (made on a thread of its own)
    // all come from one read of it.
    void fileReadOncePerRender_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::newRow("the resized result alone") << QRect(800, 600, 400, 300);
        QTest::newRow("with the darkened photo") << QRect(300, 200, 400, 300);
    }

    void fileReadOncePerRender()
    {
        QFETCH(QRect, area);
        SImageProperties facts;
        const Magick::Image full = FullSize(facts);
        QVERIFY(full.isValid());
        const QSize size(int(full.columns()), int(full.rows()));
        CIMImageCache::GetInstance()->Clear();
        const QByteArray name = QFile::encodeName(photo);
        std::atomic<int> reads{0};
        PhotoSnapshot::SetReadHookForTests([&](const QByteArray& file, int piece) {
            if (file == name && piece == 0)
                ++reads;
        });
        const auto unhook = qScopeGuard([] { PhotoSnapshot::SetReadHookForTests({}); });
        const SPreviewRequest job = Job(area);
        const SViewPicture made = ExactVisibleArea::Make(
            job, facts, size, size, area.topLeft(), ExactVisibleArea::VisibleOnly, [] { return false; },
            [] { return false; }, nullptr);
        QVERIFY(!made.Picture.isNull());
        QVERIFY2(made.Picture == ViewPicture::Convert(full, area), "the area is not the full-size result's");
        QCOMPARE(reads.load(), 1);
    }
};

QTEST_MAIN(TestExactVisibleArea)
#include "tst_exactvisiblearea.moc"
