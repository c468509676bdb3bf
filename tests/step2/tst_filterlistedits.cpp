// The filter list's edits without the page: the list they leave, the selection they give back,
// one undo step each, and undo and redo bringing back both lists.
#include "model/FormatsEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/StatesList.h"
#include "model/UndoGuard.h"
#include "model/UserProfile.h"
#include "step2/FilterListEdits.h"

#include <QtTest>

namespace {

SFilterRecord Record(int id, bool active = true)
{
    SFilterRecord record;
    record.Id = id;
    record.Name = QString::number(id);
    record.Active = active;
    return record;
}

// "1000 5020-": ids in order, "-" for a filter switched off.
QString ListText()
{
    QStringList parts;
    for (const SFilterRecord& record : CListFilters::GetInstance()->Filters)
        parts << QString::number(record.Id) + (record.Active ? "" : "-");
    return parts.join(' ');
}

}

class TestFilterListEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CFormatsEnum::GetInstance()->GenerateList();
        CUserProfile::GetInstance()->ScriptRunning = true;   // leaves the settings store alone
    }

    void init()
    {
        CStatesList::DeleteInstance();
        CListImages::GetInstance()->Images.clear();
        CListFilters::GetInstance()->Filters = {Record(1000), Record(1010), Record(5020, false), Record(5040)};
        History = CStatesList::GetInstance();
        History->PushState(0);
    }

    void cleanupTestCase()
    {
        CStatesList::DeleteInstance();
        CListImages::DeleteInstance();
        CListFilters::DeleteInstance();
        CUserProfile::DeleteInstance();
    }

    void edits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<ListDragDrop>("moves");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<int>("steps");
        const QString before = "1000 1010 5020- 5040";
        const ListDragDrop none;

        QTest::newRow("add") << "add" << QList<int>{} << none << before + " 2000" << QList<int>{} << -1 << false << 1;
        QTest::newRow("replace row 1") << "replace" << QList<int>{1} << none << "1000 3000 5020- 5040" << QList<int>{}
                                       << -1 << true << 1;
        QTest::newRow("replace outside") << "replace" << QList<int>{9} << none << before << QList<int>{} << -1 << false << 0;
        QTest::newRow("duplicate two") << "duplicate" << QList<int>{1, 3} << none << before + " 1010 5040"
                                       << QList<int>{4, 5} << 5 << false << 1;
        QTest::newRow("duplicate, rows unsorted and twice") << "duplicate" << QList<int>{3, 1, 3} << none
                                                            << before + " 1010 5040" << QList<int>{4, 5} << 5 << false << 1;
        QTest::newRow("duplicate keeps a filter off") << "duplicate" << QList<int>{2} << none << before + " 5020-"
                                                      << QList<int>{4} << 4 << false << 1;
        QTest::newRow("duplicate outside") << "duplicate" << QList<int>{7} << none << before << QList<int>{} << -1 << false << 0;
        QTest::newRow("move up") << "up" << QList<int>{2} << none << "1000 5020- 1010 5040" << QList<int>{1} << 1 << false << 1;
        QTest::newRow("move up, first of two") << "up" << QList<int>{3, 1} << none << "1010 1000 5020- 5040"
                                               << QList<int>{0} << 0 << false << 1;
        // The page has always counted this as the person's step.
        QTest::newRow("move up the first row") << "up" << QList<int>{0} << none << before << QList<int>{0} << 0 << false << 1;
        QTest::newRow("move down, first of two") << "down" << QList<int>{1, 3} << none << "1000 5020- 1010 5040"
                                                 << QList<int>{2} << 2 << false << 1;
        QTest::newRow("move down the last row") << "down" << QList<int>{3} << none << before << QList<int>{} << -1 << false << 0;
        QTest::newRow("remove two") << "remove" << QList<int>{0, 2} << none << "1010 5040" << QList<int>{} << -1 << false << 1;
        QTest::newRow("remove, rows unsorted") << "remove" << QList<int>{3, 0} << none << "1010 5020-" << QList<int>{} << -1
                                               << false << 1;
        QTest::newRow("remove outside") << "remove" << QList<int>{4, -1} << none << before << QList<int>{} << -1 << false << 0;
        QTest::newRow("remove all") << "removeAll" << QList<int>{} << none << "" << QList<int>{} << -1 << false << 1;
        QTest::newRow("drop row 1 into gap 3") << "drop" << QList<int>{} << ListDragDrop{{1, 3}} << "1000 5020- 1010 5040"
                                               << QList<int>{2} << 2 << false << 1;
        QTest::newRow("drop row 3 into gap 1") << "drop" << QList<int>{} << ListDragDrop{{3, 1}} << "1000 5040 1010 5020-"
                                               << QList<int>{1} << 1 << false << 1;
        QTest::newRow("drop two below the last") << "drop" << QList<int>{} << ListDragDrop{{0, 4}, {0, 4}}
                                                 << "5020- 5040 1000 1010" << QList<int>{2, 3} << 2 << false << 1;
        QTest::newRow("drop without moves") << "drop" << QList<int>{} << none << before << QList<int>{} << -1 << false << 0;
        QTest::newRow("switch off") << "off" << QList<int>{0} << none << "1000- 1010 5020- 5040" << QList<int>{} << -1
                                    << true << 1;
        QTest::newRow("switch on") << "on" << QList<int>{2} << none << "1000 1010 5020 5040" << QList<int>{} << -1 << true << 1;
        QTest::newRow("switch on what is on") << "on" << QList<int>{1} << none << before << QList<int>{} << -1 << false << 0;
        QTest::newRow("switch outside") << "off" << QList<int>{4} << none << before << QList<int>{} << -1 << false << 0;
    }

    void edits()
    {
        QFETCH(QList<int>, selected);
        QFETCH(int, current);
        QFETCH(bool, inPlace);
        QFETCH(int, steps);
        QFETCH(QString, after);
        const QString before = ListText();
        const int statesBefore = History->Count;

        const SFilterListEdit edit = Run();

        QCOMPARE(ListText(), after);
        QCOMPARE(edit.Changed, steps == 1);
        QCOMPARE(edit.Selected, selected);
        QCOMPARE(edit.Current, current);
        QCOMPARE(edit.InPlace, inPlace);
        QCOMPARE(History->Count, statesBefore + steps);
        QVERIFY(!History->Suspended);
        if (steps == 0)
            return;
        History->Undo();
        QCOMPARE(ListText(), before);
        History->Redo();
        QCOMPARE(ListText(), after);
    }

    // A load or a rebuild that holds the history takes the edit into its own step: the edit
    // records nothing and the history stays held afterwards.
    void heldHistoryRecordsNothing_data() { edits_data(); }

    void heldHistoryRecordsNothing()
    {
        QFETCH(QString, after);
        const int statesBefore = History->Count;
        {
            const CUndoGuard loading(History);
            Run();
            QVERIFY(History->Suspended);
        }
        QCOMPARE(ListText(), after);
        QCOMPARE(History->Count, statesBefore);
        QVERIFY(!History->Suspended);
    }

private:
    SFilterListEdit Run()
    {
        QFETCH(QString, edit);
        QFETCH(QList<int>, rows);
        QFETCH(ListDragDrop, moves);
        CFilterListEdits edits(CListFilters::GetInstance(), History);
        const int row = rows.isEmpty() ? -1 : rows.first();
        if (edit == "add")
            return edits.Add(Record(2000));
        if (edit == "replace")
            return edits.Replace(row, Record(3000));
        if (edit == "duplicate")
            return edits.Duplicate(rows);
        if (edit == "up")
            return edits.MoveUp(rows);
        if (edit == "down")
            return edits.MoveDown(rows);
        if (edit == "remove")
            return edits.Remove(rows);
        if (edit == "removeAll")
            return edits.RemoveAll();
        if (edit == "drop")
            return edits.Drop(moves);
        return edits.SetActive(row, edit == "on");
    }

    CStatesList* History = nullptr;
};

QTEST_GUILESS_MAIN(TestFilterListEdits)
#include "tst_filterlistedits.moc"
