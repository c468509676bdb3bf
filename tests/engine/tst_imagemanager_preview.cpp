#include "ImageManagerTestSupport.h"
#include "engine/visible/ImageCache.h"
#include "engine/formats/PixelAccess.h"

#include <QtTest>
#include <QThread>
#include <atomic>

using namespace ImageManagerTest;

namespace {

QStringList traces;
void CaptureTrace(QtMsgType, const QMessageLogContext&, const QString& text) { traces << text; }

// Records reports; optionally asks for an abort at the first one.
class Receiver : public CProgressReceiver
{
public:
    explicit Receiver(bool abort = false) : abortFirst(abort) {}
    void ShowStatus(SProgressStatus* status) override
    {
        ++reports;
        lastStatus = status;
        if (abortFirst)
            status->Abort = true;
    }
    std::atomic<int> reports{0};
    SProgressStatus* lastStatus = nullptr;
    bool abortFirst = false;
};

SFilterRecord ResizeRecord(int mode, double w, double h, double unit = 0)
{
    SFilterRecord r;
    r.Id = FilterId::Resize;
    r.Values[0] = w; r.Values[1] = h; r.Values[2] = 1; r.Values[3] = mode; r.Values[4] = unit;
    r.ValueCount = 6;
    r.Active = true;
    return r;
}

}

// Preview mode (cache, progress, checkerboard, scaling), reduced decoding and threads.
class TestImageManagerPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SetUpEngine();
    }
    void init() { ResetOptions(); CIMImageCache::GetInstance()->Clear(); }

    void secondPreviewReadHitsTheCache()
    {
        CImageManager first;
        first.SetPreviewMode(true);
        const QString photo = TestSupport::dataFile("camera/olympus-c3000.jpg");
        QVERIFY(first.Read(photo));
        QCOMPARE(CIMImageCache::GetInstance()->Key(), photo);

        CImageManager second;
        second.SetPreviewMode(true);
        traces.clear();
        QtMessageHandler old = qInstallMessageHandler(CaptureTrace);
        const bool ok = second.Read(photo);
        qInstallMessageHandler(old);
        QVERIFY(ok);
        QVERIFY(traces.join("\n").contains("- Cache hit"));
        const SImageProperties p = second.GetImageInfo();
        QCOMPARE(int(p.Width), 1280);
        QCOMPARE(p.DateTime, QString("2021:10:25 10:07:56"));
        QCOMPARE(p.Make, QString("OLYMPUS OPTICAL CO.,LTD"));
        QCOMPARE(p.Model, QString("C3000Z"));
        QCOMPARE(p.Exposure, QString("1/100 sec"));
        QCOMPARE(int(second.Image().columns()), 1280);
        QCOMPARE(QString::fromStdString(second.Image().attribute("EXIF:Model")), QString("C3000Z"));
        // The pixels are the decoded ones.
        QCOMPARE(PixelAccess::PixelAt(second.Image(), 50, 30), PixelAccess::PixelAt(first.Image(), 50, 30));
    }

    void abortedPreviewReadIsNeitherKeptNorCached()
    {
        // A newer preview request aborts the decode part-way: the rows not decoded yet would
        // stay black, and a cached copy would show them black on every later preview.
        CImageManager manager;
        manager.SetPreviewMode(true);
        const QString photo = TestSupport::dataFile("camera/iphone5-gps-orient3.jpg");
        manager.Status().Abort = true;
        QVERIFY(!manager.Read(photo));
        QCOMPARE(CIMImageCache::GetInstance()->Key(), QString());
        QVERIFY(!manager.Image().isValid());
        // The next request reads the photo whole.
        manager.Status().Abort = false;
        QVERIFY(manager.Read(photo));
        QCOMPARE(CIMImageCache::GetInstance()->Key(), photo);
    }

    void batchReadsNeverUseTheCache()
    {
        CImageManager preview;
        preview.SetPreviewMode(true);
        const QString photo = TestSupport::dataFile("camera/olympus-c3000.jpg");
        QVERIFY(preview.Read(photo));
        CImageManager batch;
        traces.clear();
        QtMessageHandler old = qInstallMessageHandler(CaptureTrace);
        QVERIFY(batch.Read(photo));
        qInstallMessageHandler(old);
        QVERIFY(!traces.join("\n").contains("Cache hit"));
    }

    void greyPhotoIsNotCached()
    {
        QTemporaryDir dir;
        Magick::Image grey(Magick::Geometry(20, 10), Magick::Color("gray40"));
        grey.type(Magick::GrayscaleType);
        grey.write(Encoded(dir.filePath("grey.jpg")).constData());
        CImageManager manager;
        manager.SetPreviewMode(true);
        QVERIFY(manager.Read(TestSupport::dataFile("camera/olympus-c3000.jpg")));
        QVERIFY(!CIMImageCache::GetInstance()->Key().isEmpty());
        QVERIFY(manager.Read(dir.filePath("grey.jpg")));
        QCOMPARE(CIMImageCache::GetInstance()->Key(), QString());
    }

    // A zoom's visible area is read from the photo while the cache still copies it in (up to a
    // second for 50 MP), with the pixels the cache gives once it holds the photo.
    void areasAreReadWhileThePhotoIsCopiedIn()
    {
        CIMImageCache* cache = CIMImageCache::GetInstance();
        const QString path = QStringLiteral("/photos/being-copied.jpg");
        Magick::Image photo;
        photo.size(Magick::Geometry(6000, 4000));
        photo.read("gradient:#ff8000-#0040c0");
        photo.rotate(30);
        photo.crop(Magick::Geometry(6000, 4000, 500, 500));
        photo.repage();
        const QRect area(2900, 1700, 800, 600);
        bool readDuringCopy = false;
        Magick::Image early;
        int earlyWidth = 0;
        // The reader may get no processor while a copy runs on a busy machine: a few tries.
        for (int attempt = 0; attempt < 10 && !readDuringCopy; ++attempt) {
            cache->Clear();
            std::atomic<bool> started{false};
            std::atomic<bool> written{false};
            QThread* reader = QThread::create([&] {
                started = true;
                while (!written) {
                    Magick::Image part;
                    SImageProperties properties;
                    if (cache->CheckAndLoadArea(path, area, part, properties)) {
                        // The cache does not hold the photo whole yet.
                        if (cache->Key().isEmpty()) {
                            readDuringCopy = true;
                            early = part;
                            earlyWidth = int(properties.Width);
                        }
                        return;
                    }
                }
            });
            reader->start();
            QTRY_VERIFY(started);
            cache->Write(path, photo, SImageProperties());
            written = true;
            QVERIFY(reader->wait(60000));
            delete reader;
        }
        QVERIFY2(readDuringCopy, "no part was read while the photo was copied in");
        QCOMPARE(earlyWidth, 6000);
        QCOMPARE(cache->Key(), path);
        Magick::Image later;
        SImageProperties properties;
        QVERIFY(cache->CheckAndLoadArea(path, area, later, properties));
        QCOMPARE(PixelAccess::Read(early, "RGBA"), PixelAccess::Read(later, "RGBA"));
        // A part reaching outside the photo is refused.
        QVERIFY(!cache->CheckAndLoadArea(path, QRect(5500, 3500, 800, 600), later, properties));
    }

    void orientationZeroReadsOneAfterAHit()
    {
        const QString photo = TestSupport::dataFile("orientation/orient0-landscape.jpg");
        CImageManager manager;
        manager.SetPreviewMode(true);
        QVERIFY(manager.Read(photo));
        QCOMPARE(manager.GetImageInfo().Orientation, 0);
        QVERIFY(manager.Read(photo));
        QCOMPARE(manager.GetImageInfo().Orientation, 1);
    }

    void scaleRoundsHalfUp()
    {
        CImageManager manager;
        manager.SetImage(Magick::Image(Magick::Geometry(101, 75), Magick::Color("red")));
        QVERIFY(manager.Scale(50));
        QCOMPARE(int(manager.Image().columns()), 51);
        QCOMPARE(int(manager.Image().rows()), 38);
        CImageManager empty;
        QVERIFY(!empty.Scale(50));
    }

    void checkerboard()
    {
        CImageManager manager;
        QVERIFY(manager.Read(TestSupport::dataFile("camera/olympus-c3000.jpg")));
        const QRgb before = PixelAccess::PixelAt(manager.Image(), 10, 10);
        QVERIFY(manager.DrawCheckerboard());
        QCOMPARE(PixelAccess::PixelAt(manager.Image(), 10, 10), before);

        QVERIFY(manager.Read(TestSupport::dataFile("other/alpha-dice.png")));
        QCOMPARE(qAlpha(PixelAccess::PixelAt(manager.Image(), 0, 0)), 0);
        QVERIFY(manager.DrawCheckerboard());
        QCOMPARE(int(manager.Image().columns()), 200);
        // The transparent corner now shows the board, opaque.
        QCOMPARE(qAlpha(PixelAccess::PixelAt(manager.Image(), 0, 0)), 255);
    }

    // Only pixels that let something through need the board: an alpha channel alone does not.
    void checkerboardOnlyUnderSeeThroughPixels_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<bool>("boardShows");
        QTest::newRow("alpha channel, every pixel opaque") << 255 << false;
        QTest::newRow("every pixel barely see-through") << 254 << true;
        QTest::newRow("every pixel half see-through") << 128 << true;
    }
    void checkerboardOnlyUnderSeeThroughPixels()
    {
        QFETCH(int, alpha);
        QFETCH(bool, boardShows);
        CImageManager manager;
        Magick::Image picture = PixelAccess::Filled(64, 48, qRgba(20, 180, 40, alpha));
        picture.matte(true);
        manager.SetImage(picture);
        QVERIFY(manager.DrawCheckerboard());
        QCOMPARE(QSize(int(manager.Image().columns()), int(manager.Image().rows())), QSize(64, 48));
        const QRgb after = PixelAccess::PixelAt(manager.Image(), 3, 3);
        QCOMPARE(qAlpha(after), 255);
        if (!boardShows)
            QCOMPARE(after, qRgba(20, 180, 40, 255));
        else if (alpha == 128)
            QVERIFY2(qRed(after) > 60 && qBlue(after) > 60, qPrintable(QString::number(after, 16)));
    }

    void toImageCutsAnOpaqueRectangle()
    {
        CImageManager manager;
        manager.SetImage(PixelAccess::Filled(30, 20, qRgba(10, 200, 30, 128)));
        const QImage cut = manager.ToImage(QRect(5, 5, 10, 4));
        QCOMPARE(cut.size(), QSize(10, 4));
        QCOMPARE(cut.pixel(0, 0), qRgb(10, 200, 30));
        QVERIFY(manager.ToImage(QRect(25, 15, 10, 10)).isNull());   // outside the image
    }

    void progressReachesTheObjectsOwnReceiver()
    {
        Receiver mine, other;
        CImageManager a, b;
        a.SetPreviewMode(true);
        b.SetPreviewMode(true);
        a.SetProgressReceiver(&mine);
        b.SetProgressReceiver(&other);
        a.SetImage(Magick::Image(Magick::Geometry(400, 300), Magick::Color("red")));
        QVERIFY(a.ApplyFilter(ResizeRecord(0, 200, 150)));
        QVERIFY(mine.reports > 0);
        QCOMPARE(other.reports.load(), 0);
        QCOMPARE(mine.lastStatus, &a.Status());
        QVERIFY(a.Status().Percent > 0 && a.Status().Percent <= 100);
    }

    void abortFailsTheRunningFilter()
    {
        Receiver aborter(true);
        CImageManager manager;
        manager.SetPreviewMode(true);
        manager.SetProgressReceiver(&aborter);
        manager.SetImage(Magick::Image(Magick::Geometry(400, 300), Magick::Color("red")));
        QVERIFY(!manager.ApplyFilter(ResizeRecord(0, 200, 150)));
        // The abort stays until the owner clears it: one that came between two filters stops
        // the next one too.
        aborter.abortFirst = false;
        manager.SetImage(Magick::Image(Magick::Geometry(400, 300), Magick::Color("red")));
        QVERIFY(!manager.ApplyFilter(ResizeRecord(0, 200, 150)));
        manager.Status().Abort = false;
        manager.SetImage(Magick::Image(Magick::Geometry(400, 300), Magick::Color("red")));
        QVERIFY(manager.ApplyFilter(ResizeRecord(0, 200, 150)));
    }

    void copiesReportToTheirOwnStatus()
    {
        Receiver first, second;
        CImageManager a;
        a.SetPreviewMode(true);
        a.SetProgressReceiver(&first);
        a.SetImage(Magick::Image(Magick::Geometry(200, 100), Magick::Color("red")));
        CImageManager* b = new CImageManager(a);
        b->SetProgressReceiver(&second);
        QVERIFY(b->Scale(50));
        QCOMPARE(second.lastStatus, &b->Status());
        delete b;
        QVERIFY(a.Scale(50));
        QCOMPARE(first.lastStatus, &a.Status());
    }

    // ---- reduced decoding for a batch that shrinks JPEGs
    void reducedDecodePlans_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<int>>("ids");   // filter ids before the Resize
        QTest::addColumn<SFilterRecord>("resize");
        QTest::addColumn<QSize>("hint");       // empty: no reduced decode
        const SFilterRecord width400 = ResizeRecord(1, 400, 0);
        const QString camera = "camera/olympus-c3000.jpg";   // 1280x960
        QTest::newRow("width 400 of 1280x960") << camera << QList<int>{} << width400 << QSize(400, 300);
        QTest::newRow("percent 25") << camera << QList<int>{} << ResizeRecord(0, 25, 25, 1) << QSize(320, 240);
        QTest::newRow("shrinks less than twofold") << camera << QList<int>{} << ResizeRecord(1, 1000, 0) << QSize();
        QTest::newRow("a watermark first") << camera << QList<int>{int(FilterId::Text)} << width400 << QSize();
        QTest::newRow("turned by auto rotate") << "orientation/orient6-landscape.jpg" << QList<int>{int(FilterId::AutoRotate)}
            << ResizeRecord(1, 600, 0) << QSize(400, 600);
        QTest::newRow("not a JPEG") << "other/alpha-dice.png" << QList<int>{} << ResizeRecord(1, 50, 0) << QSize();
    }
    void reducedDecodePlans()
    {
        QFETCH(QString, file);
        QFETCH(QList<int>, ids);
        QFETCH(SFilterRecord, resize);
        QFETCH(QSize, hint);
        QList<SFilterRecord> list;
        for (int id : ids) {
            SFilterRecord r;
            r.Id = id;
            r.Active = true;
            list << r;
        }
        list << resize;
        SReducedDecode plan;
        const bool planned = CImageManager::PlanReducedDecode(TestSupport::dataFile(file), list, plan);
        QCOMPARE(planned, hint.isValid());
        if (planned) {
            QCOMPARE(plan.Hint, hint);
            QCOMPARE(plan.ResizeIndex, ids.size());
        }
    }

    void reducedDecodeGivesTheSamePicture()
    {
        const QString photo = TestSupport::dataFile("orientation/orient6-landscape.jpg");
        QList<SFilterRecord> list;
        SFilterRecord turn;
        turn.Id = FilterId::AutoRotate;
        turn.Active = true;
        list << turn << ResizeRecord(1, 450, 0);

        CImageManager full;
        QVERIFY(full.Read(photo));
        for (const SFilterRecord& r : list)
            QVERIFY(full.ApplyFilter(r));

        SReducedDecode plan;
        QVERIFY(CImageManager::PlanReducedDecode(photo, list, plan));
        CImageManager fast;
        fast.SetReducedDecode(plan);
        QVERIFY(fast.Read(photo));
        QVERIFY(fast.Image().columns() < 1200);   // decoded smaller than the stored 1200x1800
        QCOMPARE(int(fast.GetImageInfo().Width), 1800);   // as it is shown
        list[plan.ResizeIndex] = plan.Resize;
        for (const SFilterRecord& r : list)
            QVERIFY(fast.ApplyFilter(r));

        QCOMPARE(int(fast.Image().columns()), int(full.Image().columns()));
        QCOMPARE(int(fast.Image().rows()), int(full.Image().rows()));
        QCOMPARE(int(full.Image().columns()), 450);
        const QByteArray a = PixelAccess::Read(full.Image(), "RGB");
        const QByteArray b = PixelAccess::Read(fast.Image(), "RGB");
        double squared = 0;
        for (int i = 0; i < a.size(); ++i) {
            const double d = double(uchar(a[i])) - double(uchar(b[i]));
            squared += d * d;
        }
        const double mse = squared / a.size();
        const double psnr = mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
        QVERIFY2(psnr >= 40, qPrintable(QString::number(psnr)));
    }

    // ---- several engine objects at once
    void objectsOnThreads()
    {
        QTemporaryDir dir;
        QStringList photos;
        for (const char* file : {"camera/olympus-c3000.jpg", "camera/sony-hx5v-gps.jpg",
                                 "camera/kodak-dc280-no-iso.jpg", "other/alpha-dice.png"})
            photos << TestSupport::dataFile(file);
        const QList<int> widths = {1280, 730, 1760};   // of the first three, read as previews
        std::atomic<int> failures{0};
        auto work = [&](int worker) {
            CImageManager manager;
            for (int round = 0; round < 3; ++round) {
                for (int i = 0; i < photos.size(); ++i) {
                    const QString photo = photos[(i + worker) % photos.size()];
                    const QString out = dir.filePath(QString("w%1-%2-%3.%4").arg(worker).arg(round).arg(i)
                                                         .arg(i % 2 ? "png" : "jpg"));
                    if (!manager.Read(photo) || !manager.ApplyFilter(ResizeRecord(1, 50, 0))
                        || !manager.Write(out)) {
                        qWarning() << "failed" << photo << out;
                        ++failures;
                    }
                    CImageManager check;
                    if (!check.ReadProperties(out) || check.GetImageInfo().Width != 50) {
                        qWarning() << "wrong result" << out << check.GetImageInfo().Width;
                        ++failures;
                    }
                }
            }
        };
        auto preview = [&](int worker) {
            CImageManager manager;
            manager.SetPreviewMode(true);
            for (int round = 0; round < 12; ++round) {
                const QString photo = photos[(round + worker) % 3];
                const int width = widths[(round + worker) % 3];
                if (!manager.Read(photo) || manager.GetImageInfo().Width != width
                    || int(manager.Image().columns()) != width) {
                    qWarning() << "preview" << photo << manager.GetImageInfo().Width;
                    ++failures;
                }
            }
        };
        QList<QThread*> threads;
        for (int w = 0; w < 4; ++w)
            threads << QThread::create(work, w);
        for (int w = 0; w < 2; ++w)
            threads << QThread::create(preview, w);
        RunAll(threads);
        QCOMPARE(failures.load(), 0);
    }
};

QTEST_GUILESS_MAIN(TestImageManagerPreview)
#include "tst_imagemanager_preview.moc"
