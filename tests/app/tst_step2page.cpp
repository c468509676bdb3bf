// The Step 2 page in the real main window, driven as a person drives it: the filter list's
// edits (menu, keys, check boxes, drag and drop), each one undo step that Undo and Redo restore
// exactly, the previews of a real photo and the naming preset's preview of the output name.
#include "AppTestSupport.h"
#include "app/MainWindow.h"
#include "listview/ListFixture.h"
#include "listview/ListThumb.h"
#include "model/ApplicationOptions.h"
#include "model/FiltersEnum.h"
#include "model/SettingsStore.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/SharedTexts.h"
#include "model/StatesList.h"
#include "model/UndoGuard.h"
#include "model/UserProfile.h"
#include "preview/ControlImage.h"
#include "preview/PreviewZoom.h"
#include "preview/WorkingCopy.h"
#include "step1/MainPanel1.h"
#include "step2/MainPanel2.h"
#include "support/ScreenReader.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QCommandLinkButton>
#include <QDialogButtonBox>
#include <QSpinBox>
#include <QToolButton>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QtTest>

namespace {

SFilterRecord Record(int id, bool active = true, double firstValue = 0)
{
    const SFilterInfo info = CFiltersEnum::GetInstance()->GetFilterById(uint16_t(id));
    SFilterRecord record;
    record.Id = id;
    record.Name = info.Name;
    record.Description = info.Description;
    record.ValueCount = 1;
    record.Values[0] = firstValue;
    record.Active = active;
    return record;
}

// A white 10-pixel border around the photo.
SFilterRecord WhiteBorder(bool active)
{
    SFilterRecord border = Record(2030, active);
    border.ValueCount = 7;
    const double values[] = {10, 10, 10, 10, 0, double(qRgb(255, 255, 255)), 1};
    for (int i = 0; i < 7; ++i)
        border.Values[i] = values[i];
    return border;
}

// The project's filter list in short: ids, a "-" after an inactive one, values[0] after ":".
QString ListText()
{
    QStringList parts;
    for (const SFilterRecord& r : CListFilters::GetInstance()->Filters)
        parts << QString::number(r.Id) + (r.Active ? "" : "-") + ":" + QString::number(r.Values[0]);
    return parts.join(' ');
}

// The rows the list shows, in the same short form (the check box gives the "-").
QString RowsText(CListThumb* list)
{
    QStringList parts;
    for (int row = 0; row < list->count(); ++row)
        parts << list->item(row)->text() + (list->item(row)->checkState() == Qt::Checked ? "" : "-");
    return parts.join(' ');
}

QString NamesOf(const QString& ids)
{
    QStringList names;
    for (const QString& id : ids.split(' ', Qt::SkipEmptyParts)) {
        const bool off = id.contains('-');
        names << CFiltersEnum::GetInstance()->GetFilterById(uint16_t(id.section(':', 0, 0).remove('-').toInt())).Name
                     + (off ? "-" : "");
    }
    return names.join(' ');
}

// Chooses an entry of the popup menu that the next action opens.
void ChooseFromNextMenu(const QString& objectName)
{
    QTimer::singleShot(50, [objectName] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            if (action->objectName() == objectName && action->isEnabled()) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        menu->close();
    });
}

}

class TestStep2Page : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void addThenEditThroughTheDialogs();
    void addRightAfterShowingTheStepStartsFromThePhoto();
    void cancelledDialogsChangeNothing_data();
    void cancelledDialogsChangeNothing();
    void listEditsAreUndoSteps_data();
    void listEditsAreUndoSteps();
    void editsWithoutASelectionWarn_data();
    void editsWithoutASelectionWarn();
    void removeAnsweredNoChangesNothing();
    void menuWithoutASelection();
    void moveDownOnTheLastRowDoesNothing();
    void newProjectEmptiesThePage();
    void dropWithoutMovesChangesNothing();
    void checkBoxClickIsOneStep();
    void rowRedrawIsNoEdit();
    void removalLeavesAHeldHistoryHeld();
    void previewsShowTheFilteredPhoto();
    void listEditsFiltersRunDuringTheWait();
    void zoomButtonsShowTheyWaitForARender_data();
    void zoomButtonsShowTheyWaitForARender();
    void zoomClickInTheWaitZoomsTheComingPhoto_data();
    void zoomClickInTheWaitZoomsTheComingPhoto();
    void showPreviewBoxIsNoUndoStep_data();
    void showPreviewBoxIsNoUndoStep();
    void addFilterTipOnFirstLaunches_data();
    void addFilterTipOnFirstLaunches();
    void customNamesFromThePage_data();
    void customNamesFromThePage();
    void namingPresetPreviewsTheName_data();
    void namingPresetPreviewsTheName();

private:
    void StartOnStep2(const QList<SFilterRecord>& filters);
    void Select(const QList<int>& rows);
    void RightClickMenu(const QString& action);
    void DropSelectedOn(int row);
    void ClickCheckBox(int row);
    MainWindow* Window = nullptr;
    CMainPanel2* Page = nullptr;
    CListThumb* List = nullptr;
    AppTest::SWindowFixture Fixture;
};

void TestStep2Page::initTestCase()
{
    AppTest::SWindowFixture::NameApplication();
}

void TestStep2Page::init()
{
    Fixture.Prepare();
}

void TestStep2Page::cleanup()
{
    Fixture.Reset();
    CListFilters::GetInstance()->Filters.clear();
    CListImages::GetInstance()->Images.clear();
    CStatesList::GetInstance()->Clear();
}

// The window on Step 2 with the list as loaded from a profile: the state in force holds it.
void TestStep2Page::StartOnStep2(const QList<SFilterRecord>& filters)
{
    Window = Fixture.Start();
    AppTest::Action(Window, "actionStep_2_Edit_Photos")->trigger();
    Page = Window->Panel2();
    List = Page->findChild<CListThumb*>("listFilters");
    QVERIFY(List);
    // As loaded from a profile: names and descriptions from the catalogue.
    QList<SFilterRecord> records = filters;
    for (SFilterRecord& record : records) {
        const SFilterInfo info = CFiltersEnum::GetInstance()->GetFilterById(uint16_t(record.Id));
        record.Name = info.Name;
        record.Description = info.Description;
    }
    CListFilters::GetInstance()->Filters = records;
    CStatesList::GetInstance()->PushState(0);
    Page->RefreshPanel();
    QCOMPARE(List->count(), filters.size());
}

void TestStep2Page::Select(const QList<int>& rows)
{
    List->clearSelection();
    for (int i = 0; i < rows.size(); ++i) {
        const QRect rect = List->visualItemRect(List->item(rows.at(i)));
        QTest::mouseClick(List->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          rect.center() + QPoint(rect.width() / 4, 0));
    }
}

void TestStep2Page::RightClickMenu(const QString& action)
{
    ChooseFromNextMenu(action);
    const QRect rect = List->visualItemRect(List->item(0));
    const QPoint at = rect.center() + QPoint(rect.width() / 4, 0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, List->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(List->viewport(), &event);
}

// The selected rows dragged inside the list and dropped on a row (-1: below the last). The
// drop reaches the list as the drag manager hands it over at the end of a drag inside it (a
// synthetic drag has no source, which Qt's drag manager needs to deliver it).
void TestStep2Page::DropSelectedOn(int row)
{
    QModelIndexList indexes;
    for (QListWidgetItem* item : List->selectedItems())
        indexes.append(List->indexFromItem(item));
    std::unique_ptr<QMimeData> data(indexes.isEmpty() ? new QMimeData : List->model()->mimeData(indexes));
    if (indexes.isEmpty())
        data->setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
    const QPoint at = row < 0 ? QPoint(20, List->viewport()->height() - 3)
                              : List->visualItemRect(List->item(row)).center();
    QDropEvent drop(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    ListFixture::DropAccess<CListThumb>::Drop(List, &drop);
    QVERIFY(drop.isAccepted());
    // The page reorders once the list's drop handling has returned.
    QCoreApplication::processEvents();
}

void TestStep2Page::ClickCheckBox(int row)
{
    AppTest::ClickRowCheckBox(List, row);
}

using AppTest::Child;

namespace {

// In the Rotate filter's settings: the angle typed in, then OK.
void SetDegreesAndOk(QDialog* dialog, const QString& degrees)
{
    auto* spin = Child<QSpinBox>(dialog, "spinDegrees");
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, degrees);
    QTest::keyClick(spin, Qt::Key_Tab);
    QTest::mouseClick(Child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void CancelSettings(QDialog* dialog)
{
    QTest::mouseClick(Child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel),
                      Qt::LeftButton);
}

}

// Add: "Select Filter", then the filter's settings; Edit: the settings of the current row. Each
// accepted dialog is one undo step.
void TestStep2Page::addThenEditThroughTheDialogs()
{
    StartOnStep2({Record(5000)});
    CStatesList* states = CStatesList::GetInstance();
    const int statesBefore = states->Count;
    QSignalSpy listChanged(Page, &CMainPanel2::SignalListFiltersChanged);

    AppTest::CModalDriver add;
    add.Then<QDialog>([](QDialog* d) { AppTest::PickFilter(d, "buttonTransform", "Rotate"); });
    add.Then<QDialog>([](QDialog* d) { SetDegreesAndOk(d, "30"); });
    QTest::mouseClick(Child<QPushButton>(Page, "buttonAddFilter"), Qt::LeftButton);
    QTRY_VERIFY(add.Done());
    QVERIFY2(add.Unexpected.isEmpty(), qPrintable(add.Unexpected.join("; ")));
    QCOMPARE(ListText(), QString("5000:0 5070:30"));
    QCOMPARE(RowsText(List), QString("Auto Rotate Rotate"));
    QCOMPARE(CListFilters::GetInstance()->Filters.at(1).Name, QString("Rotate"));
    QCOMPARE(states->Count, statesBefore + 1);
    QCOMPARE(listChanged.count(), 1);

    // Return on the page edits the current row.
    List->setCurrentRow(1);
    AppTest::CModalDriver edit;
    edit.Then<QDialog>([](QDialog* d) { SetDegreesAndOk(d, "45"); });
    QTest::keyClick(Page, Qt::Key_Return);
    QTRY_VERIFY(edit.Done());
    QCOMPARE(ListText(), QString("5000:0 5070:45"));
    QCOMPARE(states->Count, statesBefore + 2);
    // An edit leaves the rows (and the list's count in the title) as they are.
    QCOMPARE(listChanged.count(), 1);

    AppTest::Action(Window, "actionUndo")->trigger();
    QCOMPARE(ListText(), QString("5000:0 5070:30"));
    AppTest::Action(Window, "actionUndo")->trigger();
    QCOMPARE(ListText(), QString("5000:0"));
    QCOMPARE(RowsText(List), QString("Auto Rotate"));
    AppTest::Action(Window, "actionRedo")->trigger();
    AppTest::Action(Window, "actionRedo")->trigger();
    QCOMPARE(ListText(), QString("5000:0 5070:45"));
    QCOMPARE(RowsText(List), QString("Auto Rotate Rotate"));

    // The Edit button after an undo edits what the list shows now.
    AppTest::Action(Window, "actionUndo")->trigger();
    List->setCurrentRow(1);
    AppTest::CModalDriver again;
    QString shown;
    again.Then<QDialog>([&shown](QDialog* d) {
        shown = Child<QSpinBox>(d, "spinDegrees")->text();
        SetDegreesAndOk(d, "90");
    });
    QTest::mouseClick(Child<QPushButton>(Page, "buttonEditFilters"), Qt::LeftButton);
    QTRY_VERIFY(again.Done());
    QCOMPARE(shown, QString("30°"));
    QCOMPARE(ListText(), QString("5000:0 5070:90"));
    QVERIFY(!AppTest::Action(Window, "actionRedo")->isEnabled());
}

// Add pressed at once after the step is shown, before the page has picked the photo it
// previews: the filter's settings still start from that photo (a resize in its pixels).
void TestStep2Page::addRightAfterShowingTheStepStartsFromThePhoto()
{
    Window = Fixture.Start();
    const QString photo = Fixture.Folder->filePath("wide.jpg");
    QVERIFY(AppTest::MakePhoto(photo, 800, 600));
    QStringList refused;
    QVERIFY(CListImages::GetInstance()->AddImage(photo, refused));
    Window->Panel1()->RefreshLists(false, 0);
    QVERIFY(CUserProfile::GetInstance()->CurrentPhotoPath.isEmpty());
    AppTest::Action(Window, "actionStep_2_Edit_Photos")->trigger();
    Page = Window->Panel2();

    int unit = -1;
    QString width;
    AppTest::CModalDriver add;
    add.Then<QDialog>([](QDialog* d) { AppTest::PickFilter(d, "buttonTransform", "Resize"); });
    add.Then<QDialog>([&](QDialog* d) {
        unit = Child<QComboBox>(d, "comboDimensions")->currentIndex();
        width = Child<QAbstractSpinBox>(d, "spinWidth")->text();
        CancelSettings(d);
    });
    QTest::mouseClick(Child<QPushButton>(Page, "buttonAddFilter"), Qt::LeftButton);
    QTRY_VERIFY(add.Done());
    QVERIFY2(add.Unexpected.isEmpty(), qPrintable(add.Unexpected.join("; ")));
    QCOMPARE(unit, 0);
    QCOMPARE(width, QString("560"));
    QCOMPARE(CUserProfile::GetInstance()->CurrentPhotoPath, photo);
    // Step 1 was left within its preview's delay (half a second from when it was shown): the
    // delay ending on this page leaves its photo as it is. A timer never fires early, so the
    // delay is over after this wait on any machine.
    QTest::qWait(600);
    QCOMPARE(CUserProfile::GetInstance()->CurrentPhotoPath, photo);
}

void TestStep2Page::cancelledDialogsChangeNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("selection cancelled") << "selection";
    QTest::newRow("settings cancelled during Add") << "settings";
    QTest::newRow("settings cancelled during Edit (double-click)") << "edit";
    QTest::newRow("click on the empty list, then cancel") << "empty";
}

void TestStep2Page::cancelledDialogsChangeNothing()
{
    QFETCH(QString, how);
    StartOnStep2(how == "empty" ? QList<SFilterRecord>{} : QList<SFilterRecord>{Record(5000)});
    const QString before = ListText();
    const int statesBefore = CStatesList::GetInstance()->Count;
    AppTest::CModalDriver driver;
    if (how == "selection" || how == "empty") {
        driver.Then<QDialog>([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
    } else if (how == "settings") {
        driver.Then<QDialog>([](QDialog* d) { AppTest::PickFilter(d, "buttonTransform", "Rotate"); });
        driver.Then<QDialog>([](QDialog* d) { CancelSettings(d); });
    } else {
        driver.Then<QDialog>([](QDialog* d) { CancelSettings(d); });
    }
    if (how == "edit") {
        const QRect rect = List->visualItemRect(List->item(0));
        const QPoint at = rect.center() + QPoint(rect.width() / 4, 0);
        QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(List->viewport(), Qt::LeftButton, {}, at);
    } else if (how == "empty") {
        QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
    } else {
        QTest::keyClick(Page, Qt::Key_Insert);
    }
    QTRY_VERIFY(driver.Done());
    QVERIFY2(driver.Unexpected.isEmpty(), qPrintable(driver.Unexpected.join("; ")));
    QCOMPARE(ListText(), before);
    QCOMPARE(List->count(), CListFilters::GetInstance()->Filters.size());
    QCOMPARE(CStatesList::GetInstance()->Count, statesBefore);
    QVERIFY(!CStatesList::GetInstance()->Suspended);
}

// One edit, then Undo and Redo through the Edit menu: each edit is one state, restored exactly.
void TestStep2Page::listEditsAreUndoSteps_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QList<int>>("selectedAfter");
    // Text, Logo, Crop, Resize with values 1..4 and Crop switched off.
    QTest::newRow("duplicate two") << "actionDuplicate" << QList<int>{1, 3}
                                   << "1000:1 1010:2 5020-:3 5040:4 1010:2 5040:4" << QList<int>{4, 5};
    QTest::newRow("duplicate an inactive one") << "actionDuplicate" << QList<int>{2}
                                               << "1000:1 1010:2 5020-:3 5040:4 5020-:3" << QList<int>{4};
    QTest::newRow("move up") << "actionMoveUp" << QList<int>{2} << "1000:1 5020-:3 1010:2 5040:4" << QList<int>{1};
    QTest::newRow("move up the first row") << "actionMoveUp" << QList<int>{0} << "1000:1 1010:2 5020-:3 5040:4"
                                           << QList<int>{0};
    QTest::newRow("move down, first of two") << "actionMoveDown" << QList<int>{1, 3}
                                             << "1000:1 5020-:3 1010:2 5040:4" << QList<int>{2};
    QTest::newRow("remove selected") << "actionRemoveSelected" << QList<int>{0, 2} << "1010:2 5040:4" << QList<int>{};
    QTest::newRow("remove all") << "actionRemoveAll" << QList<int>{1} << "" << QList<int>{};
    QTest::newRow("drag row 1 onto row 3") << "drop3" << QList<int>{1} << "1000:1 5020-:3 1010:2 5040:4"
                                           << QList<int>{2};
    QTest::newRow("drag row 3 onto row 1") << "drop1" << QList<int>{3} << "1000:1 5040:4 1010:2 5020-:3"
                                           << QList<int>{1};
    QTest::newRow("drag two rows below the last") << "drop-1" << QList<int>{0, 1} << "5020-:3 5040:4 1000:1 1010:2"
                                                  << QList<int>{2, 3};
    QTest::newRow("Delete key") << "key" << QList<int>{3} << "1000:1 1010:2 5020-:3" << QList<int>{};
}

void TestStep2Page::listEditsAreUndoSteps()
{
    QFETCH(QString, edit);
    QFETCH(QList<int>, selected);
    QFETCH(QString, expected);
    QFETCH(QList<int>, selectedAfter);
    StartOnStep2({Record(1000, true, 1), Record(1010, true, 2), Record(5020, false, 3), Record(5040, true, 4)});
    const QString before = ListText();
    CStatesList* states = CStatesList::GetInstance();
    const int statesBefore = states->Count;
    QSignalSpy listChanged(Page, &CMainPanel2::SignalListFiltersChanged);

    Select(selected);
    AppTest::CModalDriver driver;
    if (edit.startsWith("actionRemove"))
        driver.Answer(QMessageBox::Yes);
    if (edit.startsWith("drop")) {
        DropSelectedOn(edit.mid(4).toInt());
    } else if (edit == "key") {
        driver.Answer(QMessageBox::Yes);
        QTest::keyClick(Page, Qt::Key_Delete);
    } else {
        RightClickMenu(edit);
        QTRY_VERIFY(ListText() != before || edit == "actionMoveUp");
    }
    QTRY_VERIFY(driver.Done());
    QVERIFY2(driver.Unexpected.isEmpty(), qPrintable(driver.Unexpected.join("; ")));
    if (edit.startsWith("actionRemove") || edit == "key")
        QCOMPARE(driver.Texts.size(), 1);

    QCOMPARE(ListText(), expected);
    QCOMPARE(RowsText(List), NamesOf(expected));
    QList<int> rows;
    for (int row = 0; row < List->count(); ++row)
        if (List->item(row)->isSelected())
            rows << row;
    QCOMPARE(rows, selectedAfter);
    if (!selectedAfter.isEmpty())
        QCOMPARE(List->currentRow(), selectedAfter.last() == 5 ? 5 : selectedAfter.first());
    QCOMPARE(states->Count, statesBefore + 1);
    QCOMPARE(states->GetStateTag(), uint8_t(0));
    QCOMPARE(listChanged.isEmpty(), edit.startsWith("drop"));
    QVERIFY(Window->windowTitle().endsWith('*'));

    AppTest::Action(Window, "actionUndo")->trigger();
    QCOMPARE(ListText(), before);
    QCOMPARE(RowsText(List), NamesOf(before));
    AppTest::Action(Window, "actionRedo")->trigger();
    QCOMPARE(ListText(), expected);
    QCOMPARE(RowsText(List), NamesOf(expected));
    QCOMPARE(states->Count, statesBefore + 1);
}

void TestStep2Page::editsWithoutASelectionWarn_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("duplicate") << "actionDuplicate";
    QTest::newRow("move up") << "actionMoveUp";
    QTest::newRow("move down") << "actionMoveDown";
    QTest::newRow("remove selected") << "actionRemoveSelected";
    QTest::newRow("edit") << "actionEdit";
}

// From the Remove button's menu (where every entry is enabled) or the keys: a warning, and
// nothing changes or is recorded.
void TestStep2Page::editsWithoutASelectionWarn()
{
    QFETCH(QString, action);
    StartOnStep2({Record(1000), Record(5040)});
    List->clearSelection();
    List->setCurrentRow(-1);
    const int statesBefore = CStatesList::GetInstance()->Count;
    AppTest::CModalDriver driver;
    driver.Answer(QMessageBox::Ok);
    if (action == "actionRemoveSelected") {
        ChooseFromNextMenu(action);
        QTest::mouseClick(Page->findChild<QPushButton*>("buttonRemoveFilters"), Qt::LeftButton);
    } else if (action == "actionEdit") {
        QTest::mouseClick(Page->findChild<QPushButton*>("buttonEditFilters"), Qt::LeftButton);
    } else {
        // The list's menu disables them; the page's own slots still guard themselves.
        QMetaObject::invokeMethod(Page, action == "actionDuplicate" ? "DuplicateFilters"
                                        : action == "actionMoveUp"  ? "MoveFilterUp"
                                                                    : "MoveFilterDown");
    }
    QTRY_VERIFY(driver.Done());
    QCOMPARE(driver.Texts, QStringList{"No filter selected"});
    QCOMPARE(ListText(), QString("1000:0 5040:0"));
    QCOMPARE(CStatesList::GetInstance()->Count, statesBefore);
    QVERIFY(!CStatesList::GetInstance()->Suspended);
}

void TestStep2Page::removeAnsweredNoChangesNothing()
{
    StartOnStep2({Record(1000), Record(5040)});
    const int statesBefore = CStatesList::GetInstance()->Count;
    Select({1});
    AppTest::CModalDriver driver;
    driver.Answer(QMessageBox::No);
    QTest::keyClick(Page, Qt::Key_Delete);
    QTRY_VERIFY(driver.Done());
    QCOMPARE(driver.Texts, QStringList{"Remove selected filter(s)?"});
    QCOMPARE(ListText(), QString("1000:0 5040:0"));
    QCOMPARE(CStatesList::GetInstance()->Count, statesBefore);
    QVERIFY(!CStatesList::GetInstance()->Suspended);
    // The next edit records as usual.
    ClickCheckBox(0);
    QCOMPARE(ListText(), QString("1000-:0 5040:0"));
    QCOMPARE(CStatesList::GetInstance()->Count, statesBefore + 1);
}

// The list's menu offers only what needs no row when none is selected.
void TestStep2Page::menuWithoutASelection()
{
    StartOnStep2({Record(1000), Record(5040)});
    List->clearSelection();
    QStringList enabled;
    QTimer::singleShot(50, [&enabled] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && action->isEnabled())
                enabled << action->objectName();
        menu->close();
    });
    const QPoint at(20, List->viewport()->height() - 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, List->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(List->viewport(), &event);
    QCOMPARE(enabled, (QStringList{"actionAddFilter", "actionRemoveAll"}));
}

void TestStep2Page::moveDownOnTheLastRowDoesNothing()
{
    StartOnStep2({Record(1000), Record(5040)});
    const int statesBefore = CStatesList::GetInstance()->Count;
    Select({1});
    RightClickMenu("actionMoveDown");
    QTest::qWait(300);
    QCOMPARE(ListText(), QString("1000:0 5040:0"));
    QCOMPARE(CStatesList::GetInstance()->Count, statesBefore);
    // Later edits record as usual.
    Select({1});
    RightClickMenu("actionMoveUp");
    QTRY_COMPARE(ListText(), QString("5040:0 1000:0"));
    QCOMPARE(CStatesList::GetInstance()->Count, statesBefore + 1);
}

// File > New: the filters go without a question and the naming is back to its defaults.
void TestStep2Page::newProjectEmptiesThePage()
{
    StartOnStep2({Record(1000), Record(5040)});
    auto* combo = Page->findChild<QComboBox*>("comboPreset");
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(CUserProfile::GetInstance()->Step2.PresetRename, 1);
    AppTest::CModalDriver driver;
    driver.Answer(QMessageBox::Yes);
    AppTest::Action(Window, "actionNew")->trigger();
    QTRY_VERIFY(driver.Done());
    QCOMPARE(driver.Texts, QStringList{"Your settings will be discarded. Continue?"});
    QCOMPARE(ListText(), QString());
    QCOMPARE(List->count(), 0);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(CUserProfile::GetInstance()->Step2.PresetRename, 0);
    QCOMPARE(CUserProfile::GetInstance()->Step2.FilenameFormat, QString("[Filename]"));
    QVERIFY(!Page->PanelChanged);
    QVERIFY(!AppTest::Action(Window, "actionUndo")->isEnabled());
}

// Files from outside or a drag with no row selected report no move: nothing changes.
void TestStep2Page::dropWithoutMovesChangesNothing()
{
    StartOnStep2({Record(1000), Record(1010), Record(5040)});
    const int statesBefore = CStatesList::GetInstance()->Count;
    List->setCurrentRow(1);
    List->clearSelection();
    QSignalSpy changes(Page, &CMainPanel2::SignalChanges);
    DropSelectedOn(0);
    std::unique_ptr<QMimeData> files(ListFixture::FileDrag(
        {QUrl::fromLocalFile(TestSupport::dataFile("camera/olympus-c3000.jpg")).toString()}));
    const QPoint at = List->visualItemRect(List->item(2)).center();
    QDragEnterEvent enter(at, Qt::CopyAction, files.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(List->viewport(), &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, files.get(), Qt::LeftButton, Qt::NoModifier);
    ListFixture::DropAccess<CListThumb>::Drop(List, &drop);
    QCoreApplication::processEvents();
    QCOMPARE(ListText(), QString("1000:0 1010:0 5040:0"));
    QCOMPARE(RowsText(List), NamesOf("1000 1010 5040"));
    QCOMPARE(CStatesList::GetInstance()->Count, statesBefore);
    QVERIFY(!CStatesList::GetInstance()->Suspended);
    QVERIFY(changes.isEmpty());
}

void TestStep2Page::checkBoxClickIsOneStep()
{
    StartOnStep2({Record(1000, true, 7), Record(5040, false, 8)});
    const int statesBefore = CStatesList::GetInstance()->Count;
    ClickCheckBox(0);
    QCOMPARE(ListText(), QString("1000-:7 5040-:8"));
    ClickCheckBox(1);
    QCOMPARE(ListText(), QString("1000-:7 5040:8"));
    QCOMPARE(CStatesList::GetInstance()->Count, statesBefore + 2);
    AppTest::Action(Window, "actionUndo")->trigger();
    QCOMPARE(ListText(), QString("1000-:7 5040-:8"));
    QCOMPARE(RowsText(List), NamesOf("1000- 5040-"));
    AppTest::Action(Window, "actionUndo")->trigger();
    QCOMPARE(ListText(), QString("1000:7 5040-:8"));
    QCOMPARE(RowsText(List), NamesOf("1000 5040-"));
    // The rebuilds of undo recorded nothing.
    QCOMPARE(CStatesList::GetInstance()->Count, statesBefore + 2);
    AppTest::Action(Window, "actionRedo")->trigger();
    QCOMPARE(ListText(), QString("1000-:7 5040-:8"));
}

// The list redraws its rows' icons and tooltips when their pictures arrive or the view scrolls:
// the rows' data change, but no filter did, so nothing is recorded or marked changed.
void TestStep2Page::rowRedrawIsNoEdit()
{
    StartOnStep2({Record(1000, true, 7), Record(5040, false, 8)});
    Page->UnsignalPanelChanged();
    const int statesBefore = CStatesList::GetInstance()->Count;
    QSignalSpy changes(Page, &CMainPanel2::SignalChanges);
    List->RefreshItems(0, List->count() - 1);
    QCoreApplication::processEvents();
    QCOMPARE(ListText(), QString("1000:7 5040-:8"));
    QCOMPARE(CStatesList::GetInstance()->Count, statesBefore);
    QVERIFY(changes.isEmpty());
    QVERIFY(!Page->PanelChanged);
}

// A removal made while something larger holds the history (a load, a rebuild) belongs to that
// step: it records nothing and the history is still held afterwards.
void TestStep2Page::removalLeavesAHeldHistoryHeld()
{
    StartOnStep2({Record(1000), Record(1010), Record(5040)});
    CStatesList* states = CStatesList::GetInstance();
    const int statesBefore = states->Count;
    {
        const CUndoGuard holding(states);
        Select({1});
        AppTest::CModalDriver driver;
        driver.Answer(QMessageBox::Yes);
        QTest::keyClick(Page, Qt::Key_Delete);
        QTRY_VERIFY(driver.Done());
        QCOMPARE(ListText(), QString("1000:0 5040:0"));
        QVERIFY(states->Suspended);
        QCOMPARE(states->Count, statesBefore);
    }
    QVERIFY(!states->Suspended);
}

// A real photo with a 10-pixel border: the filtered view shows the framed result, the original
// view the photo itself.
void TestStep2Page::previewsShowTheFilteredPhoto()
{
    StartOnStep2({WhiteBorder(true)});
    const QString photo = TestSupport::dataFile("camera/olympus-c3000.jpg");
    QStringList refused;
    QVERIFY(CListImages::GetInstance()->AddImage(photo, refused));
    Window->Panel1()->RefreshLists(false, 0);
    auto* filtered = Page->findChild<CControlImage*>("scrollImageFilters");
    auto* original = Page->findChild<CControlImage*>("scrollImageOriginal");
    // A list edit renders both views for the current photo.
    ClickCheckBox(0);
    ClickCheckBox(0);
    QTRY_VERIFY_WITH_TIMEOUT(filtered->IsImageShown() && original->IsImageShown(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!filtered->IsBusy() && !original->IsBusy(), 15000);
    QCOMPARE(filtered->Path(), photo);
    QCOMPARE(CUserProfile::GetInstance()->CurrentPhotoPath, photo);
    QCOMPARE(filtered->ResultSize(), QSize(1300, 980));
    QCOMPARE(original->ResultSize(), QSize(1280, 960));

    // Undo of a filter change renders the restored list; the strip keeps its rows.
    QListWidgetItem* firstRow = Page->findChild<CListThumb*>("listThumbnails")->item(0);
    ClickCheckBox(0);
    QTRY_VERIFY_WITH_TIMEOUT(!filtered->Filters().isEmpty() && !filtered->Filters().first().Active, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(filtered->ResultSize(), QSize(1280, 960), 15000);
    AppTest::Action(Window, "actionUndo")->trigger();
    QVERIFY(CListFilters::GetInstance()->Filters.first().Active);
    QTRY_VERIFY_WITH_TIMEOUT(filtered->Filters().first().Active, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(filtered->ResultSize(), QSize(1300, 980), 15000);
    QCOMPARE(Page->findChild<CListThumb*>("listThumbnails")->item(0), firstRow);

    // The switch shows the other page, which already shows this photo.
    auto* stack = Page->findChild<QStackedWidget*>("stackedWidget");
    QTest::mouseClick(Page->findChild<QPushButton*>("buttonSwitchView"), Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 1);
    QVERIFY(original->IsImageShown());
}

// A list edit's filters are applied to the photo's copy while the page waits to render it;
// the render then only shows their result.
void TestStep2Page::listEditsFiltersRunDuringTheWait()
{
    StartOnStep2({WhiteBorder(false)});
    QStringList refused;
    QVERIFY(CListImages::GetInstance()->AddImage(TestSupport::dataFile("camera/olympus-c3000.jpg"), refused));
    Window->Panel1()->RefreshLists(false, 0);
    auto* filtered = Page->findChild<CControlImage*>("scrollImageFilters");
    QTRY_VERIFY_WITH_TIMEOUT(filtered->IsImageShown() && !filtered->IsBusy(), 15000);
    QCOMPARE(filtered->ResultSize(), QSize(1280, 960));

    // The wait is held so that nothing but the wait's own work can have applied the border.
    auto* wait = Page->findChild<QTimer*>("timerAllPreviews");
    QVERIFY(wait);
    const int applied = WorkingCopy::Applied();
    ClickCheckBox(0);
    QVERIFY(wait->isActive());
    wait->stop();
    QTRY_COMPARE_WITH_TIMEOUT(WorkingCopy::Applied() - applied, 1, 15000);
    QCOMPARE(filtered->ResultSize(), QSize(1280, 960));
    wait->start(0);
    QTRY_COMPARE_WITH_TIMEOUT(filtered->ResultSize(), QSize(1300, 980), 15000);
    QCOMPARE(WorkingCopy::Applied() - applied, 1);
}

// A zoom button does nothing while either view renders: it shows so, and a click once the
// render ends zooms. The render starts from the person's click on the window's thread, and
// only that thread lowers a view's busy flag, so the checks right after the click see it
// rendering on any machine.
void TestStep2Page::zoomButtonsShowTheyWaitForARender_data()
{
    QTest::addColumn<QString>("render");
    // The filtered view shows the photo; the switch starts the original view's first render.
    QTest::newRow("the other view's first render") << "switch view";
    // Show preview off and on again: the filtered view renders the photo from nothing.
    QTest::newRow("the view's render after Show preview") << "show preview";
}

void TestStep2Page::zoomButtonsShowTheyWaitForARender()
{
    QFETCH(QString, render);
    StartOnStep2({WhiteBorder(true)});
    QStringList refused;
    QVERIFY(CListImages::GetInstance()->AddImage(TestSupport::dataFile("camera/olympus-c3000.jpg"), refused));
    Window->Panel1()->RefreshLists(false, 0);
    auto* filtered = Page->findChild<CControlImage*>("scrollImageFilters");
    auto* original = Page->findChild<CControlImage*>("scrollImageOriginal");
    auto* box = Page->findChild<QCheckBox*>("checkShowPreview");
    const QList<QAbstractButton*> buttons = {
        Page->findChild<QAbstractButton*>("buttonZoomInFilters"), Page->findChild<QAbstractButton*>("buttonZoomOutFilters"),
        Page->findChild<QAbstractButton*>("buttonMaxZoomFilters"), Page->findChild<QAbstractButton*>("buttonMinZoomFilters")};
    for (QAbstractButton* button : buttons)
        QVERIFY(button);
    QAbstractButton* zoomIn = buttons.first();
    const auto enabled = [&buttons](bool on) {
        return std::all_of(buttons.begin(), buttons.end(), [on](QAbstractButton* b) { return b->isEnabled() == on; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(filtered->IsImageShown() && !filtered->IsBusy(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(enabled(true), 15000);

    // Show preview off empties both views: nothing to zoom.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    QTRY_VERIFY(!filtered->IsImageShown() && !original->IsImageShown());
    QVERIFY(enabled(false));
    // On again: the filtered view renders the photo from nothing.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    QVERIFY(filtered->IsBusy());
    CControlImage* shown = filtered;
    if (render == "switch view") {
        QTRY_VERIFY_WITH_TIMEOUT(filtered->IsImageShown() && !filtered->IsBusy() && enabled(true), 15000);
        QVERIFY(!original->IsImageShown());
        QTest::mouseClick(Page->findChild<QPushButton*>("buttonSwitchView"), Qt::LeftButton);
        shown = original;
        QVERIFY(original->IsBusy());
    }
    // The render runs: the buttons show they do nothing, and a click on one changes nothing.
    QVERIFY(enabled(false));
    const double zoomBefore = shown->Zoom();
    QTest::mouseClick(zoomIn, Qt::LeftButton);
    QCOMPARE(shown->Zoom(), zoomBefore);

    // The render's end enables them, and a click zooms.
    QTRY_VERIFY_WITH_TIMEOUT(enabled(true), 20000);
    QVERIFY(shown->IsImageShown() && !filtered->IsBusy() && !original->IsBusy());
    const double fit = shown->Zoom();
    QSignalSpy shownZooms(shown, &CControlImage::UpdateZoomPercent);
    QTest::mouseClick(zoomIn, Qt::LeftButton);
    QVERIFY(shown->Zoom() > fit + 1);
    const QVariant zoomedIn = PreviewZoom::RoundHalfUp(shown->Zoom());
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(shownZooms.begin(), shownZooms.end(),
                                         [&zoomedIn](const QList<QVariant>& args) { return args.first() == zoomedIn; }),
                             20000);
}

void TestStep2Page::zoomClickInTheWaitZoomsTheComingPhoto_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("originalView");
    QTest::newRow("zoom in, filtered view") << "buttonZoomInFilters" << false;
    QTest::newRow("100 %, filtered view") << "buttonMinZoomFilters" << false;
    QTest::newRow("zoom in, original view") << "buttonZoomInFilters" << true;
}

// A zoom click right after another photo is chosen in the strip, in the wait before its
// preview, zooms the photo that comes: it shows zoomed, not at its fit.
void TestStep2Page::zoomClickInTheWaitZoomsTheComingPhoto()
{
    QFETCH(QString, button);
    QFETCH(bool, originalView);
    StartOnStep2({WhiteBorder(true)});
    const QString first = TestSupport::dataFile("camera/olympus-c3000.jpg");
    const QString second = TestSupport::dataFile("camera/kodak-dc280-no-iso.jpg");
    QStringList refused;
    QVERIFY(CListImages::GetInstance()->AddImage(first, refused));
    QVERIFY(CListImages::GetInstance()->AddImage(second, refused));
    Window->Panel1()->RefreshLists(false, 0);
    auto* strip = Page->findChild<CListThumb*>("listThumbnails");
    auto* zoom = Page->findChild<QAbstractButton*>(button);
    QVERIFY(strip && zoom);
    CControlImage* view = Page->findChild<CControlImage*>("scrollImageFilters");
    if (originalView) {
        QTRY_VERIFY_WITH_TIMEOUT(view->IsImageShown() && !view->IsBusy(), 15000);
        QTest::mouseClick(Page->findChild<QPushButton*>("buttonSwitchView"), Qt::LeftButton);
        view = Page->findChild<CControlImage*>("scrollImageOriginal");
    }
    QTRY_VERIFY_WITH_TIMEOUT(strip->count() == 2 && view->Path() == first && view->IsImageShown() && !view->IsBusy()
                                 && zoom->isEnabled(),
                             15000);

    const QRect row = strip->visualItemRect(strip->item(1));
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QTest::mouseClick(zoom, Qt::LeftButton);
    // The click came in the wait: its end starts the chosen photo's preview.
    QCOMPARE(view->Path(), first);

    QTRY_VERIFY_WITH_TIMEOUT(view->Path() == second && view->IsImageShown() && !view->IsBusy(), 20000);
    const double fit = view->FitZoom();
    QVERIFY(fit > 0 && fit < 75);
    const double expected = button == "buttonZoomInFilters" ? PreviewZoom::ZoomInStep(fit) : 100;
    QTRY_COMPARE_WITH_TIMEOUT(PreviewZoom::RoundHalfUp(view->Zoom()), PreviewZoom::RoundHalfUp(expected), 20000);
    auto* percent = Page->findChild<QLabel*>("textZoomPercent");
    QTRY_COMPARE_WITH_TIMEOUT(percent->text(), QString::number(PreviewZoom::RoundHalfUp(expected)) + "%", 20000);
}

// Unchecking "Show preview" empties both views, is stored for the next start and marks the
// project changed, but is no undo step; a screen reader's toggle counts as a click does.
void TestStep2Page::showPreviewBoxIsNoUndoStep_data()
{
    QTest::addColumn<bool>("screenReader");
    QTest::newRow("mouse") << false;
    QTest::newRow("screen reader") << true;
}

void TestStep2Page::showPreviewBoxIsNoUndoStep()
{
    QFETCH(bool, screenReader);
    StartOnStep2({Record(5000)});
    QStringList refused;
    QVERIFY(CListImages::GetInstance()->AddImage(TestSupport::dataFile("camera/olympus-c3000.jpg"), refused));
    Window->Panel1()->RefreshLists(false, 0);
    auto* filtered = Page->findChild<CControlImage*>("scrollImageFilters");
    QTRY_VERIFY_WITH_TIMEOUT(filtered->IsImageShown(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!filtered->IsBusy(), 15000);
    const int statesBefore = CStatesList::GetInstance()->Count;
    Page->UnsignalPanelChanged();

    auto* box = Page->findChild<QCheckBox*>("checkShowPreview");
    auto toggle = [box, screenReader] {
        if (screenReader)
            QVERIFY(ScreenReader::Toggle(box));
        else
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    };
    toggle();
    QVERIFY(!box->isChecked());
    QTRY_VERIFY(!filtered->IsImageShown());
    QVERIFY(!filtered->IsPreviewEnabled());
    QVERIFY(!CUserProfile::GetInstance()->Step2.Step2Preview);
    QCOMPARE(ReadSettingInt("GUI/Step2.ShowPreview", 1), 0);
    QVERIFY(Page->PanelChanged);
    QCOMPARE(CStatesList::GetInstance()->Count, statesBefore);

    toggle();
    QCOMPARE(ReadSettingInt("GUI/Step2.ShowPreview", 0), 1);
    QTRY_VERIFY_WITH_TIMEOUT(filtered->IsImageShown(), 15000);
    QCOMPARE(CStatesList::GetInstance()->Count, statesBefore);
}

void TestStep2Page::addFilterTipOnFirstLaunches_data()
{
    QTest::addColumn<int>("launches");
    QTest::addColumn<bool>("shown");
    QTest::newRow("first launch") << 1 << true;
    QTest::newRow("second launch") << 2 << true;
    QTest::newRow("third launch") << 3 << false;
}

void TestStep2Page::addFilterTipOnFirstLaunches()
{
    QFETCH(int, launches);
    QFETCH(bool, shown);
    WriteSettingInt(QString::fromLatin1(ApplicationOptions::LaunchCounterKey), launches - 1);
    Window = Fixture.Start();
    QCOMPARE(CUserProfile::GetInstance()->LaunchCount, launches);
    AppTest::Action(Window, "actionStep_2_Edit_Photos")->trigger();
    auto* tip = Window->Panel2()->findChild<QWidget*>("tipAddFilter");
    QVERIFY(tip);
    // The tip comes up two seconds after the page is shown, when its timer has run.
    auto* timer = Window->Panel2()->findChild<QTimer*>("timerAddFilterTip");
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 10000);
    QCOMPARE(tip->isVisible(), shown);
    // Leaving the page hides it.
    AppTest::Action(Window, "actionStep_3_Setup")->trigger();
    QTRY_VERIFY(!tip->isVisible());
}

// "Edit Names" from the pencil button or from the combo's "Custom Defined": OK makes the pattern
// the preset in force; Cancel leaves everything as it was.
void TestStep2Page::customNamesFromThePage_data()
{
    QTest::addColumn<bool>("fromCombo");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("tag");
    QTest::newRow("button, OK") << false << true << "olympus-c3000-web.jpg" << 0;
    QTest::newRow("button, Cancel") << false << false << "camera 001.jpg" << -1;
    QTest::newRow("combo, OK") << true << true << "olympus-c3000-web.jpg" << 1;
    QTest::newRow("combo, Cancel") << true << false << "Oct-25-2021 10-07 AM.jpg" << -1;
}

void TestStep2Page::customNamesFromThePage()
{
    QFETCH(bool, fromCombo);
    QFETCH(bool, accept);
    QFETCH(QString, expected);
    QFETCH(int, tag);
    StartOnStep2({});
    QStringList refused;
    QVERIFY(CListImages::GetInstance()->AddImage(TestSupport::dataFile("camera/olympus-c3000.jpg"), refused));
    QVERIFY(CListImages::GetInstance()->AddImage(TestSupport::dataFile("camera/kodak-dc280-no-iso.jpg"), refused));
    Window->Panel1()->RefreshLists(false, 0);
    auto* combo = Page->findChild<QComboBox*>("comboPreset");
    auto* preview = Page->findChild<QLineEdit*>("editPreview");
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QTRY_COMPARE(preview->text(), QString("camera 001.jpg"));
    // From the combo, "Custom Defined" is the next row after "Rename to Photo's Date".
    if (fromCombo)
        QTest::keyClick(combo, Qt::Key_Down);
    const int before = combo->currentIndex();
    const int statesBefore = CStatesList::GetInstance()->Count;

    AppTest::CModalDriver driver;
    driver.Then<QDialog>([accept](QDialog* d) {
        auto* keywords = Child<QLineEdit>(d, "editKeywords");
        keywords->selectAll();
        QTest::keyClicks(keywords, "[Filename]-web");
        QTest::mouseClick(Child<QPushButton>(d, accept ? "buttonOK" : "buttonCancel"), Qt::LeftButton);
    });
    if (fromCombo) {
        QTest::keyClick(combo, Qt::Key_Down);
    } else {
        QTest::mouseClick(Child<QCommandLinkButton>(Page, "buttonCustom"), Qt::LeftButton);
    }
    QTRY_VERIFY(driver.Done());
    QVERIFY2(driver.Unexpected.isEmpty(), qPrintable(driver.Unexpected.join("; ")));
    QCOMPARE(preview->text(), expected);
    QCOMPARE(combo->currentIndex(), accept ? 3 : before);
    QCOMPARE(CUserProfile::GetInstance()->Step2.PresetRename, accept ? 3 : before);
    QCOMPARE(CUserProfile::GetInstance()->Rename.PresetPattern, accept ? 3 : before);
    QCOMPARE(CStatesList::GetInstance()->Count, statesBefore + (accept ? 1 : 0));
    if (tag >= 0)
        QCOMPARE(int(CStatesList::GetInstance()->GetStateTag()), tag);
}

void TestStep2Page::namingPresetPreviewsTheName_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder's name") << 1 << "camera 001.jpg";
    QTest::newRow("photo's date") << 2 << "Oct-25-2021 10-07 AM.jpg";
}

// The combo's choice shows the name at once, is one naming-only undo step and Undo brings
// back the previous name.
void TestStep2Page::namingPresetPreviewsTheName()
{
    QFETCH(int, preset);
    QFETCH(QString, expected);
    StartOnStep2({});
    QStringList refused;
    const QString photo = TestSupport::dataFile("camera/olympus-c3000.jpg");
    QVERIFY(CListImages::GetInstance()->AddImage(photo, refused));
    QVERIFY(CListImages::GetInstance()->AddImage(TestSupport::dataFile("camera/kodak-dc280-no-iso.jpg"), refused));
    Window->Panel1()->RefreshLists(false, 0);
    // Adding the photos is a step of its own.
    CStatesList::GetInstance()->PushState(0);
    QTRY_COMPARE(CUserProfile::GetInstance()->CurrentPhotoPath, photo);
    auto* preview = Page->findChild<QLineEdit*>("editPreview");
    QCOMPARE(preview->text(), QString("olympus-c3000.jpg"));
    const int statesBefore = CStatesList::GetInstance()->Count;

    auto* combo = Page->findChild<QComboBox*>("comboPreset");
    combo->setFocus();
    for (int i = 0; i < preset; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(preview->text(), expected);
    QCOMPARE(CUserProfile::GetInstance()->Step2.PresetRename, preset);
    QCOMPARE(CStatesList::GetInstance()->Count, statesBefore + preset);
    QCOMPARE(CStatesList::GetInstance()->GetStateTag(), uint8_t(1));
    // The batch names the photo with the same record.
    QCOMPARE(CUserProfile::GetInstance()->Rename.Result, expected);

    for (int i = 0; i < preset; ++i)
        AppTest::Action(Window, "actionUndo")->trigger();
    QCOMPARE(combo->currentIndex(), 0);
    QTRY_COMPARE(preview->text(), QString("olympus-c3000.jpg"));
}

QTEST_MAIN(TestStep2Page)
#include "tst_step2page.moc"
