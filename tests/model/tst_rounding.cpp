// The three rounding rules, side by side on the values where they part.
#include "model/Rounding.h"

#include <QtTest>

#include <climits>

class TestRounding : public QObject
{
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("halfUp");
        QTest::addColumn<double>("awayFromZero");
        QTest::addColumn<int>("towardZero");
        QTest::newRow("12.5") << 12.5 << 13 << 13.0 << 12;
        QTest::newRow("12.49") << 12.49 << 12 << 12.0 << 12;
        QTest::newRow("0.5") << 0.5 << 1 << 1.0 << 0;
        QTest::newRow("whole") << 7.0 << 7 << 7.0 << 7;
        QTest::newRow("-12.5: up is toward zero") << -12.5 << -12 << -13.0 << -12;
        QTest::newRow("-12.7") << -12.7 << -13 << -13.0 << -12;
        QTest::newRow("-2.9") << -2.9 << -3 << -3.0 << -2;
        // Adding 0.5 first would round this up to 1.
        QTest::newRow("just below a half") << 0.49999999999999994 << 0 << 0.0 << 0;
        QTest::newRow("huge") << 1e300 << INT_MAX << 1e300 << INT_MAX;
        QTest::newRow("infinite negative") << -qInf() << INT_MIN << -qInf() << INT_MIN;
    }

    void rules()
    {
        QFETCH(double, value);
        QFETCH(int, halfUp);
        QFETCH(double, awayFromZero);
        QFETCH(int, towardZero);
        QCOMPARE(RoundHalfUp(value), halfUp);
        QCOMPARE(RoundHalfAwayFromZero(value), awayFromZero);
        QCOMPARE(TruncateTowardZero(value), towardZero);
    }

    void notANumberGivesZero()
    {
        QCOMPARE(RoundHalfUp(qQNaN()), 0);
        QCOMPARE(TruncateTowardZero(qQNaN()), 0);
        QVERIFY(qIsNaN(RoundHalfAwayFromZero(qQNaN())));
    }
};

QTEST_GUILESS_MAIN(TestRounding)
#include "tst_rounding.moc"
