#include "engine/MagickSetup.h"
#include "engine/formats/PixelAccess.h"
#include "engine/formats/RawDecoder.h"
#include "support/MadePhotos.h"
#include "support/TestSupport.h"

#include <Magick++.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

namespace {

QString raw(const QString& name) { return TestSupport::dataFile("raw/" + name); }
QString bad(const QString& name) { return TestSupport::dataFile("bad/" + name); }

QByteArray PixelHash(const SRawRequest& request)
{
    if (!request.Pixels)
        return QByteArray();
    const qsizetype bytes = qsizetype(request.Width) * request.Height * request.Channels;
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(request.Pixels), bytes),
        QCryptographicHash::Sha1);
}

int DecodeOnce(SRawRequest& request, RawProgressFn callback = nullptr)
{
    CRawDecoder decoder;
    decoder.SetProgressCallback(callback);
    return decoder.Decode(request);
}

// Records every progress call and answers false at one chosen point.
struct ProgressLog
{
    QList<int> seen;
    int stopAt = -1;
};

bool LogProgress(int done, int total, void* user)
{
    auto* log = static_cast<ProgressLog*>(user);
    if (total != 100)
        return false;
    log->seen << done;
    return done != log->stopAt;
}

void SetZone(const char* zone)
{
    if (zone)
        setenv("TZ", zone, 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace

class TestRawDecoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(MagickSetup::Initialize());
        QVERIFY(made.isValid());
        const QByteArray plain = TestSupport::madeJpeg(300, 300);
        truncatedJpeg = made.filePath("truncated.jpg");
        QVERIFY(TestSupport::writeFile(truncatedJpeg, plain.left(plain.size() / 2)));
    }

    void decodesEachFixture_data();
    void decodesEachFixture();
    void identifyOnlyLeavesPixelsNull();
    void dateDoesNotFollowTheTimeZone_data();
    void dateDoesNotFollowTheTimeZone();
    void optionsChangeTheResult_data();
    void optionsChangeTheResult();
    void progressPointsAndCancel_data();
    void progressPointsAndCancel();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void truncatedFileFailsCleanly_data();
    void truncatedFileFailsCleanly();
    void decodesOnThreadsAtOnce();
    void buildsOpaqueImage();
    void monochromeIsReplicated();

private:
    QTemporaryDir made;
    QString truncatedJpeg;   // a JPEG cut off halfway, made here
};

void TestRawDecoder::decodesEachFixture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rawWidth");
    QTest::addColumn<int>("rawHeight");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("date");

    QTest::newRow("lossy DNG") << "dng-lossy-canon-6d.dng" << 1224 << 816 << 1224 << 816 << "Canon"
                               << "EOS 6D" << "2019:06:06 07:29:51";
    QTest::newRow("CRW") << "crw-canon-s40.crw" << 2312 << 1720 << 2312 << 1720
                         << "Canon" << "PowerShot S40" << "2021:03:26 21:14:52";
    // Non-square pixels: the output is stretched wider than the sensor.
    QTest::newRow("KDC") << "kdc-nonsquare-pixels.kdc" << 848 << 976 << 1301 << 976 << "Kodak"
                         << "DC120" << "1994:01:02 16:00:18";
    // Recognised by its byte size alone; it carries no date.
    QTest::newRow("headerless raw") << "headerless-kodak-c330.raw" << 1216 << 912 << 1216
                                    << 912 << "Kodak" << "C330" << "";
}

void TestRawDecoder::decodesEachFixture()
{
    QFETCH(QString, file);
    QFETCH(int, rawWidth);
    QFETCH(int, rawHeight);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, make);
    QFETCH(QString, model);
    QFETCH(QString, date);

    SRawRequest request;
    request.FileName = raw(file);
    QCOMPARE(DecodeOnce(request), int(CRawDecoder::Done));
    QCOMPARE(request.RawWidth, rawWidth);
    QCOMPARE(request.RawHeight, rawHeight);
    QCOMPARE(request.Width, width);
    QCOMPARE(request.Height, height);
    QCOMPARE(int(request.Channels), 3);
    QCOMPARE(request.Make, make);
    QCOMPARE(request.Model, model);
    QCOMPARE(request.DateTime, date);
    QVERIFY(request.Pixels);

    // A real picture, not a black frame.
    const size_t bytes = size_t(width) * height * 3;
    uint64_t sum = 0;
    for (size_t i = 0; i < bytes; ++i)
        sum += request.Pixels[i];
    QVERIFY2(sum / bytes > 5, qPrintable(QString("mean %1").arg(sum / bytes)));

    Magick::Image image;
    QVERIFY(RawRequestToImage(request, image));
    QCOMPARE(int(image.columns()), width);
    QCOMPARE(int(image.rows()), height);
    QVERIFY(image.matte());
    const QRgb first = PixelAccess::PixelAt(image, 0, 0);
    QCOMPARE(qAlpha(first), 255);
    QCOMPARE(qRed(first), int(request.Pixels[0]));
    QCOMPARE(qGreen(first), int(request.Pixels[1]));
    QCOMPARE(qBlue(first), int(request.Pixels[2]));
    request.ReleasePixels();
    QVERIFY(!request.Pixels);
}

void TestRawDecoder::identifyOnlyLeavesPixelsNull()
{
    SRawRequest request;
    request.FileName = raw("kdc-nonsquare-pixels.kdc");
    request.IdentifyOnly = true;
    ProgressLog log;
    request.ProgressUser = &log;
    QCOMPARE(DecodeOnce(request, &LogProgress), int(CRawDecoder::Done));
    QVERIFY(!request.Pixels);
    QCOMPARE(request.RawWidth, 848);
    QCOMPARE(request.RawHeight, 976);
    QCOMPARE(request.Width, 0);
    QCOMPARE(request.Make, QString("Kodak"));
    QCOMPARE(request.DateTime, QString("1994:01:02 16:00:18"));
    QVERIFY(log.seen.isEmpty());

    // A header without image data still identifies.
    SRawRequest header;
    header.FileName = bad("crw-header-only.crw");
    header.IdentifyOnly = true;
    QCOMPARE(DecodeOnce(header), int(CRawDecoder::Done));
    QCOMPARE(header.Model, QString("EOS 300D"));
    QCOMPARE(header.RawWidth, 3088);
    QVERIFY(header.DateTime.startsWith("2003:11:10 "));
}

void TestRawDecoder::dateDoesNotFollowTheTimeZone_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("EXIF date") << raw("dng-lossy-canon-6d.dng");
    QTest::newRow("CIFF clock") << raw("crw-canon-s40.crw");
    QTest::newRow("Kodak IFD") << raw("kdc-nonsquare-pixels.kdc");
}

void TestRawDecoder::dateDoesNotFollowTheTimeZone()
{
    QFETCH(QString, file);
    const QByteArray saved = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    QStringList dates;
    for (const char* zone : {"UTC", "America/New_York", "Asia/Kolkata"}) {
        SetZone(zone);
        SRawRequest request;
        request.FileName = file;
        request.IdentifyOnly = true;
        QCOMPARE(DecodeOnce(request), int(CRawDecoder::Done));
        dates << request.DateTime;
    }
    SetZone(hadZone ? saved.constData() : nullptr);
    QVERIFY(!dates[0].isEmpty());
    QCOMPARE(dates[1], dates[0]);
    QCOMPARE(dates[2], dates[0]);
}

void TestRawDecoder::optionsChangeTheResult_data()
{
    // Options as "white balance, highlight, demosaic"; each row compares two decodes.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("second");
    QTest::addColumn<bool>("same");
    // The DNG carries the camera's white balance; its pixels are already demosaiced.
    const QString dng = "dng-lossy-canon-6d.dng";
    const QString bayer = "kdc-nonsquare-pixels.kdc";
    QTest::newRow("deterministic") << dng << QList<int>{0, 0, 0} << QList<int>{0, 0, 0} << true;
    QTest::newRow("camera vs automatic WB") << dng << QList<int>{0, 0, 0} << QList<int>{1, 0, 0} << false;
    QTest::newRow("camera vs no WB") << dng << QList<int>{0, 0, 0} << QList<int>{2, 0, 0} << false;
    QTest::newRow("automatic vs no WB") << dng << QList<int>{1, 0, 0} << QList<int>{2, 0, 0} << false;
    QTest::newRow("clip vs unclipped") << dng << QList<int>{0, 0, 0} << QList<int>{0, 1, 0} << false;
    QTest::newRow("clip vs rebuild") << dng << QList<int>{0, 0, 0} << QList<int>{0, 5, 0} << false;
    QTest::newRow("default vs bilinear") << bayer << QList<int>{0, 0, 0} << QList<int>{0, 0, 1} << false;
    QTest::newRow("bilinear vs VNG") << bayer << QList<int>{0, 0, 1} << QList<int>{0, 0, 2} << false;
    QTest::newRow("VNG vs PPG") << bayer << QList<int>{0, 0, 2} << QList<int>{0, 0, 3} << false;
    QTest::newRow("default is AHD") << bayer << QList<int>{0, 0, 0} << QList<int>{0, 0, 4} << true;
}

void TestRawDecoder::optionsChangeTheResult()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, second);
    QFETCH(bool, same);
    auto decode = [&](const QList<int>& options) {
        SRawRequest request;
        request.FileName = raw(file);
        request.WhiteBalance = options[0];
        request.Highlight = options[1];
        request.Demosaic = options[2];
        const int rc = DecodeOnce(request);
        const QByteArray hash = rc == CRawDecoder::Done ? PixelHash(request) : QByteArray();
        request.ReleasePixels();
        return hash;
    };
    const QByteArray a = decode(first);
    const QByteArray b = decode(second);
    QVERIFY(!a.isEmpty());
    QVERIFY(!b.isEmpty());
    QCOMPARE(a == b, same);
}

void TestRawDecoder::progressPointsAndCancel_data()
{
    QTest::addColumn<int>("stopAt");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("seen");
    QTest::newRow("runs through") << -1 << int(CRawDecoder::Done) << QList<int>{30, 70, 95};
    QTest::newRow("cancel at 30") << 30 << int(CRawDecoder::Cancelled) << QList<int>{30};
    QTest::newRow("cancel at 70") << 70 << int(CRawDecoder::Cancelled) << QList<int>{30, 70};
    QTest::newRow("cancel at 95") << 95 << int(CRawDecoder::Cancelled) << QList<int>{30, 70, 95};
}

void TestRawDecoder::progressPointsAndCancel()
{
    QFETCH(int, stopAt);
    QFETCH(int, result);
    QFETCH(QList<int>, seen);
    // The KDC also passes the stretch to square pixels.
    for (const QString& file : {raw("headerless-kodak-c330.raw"), raw("kdc-nonsquare-pixels.kdc")}) {
        ProgressLog log;
        log.stopAt = stopAt;
        SRawRequest request;
        request.FileName = file;
        request.ProgressUser = &log;
        QCOMPARE(DecodeOnce(request, &LogProgress), result);
        QCOMPARE(log.seen, seen);
        QCOMPARE(request.Pixels != nullptr, result == CRawDecoder::Done);
        request.ReleasePixels();
    }
}

void TestRawDecoder::refusesBadFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("identifyOnly");
    QTest::newRow("JPEG named .nef") << bad("jpeg-named.nef") << false;
    QTest::newRow("JPEG named .nef, identify") << bad("jpeg-named.nef") << true;
    QTest::newRow("header-only CRW") << bad("crw-header-only.crw") << false;
    QTest::newRow("JPEG XL DNG") << bad("dng-jpegxl.dng") << true;
    QTest::newRow("truncated JPEG") << truncatedJpeg << false;
    QTest::newRow("missing") << made.filePath("no-such-file.CRW") << true;
    QTest::newRow("folder") << made.path() << true;
    QTest::newRow("empty name") << QString() << true;
    QTest::newRow("overlong name") << QString(600, QChar('a')) + ".CRW" << true;
}

void TestRawDecoder::refusesBadFiles()
{
    QFETCH(QString, file);
    QFETCH(bool, identifyOnly);
    SRawRequest request;
    request.FileName = file;
    request.IdentifyOnly = identifyOnly;
    QCOMPARE(DecodeOnce(request), int(CRawDecoder::Failed));
    QVERIFY(!request.Pixels);
    QCOMPARE(request.Width, 0);
    Magick::Image image;
    QVERIFY(!RawRequestToImage(request, image));
}

void TestRawDecoder::truncatedFileFailsCleanly_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("keepPercent");
    QTest::newRow("CRW, half") << "crw-canon-s40.crw" << 50;
    QTest::newRow("DNG, half") << "dng-lossy-canon-6d.dng" << 50;
    QTest::newRow("DNG, tenth") << "dng-lossy-canon-6d.dng" << 10;
    QTest::newRow("headerless, half") << "headerless-kodak-c330.raw" << 50;
    QTest::newRow("KDC, 80%") << "kdc-nonsquare-pixels.kdc" << 80;
}

void TestRawDecoder::truncatedFileFailsCleanly()
{
    QFETCH(QString, file);
    QFETCH(int, keepPercent);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile source(raw(file));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    const QString cut = dir.filePath(file);
    QFile out(cut);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes.left(bytes.size() * keepPercent / 100));
    out.close();

    // Either refused or decoded to the full size; never a crash or a short buffer.
    SRawRequest request;
    request.FileName = cut;
    const int rc = DecodeOnce(request);
    QVERIFY(rc == CRawDecoder::Done || rc == CRawDecoder::Failed);
    if (rc == CRawDecoder::Done) {
        QVERIFY(request.Pixels);
        QVERIFY(request.Width > 0 && request.Height > 0);
    } else {
        QVERIFY(!request.Pixels);
    }
    request.ReleasePixels();
}

void TestRawDecoder::decodesOnThreadsAtOnce()
{
    const QStringList files = {raw("dng-lossy-canon-6d.dng"), raw("kdc-nonsquare-pixels.kdc"),
                               raw("headerless-kodak-c330.raw"), raw("crw-canon-s40.crw")};
    QList<QByteArray> alone;
    for (const QString& file : files) {
        SRawRequest request;
        request.FileName = file;
        QCOMPARE(DecodeOnce(request), int(CRawDecoder::Done));
        alone << PixelHash(request);
        request.ReleasePixels();
    }

    // Each file twice, all at once; every thread builds its image as well.
    const int count = int(files.size()) * 2;
    std::vector<QByteArray> hashes(count);
    std::vector<int> results(count, -1);
    std::vector<QSize> sizes(count);
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([&, i] {
            SRawRequest request;
            request.FileName = files[i % files.size()];
            results[i] = DecodeOnce(request);
            hashes[i] = PixelHash(request);
            Magick::Image image;
            if (RawRequestToImage(request, image))
                sizes[i] = QSize(int(image.columns()), int(image.rows()));
            request.ReleasePixels();
        });
    }
    for (std::thread& t : threads)
        t.join();
    for (int i = 0; i < count; ++i) {
        QCOMPARE(results[i], int(CRawDecoder::Done));
        QCOMPARE(hashes[i], alone[i % files.size()]);
        QVERIFY(!sizes[i].isEmpty());
    }
}

void TestRawDecoder::buildsOpaqueImage()
{
    // A 2x2 RGB buffer keeps its exact samples.
    const uint8_t samples[12] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30};
    SRawRequest request;
    request.Pixels = static_cast<uint8_t*>(std::malloc(sizeof samples));
    memcpy(request.Pixels, samples, sizeof samples);
    request.Width = 2;
    request.Height = 2;
    request.Channels = 3;
    Magick::Image image;
    QVERIFY(RawRequestToImage(request, image));
    QCOMPARE(image.type(), Magick::TrueColorMatteType);
    QCOMPARE(PixelAccess::PixelAt(image, 0, 0), qRgba(255, 0, 0, 255));
    QCOMPARE(PixelAccess::PixelAt(image, 1, 0), qRgba(0, 255, 0, 255));
    QCOMPARE(PixelAccess::PixelAt(image, 0, 1), qRgba(0, 0, 255, 255));
    QCOMPARE(PixelAccess::PixelAt(image, 1, 1), qRgba(10, 20, 30, 255));
    request.ReleasePixels();
}

void TestRawDecoder::monochromeIsReplicated()
{
    // One sample per pixel must not be read as three.
    const uint8_t samples[6] = {0, 50, 100, 150, 200, 255};
    SRawRequest request;
    request.Pixels = static_cast<uint8_t*>(std::malloc(sizeof samples));
    memcpy(request.Pixels, samples, sizeof samples);
    request.Width = 3;
    request.Height = 2;
    request.Channels = 1;
    Magick::Image image;
    QVERIFY(RawRequestToImage(request, image));
    QCOMPARE(int(image.columns()), 3);
    QCOMPARE(int(image.rows()), 2);
    for (int i = 0; i < 6; ++i) {
        const int v = samples[i];
        QCOMPARE(PixelAccess::PixelAt(image, i % 3, i / 3), qRgba(v, v, v, 255));
    }
    request.ReleasePixels();
}

QTEST_GUILESS_MAIN(TestRawDecoder)
#include "tst_rawdecoder.moc"
