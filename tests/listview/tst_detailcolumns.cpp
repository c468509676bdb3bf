#include "listview/DetailColumns.h"
#include "listview/ListDetailsThread.h"
#include "listview/ListThumbItem.h"

#include <QtTest>

// The detail table's columns: the order each column's sort key gives to a set of cell texts,
// the odd keys kept as they are included.
class TestDetailColumns : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void ascendingOrder_data();
    void ascendingOrder();
    void descendingReversesButKeepsTies();
    void columnOutOfRangeSortsNothing();
    void columnsThatWaitForTheRead();
};

namespace {

QString SListThumbItem::*const Fields[DetailColumns::Count] = {
    &SListThumbItem::name,     &SListThumbItem::ext,      &SListThumbItem::dateTaken,
    &SListThumbItem::dimensions, &SListThumbItem::fileSize, &SListThumbItem::folder,
    &SListThumbItem::camera,   &SListThumbItem::fStop,    &SListThumbItem::exposure,
    &SListThumbItem::iso,      &SListThumbItem::dpi,      &SListThumbItem::color,
    &SListThumbItem::coordinates, &SListThumbItem::altitude,
};

QList<SListThumbItem> ItemsWith(int column, const QStringList& texts)
{
    QList<SListThumbItem> items;
    for (const QString& text : texts) {
        SListThumbItem item;
        item.*(Fields[column]) = text;
        items.append(item);
    }
    return items;
}

QStringList Sorted(int column, const QStringList& texts, bool descending)
{
    const QList<SListThumbItem> items = ItemsWith(column, texts);
    QList<DetailColumns::SSortKey> keys;
    for (const SListThumbItem& item : items)
        keys.append(DetailColumns::SortKey(item, column));
    QStringList result;
    for (int row : DetailColumns::SortedRows(keys, descending))
        result.append(texts.at(row));
    return result;
}

}

void TestDetailColumns::layout()
{
    const int widths[] = {150, 60, 100, 80, 70, 230, 120, 60, 70, 60, 60, 80, 130, 60};
    const char* headers[] = {"Name", "Type", "Date Taken", "Dimensions", "Size", "Location", "Camera",
                             "F-stop", "Exposure", "ISO", "DPI", "Color", "Coordinates", "Altitude"};
    for (int c = 0; c < DetailColumns::Count; ++c) {
        QCOMPARE(DetailColumns::DefaultWidth(c), widths[c]);
        QCOMPARE(QString(DetailColumns::HeaderText(c)), QString(headers[c]));
        QCOMPARE(DetailColumns::HiddenByDefault(c), c >= 7);
        SListThumbItem item;
        item.*(Fields[c]) = QString("text %1").arg(c);
        QCOMPARE(DetailColumns::CellText(item, c), QString("text %1").arg(c));
    }
}

void TestDetailColumns::ascendingOrder_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("ascending");

    QTest::newRow("name ignores case") << 0 << QStringList{"beach", "Alps", "cliff", "Bay"}
                                       << QStringList{"Alps", "Bay", "beach", "cliff"};
    QTest::newRow("type") << 1 << QStringList{"TIF", "jpg", "PNG"} << QStringList{"jpg", "PNG", "TIF"};
    QTest::newRow("date taken in time order")
        << 2 << QStringList{"2019-07-04 18:22", "2018-12-31 23:59", "2019-07-04 08:00"}
        << QStringList{"2018-12-31 23:59", "2019-07-04 08:00", "2019-07-04 18:22"};
    QTest::newRow("dimensions by pixel count")
        << 3 << QStringList{"4000 x 3000", "3000 x 3000", "640 x 480", ""}
        << QStringList{"", "640 x 480", "3000 x 3000", "4000 x 3000"};
    QTest::newRow("size in kilobytes, N/A as 0")
        << 4 << QStringList{"1.50 MB", "900.00 KB", "N/A", "12.00 KB"}
        << QStringList{"N/A", "12.00 KB", "900.00 KB", "1.50 MB"};
    QTest::newRow("location ignores case") << 5 << QStringList{"/p/b", "/P/a", "/p/C"}
                                           << QStringList{"/P/a", "/p/b", "/p/C"};
    QTest::newRow("camera") << 6 << QStringList{"NIKON D750", "Canon EOS 5D", "apple iPhone"}
                            << QStringList{"apple iPhone", "Canon EOS 5D", "NIKON D750"};
    QTest::newRow("f-stop as a number") << 7 << QStringList{"f/2.8", "f/11", "f/2.0", ""}
                                        << QStringList{"", "f/2.0", "f/2.8", "f/11"};
    // Kept as it is: the key is the text from its third character, so shutter speeds sort by
    // their denominator (1/30 before 1/250) and "2 sec" reads as 0.
    QTest::newRow("exposure by denominator")
        << 8 << QStringList{"1/250 sec", "1/30 sec", "2 sec", "1/4E+03 sec"}
        << QStringList{"2 sec", "1/30 sec", "1/250 sec", "1/4E+03 sec"};
    QTest::newRow("ISO as a number") << 9 << QStringList{"ISO-1600", "ISO-100", "ISO-400"}
                                     << QStringList{"ISO-100", "ISO-400", "ISO-1600"};
    QTest::newRow("DPI by product") << 10 << QStringList{"300 x 300", "72 x 72", "300 x 150"}
                                    << QStringList{"72 x 72", "300 x 150", "300 x 300"};
    // Kept as it is: the colour key keeps its case, so upper case sorts first.
    QTest::newRow("colour case-sensitive") << 11 << QStringList{"sRGB", "Uncalibrated", ""}
                                           << QStringList{"", "Uncalibrated", "sRGB"};
    QTest::newRow("coordinates as text") << 12 << QStringList{"52°N 13°E", "48°N 2°E", ""}
                                         << QStringList{"", "48°N 2°E", "52°N 13°E"};
    QTest::newRow("altitude without its unit")
        << 13 << QStringList{"123.4 m", "-12.0 m", "8.0 m", ""}
        << QStringList{"-12.0 m", "", "8.0 m", "123.4 m"};
}

void TestDetailColumns::ascendingOrder()
{
    QFETCH(int, column);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, ascending);
    QCOMPARE(Sorted(column, texts, false), ascending);
}

void TestDetailColumns::descendingReversesButKeepsTies()
{
    // Equal keys keep their order both ways, so a second click gives a predictable list.
    const QStringList sizes{"N/A", "1.00 MB", "", "1024.00 KB", "2.00 KB"};
    QCOMPARE(Sorted(4, sizes, false), (QStringList{"N/A", "", "2.00 KB", "1.00 MB", "1024.00 KB"}));
    QCOMPARE(Sorted(4, sizes, true), (QStringList{"1.00 MB", "1024.00 KB", "2.00 KB", "N/A", ""}));
}

void TestDetailColumns::columnOutOfRangeSortsNothing()
{
    const QStringList names{"c", "a", "b"};
    const QList<SListThumbItem> items = ItemsWith(0, names);
    QList<DetailColumns::SSortKey> keys;
    for (const SListThumbItem& item : items)
        keys.append(DetailColumns::SortKey(item, 14));
    QCOMPARE(DetailColumns::SortedRows(keys, false), (QList<int32_t>{0, 1, 2}));
    QCOMPARE(DetailColumns::SortedRows(keys, true), (QList<int32_t>{0, 1, 2}));
}


void TestDetailColumns::columnsThatWaitForTheRead()
{
    // Exactly the columns a background read fills in wait for it.
    for (int c = 0; c < DetailColumns::Count; ++c) {
        SListThumbItem read;
        read.*(Fields[c]) = QStringLiteral("read");
        SListThumbItem listed;
        CListDetailsThread::CopyDetails(listed, read);
        QCOMPARE(DetailColumns::NeedsDetails(c), DetailColumns::CellText(listed, c) == QStringLiteral("read"));
    }
    QVERIFY(!DetailColumns::NeedsDetails(-1));
    QVERIFY(!DetailColumns::NeedsDetails(DetailColumns::Count));
}

QTEST_GUILESS_MAIN(TestDetailColumns)
#include "tst_detailcolumns.moc"
