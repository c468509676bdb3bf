// The Step 1 page lists added photos at once and fills their detail texts in as they are read
// in the background: the table then shows what a direct read of each photo gives, and a header
// click sorts by the full details whether or not they had all arrived.
#include "step1/Step1PageHost.h"

#include "listview/DetailColumns.h"
#include "listview/ListItemTexts.h"
#include "listview/ListThumb.h"
#include "listview/ListThumbDetails.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Step1Test;

class TestMainPanel1Details : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void tableShowsTheDirectReadInEveryColumn_data();
    void tableShowsTheDirectReadInEveryColumn();
    void headerClickSortsByTheReadDetails_data();
    void headerClickSortsByTheReadDetails();
    void sortWaitsForTheBackgroundReads_data();
    void sortWaitsForTheBackgroundReads();

private:
    // What the table showed for a photo when its details were read as the row was added.
    static SListThumbItem DirectRead(const QString& path);
    static void ClickHeader(CMainPanel1* page, int column);

    QTemporaryDir m_dir;
};

void TestMainPanel1Details::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(Prepare());
}

void TestMainPanel1Details::init()
{
    ResetProject();
}

SListThumbItem TestMainPanel1Details::DirectRead(const QString& path)
{
    SListThumbItem item;
    item.path = path;
    item.fileSize = ListItemTexts::FileSize(QFileInfo(path).size());
    ListItemTexts::SplitPath(item);
    CListThumb::FillItemInfo(item);
    return item;
}

void TestMainPanel1Details::ClickHeader(CMainPanel1* page, int column)
{
    QHeaderView* header = page->listImagesDetails->horizontalHeader();
    // Columns hidden by default are shown first, as a choice in the header's column menu does.
    header->showSection(column);
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
}

void TestMainPanel1Details::tableShowsTheDirectReadInEveryColumn_data()
{
    QTest::addColumn<QString>("photo");
    QTest::newRow("olympus") << "camera/olympus-c3000.jpg";
    QTest::newRow("kodak without ISO") << "camera/kodak-dc280-no-iso.jpg";
    QTest::newRow("sony with GPS") << "camera/sony-hx5v-gps.jpg";
    QTest::newRow("nikon turned") << "camera/nikon-d3100-orient8.jpg";
    QTest::newRow("iphone with GPS") << "camera/iphone5-gps-orient3.jpg";
    QTest::newRow("canon 26 MP") << "camera/canon-eos-rp-26mp.jpg";
    QTest::newRow("orientation 6") << "orientation/orient6-portrait.jpg";
    QTest::newRow("CMYK") << "other/cmyk-icc-in-segments.jpg";
    QTest::newRow("PNG with alpha") << "other/alpha-dice.png";
    QTest::newRow("TIFF pages") << "other/five-pages-mixed.tif";
}

void TestMainPanel1Details::tableShowsTheDirectReadInEveryColumn()
{
    QFETCH(QString, photo);
    const QString path = m_dir.filePath(QFileInfo(photo).fileName());
    QVERIFY(QFileInfo::exists(path) || CopyPhoto(photo, path));
    const SListThumbItem expected = DirectRead(path);
    QVERIFY(!expected.dimensions.isEmpty());

    auto page = ShowPage(0);
    QVERIFY(page);
    page->ListThumbDragDropFiles({path});
    QCOMPARE(page->listImagesDetails->rowCount(), 1);
    QTRY_VERIFY(!page->listImages->DetailsPending());
    for (int column = 0; column < DetailColumns::Count; ++column) {
        QTableWidgetItem* cell = page->listImagesDetails->item(0, column);
        QVERIFY(cell);
        QCOMPARE(cell->text(), DetailColumns::CellText(expected, column));
    }
}

void TestMainPanel1Details::headerClickSortsByTheReadDetails_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("afterArrival");
    for (const bool after : {true, false}) {
        const char* when = after ? "after the details arrived" : "at once";
        QTest::addRow("date taken, %s", when) << 2 << after;
        QTest::addRow("dimensions, %s", when) << 3 << after;
        QTest::addRow("camera, %s", when) << 6 << after;
        QTest::addRow("f-stop, %s", when) << 7 << after;
        QTest::addRow("exposure, %s", when) << 8 << after;
        QTest::addRow("DPI, %s", when) << 10 << after;
    }
}

void TestMainPanel1Details::headerClickSortsByTheReadDetails()
{
    QFETCH(int, column);
    QFETCH(bool, afterArrival);
    // Names in an order none of the detail columns sorts them in.
    const QStringList sources{"camera/nikon-d3100-orient8.jpg", "camera/olympus-c3000.jpg",
                              "camera/iphone5-gps-orient3.jpg", "camera/kodak-dc280-no-iso.jpg",
                              "camera/sony-hx5v-gps.jpg", "orientation/orient1-landscape.jpg"};
    QStringList paths;
    QList<DetailColumns::SSortKey> keys;
    for (int i = 0; i < sources.size(); ++i) {
        const QString path = m_dir.filePath(QStringLiteral("sort/s%1.jpg").arg(i));
        QVERIFY(QFileInfo::exists(path) || CopyPhoto(sources.at(i), path));
        paths.append(path);
        keys.append(DetailColumns::SortKey(DirectRead(path), column));
    }
    QStringList expected;
    for (int32_t from : DetailColumns::SortedRows(keys, false))
        expected.append(paths.at(from));
    QVERIFY(expected != paths);

    auto page = ShowPage(0);
    QVERIFY(page);
    page->ListThumbDragDropFiles(paths);
    QCOMPARE(ProjectPaths(), paths);
    if (afterArrival)
        QTRY_VERIFY(!page->listImages->DetailsPending());
    ClickHeader(page.get(), column);
    QTRY_COMPARE(ProjectPaths(), expected);
    QTRY_VERIFY(!page->listImages->DetailsPending());
    for (int row = 0; row < expected.size(); ++row) {
        QCOMPARE(page->listImagesDetails->item(row, 0)->text(), QFileInfo(expected.at(row)).completeBaseName());
        QCOMPARE(page->listImagesDetails->item(row, column)->text(),
                 DetailColumns::CellText(DirectRead(expected.at(row)), column));
    }
}

void TestMainPanel1Details::sortWaitsForTheBackgroundReads_data()
{
    QTest::addColumn<bool>("addedMeanwhile");
    QTest::newRow("sorted when the last details arrive") << false;
    QTest::newRow("an add meanwhile cancels the waiting sort") << true;
}

void TestMainPanel1Details::sortWaitsForTheBackgroundReads()
{
    QFETCH(bool, addedMeanwhile);
    // Enough photos that their reads are still under way when the header is clicked; the
    // dates taken fall in an order unlike the names'.
    const QStringList sources{"camera/sony-hx5v-gps.jpg", "camera/olympus-c3000.jpg", "camera/nikon-d3100-orient8.jpg"};
    QStringList paths;
    for (int i = 0; i < 120; ++i) {
        const QString path = m_dir.filePath(QStringLiteral("many/m%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        if (!QFileInfo::exists(path)) {
            QDir().mkpath(QFileInfo(path).path());
            const QString first = m_dir.filePath(QStringLiteral("many-source%1.jpg").arg(i % 3));
            QVERIFY(QFileInfo::exists(first) || CopyPhoto(sources.at(i % 3), first));
            QVERIFY(QFile::link(first, path) || QFile::copy(first, path));
        }
        paths.append(path);
    }
    const QString late = m_dir.filePath(QStringLiteral("late.jpg"));
    QVERIFY(QFileInfo::exists(late) || CopyPhoto(sources.at(0), late));

    auto page = ShowPage(0);
    QVERIFY(page);
    page->ListThumbDragDropFiles(paths);
    QCOMPARE(ProjectPaths(), paths);
    QSignalSpy sorted(page->listImagesDetails, &CListThumbDetails::SignalSort);
    ClickHeader(page.get(), 2);
    // The click read nothing on the window's thread: the rows keep their order until the
    // background reads are done.
    QVERIFY(page->listImages->DetailsPending());
    QCOMPARE(ProjectPaths(), paths);
    QCOMPARE(page->listImagesDetails->horizontalHeader()->sortIndicatorSection(), 2);

    QStringList expected = paths;
    if (addedMeanwhile) {
        page->ListThumbDragDropFiles({late});
        expected.append(late);
    } else {
        QList<DetailColumns::SSortKey> keys;
        for (const QString& path : std::as_const(paths))
            keys.append(DetailColumns::SortKey(DirectRead(path), 2));
        expected.clear();
        for (int32_t from : DetailColumns::SortedRows(keys, false))
            expected.append(paths.at(from));
        QVERIFY(expected != paths);
    }
    // The last arrival sorts at once (or drops the sort nobody asks for any more).
    QTRY_VERIFY_WITH_TIMEOUT(!page->listImages->DetailsPending(), 20000);
    QCOMPARE(sorted.count(), addedMeanwhile ? 0 : 1);
    QTRY_COMPARE(ProjectPaths(), expected);
}

QTEST_MAIN(TestMainPanel1Details)
#include "tst_mainpanel1_details.moc"
