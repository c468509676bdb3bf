// Profiles and scripts through the File menu of the real window: New, Save Profile As, Save
// Script As, Ctrl+S and loading again, with the files compared with what CScripts writes for
// the same project.
#include "AppTestSupport.h"
#include "app/MainWindow.h"
#include "app/ProjectFiles.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/Scripts.h"
#include "model/SettingsStore.h"
#include "model/StatesList.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "step1/MainPanel1.h"
#include "step2/MainPanel2.h"
#include "step3/MainPanel3.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestMainWindowFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void saveProfileAsAndLoadBack();
    void ctrlSKeepsNameAndDescription();
    void chooserLoadsTheChosenProfile();
    void saveScriptAsDisablesNotificationsInTheFileOnly();
    void cancelledScriptQuestionWritesNothing();
    void ctrlSWithNothingOpenAsksForAProfile();
    void failedSaveAsKeepsTheOpenFile();
    void newResetsTheProject();
    void newAnsweredNoChangesNothing();
    void profileLoadFailureNamesFileAndReason_data();
    void profileLoadFailureNamesFileAndReason();
    void profileWithDefaultFormatNamingNoFormatLoads();
    void formatResetThenCancelIsAChange();

private:
    // A project with one photo, one filter and a naming pattern, marked changed.
    void MakeChanges(MainWindow* window);
    // What CScripts writes for the current project as a profile or a script.
    static QByteArray Expected(int type, const QString& name = QString(), const QString& description = QString());

    AppTest::SWindowFixture Fixture;
};

void TestMainWindowFiles::initTestCase()
{
    AppTest::SWindowFixture::NameApplication();
}

void TestMainWindowFiles::init()
{
    Fixture.Prepare();
}

void TestMainWindowFiles::cleanup()
{
    Fixture.Reset();
}


void TestMainWindowFiles::MakeChanges(MainWindow* window)
{
    const QString photo = Fixture.Folder->filePath("beach.jpg");
    QVERIFY(AppTest::MakePhoto(photo));
    QStringList refused;
    QVERIFY(CListImages::GetInstance()->AddImage(photo, refused));
    window->Panel1()->RefreshPanel();
    CListFilters::GetInstance()->AddFilter(AppTest::ResizeFilter(800));
    window->Panel2()->SignalPanelChanged(0);
    CUserProfile::GetInstance()->Step2.FilenameFormat = "[Filename]-web";
    window->Panel2()->SignalPanelChanged(1);
    QVERIFY(window->windowTitle().endsWith('*'));
}

QByteArray TestMainWindowFiles::Expected(int type, const QString& name, const QString& description)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath("expected");
    CScripts script(path);
    script.ProfileName = name;
    script.ProfileDescription = description;
    if (!script.Save(type))
        return QByteArray("not written");
    return TestSupport::readFile(path);
}

void TestMainWindowFiles::saveProfileAsAndLoadBack()
{
    MainWindow* window = Fixture.Start();
    MakeChanges(window);
    const QString path = Fixture.Folder->filePath("web");   // the dialog adds ".glf"

    AppTest::CModalDriver driver;
    QString proposed;
    driver.ChooseFile(path).Properties("Web gallery", "1600 px & sharpened", &proposed);
    AppTest::Action(window, "actionSave_Profile_As")->trigger();
    QVERIFY(driver.Done());
    QVERIFY(driver.Unexpected.isEmpty());
    QCOMPARE(proposed, QString("web"));

    const QString written = path + ".glf";
    QCOMPARE(TestSupport::readFile(written), Expected(CScripts::TypeProfile, "Web gallery", "1600 px & sharpened"));
    QCOMPARE(window->ProjectFiles()->filePath, written);
    QCOMPARE(window->ProjectFiles()->projectKind, 2);
    QCOMPARE(window->windowTitle(), QString("Glimmerset - Web gallery"));
    QVERIFY(!window->ProjectFiles()->Changed());
    // The profiles folder is made for the dialog to start in.
    QVERIFY(QFileInfo(CProjectFiles::ProfilesFolder()).isDir());

    // Back: a new project, then the file handed over as the desktop does.
    AppTest::CModalDriver confirm;
    confirm.Answer(QMessageBox::Yes);
    AppTest::Action(window, "actionNew")->trigger();
    QVERIFY(CListFilters::GetInstance()->Filters.isEmpty());
    QFileOpenEvent open(written);
    QCoreApplication::sendEvent(qApp, &open);
    QCOMPARE(CListFilters::GetInstance()->Filters.size(), 1);
    QCOMPARE(CListFilters::GetInstance()->Filters.at(0).Values[0], 800.0);
    QCOMPARE(CUserProfile::GetInstance()->Step2.FilenameFormat, QString("[Filename]-web"));
    // A profile holds no photos.
    QVERIFY(CListImages::GetInstance()->Images.isEmpty());
    QCOMPARE(window->windowTitle(), QString("Glimmerset - Web gallery"));
}

void TestMainWindowFiles::ctrlSKeepsNameAndDescription()
{
    const QString path = Fixture.Folder->filePath("trip.glf");
    {
        MainWindow* window = Fixture.Start();
        Q_UNUSED(window);
        CScripts script(path);
        script.ProfileName = "Trip & Co";
        script.ProfileDescription = "Prints <10x15> for the album";
        QVERIFY(script.Save(CScripts::TypeProfile));
        Fixture.Window.reset();
    }
    MainWindow* window = Fixture.Start();
    QFileOpenEvent open(path);
    QCoreApplication::sendEvent(qApp, &open);
    QCOMPARE(window->windowTitle(), QString("Glimmerset - Trip & Co"));

    CListFilters::GetInstance()->AddFilter(AppTest::ResizeFilter(1024));
    window->Panel2()->SignalPanelChanged(0);
    QCOMPARE(window->windowTitle(), QString("Glimmerset - Trip & Co*"));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(TestSupport::readFile(path), Expected(CScripts::TypeProfile, "Trip & Co", "Prints <10x15> for the album"));
    QCOMPARE(window->windowTitle(), QString("Glimmerset - Trip & Co"));
}

void TestMainWindowFiles::chooserLoadsTheChosenProfile()
{
    WriteSettingInt("GUI/MainWindow.ShowTipAfterProfile", 1);
    MainWindow* window = Fixture.Start();
    QVERIFY(QDir().mkpath(CProjectFiles::ProfilesFolder()));
    const QString path = CProjectFiles::ProfilesFolder() + "mine.glf";
    CListFilters::GetInstance()->AddFilter(AppTest::ResizeFilter(720));
    {
        CScripts script(path);
        script.ProfileName = "Mine";
        QVERIFY(script.Save(CScripts::TypeProfile));
    }
    CListFilters::GetInstance()->Filters.clear();
    CUserProfile::GetInstance()->ReadOnlyProfile = true;

    // Cancelled: nothing is loaded.
    AppTest::CModalDriver cancel;
    cancel.CancelDialog();
    AppTest::Action(window, "actionLoad_Profile")->trigger();
    QVERIFY(cancel.Done());
    QCOMPARE(window->ProjectFiles()->projectKind, 0);

    AppTest::CModalDriver driver;
    QString tipText;
    driver.Then<QDialog>([](QDialog* chooser) {
        auto* list = chooser->findChild<QListWidget*>("listProfiles");
        QVERIFY(list && list->count() == 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QTest::mouseClick(chooser->findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
    });
    driver.Then<QDialog>([&tipText](QDialog* tip) {
        const QList<QLabel*> labels = tip->findChildren<QLabel*>();
        for (QLabel* label : labels)
            tipText += label->text();
        QTest::mouseClick(tip->findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
    });
    AppTest::Action(window, "actionLoad_Profile")->trigger();
    QVERIFY(driver.Done());
    QVERIFY(driver.Unexpected.isEmpty());
    QVERIFY(tipText.contains("When you are done select Process."));
    QCOMPARE(CListFilters::GetInstance()->Filters.size(), 1);
    QCOMPARE(window->ProjectFiles()->filePath, path);
    QCOMPARE(window->windowTitle(), QString("Glimmerset - Mine"));
    QVERIFY(!CUserProfile::GetInstance()->ReadOnlyProfile);
    QVERIFY(!AppTest::Action(window, "actionUndo")->isEnabled());
}

void TestMainWindowFiles::saveScriptAsDisablesNotificationsInTheFileOnly()
{
    MainWindow* window = Fixture.Start();
    MakeChanges(window);
    const QString path = Fixture.Folder->filePath("nightly.gls");

    AppTest::CModalDriver driver;
    driver.ChooseFile(path).Answer(QMessageBox::Yes);
    AppTest::Action(window, "actionSave_Script_As")->trigger();
    QVERIFY(driver.Done());
    QCOMPARE(driver.Texts, QStringList{"Do you want to disable all notifications when running the script?"});

    CUserProfile* profile = CUserProfile::GetInstance();
    QVERIFY(!profile->Output.DisableNotifications);
    profile->Output.DisableNotifications = true;
    QCOMPARE(TestSupport::readFile(path), Expected(CScripts::TypeScript));
    profile->Output.DisableNotifications = false;
    QVERIFY(TestSupport::readFile(path).contains("<Property Name=\"DisableNotifications\">1</Property>"));
    QCOMPARE(window->ProjectFiles()->projectKind, 3);
    QCOMPARE(window->windowTitle(), QString("Glimmerset - nightly"));

    // Saved again in place after a change, answered No this time.
    window->Panel3()->SignalPanelChanged();
    AppTest::CModalDriver again;
    again.Answer(QMessageBox::No);
    AppTest::Action(window, "actionSave_Script")->trigger();
    QVERIFY(again.Done());
    QVERIFY(TestSupport::readFile(path).contains("<Property Name=\"DisableNotifications\">0</Property>"));

    // Unchanged: Save Script does nothing.
    AppTest::Action(window, "actionSave_Script")->trigger();
    QVERIFY(again.Unexpected.isEmpty());
}

void TestMainWindowFiles::cancelledScriptQuestionWritesNothing()
{
    MainWindow* window = Fixture.Start();
    MakeChanges(window);
    const QString path = Fixture.Folder->filePath("never.gls");
    AppTest::CModalDriver driver;
    driver.ChooseFile(path).Answer(QMessageBox::Cancel);
    AppTest::Action(window, "actionSave_Script_As")->trigger();
    QVERIFY(driver.Done());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(window->ProjectFiles()->projectKind, 0);
    QVERIFY(window->windowTitle().endsWith('*'));
}

void TestMainWindowFiles::ctrlSWithNothingOpenAsksForAProfile()
{
    MainWindow* window = Fixture.Start();
    AppTest::CModalDriver driver;
    QString caption;
    driver.Then<QFileDialog>([&caption](QFileDialog* dialog) {
        caption = dialog->windowTitle();
        dialog->reject();
    });
    window->OnCtrlS();
    QVERIFY(driver.Done());
    QCOMPARE(caption, QString("Save Profile As"));
    QCOMPARE(window->ProjectFiles()->projectKind, 0);
}

// A Save As that cannot write leaves the open script where it was, so a later Ctrl+S never
// writes the script into the profile's name.
void TestMainWindowFiles::failedSaveAsKeepsTheOpenFile()
{
    MainWindow* window = Fixture.Start();
    MakeChanges(window);
    const QString script = Fixture.Folder->filePath("open.gls");
    AppTest::CModalDriver save;
    save.ChooseFile(script).Answer(QMessageBox::No);
    AppTest::Action(window, "actionSave_Script_As")->trigger();
    QVERIFY(save.Done());
    QCOMPARE(window->ProjectFiles()->filePath, script);

    // /proc takes no new files, not even from root.
    AppTest::CModalDriver failing;
    failing.ChooseFile("/proc/glimmerset-test.glf").Properties(QString(), QString()).Answer(QMessageBox::Ok);
    AppTest::Action(window, "actionSave_Profile_As")->trigger();
    QVERIFY(failing.Done());
    QCOMPARE(failing.Texts, QStringList{"Could not save profile."});
    QCOMPARE(window->ProjectFiles()->filePath, script);
    QCOMPARE(window->ProjectFiles()->projectKind, 3);
}

void TestMainWindowFiles::newResetsTheProject()
{
    MainWindow* window = Fixture.Start();
    MakeChanges(window);
    CUserProfile* profile = CUserProfile::GetInstance();
    profile->Quality = 55;
    profile->TiffType = 4;
    profile->DefaultFormat = "PNG";
    profile->Output.DestPath = "/somewhere/else";
    profile->ReadOnlyProfile = true;

    AppTest::CModalDriver driver;
    driver.Answer(QMessageBox::Yes);
    AppTest::Action(window, "actionNew")->trigger();
    QVERIFY(driver.Done());
    QCOMPARE(driver.Texts, QStringList{"Your settings will be discarded. Continue?"});

    QVERIFY(CListImages::GetInstance()->Images.isEmpty());
    QVERIFY(CListFilters::GetInstance()->Filters.isEmpty());
    QCOMPARE(profile->Quality, 88);
    QCOMPARE(profile->TiffType, 2);
    QCOMPARE(profile->DefaultFormat, QString("JPG"));
    QVERIFY(profile->CustomProfile.endsWith("/sRGB.icm"));
    QCOMPARE(profile->Output.DestPath, GetPicturesFolder());
    QVERIFY(profile->ReadOnlyProfile);
    QCOMPARE(window->windowTitle(), QString("Glimmerset"));
    QVERIFY(!window->ProjectFiles()->Changed());
    QVERIFY(!AppTest::Action(window, "actionUndo")->isEnabled());
}

void TestMainWindowFiles::newAnsweredNoChangesNothing()
{
    MainWindow* window = Fixture.Start();
    MakeChanges(window);
    AppTest::CModalDriver driver;
    driver.Answer(QMessageBox::No);
    AppTest::Action(window, "actionNew")->trigger();
    QVERIFY(driver.Done());
    QCOMPARE(CListFilters::GetInstance()->Filters.size(), 1);
    QCOMPARE(CListImages::GetInstance()->Images.size(), 1);
    QVERIFY(window->windowTitle().endsWith('*'));
}

void TestMainWindowFiles::profileLoadFailureNamesFileAndReason_data()
{
    QTest::addColumn<QByteArray>("contents");   // empty: no file at all
    QTest::addColumn<QString>("reason");

    QTest::newRow("value no setting takes")
        << QByteArray("<?xml version=\"1.0\"?>\n<Profile Version=\"1\" Name=\"Bad\">\n"
                      "<Properties Class=\"Output\"><Property Name=\"Destination\">4</Property></Properties>\n"
                      "</Profile>\n")
        << "The property \"Destination\" is \"4\"; it must be a whole number from 1 to 3.";
    QTest::newRow("not well-formed")
        << QByteArray("<?xml version=\"1.0\"?>\n<Profile Version=\"1\">\n<Properties>\n")
        << "line 4, column";
    QTest::newRow("not a profile") << QByteArray("<?xml version=\"1.0\"?>\n<Photo/>\n")
                                   << "not a profile or script: <Photo>";
    QTest::newRow("missing") << QByteArray() << "No such file or directory";
}

// The message says which file could not be loaded and why, and the open project stays.
void TestMainWindowFiles::profileLoadFailureNamesFileAndReason()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    MainWindow* window = Fixture.Start();
    MakeChanges(window);
    const QString path = Fixture.Folder->filePath("holiday <b>prints.glf");
    if (!contents.isEmpty())
        QVERIFY(TestSupport::writeFile(path, contents));

    AppTest::CModalDriver driver;
    Qt::TextFormat format = Qt::AutoText;
    driver.Then<QMessageBox>([&](QMessageBox* box) {
        driver.Texts.append(box->text());
        format = box->textFormat();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QFileOpenEvent open(path);
    QCoreApplication::sendEvent(qApp, &open);
    QVERIFY(driver.Done());
    QVERIFY(driver.Unexpected.isEmpty());
    QCOMPARE(driver.Texts.size(), 1);
    const QString text = driver.Texts.first();
    QVERIFY2(text.startsWith("Could not load profile.\n\n" + QDir::toNativeSeparators(path) + "\n"), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    // The file's name and the reason are shown as they are, not as markup.
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(CListFilters::GetInstance()->Filters.size(), 1);
    QVERIFY(window->windowTitle().endsWith('*'));
    QCOMPARE(window->ProjectFiles()->projectKind, 0);
}

// A default format that names no format this program writes is loaded as it stands; the batch
// writes such photos in the default format.
void TestMainWindowFiles::profileWithDefaultFormatNamingNoFormatLoads()
{
    MainWindow* window = Fixture.Start();
    const QString path = Fixture.Folder->filePath("old.glf");
    QVERIFY(TestSupport::writeFile(path, "<?xml version=\"1.0\"?>\n<Profile Version=\"1\" Name=\"Old\">\n"
                                         "<Properties Class=\"Format\"><Property Name=\"DefaultFormat\">PCD</Property>"
                                         "<Property Name=\"Quality\">70</Property></Properties>\n</Profile>\n"));
    AppTest::CModalDriver driver;
    QFileOpenEvent open(path);
    QCoreApplication::sendEvent(qApp, &open);
    QVERIFY(driver.Unexpected.isEmpty());
    QCOMPARE(window->windowTitle(), QString("Glimmerset - Old"));
    QCOMPARE(CUserProfile::GetInstance()->DefaultFormat, QString("PCD"));
    QCOMPARE(CUserProfile::GetInstance()->Quality, 70);
}

// Reset in the format settings writes its defaults into the project at once; Cancel after it
// keeps them, so the title shows the change and Undo takes it back.
void TestMainWindowFiles::formatResetThenCancelIsAChange()
{
    MainWindow* window = Fixture.Start();
    AppTest::Action(window, "actionStep_3_Setup")->trigger();
    auto* formats = window->Panel3()->findChild<QComboBox*>("comboOutputFormat");
    const int jpg = formats->findText("JPG", Qt::MatchStartsWith);
    QVERIFY(jpg >= 0);
    formats->setFocus();
    QTest::keyClick(formats, Qt::Key_Home);
    for (int i = 0; i < jpg; ++i)
        QTest::keyClick(formats, Qt::Key_Down);
    QCOMPARE(CUserProfile::GetInstance()->Output.OutputFormat, QString("JPG"));
    CUserProfile::GetInstance()->Quality = 61;
    window->Panel3()->SignalPanelChanged();
    QVERIFY(window->windowTitle().endsWith('*'));
    window->Panel3()->UnsignalPanelChanged();
    QCOMPARE(window->windowTitle(), QString("Glimmerset"));

    AppTest::CModalDriver driver;
    driver.Then<QDialog>([](QDialog* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>("buttonReset"), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>("buttonCancel"), Qt::LeftButton);
    });
    QTest::mouseClick(window->Panel3()->findChild<QPushButton*>("buttonFormatSettings"), Qt::LeftButton);
    QVERIFY(driver.Done());
    QVERIFY(driver.Unexpected.isEmpty());
    QCOMPARE(CUserProfile::GetInstance()->Quality, 88);
    QCOMPARE(window->windowTitle(), QString("Glimmerset*"));
    QAction* undo = AppTest::Action(window, "actionUndo");
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QCOMPARE(CUserProfile::GetInstance()->Quality, 61);
}

QTEST_MAIN(TestMainWindowFiles)
#include "tst_mainwindow_files.moc"
