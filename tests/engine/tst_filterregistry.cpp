#include "FilterTestImages.h"
#include "engine/filters/FilterRegistry.h"
#include "engine/filters/FilterWork.h"
#include "engine/ImageManager.h"
#include "model/FilterDescription.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace FilterTest;

// Every filter of the catalogue has its work; the filters called by name run the same work as
// the dispatch; the reduced decode follows each filter's own rule.
class TestFilterRegistry : public QObject
{
    Q_OBJECT

    using Entry = bool (CImageFilters::*)();

private slots:
    void initTestCase() { Magick::InitializeMagick(nullptr); }

    void everyCatalogueFilterHasItsWork()
    {
        const QList<FilterDescription::SFilter>& catalogue = FilterDescription::All();
        QCOMPARE(FilterRegistry::All().size(), catalogue.size());
        for (int i = 0; i < catalogue.size(); ++i) {
            const CFilterWork* work = FilterRegistry::Find(catalogue[i].Id);
            QVERIFY2(work != nullptr, catalogue[i].Name);
            QCOMPARE(work->Id(), catalogue[i].Id);
            QCOMPARE(FilterRegistry::All().at(i), work);   // catalogue order
        }
        for (int id : {0, -1, 2005, 5010, 1001})
            QVERIFY(FilterRegistry::Find(id) == nullptr);
    }

    void entryPointRunsTheDispatchedWork_data()
    {
        QTest::addColumn<SFilterRecord>("record");
        QTest::addColumn<int>("entry");   // index into Entries()
        QTest::newRow("raise") << Record(FilterId::Raise, {20, 1}) << 0;
        QTest::newRow("shadow") << Record(FilterId::Shadow, {50, 2, double(qRgb(0, 0, 0)), 1}) << 1;
        QTest::newRow("border") << Record(FilterId::SimpleBorder, {3, 1, 2, 4, 0, double(qRgb(9, 8, 7)), 0}) << 2;
        QTest::newRow("auto rotate") << Record(FilterId::AutoRotate, {}) << 3;
        QTest::newRow("crop") << Record(FilterId::Crop, {2, 1, 10, 6, 0}) << 4;
        QTest::newRow("resize") << Record(FilterId::Resize, {10, 5, 0, 0, 0, 0}) << 5;
        QTest::newRow("rotate") << Record(FilterId::Rotate, {90, 0}) << 6;
    }
    void entryPointRunsTheDispatchedWork()
    {
        QFETCH(SFilterRecord, record);
        QFETCH(int, entry);
        const Entry entries[] = {&CImageFilters::ApplyRaise, &CImageFilters::ApplyShadow,
                                 &CImageFilters::ApplySimpleBorder, &CImageFilters::AutoRotate,
                                 &CImageFilters::Crop, &CImageFilters::Resize,
                                 &CImageFilters::Rotate};

        Magick::Image dispatched = MarkerImage(20, 12);
        CImageFilters viaApply;
        QVERIFY(Run(viaApply, dispatched, record));

        Magick::Image named = MarkerImage(20, 12);
        CImageFilters byName;
        byName.Target = &named;
        byName.Record = record;
        QVERIFY((byName.*entries[entry])());

        QCOMPARE(int(named.columns()), int(dispatched.columns()));
        QCOMPARE(int(named.rows()), int(dispatched.rows()));
        QCOMPARE(PixelAccess::Read(named), PixelAccess::Read(dispatched));
    }

    // A rotate before the resize turns the photo in the decode's reckoning exactly when the
    // filter turns it, also for a condition no settings page writes: the exact size handed to
    // the resize must be the one the full decode ends with.
    void reducedDecodeTurnsAsTheFilterTurns_data()
    {
        QTest::addColumn<double>("condition");
        QTest::addColumn<QSize>("hint");
        QTest::addColumn<QSize>("result");
        // 1280 × 960 landscape; the resize fixes the width at 400.
        QTest::newRow("all photos") << 0.0 << QSize(533, 400) << QSize(400, 533);
        QTest::newRow("only portrait") << 1.0 << QSize(400, 300) << QSize(400, 300);
        QTest::newRow("only landscape") << 2.0 << QSize(533, 400) << QSize(400, 533);
        QTest::newRow("between conditions turns every photo") << 1.5 << QSize(533, 400) << QSize(400, 533);
    }
    void reducedDecodeTurnsAsTheFilterTurns()
    {
        QFETCH(double, condition);
        QFETCH(QSize, hint);
        QFETCH(QSize, result);
        const QString photo = TestSupport::dataFile(QStringLiteral("camera/olympus-c3000.jpg"));
        QList<SFilterRecord> list{Record(FilterId::Rotate, {90, condition}),
                                  Record(FilterId::Resize, {400, 0, 1, 1, 0, 0})};

        CImageManager full;
        QVERIFY(full.Read(photo));
        for (const SFilterRecord& r : list)
            QVERIFY(full.ApplyFilter(r));
        QCOMPARE(QSize(int(full.Image().columns()), int(full.Image().rows())), result);

        SReducedDecode plan;
        QVERIFY(CImageManager::PlanReducedDecode(photo, list, plan));
        QCOMPARE(plan.Hint, hint);
        QCOMPARE(plan.ResizeIndex, 1);
        CImageManager fast;
        fast.SetReducedDecode(plan);
        QVERIFY(fast.Read(photo));
        list[plan.ResizeIndex] = plan.Resize;
        for (const SFilterRecord& r : list)
            QVERIFY(fast.ApplyFilter(r));
        QCOMPARE(QSize(int(fast.Image().columns()), int(fast.Image().rows())), result);
    }
};

QTEST_GUILESS_MAIN(TestFilterRegistry)
#include "tst_filterregistry.moc"
