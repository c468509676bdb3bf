// Closing the window with unsaved changes: the question asked, what each answer does, and that
// the window stays open (nothing written, geometry included) whenever a save did not happen.
#include "AppTestSupport.h"
#include "app/DialogSaveProject.h"
#include "app/MainWindow.h"
#include "app/ProjectFiles.h"
#include "model/ListFilters.h"
#include "model/Scripts.h"
#include "model/SettingsStore.h"
#include "model/Utils.h"
#include "step2/MainPanel2.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestMainWindowClose : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void unchangedClosesWithoutAsking();
    void noFileOpen_data();
    void noFileOpen();
    void promptTurnedOffClosesWithoutSaving();
    void profileOpen_data();
    void profileOpen();
    void failedSaveKeepsTheWindowOpen();

private:
    void Change(MainWindow* window);
    static bool GeometryStored()
    {
        return !ReadSettingBytes("Settings/MainWindow.WindowGeometry", QByteArray()).isEmpty();
    }

    AppTest::SWindowFixture Fixture;
};

void TestMainWindowClose::initTestCase()
{
    AppTest::SWindowFixture::NameApplication();
}

void TestMainWindowClose::init()
{
    Fixture.Prepare();
}

void TestMainWindowClose::cleanup()
{
    Fixture.Reset();
}


void TestMainWindowClose::Change(MainWindow* window)
{
    CListFilters::GetInstance()->AddFilter(AppTest::ResizeFilter(500));
    window->Panel2()->SignalPanelChanged(0);
}

void TestMainWindowClose::unchangedClosesWithoutAsking()
{
    MainWindow* window = Fixture.Start();
    AppTest::CModalDriver driver;
    AppTest::Action(window, "actionExit")->trigger();
    QVERIFY(!window->isVisible());
    QVERIFY(driver.Unexpected.isEmpty());
    QVERIFY(GeometryStored());
}

void TestMainWindowClose::noFileOpen_data()
{
    QTest::addColumn<QString>("button");        // of the save prompt
    QTest::addColumn<int>("saveAs");            // after Yes: 0 file dialog cancelled, 1 properties
                                                // cancelled, 2 both accepted
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("profileWritten");

    QTest::newRow("yes and saved") << "buttonYes" << 2 << true << true;
    QTest::newRow("yes, file dialog cancelled") << "buttonYes" << 0 << false << false;
    QTest::newRow("yes, properties cancelled") << "buttonYes" << 1 << false << false;
    QTest::newRow("no") << "buttonNo" << 0 << true << false;
    QTest::newRow("cancel") << "buttonCancel" << 0 << false << false;
}

void TestMainWindowClose::noFileOpen()
{
    QFETCH(QString, button);
    QFETCH(int, saveAs);
    QFETCH(bool, closes);
    QFETCH(bool, profileWritten);

    MainWindow* window = Fixture.Start();
    Change(window);
    const QString path = Fixture.Folder->filePath("on-close.glf");
    AppTest::CModalDriver driver;
    driver.Then<CDialogSaveProject>([button](CDialogSaveProject* prompt) {
        QTest::mouseClick(prompt->findChild<QPushButton*>(button), Qt::LeftButton);
    });
    if (button == "buttonYes") {
        if (saveAs == 0)
            driver.CancelFile();
        else if (saveAs == 1)
            driver.ChooseFile(path).CancelDialog();
        else
            driver.ChooseFile(path).Properties("On close", QString());
    }
    window->close();
    QVERIFY(driver.Done());
    QVERIFY(driver.Unexpected.isEmpty());
    QCOMPARE(!window->isVisible(), closes);
    QCOMPARE(GeometryStored(), closes);
    QCOMPARE(QFile::exists(path), profileWritten);
    if (!closes)
        QVERIFY(window->windowTitle().endsWith('*'));
}

// "Don't ask me again" ticked earlier: the window closes with its changes unsaved.
void TestMainWindowClose::promptTurnedOffClosesWithoutSaving()
{
    WriteSettingInt(CDialogSaveProject::ShowKey, 0);
    MainWindow* window = Fixture.Start();
    Change(window);
    AppTest::CModalDriver driver;
    window->close();
    QVERIFY(!window->isVisible());
    QVERIFY(driver.Unexpected.isEmpty());
    QVERIFY(QDir(CProjectFiles::ProfilesFolder()).entryList(QDir::Files).isEmpty());
}

void TestMainWindowClose::profileOpen_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");

    QTest::newRow("yes") << int(QMessageBox::Yes) << true << true;
    QTest::newRow("no") << int(QMessageBox::No) << true << false;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false;
}

void TestMainWindowClose::profileOpen()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);

    const QString path = Fixture.Folder->filePath("open.glf");
    MainWindow* window = Fixture.Start();
    {
        CScripts script(path);
        QVERIFY(script.Save(CScripts::TypeProfile));
    }
    const QByteArray before = TestSupport::readFile(path);
    QFileOpenEvent open(path);
    QCoreApplication::sendEvent(qApp, &open);
    Change(window);

    AppTest::CModalDriver driver;
    driver.Answer(QMessageBox::StandardButton(answer));
    window->close();
    QVERIFY(driver.Done());
    QCOMPARE(driver.Texts, QStringList{"Would you like to save your settings?"});
    QCOMPARE(!window->isVisible(), closes);
    QCOMPARE(GeometryStored(), closes);
    QCOMPARE(TestSupport::readFile(path) != before, saved);
    if (saved)
        QVERIFY(TestSupport::readFile(path).contains("<Param"));
}

// "Yes" whose save fails: the warning, and the window stays with its changes.
void TestMainWindowClose::failedSaveKeepsTheWindowOpen()
{
    const QString folder = Fixture.Folder->filePath("profiles");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/gone.glf";
    MainWindow* window = Fixture.Start();
    {
        CScripts script(path);
        QVERIFY(script.Save(CScripts::TypeProfile));
    }
    QFileOpenEvent open(path);
    QCoreApplication::sendEvent(qApp, &open);
    Change(window);
    // The profile's folder is replaced by a file: nothing can be written there any more.
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    AppTest::CModalDriver driver;
    driver.Answer(QMessageBox::Yes).Answer(QMessageBox::Ok);
    window->close();
    QVERIFY(driver.Done());
    QCOMPARE(driver.Texts, (QStringList{"Would you like to save your settings?", "Could not save profile."}));
    QVERIFY(window->isVisible());
    QVERIFY(!GeometryStored());
    QVERIFY(window->windowTitle().endsWith('*'));
}

QTEST_MAIN(TestMainWindowClose)
#include "tst_mainwindow_close.moc"
