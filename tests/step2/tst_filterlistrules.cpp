// Where the filter list's icons come from and which rows a drop leaves selected (the rule both
// steps' lists keep).
#include "listview/ListThumbItem.h"
#include "model/RowSelection.h"
#include "step2/FilterListRules.h"

#include <QtTest>

class TestFilterListRules : public QObject
{
    Q_OBJECT

private slots:
    void iconIndex_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("expected");
        QTest::newRow("text") << 0 << 1000 << 18;
        QTest::newRow("logo") << 1 << 1010 << 19;
        QTest::newRow("vintage frame") << 3 << 2004 << 39;
        QTest::newRow("resize") << 2 << 5040 << 92;
    }

    void iconIndex()
    {
        QFETCH(int, icon);
        QFETCH(int, id);
        QTEST(FilterListRules::IconIndex(icon, id), "expected");
    }

    void selectionAfterDrop_data()
    {
        QTest::addColumn<ListDragDrop>("moves");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::newRow("one row down: 1 into gap 3") << ListDragDrop{{1, 3}} << 4 << 2 << 1;
        QTest::newRow("one row up: 3 into gap 1") << ListDragDrop{{3, 1}} << 4 << 1 << 1;
        QTest::newRow("two rows down to the end") << ListDragDrop{{0, 4}, {0, 4}} << 4 << 2 << 2;
        QTest::newRow("two rows before row 3") << ListDragDrop{{0, 3}, {0, 3}} << 4 << 1 << 2;
        QTest::newRow("no move") << ListDragDrop{} << 4 << -1 << 0;
        QTest::newRow("moves but an empty list") << ListDragDrop{{0, 1}} << 0 << -1 << 0;
        QTest::newRow("gap beyond the list stays inside") << ListDragDrop{{3, 9}} << 4 << 3 << 1;
    }

    void selectionAfterDrop()
    {
        QFETCH(ListDragDrop, moves);
        QFETCH(int, rows);
        const RowSelection::SRowRange range = RowSelection::AfterDrop(moves, rows);
        QTEST(range.first, "first");
        QTEST(range.count, "count");
    }
};

QTEST_GUILESS_MAIN(TestFilterListRules)
#include "tst_filterlistrules.moc"
