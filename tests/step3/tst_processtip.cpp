// The first launches' balloon on the Step 3 page: when it comes, that it comes once, and what
// puts it away.
#include "model/UserProfile.h"
#include "step3/ProcessTip.h"

#include <QTimer>
#include <QtTest>

class TestProcessTip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CUserProfile::GetInstance()->ScriptRunning = true; }

    void firstLaunchesOnly_data()
    {
        QTest::addColumn<int>("launches");
        QTest::addColumn<bool>("shown");
        QTest::newRow("first launch") << 1 << true;
        QTest::newRow("second launch") << 2 << true;
        QTest::newRow("third launch") << 3 << false;
    }

    void firstLaunchesOnly()
    {
        QFETCH(int, launches);
        QFETCH(bool, shown);
        CUserProfile::GetInstance()->LaunchCount = launches;
        QWidget page;
        page.resize(700, 550);
        new CProcessTip(&page, CUserProfile::GetInstance());
        auto* balloon = page.findChild<QWidget*>("processTip");
        auto* timer = page.findChild<QTimer*>("timerProcessTip");
        QVERIFY(balloon);
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        page.show();
        // It comes up two seconds after the page is shown, when its timer has run.
        QVERIFY(timer->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 10000);
        QCOMPARE(balloon->isVisible(), shown);
        if (!shown)
            return;
        QVERIFY(balloon->x() >= page.width() / 2);
        // A resize puts it away; the page shown again does not bring it back.
        page.resize(720, 560);
        QTRY_VERIFY(!balloon->isVisible());
        page.hide();
        page.show();
        QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 10000);
        QVERIFY(!balloon->isVisible());
    }

    void leavingThePageHidesIt()
    {
        CUserProfile::GetInstance()->LaunchCount = 1;
        QWidget page;
        new CProcessTip(&page, CUserProfile::GetInstance());
        auto* balloon = page.findChild<QWidget*>("processTip");
        page.show();
        QTRY_VERIFY_WITH_TIMEOUT(balloon->isVisible(), 10000);
        page.hide();
        QTRY_VERIFY(!balloon->isVisible());
    }
};

QTEST_MAIN(TestProcessTip)
#include "tst_processtip.moc"
