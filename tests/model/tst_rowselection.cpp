// The row a list shows current after rows were removed from it.
#include "model/RowSelection.h"

#include <QtTest>

class TestRowSelection : public QObject
{
    Q_OBJECT

private slots:
    void afterRemoval_data()
    {
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<int>("rowsBefore");
        QTest::addColumn<int>("current");
        QTest::newRow("one in the middle: the next one") << QList<int>{2} << 5 << 2;
        QTest::newRow("first row") << QList<int>{0} << 5 << 0;
        QTest::newRow("last row: the new last") << QList<int>{4} << 5 << 3;
        QTest::newRow("two apart: after the last removed") << QList<int>{1, 3} << 6 << 2;
        QTest::newRow("a block at the end") << QList<int>{3, 4} << 5 << 2;
        QTest::newRow("unsorted and twice") << QList<int>{3, 1, 3} << 6 << 2;
        QTest::newRow("every row: none") << QList<int>{0, 1, 2} << 3 << -1;
        QTest::newRow("rows outside count for nothing") << QList<int>{-1, 1, 9} << 4 << 1;
        QTest::newRow("nothing removed: the first") << QList<int>{} << 3 << 0;
        QTest::newRow("empty list") << QList<int>{} << 0 << -1;
    }

    void afterRemoval()
    {
        QFETCH(QList<int>, removed);
        QFETCH(int, rowsBefore);
        QTEST(RowSelection::AfterRemoval(removed, rowsBefore), "current");
    }
};

QTEST_GUILESS_MAIN(TestRowSelection)
#include "tst_rowselection.moc"
