// The pixel memory shared by a batch's workers: what fits is granted at once, what does not
// waits for the others to give theirs back, what can never fit is refused at once, and a stop
// ends a wait.
#include "engine/memory/PixelBudget.h"

#include <QThread>
#include <QtTest>

#include <atomic>

class TestPixelBudget : public QObject
{
    Q_OBJECT

private slots:
    void grantsAtOnce_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("held");
        QTest::addColumn<qint64>("asked");
        QTest::addColumn<int>("grant");
        const int granted = int(CPixelBudget::EGrant::Granted);
        const int tooLarge = int(CPixelBudget::EGrant::TooLarge);
        QTest::newRow("fits beside") << qint64(100) << qint64(40) << qint64(60) << granted;
        QTest::newRow("the whole budget") << qint64(100) << qint64(0) << qint64(100) << granted;
        QTest::newRow("nothing asked") << qint64(100) << qint64(100) << qint64(0) << granted;
        QTest::newRow("more than the whole budget") << qint64(100) << qint64(0) << qint64(101) << tooLarge;
        QTest::newRow("no budget at all") << qint64(0) << qint64(0) << qint64(1) << tooLarge;
        QTest::newRow("the largest request") << qint64(100) << qint64(0)
                                             << std::numeric_limits<qint64>::max() << tooLarge;
    }
    void grantsAtOnce()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, held);
        QFETCH(qint64, asked);
        QFETCH(int, grant);
        CPixelBudget budget(total);
        QCOMPARE(budget.Acquire(held, nullptr), CPixelBudget::EGrant::Granted);
        QCOMPARE(int(budget.Acquire(asked, nullptr)), grant);
        const qint64 now = held + (grant == int(CPixelBudget::EGrant::Granted) ? qMax<qint64>(asked, 0) : 0);
        QCOMPARE(budget.InUse(), now);
        QCOMPARE(budget.Peak(), now);
    }

    // A request that does not fit waits until another holder gives back enough.
    void waitsForRelease()
    {
        CPixelBudget budget(100);
        QCOMPARE(budget.Acquire(70, nullptr), CPixelBudget::EGrant::Granted);
        std::atomic<int> result{-1};
        QThread* waiter = QThread::create([&] { result = int(budget.Acquire(50, nullptr)); });
        waiter->start();
        // It still waits while the 70 are held (the bound only ends a hang).
        QVERIFY(!waiter->wait(300));
        QCOMPARE(result.load(), -1);
        budget.Release(70);
        QVERIFY(waiter->wait(10000));
        delete waiter;
        QCOMPARE(result.load(), int(CPixelBudget::EGrant::Granted));
        QCOMPARE(budget.InUse(), qint64(50));
        QCOMPARE(budget.Peak(), qint64(70));
    }

    // A request that takes the place of what its holder has (a worker whose photo's bytes are
    // counted asks for its pixels too) keeps it when it fits at once and gives it back before
    // it waits, so that a waiting worker holds nothing.
    void heldBytesTakeTheRequestsPlace_data()
    {
        QTest::addColumn<qint64>("held");
        QTest::addColumn<qint64>("asked");
        QTest::addColumn<int>("grant");
        QTest::addColumn<qint64>("inUse");
        QTest::newRow("grows in place") << qint64(40) << qint64(90) << int(CPixelBudget::EGrant::Granted) << qint64(90);
        QTest::newRow("shrinks in place") << qint64(40) << qint64(10) << int(CPixelBudget::EGrant::Granted) << qint64(10);
        QTest::newRow("too large: gives it back") << qint64(40) << qint64(101) << int(CPixelBudget::EGrant::TooLarge)
                                                  << qint64(0);
    }
    void heldBytesTakeTheRequestsPlace()
    {
        QFETCH(qint64, held);
        QFETCH(qint64, asked);
        QFETCH(int, grant);
        QFETCH(qint64, inUse);
        CPixelBudget budget(100);
        QCOMPARE(budget.Acquire(held, nullptr), CPixelBudget::EGrant::Granted);
        QCOMPARE(int(budget.Acquire(asked, nullptr, {}, held)), grant);
        QCOMPARE(budget.InUse(), inUse);
        QCOMPARE(budget.Peak(), qMax(held, inUse));
    }

    void heldBytesGoBackWhileWaiting()
    {
        CPixelBudget budget(100);
        QCOMPARE(budget.Acquire(50, nullptr), CPixelBudget::EGrant::Granted);   // another worker's
        QCOMPARE(budget.Acquire(40, nullptr), CPixelBudget::EGrant::Granted);   // this one's
        std::atomic<int> result{-1};
        QThread* waiter = QThread::create([&] { result = int(budget.Acquire(60, nullptr, {}, 40)); });
        waiter->start();
        QTRY_COMPARE_WITH_TIMEOUT(budget.InUse(), qint64(50), 10000);
        QCOMPARE(result.load(), -1);
        budget.Release(50);
        QVERIFY(waiter->wait(10000));
        delete waiter;
        QCOMPARE(result.load(), int(CPixelBudget::EGrant::Granted));
        QCOMPARE(budget.InUse(), qint64(60));
        QCOMPARE(budget.Peak(), qint64(90));
    }

    void stopEndsWait()
    {
        CPixelBudget budget(100);
        QCOMPARE(budget.Acquire(100, nullptr), CPixelBudget::EGrant::Granted);
        std::atomic<bool> stop{false};
        std::atomic<int> result{-1};
        QThread* waiter = QThread::create([&] { result = int(budget.Acquire(1, [&] { return stop.load(); })); });
        waiter->start();
        QVERIFY(!waiter->wait(200));
        stop = true;
        QVERIFY(waiter->wait(10000));
        delete waiter;
        QCOMPARE(result.load(), int(CPixelBudget::EGrant::Stopped));
        QCOMPARE(budget.InUse(), qint64(100));
    }
};

QTEST_GUILESS_MAIN(TestPixelBudget)
#include "tst_pixelbudget.moc"
