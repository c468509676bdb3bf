// The Step 1 page's add commands driven the way a person uses them: the file and folder
// dialogs, Search & Add, the clipboard and files dropped on either view.
#include "step1/Step1PageHost.h"

#include "listview/ListThumb.h"
#include "listview/ListThumbDetails.h"
#include "support/FolderOpeningHook.h"

#include <QClipboard>
#include <QComboBox>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace Step1Test;

class TestMainPanel1Add : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void addPhotosSortsAndListsRefusedOnce();
    void sameFileTwiceIsOnePhoto();
    void addFolder_data();
    void addFolder();
    void searchFindsWhatAddFolderFound();
    void longWalkShowsProgressAndCancels();
    void walkCutShortSaysWhere();
    void searchWithAFolderMovedSaysWhere();
    void cancelledDialogsChangeNothing();
    void pasteTakesLocalFilesOnly();
    void pasteWithEmptyClipboardIsOneStep();
    void drop_data();
    void drop();
    void droppedFoldersAreListedInTheBackgroundInTurn();
    void rowTooltipsNameTheirOwnPhotos();
    void clickOnEmptyViewOpensTheFileDialog();
    void viewTypeShapesTheRows_data();
    void viewTypeShapesTheRows();

private:
    QString Photo(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    // Every photo of the project is a row of both views, its ListIndex its row.
    static void CheckViewsMatchProject(CMainPanel1* page);
    // The driver's step for the message that a walk was cut short: its text into told, then OK.
    static CModalDriver::Step ReadCutShortMessage(QString& told);

    QTemporaryDir m_dir;
};

void TestMainPanel1Add::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(Prepare());
    QVERIFY(CopyPhoto("camera/olympus-c3000.jpg", Photo("flat/b.jpg")));
    QVERIFY(CopyPhoto("camera/kodak-dc280-no-iso.jpg", Photo("flat/A.jpg")));
    QVERIFY(CopyPhoto("camera/sony-hx5v-gps.jpg", Photo("flat/a.jpg")));
    QFile notes(Photo("flat/notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a photo");
    notes.close();

    // A tree with one photo per folder and a link back to the top (a loop).
    QVERIFY(CopyPhoto("camera/olympus-c3000.jpg", Photo("tree/top.jpg")));
    QVERIFY(CopyPhoto("camera/kodak-dc280-no-iso.jpg", Photo("tree/sub/middle.JPG")));
    QVERIFY(CopyPhoto("camera/sony-hx5v-gps.jpg", Photo("tree/sub/deep/bottom.jpg")));
    QVERIFY(QFile::link(Photo("tree"), Photo("tree/sub/deep/back-to-top")));
    // A link out of the tree (to another folder of photos) and one to /proc: neither is entered.
    QVERIFY(QFile::link(Photo("flat"), Photo("tree/sub/elsewhere")));
    QVERIFY(QFile::link(QStringLiteral("/proc"), Photo("tree/proc")));
}

void TestMainPanel1Add::init()
{
    ResetProject();
    QApplication::clipboard()->clear();
}

void TestMainPanel1Add::CheckViewsMatchProject(CMainPanel1* page)
{
    const QList<SImageRecord>& images = CListImages::GetInstance()->Images;
    QCOMPARE(page->listImages->count(), int(images.size()));
    QCOMPARE(page->listImagesDetails->rowCount(), int(images.size()));
    for (int row = 0; row < images.size(); ++row) {
        QCOMPARE(images.at(row).ListIndex, row);
        // The table behind the icon list has no cells until it is shown: what its row would
        // show is read instead.
        QTRY_COMPARE(page->listImagesDetails->SharedCellData(row, 0, Qt::DisplayRole).toString(),
                     images.at(row).BaseName);
    }
}

CModalDriver::Step TestMainPanel1Add::ReadCutShortMessage(QString& told)
{
    return [&told](QWidget* modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("messageWalkCutShort"));
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        told = box->text();
        PressText(QStringLiteral("OK"))(modal);
    };
}

void TestMainPanel1Add::addPhotosSortsAndListsRefusedOnce()
{
    auto page = ShowPage(2);
    QVERIFY(page);
    QSignalSpy changes(page.get(), &CMainPanel1::SignalChanges);
    QSignalSpy strip(page.get(), &CMainPanel1::SignalReloadThumbsInPanel2);
    const int states = CStatesList::GetInstance()->Count;

    QString refusedText;
    CModalDriver driver;
    driver.Then(ChooseFiles(Photo("flat"), {"b.jpg", "notes.txt", "a.jpg", "A.jpg"}));
    driver.Then([&refusedText](QWidget* modal) {
        QCOMPARE(modal->windowTitle(), QStringLiteral("Unsupported Formats"));
        auto* text = modal->findChild<QPlainTextEdit*>(QStringLiteral("textUnsupportedFormats"));
        QVERIFY(text);
        refusedText = text->toPlainText();
        QCOMPARE(text->textCursor().position(), 0);
        PressText(QStringLiteral("OK"))(modal);
    });
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("buttonAddPhotos")), Qt::LeftButton);

    QCOMPARE(driver.StepsRun(), 2);
    // Sorted by code unit: "A.jpg" before "a.jpg" before "b.jpg".
    QCOMPARE(ProjectPaths(), (QStringList{Photo("flat/A.jpg"), Photo("flat/a.jpg"), Photo("flat/b.jpg")}));
    QCOMPARE(refusedText, Photo("flat/notes.txt") + QLatin1Char('\n'));
    CheckViewsMatchProject(page.get());
    QCOMPARE(CStatesList::GetInstance()->Count, states + 1);
    QVERIFY(page->PanelChanged);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(strip.count(), 1);
    QCOMPARE(ReadSettingString("GUI/Step1.AddPhotosPath", QString()), Photo("flat"));
    // The undo step holds the new photos: undoing empties the list, redoing brings them back.
    CStatesList::GetInstance()->Undo();
    QVERIFY(CListImages::GetInstance()->Images.isEmpty());
    CStatesList::GetInstance()->Redo();
    QCOMPARE(CListImages::GetInstance()->Images.size(), 3);
}

void TestMainPanel1Add::sameFileTwiceIsOnePhoto()
{
    auto page = ShowPage(2);
    QVERIFY(page);
    CModalDriver driver;
    driver.Then(ChooseFiles(Photo("flat"), {"b.jpg"}));
    driver.Then(ChooseFiles(Photo("flat"), {"b.jpg"}));
    QPushButton* add = page->findChild<QPushButton*>(QStringLiteral("buttonAddPhotos"));
    QTest::mouseClick(add, Qt::LeftButton);
    QTest::mouseClick(add, Qt::LeftButton);
    // Two dialogs, no refused-files dialog, one photo.
    QCOMPARE(driver.StepsRun(), 2);
    QCOMPARE(ProjectPaths(), QStringList{Photo("flat/b.jpg")});
    CheckViewsMatchProject(page.get());
}

void TestMainPanel1Add::addFolder_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("listChanges");
    QTest::newRow("folder") << "actionAddFolder" << QStringList{"tree/top.jpg"} << 2;
    // Files before subfolders, depth first; links to folders (back to the top, out of the tree,
    // to /proc) are not entered.
    QTest::newRow("with subfolders") << "actionAddFolderWithSubfolders"
                                     << QStringList{"tree/top.jpg", "tree/sub/middle.JPG", "tree/sub/deep/bottom.jpg"}
                                     << 4;
}

void TestMainPanel1Add::addFolder()
{
    QFETCH(QString, action);
    QFETCH(QStringList, expected);
    QFETCH(int, listChanges);

    auto page = ShowPage(2);
    QVERIFY(page);
    QSignalSpy changed(page.get(), &CMainPanel1::SignalListImagesChanged);
    const int states = CStatesList::GetInstance()->Count;
    CModalDriver driver;
    driver.Then(ChooseFolder(Photo("tree")));
    ChooseFromMenu(page->findChild<QPushButton*>(QStringLiteral("buttonAdd")), action);
    QTRY_COMPARE(driver.StepsRun(), 1);
    QTRY_VERIFY(!page->IsWalkingFolders());

    QStringList paths;
    for (const QString& name : expected)
        paths.append(Photo(name));
    QCOMPARE(ProjectPaths(), paths);
    CheckViewsMatchProject(page.get());
    // Once per folder visited and once at the end (the loop's target is not visited twice).
    QCOMPARE(changed.count(), listChanges);
    QCOMPARE(CStatesList::GetInstance()->Count, states + 1);
    QCOMPARE(ReadSettingString("GUI/Step1.AddFolderPath", QString()), Photo("tree"));
}

void TestMainPanel1Add::searchFindsWhatAddFolderFound()
{
    auto page = ShowPage(2);
    QVERIFY(page);
    CModalDriver driver;
    driver.Then(ChooseFolder(Photo("tree")));
    ChooseFromMenu(page->findChild<QPushButton*>(QStringLiteral("buttonAdd")),
                   QStringLiteral("actionAddFolderWithSubfolders"));
    QTRY_COMPARE(driver.StepsRun(), 1);
    QTRY_VERIFY(!page->IsWalkingFolders());
    const QStringList added = ProjectPaths();
    QCOMPARE(added.size(), 3);

    // The same folder typed with a closing "/" and a "." segment, mask "*.JPG" in subfolders:
    // the same photos, so nothing is listed twice.
    driver.Then([this](QWidget* modal) {
        QCOMPARE(modal->windowTitle(), QStringLiteral("Search"));
        modal->findChild<QLineEdit*>(QStringLiteral("editSearchPath"))->setText(Photo("tree/./"));
        auto* mask = modal->findChild<QComboBox*>(QStringLiteral("comboSearchMask"));
        mask->setCurrentIndex(1);
        QCOMPARE(mask->currentText(), QStringLiteral("*.JPG"));
        auto* subfolders = modal->findChild<QCheckBox*>(QStringLiteral("checkSearchSubfold"));
        if (!subfolders->isChecked())
            QTest::mouseClick(subfolders, Qt::LeftButton);
        Press(QStringLiteral("buttonOK"))(modal);
    });
    const int states = CStatesList::GetInstance()->Count;
    ChooseFromMenu(page->findChild<QPushButton*>(QStringLiteral("buttonAdd")), QStringLiteral("actionSearchAndAdd"));
    QTRY_COMPARE(driver.StepsRun(), 2);
    QTRY_VERIFY(!page->IsWalkingFolders());
    QCOMPARE(ProjectPaths(), added);
    QCOMPARE(CStatesList::GetInstance()->Count, states + 1);
}

// A large tree is walked in the background: the window keeps working, shows how far the walk
// got, and Cancel ends it with nothing added.
void TestMainPanel1Add::longWalkShowsProgressAndCancels()
{
    const QString big = Photo("big");
    for (int i = 0; i < 100; ++i) {
        for (int j = 0; j < 200; ++j)
            QVERIFY(QDir().mkpath(QString("%1/%2/%3").arg(big).arg(i).arg(j)));
    }
    QVERIFY(CopyPhoto("camera/olympus-c3000.jpg", big + "/top.jpg"));

    auto page = ShowPage(2);
    QVERIFY(page);
    page->WalkProgressDelayMs = 0;
    QSignalSpy changes(page.get(), &CMainPanel1::SignalChanges);
    const int states = CStatesList::GetInstance()->Count;
    QString progressText;
    CModalDriver driver;
    driver.Then(ChooseFolder(big));
    driver.Then([&progressText](QWidget* modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("progressFolderWalk"));
        auto* label = modal->findChild<QLabel*>();
        QVERIFY(label);
        QTRY_VERIFY(label->text().contains(QStringLiteral("folders")));
        progressText = label->text();
        PressText(QStringLiteral("Cancel"))(modal);
    });
    ChooseFromMenu(page->findChild<QPushButton*>(QStringLiteral("buttonAdd")),
                   QStringLiteral("actionAddFolderWithSubfolders"));
    // The step runs just after the driver counts it.
    QTRY_VERIFY(!progressText.isEmpty());
    QVERIFY2(progressText.contains(QStringLiteral("files found in")), qPrintable(progressText));
    QTRY_VERIFY(!page->IsWalkingFolders());
    QVERIFY(!page->findChild<QWidget*>(QStringLiteral("progressFolderWalk")) ||
            !page->findChild<QWidget*>(QStringLiteral("progressFolderWalk"))->isVisible());
    QVERIFY(CListImages::GetInstance()->Images.isEmpty());
    QCOMPARE(changes.count(), 0);
    QCOMPARE(CStatesList::GetInstance()->Count, states);
    QVERIFY(QDir(big).removeRecursively());
}

// A tree deeper than the walk goes (300 folders): the photos above the bound are added, and a
// message over the page says the search was cut short and below which folder.
void TestMainPanel1Add::walkCutShortSaysWhere()
{
    const QString deep = Photo("deep");
    QString chain = deep;
    QString bound;   // 256 folders below deep
    for (int depth = 1; depth <= 300; ++depth) {
        chain += QStringLiteral("/d");
        if (depth == 256)
            bound = chain;
    }
    QVERIFY(QDir().mkpath(chain));
    QVERIFY(CopyPhoto("camera/olympus-c3000.jpg", deep + "/top.jpg"));
    QVERIFY(CopyPhoto("camera/sony-hx5v-gps.jpg", bound + "/d/below.jpg"));

    auto page = ShowPage(2);
    QVERIFY(page);
    QString told;
    CModalDriver driver;
    driver.Then(ChooseFolder(deep));
    // On a busy machine the walk lasts long enough for its progress window to come up first.
    driver.PassOver(QStringLiteral("progressFolderWalk"));
    driver.Then(ReadCutShortMessage(told));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("more than 256 deep below ")));
    ChooseFromMenu(page->findChild<QPushButton*>(QStringLiteral("buttonAdd")),
                   QStringLiteral("actionAddFolderWithSubfolders"));
    QTRY_COMPARE(driver.StepsRun(), 2);
    QTRY_VERIFY(!told.isEmpty());
    QTRY_VERIFY(!page->findChild<QMessageBox*>(QStringLiteral("messageWalkCutShort")));
    QCOMPARE(ProjectPaths(), QStringList{deep + "/top.jpg"});
    QVERIFY2(told.contains(QStringLiteral("cut short")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("more than 256 deep")), qPrintable(told));
    // The folder is named by its end, which is where it differs from its neighbours.
    QVERIFY2(told.contains(bound.right(60)), qPrintable(told));
    QVERIFY(QDir(deep).removeRecursively());
}

// Search & Add through a tree one of whose folders is renamed after its parent listed it and
// before the walk opens it: the photos found before it are added, and a message over the page
// says the search was cut short below the parent.
void TestMainPanel1Add::searchWithAFolderMovedSaysWhere()
{
    const QString moving = Photo("moving");
    QVERIFY(CopyPhoto("camera/olympus-c3000.jpg", moving + "/top.jpg"));
    QVERIFY(CopyPhoto("camera/kodak-dc280-no-iso.jpg", moving + "/a/first.jpg"));
    QVERIFY(CopyPhoto("camera/sony-hx5v-gps.jpg", moving + "/b/moved.jpg"));
    QVERIFY(CopyPhoto("camera/sony-hx5v-gps.jpg", moving + "/c/after.jpg"));
    const auto cleanUp = qScopeGuard([&] {
        QDir(moving).removeRecursively();
        QDir(Photo("moved-away")).removeRecursively();
    });
    // Runs on the walk's thread.
    CFolderOpeningHook hook("/moving/b", [&] { QDir().rename(moving + "/b", Photo("moved-away")); });

    auto page = ShowPage(2);
    QVERIFY(page);
    QString told;
    CModalDriver driver;
    driver.Then([&moving](QWidget* modal) {
        QCOMPARE(modal->windowTitle(), QStringLiteral("Search"));
        modal->findChild<QLineEdit*>(QStringLiteral("editSearchPath"))->setText(moving);
        modal->findChild<QComboBox*>(QStringLiteral("comboSearchMask"))->setEditText(QStringLiteral("*.jpg"));
        auto* subfolders = modal->findChild<QCheckBox*>(QStringLiteral("checkSearchSubfold"));
        if (!subfolders->isChecked())
            QTest::mouseClick(subfolders, Qt::LeftButton);
        Press(QStringLiteral("buttonOK"))(modal);
    });
    // On a busy machine the walk lasts long enough for its progress window to come up first.
    driver.PassOver(QStringLiteral("progressFolderWalk"));
    driver.Then(ReadCutShortMessage(told));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("was moved during the walk")));
    ChooseFromMenu(page->findChild<QPushButton*>(QStringLiteral("buttonAdd")), QStringLiteral("actionSearchAndAdd"));
    QTRY_COMPARE(driver.StepsRun(), 2);
    QTRY_VERIFY(!told.isEmpty());
    QTRY_VERIFY(!page->findChild<QMessageBox*>(QStringLiteral("messageWalkCutShort")));
    QVERIFY(hook.Ran());
    QCOMPARE(ProjectPaths(), (QStringList{moving + "/top.jpg", moving + "/a/first.jpg"}));
    QCOMPARE(told, "The search of " + moving + " was cut short below " + moving
                       + ": a folder was moved while it was searched, and the folders not yet searched were left out.");
}

void TestMainPanel1Add::cancelledDialogsChangeNothing()
{
    auto page = ShowPage(2);
    QVERIFY(page);
    QSignalSpy changes(page.get(), &CMainPanel1::SignalChanges);
    const int states = CStatesList::GetInstance()->Count;
    CModalDriver driver;
    driver.Then([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    driver.Then([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    driver.Then(Press(QStringLiteral("buttonCancel")));
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("buttonAddPhotos")), Qt::LeftButton);
    ChooseFromMenu(page->findChild<QPushButton*>(QStringLiteral("buttonAdd")), QStringLiteral("actionAddFolder"));
    QTRY_COMPARE(driver.StepsRun(), 2);
    ChooseFromMenu(page->findChild<QPushButton*>(QStringLiteral("buttonAdd")), QStringLiteral("actionSearchAndAdd"));
    QTRY_COMPARE(driver.StepsRun(), 3);
    QVERIFY(CListImages::GetInstance()->Images.isEmpty());
    QCOMPARE(changes.count(), 0);
    QCOMPARE(CStatesList::GetInstance()->Count, states);
    QVERIFY(!page->PanelChanged);
}

void TestMainPanel1Add::pasteTakesLocalFilesOnly()
{
    auto page = ShowPage(2);
    QVERIFY(page);
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(Photo("flat/b.jpg")), QUrl(QStringLiteral("https://example.org/web.jpg")),
                   QUrl::fromLocalFile(Photo("flat/A.jpg")), QUrl::fromLocalFile(Photo("tree/sub"))});
    QApplication::clipboard()->setMimeData(data);

    CModalDriver driver;
    page->listImages->setFocus();
    // V alone pastes as Ctrl+V does.
    QTest::keyClick(page.get(), Qt::Key_V);
    // Sorted; the web address is neither added nor listed as refused (no dialog came up); a
    // folder gives its own files.
    QCOMPARE(ProjectPaths(), (QStringList{Photo("flat/A.jpg"), Photo("flat/b.jpg"), Photo("tree/sub/middle.JPG")}));
    QTest::qWait(50);
    QCOMPARE(driver.StepsRun(), 0);
    CheckViewsMatchProject(page.get());
}

void TestMainPanel1Add::pasteWithEmptyClipboardIsOneStep()
{
    auto page = ShowPage(2);
    QVERIFY(page);
    QSignalSpy changes(page.get(), &CMainPanel1::SignalChanges);
    const int states = CStatesList::GetInstance()->Count;
    QTest::keyClick(page.get(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(CListImages::GetInstance()->Images.isEmpty());
    QCOMPARE(changes.count(), 1);
    QCOMPARE(CStatesList::GetInstance()->Count, states + 1);
    QVERIFY(page->PanelChanged);
}

void TestMainPanel1Add::drop_data()
{
    QTest::addColumn<int>("viewType");
    QTest::newRow("on the icons") << 2;
    QTest::newRow("on the table") << 0;
}

void TestMainPanel1Add::drop()
{
    QFETCH(int, viewType);
    auto page = ShowPage(viewType);
    QVERIFY(page);
    QAbstractItemView* view = viewType == 0 ? static_cast<QAbstractItemView*>(page->listImagesDetails)
                                            : static_cast<QAbstractItemView*>(page->listImages);
    QVERIFY(view->isVisible());
    const int states = CStatesList::GetInstance()->Count;

    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(Photo("flat/b.jpg")), QUrl(QStringLiteral("http://example.org/x.jpg")),
                   QUrl::fromLocalFile(Photo("flat/a.jpg")), QUrl::fromLocalFile(Photo("flat/notes.txt"))});
    const QPoint at = view->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
    QDropEvent dropEvent(QPointF(at), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);

    QString refused;
    CModalDriver driver;
    driver.Then([&refused](QWidget* modal) {
        refused = modal->findChild<QPlainTextEdit*>(QStringLiteral("textUnsupportedFormats"))->toPlainText();
        PressText(QStringLiteral("OK"))(modal);
    });
    QCoreApplication::sendEvent(view->viewport(), &dropEvent);
    QVERIFY(dropEvent.isAccepted());
    QCOMPARE(dropEvent.dropAction(), Qt::CopyAction);
    // The add runs after the drop event has returned.
    QVERIFY(CListImages::GetInstance()->Images.isEmpty());
    QTRY_COMPARE(ProjectPaths(), (QStringList{Photo("flat/a.jpg"), Photo("flat/b.jpg")}));
    QTRY_COMPARE(driver.StepsRun(), 1);
    QCOMPARE(refused, Photo("flat/notes.txt") + QLatin1Char('\n'));
    CheckViewsMatchProject(page.get());
    QCOMPARE(CStatesList::GetInstance()->Count, states + 1);
    QCOMPARE(page->listImagesDetails->horizontalHeader()->sortIndicatorSection(), -1);
    delete data;
}

void TestMainPanel1Add::droppedFoldersAreListedInTheBackgroundInTurn()
{
    auto page = ShowPage(2);
    QVERIFY(page);
    const int states = CStatesList::GetInstance()->Count;
    QSignalSpy changes(page.get(), &CMainPanel1::SignalChanges);

    page->ListThumbDragDropFiles({Photo("tree")});
    // The folder is walked on another thread: the window goes on meanwhile.
    QVERIFY(page->IsWalkingFolders());
    QVERIFY(CListImages::GetInstance()->Images.isEmpty());
    QCOMPARE(page->listImages->count(), 0);
    // Drops that come during the walk wait for it and follow in their order.
    page->ListThumbDragDropFiles({Photo("flat/b.jpg")});
    page->ListThumbDragDropFiles({Photo("tree/sub")});
    QVERIFY(CListImages::GetInstance()->Images.isEmpty());

    const QStringList all{Photo("tree/top.jpg"), Photo("flat/b.jpg"), Photo("tree/sub/middle.JPG")};
    QTRY_COMPARE(ProjectPaths(), all);
    QTRY_VERIFY(!page->IsWalkingFolders());
    CheckViewsMatchProject(page.get());
    QCOMPARE(CStatesList::GetInstance()->Count, states + 3);
    QCOMPARE(changes.count(), 3);
}

void TestMainPanel1Add::rowTooltipsNameTheirOwnPhotos()
{
    auto page = ShowPage(2);
    QVERIFY(page);
    page->ListThumbDragDropFiles({Photo("flat/b.jpg"), Photo("flat/a.jpg")});
    QTRY_COMPARE(page->listImages->count(), 2);
    // Each row's tooltip comes with its thumbnail, for the photo the row shows.
    for (int row = 0; row < 2; ++row) {
        const QString name = CListImages::GetInstance()->Images.at(row).BaseName;
        QTRY_VERIFY(page->listImages->item(row)->toolTip().contains(QStringLiteral(": ") + name + QLatin1Char('\n')));
    }
    QCOMPARE(page->listImages->item(2), nullptr);
}

void TestMainPanel1Add::clickOnEmptyViewOpensTheFileDialog()
{
    auto page = ShowPage(2);
    QVERIFY(page);
    CModalDriver driver;
    driver.Then(ChooseFiles(Photo("flat"), {"b.jpg"}));
    QTest::mouseClick(page->listImages->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(driver.StepsRun(), 1);
    QCOMPARE(ProjectPaths(), QStringList{Photo("flat/b.jpg")});
    // A list that holds photos opens nothing.
    QTest::mouseClick(page->listImages->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QTest::qWait(50);
    QCOMPARE(driver.StepsRun(), 1);
}

void TestMainPanel1Add::viewTypeShapesTheRows_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<bool>("fullPath");
    QTest::addColumn<int>("hint");
    QTest::newRow("details") << 0 << true << -1;
    QTest::newRow("small") << 1 << false << 70;
    QTest::newRow("medium") << 2 << false << 100;
    QTest::newRow("large") << 3 << false << 165;
}

void TestMainPanel1Add::viewTypeShapesTheRows()
{
    QFETCH(int, viewType);
    QFETCH(bool, fullPath);
    QFETCH(int, hint);
    auto page = ShowPage(viewType);
    QVERIFY(page);
    page->AddFiles({Photo("flat/b.jpg")});
    page->RefreshLists(true, 0);
    QListWidgetItem* item = page->listImages->item(0);
    QVERIFY(item);
    QCOMPARE(item->text(), fullPath ? QDir::toNativeSeparators(Photo("flat/b.jpg")) : QStringLiteral("b"));
    QCOMPARE(item->sizeHint(), hint < 0 ? QSize(-1, -1) : QSize(hint, hint));
    QCOMPARE(page->listImagesDetails->isHidden(), viewType != 0);
    QCOMPARE(page->listImages->isHidden(), viewType == 0);
}

QTEST_MAIN(TestMainPanel1Add)
#include "tst_mainpanel1_add.moc"
