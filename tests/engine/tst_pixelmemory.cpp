// Released large pixel buffers are kept for the next photo: what is kept stays within its
// bound, a picture made in a reused buffer holds its own pixels only, and the end of a batch
// hands everything back.
#include "engine/formats/PixelAccess.h"
#include "engine/memory/PixelMemory.h"

#include <QtTest>

class TestPixelMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PixelMemory::Install();
        Magick::InitializeMagick(nullptr);
    }

    void reusedBuffersHoldOnlyTheirOwnPixels_data()
    {
        QTest::addColumn<QSize>("first");
        QTest::addColumn<QSize>("second");
        // 1000 x 1000 Q16 pixels are about 8 MB: large enough to be kept.
        QTest::newRow("same size") << QSize(1000, 1000) << QSize(1000, 1000);
        QTest::newRow("smaller into a kept buffer") << QSize(1200, 1000) << QSize(1000, 1000);
        QTest::newRow("larger than any kept buffer") << QSize(1000, 1000) << QSize(1400, 1200);
        QTest::newRow("small picture, not kept") << QSize(100, 100) << QSize(100, 100);
    }
    void reusedBuffersHoldOnlyTheirOwnPixels()
    {
        QFETCH(QSize, first);
        QFETCH(QSize, second);
        PixelMemory::ReleaseKept();
        {
            Magick::Image red = PixelAccess::Filled(first.width(), first.height(), qRgb(255, 0, 0));
            QCOMPARE(PixelAccess::PixelAt(red, first.width() - 1, first.height() - 1), qRgb(255, 0, 0));
        }
        const bool large = qint64(first.width()) * first.height() * 8 >= (4 << 20);
        QCOMPARE(PixelMemory::KeptBytes() > 0, large);
        Magick::Image blue = PixelAccess::Filled(second.width(), second.height(), qRgb(0, 0, 255));
        for (const QPoint p : {QPoint(0, 0), QPoint(second.width() - 1, second.height() - 1),
                               QPoint(second.width() / 2, second.height() / 3)})
            QCOMPARE(PixelAccess::PixelAt(blue, p.x(), p.y()), qRgb(0, 0, 255));
    }

    // Many photos one after another keep no more than the bound, and nothing after the batch.
    void keptBuffersStayWithinTheirBound()
    {
        PixelMemory::ReleaseKept();
        QVERIFY(PixelMemory::MostKeptBytes() > 0);
        std::vector<Magick::Image> held;
        for (int i = 0; i < 12; ++i)
            held.push_back(PixelAccess::Filled(1500 + 10 * i, 1000, qRgb(0, 128, 0)));
        held.clear();
        QVERIFY(PixelMemory::KeptBytes() > 0);
        QVERIFY(PixelMemory::KeptBytes() <= PixelMemory::MostKeptBytes());
        PixelMemory::ReleaseKept();
        QCOMPARE(PixelMemory::KeptBytes(), qint64(0));
    }
};

QTEST_GUILESS_MAIN(TestPixelMemory)
#include "tst_pixelmemory.moc"
