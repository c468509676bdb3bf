// Filter results are known before they are made: a result over the pixel limits fails the
// filter at once, with its error line, and leaves the photo as it was. Values within the
// settings pages' ranges (a 30000 px border, a 1000-size text with 30000 px spacing and
// outline) used to run for minutes and fill tens of gigabytes of disk cache.
#include "FilterTestImages.h"
#include "engine/filters/FilterResultSize.h"
#include "engine/MagickSetup.h"
#include "engine/memory/PixelLimits.h"
#include "support/TestSupport.h"

#include <magick/resource_.h>

#include <QTemporaryDir>
#include <QtTest>

using FilterTest::Record;

namespace {

QStringList messages;

void Collect(QtMsgType, const QMessageLogContext&, const QString& text)
{
    messages.append(text);
}

// The text settings page's defaults: a 48-size line at the bottom centre, outline 1 px.
SFilterRecord TextRecord(const QString& text, double size, double spacing, double outline)
{
    SFilterRecord r = Record(FilterId::Text,
                             {1, 7, 0, 100, 0, spacing, 0, 0, 0, size, 0, 0, 0, 0,
                              double(qRgb(66, 205, 255)), 0, 20, 0, 1, double(qRgb(0, 0, 0)), 10,
                              outline, 0, double(qRgb(255, 255, 255)), 0, 10, 0,
                              double(qRgb(0, 0, 0)), 50, 15, 315, 5},
                             {text, QStringLiteral("Arial"), QString()});
    return r;
}

QByteArray Pixels(const Magick::Image& image)
{
    return PixelAccess::Read(image, "RGBA");
}

// Runs the record the way the engine does and reports whether it failed with its error line.
bool FailsWithErrorLine(CImageFilters& filters, Magick::Image& photo, const SFilterRecord& record)
{
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Collect);
    const bool ok = FilterTest::Run(filters, photo, record);
    qInstallMessageHandler(previous);
    return !ok && messages.join('\n').contains(QStringLiteral("ImageFilters::Apply Error"));
}

}

class TestFilterLimits : public QObject
{
    Q_OBJECT

    MagickCore::MagickSizeType area = 0;
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(MagickSetup::Initialize());
        area = MagickCore::GetMagickResourceLimit(MagickCore::AreaResource);
    }
    void cleanup() { MagickCore::SetMagickResourceLimit(MagickCore::AreaResource, area); }

    void resultSize_data()
    {
        QTest::addColumn<SFilterRecord>("record");
        QTest::addColumn<QSizeF>("photo");
        QTest::addColumn<QSizeF>("result");
        const QSizeF landscape(1200, 800), portrait(800, 1200);
        QTest::newRow("border 30000 px") << Record(FilterId::SimpleBorder, {30000, 30000, 30000, 30000, 0, 0, 0})
                                         << landscape << QSizeF(61200, 60800);
        QTest::newRow("border uniform takes the top") << Record(FilterId::SimpleBorder, {10, 0, 0, 0, 0, 0, 1})
                                                      << landscape << QSizeF(1220, 820);
        QTest::newRow("border 50 % of each side") << Record(FilterId::SimpleBorder, {50, 50, 25, 25, 1, 0, 0})
                                                  << landscape << QSizeF(1800, 1600);
        QTest::newRow("shadow sigma 10") << Record(FilterId::Shadow, {80, 10, 0, 0}) << landscape
                                         << QSizeF(1240, 840);
        QTest::newRow("shadow with a negative sigma") << Record(FilterId::Shadow, {80, -10, 0, 0})
                                                      << landscape << QSizeF(qInf(), qInf());
        QTest::newRow("picture frame 1, landscape") << Record(FilterId::PictureFrame, {0, 0, 0, 0})
                                                    << landscape << QSizeF(1666, 1290);
        QTest::newRow("picture frame 1, portrait") << Record(FilterId::PictureFrame, {0, 0, 0, 0})
                                                   << portrait << QSizeF(1290, 1666);
        QTest::newRow("random vintage frame: the largest") << Record(FilterId::VintageFrame, {0, 0, 0, 1})
                                                           << landscape << QSizeF(2033, 1355);
        QTest::newRow("frame style out of range") << Record(FilterId::PictureFrame, {9, 0, 0, 0})
                                                  << landscape << landscape;
        QTest::newRow("resize to 30000 x 30000") << Record(FilterId::Resize, {30000, 30000, 0, 0, 0, 0})
                                                 << landscape << QSizeF(30000, 30000);
        QTest::newRow("resize to half, keeping aspect") << Record(FilterId::Resize, {600, 600, 1, 0, 0, 0})
                                                        << landscape << QSizeF(600, 400);
        QTest::newRow("resize 400 % by width") << Record(FilterId::Resize, {400, 400, 1, 1, 1, 0})
                                               << landscape << QSizeF(4800, 3200);
        QTest::newRow("rotate 90") << Record(FilterId::Rotate, {90, 0}) << landscape << QSizeF(800, 1200);
        QTest::newRow("rotate -180") << Record(FilterId::Rotate, {-180, 0}) << landscape << landscape;
        // ImageMagick makes 1416 x 1416 and 1442 x 1294 of these.
        QTest::newRow("rotate 45") << Record(FilterId::Rotate, {45, 0}) << QSizeF(1000, 1000)
                                   << QSizeF(1417, 1417);
        QTest::newRow("rotate 30") << Record(FilterId::Rotate, {30, 0}) << landscape << QSizeF(1442, 1295);
        QTest::newRow("rotate only portrait, landscape photo") << Record(FilterId::Rotate, {45, 1})
                                                               << landscape << landscape;
        QTest::newRow("crop keeps part") << Record(FilterId::Crop, {0, 0, 50000, 50000, 0}) << landscape << landscape;
        QTest::newRow("text lays a picture on the photo") << TextRecord("x", 1000, 30000, 30000)
                                                          << landscape << landscape;
    }
    void resultSize()
    {
        QFETCH(SFilterRecord, record);
        QFETCH(QSizeF, photo);
        QFETCH(QSizeF, result);
        const FilterResultSize::SSize size = FilterResultSize::Of(record, photo.width(), photo.height());
        QCOMPARE(size.Width, result.width());
        QCOMPARE(size.Height, result.height());
    }

    // What the coming memory budget asks of a record: the bytes of its result.
    void resultBytes()
    {
        QCOMPARE(FilterResultSize::Bytes(Record(FilterId::SimpleBorder, {10, 0, 0, 0, 0, 0, 1}), 1200, 800),
                 qint64(1220) * 820 * 8);
        QCOMPARE(FilterResultSize::Bytes(Record(FilterId::Crop, {0, 0, 10, 10, 0}), 1200, 800),
                 qint64(1200) * 800 * 8);
        QCOMPARE(FilterResultSize::Bytes(Record(FilterId::Shadow, {80, -10, 0, 0}), 1200, 800),
                 std::numeric_limits<qint64>::max());
    }

    // A photo's peak while its records run in order: the picture in hand beside each result,
    // the decoded pages and copies beside them; inactive records do not count.
    void peakBytes_data()
    {
        QTest::addColumn<QList<SFilterRecord>>("records");
        QTest::addColumn<qint64>("decoded");
        QTest::addColumn<qint64>("peak");
        const qint64 photo = qint64(1200) * 800 * 8;
        SFilterRecord inactive = Record(FilterId::SimpleBorder, {100, 0, 0, 0, 0, 0, 1});
        inactive.Active = false;
        QTest::newRow("no filter: the decoded photo") << QList<SFilterRecord>{} << photo << photo;
        QTest::newRow("crop: photo and result") << QList<SFilterRecord>{Record(FilterId::Crop, {0, 0, 10, 10, 0})}
                                                << photo << 2 * photo;
        QTest::newRow("shrink, then border on the small one")
            << QList<SFilterRecord>{Record(FilterId::Resize, {600, 400, 0, 0, 0, 0}),
                                    Record(FilterId::SimpleBorder, {10, 0, 0, 0, 0, 0, 1})}
            << photo << photo + qint64(600) * 400 * 8;
        QTest::newRow("border, then shrink")
            << QList<SFilterRecord>{Record(FilterId::SimpleBorder, {10, 0, 0, 0, 0, 0, 1}),
                                    Record(FilterId::Resize, {600, 400, 0, 0, 0, 0})}
            << photo << photo + qint64(1220) * 820 * 8;
        QTest::newRow("inactive border") << QList<SFilterRecord>{inactive} << photo << photo;
        // ImageMagick's shadow holds three pictures of the result's size at once, beside the
        // photo and its copy with an opacity channel.
        QTest::newRow("shadow: copies of photo and result")
            << QList<SFilterRecord>{Record(FilterId::Shadow, {80, 10, 0, 0})} << photo
            << 2 * photo + 3 * qint64(1240) * 840 * 8;
        QTest::newRow("three more pages beside") << QList<SFilterRecord>{Record(FilterId::Crop, {0, 0, 10, 10, 0})}
                                                 << 4 * photo << 5 * photo;
        // Refused before it is made: the photo goes on without it.
        QTest::newRow("negative sigma, refused") << QList<SFilterRecord>{Record(FilterId::Shadow, {80, -10, 0, 0})}
                                                 << photo << photo;
        QTest::newRow("30000 px border, refused, then crop")
            << QList<SFilterRecord>{Record(FilterId::SimpleBorder, {30000, 30000, 30000, 30000, 0, 0, 0}),
                                    Record(FilterId::Crop, {0, 0, 10, 10, 0})}
            << photo << 2 * photo;
        QTest::newRow("more pages than a number holds") << QList<SFilterRecord>{Record(FilterId::Crop, {0, 0, 10, 10, 0})}
                                                        << std::numeric_limits<qint64>::max()
                                                        << std::numeric_limits<qint64>::max();
    }
    void peakBytes()
    {
        QFETCH(QList<SFilterRecord>, records);
        QFETCH(qint64, decoded);
        QFETCH(qint64, peak);
        QCOMPARE(FilterResultSize::PeakBytes(records, 1200, 800, decoded), peak);
    }

    // The machine's own limits: the cases of the report fail at once. (A text's outline and
    // spacing are held to ranges it draws quickly; tst_textwatermark checks those.)
    void overTheRealLimitsFailsAtOnce_data()
    {
        QTest::addColumn<SFilterRecord>("record");
        QTest::newRow("border 30000 px") << Record(FilterId::SimpleBorder, {30000, 30000, 30000, 30000, 0, 0, 0});
        QTest::newRow("resize to 30000 x 30000") << Record(FilterId::Resize, {30000, 30000, 0, 0, 0, 0});
        QTest::newRow("logo at 30000 %") << Record(FilterId::Logo, {4, 0, 0, 0, 0, 0, 30000, 0, 0, 0, 0, 0, 0, 0,
                                                                    0, 0, 0, 0, 0, 0},
                                                   {QStringLiteral("@LOGO@")});
    }
    void overTheRealLimitsFailsAtOnce()
    {
        QFETCH(SFilterRecord, record);
        if (record.Texts[0] == QLatin1String("@LOGO@")) {
            record.Texts[0] = dir.filePath("logo.png");
            FilterTest::Solid(400, 300, qRgb(200, 20, 20)).write(QFile::encodeName(record.Texts[0]).constData());
        }
        Magick::Image photo = FilterTest::MarkerImage(120, 80);
        const QByteArray before = Pixels(photo);
        CImageFilters filters;
        QVERIFY2(FailsWithErrorLine(filters, photo, record), qPrintable(messages.join('\n')));
        QCOMPARE(photo.columns(), size_t(120));
        QVERIFY(Pixels(photo) == before);
    }

    // With the limit lowered to 2 megapixels, a 1.2 megapixel photo stands for a 600
    // megapixel one: every filter that grows it past the limit fails, the others still run.
    void overTheLimitFailsAndWithinRuns_data()
    {
        QTest::addColumn<SFilterRecord>("record");
        QTest::addColumn<bool>("fits");
        QTest::newRow("picture frame") << Record(FilterId::PictureFrame, {0, 0, 0, 0}) << false;
        QTest::newRow("picture frame 3 (a narrow one)") << Record(FilterId::PictureFrame, {2, 0, 0, 0}) << true;
        QTest::newRow("random vintage frame") << Record(FilterId::VintageFrame, {0, 0, 0, 1}) << false;
        QTest::newRow("rotate 45") << Record(FilterId::Rotate, {45, 0}) << false;
        QTest::newRow("rotate 90") << Record(FilterId::Rotate, {90, 0}) << true;
        QTest::newRow("shadow sigma 99") << Record(FilterId::Shadow, {80, 99, 0, 0}) << false;
        QTest::newRow("shadow sigma 5") << Record(FilterId::Shadow, {80, 5, 0, 0}) << true;
        QTest::newRow("border 200 px") << Record(FilterId::SimpleBorder, {200, 200, 200, 200, 0, 0, 0}) << false;
        QTest::newRow("border 20 px") << Record(FilterId::SimpleBorder, {20, 20, 20, 20, 0, 0, 0}) << true;
        QTest::newRow("text size 1000") << TextRecord(QStringLiteral("Glimmerset"), 1000, 0, 1) << false;
        QTest::newRow("text size 48") << TextRecord(QStringLiteral("Glimmerset"), 48, 0, 1) << true;
    }
    void overTheLimitFailsAndWithinRuns()
    {
        QFETCH(SFilterRecord, record);
        QFETCH(bool, fits);
        MagickCore::SetMagickResourceLimit(MagickCore::AreaResource, 2000000);
        Magick::Image photo = FilterTest::MarkerImage(1200, 1000);
        const QByteArray before = Pixels(photo);
        CImageFilters filters;
        if (fits) {
            QVERIFY(FilterTest::Run(filters, photo, record));
        } else {
            QVERIFY2(FailsWithErrorLine(filters, photo, record), qPrintable(messages.join('\n')));
            QVERIFY(Pixels(photo) == before);
        }
    }
};

QTEST_MAIN(TestFilterLimits)
#include "tst_filter_limits.moc"
