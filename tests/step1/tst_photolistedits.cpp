// The photo list's edits without the page: the list they leave, the selection they give back,
// one undo step each, and undo and redo bringing back the list numbered by row.
#include "model/FormatsEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/StatesList.h"
#include "model/UndoGuard.h"
#include "model/UserProfile.h"
#include "step1/PhotoListEdits.h"

#include <QtTest>

namespace {

// "a b c d": the base names in list order.
QString ListText()
{
    QStringList names;
    for (const SImageRecord& record : CListImages::GetInstance()->Images)
        names << record.BaseName;
    return names.join(' ');
}

// Every record's list index is its row, as the page's rebuild and the batch's naming read it.
bool NumberedByRow()
{
    const QList<SImageRecord>& images = CListImages::GetInstance()->Images;
    for (int row = 0; row < images.size(); ++row)
        if (images.at(row).ListIndex != row)
            return false;
    return true;
}

}

class TestPhotoListEdits : public QObject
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
        CListFilters::GetInstance()->Filters.clear();
        CListImages::GetInstance()->Images.clear();
        QStringList refused;
        CListImages::GetInstance()->AddImages({"/p/a.jpg", "/p/b.jpg", "/q/c.png", "/q/d.jpg"}, refused);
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
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<int>("steps");
        const QString before = "a b c d";
        const ListDragDrop none;
        const QList<int> no;
        const QStringList noPaths;

        QTest::newRow("add two") << "add" << no << none << QStringList{"/r/e.jpg", "/p/f.png"} << before + " e f" << no
                                 << -1 << no << noPaths << 1;
        QTest::newRow("add skips listed and refused") << "add" << no << none
                                                      << QStringList{"/p/b.jpg", "/p/notes.txt", "/r/e.jpg", "/r/e.jpg"}
                                                      << before + " e" << no << -1 << no << QStringList{"/p/notes.txt"} << 1;
        // The add command is the person's step even when it took nothing.
        QTest::newRow("add nothing new") << "add" << no << none << QStringList{"/p/a.jpg"} << before << no << -1 << no
                                         << noPaths << 1;
        QTest::newRow("remove two") << "remove" << QList<int>{0, 2} << none << noPaths << "b d" << QList<int>{1} << 1
                                    << QList<int>{0, 2} << noPaths << 1;
        QTest::newRow("remove, rows unsorted and twice") << "remove" << QList<int>{2, 0, 2} << none << noPaths << "b d"
                                                         << QList<int>{1} << 1 << QList<int>{0, 2} << noPaths << 1;
        QTest::newRow("remove the first") << "remove" << QList<int>{0} << none << noPaths << "b c d" << QList<int>{0} << 0
                                          << QList<int>{0} << noPaths << 1;
        QTest::newRow("remove the last two") << "remove" << QList<int>{2, 3} << none << noPaths << "a b" << QList<int>{1}
                                             << 1 << QList<int>{2, 3} << noPaths << 1;
        QTest::newRow("remove every row") << "remove" << QList<int>{3, 1, 0, 2} << none << noPaths << "" << no << -1
                                          << QList<int>{0, 1, 2, 3} << noPaths << 1;
        QTest::newRow("remove outside") << "remove" << QList<int>{4, -1} << none << noPaths << before << no << -1 << no
                                        << noPaths << 0;
        QTest::newRow("remove all") << "removeAll" << no << none << noPaths << "" << no << -1 << QList<int>{0, 1, 2, 3}
                                    << noPaths << 1;
        QTest::newRow("drop row 1 into gap 3") << "drop" << no << ListDragDrop{{1, 3}} << noPaths << "a c b d"
                                               << QList<int>{2} << 2 << no << noPaths << 1;
        QTest::newRow("drop row 3 into gap 1") << "drop" << no << ListDragDrop{{3, 1}} << noPaths << "a d b c"
                                               << QList<int>{1} << 1 << no << noPaths << 1;
        QTest::newRow("drop two below the last") << "drop" << no << ListDragDrop{{0, 4}, {0, 4}} << noPaths << "c d a b"
                                                 << QList<int>{2, 3} << 2 << no << noPaths << 1;
        QTest::newRow("drop without moves") << "drop" << no << none << noPaths << before << no << -1 << no << noPaths << 0;
        QTest::newRow("sort reversed") << "sort" << QList<int>{3, 2, 1, 0} << none << noPaths << "d c b a"
                                       << QList<int>{1, 3} << 3 << no << noPaths << 1;
        // The sort column changed in the project: still a step.
        QTest::newRow("sort in the same order") << "sort" << QList<int>{0, 1, 2, 3} << none << noPaths << before
                                                << QList<int>{1, 3} << 3 << no << noPaths << 1;
        QTest::newRow("sort naming a row twice") << "sort" << QList<int>{1, 1, 0, 2} << none << noPaths << before
                                                 << QList<int>{1, 3} << 3 << no << noPaths << 1;
    }

    void edits()
    {
        QFETCH(QList<int>, selected);
        QFETCH(int, current);
        QFETCH(QList<int>, removed);
        QFETCH(QStringList, refused);
        QFETCH(int, steps);
        QFETCH(QString, after);
        const QString before = ListText();
        const int statesBefore = History->Count;

        QStringList refusedNow;
        const SPhotoListEdit edit = Run(refusedNow);

        QCOMPARE(ListText(), after);
        QVERIFY(NumberedByRow());
        QCOMPARE(edit.Changed, steps == 1);
        QCOMPARE(edit.Selected, selected);
        QCOMPARE(edit.Current, current);
        QCOMPARE(edit.Removed, removed);
        QCOMPARE(refusedNow, refused);
        QCOMPARE(History->Count, statesBefore + steps);
        QVERIFY(!History->Suspended);
        if (steps == 0)
            return;
        History->Undo();
        QCOMPARE(ListText(), before);
        QVERIFY(NumberedByRow());
        History->Redo();
        QCOMPARE(ListText(), after);
        QVERIFY(NumberedByRow());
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
            QStringList refused;
            Run(refused);
            QVERIFY(History->Suspended);
        }
        QCOMPARE(ListText(), after);
        QCOMPARE(History->Count, statesBefore);
        QVERIFY(!History->Suspended);
    }

private:
    SPhotoListEdit Run(QStringList& refused)
    {
        QFETCH(QString, edit);
        QFETCH(QList<int>, rows);
        QFETCH(ListDragDrop, moves);
        QFETCH(QStringList, paths);
        CPhotoListEdits edits(CListImages::GetInstance(), History);
        if (edit == "add")
            return edits.Add(paths, refused);
        if (edit == "remove")
            return edits.Remove(rows);
        if (edit == "removeAll")
            return edits.RemoveAll();
        if (edit == "drop")
            return edits.Drop(moves);
        return edits.Sort(ListInt(rows.begin(), rows.end()), {1, 3}, 3);
    }

    CStatesList* History = nullptr;
};

QTEST_GUILESS_MAIN(TestPhotoListEdits)
#include "tst_photolistedits.moc"
