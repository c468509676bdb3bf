#include "model/FormatsEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"

#include <QtTest>

class TestLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void addImage_data();
    void addImage();
    void addImageRecordFields_data();
    void addImageRecordFields();
    void duplicateLeavesRefusedListAlone();
    void refusedInTheOrderTried();
    void moveImage_data();
    void moveImage();
    void moveFilter_data();
    void moveFilter();
    void filterUpAndDown();
    void reorderImages_data();
    void reorderImages();
    void removeFilter_data();
    void removeFilter();
    void setFilterReplacesOnlyThatRecord();
    void activeCount_data();
    void activeCount();

private:
    static void fillImages(const QString& names);
    static QString imageOrder();
    static void fillFilters(const QString& names);
    static QString filterOrder();
};

void TestLists::initTestCase()
{
    CFormatsEnum::GetInstance()->GenerateList();
}

void TestLists::init()
{
    CListImages::GetInstance()->Images.clear();
    CListFilters::GetInstance()->Filters.clear();
}

void TestLists::cleanupTestCase()
{
    CListImages::DeleteInstance();
    CListFilters::DeleteInstance();
    CFormatsEnum::DeleteInstance();
}

// One photo or filter per letter, named by that letter.
void TestLists::fillImages(const QString& names)
{
    QStringList refused;
    for (QChar c : names)
        QVERIFY(CListImages::GetInstance()->AddImage(QStringLiteral("E:/Photos/%1.jpg").arg(c), refused));
}

QString TestLists::imageOrder()
{
    QString order;
    for (const SImageRecord& record : CListImages::GetInstance()->Images)
        order += record.BaseName;
    return order;
}

void TestLists::fillFilters(const QString& names)
{
    for (QChar c : names) {
        SFilterRecord record;
        record.Name = c;
        CListFilters::GetInstance()->AddFilter(record);
    }
}

QString TestLists::filterOrder()
{
    QString order;
    for (const SFilterRecord& record : CListFilters::GetInstance()->Filters)
        order += record.Name;
    return order;
}

void TestLists::addImage_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QList<bool>>("added");
    QTest::addColumn<QStringList>("refused");

    QTest::newRow("same path twice") << QStringList{"E:/Photos/b.JPG", "E:/Photos/b.JPG"} << QList<bool>{true, false}
                                     << QStringList();
    QTest::newRow("case makes two photos") << QStringList{"E:/Photos/b.jpg", "E:/Photos/B.jpg"} << QList<bool>{true, true}
                                           << QStringList();
    QTest::newRow("RAW accepted") << QStringList{"E:/Photos/x.NEF"} << QList<bool>{true} << QStringList();
    QTest::newRow("second extension of a row") << QStringList{"/home/u/a.tiff", "/home/u/a.Jpe"} << QList<bool>{true, true}
                                               << QStringList();
    QTest::newRow("unknown and none refused") << QStringList{"E:/Photos/readme.txt", "E:/Photos/noextension"}
                                              << QList<bool>{false, false}
                                              << QStringList{"E:/Photos/readme.txt", "E:/Photos/noextension"};
    QTest::newRow("dot in a folder name only") << QStringList{"/home/u/v1.jpg/raw"} << QList<bool>{false}
                                               << QStringList{"/home/u/v1.jpg/raw"};
    QTest::newRow("refused path may be tried again") << QStringList{"/a/x.doc", "/a/x.doc"} << QList<bool>{false, false}
                                                     << QStringList{"/a/x.doc", "/a/x.doc"};
}

void TestLists::addImage()
{
    QFETCH(QStringList, paths);
    QFETCH(QList<bool>, added);
    QFETCH(QStringList, refused);

    CListImages* list = CListImages::GetInstance();
    QStringList gotRefused;
    for (int i = 0; i < paths.size(); ++i) {
        const int before = list->Images.size();
        QCOMPARE(list->AddImage(paths.at(i), gotRefused), added.at(i));
        QCOMPARE(list->Images.size(), before + (added.at(i) ? 1 : 0));
        if (added.at(i))
            QCOMPARE(list->Images.last().ListIndex, before);
    }
    QCOMPARE(gotRefused, refused);
}

void TestLists::addImageRecordFields_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("extension");

    QTest::newRow("plain") << "E:/Photos/b.JPG" << "E:/Photos" << "b" << "JPG";
    QTest::newRow("two dots") << "E:/Photos/photo.final.heic" << "E:/Photos" << "photo.final" << "heic";
    QTest::newRow("dot in folder") << "/home/u/v1.2/IMG_1.cr2" << "/home/u/v1.2" << "IMG_1" << "cr2";
    QTest::newRow("hidden file") << "/home/u/.png" << "/home/u" << "" << "png";
}

void TestLists::addImageRecordFields()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, baseName);
    QFETCH(QString, extension);

    QStringList refused;
    QVERIFY(CListImages::GetInstance()->AddImage(path, refused));
    const SImageRecord record = CListImages::GetInstance()->Images.last();
    QCOMPARE(record.Path, path);
    QCOMPARE(record.Folder, folder);
    QCOMPARE(record.BaseName, baseName);
    QCOMPARE(record.Extension, extension);
    QCOMPARE(record.FolderIndex, 0);
}

void TestLists::duplicateLeavesRefusedListAlone()
{
    QStringList refused{QStringLiteral("earlier.txt")};
    CListImages* list = CListImages::GetInstance();
    QVERIFY(list->AddImage(QStringLiteral("E:/Photos/b.JPG"), refused));
    QVERIFY(!list->AddImage(QStringLiteral("E:/Photos/b.JPG"), refused));
    QCOMPARE(refused, QStringList{QStringLiteral("earlier.txt")});
}

void TestLists::refusedInTheOrderTried()
{
    QStringList refused;
    CListImages* list = CListImages::GetInstance();
    list->AddImage(QStringLiteral("E:/Photos/readme.txt"), refused);
    list->AddImage(QStringLiteral("E:/Photos/a.jpg"), refused);
    list->AddImage(QStringLiteral("E:/Photos/noextension"), refused);
    QCOMPARE(refused, (QStringList{"E:/Photos/readme.txt", "E:/Photos/noextension"}));
    QCOMPARE(list->Images.size(), 1);
}

// The same gap rule for both lists: to names the gap before the move.
static void addMoveRows()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("order");

    QTest::newRow("0 to 2") << 0 << 2 << "QPRS";
    QTest::newRow("3 to 0") << 3 << 0 << "SPQR";
    QTest::newRow("1 to 4, the end") << 1 << 4 << "PRSQ";
    QTest::newRow("0 to 1 stays") << 0 << 1 << "PQRS";
    QTest::newRow("same place") << 2 << 2 << "PQRS";
    QTest::newRow("2 to 1") << 2 << 1 << "PRQS";
    // Callers never do these; the list must survive them unchanged.
    QTest::newRow("from past the end") << 4 << 0 << "PQRS";
    QTest::newRow("negative from") << -1 << 2 << "PQRS";
    QTest::newRow("to past the end") << 0 << 5 << "PQRS";
}

void TestLists::moveImage_data()
{
    addMoveRows();
}

void TestLists::moveImage()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, order);
    fillImages(QStringLiteral("PQRS"));
    CListImages::GetInstance()->MoveImage(from, to);
    QCOMPARE(imageOrder(), order);
}

void TestLists::moveFilter_data()
{
    addMoveRows();
}

void TestLists::moveFilter()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, order);
    fillFilters(QStringLiteral("PQRS"));
    CListFilters::GetInstance()->MoveFilter(from, to);
    QCOMPARE(filterOrder(), order);
}

void TestLists::filterUpAndDown()
{
    fillFilters(QStringLiteral("PQRS"));
    CListFilters* list = CListFilters::GetInstance();
    list->MoveFilter(2, 2 - 1);   // R up
    QCOMPARE(filterOrder(), QStringLiteral("PRQS"));
    list->MoveFilter(0 + 1, 0);   // P down
    QCOMPARE(filterOrder(), QStringLiteral("RPQS"));
}

void TestLists::reorderImages_data()
{
    QTest::addColumn<ListInt>("rows");
    QTest::addColumn<QString>("order");

    QTest::newRow("reverse") << ListInt{3, 2, 1, 0} << "SRQP";
    QTest::newRow("permutation") << ListInt{2, 0, 3, 1} << "RPSQ";
    QTest::newRow("empty keeps") << ListInt{} << "PQRS";
    QTest::newRow("shorter: first two swapped") << ListInt{1, 0} << "QPRS";
    // Rows not named follow in their old order; nothing is dropped or doubled.
    QTest::newRow("shorter: rows beyond the first n") << ListInt{3, 0} << "SPQR";
    QTest::newRow("row outside the list keeps the list") << ListInt{0, 4} << "PQRS";
    QTest::newRow("row twice keeps the list") << ListInt{1, 1, 2, 3} << "PQRS";
}

void TestLists::reorderImages()
{
    QFETCH(ListInt, rows);
    QFETCH(QString, order);
    fillImages(QStringLiteral("PQRS"));
    CListImages::GetInstance()->ReorderImages(rows);
    QCOMPARE(imageOrder(), order);
    QCOMPARE(CListImages::GetInstance()->Images.size(), 4);
}

void TestLists::removeFilter_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("order");

    QTest::newRow("first") << 0 << true << "QRS";
    QTest::newRow("last") << 3 << true << "PQR";
    QTest::newRow("index equal to the count") << 4 << false << "PQRS";
    QTest::newRow("negative") << -1 << false << "PQRS";
}

void TestLists::removeFilter()
{
    QFETCH(int, index);
    QFETCH(bool, removed);
    QFETCH(QString, order);
    fillFilters(QStringLiteral("PQRS"));
    QCOMPARE(CListFilters::GetInstance()->RemoveFilter(index), removed);
    QCOMPARE(filterOrder(), order);
}

void TestLists::setFilterReplacesOnlyThatRecord()
{
    fillFilters(QStringLiteral("PQR"));
    CListFilters* list = CListFilters::GetInstance();
    SFilterRecord edited;
    edited.Name = QStringLiteral("X");
    edited.Values[31] = 7.0;
    list->SetFilter(1, edited);
    QCOMPARE(filterOrder(), QStringLiteral("PXR"));
    QCOMPARE(list->Filters.at(1).Values[31], 7.0);

    list->SetFilter(3, edited);
    list->SetFilter(-1, edited);
    QCOMPARE(filterOrder(), QStringLiteral("PXR"));
}

void TestLists::activeCount_data()
{
    QTest::addColumn<QList<bool>>("active");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << QList<bool>{} << 0;
    QTest::newRow("all inactive") << QList<bool>{false, false, false} << 0;
    QTest::newRow("mixed") << QList<bool>{true, false, true} << 2;
}

void TestLists::activeCount()
{
    QFETCH(QList<bool>, active);
    QFETCH(int, count);
    CListFilters* list = CListFilters::GetInstance();
    for (bool on : active) {
        SFilterRecord record;
        record.Active = on;
        list->AddFilter(record);
    }
    QCOMPARE(list->GetActiveCount(), count);
    QCOMPARE(list->IsEmpty(), active.isEmpty());
}

QTEST_GUILESS_MAIN(TestLists)
#include "tst_lists.moc"
