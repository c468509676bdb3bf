#include "listview/ListMoves.h"
#include "model/FormatsEnum.h"
#include "model/ListImages.h"

#include <QtTest>

Q_DECLARE_METATYPE(QList<int32_t>)

// A drop of selected rows becomes a list of single moves; applied to the order list (and, by
// the Step 1 page, to the photo list) they give the same new order.
class TestListMoves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void drop_data();
    void drop();
    void moveEntry_data();
    void moveEntry();
};

namespace {

QString Letters(const QList<int32_t>& order)
{
    QString text;
    for (int32_t index : order)
        text += QChar('A' + index);
    return text;
}

}

void TestListMoves::initTestCase()
{
    CFormatsEnum::GetInstance()->GenerateList();
}

void TestListMoves::cleanupTestCase()
{
    CListImages::DeleteInstance();
    CFormatsEnum::DeleteInstance();
}

void TestListMoves::drop_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int32_t>>("selected");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("order");

    QTest::newRow("two rows down") << 4 << QList<int32_t>{0, 1} << 3 << "0>3 0>3" << "CABD";
    QTest::newRow("two rows up") << 4 << QList<int32_t>{2, 3} << 0 << "2>0 3>1" << "CDAB";
    QTest::newRow("rows 4 and 5 on row 1") << 6 << QList<int32_t>{4, 5} << 1 << "4>1 5>2" << "AEFBCD";
    QTest::newRow("selection given unsorted") << 6 << QList<int32_t>{5, 4} << 1 << "4>1 5>2" << "AEFBCD";
    QTest::newRow("rows around the target") << 5 << QList<int32_t>{0, 4} << 2 << "0>2 4>2" << "BAECD";
    QTest::newRow("to the empty space after the last row")
        << 5 << QList<int32_t>{1, 3} << 5 << "1>5 2>5" << "ACEBD";
    QTest::newRow("onto itself") << 4 << QList<int32_t>{1, 2} << 2 << "1>2 2>2" << "ABCD";
    QTest::newRow("one row onto itself") << 4 << QList<int32_t>{3} << 3 << "3>3" << "ABCD";
    QTest::newRow("nothing selected") << 3 << QList<int32_t>{} << 1 << "" << "ABC";
}

void TestListMoves::drop()
{
    QFETCH(int, count);
    QFETCH(QList<int32_t>, selected);
    QFETCH(int, target);
    QFETCH(QString, moves);
    QFETCH(QString, order);

    const ListDragDrop planned = ListMoves::PlanDrop(selected, target);
    QStringList text;
    for (const SDragDrop& move : planned)
        text.append(QString("%1>%2").arg(move.from).arg(move.to));
    QCOMPARE(text.join(' '), moves);

    // The same moves on an order list and on the photo list give the same order.
    QList<int32_t> entries;
    QStringList refused;
    CListImages* images = CListImages::GetInstance();
    images->Images.clear();
    for (int i = 0; i < count; ++i) {
        entries.append(i);
        QVERIFY(images->AddImage(QString("/photos/%1.jpg").arg(QChar('A' + i)), refused));
    }
    for (const SDragDrop& move : planned) {
        ListMoves::MoveEntry(entries, move.from, move.to);
        images->MoveImage(move.from, move.to);
    }
    QCOMPARE(Letters(entries), order);
    QString photos;
    for (const SImageRecord& record : images->Images)
        photos += record.BaseName;
    QCOMPARE(photos, order);
}

void TestListMoves::moveEntry_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("order");
    QTest::newRow("down ends before the gap") << 0 << 3 << "BCADE";
    QTest::newRow("up ends at the gap") << 3 << 1 << "ADBCE";
    QTest::newRow("to the end") << 1 << 5 << "ACDEB";
    QTest::newRow("same place") << 2 << 2 << "ABCDE";
    QTest::newRow("next gap is the same place") << 2 << 3 << "ABCDE";
    QTest::newRow("outside the list") << 7 << 1 << "ABCDE";
}

void TestListMoves::moveEntry()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QList<int32_t> entries{0, 1, 2, 3, 4};
    ListMoves::MoveEntry(entries, from, to);
    QTEST(Letters(entries), "order");
}

QTEST_GUILESS_MAIN(TestListMoves)
#include "tst_listmoves.moc"
