#include "engine/MagickSetup.h"
#include "gui/ImageCache.h"
#include "listview/DetailColumns.h"
#include "listview/ListThumb.h"
#include "listview/ListThumbDetails.h"
#include "model/FormatsEnum.h"
#include "model/SettingsStore.h"
#include "model/UserProfile.h"

#include "ListFixture.h"
#include "TestPhotos.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
const QString HeaderKey = QStringLiteral("Settings/ListThumbDetails.HorizontalHeader.State");
}

// The Step 1 detail table driven with the mouse and keys: sorting by each column, the column
// menu, the remembered layout, Home and End, drops.
class TestListThumbDetails : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void firstRunLayout();
    void sortByHeaderClicks_data();
    void sortByHeaderClicks();
    void columnMenuKeepsTheLastColumn();
    void headerLayoutRemembered();
    void damagedHeaderStateGivesDefaults();
    void homeAndEnd();
    void droppedRowsMove();
    void droppedFilesOnly();
    void hintsOnTheEmptyTable();

private:
    void MakePhotos();
    void Show(int width = 1500, int height = 260);
    void ClickHeader(int column);
    QStringList ShownNames() const;
    // Chooses the column's entry of the header's column menu, as a person would.
    void ChooseColumnInMenu(int column, bool* wasChecked = nullptr);

    QTemporaryDir dir;
    QStringList photos;   // Delta, alpha, Charlie, bravo
    std::unique_ptr<CListThumb> list;
    std::unique_ptr<CListThumbDetails> table;
};

void TestListThumbDetails::initTestCase()
{
    QVERIFY(MagickSetup::Initialize());
    CFormatsEnum::GetInstance()->GenerateList();
    CImageCache::GetInstance()->SetTheme(0);
    RegisterListThumbTypes();
    QVERIFY(dir.isValid());
    MakePhotos();
}

void TestListThumbDetails::cleanupTestCase()
{
    table.reset();
    list.reset();
    CUserProfile::GetInstance()->SetScriptRunning(true);
    CUserProfile::DeleteInstance();
    CFormatsEnum::DeleteInstance();
    CImageCache::DeleteInstance();
}

void TestListThumbDetails::init()
{
    table.reset();
    list.reset();
    WriteSettingBytes(HeaderKey, QByteArray());
}

// Four photos that differ in every column.
void TestListThumbDetails::MakePhotos()
{
    struct SPhoto
    {
        const char* folder;
        const char* file;
        int width, height, dpi;
        qint64 padTo;
        TestPhotos::SExif exif;
    };
    TestPhotos::SExif delta;
    delta.make = "Canon";
    delta.model = "Canon EOS 5D";
    delta.dateTaken = "2019:07:04 18:22:05";
    delta.fNumber = {8, 1};
    delta.exposure = {1, 250};
    delta.iso = 100;
    delta.colorSpace = 1;
    delta.latitude = {{52, 1}, {31, 1}, {12, 1}};
    delta.latitudeRef = "N";
    delta.longitude = {{13, 1}, {24, 1}, {36, 1}};
    delta.longitudeRef = "E";
    delta.altitude = {120, 10};
    TestPhotos::SExif alpha;
    alpha.make = "NIKON CORPORATION";
    alpha.model = "NIKON D750";
    alpha.dateTaken = "2018:12:31 23:59:00";
    alpha.fNumber = {28, 10};
    alpha.exposure = {1, 30};
    alpha.iso = 1600;
    alpha.colorSpace = 2;
    alpha.altitude = {55, 10};
    TestPhotos::SExif charlie;
    charlie.make = "Apple";
    charlie.model = "iPhone 8";
    charlie.dateTaken = "2020:01:01 00:00:00";
    charlie.fNumber = {2, 1};
    charlie.exposure = {2, 1};
    charlie.iso = 400;
    charlie.colorSpace = 1;
    charlie.latitude = {{48, 1}, {51, 1}, {24, 1}};
    charlie.latitudeRef = "N";
    charlie.longitude = {{2, 1}, {21, 1}, {3, 1}};
    charlie.longitudeRef = "E";
    charlie.altitude = {3000, 10};
    const TestPhotos::SExif bravo;   // no EXIF texts at all

    const SPhoto list[] = {
        {"b", "Delta.jpg", 400, 300, 300, 900 * 1024, delta},
        {"A", "alpha.jpg", 300, 300, 72, 1536 * 1024, alpha},
        {"c", "Charlie.jpg", 640, 480, 96, 60 * 1024, charlie},
        {"a2", "bravo.jpeg", 500, 400, 150, 0, bravo},
    };
    for (const SPhoto& photo : list) {
        QVERIFY(QDir(dir.path()).mkpath(photo.folder));
        const QString path = dir.filePath(QString("%1/%2").arg(photo.folder, photo.file));
        QByteArray bytes = TestPhotos::JpegWithExif(photo.width, photo.height, photo.exif, QColor(90, 140, 60), photo.dpi);
        // Bytes after the end of the picture make the file as large as wanted.
        if (photo.padTo > bytes.size())
            bytes.append(QByteArray(photo.padTo - bytes.size(), '\0'));
        QVERIFY(TestSupport::writeFile(path, bytes));
        photos.append(path);
    }
    // bravo has no EXIF date: its file time is its date.
    QFile file(photos.at(3));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime(QDate(2015, 5, 1), QTime(9, 0)), QFileDevice::FileModificationTime));
}

void TestListThumbDetails::Show(int width, int height)
{
    table.reset();
    list.reset(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 2, false));
    table.reset(new CListThumbDetails);
    table->ShareModelOf(list.get());
    table->PrepareView();
    table->resize(width, height);
    table->show();
    QVERIFY(QTest::qWaitForWindowExposed(table.get()));
    ListFixture::AddPhotos(list.get(), photos);
    ListFixture::RebuildRows(list.get(), table.get());
}

void TestListThumbDetails::ClickHeader(int column)
{
    QHeaderView* header = table->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

QStringList TestListThumbDetails::ShownNames() const
{
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row)
        names.append(table->item(row, 0)->text());
    return names;
}

void TestListThumbDetails::ChooseColumnInMenu(int column, bool* wasChecked)
{
    bool found = false;
    bool checked = false;
    QTimer::singleShot(0, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        if (QAction* action = menu->findChild<QAction*>(QString("actionColumn%1").arg(column))) {
            found = true;
            checked = action->isChecked();
            menu->close();
            action->trigger();
        } else {
            menu->close();
        }
    });
    QHeaderView* header = table->horizontalHeader();
    const QPoint at(10, header->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(header->viewport(), &event);
    QVERIFY2(found, "the column menu offers the column");
    if (wasChecked)
        *wasChecked = checked;
}

void TestListThumbDetails::firstRunLayout()
{
    Show();
    const int widths[] = {150, 60, 100, 80, 70, 230, 120};
    for (int c = 0; c < 14; ++c) {
        QCOMPARE(table->isColumnHidden(c), c >= 7);
        if (c >= 7)
            continue;
        // The given widths, wider only where a typical date or size would not fit the font.
        const QString sample = DetailColumns::SampleText(c);
        if (sample.isEmpty()) {
            QCOMPARE(table->columnWidth(c), widths[c]);
        } else {
            QVERIFY(table->columnWidth(c) >= widths[c]);
            QVERIFY(table->columnWidth(c) > table->fontMetrics().horizontalAdvance(sample));
        }
    }
    QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), -1);
    QVERIFY(table->verticalHeader()->isHidden());
    QCOMPARE(table->rowHeight(0), 25);
    QCOMPARE(table->iconSize(), QSize(25, 25));
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    // Every column shows its item text; every cell tells about the photo in its tooltip.
    QCOMPARE(ShownNames(), (QStringList{"Delta", "alpha", "Charlie", "bravo"}));
    QCOMPARE(table->item(0, 1)->text(), QString("JPG"));
    QCOMPARE(table->item(3, 1)->text(), QString("JPEG"));
    QCOMPARE(table->item(0, 2)->text(), QString("2019-07-04 18:22"));
    QCOMPARE(table->item(0, 3)->text(), QString("400 x 300"));
    QCOMPARE(table->item(0, 4)->text(), QString("900.00 KB"));
    QCOMPARE(table->item(1, 4)->text(), QString("1.50 MB"));
    QCOMPARE(table->item(0, 5)->text(), dir.filePath("b"));
    QCOMPARE(table->item(1, 6)->text(), QString("NIKON D750"));
    QCOMPARE(table->item(1, 7)->text(), QString("f/2.8"));
    QCOMPARE(table->item(2, 8)->text(), QString("2 sec"));
    QCOMPARE(table->item(1, 9)->text(), QString("ISO-1600"));
    QCOMPARE(table->item(2, 10)->text(), QString("96 x 96"));
    QCOMPARE(table->item(1, 11)->text(), QString("Uncalibrated"));
    QCOMPARE(table->item(0, 13)->text(), QString("12.0 m"));
    QVERIFY(!table->item(0, 12)->text().isEmpty());
    QVERIFY(!table->item(0, 0)->icon().isNull());
}

void TestListThumbDetails::sortByHeaderClicks_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    QTest::addColumn<QStringList>("descending");
    // Delta, alpha, Charlie, bravo as added.
    QTest::newRow("Name, lower case") << 0 << QStringList{"alpha", "bravo", "Charlie", "Delta"}
                                      << QStringList{"Delta", "Charlie", "bravo", "alpha"};
    QTest::newRow("Type, ties keep their order") << 1 << QStringList{"bravo", "Delta", "alpha", "Charlie"}
                                                 << QStringList{"Delta", "alpha", "Charlie", "bravo"};
    QTest::newRow("Date Taken, file time without EXIF")
        << 2 << QStringList{"bravo", "alpha", "Delta", "Charlie"} << QStringList{"Charlie", "Delta", "alpha", "bravo"};
    QTest::newRow("Dimensions by pixel count") << 3 << QStringList{"alpha", "Delta", "bravo", "Charlie"}
                                               << QStringList{"Charlie", "bravo", "Delta", "alpha"};
    QTest::newRow("Size: KB before MB") << 4 << QStringList{"bravo", "Charlie", "Delta", "alpha"}
                                        << QStringList{"alpha", "Delta", "Charlie", "bravo"};
    QTest::newRow("Location") << 5 << QStringList{"alpha", "bravo", "Delta", "Charlie"}
                              << QStringList{"Charlie", "Delta", "bravo", "alpha"};
    QTest::newRow("Camera") << 6 << QStringList{"bravo", "Charlie", "Delta", "alpha"}
                            << QStringList{"alpha", "Delta", "Charlie", "bravo"};
    QTest::newRow("F-stop: f/2 before f/2.8") << 7 << QStringList{"bravo", "Charlie", "alpha", "Delta"}
                                              << QStringList{"Delta", "alpha", "Charlie", "bravo"};
    // Kept as it is: the shutter's denominator, so 2 sec sorts with no exposure at all.
    QTest::newRow("Exposure by denominator") << 8 << QStringList{"Charlie", "bravo", "alpha", "Delta"}
                                             << QStringList{"Delta", "alpha", "Charlie", "bravo"};
    QTest::newRow("ISO") << 9 << QStringList{"bravo", "Delta", "Charlie", "alpha"}
                         << QStringList{"alpha", "Charlie", "Delta", "bravo"};
    QTest::newRow("DPI") << 10 << QStringList{"alpha", "Charlie", "bravo", "Delta"}
                         << QStringList{"Delta", "bravo", "Charlie", "alpha"};
    // Kept as it is: colour names compare with their case.
    QTest::newRow("Color, case-sensitive") << 11 << QStringList{"bravo", "alpha", "Delta", "Charlie"}
                                           << QStringList{"Delta", "Charlie", "alpha", "bravo"};
    QTest::newRow("Coordinates") << 12 << QStringList{"alpha", "bravo", "Charlie", "Delta"}
                                 << QStringList{"Delta", "Charlie", "alpha", "bravo"};
    QTest::newRow("Altitude") << 13 << QStringList{"bravo", "alpha", "Delta", "Charlie"}
                              << QStringList{"Charlie", "Delta", "alpha", "bravo"};
}

void TestListThumbDetails::sortByHeaderClicks()
{
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    QFETCH(QStringList, descending);
    Show();
    if (table->isColumnHidden(column))
        ChooseColumnInMenu(column);
    QVERIFY(!table->isColumnHidden(column));

    QSignalSpy sorted(table.get(), &CListThumbDetails::SignalSort);
    const QStringList before = ShownNames();
    ClickHeader(column);
    QCOMPARE(sorted.count(), 1);
    QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    // New row i shows what row rows[i] showed.
    const ListInt rows = sorted.at(0).at(0).value<ListInt>();
    QStringList byRows;
    for (int row : rows)
        byRows.append(before.at(row));
    QCOMPARE(byRows, ascending);
    QCOMPARE(ListFixture::ModelNames(list.get()), ascending);
    ListFixture::RebuildRows(list.get(), table.get());
    QCOMPARE(ShownNames(), ascending);

    ClickHeader(column);
    QCOMPARE(sorted.count(), 2);
    QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    ListFixture::RebuildRows(list.get(), table.get());
    QCOMPARE(ShownNames(), descending);
}

void TestListThumbDetails::columnMenuKeepsTheLastColumn()
{
    Show();
    bool checked = false;
    ChooseColumnInMenu(9, &checked);
    QVERIFY(!checked);
    QVERIFY(!table->isColumnHidden(9));
    ChooseColumnInMenu(9, &checked);
    QVERIFY(checked);
    QVERIFY(table->isColumnHidden(9));

    // Hide the seven visible columns one after another: the last one stays.
    for (int c = 0; c < 7; ++c)
        ChooseColumnInMenu(c);
    int visible = 0;
    for (int c = 0; c < 14; ++c)
        visible += table->isColumnHidden(c) ? 0 : 1;
    QCOMPARE(visible, 1);
    QVERIFY(!table->isColumnHidden(6));
}

void TestListThumbDetails::headerLayoutRemembered()
{
    Show();
    QHeaderView* header = table->horizontalHeader();
    ChooseColumnInMenu(2);                      // hide Date Taken
    ChooseColumnInMenu(9);                      // show ISO
    header->moveSection(header->visualIndex(3), 0);   // Dimensions first
    header->resizeSection(5, 300);              // a wider Location
    table.reset();
    QVERIFY(!ReadSettingBytes(HeaderKey, QByteArray()).isEmpty());

    Show();
    header = table->horizontalHeader();
    QVERIFY(table->isColumnHidden(2));
    QVERIFY(!table->isColumnHidden(9));
    QVERIFY(table->isColumnHidden(10));
    QCOMPARE(header->visualIndex(3), 0);
    QCOMPARE(table->columnWidth(5), 300);
    QCOMPARE(table->columnWidth(0), 150);
}

void TestListThumbDetails::damagedHeaderStateGivesDefaults()
{
    WriteSettingBytes(HeaderKey, QByteArray("not a header state"));
    Show();
    for (int c = 0; c < 14; ++c)
        QCOMPARE(table->isColumnHidden(c), c >= 7);
    QCOMPARE(table->columnWidth(5), 230);
}

void TestListThumbDetails::homeAndEnd()
{
    Show();
    table->setFocus();
    table->selectRow(1);
    QTest::keyClick(table.get(), Qt::Key_End);
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(table->selectionModel()->selectedRows().first().row(), 3);
    QTest::keyClick(table.get(), Qt::Key_Home);
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(table->selectionModel()->selectedRows().first().row(), 0);
    QCOMPARE(table->currentRow(), 0);
}

void TestListThumbDetails::droppedRowsMove()
{
    list.reset(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 2, false));
    table.reset(new CListThumbDetails);
    table->ShareModelOf(list.get());
    table->resize(900, 300);
    table->show();
    QVERIFY(QTest::qWaitForWindowExposed(table.get()));
    ListFixture::AddPhotos(list.get(), photos + photos.mid(0, 2));   // six rows
    ListFixture::RebuildRows(list.get(), table.get());

    // Rows 4 and 5 selected with the mouse and dropped on row 1.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(table->model()->index(4, 0)).center());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      table->visualRect(table->model()->index(5, 0)).center());
    QCOMPARE(table->selectionModel()->selectedRows().size(), 2);
    QSignalSpy moved(table.get(), &CListThumbDetails::SignalDragDropPanel1);
    QSignalSpy files(table.get(), &CListThumbDetails::SignalDragDropFiles);
    std::unique_ptr<QMimeData> data(table->model()->mimeData(table->selectionModel()->selectedIndexes()));
    QDropEvent drop(QPointF(table->visualRect(table->model()->index(1, 0)).center()), Qt::MoveAction, data.get(),
                    Qt::LeftButton, Qt::NoModifier);
    ListFixture::DropAccess<CListThumbDetails>::Drop(table.get(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(drop.dropAction(), Qt::IgnoreAction);

    QCOMPARE(moved.count(), 1);
    QCOMPARE(files.count(), 0);
    QCOMPARE(moved.at(0).at(0).value<ListDragDrop>(), (ListDragDrop{SDragDrop{4, 1}, SDragDrop{5, 2}}));
    QCOMPARE(ListFixture::ModelNames(list.get()),
             (QStringList{"Delta", "Delta", "alpha", "alpha", "Charlie", "bravo"}));
    // The cells read the shared order, so the table shows the move before the owner rebuilds.
    QCOMPARE(ShownNames(), (QStringList{"Delta", "Delta", "alpha", "alpha", "Charlie", "bravo"}));
}

void TestListThumbDetails::droppedFilesOnly()
{
    Show(900, 300);
    table->selectRow(2);
    QSignalSpy moved(table.get(), &CListThumbDetails::SignalDragDropPanel1);
    QSignalSpy files(table.get(), &CListThumbDetails::SignalDragDropFiles);
    std::unique_ptr<QMimeData> data(ListFixture::FileDrag({"file:///x/b.png", "file:///x/a.png", "ftp://host/c.png"}));
    const QPoint at = table->visualRect(table->model()->index(0, 0)).center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table->viewport(), &drop);
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    QCOMPARE(files.count(), 1);
    QCOMPARE(files.at(0).at(0).toStringList(), (QStringList{"/x/a.png", "/x/b.png"}));
    QCOMPARE(moved.count(), 0);
    QCOMPARE(ListFixture::ModelNames(list.get()), (QStringList{"Delta", "alpha", "Charlie", "bravo"}));
}

void TestListThumbDetails::hintsOnTheEmptyTable()
{
    list.reset(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 2, false));
    table.reset(new CListThumbDetails);
    table->ShareModelOf(list.get());
    table->AddTextOverlay("Drag & Drop Your Photos Here", -58, false, QFont("Arial", 16), QColor(120, 120, 120));
    table->AddImageOverlay("Overlay-Symbol.png", true, -5, -5, true, SListOverlay::BottomRight);
    table->resize(600, 320);
    table->show();
    QVERIFY(QTest::qWaitForWindowExposed(table.get()));
    QSignalSpy clicked(table.get(), &CListThumbDetails::Clicked);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QCOMPARE(clicked.count(), 1);

    auto inked = [&](const QRect& region) {
        const QImage image = table->viewport()->grab().toImage();
        const QRgb background = image.pixel(2, 2);
        int count = 0;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                count += image.pixel(x, y) != background ? 1 : 0;
        return count;
    };
    const QSize area = table->viewport()->size();
    const QRect text(area.width() / 2 - 100, area.height() / 2 - 60, 200, 30);
    const QRect corner(area.width() - 60, area.height() - 40, 50, 30);
    QVERIFY(inked(text) > 200);
    QVERIFY(inked(corner) > 100);
    ListFixture::AddPhotos(list.get(), photos);
    ListFixture::RebuildRows(list.get(), table.get());
    QVERIFY(inked(corner) > 100);
}

QTEST_MAIN(TestListThumbDetails)
#include "tst_listthumbdetails.moc"
