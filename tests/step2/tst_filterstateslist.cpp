#include "step2/FilterStatesList.h"

#include <QtTest>

// The settings dialog's own history as sequences of pushes (a number names the state),
// undos (u) and redos (r), checked against the counters and the states kept.
class TestFilterStatesList : public QObject
{
    Q_OBJECT

    static SFilterRecord State(int n)
    {
        SFilterRecord rec;
        rec.Id = FilterId::Text;
        rec.ValueCount = 1;
        rec.Values[0] = n;
        rec.TextCount = 1;
        rec.Texts[0] = QString::number(n);
        return rec;
    }

    // Runs "1 2 3 u u 4 r"; returns the state each undo or redo gave, as numbers.
    static QList<int> Run(CFilterStatesList& list, const QString& steps)
    {
        QList<int> given;
        for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
            if (step == "u")
                given << int(list.Undo().Values[0]);
            else if (step == "r")
                given << int(list.Redo().Values[0]);
            else if (step.startsWith("x"))   // "x60": pushes 1 to 60
                for (int i = 1; i <= step.mid(1).toInt(); ++i)
                    list.PushState(State(i));
            else
                list.PushState(State(step.toInt()));
        }
        return given;
    }

    static QList<int> Kept(const CFilterStatesList& list)
    {
        QList<int> kept;
        for (int i = 0; i < list.Count; ++i) {
            kept << int(list.At(i).Values[0]);
            // Every push is a whole copy of the record.
            if (list.At(i).Texts[0] != QString::number(kept.last()))
                return {};
        }
        return kept;
    }

private slots:
    void sequences_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QList<int>>("given");
        QTest::addColumn<QList<int>>("kept");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("canUndo");
        QTest::addColumn<bool>("canRedo");

        QTest::newRow("empty") << "" << QList<int>{} << QList<int>{} << 0 << false << false;
        QTest::newRow("first state: nothing to undo")
            << "1" << QList<int>{} << QList<int>{1} << 1 << false << false;
        QTest::newRow("undo on the first state stays")
            << "1 u" << QList<int>{1} << QList<int>{1} << 1 << false << false;
        QTest::newRow("undo and redo walk the states")
            << "1 2 3 u u r" << QList<int>{2, 1, 2} << QList<int>{1, 2, 3} << 2 << true << true;
        QTest::newRow("redo at the end stays")
            << "1 2 r" << QList<int>{2} << QList<int>{1, 2} << 2 << true << false;
        QTest::newRow("a push after undos drops the redo tail")
            << "1 2 3 4 u u 9" << QList<int>{3, 2} << QList<int>{1, 2, 9} << 3 << true << false;
        QTest::newRow("50 states kept")
            << "x50" << QList<int>{} << [] { QList<int> l; for (int i = 1; i <= 50; ++i) l << i; return l; }()
            << 50 << true << false;
        QTest::newRow("the 51st push drops the oldest")
            << "x51" << QList<int>{} << [] { QList<int> l; for (int i = 2; i <= 51; ++i) l << i; return l; }()
            << 50 << true << false;
        QTest::newRow("full, after an undo: the tail goes, nothing old is lost")
            << "x50 u 77" << QList<int>{49}
            << [] { QList<int> l; for (int i = 1; i <= 49; ++i) l << i; l << 77; return l; }()
            << 50 << true << false;
    }

    void sequences()
    {
        QFETCH(QString, steps);
        QFETCH(QList<int>, given);
        QFETCH(QList<int>, kept);
        QFETCH(int, current);
        QFETCH(bool, canUndo);
        QFETCH(bool, canRedo);
        CFilterStatesList list;
        QCOMPARE(Run(list, steps), given);
        QCOMPARE(Kept(list), kept);
        QCOMPARE(list.Current, current);
        QCOMPARE(list.CanUndo(), canUndo);
        QCOMPARE(list.CanRedo(), canRedo);
        QVERIFY(!list.Skip);
    }

    void atMost49UndosAfterManyPushes()
    {
        CFilterStatesList list;
        Run(list, "x80");
        int undos = 0;
        while (list.CanUndo()) {
            list.Undo();
            ++undos;
        }
        QCOMPARE(undos, 49);
        QCOMPARE(int(list.Undo().Values[0]), 31);
    }
};

QTEST_MAIN(TestFilterStatesList)
#include "tst_filterstateslist.moc"
