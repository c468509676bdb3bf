#include "app/CheckSchedule.h"

#include <QtTest>

class TestCheckSchedule : public QObject
{
    Q_OBJECT

private slots:
    void decides_data();
    void decides();
    void parsesStoredDates_data();
    void parsesStoredDates();
    void writesTheStoredForm();
};

void TestCheckSchedule::decides_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<bool>("autoCheck");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("lastDate");
    QTest::addColumn<bool>("due");
    QTest::addColumn<bool>("noStoredDate");
    QTest::addColumn<bool>("storeToday");

    // Today is 2024-03-15 in every row.
    QTest::newRow("first start: no request, date stored") << false << true << 1 << "" << false << true << true;
    QTest::newRow("daily, yesterday") << false << true << 0 << "2024-03-14" << true << false << true;
    QTest::newRow("daily, today") << false << true << 0 << "2024-03-15" << false << false << false;
    QTest::newRow("weekly, six days") << false << true << 1 << "2024-03-09" << false << false << false;
    QTest::newRow("weekly, seven days") << false << true << 1 << "2024-03-08" << true << false << true;
    QTest::newRow("two weeks, 13 days") << false << true << 2 << "2024-03-02" << false << false << false;
    QTest::newRow("two weeks, 14 days") << false << true << 2 << "2024-03-01" << true << false << true;
    QTest::newRow("monthly, 29 days") << false << true << 3 << "2024-02-15" << false << false << false;
    QTest::newRow("monthly, 30 days") << false << true << 3 << "2024-02-14" << true << false << true;
    QTest::newRow("unknown interval is daily") << false << true << 9 << "2024-03-14" << true << false << true;
    QTest::newRow("negative interval is daily") << false << true << -1 << "2024-03-14" << true << false << true;
    QTest::newRow("date in the future") << false << true << 0 << "2024-04-01" << false << false << false;
    QTest::newRow("unreadable date never due") << false << true << 0 << "yesterday!" << false << false << false;
    QTest::newRow("impossible date never due") << false << true << 0 << "2024-13-45" << false << false << false;
    QTest::newRow("check off") << false << false << 0 << "2020-01-01" << false << false << false;
    QTest::newRow("check off, nothing stored") << false << false << 0 << "" << false << false << false;
    QTest::newRow("manual with the check off") << true << false << 1 << "2024-03-14" << false << false << true;
    QTest::newRow("manual restarts the interval") << true << true << 1 << "2024-03-14" << false << false << true;
    QTest::newRow("manual replaces an unreadable date") << true << true << 1 << "junk" << false << false << true;
}

void TestCheckSchedule::decides()
{
    QFETCH(bool, manual);
    QFETCH(bool, autoCheck);
    QFETCH(int, interval);
    QFETCH(QString, lastDate);
    QFETCH(bool, due);
    QFETCH(bool, noStoredDate);
    QFETCH(bool, storeToday);

    const CheckSchedule::SDecision d = CheckSchedule::Decide(manual, autoCheck, interval, lastDate, QDate(2024, 3, 15));
    QCOMPARE(d.Due, due);
    QCOMPARE(d.NoStoredDate, noStoredDate);
    QCOMPARE(d.StoreToday, storeToday);
}

void TestCheckSchedule::parsesStoredDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("stored form") << "2023-11-01" << QDate(2023, 11, 1);
    QTest::newRow("other separators") << "2023/11/01" << QDate(2023, 11, 1);
    QTest::newRow("too short") << "2023-11" << QDate();
    QTest::newRow("letters") << "20xx-11-01" << QDate();
    QTest::newRow("no such day") << "2023-02-30" << QDate();
}

void TestCheckSchedule::parsesStoredDates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(CheckSchedule::ParseDate(text), date);
}

void TestCheckSchedule::writesTheStoredForm()
{
    QCOMPARE(CheckSchedule::FormatDate(QDate(2024, 3, 5)), QStringLiteral("2024-03-05"));
    QCOMPARE(CheckSchedule::ParseDate(CheckSchedule::FormatDate(QDate(1999, 12, 31))), QDate(1999, 12, 31));
}

QTEST_APPLESS_MAIN(TestCheckSchedule)
#include "tst_checkschedule.moc"
