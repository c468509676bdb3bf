#include "gui/ImageCache.h"
#include "listview/ListThumb.h"
#include "model/Utils.h"
#include "step3/DialogProfileSave.h"
#include "step3/DialogProfileSelection.h"

#include "ProfileTestSupport.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The profile chooser with real profile files in the user's Documents folder and beside the
// program, driven with clicks, menus and the boxes it opens.
class TestProfileSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void listsBothFoldersByCategory();
    void categoryButtonsFilter();
    void okWithoutSelectionWarns();
    void okReturnsTheChosenProfile_data();
    void okReturnsTheChosenProfile();
    void doubleClickChooses();
    void cancelChoosesNothing();
    void profileWithoutNameCannotBeChosen();
    void contextMenuOnlyForUserProfiles();
    void editRenamesTheFile();
    void editWithTwoProfilesOfOneName();
    void editOfAFileThatCannotBeChangedWarns();
    void removeInTheAllView();
    void removeAnsweredNoKeepsTheFile();
    void tooltipsEscapeFileTexts();
    void emptyFolders();

private:
    QString UserFile(const QString& name) const { return userFolder + "/" + name; }
    QString ProgramFile(const QString& name) const { return programFolder + "/" + name; }
    QStringList ShownNames() const;
    void Select(int row);
    // Right-clicks the list and runs `look` on the menu that opens (null when none opens).
    void ContextMenu(const std::function<void(QMenu*)>& look);
    // Right-clicks the list and chooses the menu entry.
    void ChooseInMenu(const char* actionName);

    QTemporaryDir dir;
    QString userFolder;
    QString programFolder;
    std::unique_ptr<CDialogProfileSelection> chooser;
    CListThumb* list = nullptr;
};

void TestProfileSelection::initTestCase()
{
    QVERIFY(dir.isValid());
    ProfileTest::SetUpModel();
    CImageCache::GetInstance()->SetTheme(0);
    // The program's own profiles sit beside its data folder.
    qputenv("GLIMMERSET_DATA", QFile::encodeName(dir.filePath("program/Data")));
    userFolder = GetDocumentsFolder() + "/Glimmerset/Profiles";
    programFolder = dir.filePath("program/Profiles");
    QVERIFY2(userFolder.startsWith(QDir::homePath()), "the test runs with its own HOME");
}

void TestProfileSelection::cleanupTestCase()
{
    chooser.reset();
    ProfileTest::TearDownModel();
    CImageCache::DeleteInstance();
}

void TestProfileSelection::init()
{
    chooser.reset();
    QDir(userFolder).removeRecursively();
    QDir(programFolder).removeRecursively();
    QVERIFY(ProfileTest::SaveUserProfile(UserFile("web.glf"), "Web", "Small JPEGs for the web"));
    QVERIFY(ProfileTest::SaveUserProfile(UserFile("Archive.glf"), "Archive", QString()));
    QVERIFY(ProfileTest::WriteFile(ProgramFile("noise.glf"), ProfileTest::ShippedProfile("Edit", 14286, 14287, 2302)));
    QVERIFY(ProfileTest::WriteFile(ProgramFile("jpeg.glf"), ProfileTest::ShippedProfile("Output", 14270, 14271, 1008)));
    QVERIFY(ProfileTest::WriteFile(ProgramFile("legacy.glf"), ProfileTest::ShippedProfile("user-defined", 14316, 14317, 0)));
    CUserProfile::GetInstance()->ReadOnlyProfile = false;
}

QStringList TestProfileSelection::ShownNames() const
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names.append(list->item(row)->text());
    return names;
}

void TestProfileSelection::Select(int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
    QCOMPARE(list->currentRow(), row);
}

void TestProfileSelection::ContextMenu(const std::function<void(QMenu*)>& look)
{
    bool ran = false;
    QTimer::singleShot(0, this, [&] {
        ran = true;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        look(menu);
        if (menu && menu->isVisible())
            menu->close();
    });
    const QPoint at = list->currentRow() >= 0 ? list->visualItemRect(list->currentItem()).center() : QPoint(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &event);
    // Without a menu nothing waited for the timer.
    QTRY_VERIFY(ran);
}

void TestProfileSelection::ChooseInMenu(const char* actionName)
{
    bool chosen = false;
    ContextMenu([&](QMenu* menu) {
        QVERIFY(menu);
        QAction* action = menu->findChild<QAction*>(actionName);
        QVERIFY(action && action->isEnabled());
        // As a click does: the menu closes, then the entry's work runs (the menu and its
        // entries live until that work is done).
        menu->close();
        action->trigger();
        chosen = true;
    });
    QVERIFY(chosen);
}

void TestProfileSelection::listsBothFoldersByCategory()
{
    chooser.reset(new CDialogProfileSelection(nullptr));
    list = chooser->findChild<CListThumb*>("listProfiles");
    QVERIFY(list);
    chooser->show();
    QVERIFY(QTest::qWaitForWindowExposed(chooser.get()));
    QCOMPARE(chooser->windowTitle(), QString("Profiles"));
    QCOMPARE(chooser->size(), QSize(585, 475));
    QCOMPARE(chooser->CurrentCategory(), 0);
    QVERIFY(chooser->findChild<QToolButton*>("buttonAllProfiles")->isChecked());
    QCOMPARE(list->ListType(), int(LISTTHUMB_TYPE_PROFILES));
    // User profiles first (the user's folder by name ignoring case, then the program's), then
    // Edit, then Output.
    QCOMPARE(ShownNames(), (QStringList{"Archive", "Web", "Resize for Sending via Email", "Reduce Noise",
                                        "Convert to JPEG with High Quality"}));
    // 105 x 100, taller where the font needs it for three lines of a name.
    QCOMPARE(list->item(0)->sizeHint().width(), 105);
    QVERIFY(list->item(0)->sizeHint().height() >= 100);
    QVERIFY(list->item(0)->sizeHint().height() >= 64 + 3 * list->fontMetrics().lineSpacing());
    QVERIFY(!list->item(0)->icon().isNull());
    QVERIFY(!list->item(4)->icon().isNull());
    for (const char* name : {"buttonAllProfiles", "buttonMyProfiles", "buttonEdit", "buttonOutput"})
        QVERIFY(!chooser->findChild<QToolButton*>(name)->icon().isNull());
}

void TestProfileSelection::categoryButtonsFilter()
{
    chooser.reset(new CDialogProfileSelection(nullptr));
    list = chooser->findChild<CListThumb*>("listProfiles");
    chooser->show();
    QVERIFY(QTest::qWaitForWindowExposed(chooser.get()));
    struct { const char* button; int category; QStringList names; } views[] = {
        {"buttonMyProfiles", 1, {"Archive", "Web", "Resize for Sending via Email"}},
        {"buttonEdit", 2, {"Reduce Noise"}},
        {"buttonOutput", 3, {"Convert to JPEG with High Quality"}},
        {"buttonAllProfiles", 0, {"Archive", "Web", "Resize for Sending via Email", "Reduce Noise",
                                  "Convert to JPEG with High Quality"}},
    };
    for (const auto& view : views) {
        auto* button = chooser->findChild<QToolButton*>(view.button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(chooser->CurrentCategory(), view.category);
        QVERIFY(button->isChecked());
        int checked = 0;
        for (QToolButton* other : chooser->findChildren<QToolButton*>())
            checked += other->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
        QCOMPARE(ShownNames(), view.names);
        // The list's model follows its rows.
        QCOMPARE(int(list->ptrListThumb->size()), list->count());
    }
}

void TestProfileSelection::okWithoutSelectionWarns()
{
    chooser.reset(new CDialogProfileSelection(nullptr));
    QString text;
    ProfileTest::AnswerBox(this, QMessageBox::Ok, &text);
    bool stayedOpen = false;
    QTimer::singleShot(0, this, [&] {
        QTest::mouseClick(chooser->findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
        // The warning was answered; the chooser is still open.
        stayedOpen = chooser->isVisible();
        chooser->reject();
    });
    QCOMPARE(chooser->exec(), int(QDialog::Rejected));
    QCOMPARE(text, QString("No profile selected"));
    QVERIFY(stayedOpen);
    QVERIFY(chooser->ChosenProfile().FilePath.isEmpty());
}

void TestProfileSelection::okReturnsTheChosenProfile_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("user profile") << 1 << "user/web.glf" << false;
    QTest::newRow("shipped profile") << 3 << "program/noise.glf" << true;
    QTest::newRow("user category in other case") << 2 << "program/legacy.glf" << true;
}

void TestProfileSelection::okReturnsTheChosenProfile()
{
    QFETCH(int, row);
    QFETCH(QString, file);
    QFETCH(bool, readOnly);
    chooser.reset(new CDialogProfileSelection(nullptr));
    list = chooser->findChild<CListThumb*>("listProfiles");
    CUserProfile::GetInstance()->ReadOnlyProfile = !readOnly;
    QTimer::singleShot(0, this, [this, row] {
        Select(row);
        QTest::mouseClick(chooser->findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
    });
    QCOMPARE(chooser->exec(), int(QDialog::Accepted));
    const QString expected = file.startsWith("user/") ? UserFile(file.mid(5)) : ProgramFile(file.mid(8));
    QCOMPARE(chooser->ChosenProfile().FilePath, expected);
    QCOMPARE(chooser->ChosenProfile().Name, ShownNames().at(row));
    QCOMPARE(CUserProfile::GetInstance()->ReadOnlyProfile, readOnly);
}

void TestProfileSelection::doubleClickChooses()
{
    chooser.reset(new CDialogProfileSelection(nullptr));
    list = chooser->findChild<CListThumb*>("listProfiles");
    QTimer::singleShot(0, this, [this] {
        const QPoint at = list->visualItemRect(list->item(4)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    });
    QCOMPARE(chooser->exec(), int(QDialog::Accepted));
    QCOMPARE(chooser->ChosenProfile().FilePath, ProgramFile("jpeg.glf"));
}

void TestProfileSelection::cancelChoosesNothing()
{
    chooser.reset(new CDialogProfileSelection(nullptr));
    list = chooser->findChild<CListThumb*>("listProfiles");
    QTimer::singleShot(0, this, [this] {
        Select(0);
        QTest::mouseClick(chooser->findChild<QPushButton*>("buttonCancel"), Qt::LeftButton);
    });
    QCOMPARE(chooser->exec(), int(QDialog::Rejected));
    QVERIFY(chooser->ChosenProfile().FilePath.isEmpty());
}

void TestProfileSelection::profileWithoutNameCannotBeChosen()
{
    // A shipped profile that names its text by a number the program does not know.
    QVERIFY(ProfileTest::WriteFile(ProgramFile("unknown.glf"), ProfileTest::ShippedProfile("Output", 99999, 99998, 0)));
    chooser.reset(new CDialogProfileSelection(nullptr));
    list = chooser->findChild<CListThumb*>("listProfiles");
    QCOMPARE(ShownNames().last(), QString());
    bool stayedOpen = false;
    QTimer::singleShot(0, this, [&] {
        Select(list->count() - 1);
        QTest::mouseClick(chooser->findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
        stayedOpen = chooser->isVisible();
        chooser->reject();
    });
    QCOMPARE(chooser->exec(), int(QDialog::Rejected));
    QVERIFY(stayedOpen);
    QVERIFY(chooser->ChosenProfile().FilePath.isEmpty());
}

void TestProfileSelection::contextMenuOnlyForUserProfiles()
{
    chooser.reset(new CDialogProfileSelection(nullptr));
    list = chooser->findChild<CListThumb*>("listProfiles");
    chooser->show();
    QVERIFY(QTest::qWaitForWindowExposed(chooser.get()));

    // Nothing selected: no menu.
    bool opened = true;
    ContextMenu([&](QMenu* menu) { opened = menu != nullptr; });
    QVERIFY(!opened);

    struct { int row; bool enabled; } rows[] = {{0, true}, {1, true}, {2, false}, {3, false}, {4, false}};
    for (const auto& entry : rows) {
        Select(entry.row);
        QStringList texts;
        bool editEnabled = !entry.enabled;
        bool removeEnabled = !entry.enabled;
        ContextMenu([&](QMenu* menu) {
            QVERIFY(menu);
            for (QAction* action : menu->actions())
                texts.append(action->text());
            editEnabled = menu->findChild<QAction*>("actionProfilesEdit")->isEnabled();
            removeEnabled = menu->findChild<QAction*>("actionProfilesRemove")->isEnabled();
        });
        QCOMPARE(texts, (QStringList{"&Edit", "&Remove"}));
        QCOMPARE(editEnabled, entry.enabled);
        QCOMPARE(removeEnabled, entry.enabled);
    }
}

void TestProfileSelection::editRenamesTheFile()
{
    chooser.reset(new CDialogProfileSelection(nullptr));
    list = chooser->findChild<CListThumb*>("listProfiles");
    chooser->show();
    QVERIFY(QTest::qWaitForWindowExposed(chooser.get()));
    const QByteArray before = ProfileTest::ReadFile(UserFile("web.glf"));
    Select(1);

    QString shownName;
    QString shownDescription;
    ProfileTest::WhenModalOpens(this, [&](QWidget* modal) {
        auto* dialog = qobject_cast<CDialogProfileSave*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Profile's Properties"));
        auto* name = dialog->findChild<QLineEdit*>("editName");
        auto* description = dialog->findChild<QPlainTextEdit*>("editDesc");
        shownName = name->text();
        shownDescription = description->toPlainText();
        name->clear();
        QTest::keyClicks(name, "Web & print <A4>");
        description->setPlainText("Large JPEGs\nfor the printer");
        QTest::mouseClick(dialog->findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
    });
    ChooseInMenu("actionProfilesEdit");

    QCOMPARE(shownName, QString("Web"));
    QCOMPARE(shownDescription, QString("Small JPEGs for the web"));
    QCOMPARE(ShownNames().at(1), QString("Web & print <A4>"));
    QCOMPARE(list->currentRow(), 1);
    // Only the two texts changed in the file, escaped, each still on its line.
    const QByteArray after = ProfileTest::ReadFile(UserFile("web.glf"));
    QCOMPARE(QString::fromUtf8(after), QString::fromUtf8(before)
                                           .replace(">Web<", ">Web &amp; print &lt;A4&gt;<")
                                           .replace(">Small JPEGs for the web<", ">Large JPEGs&#10;for the printer<"));
    CScripts scripts(UserFile("web.glf"));
    QVERIFY(scripts.Load());
    QCOMPARE(scripts.ProfileName, QString("Web & print <A4>"));
    QCOMPARE(scripts.ProfileDescription, QString("Large JPEGs\nfor the printer"));

    // A new chooser reads the new name.
    chooser.reset(new CDialogProfileSelection(nullptr));
    list = chooser->findChild<CListThumb*>("listProfiles");
    QVERIFY(ShownNames().contains("Web & print <A4>"));
}

void TestProfileSelection::editWithTwoProfilesOfOneName()
{
    QVERIFY(ProfileTest::SaveUserProfile(UserFile("web2.glf"), "Web", "the other one"));
    chooser.reset(new CDialogProfileSelection(nullptr));
    list = chooser->findChild<CListThumb*>("listProfiles");
    chooser->show();
    QVERIFY(QTest::qWaitForWindowExposed(chooser.get()));
    QCOMPARE(ShownNames().mid(0, 3), (QStringList{"Archive", "Web", "Web"}));
    const QByteArray first = ProfileTest::ReadFile(UserFile("web.glf"));
    Select(2);
    ProfileTest::WhenModalOpens(this, [](QWidget* modal) {
        auto* name = modal->findChild<QLineEdit*>("editName");
        name->setText("Web two");
        QTest::mouseClick(modal->findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
    });
    ChooseInMenu("actionProfilesEdit");
    QCOMPARE(ShownNames().mid(0, 3), (QStringList{"Archive", "Web", "Web two"}));
    QCOMPARE(ProfileTest::ReadFile(UserFile("web.glf")), first);
    QVERIFY(ProfileTest::ReadFile(UserFile("web2.glf")).contains(">Web two<"));

    // Removing the first "Web" deletes its own file, not the renamed one.
    Select(1);
    ProfileTest::AnswerBox(this, QMessageBox::Yes);
    ChooseInMenu("actionProfilesRemove");
    QVERIFY(!QFileInfo::exists(UserFile("web.glf")));
    QVERIFY(QFileInfo::exists(UserFile("web2.glf")));
    QCOMPARE(ShownNames().mid(0, 2), (QStringList{"Archive", "Web two"}));
}

void TestProfileSelection::editOfAFileThatCannotBeChangedWarns()
{
    // A hand-made user profile without the Name property written by the program.
    const QByteArray text = "<Profile><Properties Class=\"Profile\"><Property Name=\"Category\">User-Defined"
                            "</Property><Property Name=\"NameId\">14284</Property></Properties></Profile>";
    QVERIFY(ProfileTest::WriteFile(UserFile("handmade.glf"), text));
    chooser.reset(new CDialogProfileSelection(nullptr));
    list = chooser->findChild<CListThumb*>("listProfiles");
    chooser->show();
    QVERIFY(QTest::qWaitForWindowExposed(chooser.get()));
    const int row = int(ShownNames().indexOf("Add Date and Time"));
    QVERIFY(row >= 0);
    Select(row);
    QString warning;
    ProfileTest::WhenModalOpens(this, [&](QWidget* modal) {
        modal->findChild<QLineEdit*>("editName")->setText("Stamp");
        ProfileTest::AnswerBox(this, QMessageBox::Ok, &warning);
        QTest::mouseClick(modal->findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
    });
    ChooseInMenu("actionProfilesEdit");
    QTRY_VERIFY(!warning.isEmpty());
    QVERIFY(warning.contains(UserFile("handmade.glf")));
    QCOMPARE(ProfileTest::ReadFile(UserFile("handmade.glf")), text);
}

void TestProfileSelection::removeInTheAllView()
{
    chooser.reset(new CDialogProfileSelection(nullptr));
    list = chooser->findChild<CListThumb*>("listProfiles");
    chooser->show();
    QVERIFY(QTest::qWaitForWindowExposed(chooser.get()));
    Select(1);
    QString question;
    ProfileTest::AnswerBox(this, QMessageBox::Yes, &question);
    ChooseInMenu("actionProfilesRemove");
    QCOMPARE(question, QString("Are you sure you want to delete this profile?"));
    QVERIFY(!QFileInfo::exists(UserFile("web.glf")));
    QVERIFY(QFileInfo::exists(UserFile("Archive.glf")));
    QCOMPARE(chooser->CurrentCategory(), 0);
    QCOMPARE(ShownNames(), (QStringList{"Archive", "Resize for Sending via Email", "Reduce Noise",
                                        "Convert to JPEG with High Quality"}));
}

void TestProfileSelection::removeAnsweredNoKeepsTheFile()
{
    chooser.reset(new CDialogProfileSelection(nullptr));
    list = chooser->findChild<CListThumb*>("listProfiles");
    chooser->show();
    QVERIFY(QTest::qWaitForWindowExposed(chooser.get()));
    QTest::mouseClick(chooser->findChild<QToolButton*>("buttonMyProfiles"), Qt::LeftButton);
    Select(0);
    ProfileTest::AnswerBox(this, QMessageBox::No);
    ChooseInMenu("actionProfilesRemove");
    QVERIFY(QFileInfo::exists(UserFile("Archive.glf")));
    QCOMPARE(ShownNames().first(), QString("Archive"));
}

void TestProfileSelection::tooltipsEscapeFileTexts()
{
    QVERIFY(ProfileTest::SaveUserProfile(UserFile("x.glf"), "<img src=/etc/x>", "a & b <i>c</i>"));
    chooser.reset(new CDialogProfileSelection(nullptr));
    list = chooser->findChild<CListThumb*>("listProfiles");
    const QStringList names = ShownNames();
    const int tagged = int(names.indexOf("<img src=/etc/x>"));
    QVERIFY(tagged >= 0);
    QCOMPARE(list->item(tagged)->toolTip(),
             QString("<a><b>&lt;img src=/etc/x&gt;</b> - a &amp; b &lt;i&gt;c&lt;/i&gt;</a>"));
    QCOMPARE(list->item(names.indexOf("Archive"))->toolTip(), QString("<b>Archive</b>"));
    QCOMPARE(list->item(names.indexOf("Web"))->toolTip(), QString("<a><b>Web</b> - Small JPEGs for the web</a>"));
}

void TestProfileSelection::emptyFolders()
{
    QDir(userFolder).removeRecursively();
    QDir(programFolder).removeRecursively();
    chooser.reset(new CDialogProfileSelection(nullptr));
    list = chooser->findChild<CListThumb*>("listProfiles");
    QCOMPARE(list->count(), 0);
    QString text;
    ProfileTest::AnswerBox(this, QMessageBox::Ok, &text);
    QTimer::singleShot(0, this, [this] {
        QTest::keyClick(chooser.get(), Qt::Key_Return);
        chooser->reject();
    });
    QCOMPARE(chooser->exec(), int(QDialog::Rejected));
    QCOMPARE(text, QString("No profile selected"));
}

QTEST_MAIN(TestProfileSelection)
#include "tst_profileselection.moc"
