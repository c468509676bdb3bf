// The exact part kept for the zoom steps after it: a later area is cut from it only when it
// lies inside and belongs to the same photo, filters and full-size result.
#include "PreviewTestPhotos.h"
#include "model/FilterRecord.h"
#include "preview/ExactPartKeep.h"
#include "preview/ViewPicture.h"

#include <QtTest>

using namespace PreviewTest;

class TestExactPartKeep : public QObject
{
    Q_OBJECT

    static SPreviewRequest Job(const QString& path, double textSize)
    {
        SPreviewRequest job;
        job.Path = path;
        job.Filters = {Filter(FilterId::Resize, {50, 50, 1, 0, 1, 0}), Filter(FilterId::Text, {1, 7, 0, textSize})};
        return job;
    }

private slots:
    void initTestCase() { SetUpEngine(); }

    void cutOnlyWhatItHolds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<double>("textSize");
        QTest::addColumn<QSize>("full");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("cut");
        QTest::newRow("inside") << "a.jpg" << 100.0 << QSize(4000, 3000) << QRect(1250, 900, 400, 300) << true;
        QTest::newRow("the whole part") << "a.jpg" << 100.0 << QSize(4000, 3000) << QRect(1000, 800, 800, 600) << true;
        QTest::newRow("one row beyond") << "a.jpg" << 100.0 << QSize(4000, 3000) << QRect(1000, 801, 800, 600) << false;
        QTest::newRow("another photo") << "b.jpg" << 100.0 << QSize(4000, 3000) << QRect(1250, 900, 400, 300) << false;
        QTest::newRow("another filter value") << "a.jpg" << 90.0 << QSize(4000, 3000) << QRect(1250, 900, 400, 300)
                                              << false;
        QTest::newRow("another full size") << "a.jpg" << 100.0 << QSize(4000, 3001) << QRect(1250, 900, 400, 300)
                                           << false;
    }
    void cutOnlyWhatItHolds()
    {
        QFETCH(QString, path);
        QFETCH(double, textSize);
        QFETCH(QSize, full);
        QFETCH(QRect, area);
        QFETCH(bool, cut);
        const QRect keptArea(1000, 800, 800, 600);
        Magick::Image part;
        part.size(Magick::Geometry(800, 600));
        part.read("gradient:#102030-#f0e0d0");
        QCOMPARE(QSize(int(part.columns()), int(part.rows())), keptArea.size());
        CExactPartKeep keep;
        keep.Keep(Job("a.jpg", 100), QSize(4000, 3000), keptArea, part);
        Magick::Image out;
        QCOMPARE(keep.Cut(Job(path, textSize), full, area, out), cut);
        if (!cut)
            return;
        QCOMPARE(QSize(int(out.columns()), int(out.rows())), area.size());
        const QRect within = area.translated(-keptArea.topLeft());
        QVERIFY(ViewPicture::Convert(out, QRect(QPoint(0, 0), area.size())) == ViewPicture::Convert(part, within));
        keep.Clear();
        QVERIFY(!keep.Cut(Job(path, textSize), full, area, out));
    }

    // A smaller part inside the kept one leaves the larger one kept.
    void keepsTheLargerPart()
    {
        CExactPartKeep keep;
        const SPreviewRequest job = Job("a.jpg", 100);
        keep.Keep(job, QSize(4000, 3000), QRect(0, 0, 800, 600), Magick::Image(Magick::Geometry(800, 600), Magick::Color("red")));
        keep.Keep(job, QSize(4000, 3000), QRect(200, 150, 400, 300), Magick::Image(Magick::Geometry(400, 300), Magick::Color("blue")));
        Magick::Image out;
        QVERIFY(keep.Cut(job, QSize(4000, 3000), QRect(0, 0, 100, 100), out));
        // A part of another size than its area is not kept.
        keep.Keep(job, QSize(4000, 3000), QRect(0, 0, 1600, 1200), Magick::Image(Magick::Geometry(10, 10), Magick::Color("blue")));
        QVERIFY(!keep.Cut(job, QSize(4000, 3000), QRect(900, 0, 100, 100), out));
        QVERIFY(keep.Cut(job, QSize(4000, 3000), QRect(0, 0, 100, 100), out));
    }
};

QTEST_MAIN(TestExactPartKeep)
#include "tst_exactpartkeep.moc"
