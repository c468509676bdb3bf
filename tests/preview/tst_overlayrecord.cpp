#include "preview/OverlayRecord.h"

#include <QtTest>

using namespace OverlayRecord;

// The boxes the overlay drags sit at the crop's and the resize's own places in the record,
// and writing one leaves every other value as it was.
class TestOverlayRecord : public QObject
{
    Q_OBJECT

private slots:
    void unit_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("unitPlace");
        QTest::addColumn<double>("unit");
        QTest::addColumn<bool>("percent");
        QTest::newRow("crop in percent") << int(FilterId::Crop) << 4 << 1.0 << true;
        QTest::newRow("crop in pixels") << int(FilterId::Crop) << 4 << 0.0 << false;
        QTest::newRow("resize in percent") << int(FilterId::Resize) << 4 << 1.0 << true;
        QTest::newRow("resize in pixels") << int(FilterId::Resize) << 4 << 0.0 << false;
        QTest::newRow("resize with 1 at its mode is pixels") << int(FilterId::Resize) << 3 << 1.0 << false;
    }

    void unit()
    {
        QFETCH(int, id);
        QFETCH(int, unitPlace);
        QFETCH(double, unit);
        QFETCH(bool, percent);
        SFilterRecord record;
        record.Id = id;
        record.Values[unitPlace] = unit;
        QCOMPARE(IsPercent(record), percent);
    }

    void cropFrame()
    {
        SFilterRecord record = Numbered(FilterId::Crop);
        const OverlayEdit::SCropFrame frame = CropFrame(record);
        QCOMPARE(frame.Left, 10.0);
        QCOMPARE(frame.Top, 11.0);
        QCOMPARE(frame.Width, 12.0);
        QCOMPARE(frame.Height, 13.0);

        SetCropFrame(record, {1.5, 2.5, 3.5, 4.5});
        SFilterRecord expected = Numbered(FilterId::Crop);
        expected.Values[0] = 1.5;
        expected.Values[1] = 2.5;
        expected.Values[2] = 3.5;
        expected.Values[3] = 4.5;
        QVERIFY(std::equal(std::begin(record.Values), std::end(record.Values), std::begin(expected.Values)));
    }

    void resizeFrame()
    {
        SFilterRecord record = Numbered(FilterId::Resize);
        const OverlayEdit::SResizeFrame frame = ResizeFrame(record);
        QCOMPARE(frame.Width, 10.0);
        QCOMPARE(frame.Height, 11.0);

        SetResizeFrame(record, {640, 480});
        SFilterRecord expected = Numbered(FilterId::Resize);
        expected.Values[0] = 640;
        expected.Values[1] = 480;
        QVERIFY(std::equal(std::begin(record.Values), std::end(record.Values), std::begin(expected.Values)));
    }

private:
    static SFilterRecord Numbered(int32_t id)
    {
        SFilterRecord record;
        record.Id = id;
        for (int i = 0; i < SFilterRecord::MaxValues; ++i)
            record.Values[i] = 10 + i;
        return record;
    }
};

QTEST_GUILESS_MAIN(TestOverlayRecord)
#include "tst_overlayrecord.moc"
