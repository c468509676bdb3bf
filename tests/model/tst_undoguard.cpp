// The scoped guard that makes one user action one undo step, alone and inside another guard.
#include "model/FormatsEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/StatesList.h"
#include "model/UndoGuard.h"
#include "model/UserProfile.h"

#include <QtTest>

class TestUndoGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CFormatsEnum::GetInstance()->GenerateList(); }
    void init()
    {
        CStatesList::DeleteInstance();
        History = CStatesList::GetInstance();
    }
    void cleanupTestCase()
    {
        CStatesList::DeleteInstance();
        CListImages::DeleteInstance();
        CListFilters::DeleteInstance();
        CUserProfile::DeleteInstance();
    }

    void oneStepPerGuard_data()
    {
        QTest::addColumn<bool>("heldBefore");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("pushed");
        QTest::newRow("free, no record: only suspends") << false << 0 << 0;
        QTest::newRow("free, one record") << false << 1 << 1;
        QTest::newRow("free, a second record adds nothing") << false << 2 << 1;
        QTest::newRow("held by a load: records nothing") << true << 1 << 0;
        QTest::newRow("held, no record: stays held") << true << 0 << 0;
    }

    // The flag is raised while the guard lives and is back to what it was afterwards, whether
    // the guard recorded or was left (an early return).
    void oneStepPerGuard()
    {
        QFETCH(bool, heldBefore);
        QFETCH(int, records);
        History->Suspended = heldBefore;
        {
            CUndoGuard guard(History);
            QVERIFY(History->Suspended);
            for (int i = 0; i < records; ++i)
                guard.Record(1);
            if (records > 0)
                QCOMPARE(History->Suspended, heldBefore);
        }
        QCOMPARE(History->Suspended, heldBefore);
        QTEST(int(History->Count), "pushed");
        if (History->Count > 0)
            QCOMPARE(History->GetStateTag(), uint8_t(1));
    }

    // An action made of smaller ones: the inner guard records nothing, the outer one records
    // the whole action once.
    void nestedGuardsRecordOnce()
    {
        CUndoGuard outer(History);
        {
            CUndoGuard inner(History);
            QVERIFY(!inner.Record(0));
        }
        QVERIFY(History->Suspended);
        QCOMPARE(History->Count, 0);
        QVERIFY(outer.Record(0));
        QCOMPARE(History->Count, 1);
        QVERIFY(!History->Suspended);
    }

private:
    CStatesList* History = nullptr;
};

QTEST_GUILESS_MAIN(TestUndoGuard)
#include "tst_undoguard.moc"
