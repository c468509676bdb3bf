// Sixteen engine objects on sixteen threads, as a batch with many workers runs them: each reads,
// resizes, watermarks, frames and writes photos at the same time as the others, and every
// output must be the picture that one object alone makes of the same photo.
#include "ImageManagerTestSupport.h"
#include "engine/marks/Fonts.h"
#include "engine/formats/PixelAccess.h"

#include <QFontDatabase>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>

using namespace ImageManagerTest;

namespace {

QList<SFilterRecord> Filters()
{
    SFilterRecord resize;
    resize.Id = FilterId::Resize;
    resize.Active = true;
    resize.Values[0] = 240; resize.Values[1] = 180; resize.Values[2] = 1;
    resize.ValueCount = 6;

    SFilterRecord text;
    text.Id = FilterId::Text;
    text.Active = true;
    text.Values[1] = 8; text.Values[2] = 4; text.Values[3] = 4;
    text.Values[9] = 6;
    text.Values[14] = double(qRgb(250, 240, 10));
    text.Values[16] = 30;
    text.Values[18] = 1; text.Values[19] = double(qRgb(0, 0, 0)); text.Values[21] = 1;
    text.Values[4] = 20;
    text.ValueCount = 32;
    text.Texts[0] = QStringLiteral("[Filename] [ImageDimensions] [CameraModel]");
    text.Texts[1] = QStringLiteral("Arial");
    text.TextCount = 3;

    SFilterRecord frame;
    frame.Id = FilterId::PictureFrame;
    frame.Active = true;
    frame.Values[0] = 1;
    frame.Values[1] = double(qRgb(255, 255, 255));
    frame.ValueCount = 4;
    return {resize, text, frame};
}

bool Process(CImageManager& manager, const QString& photo, const QString& out)
{
    if (!manager.Read(photo))
        return false;
    for (const SFilterRecord& record : Filters())
        if (!manager.ApplyFilter(record))
            return false;
    return manager.Write(out);
}

QByteArray Pixels(const QString& path)
{
    Magick::Image image = ReadBack(path);
    if (!image.isValid() || image.columns() == 0)
        return QByteArray();
    return PixelAccess::Read(image);
}

}

class TestImageManagerThreads : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QStringList photos;
    QStringList formats = {"png", "tif", "jpg"};
    QHash<QString, QByteArray> expected;   // photo index and format -> pixels

private slots:
    void initTestCase()
    {
        SetUpEngine();
        QVERIFY(dir.isValid());
        const QString fonts = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
        QVERIFY(QFontDatabase::addApplicationFont(fonts + QStringLiteral("LiberationSans-Regular.ttf")) >= 0);
        SetupFonts();
        ResetOptions();
        MagickSetup::SetThreadLimit(1);   // as a batch with several workers sets it

        photos = QStringList{TestSupport::dataFile("camera/sony-hx5v-gps.jpg"),
                             TestSupport::dataFile("camera/kodak-dc280-no-iso.jpg"),
                             TestSupport::dataFile("camera/olympus-c3000.jpg"),
                             TestSupport::dataFile("other/alpha-dice.png")};
        CImageManager alone;
        for (int p = 0; p < photos.size(); ++p) {
            for (const QString& format : formats) {
                const QString out = dir.filePath(QString("alone-%1.%2").arg(p).arg(format));
                QVERIFY2(Process(alone, photos[p], out), qPrintable(photos[p]));
                expected.insert(QString("%1.%2").arg(p).arg(format), Pixels(out));
                QVERIFY(!expected.value(QString("%1.%2").arg(p).arg(format)).isEmpty());
            }
        }
    }
    void cleanupTestCase() { MagickSetup::SetThreadLimit(0); }

    void sixteenObjectsAtOnce()
    {
        constexpr int workers = 16;
        std::atomic<int> failures{0};
        auto work = [&](int worker) {
            CImageManager manager;
            for (int i = 0; i < 3; ++i) {
                const int p = (worker + i) % int(photos.size());
                const QString format = formats[(worker + i) % int(formats.size())];
                const QString out = dir.filePath(QString("w%1-%2.%3").arg(worker).arg(i).arg(format));
                if (!Process(manager, photos[p], out)) {
                    qWarning() << "failed" << photos[p] << out;
                    ++failures;
                } else if (Pixels(out) != expected.value(QString("%1.%2").arg(p).arg(format))) {
                    qWarning() << "different pixels" << photos[p] << out;
                    ++failures;
                }
            }
        };
        QList<QThread*> threads;
        for (int w = 0; w < workers; ++w)
            threads << QThread::create(work, w);
        RunAll(threads);
        QCOMPARE(failures.load(), 0);
    }
};

QTEST_MAIN(TestImageManagerThreads)
#include "tst_imagemanager_threads.moc"
