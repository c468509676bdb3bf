// The save prompt on close: its three answers, Esc, and "Don't ask me again", which is written
// the moment it is ticked and turns the prompt off for good.
#include "AppTestSupport.h"
#include "app/DialogSaveProject.h"
#include "model/SettingsStore.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

class TestDialogSaveProject : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void answers_data();
    void answers();
    void tickWritesAtOnce();
    void tickAndUntickKeepsAsking();
    void turnedOffReturnsAtOnce();

private:
    static int Stored() { return ReadSettingInt(CDialogSaveProject::ShowKey, 1); }
};

void TestDialogSaveProject::init()
{
    WriteSettingInt(CDialogSaveProject::ShowKey, 1);
}

void TestDialogSaveProject::answers_data()
{
    QTest::addColumn<QString>("button");   // object name, or "Esc"
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("no");
    QTest::addColumn<bool>("cancel");

    QTest::newRow("Yes") << "buttonYes" << int(QDialog::Accepted) << true << false << false;
    QTest::newRow("No") << "buttonNo" << int(QDialog::Accepted) << false << true << false;
    QTest::newRow("Cancel") << "buttonCancel" << int(QDialog::Accepted) << false << false << true;
    QTest::newRow("Esc") << "Esc" << int(QDialog::Rejected) << false << false << true;
}

void TestDialogSaveProject::answers()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(bool, yes);
    QFETCH(bool, no);
    QFETCH(bool, cancel);

    CDialogSaveProject dialog;
    AppTest::CModalDriver driver;
    driver.Then<CDialogSaveProject>([button](CDialogSaveProject* shown) {
        if (button == "Esc")
            QTest::keyClick(shown, Qt::Key_Escape);
        else
            QTest::mouseClick(shown->findChild<QPushButton*>(button), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), result);
    QVERIFY(driver.Done());
    QCOMPARE(dialog.yes, yes);
    QCOMPARE(dialog.no, no);
    QCOMPARE(dialog.cancel, cancel);
    QCOMPARE(Stored(), 1);
}

// Ticked and then cancelled: the choice holds anyway, and the next close asks nothing.
void TestDialogSaveProject::tickWritesAtOnce()
{
    {
        CDialogSaveProject dialog;
        int storedWhileOpen = -1;
        AppTest::CModalDriver driver;
        driver.Then<CDialogSaveProject>([&storedWhileOpen](CDialogSaveProject* shown) {
            QTest::mouseClick(shown->findChild<QCheckBox*>("checkAsk"), Qt::LeftButton);
            storedWhileOpen = Stored();
            QTest::mouseClick(shown->findChild<QPushButton*>("buttonCancel"), Qt::LeftButton);
        });
        dialog.exec();
        QCOMPARE(storedWhileOpen, 0);
        QVERIFY(dialog.cancel);
    }
    CDialogSaveProject again;
    QCOMPARE(again.exec(), int(QDialog::Accepted));
    QVERIFY(!again.yes && !again.no && !again.cancel);
}

void TestDialogSaveProject::tickAndUntickKeepsAsking()
{
    CDialogSaveProject dialog;
    AppTest::CModalDriver driver;
    driver.Then<CDialogSaveProject>([](CDialogSaveProject* shown) {
        auto* box = shown->findChild<QCheckBox*>("checkAsk");
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(shown->findChild<QPushButton*>("buttonNo"), Qt::LeftButton);
    });
    dialog.exec();
    QVERIFY(dialog.no);
    QCOMPARE(Stored(), 1);
}

void TestDialogSaveProject::turnedOffReturnsAtOnce()
{
    WriteSettingInt(CDialogSaveProject::ShowKey, 0);
    CDialogSaveProject dialog;
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.yes && !dialog.no && !dialog.cancel);
}

QTEST_MAIN(TestDialogSaveProject)
#include "tst_dialogsaveproject.moc"
