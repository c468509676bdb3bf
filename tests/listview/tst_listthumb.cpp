#include "engine/MagickSetup.h"
#include "gui/ImageCache.h"
#include "listview/ListThumb.h"
#include "listview/ListThumbThread.h"
#include "model/FormatsEnum.h"
#include "model/UserProfile.h"

#include "ListFixture.h"
#include "TestPhotos.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The icon list driven as a person drives it: filled, clicked, selected with keys, rows dragged
// to a new place, files dropped on it; and what it keeps beside its rows.
class TestListThumb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void addedPhotosFillModelAndRows();
    void photoToolTipsAreNeverMarkup();
    void emptyListShowsItsHints();
    void leftClickTellsTheOwner();
    void keysMoveTheSelection();
    void viewTypes_data();
    void viewTypes();

    void draggedRowsMove_data();
    void draggedRowsMove();
    void filesDroppedOnPhotoList();
    void webAddressesAloneAddNothing();
    void otherListsRefuseFiles();
    void moveItemRecordsEveryMove();

    void disabledEntries_data();
    void disabledEntries();
    void changeBrightness();

    void removalGivesThumbnailSlotsBack();
    void photoStripGivesSlotsBackOnRemoveAll();
    void onlyTheStep1ListReadsDetails_data();
    void onlyTheStep1ListReadsDetails();

private:
    QString Photo(const QString& name, const QColor& thumbnail = QColor());
    static void Drop(QAbstractItemView* view, QMimeData* data, const QPoint& at);
    static void DropRows(CListThumb* list, const QPoint& at);

    QTemporaryDir dir;
};

void TestListThumb::initTestCase()
{
    QVERIFY(MagickSetup::Initialize());
    CFormatsEnum::GetInstance()->GenerateList();
    QVERIFY(dir.isValid());
    RegisterListThumbTypes();
    // The program's light theme (the main window sets it at start-up).
    CImageCache::GetInstance()->SetTheme(0);
}

void TestListThumb::cleanupTestCase()
{
    CUserProfile::GetInstance()->SetScriptRunning(true);
    CUserProfile::DeleteInstance();
    CFormatsEnum::DeleteInstance();
    CImageCache::DeleteInstance();
}

QString TestListThumb::Photo(const QString& name, const QColor& thumbnail)
{
    const QString path = dir.filePath(name);
    if (QFileInfo::exists(path))
        return path;
    if (name.endsWith(".png")) {
        Magick::Image image(Magick::Geometry(40, 30), Magick::Color("orange"));
        image.write(path.toStdString());
    } else {
        TestPhotos::SExif tags;
        tags.make = "Canon";
        tags.model = "Canon EOS 5D";
        tags.dateTaken = "2021:06:01 10:20:30";
        tags.thumbnailColor = thumbnail;
        if (!TestPhotos::WriteJpeg(path, 320, 240, tags, thumbnail.isValid() ? thumbnail : QColor(Qt::gray)))
            return QString();
    }
    return path;
}

void TestListThumb::Drop(QAbstractItemView* view, QMimeData* data, const QPoint& at)
{
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &drop);
    // Never a move: that would let the view delete the dragged rows or a file manager its files.
    QCOMPARE(drop.dropAction(), drop.isAccepted() ? Qt::CopyAction : drop.dropAction());
    delete data;
}

// The selected rows dragged inside the list and dropped at the point.
void TestListThumb::DropRows(CListThumb* list, const QPoint& at)
{
    QModelIndexList indexes;
    for (QListWidgetItem* item : list->selectedItems())
        indexes.append(list->indexFromItem(item));
    std::unique_ptr<QMimeData> data(list->model()->mimeData(indexes));
    QDropEvent drop(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    ListFixture::DropAccess<CListThumb>::Drop(list, &drop);
    QVERIFY(drop.isAccepted());
    // Not a move: that would make the view delete the dragged rows after the drop.
    QCOMPARE(drop.dropAction(), Qt::IgnoreAction);
}

void TestListThumb::addedPhotosFillModelAndRows()
{
    std::unique_ptr<CListThumb> list(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 2, false));
    const QString jpeg = Photo("harbour.jpg", QColor(30, 120, 200));
    const QString png = Photo("chart.png");
    ListFixture::AddPhotos(list.get(), {jpeg, png});

    QCOMPARE(list->count(), 2);
    QCOMPARE(*list->ptrListOrder, (QList<int32_t>{0, 1}));
    const SListThumbItem first = list->ptrListThumb->at(0);
    QCOMPARE(first.path, jpeg);
    QCOMPARE(first.name, QString("harbour"));
    QCOMPARE(first.ext, QString("JPG"));
    QCOMPARE(first.folder, dir.path());
    QCOMPARE(first.camera, QString("Canon EOS 5D"));
    QCOMPARE(first.dimensions, QString("320 x 240"));
    QCOMPARE(first.dateTaken, QString("2021-06-01 10:20"));
    QVERIFY(first.fileSize.endsWith(" KB"));
    QVERIFY(!first.thumbDone);
    QVERIFY(!first.ownIcon);
    QCOMPARE(first.iconIndex, ListFixture::FormatIcon(jpeg));
    QCOMPARE(list->ptrListThumb->at(1).ext, QString("PNG"));
    QCOMPARE(list->ptrListThumb->at(1).iconIndex, ListFixture::FormatIcon(png));

    // A row shows its format's icon until a thumbnail arrives.
    QCOMPARE(list->item(0)->text(), jpeg);
    const QImage shown = list->item(0)->icon().pixmap(64, 64).toImage();
    const QImage format = list->ptrListIcons->at(first.iconIndex).pixmap(64, 64).toImage();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown, format);

    // A missing file keeps only its size text.
    list->AddItem("gone", QString(), dir.filePath("gone.jpg"), false, 2, true);
    QCOMPARE(list->ptrListThumb->at(2).fileSize, QString("N/A"));
    QCOMPARE(list->ptrListThumb->at(2).dimensions, QString());
}

void TestListThumb::photoToolTipsAreNeverMarkup()
{
    std::unique_ptr<CListThumb> list(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 2, false));
    const QString path = Photo("<b>bold</b> & <img src=x>.jpg", QColor(Qt::red));
    list->AddItem(path, QString("Name: <b>bold</b> & <img src=x>"), path, false, 2, true);
    const QString tip = list->item(0)->toolTip();
    QVERIFY2(!tip.contains("<b>bold") && !tip.contains("<img"), qPrintable(tip));
    QVERIFY(tip.contains("&lt;b&gt;bold&lt;/b&gt; &amp; &lt;img src=x&gt;"));

    // Profiles and filters give rich text on purpose.
    CListThumb profiles;
    profiles.Initialize(LISTTHUMB_TYPE_PROFILES, false, false);
    profiles.AddItem("P", "<b>P</b>", QString(), true, 0, true);
    QCOMPARE(profiles.item(0)->toolTip(), QString("<b>P</b>"));
}

void TestListThumb::emptyListShowsItsHints()
{
    std::unique_ptr<CListThumb> list(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 2, false));
    list->resize(420, 320);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));

    // Counts the pixels of a region that differ from the list's background.
    auto inked = [&](const QRect& region) {
        const QImage image = list->viewport()->grab().toImage();
        const QRgb background = list->viewport()->palette().color(QPalette::Base).rgb();
        int count = 0;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                count += image.pixelColor(x, y).rgb() != background ? 1 : 0;
        return count;
    };
    const QSize area = list->viewport()->size();
    const QRect middle(area.width() / 2 - 80, area.height() / 2 - 60, 160, 100);
    const QRect corner(area.width() - 60, area.height() - 40, 50, 30);
    QVERIFY2(inked(middle) > 300, "the texts and the add symbol are drawn");
    QVERIFY2(inked(corner) > 100, "the corner symbol is drawn");

    // With one row only the corner symbol stays.
    ListFixture::AddPhotos(list.get(), {Photo("harbour.jpg", QColor(30, 120, 200))});
    ListFixture::RebuildRows(list.get());
    QCOMPARE(inked(middle), 0);
    QVERIFY(inked(corner) > 100);
}

void TestListThumb::leftClickTellsTheOwner()
{
    std::unique_ptr<CListThumb> list(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 2, false));
    list->resize(300, 200);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    QSignalSpy clicked(list.get(), &CListThumb::Clicked);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));
    QCOMPARE(clicked.count(), 1);
    QTest::mouseClick(list->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(150, 100));
    QCOMPARE(clicked.count(), 1);

    // On a row the click also selects it.
    ListFixture::AddPhotos(list.get(), {Photo("harbour.jpg", QColor(30, 120, 200)), Photo("chart.png")});
    ListFixture::RebuildRows(list.get());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(1)).center());
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(list->item(1)->isSelected());
}

void TestListThumb::keysMoveTheSelection()
{
    std::unique_ptr<CListThumb> list(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 0, false));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->resize(300, 300);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    QStringList paths;
    for (int i = 0; i < 5; ++i)
        paths.append(Photo(QString("p%1.png").arg(i)));
    ListFixture::AddPhotos(list.get(), paths);
    ListFixture::RebuildRows(list.get());
    list->setFocus();
    list->setCurrentRow(0);

    QTest::keyClick(list.get(), Qt::Key_End);
    QCOMPARE(list->currentRow(), 4);
    QTest::keyClick(list.get(), Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(list->selectedItems().size(), 2);
    QTest::keyClick(list.get(), Qt::Key_Home);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->selectedItems().size(), 1);
}

void TestListThumb::viewTypes_data()
{
    QTest::addColumn<int>("listType");
    QTest::addColumn<int>("viewType");
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<int>("viewMode");
    QTest::addColumn<bool>("wrapping");
    QTest::newRow("list of rows") << 0 << 0 << 32 << int(QListView::ListMode) << false;
    QTest::newRow("small icons") << 0 << 1 << 32 << int(QListView::IconMode) << true;
    QTest::newRow("medium icons") << 0 << 2 << 64 << int(QListView::IconMode) << true;
    QTest::newRow("large icons") << 0 << 3 << 128 << int(QListView::IconMode) << true;
    QTest::newRow("any other") << 0 << 7 << 128 << int(QListView::IconMode) << true;
    QTest::newRow("photo strip never wraps") << 4 << 2 << 64 << int(QListView::IconMode) << false;
}

void TestListThumb::viewTypes()
{
    QFETCH(int, listType);
    QFETCH(int, viewType);
    CListThumb list;
    list.Initialize(listType, false, true);
    list.SetViewType(viewType);
    QTEST(list.iconSize().width(), "iconSize");
    QTEST(int(list.viewMode()), "viewMode");
    QTEST(list.isWrapping(), "wrapping");
    QCOMPARE(list.dragDropMode(), QAbstractItemView::InternalMove);
    QCOMPARE(list.defaultDropAction(), Qt::CopyAction);
    if (listType == LISTTHUMB_TYPE_IMAGETHUMBS) {
        QCOMPARE(list.flow(), QListView::LeftToRight);
        QCOMPARE(list.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
}

void TestListThumb::draggedRowsMove_data()
{
    QTest::addColumn<int>("listType");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("target");   // -1: the empty space after the last row
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("signal");   // 1 SignalDragDropPanel1, 2 ...Panel2, 0 none

    const QStringList abcd{"a", "b", "c", "d"};
    QTest::newRow("photos: two rows down") << 0 << QList<int>{0, 1} << 3 << "0>3 0>3"
                                           << QStringList{"c", "a", "b", "d"} << 1;
    QTest::newRow("photos: two rows up") << 0 << QList<int>{2, 3} << 0 << "2>0 3>1"
                                         << QStringList{"c", "d", "a", "b"} << 1;
    QTest::newRow("photos: to the end") << 0 << QList<int>{0, 2} << -1 << "0>4 1>4"
                                        << QStringList{"b", "d", "a", "c"} << 1;
    QTest::newRow("filters") << 2 << QList<int>{3} << 1 << "3>1" << QStringList{"a", "d", "b", "c"} << 2;
    QTest::newRow("photo strip: nobody told") << 4 << QList<int>{0} << 2 << "0>2"
                                              << QStringList{"b", "a", "c", "d"} << 0;
}

void TestListThumb::draggedRowsMove()
{
    QFETCH(int, listType);
    QFETCH(QList<int>, selected);
    QFETCH(int, target);
    QFETCH(QString, moves);
    QFETCH(QStringList, order);
    QFETCH(int, signal);

    std::unique_ptr<CListThumb> list(ListFixture::MakePhotoList(listType, 0, false));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->resize(300, 300);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    QStringList paths;
    for (const char* name : {"a", "b", "c", "d"})
        paths.append(Photo(QString("%1.png").arg(name)));
    ListFixture::AddPhotos(list.get(), paths);
    ListFixture::RebuildRows(list.get());

    // Select like a person: click the first, Ctrl+click the others.
    for (int i = 0; i < selected.size(); ++i) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          list->visualItemRect(list->item(selected[i])).center());
    }
    QCOMPARE(list->selectedItems().size(), selected.size());

    QSignalSpy panel1(list.get(), &CListThumb::SignalDragDropPanel1);
    QSignalSpy panel2(list.get(), &CListThumb::SignalDragDropPanel2);
    QSignalSpy files(list.get(), &CListThumb::SignalDragDropFiles);
    const QPoint at = target < 0 ? QPoint(150, 280) : list->visualItemRect(list->item(target)).center();
    DropRows(list.get(), at);

    QStringList text;
    for (const SDragDrop& move : list->LastDragDrop())
        text.append(QString("%1>%2").arg(move.from).arg(move.to));
    QCOMPARE(text.join(' '), moves);
    QCOMPARE(ListFixture::ModelNames(list.get()), order);
    QCOMPARE(files.count(), 0);
    QCOMPARE(panel1.count(), signal == 1 ? 1 : 0);
    QCOMPARE(panel2.count(), signal == 2 ? 1 : 0);
    const QSignalSpy& told = signal == 2 ? panel2 : panel1;
    if (signal != 0)
        QCOMPARE(told.at(0).at(0).value<ListDragDrop>(), list->LastDragDrop());
    // The widget rows stay until the owner rebuilds them from the moves.
    QCOMPARE(ListFixture::RowNames(list.get()).size(), 4);
    ListFixture::RebuildRows(list.get());
    QCOMPARE(ListFixture::RowNames(list.get()), order);
}

void TestListThumb::filesDroppedOnPhotoList()
{
    std::unique_ptr<CListThumb> list(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 2, false));
    list->resize(300, 300);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    ListFixture::AddPhotos(list.get(), {Photo("a.png"), Photo("b.png")});
    ListFixture::RebuildRows(list.get());
    list->item(0)->setSelected(true);

    QSignalSpy files(list.get(), &CListThumb::SignalDragDropFiles);
    QSignalSpy panel1(list.get(), &CListThumb::SignalDragDropPanel1);
    QMimeData* data = ListFixture::FileDrag({"file:///photos/Zebra.jpg", "https://example.org/web.jpg",
                                             "file:///photos/apple.jpg", "file:///photos/Beach.jpg"});
    QDragEnterEvent enter(QPoint(150, 150), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(QPoint(150, 150), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &move);
    QVERIFY(move.isAccepted());
    Drop(list.get(), data, QPoint(150, 150));

    // Sorted by plain text comparison (upper case first), the web address skipped.
    QCOMPARE(files.count(), 1);
    QCOMPARE(files.at(0).at(0).toStringList(),
             (QStringList{"/photos/Beach.jpg", "/photos/Zebra.jpg", "/photos/apple.jpg"}));
    QCOMPARE(panel1.count(), 0);
    QCOMPARE(ListFixture::ModelNames(list.get()), (QStringList{"a", "b"}));
}

void TestListThumb::webAddressesAloneAddNothing()
{
    std::unique_ptr<CListThumb> list(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 2, false));
    QSignalSpy files(list.get(), &CListThumb::SignalDragDropFiles);
    QSignalSpy panel1(list.get(), &CListThumb::SignalDragDropPanel1);
    Drop(list.get(), ListFixture::FileDrag({"https://example.org/a.jpg"}), QPoint(10, 10));
    QCOMPARE(files.count(), 0);
    QCOMPARE(panel1.count(), 0);
}

void TestListThumb::otherListsRefuseFiles()
{
    for (int type : {int(LISTTHUMB_TYPE_FILTERS), int(LISTTHUMB_TYPE_IMAGETHUMBS)}) {
        std::unique_ptr<CListThumb> list(ListFixture::MakePhotoList(type, 2, false));
        ListFixture::AddPhotos(list.get(), {Photo("a.png"), Photo("b.png")});
        ListFixture::RebuildRows(list.get());
        list->item(1)->setSelected(true);
        QSignalSpy files(list.get(), &CListThumb::SignalDragDropFiles);
        QSignalSpy panel2(list.get(), &CListThumb::SignalDragDropPanel2);
        QMimeData* data = ListFixture::FileDrag({"file:///photos/x.jpg"});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &enter);
        QVERIFY(!enter.isAccepted());
        Drop(list.get(), data, QPoint(5, 5));
        QCOMPARE(files.count(), 0);
        QCOMPARE(panel2.count(), 0);
        QCOMPARE(ListFixture::ModelNames(list.get()), (QStringList{"a", "b"}));
    }
}

void TestListThumb::moveItemRecordsEveryMove()
{
    CListThumb list;
    list.Initialize(LISTTHUMB_TYPE_FILTERS, false, true);
    for (int i = 0; i < 5; ++i)
        list.AddItem(QString::number(i), QString(), QString(), true, 0, true);
    list.MoveItem(3, 3);
    QCOMPARE(*list.ptrListOrder, (QList<int32_t>{0, 1, 2, 3, 4}));
    QCOMPARE(list.LastDragDrop(), (ListDragDrop{SDragDrop{3, 3}}));
    list.MoveItem(4, 0);
    QCOMPARE(*list.ptrListOrder, (QList<int32_t>{4, 0, 1, 2, 3}));
    QCOMPARE(list.LastDragDrop().size(), 2);
}

void TestListThumb::disabledEntries_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<double>("brightness");
    QTest::newRow("dark theme: half as bright") << true << QColor(80, 80, 80) << 0.5;
    QTest::newRow("light theme: icon unchanged") << false << QColor(200, 200, 200) << 1.0;
}

void TestListThumb::disabledEntries()
{
    QFETCH(bool, dark);
    QFETCH(QColor, text);
    QFETCH(double, brightness);
    CListThumb list;
    list.Initialize(LISTTHUMB_TYPE_FILTERS, dark, true);
    list.SetIconSheet("Icons-Filters-32.png", false, 0);
    QVERIFY(list.ptrListIcons && list.ptrListIcons->size() > 2);
    // An icon with some picture in it (the strips have empty cells).
    int slot = -1;
    for (int i = 0; i < list.ptrListIcons->size() && slot < 0; ++i) {
        const QImage image = list.ptrListIcons->at(i).pixmap(32, 32).toImage();
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += image.pixelColor(x, y).alpha() == 255 && image.pixelColor(x, y).value() >= 40 ? 1 : 0;
        if (opaque > 50)
            slot = i;
    }
    QVERIFY(slot >= 0);
    list.AddItem("Shadow", QString(), QString(), true, slot, false);
    list.AddItem("Crop", QString(), QString(), true, slot, true);
    QCOMPARE(list.item(0)->foreground().color(), text);
    QVERIFY(list.item(1)->foreground().style() == Qt::NoBrush);

    const QIcon sheetIcon = list.ptrListIcons->at(slot);
    const QSize size = sheetIcon.availableSizes().first();
    const QImage original = sheetIcon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage shown = list.item(0)->icon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    int compared = 0;
    for (int y = 0; y < original.height(); ++y) {
        for (int x = 0; x < original.width(); ++x) {
            const QColor a = original.pixelColor(x, y);
            if (a.alpha() < 255 || a.value() < 40)
                continue;
            const QColor b = shown.pixelColor(x, y);
            QVERIFY2(qAbs(b.value() - a.value() * brightness) <= 2,
                     qPrintable(QString("%1 -> %2").arg(a.value()).arg(b.value())));
            ++compared;
        }
    }
    QVERIFY(compared > 20);
}

void TestListThumb::changeBrightness()
{
    QImage image(4, 1, QImage::Format_ARGB32);
    image.setPixelColor(0, 0, QColor(200, 100, 50));
    image.setPixelColor(1, 0, QColor(0, 0, 0));
    image.setPixelColor(2, 0, QColor(200, 100, 50, 0));
    image.setPixelColor(3, 0, QColor(60, 60, 60, 128));
    QImage darker = image;
    CListThumb::ChangeBrightness(darker, -100);
    QCOMPARE(darker.pixelColor(0, 0), QColor(100, 50, 25));
    QCOMPARE(darker.pixelColor(1, 0), QColor(0, 0, 0));
    QCOMPARE(darker.pixelColor(2, 0).alpha(), 0);
    QCOMPARE(darker.pixelColor(3, 0), QColor(30, 30, 30, 128));
    QImage lighter = image;
    CListThumb::ChangeBrightness(lighter, 50);
    QCOMPARE(lighter.pixelColor(0, 0).value(), 255);
    QCOMPARE(lighter.pixelColor(3, 0), QColor(90, 90, 90, 128));
    QImage same = image;
    CListThumb::ChangeBrightness(same, 0);
    QCOMPARE(same, image);
    QImage null;
    CListThumb::ChangeBrightness(null, -100);
    QVERIFY(null.isNull());
}

void TestListThumb::removalGivesThumbnailSlotsBack()
{
    // A Step 1 list of three, only the middle photo with an embedded thumbnail.
    std::unique_ptr<CListThumb> list(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGES, 0, true));
    list->resize(300, 300);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    ListFixture::AddPhotos(list.get(), {Photo("a.png"), Photo("thumb.jpg", QColor(200, 40, 40)), Photo("c.png")});
    ListFixture::RebuildRows(list.get());
    const int sheet = int(list->ptrListIcons->size());
    QTRY_VERIFY_WITH_TIMEOUT(ListFixture::ThumbDone(list.get(), 2), 10000);
    QCOMPARE(int(list->ptrListIcons->size()), sheet + 1);
    QVERIFY(list->ptrListThumb->at(1).ownIcon);
    QVERIFY(!list->ptrListThumb->at(0).ownIcon);

    list->RemoveItem(0);   // format icon only: the icon list stays
    QCOMPARE(int(list->ptrListIcons->size()), sheet + 1);
    QCOMPARE(ListFixture::ModelNames(list.get()), (QStringList{"thumb", "c"}));
    list->RemoveItem(0);   // the thumbnail's slot goes
    QCOMPARE(int(list->ptrListIcons->size()), sheet);
    QCOMPARE(ListFixture::ModelNames(list.get()), (QStringList{"c"}));
    QCOMPARE(*list->ptrListOrder, (QList<int32_t>{0}));
}

void TestListThumb::photoStripGivesSlotsBackOnRemoveAll()
{
    std::unique_ptr<CListThumb> strip(ListFixture::MakePhotoList(LISTTHUMB_TYPE_IMAGETHUMBS, 2, true));
    strip->resize(600, 130);
    strip->show();
    QVERIFY(QTest::qWaitForWindowExposed(strip.get()));
    const int sheet = int(strip->ptrListIcons->size());
    // The strip is rebuilt after every Step 1 change: slots must not pile up.
    for (int round = 0; round < 3; ++round) {
        ListFixture::AddPhotos(strip.get(), {Photo("s1.jpg", QColor(20, 160, 60)), Photo("s2.jpg", QColor(160, 20, 60))});
        ListFixture::RebuildRows(strip.get());
        QTRY_VERIFY_WITH_TIMEOUT(ListFixture::ThumbDone(strip.get(), 0) && ListFixture::ThumbDone(strip.get(), 1),
                                 10000);
        QCOMPARE(int(strip->ptrListIcons->size()), sheet + 2);
        strip->RemoveAll();
        QVERIFY(strip->ptrListThumb->isEmpty());
        QVERIFY(strip->ptrListOrder->isEmpty());
        QCOMPARE(int(strip->ptrListIcons->size()), sheet);
        strip->clear();
    }
}

void TestListThumb::onlyTheStep1ListReadsDetails_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("readsDetails");
    QTest::newRow("Step 1 list") << int(LISTTHUMB_TYPE_IMAGES) << true;
    QTest::newRow("photo strip") << int(LISTTHUMB_TYPE_IMAGETHUMBS) << false;
}

void TestListThumb::onlyTheStep1ListReadsDetails()
{
    QFETCH(int, type);
    QFETCH(bool, readsDetails);
    std::unique_ptr<CListThumb> list(ListFixture::MakePhotoList(type, 2, true));
    list->resize(600, 300);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    const QString path = Photo("details.jpg", QColor(40, 90, 200));
    ListFixture::AddPhotos(list.get(), {path});
    ListFixture::RebuildRows(list.get());
    QCOMPARE(list->DetailsPending(), readsDetails);
    QTRY_VERIFY_WITH_TIMEOUT(!list->DetailsPending() && ListFixture::ThumbDone(list.get(), 0), 10000);
    const SListThumbItem item = ListFixture::Item(list.get(), 0);
    // The strip shows the name, the thumbnail and the photo's tooltip, and holds no copy of
    // the details the Step 1 list has read.
    QCOMPARE(item.name, QStringLiteral("details"));
    QVERIFY(item.ownIcon);
    QVERIFY(item.toolTip.contains(QStringLiteral("Canon EOS 5D")));
    QCOMPARE(item.dimensions.isEmpty(), !readsDetails);
    QCOMPARE(item.fileSize.isEmpty(), !readsDetails);
}

QTEST_MAIN(TestListThumb)
#include "tst_listthumb.moc"
