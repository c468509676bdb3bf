// The main window's life and commands, driven as a person drives them: start-up and the
// options written back at exit, menus and shortcuts, the step buttons, undo and redo, the
// title's "*" marker, the status bar, theme and language.
#include "AppTestSupport.h"
#include "app/MainWindow.h"
#include "app/ProjectFiles.h"
#include "model/ApplicationOptions.h"
#include "model/ListFilters.h"
#include "model/Scripts.h"
#include "model/SettingsStore.h"
#include "model/StatesList.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/DataFolder.h"
#include "step1/MainPanel1.h"
#include "step2/MainPanel2.h"
#include "step3/MainPanel3.h"
#include "support/UrlCatcher.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstStartIsCentred();
    void normalExitWritesOptionsBack();
    void fileGivenAtStart_data();
    void fileGivenAtStart();
    void menus_data();
    void menus();
    void viewMenuTogglesToolbar();
    void dialogsFromTheMenus_data();
    void dialogsFromTheMenus();
    void stepsFromMenuToolbarAndKeys();
    void toolbarProcessKeepsTheStep();
    void undoAndRedoAcrossAChange();
    void titleMarker();
    void statusText();
    void showLogWithoutLog();
    void helpOfTheCurrentStep();
    void fileOpenEventLoadsAProfile();
    void fileOpenEventOfOtherFileKeepsOpenProfile();
    void lightThemeAlways();
    void translationFromCurrentFolder();
    void unknownLanguageBecomesEnglish();
    void sweepsImageMagickLeftovers();

private:
    QToolButton* ToolButton(int index) const;

    AppTest::SWindowFixture Fixture;
};

void TestMainWindow::initTestCase()
{
    AppTest::SWindowFixture::NameApplication();
}

void TestMainWindow::init()
{
    Fixture.Prepare();
}

void TestMainWindow::cleanup()
{
    Fixture.Reset();
}


QToolButton* TestMainWindow::ToolButton(int index) const
{
    auto* toolBar = Fixture.Window->findChild<QToolBar*>("Wizard Steps");
    const QList<QAction*> actions = toolBar->actions();
    int steps = 0;
    for (QAction* action : actions) {
        if (action->isCheckable() && steps++ == index)
            return qobject_cast<QToolButton*>(toolBar->widgetForAction(action));
    }
    return nullptr;
}

void TestMainWindow::firstStartIsCentred()
{
    MainWindow* window = Fixture.Start();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect expected(screen.x() + int(screen.width() * 0.5 - 397),
                         screen.y() + int(screen.height() * 0.5 - 336), 794, 672);
    QCOMPARE(window->geometry(), expected);
    QCOMPARE(window->minimumHeight(), 670);
    QCOMPARE(window->windowTitle(), QString("Glimmerset"));
    QCOMPARE(window->CurrentStep(), 0);
    // Nothing to undo at start.
    QVERIFY(!AppTest::Action(window, "actionUndo")->isEnabled());
    QVERIFY(!AppTest::Action(window, "actionRedo")->isEnabled());
    QCOMPARE(ReadSettingInt(ApplicationOptions::LaunchCounterKey, 0), 1);
}

void TestMainWindow::normalExitWritesOptionsBack()
{
    WriteSettingInt(ApplicationOptions::ThemeId.Key, 1);
    WriteSettingInt(ApplicationOptions::RawHighlight.Key, 5);
    MainWindow* window = Fixture.Start();
    CUserProfile::GetInstance()->RawDemosaic = 3;   // as the settings dialog would set it
    window->resize(700, 680);
    QVERIFY(window->close());
    QVERIFY(!ReadSettingBytes("Settings/MainWindow.WindowGeometry", QByteArray()).isEmpty());
    QVERIFY(!ReadSettingBytes("Settings/MainWindow.WindowState", QByteArray()).isEmpty());
    // Options reach the store only when the window (and so the settings object) goes.
    QCOMPARE(ReadSettingInt(ApplicationOptions::RawDemosaic.Key, -1), -1);
    Fixture.Window.reset();

    for (const ApplicationOptions::SOptionKey& option : ApplicationOptions::All)
        QVERIFY2(QSettings(ORGANIZATION_NAME, APPLICATION_NAME).contains(option.Key), option.Key);
    QCOMPARE(ReadSettingInt(ApplicationOptions::ThemeId.Key, -1), 0);
    QCOMPARE(ReadSettingInt(ApplicationOptions::RawHighlight.Key, -1), 5);
    QCOMPARE(ReadSettingInt(ApplicationOptions::RawDemosaic.Key, -1), 3);

    // The next start takes the remembered size.
    MainWindow* again = Fixture.Start();
    QCOMPARE(again->size(), QSize(700, 680));
    QCOMPARE(ReadSettingInt(ApplicationOptions::LaunchCounterKey, 0), 2);
}

void TestMainWindow::fileGivenAtStart_data()
{
    QTest::addColumn<QString>("given");        // file name in the scratch folder; empty: none
    QTest::addColumn<QStringList>("dialogs");  // shown at start, in order
    QTest::addColumn<int>("projectKind");

    const QString wizard = "CWizardStart";
    const QString chooser = "CDialogProfileSelection";
    QTest::newRow("no file: wizard and chooser") << "" << QStringList{wizard, chooser} << 0;
    QTest::newRow("profile") << "start.glf" << QStringList{wizard} << 2;
    QTest::newRow("extension in capitals") << "start.GLF" << QStringList{wizard} << 0;
    QTest::newRow("zqs") << "marker.zqs" << QStringList{} << 0;
    QTest::newRow("other file") << "photo.jpg" << QStringList{wizard} << 0;
}

// The file handed over on the command line: a profile is loaded, any file keeps the profile
// chooser closed, and a "zqs" file also skips the start wizard (both are asked for here).
void TestMainWindow::fileGivenAtStart()
{
    QFETCH(QString, given);
    QFETCH(QStringList, dialogs);
    QFETCH(int, projectKind);

    WriteSettingInt(ApplicationOptions::ShowProfiles.Key, 1);
    WriteSettingInt(ApplicationOptions::ShowStartupWizard.Key, 1);
    const QString path = Fixture.Folder->filePath(given);
    if (!given.isEmpty()) {
        CListFilters::GetInstance()->AddFilter(AppTest::ResizeFilter(900));
        CScripts script(path);
        QVERIFY(script.Save(CScripts::TypeProfile));
        CListFilters::GetInstance()->Filters.clear();
    }
    AppTest::CModalDriver driver;
    QStringList shown;
    const auto close = [&shown](QDialog* dialog) {
        shown.append(dialog->metaObject()->className());
        dialog->reject();
    };
    driver.Then<QDialog>(close).Then<QDialog>(close);
    Fixture.Window = std::make_unique<MainWindow>();
    if (!given.isEmpty())
        Fixture.Window->StartLoadingFileWindows(path);
    // The dialogs run inside the start-up sequence.
    Fixture.Window->show();
    QCOMPARE(shown, dialogs);
    QCOMPARE(Fixture.Window->ProjectFiles()->projectKind, projectKind);
    QCOMPARE(CListFilters::GetInstance()->Filters.size(), projectKind == 2 ? 1 : 0);
}

void TestMainWindow::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("shortcut");

    QTest::newRow("New") << "menuFile" << "actionNew" << "Ctrl+N";
    QTest::newRow("Load Profile") << "menuFile" << "actionLoad_Profile" << "Ctrl+L";
    QTest::newRow("Save Profile") << "menuFile" << "actionSave_Profile" << "";
    QTest::newRow("Save Profile As") << "menuFile" << "actionSave_Profile_As" << "";
    QTest::newRow("Save Script") << "menuFile" << "actionSave_Script" << "";
    QTest::newRow("Save Script As") << "menuFile" << "actionSave_Script_As" << "";
    QTest::newRow("Exit") << "menuFile" << "actionExit" << "";
    QTest::newRow("Undo") << "menuEdit" << "actionUndo" << "Ctrl+Z";
    QTest::newRow("Redo") << "menuEdit" << "actionRedo" << "Ctrl+Y";
    QTest::newRow("Settings") << "menuEdit" << "actionSettings" << "";
    QTest::newRow("Show Log") << "menuView" << "actionShow_Log" << "";
    QTest::newRow("Select Profile") << "menuWizard" << "actionSelect_Profile" << "";
    QTest::newRow("Step 1") << "menuWizard" << "actionStep_1_Add_Photos" << "Ctrl+1";
    QTest::newRow("Step 2") << "menuWizard" << "actionStep_2_Edit_Photos" << "Ctrl+2";
    QTest::newRow("Step 3") << "menuWizard" << "actionStep_3_Setup" << "Ctrl+3";
    QTest::newRow("Process") << "menuWizard" << "actionProcess" << "Ctrl+P";
    QTest::newRow("Help Manual") << "menuHelp" << "actionHelp_Manual" << "";
    QTest::newRow("Tutorial") << "menuTutorials" << "actionHow_to_Resize_and_Rotate_Photos" << "";
    QTest::newRow("Check") << "menuHelp" << "action_Check_for_New_Version" << "";
    QTest::newRow("Support") << "menuHelp" << "actionOnline_Support" << "";
    QTest::newRow("Web site") << "menuHelp" << "actionVisit_Our_Web_Site" << "";
    QTest::newRow("About") << "menuHelp" << "actionAbout_Us" << "";
}

void TestMainWindow::menus()
{
    QFETCH(QString, menu);
    QFETCH(QString, action);
    QFETCH(QString, shortcut);
    MainWindow* window = Fixture.Start();
    auto* menuWidget = window->findChild<QMenu*>(menu);
    QVERIFY(menuWidget);
    QAction* found = AppTest::Action(window, action.toLatin1());
    QVERIFY(found);
    QVERIFY(menuWidget->actions().contains(found));
    QCOMPARE(found->shortcut().toString(), shortcut);
    QVERIFY(!found->text().isEmpty());
}

void TestMainWindow::dialogsFromTheMenus_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");

    QTest::newRow("Settings") << "actionSettings" << "CSettings";
    QTest::newRow("About") << "actionAbout_Us" << "CDialogAbout";
    QTest::newRow("Check for New Version") << "action_Check_for_New_Version" << "CCheckNew";
}

// Each opens its dialog with the window as parent; the update check asks a local address that
// refuses the connection, so no test reaches the network.
void TestMainWindow::dialogsFromTheMenus()
{
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    WriteSettingString("Settings/CheckNew.Url", "http://127.0.0.1:9/versions.xml");
    WriteSettingInt("GUI/CheckNew.ShowTip", 0);
    MainWindow* window = Fixture.Start();
    AppTest::CModalDriver driver;
    QString shown;
    QWidget* parent = nullptr;
    driver.Then<QDialog>([&shown, &parent](QDialog* opened) {
        shown = opened->metaObject()->className();
        parent = opened->parentWidget();
        opened->reject();
    });
    AppTest::Action(window, action.toLatin1())->trigger();
    QTRY_VERIFY(driver.Done());
    QCOMPARE(shown, dialog);
    if (dialog != "CCheckNew")
        QCOMPARE(parent, static_cast<QWidget*>(window));
    QVERIFY(driver.Unexpected.isEmpty());
}

void TestMainWindow::viewMenuTogglesToolbar()
{
    MainWindow* window = Fixture.Start();
    auto* view = window->findChild<QMenu*>("menuView");
    const QList<QAction*> actions = view->actions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions.at(0)->text(), QString("&Wizard Steps"));
    QVERIFY(actions.at(0)->isCheckable() && actions.at(0)->isChecked());
    QVERIFY(actions.at(1)->isSeparator());
    QCOMPARE(actions.at(2)->objectName(), QString("actionShow_Log"));

    auto* toolBar = window->findChild<QToolBar*>("Wizard Steps");
    QVERIFY(toolBar->isVisible());
    actions.at(0)->trigger();
    QVERIFY(toolBar->isHidden());
    QVERIFY(!actions.at(0)->isChecked());
    actions.at(0)->trigger();
    QVERIFY(toolBar->isVisible());
}

void TestMainWindow::stepsFromMenuToolbarAndKeys()
{
    MainWindow* window = Fixture.Start();
    auto* stack = window->findChild<QStackedWidget*>("tabWidget");
    const auto checkedStep = [this]() {
        int checked = -1;
        for (int i = 0; i < 4; ++i)
            if (ToolButton(i)->isChecked())
                checked = checked == -1 ? i : 99;
        return checked;
    };

    AppTest::Action(window, "actionStep_2_Edit_Photos")->trigger();
    QCOMPARE(window->CurrentStep(), 1);
    QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(window->Panel2()));
    QCOMPARE(checkedStep(), 1);

    QTest::mouseClick(ToolButton(2), Qt::LeftButton);
    QCOMPARE(window->CurrentStep(), 2);
    QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(window->Panel3()));
    QCOMPARE(checkedStep(), 2);

    // A click on the step already shown keeps it checked.
    QTest::mouseClick(ToolButton(2), Qt::LeftButton);
    QCOMPARE(checkedStep(), 2);

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(window->CurrentStep(), 0);
    QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(window->Panel1()));
    QCOMPARE(checkedStep(), 0);
    QVERIFY(!window->PanelSwitching());
}

void TestMainWindow::toolbarProcessKeepsTheStep()
{
    MainWindow* window = Fixture.Start();
    AppTest::Action(window, "actionStep_2_Edit_Photos")->trigger();
    AppTest::CModalDriver driver;
    driver.Answer(QMessageBox::Ok);
    QTest::mouseClick(ToolButton(3), Qt::LeftButton);
    QVERIFY(driver.Done());
    QCOMPARE(driver.Texts, QStringList{"There are no photos to process."});
    QCOMPARE(window->CurrentStep(), 1);
    QVERIFY(ToolButton(1)->isChecked());
    QVERIFY(!ToolButton(3)->isChecked());
    QVERIFY(driver.Unexpected.isEmpty());
}

void TestMainWindow::undoAndRedoAcrossAChange()
{
    MainWindow* window = Fixture.Start();
    QAction* undo = AppTest::Action(window, "actionUndo");
    QAction* redo = AppTest::Action(window, "actionRedo");
    CListFilters* filters = CListFilters::GetInstance();

    filters->AddFilter(AppTest::ResizeFilter(300));
    window->Panel2()->SignalPanelChanged(0);
    CUserProfile::GetInstance()->Output.DestPath = "/photos/out";
    window->Panel3()->SignalPanelChanged();
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QCOMPARE(window->windowTitle(), QString("Glimmerset*"));

    undo->trigger();
    QCOMPARE(CUserProfile::GetInstance()->Output.DestPath, QString(GetPicturesFolder()));
    QCOMPARE(filters->Filters.size(), 1);
    undo->trigger();
    QCOMPARE(filters->Filters.size(), 0);
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    // Undo leaves the changed flags and the title as they were.
    QCOMPARE(window->windowTitle(), QString("Glimmerset*"));
    QVERIFY(window->Panel2()->PanelChanged);

    redo->trigger();
    redo->trigger();
    QCOMPARE(filters->Filters.size(), 1);
    QCOMPARE(filters->Filters.at(0).Values[0], 300.0);
    QCOMPARE(CUserProfile::GetInstance()->Output.DestPath, QString("/photos/out"));
    QVERIFY(!redo->isEnabled());
    // Rebuilding the pages recorded nothing: the history still ends where it did.
    QCOMPARE(CStatesList::GetInstance()->Count, 3);
}

void TestMainWindow::titleMarker()
{
    MainWindow* window = Fixture.Start();
    window->SetAppTitleExt("Trip");
    QCOMPARE(window->windowTitle(), QString("Glimmerset - Trip"));
    window->Panel3()->SignalPanelChanged();
    window->Panel2()->SignalPanelChanged(0);
    QCOMPARE(window->windowTitle(), QString("Glimmerset - Trip*"));
    window->Panel3()->UnsignalPanelChanged();
    QCOMPARE(window->windowTitle(), QString("Glimmerset - Trip"));
    window->Panel2()->UnsignalPanelChanged();
    QCOMPARE(window->windowTitle(), QString("Glimmerset - Trip"));
}

void TestMainWindow::statusText()
{
    MainWindow* window = Fixture.Start();
    auto* label = window->findChild<QLabel*>("labelStatus");
    QVERIFY(label);
    QVERIFY(label->isHidden());
    CUserProfile::GetInstance()->SetStatusText("Loading...");
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QString("Loading..."));
    CUserProfile::GetInstance()->SetStatusText(QString());
    QVERIFY(label->isHidden());
}

void TestMainWindow::showLogWithoutLog()
{
    MainWindow* window = Fixture.Start();
    AppTest::CModalDriver driver;
    driver.Answer(QMessageBox::Ok);
    AppTest::Action(window, "actionShow_Log")->trigger();
    QVERIFY(driver.Done());
    QCOMPARE(driver.Texts, QStringList{"The log file will be created after the first processing session."});
}

// F1, the toolbar's Help and Help Manual open the current step's page from the help the
// program ships; the tutorial entry opens the tutorial. The step does not change.
void TestMainWindow::helpOfTheCurrentStep()
{
    const auto page = [](const char* topic) {
        return QUrl::fromLocalFile(Platform::DataFile(QStringLiteral("help/") + QLatin1String(topic)));
    };
    CUrlCatcher urls({QStringLiteral("file")});
    MainWindow* window = Fixture.Start();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    AppTest::Action(window, "actionStep_2_Edit_Photos")->trigger();
    QTest::keyClick(window, Qt::Key_F1);
    auto* toolBar = window->findChild<QToolBar*>("Wizard Steps");
    QTest::mouseClick(toolBar->widgetForAction(toolBar->actions().constLast()), Qt::LeftButton);
    AppTest::Action(window, "actionHow_to_Resize_and_Rotate_Photos")->trigger();
    AppTest::Action(window, "actionStep_3_Setup")->trigger();
    AppTest::Action(window, "actionHelp_Manual")->trigger();

    const QList<QUrl> expected{page("user-interface_step2_add-filters.htm"), page("user-interface_step2_add-filters.htm"),
                               page("tutorials_how-to-resize-and-rotate.htm"), page("user-interface_step3_setup.htm")};
    QCOMPARE(urls.Opened, expected);
    for (const QUrl& url : expected)
        QVERIFY2(QFileInfo(url.toLocalFile()).size() > 0, qPrintable(url.toLocalFile()));
    QCOMPARE(window->CurrentStep(), 2);
}

void TestMainWindow::fileOpenEventLoadsAProfile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Holiday prints.glf");
    {
        MainWindow* window = Fixture.Start();
        CListFilters::GetInstance()->AddFilter(AppTest::ResizeFilter(640));
        CScripts script(path);
        QVERIFY(script.Save(CScripts::TypeProfile));
        Q_UNUSED(window);
        Fixture.Window.reset();
    }
    MainWindow* window = Fixture.Start();
    QCOMPARE(CListFilters::GetInstance()->Filters.size(), 0);
    window->Panel3()->SignalPanelChanged();

    QFileOpenEvent event(path);
    QCoreApplication::sendEvent(qApp, &event);

    QCOMPARE(CListFilters::GetInstance()->Filters.size(), 1);
    QCOMPARE(window->ProjectFiles()->filePath, path);
    QCOMPARE(window->ProjectFiles()->projectKind, 2);
    // A profile without a name is called after its file.
    QCOMPARE(window->windowTitle(), QString("Glimmerset - Holiday prints"));
    QVERIFY(!AppTest::Action(window, "actionUndo")->isEnabled());
}

void TestMainWindow::fileOpenEventOfOtherFileKeepsOpenProfile()
{
    QTemporaryDir folder;
    const QString profile = folder.filePath("kept.glf");
    const QString other = folder.filePath("notes.txt");
    QFile text(other);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("my notes\n");
    text.close();

    MainWindow* window = Fixture.Start();
    CScripts script(profile);
    QVERIFY(script.Save(CScripts::TypeProfile));
    QFileOpenEvent openProfile(profile);
    QCoreApplication::sendEvent(qApp, &openProfile);
    QCOMPARE(window->ProjectFiles()->filePath, profile);

    QFileOpenEvent openOther(other);
    QCoreApplication::sendEvent(qApp, &openOther);
    QCOMPARE(window->ProjectFiles()->filePath, profile);

    // Ctrl+S after a change saves the profile, never into the other file.
    CListFilters::GetInstance()->AddFilter(AppTest::ResizeFilter(100));
    window->Panel2()->SignalPanelChanged(0);
    window->OnCtrlS();
    QFile notes(other);
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(notes.readAll(), QByteArray("my notes\n"));
    QCOMPARE(window->windowTitle(), QString("Glimmerset - kept"));
}

void TestMainWindow::lightThemeAlways()
{
    WriteSettingInt(ApplicationOptions::ThemeId.Key, 1);
    Fixture.Start();
    const QPalette palette = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        QCOMPARE(palette.color(group, QPalette::Window), QColor(240, 240, 240));
        QCOMPARE(palette.color(group, QPalette::Base), QColor(255, 255, 255));
        QCOMPARE(palette.color(group, QPalette::Text), QColor(Qt::black));
        QCOMPARE(palette.color(group, QPalette::Highlight), QColor(38, 163, 226));
    }
    // Disabled controls are greyed.
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::Window), QColor(240, 240, 240));
    QVERIFY(palette.color(QPalette::Disabled, QPalette::Text) != QColor(Qt::black));
    QVERIFY(qApp->styleSheet().contains("QScrollBar:vertical"));
    QCOMPARE(CUserProfile::GetInstance()->ThemeId, 0);
}

void TestMainWindow::translationFromCurrentFolder()
{
    QTemporaryDir folder;
    const QString ts = folder.filePath("Ln_Fr.ts");
    QFile file(ts);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" "
               "language=\"fr\">\n<context>\n<name>MainWindow</name>\n<message>\n"
               "<source>&amp;File</source>\n<translation>&amp;Fichier</translation>\n"
               "</message>\n</context>\n</TS>\n");
    file.close();
    const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lrelease";
    QCOMPARE(QProcess::execute(lrelease, {"-silent", ts, "-qm", folder.filePath("Ln_Fr.qm")}), 0);

    WriteSettingInt(ApplicationOptions::LanguageId.Key, 1036);
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    MainWindow* window = Fixture.Start();
    QDir::setCurrent(before);
    QCOMPARE(window->findChild<QMenu*>("menuFile")->title(), QString("&Fichier"));
    QCOMPARE(CUserProfile::GetInstance()->LanguageId, 1036);
}

void TestMainWindow::unknownLanguageBecomesEnglish()
{
    WriteSettingInt(ApplicationOptions::LanguageId.Key, 1049);
    AppTest::CModalDriver driver;
    driver.Answer(QMessageBox::Ok);
    MainWindow* window = Fixture.Start();
    QVERIFY(driver.Done());
    QCOMPARE(driver.Texts, QStringList{"You need to restart Glimmerset for the changes to take effect."});
    QCOMPARE(window->findChild<QMenu*>("menuFile")->title(), QString("&File"));
    Fixture.Window.reset();
    QCOMPARE(ReadSettingInt(ApplicationOptions::LanguageId.Key, 0), 1033);
}

void TestMainWindow::sweepsImageMagickLeftovers()
{
    // The test runs with its own temporary folder.
    const QDir temp(QDir::tempPath());
    for (const char* name : {"magick-AAAA1111", "magick-BBBB2222", "keep-me.txt"}) {
        QFile file(temp.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    Fixture.Start();
    QVERIFY(!temp.exists("magick-AAAA1111"));
    QVERIFY(!temp.exists("magick-BBBB2222"));
    QVERIFY(temp.exists("keep-me.txt"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
