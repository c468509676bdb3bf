// The save and close decisions of the main window as tables: which save Ctrl+S, Save Profile
// and Save Script lead to, which question a close asks, and whether the window then closes.
#include "app/SaveRules.h"
#include "app/SocialOffer.h"

#include <QtTest>

using namespace SaveRules;

Q_DECLARE_METATYPE(SaveRules::EAction)
Q_DECLARE_METATYPE(SaveRules::ECloseQuestion)
Q_DECLARE_METATYPE(SaveRules::EAnswer)

class TestSaveRules : public QObject
{
    Q_OBJECT

private slots:
    void ctrlS_data();
    void ctrlS();
    void saveProfileCommand_data();
    void saveProfileCommand();
    void saveScriptCommand_data();
    void saveScriptCommand();
    void closeQuestion_data();
    void closeQuestion();
    void closesAfter_data();
    void closesAfter();
    void socialOffer_data();
    void socialOffer();
};

void TestSaveRules::ctrlS_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<EAction>("action");

    QTest::newRow("nothing open, unchanged") << 0 << false << false << EAction::SaveProfileAs;
    QTest::newRow("nothing open, changed") << 0 << true << false << EAction::SaveProfileAs;
    QTest::newRow("nothing open, read-only") << 0 << true << true << EAction::SaveProfileAs;
    QTest::newRow("profile unchanged") << 2 << false << false << EAction::Nothing;
    QTest::newRow("profile changed") << 2 << true << false << EAction::SaveProfile;
    QTest::newRow("built-in profile changed") << 2 << true << true << EAction::SaveProfileAs;
    QTest::newRow("built-in profile unchanged") << 2 << false << true << EAction::Nothing;
    QTest::newRow("script unchanged") << 3 << false << false << EAction::Nothing;
    QTest::newRow("script changed") << 3 << true << false << EAction::SaveScript;
    QTest::newRow("script after built-in profile") << 3 << true << true << EAction::SaveProfileAs;
    QTest::newRow("unknown kind changed") << 1 << true << false << EAction::Nothing;
}

void TestSaveRules::ctrlS()
{
    QFETCH(int, kind);
    QFETCH(bool, changed);
    QFETCH(bool, readOnly);
    QFETCH(EAction, action);
    QCOMPARE(CtrlS(kind, changed, readOnly), action);
}

void TestSaveRules::saveProfileCommand_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<EAction>("action");

    QTest::newRow("nothing open") << 0 << false << false << EAction::SaveProfileAs;
    QTest::newRow("script open and changed") << 3 << true << false << EAction::SaveProfileAs;
    QTest::newRow("profile unchanged") << 2 << false << false << EAction::Nothing;
    QTest::newRow("profile changed") << 2 << true << false << EAction::SaveProfile;
    QTest::newRow("built-in profile changed") << 2 << true << true << EAction::SaveProfileAs;
}

void TestSaveRules::saveProfileCommand()
{
    QFETCH(int, kind);
    QFETCH(bool, changed);
    QFETCH(bool, readOnly);
    QFETCH(EAction, action);
    QCOMPARE(SaveProfileCommand(kind, changed, readOnly), action);
}

void TestSaveRules::saveScriptCommand_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<EAction>("action");

    QTest::newRow("nothing open") << 0 << true << EAction::SaveScriptAs;
    QTest::newRow("profile open") << 2 << true << EAction::SaveScriptAs;
    QTest::newRow("script changed") << 3 << true << EAction::SaveScript;
    QTest::newRow("script unchanged") << 3 << false << EAction::Nothing;
}

void TestSaveRules::saveScriptCommand()
{
    QFETCH(int, kind);
    QFETCH(bool, changed);
    QFETCH(EAction, action);
    QCOMPARE(SaveScriptCommand(kind, changed), action);
}

void TestSaveRules::closeQuestion_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("fileOpen");
    QTest::addColumn<ECloseQuestion>("question");

    QTest::newRow("unchanged, no file") << false << false << ECloseQuestion::None;
    QTest::newRow("unchanged, file open") << false << true << ECloseQuestion::None;
    QTest::newRow("changed, file open") << true << true << ECloseQuestion::SaveChanges;
    QTest::newRow("changed, no file") << true << false << ECloseQuestion::SaveProject;
}

void TestSaveRules::closeQuestion()
{
    QFETCH(bool, changed);
    QFETCH(bool, fileOpen);
    QFETCH(ECloseQuestion, question);
    QCOMPARE(CloseQuestion(changed, fileOpen), question);
}

void TestSaveRules::closesAfter_data()
{
    QTest::addColumn<EAnswer>("answer");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("closes");

    QTest::newRow("yes, saved") << EAnswer::Yes << true << true;
    QTest::newRow("yes, save cancelled or failed") << EAnswer::Yes << false << false;
    QTest::newRow("no") << EAnswer::No << false << true;
    QTest::newRow("cancel") << EAnswer::Cancel << false << false;
    QTest::newRow("prompt turned off") << EAnswer::NotAsked << false << true;
}

void TestSaveRules::closesAfter()
{
    QFETCH(EAnswer, answer);
    QFETCH(bool, written);
    QFETCH(bool, closes);
    QCOMPARE(ClosesAfter(answer, written), closes);
}

void TestSaveRules::socialOffer_data()
{
    QTest::addColumn<int>("launchCounter");
    QTest::addColumn<int>("runsBefore");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("due");

    QTest::newRow("launch 3, first run") << 3 << 0 << false << false << true;
    QTest::newRow("launch 3, second run") << 3 << 1 << false << false << false;
    QTest::newRow("launch 4, first run") << 4 << 0 << false << false << false;
    QTest::newRow("launch 0, first run") << 0 << 0 << false << false << true;
    QTest::newRow("launch 6, silent") << 6 << 0 << true << false << false;
    QTest::newRow("launch 6, hidden") << 6 << 0 << false << true << false;
}

void TestSaveRules::socialOffer()
{
    QFETCH(int, launchCounter);
    QFETCH(int, runsBefore);
    QFETCH(bool, silent);
    QFETCH(bool, hidden);
    QFETCH(bool, due);
    QCOMPARE(SocialOffer::IsDue(launchCounter, runsBefore, silent, hidden), due);
}

QTEST_GUILESS_MAIN(TestSaveRules)
#include "tst_saverules.moc"
