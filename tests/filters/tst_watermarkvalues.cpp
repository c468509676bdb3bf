// The record layouts of the text, logo and mask widgets: defaults, ranges and how a stored value
// (from a profile, a script or a hand-edited file) becomes what a control shows.
#include "filters/WatermarkValues.h"

#include <QColor>
#include <QFileInfo>
#include <QSet>
#include <QtTest>

#include <climits>

using namespace WatermarkValues;
#include "filters/FilterValues.h"

namespace {

const STable& TableNamed(const QString& name)
{
    if (name == "text")
        return Text();
    if (name == "logo")
        return Logo();
    return Mask();
}

const double Black = 4278190080.0;
const double White = 4294967295.0;

}

class TestWatermarkValues : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("text alignment centre") << "text" << 0 << 1.0;
        QTest::newRow("text bottom-center") << "text" << 1 << 7.0;
        QTest::newRow("text delta y") << "text" << 3 << 100.0;
        QTest::newRow("text font size") << "text" << 9 << 48.0;
        QTest::newRow("text colour") << "text" << 14 << double(QColor(66, 205, 255).rgb());
        QTest::newRow("text transparency") << "text" << 16 << 20.0;
        QTest::newRow("text stroke on") << "text" << 18 << 1.0;
        QTest::newRow("text stroke black") << "text" << 19 << Black;
        QTest::newRow("text box off") << "text" << 22 << 0.0;
        QTest::newRow("text box white") << "text" << 23 << White;
        QTest::newRow("text box offset") << "text" << 25 << 10.0;
        QTest::newRow("text shadow on") << "text" << 26 << 1.0;
        QTest::newRow("text shadow angle") << "text" << 30 << 315.0;
        QTest::newRow("text shadow blur") << "text" << 31 << 5.0;
        QTest::newRow("logo bottom-right") << "logo" << 0 << 8.0;
        QTest::newRow("logo delta x") << "logo" << 1 << 50.0;
        QTest::newRow("logo delta y") << "logo" << 2 << 50.0;
        QTest::newRow("logo scale") << "logo" << 6 << 100.0;
        QTest::newRow("logo transparency") << "logo" << 8 << 15.0;
        QTest::newRow("logo stroke off") << "logo" << 10 << 0.0;
        QTest::newRow("logo shadow on") << "logo" << 14 << 1.0;
        QTest::newRow("logo shadow colour") << "logo" << 15 << Black;
        QTest::newRow("logo shadow alpha") << "logo" << 16 << 50.0;
        QTest::newRow("logo shadow distance") << "logo" << 17 << 15.0;
        QTest::newRow("logo shadow angle") << "logo" << 18 << 315.0;
        QTest::newRow("logo shadow blur") << "logo" << 19 << 5.0;
        QTest::newRow("mask rotates for portraits") << "mask" << 0 << 1.0;
        QTest::newRow("mask opaque") << "mask" << 1 << 0.0;
    }

    void defaults()
    {
        QFETCH(QString, table);
        QFETCH(int, value);
        QFETCH(double, expected);
        const SFilterRecord record = DefaultValues(TableNamed(table));
        QCOMPARE(record.Values[value], expected);
    }

    void counts_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("values");
        QTest::addColumn<int>("texts");
        QTest::newRow("text") << "text" << 32 << 3;
        QTest::newRow("logo") << "logo" << 20 << 1;
        QTest::newRow("mask") << "mask" << 2 << 2;
    }

    // Every value the record holds has exactly one slot, and every default is a value its
    // control can show, so a new filter saved at once keeps its defaults.
    void counts()
    {
        QFETCH(QString, table);
        QFETCH(int, values);
        QFETCH(int, texts);
        const STable& t = TableNamed(table);
        QCOMPARE(t.ValueCount, values);
        QCOMPARE(t.TextCount, texts);
        QSet<int> seen;
        QSet<QString> controls;
        for (const SSlot& slot : t.Slots) {
            QVERIFY(slot.Value >= 0 && slot.Value < values);
            QVERIFY2(!seen.contains(slot.Value), qPrintable(QString::number(slot.Value)));
            seen.insert(slot.Value);
            if (slot.Control) {
                QVERIFY(!controls.contains(slot.Control));
                controls.insert(slot.Control);
            }
            QCOMPARE(ShownValue(slot, slot.Default, t.Rule), slot.Default);
        }
        QCOMPARE(seen.size(), values);
        const SFilterRecord record = DefaultValues(t);
        QCOMPARE(int(record.ValueCount), values);
        QCOMPARE(int(record.TextCount), texts);
    }

    void shown_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("shown");
        // Text and logo truncate, the mask rounds half up.
        QTest::newRow("text font size 36.7") << "text" << 9 << 36.7 << 36.0;
        QTest::newRow("text alignment 2.9 is right") << "text" << 0 << 2.9 << 2.0;
        QTest::newRow("text alignment 7 held at right") << "text" << 0 << 7.0 << 2.0;
        QTest::newRow("text placement -1 held at top-left") << "text" << 1 << -1.0 << 0.0;
        QTest::newRow("text rotation 12.6") << "text" << 4 << 12.6 << 12.0;
        QTest::newRow("text rotation 360 is 0") << "text" << 4 << 360.0 << 0.0;
        QTest::newRow("text rotation 400 folds to 40") << "text" << 4 << 400.0 << 40.0;
        QTest::newRow("text rotation -90 folds to 270") << "text" << 4 << -90.0 << 270.0;
        QTest::newRow("text delta 1e300 held") << "text" << 2 << 1e300 << 30000.0;
        QTest::newRow("text delta -inf held") << "text" << 3 << -qInf() << -30000.0;
        QTest::newRow("text delta NaN is 0") << "text" << 3 << qQNaN() << 0.0;
        QTest::newRow("text box offset 900 held") << "text" << 25 << 900.0 << 500.0;
        QTest::newRow("text blur 11 held") << "text" << 17 << 11.0 << 10.0;
        QTest::newRow("text shadow distance 150 held") << "text" << 29 << 150.0 << 99.0;
        QTest::newRow("text alpha -5 held") << "text" << 16 << -5.0 << 0.0;
        QTest::newRow("text font size capped") << "text" << 9 << 100000.0 << 1000.0;
        QTest::newRow("text font size sign dropped") << "text" << 9 << -36.0 << 36.0;
        QTest::newRow("text font size -inf capped") << "text" << 9 << -qInf() << 1000.0;
        QTest::newRow("text font size NaN") << "text" << 9 << qQNaN() << 0.0;
        QTest::newRow("text tile 0.5 ticks") << "text" << 6 << 0.5 << 1.0;
        QTest::newRow("text tile NaN ticks") << "text" << 6 << qQNaN() << 1.0;
        QTest::newRow("text bold -1 ticks") << "text" << 10 << -1.0 << 1.0;
        QTest::newRow("text colour black") << "text" << 14 << Black << Black;
        QTest::newRow("text colour white") << "text" << 23 << White << White;
        QTest::newRow("text colour without alpha gains it") << "text" << 14 << 255.0 << 4278190335.0;
        QTest::newRow("text colour negative is black") << "text" << 19 << -1.0 << Black;
        QTest::newRow("text colour huge is white") << "text" << 19 << 1e20 << White;
        QTest::newRow("logo rotation 45.9") << "logo" << 7 << 45.9 << 45.0;
        QTest::newRow("logo tile 0.5 ticks") << "logo" << 3 << 0.5 << 1.0;
        QTest::newRow("logo scale 0 is 1") << "logo" << 6 << 0.0 << 1.0;
        QTest::newRow("logo scale -20 is 1") << "logo" << 6 << -20.0 << 1.0;
        QTest::newRow("logo scale 0.9 is 1") << "logo" << 6 << 0.9 << 1.0;
        QTest::newRow("logo scale 5000 held") << "logo" << 6 << 5000.0 << 1000.0;
        QTest::newRow("logo placement 8.99") << "logo" << 0 << 8.99 << 8.0;
        QTest::newRow("logo stroke width huge") << "logo" << 13 << double(INT_MAX) * 4 << 30000.0;
        QTest::newRow("logo shadow angle 719") << "logo" << 18 << 719.0 << 359.0;
        QTest::newRow("mask 0.5 rotates") << "mask" << 0 << 0.5 << 1.0;
        QTest::newRow("mask 0.4 uses the portrait mask") << "mask" << 0 << 0.4 << 0.0;
        QTest::newRow("mask NaN counts as ticked") << "mask" << 0 << qQNaN() << 1.0;
        QTest::newRow("mask alpha 49.5") << "mask" << 1 << 49.5 << 50.0;
        QTest::newRow("mask alpha 100.4 held") << "mask" << 1 << 100.4 << 100.0;
        QTest::newRow("mask alpha 250 held") << "mask" << 1 << 250.0 << 100.0;
    }

    void shown()
    {
        QFETCH(QString, table);
        QFETCH(int, value);
        QFETCH(double, stored);
        QFETCH(double, shown);
        const STable& t = TableNamed(table);
        const SSlot* slot = Find(t, value);
        QVERIFY(slot);
        QCOMPARE(ShownValue(*slot, stored, t.Rule), shown);
    }

    void defaultTexts()
    {
        QCOMPARE(DefaultText(), QString("Copyright [Copyright] Hollowbrook"));
        QCOMPARE(DefaultFontFamily(), QString("Arial"));
        QVERIFY(SamplePicturePath().endsWith("/Sample.png"));
        // The build's data folder holds the picture every new logo filter starts with.
        QVERIFY2(QFileInfo(SamplePicturePath()).isFile(), qPrintable(SamplePicturePath()));
    }
};

QTEST_GUILESS_MAIN(TestWatermarkValues)
#include "tst_watermarkvalues.moc"
