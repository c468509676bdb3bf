// The Step 1 page's views, sorting, reordering, removal and preview, driven through its
// buttons, menus, keys and views.
#include "step1/Step1PageHost.h"

#include "listview/ListFixture.h"
#include "listview/ListThumb.h"
#include "listview/ListThumbDetails.h"
#include "preview/ControlImage.h"
#include "preview/PreviewZoom.h"
#include "preview/WorkingCopyCache.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include "support/ScreenReader.h"

using namespace Step1Test;

namespace {
// The names the shared model gives the photos (their base names).
QStringList Bases(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names.append(QFileInfo(path).completeBaseName());
    return names;
}
}

class TestMainPanel1Views : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void switchingViewsCarriesTheSelection_data();
    void switchingViewsCarriesTheSelection();
    void headerClickSortsTheProject();
    void dragReorderKeepsTheBlockSelected();
    void removeSelected_data();
    void removeSelected();
    void removeAnsweredNoChangesNothing();
    void deleteWithoutSelectionWarns();
    void removeAllShowsThePlaceholder();
    void showPreviewBoxMarksChangedWithoutUndo();
    void showPreviewBoxToggledByAScreenReader();
    void previewShowsTheCurrentPhotoAndZooms();
    void chosenPhotosCopyIsReadDuringTheWait();
    void zoomClickInTheWaitZoomsTheComingPhoto_data();
    void zoomClickInTheWaitZoomsTheComingPhoto();
    void zoomPercentGoesWithThePreview_data();
    void zoomPercentGoesWithThePreview();
    void zoomPercentFitsItsLabel();
    void iconGridFollowsTheWidth_data();
    void iconGridFollowsTheWidth();
    void mainWindowRefillGivesTheSameRows();
    void resetPanelClearsTheChangedFlag();
    void tipsInTheFirstTwoLaunchesOnly_data();
    void tipsInTheFirstTwoLaunchesOnly();
    void clickOnTheTipClosesItAndSortsNothing();

private:
    QString Photo(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    // Adds the five photos p0 .. p4 through the page (as a drop would) and leaves nothing selected.
    void AddFive(CMainPanel1* page);
    static void SelectRows(CMainPanel1* page, const QList<int>& rows);

    QTemporaryDir m_dir;
    QStringList m_five;
};

void TestMainPanel1Views::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(Prepare());
    const char* sources[] = {"camera/olympus-c3000.jpg", "camera/kodak-dc280-no-iso.jpg", "camera/sony-hx5v-gps.jpg",
                             "camera/nikon-d3100-orient8.jpg", "orientation/orient1-landscape.jpg"};
    for (int i = 0; i < 5; ++i) {
        const QString path = Photo(QStringLiteral("p%1.jpg").arg(i));
        QVERIFY(CopyPhoto(QLatin1String(sources[i]), path));
        m_five.append(path);
    }
}

void TestMainPanel1Views::init()
{
    ResetProject();
}

void TestMainPanel1Views::AddFive(CMainPanel1* page)
{
    page->ListThumbDragDropFiles(m_five);
    page->listImages->clearSelection();
    page->listImagesDetails->clearSelection();
    QCOMPARE(ProjectPaths(), m_five);
}

void TestMainPanel1Views::SelectRows(CMainPanel1* page, const QList<int>& rows)
{
    if (!page->listImagesDetails->isHidden()) {
        page->listImagesDetails->clearSelection();
        for (int row : rows) {
            QRect rect = page->listImagesDetails->visualRect(page->listImagesDetails->model()->index(row, 0));
            QTest::mouseClick(page->listImagesDetails->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              rect.center());
        }
        return;
    }
    page->listImages->clearSelection();
    for (int row : rows) {
        QRect rect = page->listImages->visualItemRect(page->listImages->item(row));
        QTest::mouseClick(page->listImages->viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
    }
}

void TestMainPanel1Views::switchingViewsCarriesTheSelection_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("to");
    QTest::newRow("small icons to details") << 1 << "actionViewDetails" << 0;
    QTest::newRow("details to large icons") << 0 << "actionViewLargeIcons" << 3;
    QTest::newRow("small to large icons") << 1 << "actionViewLargeIcons" << 3;
    QTest::newRow("large to medium icons") << 3 << "actionViewMediumIcons" << 2;
}

void TestMainPanel1Views::switchingViewsCarriesTheSelection()
{
    QFETCH(int, from);
    QFETCH(QString, action);
    QFETCH(int, to);
    auto page = ShowPage(from);
    QVERIFY(page);
    AddFive(page.get());
    SelectRows(page.get(), {1, 3});

    ChooseFromMenu(page->findChild<QPushButton*>(QStringLiteral("buttonView")), action);
    QCOMPARE(ReadSettingInt("GUI/Step1.ViewType", -1), to);
    QCOMPARE(page->listImagesDetails->isHidden(), to != 0);
    QCOMPARE(page->listImages->isHidden(), to == 0);
    QList<int> rows;
    if (to == 0) {
        for (const QModelIndex& index : page->listImagesDetails->selectionModel()->selectedRows(0))
            rows.append(index.row());
    } else {
        for (QListWidgetItem* item : page->listImages->selectedItems())
            rows.append(page->listImages->row(item));
    }
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, (QList<int>{1, 3}));
    // The project is not changed by looking at it differently.
    QCOMPARE(ProjectPaths(), m_five);
}

void TestMainPanel1Views::headerClickSortsTheProject()
{
    auto page = ShowPage(0);
    QVERIFY(page);
    // Names that sort differently from the order they were added in.
    const QStringList named{Photo("p3.jpg"), Photo("p0.jpg"), Photo("p4.jpg")};
    page->ListThumbDragDropFiles(named);
    const int states = CStatesList::GetInstance()->Count;
    QHeaderView* header = page->listImagesDetails->horizontalHeader();
    const QPoint nameHeader(header->sectionViewportPosition(0) + 10, header->height() / 2);

    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, nameHeader);
    QTRY_COMPARE(ProjectPaths(), (QStringList{Photo("p0.jpg"), Photo("p3.jpg"), Photo("p4.jpg")}));
    QCOMPARE(CUserProfile::GetInstance()->Step1.SortColumn, 0);
    QCOMPARE(CUserProfile::GetInstance()->Step1.SortOrder, int(Qt::AscendingOrder));
    QCOMPARE(CStatesList::GetInstance()->Count, states + 1);
    QTRY_COMPARE(page->listImagesDetails->item(0, 0)->text(), QStringLiteral("p0"));
    QCOMPARE(page->listImages->item(0)->text(), QDir::toNativeSeparators(Photo("p0.jpg")));

    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, nameHeader);
    QTRY_COMPARE(ProjectPaths(), (QStringList{Photo("p4.jpg"), Photo("p3.jpg"), Photo("p0.jpg")}));
    QCOMPARE(CUserProfile::GetInstance()->Step1.SortOrder, int(Qt::DescendingOrder));
    QTRY_COMPARE(page->listImagesDetails->item(0, 0)->text(), QStringLiteral("p4"));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(CListImages::GetInstance()->Images.at(row).ListIndex, row);

    // A later add clears the indicator; the project keeps its sort column.
    page->ListThumbDragDropFiles({Photo("p1.jpg")});
    QCOMPARE(header->sortIndicatorSection(), -1);
    QCOMPARE(CUserProfile::GetInstance()->Step1.SortColumn, 0);
}

void TestMainPanel1Views::dragReorderKeepsTheBlockSelected()
{
    auto page = ShowPage(2);
    QVERIFY(page);
    AddFive(page.get());
    SelectRows(page.get(), {0, 1});
    const int states = CStatesList::GetInstance()->Count;

    // Rows 0 and 1 dragged onto row 3.
    QList<QModelIndex> indexes;
    for (QListWidgetItem* item : page->listImages->selectedItems())
        indexes.append(page->listImages->indexFromItem(item));
    std::unique_ptr<QMimeData> data(page->listImages->model()->mimeData(indexes));
    const QPoint target = page->listImages->visualItemRect(page->listImages->item(3)).center();
    QDropEvent drop(QPointF(target), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    ListFixture::DropAccess<CListThumb>::Drop(page->listImages, &drop);

    const QStringList expected{m_five[2], m_five[0], m_five[1], m_five[3], m_five[4]};
    QTRY_COMPARE(ProjectPaths(), expected);
    QList<int> rows;
    for (QListWidgetItem* item : page->listImages->selectedItems())
        rows.append(page->listImages->row(item));
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, (QList<int>{1, 2}));
    QCOMPARE(page->listImages->currentRow(), 1);
    QCOMPARE(CUserProfile::GetInstance()->CurrentPhotoPath, m_five[0]);
    QCOMPARE(CStatesList::GetInstance()->Count, states + 1);
    // The views show the new order from the shared model.
    QCOMPARE(ListFixture::ModelNames(page->listImages), Bases(expected));
}

void TestMainPanel1Views::removeSelected_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("current");
    QTest::newRow("middle block, icons") << 2 << QList<int>{1, 2} << QStringList{"p0", "p3", "p4"} << 1;
    QTest::newRow("middle block, table") << 0 << QList<int>{1, 2} << QStringList{"p0", "p3", "p4"} << 1;
    QTest::newRow("apart") << 2 << QList<int>{0, 2} << QStringList{"p1", "p3", "p4"} << 1;
    QTest::newRow("block at the end") << 2 << QList<int>{3, 4} << QStringList{"p0", "p1", "p2"} << 2;
}

void TestMainPanel1Views::removeSelected()
{
    QFETCH(int, viewType);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, left);
    QFETCH(int, current);
    auto page = ShowPage(viewType);
    QVERIFY(page);
    AddFive(page.get());
    // The thumbnails arrive in the background: counted once they are all in, the slots show
    // whether the removal gives them back (and none arrives during the question).
    QTRY_VERIFY_WITH_TIMEOUT(ListFixture::ThumbDone(page->listImages, 4), 10000);
    const int thumbnailSlotsBefore = ListFixture::IconCount(page->listImages);
    SelectRows(page.get(), selected);
    const int states = CStatesList::GetInstance()->Count;
    QSignalSpy changes(page.get(), &CMainPanel1::SignalChanges);

    CModalDriver driver;
    driver.Then([](QWidget* modal) {
        QCOMPARE(static_cast<QMessageBox*>(modal)->text(), QStringLiteral("Remove selected photo(s) from the list?"));
        PressText(QStringLiteral("Yes"))(modal);
    });
    QTest::keyClick(page.get(), Qt::Key_Delete);
    QCOMPARE(driver.StepsRun(), 1);

    QStringList expected;
    for (const QString& name : left)
        expected.append(Photo(name + ".jpg"));
    QCOMPARE(ProjectPaths(), expected);
    QCOMPARE(ListFixture::ModelNames(page->listImages), Bases(expected));
    QCOMPARE(page->listImages->count(), 3);
    QCOMPARE(page->listImagesDetails->rowCount(), 3);
    QVERIFY(ListFixture::IconCount(page->listImages) <= thumbnailSlotsBefore);
    QCOMPARE(CUserProfile::GetInstance()->CurrentPhotoPath, expected.at(current));
    QCOMPARE(CUserProfile::GetInstance()->CurrentPhotoRow, current);
    QCOMPARE(page->listImages->currentRow(), current);
    QCOMPARE(CStatesList::GetInstance()->Count, states + 1);
    QCOMPARE(changes.count(), 1);
}

void TestMainPanel1Views::removeAnsweredNoChangesNothing()
{
    auto page = ShowPage(2);
    QVERIFY(page);
    AddFive(page.get());
    SelectRows(page.get(), {0});
    const int states = CStatesList::GetInstance()->Count;
    CModalDriver driver;
    driver.Then(PressText(QStringLiteral("No")));
    ChooseFromMenu(page->findChild<QPushButton*>(QStringLiteral("buttonRemove")),
                   QStringLiteral("actionRemoveSelected"));
    QTRY_COMPARE(driver.StepsRun(), 1);
    QCOMPARE(ProjectPaths(), m_five);
    QCOMPARE(CStatesList::GetInstance()->Count, states);
}

void TestMainPanel1Views::deleteWithoutSelectionWarns()
{
    auto page = ShowPage(2);
    QVERIFY(page);
    CModalDriver driver;
    // An empty list: nothing at all.
    QTest::keyClick(page.get(), Qt::Key_Delete);
    QTest::qWait(50);
    QCOMPARE(driver.StepsRun(), 0);

    AddFive(page.get());
    QString text;
    driver.Then([&text](QWidget* modal) {
        text = static_cast<QMessageBox*>(modal)->text();
        PressText(QStringLiteral("OK"))(modal);
    });
    QTest::keyClick(page.get(), Qt::Key_Delete);
    QCOMPARE(driver.StepsRun(), 1);
    QCOMPARE(text, QStringLiteral("No photos selected"));
    QCOMPARE(ProjectPaths(), m_five);
}

void TestMainPanel1Views::removeAllShowsThePlaceholder()
{
    auto page = ShowPage(2);
    QVERIFY(page);
    AddFive(page.get());
    CUserProfile::GetInstance()->CurrentPhotoPath = m_five[2];
    const int states = CStatesList::GetInstance()->Count;
    const int sheetIcons = [&] {
        return ListFixture::IconCount(page->listImages);
    }();
    CModalDriver driver;
    driver.Then(PressText(QStringLiteral("Yes")));
    ChooseFromMenu(page->findChild<QPushButton*>(QStringLiteral("buttonRemove")), QStringLiteral("actionRemoveAll"));
    QTRY_COMPARE(driver.StepsRun(), 1);
    QVERIFY(CListImages::GetInstance()->Images.isEmpty());
    QCOMPARE(page->listImages->count(), 0);
    QCOMPARE(page->listImagesDetails->rowCount(), 0);
    QVERIFY(CUserProfile::GetInstance()->CurrentPhotoPath.isEmpty());
    QVERIFY(page->scrollImage->Path().isEmpty());
    QCOMPARE(CStatesList::GetInstance()->Count, states + 1);
    QVERIFY(ListFixture::IconCount(page->listImages) <= sheetIcons);
}

void TestMainPanel1Views::showPreviewBoxMarksChangedWithoutUndo()
{
    auto page = ShowPage(2);
    QVERIFY(page);
    auto* box = page->findChild<QCheckBox*>(QStringLiteral("checkShowPreview"));
    QVERIFY(box->isChecked());
    const int states = CStatesList::GetInstance()->Count;
    QSignalSpy changes(page.get(), &CMainPanel1::SignalChanges);
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!box->isChecked());
    QVERIFY(page->PanelChanged);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(CStatesList::GetInstance()->Count, states);
    QCOMPARE(ReadSettingInt("GUI/Step1.ShowPreview", -1), 0);
    QVERIFY(!CUserProfile::GetInstance()->Step1.Step1Preview);
    QVERIFY(!page->scrollImage->IsPreviewEnabled());
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(ReadSettingInt("GUI/Step1.ShowPreview", -1), 1);
}

void TestMainPanel1Views::showPreviewBoxToggledByAScreenReader()
{
    auto page = ShowPage(2);
    QVERIFY(page);
    auto* box = page->findChild<QCheckBox*>(QStringLiteral("checkShowPreview"));
    QVERIFY(box->isChecked());
    QVERIFY(ScreenReader::Toggle(box));
    QVERIFY(!box->isChecked());
    QCOMPARE(ReadSettingInt("GUI/Step1.ShowPreview", -1), 0);
    QVERIFY(!CUserProfile::GetInstance()->Step1.Step1Preview);
    QVERIFY(!page->scrollImage->IsPreviewEnabled());
    QVERIFY(page->PanelChanged);
    QVERIFY(ScreenReader::Toggle(box));
    QCOMPARE(ReadSettingInt("GUI/Step1.ShowPreview", -1), 1);
    QVERIFY(page->scrollImage->IsPreviewEnabled());
}

void TestMainPanel1Views::previewShowsTheCurrentPhotoAndZooms()
{
    auto page = ShowPage(2);
    QVERIFY(page);
    AddFive(page.get());
    SelectRows(page.get(), {1});
    // The preview follows 500 ms after the click.
    QTRY_COMPARE_WITH_TIMEOUT(page->scrollImage->Path(), m_five[1], 5000);
    QCOMPARE(CUserProfile::GetInstance()->CurrentPhotoPath, m_five[1]);
    QTRY_VERIFY_WITH_TIMEOUT(page->scrollImage->IsImageShown(), 10000);
    auto* percent = page->findChild<QLabel*>(QStringLiteral("textZoomPercent"));
    QTRY_VERIFY(percent->text().endsWith(QLatin1Char('%')));
    const QString fit = percent->text();
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("buttonMinZoomImage")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(percent->text(), QStringLiteral("100%"), 10000);
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("buttonMaxZoomImage")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(percent->text(), fit, 10000);
}

// The photo clicked is read during the preview's 500 ms wait, not after it: with the window's
// events held (so the wait cannot end), its working copy still lands in the cache, and the
// preview that follows takes it rather than reading the photo again.
void TestMainPanel1Views::chosenPhotosCopyIsReadDuringTheWait()
{
    WriteSettingInt("GUI/Step1.ShowPreview", 1);
    auto page = ShowPage(2);
    QVERIFY(page);
    AddFive(page.get());
    SelectRows(page.get(), {0});
    QTRY_COMPARE_WITH_TIMEOUT(page->scrollImage->Path(), m_five[0], 5000);
    QTRY_VERIFY_WITH_TIMEOUT(page->scrollImage->IsImageShown(), 10000);
    CWorkingCopyCache* copies = CWorkingCopyCache::GetInstance();
    copies->Clear();

    // Only the clicked photo's copies count: the cache is shared, and on a busy machine work
    // on the photo shown before (a fit once the page's layout settled) may still keep a copy
    // of that photo after the clear.
    SelectRows(page.get(), {2});
    QElapsedTimer held;
    held.start();
    while (copies->Count(m_five[2]) == 0 && held.elapsed() < 20000)
        QThread::msleep(10);
    QCOMPARE(copies->Count(m_five[2]), 1);
    QCOMPARE(page->scrollImage->Path(), m_five[0]);

    QTRY_COMPARE_WITH_TIMEOUT(page->scrollImage->Path(), m_five[2], 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!page->scrollImage->IsBusy(), 20000);
    QVERIFY(page->scrollImage->IsImageShown());
    QCOMPARE(copies->Count(m_five[2]), 1);
}

void TestMainPanel1Views::zoomClickInTheWaitZoomsTheComingPhoto_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("clicks");
    QTest::newRow("zoom in") << "buttonZoomInImage" << 1;
    QTest::newRow("zoom in twice") << "buttonZoomInImage" << 2;
    QTest::newRow("100 %") << "buttonMinZoomImage" << 1;
}

// A zoom click right after another photo is chosen, in the wait before its preview, zooms the
// photo that comes: it shows zoomed, not at its fit.
void TestMainPanel1Views::zoomClickInTheWaitZoomsTheComingPhoto()
{
    QFETCH(QString, button);
    QFETCH(int, clicks);
    WriteSettingInt("GUI/Step1.ShowPreview", 1);
    auto page = ShowPage(2);
    QVERIFY(page);
    AddFive(page.get());
    CControlImage* view = page->scrollImage;
    auto* zoom = page->findChild<QPushButton*>(button);
    QVERIFY(zoom);
    SelectRows(page.get(), {0});
    QTRY_VERIFY_WITH_TIMEOUT(view->Path() == m_five[0] && view->IsImageShown() && !view->IsBusy() && zoom->isEnabled(),
                             20000);

    SelectRows(page.get(), {2});
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(zoom, Qt::LeftButton);
    // The clicks came in the wait: its end starts the chosen photo's preview.
    QCOMPARE(view->Path(), m_five[0]);

    QTRY_VERIFY_WITH_TIMEOUT(view->Path() == m_five[2] && view->IsImageShown() && !view->IsBusy(), 20000);
    const double fit = view->FitZoom();
    QVERIFY(fit > 0 && fit < 50);
    double expected = 100;
    if (button == "buttonZoomInImage") {
        expected = fit;
        for (int i = 0; i < clicks; ++i)
            expected = PreviewZoom::ZoomInStep(expected);
    }
    QTRY_COMPARE_WITH_TIMEOUT(PreviewZoom::RoundHalfUp(view->Zoom()), PreviewZoom::RoundHalfUp(expected), 20000);
    auto* percent = page->findChild<QLabel*>(QStringLiteral("textZoomPercent"));
    QTRY_COMPARE_WITH_TIMEOUT(percent->text(), QString::number(PreviewZoom::RoundHalfUp(expected)) + "%", 20000);
}

void TestMainPanel1Views::zoomPercentGoesWithThePreview_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Remove All") << "remove all";
    QTest::newRow("preview switched off") << "preview off";
    QTest::newRow("undo refills the page") << "undo";
}

void TestMainPanel1Views::zoomPercentGoesWithThePreview()
{
    QFETCH(QString, how);
    WriteSettingInt("GUI/Step1.ShowPreview", 1);
    auto page = ShowPage(2);
    QVERIFY(page);
    AddFive(page.get());
    SelectRows(page.get(), {1});
    QTRY_VERIFY_WITH_TIMEOUT(page->scrollImage->IsImageShown(), 10000);
    auto* percent = page->findChild<QLabel*>(QStringLiteral("textZoomPercent"));
    QTRY_VERIFY(percent->text().endsWith(QLatin1Char('%')));

    CModalDriver driver;
    if (how == QLatin1String("remove all")) {
        driver.Then(PressText(QStringLiteral("Yes")));
        ChooseFromMenu(page->findChild<QPushButton*>(QStringLiteral("buttonRemove")),
                       QStringLiteral("actionRemoveAll"));
        QTRY_COMPARE(driver.StepsRun(), 1);
    } else if (how == QLatin1String("preview off")) {
        QTest::mouseClick(page->findChild<QCheckBox*>(QStringLiteral("checkShowPreview")), Qt::LeftButton);
    } else {
        // What the main window does after an undo.
        page->ClearLists();
        for (const SImageRecord& record : CListImages::GetInstance()->Images)
            page->AddImageToLists(record);
        page->RefreshPanel();
    }
    QTRY_VERIFY(percent->text().isEmpty());
    // No late result brings it back.
    QTest::qWait(200);
    QVERIFY(percent->text().isEmpty());
}

void TestMainPanel1Views::zoomPercentFitsItsLabel()
{
    auto page = ShowPage(2);
    QVERIFY(page);
    auto* percent = page->findChild<QLabel*>(QStringLiteral("textZoomPercent"));
    // A small photo fitted to the view shows more than 100 %.
    QVERIFY(percent->contentsRect().width() >= percent->fontMetrics().horizontalAdvance(QStringLiteral("313%")));
    QVERIFY(percent->contentsRect().width() >= percent->fontMetrics().horizontalAdvance(QStringLiteral("1000%")));
}

void TestMainPanel1Views::iconGridFollowsTheWidth_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<int>("fromWidth");
    QTest::addColumn<int>("toWidth");
    // Large icons in a window made wide: all five photos in one line.
    QTest::newRow("large icons, wider") << 3 << 800 << 1700;
    // Medium icons in a window made narrow: fewer columns, nothing cut off at the side.
    QTest::newRow("medium icons, narrower") << 2 << 1700 << 480;
}

void TestMainPanel1Views::iconGridFollowsTheWidth()
{
    QFETCH(int, viewType);
    QFETCH(int, fromWidth);
    QFETCH(int, toWidth);
    auto page = ShowPage(viewType);
    QVERIFY(page);
    page->resize(fromWidth, 600);
    AddFive(page.get());
    CListThumb* list = page->listImages;
    auto columnsShown = [list] {
        QSet<int> lefts;
        for (int row = 0; row < list->count(); ++row)
            lefts.insert(list->visualItemRect(list->item(row)).left());
        return int(lefts.size());
    };
    QTRY_VERIFY(columnsShown() > 0);
    const int before = columnsShown();

    page->resize(toWidth, 600);
    if (toWidth > fromWidth) {
        QVERIFY(before < 5);
        QTRY_COMPARE(columnsShown(), 5);
    } else {
        QCOMPARE(before, 5);
        QTRY_VERIFY(columnsShown() < before);
    }
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    for (int row = 0; row < list->count(); ++row)
        QVERIFY(list->visualItemRect(list->item(row)).right() < list->viewport()->width());
}

void TestMainPanel1Views::mainWindowRefillGivesTheSameRows()
{
    auto page = ShowPage(0);
    QVERIFY(page);
    AddFive(page.get());
    CUserProfile::GetInstance()->Step1.SortColumn = 4;
    CUserProfile::GetInstance()->Step1.SortOrder = 1;
    // What the main window does after an undo or a load.
    page->ClearLists();
    QCOMPARE(page->listImages->count(), 0);
    for (const SImageRecord& record : CListImages::GetInstance()->Images)
        page->AddImageToLists(record);
    page->RefreshPanel();
    QCOMPARE(ListFixture::ModelNames(page->listImages), Bases(m_five));
    QCOMPARE(page->listImagesDetails->rowCount(), 5);
    QTRY_COMPARE(page->listImagesDetails->item(4, 0)->text(), QStringLiteral("p4"));
    QCOMPARE(page->listImagesDetails->horizontalHeader()->sortIndicatorSection(), 4);
    QCOMPARE(page->listImagesDetails->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    QVERIFY(CUserProfile::GetInstance()->CurrentPhotoPath.isEmpty());
}

void TestMainPanel1Views::resetPanelClearsTheChangedFlag()
{
    auto page = ShowPage(2);
    QVERIFY(page);
    QSignalSpy unchanged(page.get(), &CMainPanel1::UnsignalChanges);
    CModalDriver driver;
    // Empty: nothing is asked.
    page->ResetPanel();
    QCOMPARE(unchanged.count(), 1);
    AddFive(page.get());
    QVERIFY(page->PanelChanged);
    page->ResetPanel();
    QCOMPARE(driver.StepsRun(), 0);
    QVERIFY(CListImages::GetInstance()->Images.isEmpty());
    QVERIFY(!page->PanelChanged);
    QCOMPARE(unchanged.count(), 2);
}

void TestMainPanel1Views::tipsInTheFirstTwoLaunchesOnly_data()
{
    QTest::addColumn<int>("launches");
    QTest::addColumn<bool>("shown");
    QTest::newRow("first launch") << 1 << true;
    QTest::newRow("second launch") << 2 << true;
    QTest::newRow("third launch") << 3 << false;
}

void TestMainPanel1Views::tipsInTheFirstTwoLaunchesOnly()
{
    QFETCH(int, launches);
    QFETCH(bool, shown);
    CUserProfile::GetInstance()->LaunchCount = launches;
    auto page = ShowPage(2);
    QVERIFY(page);
    QWidget* addTip = page->findChild<QWidget*>(QStringLiteral("tipAddPhotos"));
    QWidget* step2Tip = page->findChild<QWidget*>(QStringLiteral("tipStep2"));
    QVERIFY(addTip && step2Tip);

    // The main window starts the add-photo tip 2 seconds after it is shown.
    auto* addTimer = page->findChild<QTimer*>(QStringLiteral("timerShowAddPhotoTip"));
    auto* step2Timer = page->findChild<QTimer*>(QStringLiteral("timerShowStep2Tip"));
    QVERIFY(addTimer && step2Timer);
    page->StartAddPhotoTipTimer(100);
    QTRY_VERIFY(!addTimer->isActive());
    QCOMPARE(addTip->isVisible(), shown);
    // Resizing the page takes it down at once; it never comes back.
    page->resize(page->size() + QSize(10, 10));
    QTRY_VERIFY(!addTip->isVisible());
    page->ShowAddPhotoTip();
    QVERIFY(!addTip->isVisible());

    // The Step 2 tip follows 2 seconds after an add (here a paste).
    page->PasteClipboardFiles();
    if (shown) {
        QTRY_VERIFY_WITH_TIMEOUT(step2Tip->isVisible(), 5000);
        QCOMPARE(step2Tip->size(), QSize(200, 80));
        page->hide();
        QTRY_VERIFY(!step2Tip->isVisible());
    } else {
        QVERIFY(step2Timer->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!step2Timer->isActive(), 5000);
        QVERIFY(!step2Tip->isVisible());
    }
    CUserProfile::GetInstance()->LaunchCount = 10;
}

void TestMainPanel1Views::clickOnTheTipClosesItAndSortsNothing()
{
    CUserProfile::GetInstance()->LaunchCount = 1;
    auto page = ShowPage(0);
    QVERIFY(page);
    AddFive(page.get());
    QWidget* tip = page->findChild<QWidget*>(QStringLiteral("tipStep2"));
    page->ShowStep2Tip();
    QVERIFY(tip->isVisible());
    CUserProfile::GetInstance()->LaunchCount = 10;

    // A header section under the middle of the balloon.
    QHeaderView* header = page->listImagesDetails->horizontalHeader();
    const QPoint inTip = tip->geometry().center();
    const QPoint onHeader = header->mapFrom(page.get(), QPoint(inTip.x(), header->mapTo(page.get(), QPoint(0, header->height() / 2)).y()));
    const QPoint at = header->mapTo(page.get(), onHeader);
    QVERIFY(tip->geometry().contains(at));
    QVERIFY(header->logicalIndexAt(onHeader) >= 0);
    QCOMPARE(header->sortIndicatorSection(), -1);

    // The first click goes to the balloon: it closes, and the list is not sorted.
    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, at);
    QVERIFY(!tip->isVisible());
    QTest::qWait(100);
    QCOMPARE(header->sortIndicatorSection(), -1);
    QCOMPARE(ProjectPaths(), m_five);
    // The next one reaches the header.
    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, at);
    QTRY_COMPARE(header->sortIndicatorSection(), header->logicalIndexAt(onHeader));
}

QTEST_MAIN(TestMainPanel1Views)
#include "tst_mainpanel1_views.moc"
