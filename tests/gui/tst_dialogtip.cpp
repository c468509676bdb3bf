#include "gui/DialogTip.h"
#include "model/SettingsStore.h"
#include "support/ModalDriver.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

void Click(QWidget* dialog, const char* name)
{
    auto* button = dialog->findChild<QAbstractButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

}

class TestDialogTip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void showsUntilTurnedOff();
    void tickingTwiceKeepsTheTip();
    void keysAreIndependent();
    void escapeClosesLikeOk();
};

void TestDialogTip::init()
{
    for (const char* key : {"GUI/MainWindow.ShowTipAfterProfile", "GUI/CheckNew.ShowTip"})
        WriteSettingInt(QLatin1String(key), 1);
}

void TestDialogTip::showsUntilTurnedOff()
{
    QWidget parent;
    CModalDriver driver;
    QString shownText;
    int storedWhileOpen = -1;
    driver.Then([&](QWidget* modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("CDialogTip"));
        QCOMPARE(modal->size(), QSize(460, 215));
        shownText = modal->findChild<QLabel*>(QStringLiteral("textTip"))->text();
        QVERIFY(!modal->findChild<QCheckBox*>(QStringLiteral("checkShow"))->isChecked());
        Click(modal, "checkShow");
        storedWhileOpen = ReadSettingInt(QStringLiteral("GUI/MainWindow.ShowTipAfterProfile"), 1);
        Click(modal, "buttonOk");
    });
    {
        CDialogTip tip(&parent);
        tip.SetKey(QStringLiteral("MainWindow.ShowTipAfterProfile"));
        tip.SetText(QStringLiteral("Now just add your photos in Step 1."));
        QCOMPARE(tip.exec(), int(QDialog::Rejected));
    }
    QCOMPARE(driver.StepsRun(), 1);
    QCOMPARE(shownText, QStringLiteral("Now just add your photos in Step 1."));
    QCOMPARE(storedWhileOpen, 0);

    // Turned off: accepted at once, nothing shown.
    CDialogTip again(&parent);
    again.SetKey(QStringLiteral("MainWindow.ShowTipAfterProfile"));
    QCOMPARE(again.exec(), int(QDialog::Accepted));
    QTest::qWait(50);
    QCOMPARE(driver.StepsRun(), 1);
}

void TestDialogTip::tickingTwiceKeepsTheTip()
{
    CModalDriver driver;
    driver.Then([](QWidget* modal) {
        Click(modal, "checkShow");
        Click(modal, "checkShow");
        Click(modal, "buttonOk");
    });
    CDialogTip tip;
    tip.SetKey(QStringLiteral("CheckNew.ShowTip"));
    tip.exec();
    QCOMPARE(ReadSettingInt(QStringLiteral("GUI/CheckNew.ShowTip"), -1), 1);
}

void TestDialogTip::keysAreIndependent()
{
    WriteSettingInt(QStringLiteral("GUI/MainWindow.ShowTipAfterProfile"), 0);
    CModalDriver driver;
    driver.Then([](QWidget* modal) { Click(modal, "buttonOk"); });
    CDialogTip hidden;
    hidden.SetKey(QStringLiteral("MainWindow.ShowTipAfterProfile"));
    QCOMPARE(hidden.exec(), int(QDialog::Accepted));
    CDialogTip shown;
    shown.SetKey(QStringLiteral("CheckNew.ShowTip"));
    QCOMPARE(shown.exec(), int(QDialog::Rejected));
    QCOMPARE(driver.StepsRun(), 1);
}

void TestDialogTip::escapeClosesLikeOk()
{
    CModalDriver driver;
    driver.Then([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    CDialogTip tip;
    tip.SetKey(QStringLiteral("CheckNew.ShowTip"));
    QCOMPARE(tip.exec(), int(QDialog::Rejected));
    QCOMPARE(ReadSettingInt(QStringLiteral("GUI/CheckNew.ShowTip"), -1), 1);
}

QTEST_MAIN(TestDialogTip)
#include "tst_dialogtip.moc"
