#include "app/Settings.h"
#include "app/SettingsChoices.h"
#include "app/TabBarEx.h"
#include "app/TabWidgetEx.h"
#include "model/SettingsStore.h"
#include "model/UserProfile.h"
#include "support/ModalDriver.h"
#include "support/UrlCatcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

template <typename T>
T* Child(QWidget* dialog, const char* name)
{
    T* child = dialog->findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

void Tick(QWidget* dialog, const char* name)
{
    auto* box = Child<QCheckBox>(dialog, name);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void Choose(QWidget* dialog, const char* name, int row)
{
    // As a person does: open the list, move to the row, press Enter.
    auto* combo = Child<QComboBox>(dialog, name);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), row);
}

void SetHeld(CUserProfile* p)
{
    p->LanguageId = 1033;
    p->UseMulticore = true;
    p->WriteRunLog = true;
    p->ShowProfiles = false;
    p->ShowStartupWizard = true;
    p->CheckNewAutoCheck = true;
    p->CheckNewInterval = 1;
    p->MultipageWrite = 0;
    p->RawDemosaic = 0;
    p->RawWhiteBalance = 0;
    p->RawHighlight = 0;
}

}

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void languageRows_data();
    void languageRows();
    void showsTheHeldOptions();
    void okStoresEveryControlInTheProfileOnly();
    void languageChangeWarnsAboutTheRestart_data();
    void languageChangeWarnsAboutTheRestart();
    void cancelEscapeAndCloseChangeNothing_data();
    void cancelEscapeAndCloseChangeNothing();
    void frequencyFollowsTheUpdateCheckBox();
    void valuesOutsideTheListsAreKept();
    void f1OpensTheHelpAndStays();
    void tabsAreAtLeast125Wide();
    void translationLinkIsAMailToSupport();
};

void TestSettings::init()
{
    SetHeld(CUserProfile::GetInstance());
}

void TestSettings::languageRows_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("storedBack");
    QTest::newRow("English") << 1033 << 0 << 1033;
    QTest::newRow("Deutsch") << 1031 << 1 << 1031;
    QTest::newRow("French") << 1036 << 2 << 1036;
    QTest::newRow("Spanish") << 1034 << 3 << 1034;
    QTest::newRow("Italiano") << 1040 << 4 << 1040;
    QTest::newRow("Japanese") << 1041 << 5 << 1041;
    QTest::newRow("Russian is not offered") << 1049 << 0 << 1033;
    QTest::newRow("nonsense") << -5 << 0 << 1033;
}

void TestSettings::languageRows()
{
    QFETCH(int, id);
    QFETCH(int, row);
    QFETCH(int, storedBack);
    QCOMPARE(SettingsChoices::LanguageRow(id), row);
    QCOMPARE(SettingsChoices::LanguageId(row), storedBack);
}

void TestSettings::showsTheHeldOptions()
{
    CUserProfile* p = CUserProfile::GetInstance();
    p->LanguageId = 1040;
    p->UseMulticore = false;
    p->ShowProfiles = true;
    p->CheckNewInterval = 3;
    p->MultipageWrite = 2;
    p->RawDemosaic = 4;
    p->RawWhiteBalance = 1;
    p->RawHighlight = 7;
    QWidget parent;
    CSettings dialog(&parent);
    // Fixed at 500 x 455, wider only as far as the longest list item needs.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.width() >= 500);
    QCOMPARE(dialog.height(), 455);
    dialog.show();
    Child<QTabWidget>(&dialog, "tabWidget")->setCurrentIndex(1);
    for (const char* name : {"comboLayerConfig", "comboDemosaic", "comboWB", "comboHighLight"}) {
        auto* combo = Child<QComboBox>(&dialog, name);
        QVERIFY2(combo->width() >= combo->sizeHint().width(), name);
    }
    Child<QTabWidget>(&dialog, "tabWidget")->setCurrentIndex(0);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(Child<QComboBox>(&dialog, "comboLang")->currentText(), QStringLiteral("Italiano"));
    QVERIFY(!Child<QCheckBox>(&dialog, "checkMulticore")->isChecked());
    QVERIFY(Child<QCheckBox>(&dialog, "checkLog")->isChecked());
    QVERIFY(Child<QCheckBox>(&dialog, "checkShowProfiles")->isChecked());
    QVERIFY(Child<QCheckBox>(&dialog, "checkStartupWizard")->isChecked());
    QCOMPARE(Child<QComboBox>(&dialog, "comboCheckNew")->currentText(), QStringLiteral("Once a month"));
    QCOMPARE(Child<QComboBox>(&dialog, "comboLayerConfig")->currentText(), QStringLiteral("Save the first layer only"));
    QCOMPARE(Child<QComboBox>(&dialog, "comboDemosaic")->currentText(), QStringLiteral("Adaptive Homogeneity-Directed (AHD)"));
    QCOMPARE(Child<QComboBox>(&dialog, "comboDemosaic")->itemText(0), QStringLiteral("Auto, best algorithm for camera model (default)"));
    QCOMPARE(Child<QComboBox>(&dialog, "comboWB")->currentText(), QStringLiteral("Average the entire image"));
    auto* highlights = Child<QComboBox>(&dialog, "comboHighLight");
    QCOMPARE(highlights->count(), 10);
    QCOMPARE(highlights->itemText(0), QStringLiteral("0 - Clip all (default)"));
    QCOMPARE(highlights->itemText(2), QStringLiteral("2 - Blend clipped and unclipped values"));
    QCOMPARE(highlights->currentText(), QStringLiteral("7 - Reconstruct"));
    auto* tabs = Child<QTabWidget>(&dialog, "tabWidget");
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), QStringLiteral("General"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Image Formats"));
    QVERIFY(!tabs->tabIcon(0).isNull());
    QVERIFY(!tabs->tabIcon(1).isNull());
}

void TestSettings::okStoresEveryControlInTheProfileOnly()
{
    CModalDriver driver;
    driver.Then([](QWidget* modal) {
        auto* dialog = qobject_cast<CSettings*>(modal);
        QVERIFY(dialog);
        Tick(dialog, "checkMulticore");
        Tick(dialog, "checkLog");
        Tick(dialog, "checkShowProfiles");
        Tick(dialog, "checkStartupWizard");
        Choose(dialog, "comboCheckNew", 2);
        Child<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(1);
        Choose(dialog, "comboLayerConfig", 1);
        Choose(dialog, "comboDemosaic", 2);
        Choose(dialog, "comboWB", 2);
        Choose(dialog, "comboHighLight", 9);
        QTest::mouseClick(Child<QPushButton>(dialog, "buttonOK"), Qt::LeftButton);
    });
    CSettings dialog;
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(driver.StepsRun(), 1);

    const CUserProfile* p = CUserProfile::GetInstance();
    QCOMPARE(p->UseMulticore, false);
    QCOMPARE(p->WriteRunLog, false);
    QCOMPARE(p->ShowProfiles, true);
    QCOMPARE(p->ShowStartupWizard, false);
    QCOMPARE(p->CheckNewAutoCheck, true);
    QCOMPARE(p->CheckNewInterval, 2);
    QCOMPARE(p->MultipageWrite, 1);
    QCOMPARE(p->RawDemosaic, 2);
    QCOMPARE(p->RawWhiteBalance, 2);
    QCOMPARE(p->RawHighlight, 9);
    QCOMPARE(p->LanguageId, 1033);
    // Nothing reaches the settings store before the program ends.
    for (const char* key : {"Settings/Settings.UseMulticore", "Settings/Settings.RawHighlight",
                            "Settings/CheckNew.Interval", "Settings/Settings.LanguageId"})
        QCOMPARE(ReadSettingInt(QLatin1String(key), -99), -99);

    // Opened again, the dialog shows the new values.
    CSettings again;
    QCOMPARE(Child<QComboBox>(&again, "comboHighLight")->currentIndex(), 9);
    QVERIFY(!Child<QCheckBox>(&again, "checkStartupWizard")->isChecked());
}

void TestSettings::languageChangeWarnsAboutTheRestart_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("warned");
    QTest::newRow("unchanged") << 1031 << 1 << 1031 << false;
    QTest::newRow("English to Japanese") << 1033 << 5 << 1041 << true;
    QTest::newRow("an id not offered becomes English") << 1049 << 0 << 1033 << true;
}

void TestSettings::languageChangeWarnsAboutTheRestart()
{
    QFETCH(int, held);
    QFETCH(int, row);
    QFETCH(int, stored);
    QFETCH(bool, warned);

    CUserProfile::GetInstance()->LanguageId = held;
    QString warning;
    CModalDriver driver;
    driver.Then([row](QWidget* modal) {
        Choose(modal, "comboLang", row);
        QTest::mouseClick(Child<QPushButton>(modal, "buttonOK"), Qt::LeftButton);
    });
    driver.Then([&warning](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        warning = box->text();
        QVERIFY(box->windowTitle().isEmpty() || box->windowTitle() == QCoreApplication::applicationName());
        box->button(QMessageBox::Ok)->click();
    });
    CSettings dialog;
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(CUserProfile::GetInstance()->LanguageId, stored);
    QCOMPARE(driver.StepsRun(), warned ? 2 : 1);
    if (warned)
        QCOMPARE(warning, QStringLiteral("You need to restart Glimmerset for the changes to take effect."));
}

void TestSettings::cancelEscapeAndCloseChangeNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close button") << "close";
}

void TestSettings::cancelEscapeAndCloseChangeNothing()
{
    QFETCH(QString, how);
    CModalDriver driver;
    driver.Then([how](QWidget* dialog) {
        Choose(dialog, "comboLang", 3);
        Tick(dialog, "checkMulticore");
        Tick(dialog, "checkCheckNew");
        Choose(dialog, "comboHighLight", 4);
        Choose(dialog, "comboDemosaic", 1);
        if (how == QLatin1String("cancel"))
            QTest::mouseClick(Child<QPushButton>(dialog, "buttonCancel"), Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
    });
    CSettings dialog;
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    const CUserProfile* p = CUserProfile::GetInstance();
    QCOMPARE(p->LanguageId, 1033);
    QCOMPARE(p->UseMulticore, true);
    QCOMPARE(p->CheckNewAutoCheck, true);
    QCOMPARE(p->RawHighlight, 0);
    QCOMPARE(p->RawDemosaic, 0);
}

void TestSettings::frequencyFollowsTheUpdateCheckBox()
{
    CModalDriver driver;
    bool enabledAfterUntick = true;
    driver.Then([&](QWidget* dialog) {
        QVERIFY(Child<QComboBox>(dialog, "comboCheckNew")->isEnabled());
        Choose(dialog, "comboCheckNew", 3);
        Tick(dialog, "checkCheckNew");
        enabledAfterUntick = Child<QComboBox>(dialog, "comboCheckNew")->isEnabled();
        QTest::mouseClick(Child<QPushButton>(dialog, "buttonOK"), Qt::LeftButton);
    });
    CSettings dialog;
    dialog.exec();
    QVERIFY(!enabledAfterUntick);
    QCOMPARE(CUserProfile::GetInstance()->CheckNewAutoCheck, false);
    QCOMPARE(CUserProfile::GetInstance()->CheckNewInterval, 3);

    CSettings again;
    QVERIFY(!Child<QComboBox>(&again, "comboCheckNew")->isEnabled());
}

void TestSettings::valuesOutsideTheListsAreKept()
{
    // A hand-edited store: numbers no list offers.
    CUserProfile* p = CUserProfile::GetInstance();
    p->CheckNewInterval = 12;
    p->RawHighlight = 40;
    p->MultipageWrite = -3;
    CModalDriver driver;
    driver.Then([](QWidget* dialog) { QTest::mouseClick(Child<QPushButton>(dialog, "buttonOK"), Qt::LeftButton); });
    CSettings dialog;
    QCOMPARE(Child<QComboBox>(&dialog, "comboHighLight")->currentIndex(), -1);
    dialog.exec();
    QCOMPARE(p->CheckNewInterval, 12);
    QCOMPARE(p->RawHighlight, 40);
    QCOMPARE(p->MultipageWrite, -3);
}

void TestSettings::f1OpensTheHelpAndStays()
{
    QTemporaryDir data;
    QVERIFY(QDir(data.path()).mkpath(QStringLiteral("help")));
    QFile page(data.filePath(QStringLiteral("help/user-interface_settings.htm")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><body>Settings</body></html>");
    page.close();
    const QByteArray oldData = qgetenv("GLIMMERSET_DATA");
    qputenv("GLIMMERSET_DATA", data.path().toUtf8());

    CUrlCatcher urls;
    CModalDriver driver;
    bool stillOpen = false;
    driver.Then([&](QWidget* dialog) {
        QTest::keyClick(dialog, Qt::Key_F1);
        stillOpen = dialog->isVisible();
        QTest::mouseClick(Child<QPushButton>(dialog, "buttonCancel"), Qt::LeftButton);
    });
    CSettings dialog;
    dialog.exec();
    qputenv("GLIMMERSET_DATA", oldData);
    QVERIFY(stillOpen);
    QCOMPARE(urls.Opened, QList<QUrl>{QUrl::fromLocalFile(page.fileName())});
}

void TestSettings::tabsAreAtLeast125Wide()
{
    CTabWidgetEx tabs;
    tabs.addTab(new QWidget, QStringLiteral("A"));
    tabs.addTab(new QWidget, QStringLiteral("A much longer title than one hundred and twenty-five pixels"));
    tabs.show();
    QTabBar* bar = tabs.tabBar();
    QVERIFY(qobject_cast<CTabBarEx*>(bar));
    QCOMPARE(bar->tabRect(0).width(), 125);
    QVERIFY(bar->tabRect(1).width() > 125);
    QCOMPARE(bar->tabRect(0).height(), bar->tabRect(1).height());
}

void TestSettings::translationLinkIsAMailToSupport()
{
    CSettings dialog;
    auto* link = Child<QLabel>(&dialog, "linkHelp");
    QVERIFY(link->openExternalLinks());
    QVERIFY(link->text().contains(QStringLiteral("href=\"mailto:")));
    QVERIFY(link->text().contains(QStringLiteral("?subject=Help With Translation\">Help with translation</a>")));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
