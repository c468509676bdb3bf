#include "model/FormatsEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/StatesList.h"
#include "model/UserProfile.h"

#include <QSignalSpy>
#include <QtTest>

class TestStatesList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void scenarios_data();
    void scenarios();
    void undoAndRedoRestoreTheWholeProject();
    void fiftyOnePushesForgetTheOldest();
    void pushAfterUndoForgetsTheRedoBranch();
    void previewSwitchesAreNotUndone();
    void clearEmitsNothing();
    void stateTag_data();
    void stateTag();

private:
    // Makes the project look like state number n.
    static void makeState(int n);
    // The number of the state the project shows, checked across every block.
    static int shownState();
    CStatesList* history = nullptr;
};

void TestStatesList::initTestCase()
{
    CFormatsEnum::GetInstance()->GenerateList();
}

void TestStatesList::init()
{
    CStatesList::DeleteInstance();
    CListImages::GetInstance()->Images.clear();
    CListFilters::GetInstance()->Filters.clear();
    // The profile stays (deleting it would write the options each time); every case sets
    // the fields it checks through makeState.
    CUserProfile& p = *CUserProfile::GetInstance();
    p.Step1.Step1Preview = false;
    p.Step2.Step2Preview = false;
    history = CStatesList::GetInstance();
}

void TestStatesList::cleanupTestCase()
{
    CStatesList::DeleteInstance();
    CListImages::DeleteInstance();
    CListFilters::DeleteInstance();
    CUserProfile::DeleteInstance();
    CFormatsEnum::DeleteInstance();
}

void TestStatesList::makeState(int n)
{
    CListImages* images = CListImages::GetInstance();
    images->Images.clear();
    QStringList refused;
    for (int i = 0; i < n; ++i)
        images->AddImage(QStringLiteral("/photos/%1.jpg").arg(i), refused);

    CListFilters* filters = CListFilters::GetInstance();
    filters->Filters.clear();
    SFilterRecord record;
    record.Id = 5070;
    record.Values[0] = n;
    record.Texts[15] = QString::number(n);
    filters->AddFilter(record);

    CUserProfile& p = *CUserProfile::GetInstance();
    p.Step1.SortColumn = n;
    p.Step2.FilenameFormat = QStringLiteral("[Filename]-%1").arg(n);
    p.Output.OutputFormat = QStringLiteral("F%1").arg(n);
    p.Output.FTPHost = QStringLiteral("h%1").arg(n);
    p.Rename.Pattern = QStringLiteral("p%1").arg(n);
    p.Quality = n;
    p.FileSize = n + 1;
    p.FixedSize = n % 2;
    p.PNGComp = n + 2;
    p.Interlaced = n + 3;
    p.JpegType = n + 4;
    p.TiffType = n + 5;
    p.TiffAlg = n + 6;
    p.PdfAlg = n + 7;
    p.CustomProfile = QStringLiteral("/icc/%1.icm").arg(n);
    p.DefaultFormat = QStringLiteral("D%1").arg(n);
}

int TestStatesList::shownState()
{
    const CUserProfile& p = *CUserProfile::GetInstance();
    const int n = p.Quality;
    const bool consistent = CListImages::GetInstance()->Images.size() == n
        && CListFilters::GetInstance()->Filters.size() == 1
        && CListFilters::GetInstance()->Filters.at(0).Values[0] == n
        && CListFilters::GetInstance()->Filters.at(0).Texts[15] == QString::number(n)
        && p.Step1.SortColumn == n && p.Step2.FilenameFormat == QStringLiteral("[Filename]-%1").arg(n)
        && p.Output.OutputFormat == QStringLiteral("F%1").arg(n) && p.Output.FTPHost == QStringLiteral("h%1").arg(n)
        && p.Rename.Pattern == QStringLiteral("p%1").arg(n) && p.FileSize == n + 1 && p.FixedSize == bool(n % 2)
        && p.PNGComp == n + 2 && p.Interlaced == n + 3 && p.JpegType == n + 4 && p.TiffType == n + 5
        && p.TiffAlg == n + 6 && p.PdfAlg == n + 7 && p.CustomProfile == QStringLiteral("/icc/%1.icm").arg(n)
        && p.DefaultFormat == QStringLiteral("D%1").arg(n);
    return consistent ? n : -1;
}

// Steps: "p" push a new state, "u" undo, "r" redo, "c" clear. After the steps: the counters,
// the last value of each signal (-1 none emitted) and the state the project shows.
void TestStatesList::scenarios_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("lastUndo");
    QTest::addColumn<int>("lastRedo");
    QTest::addColumn<int>("shown");

    QTest::newRow("first push") << "p" << 1 << 1 << 0 << 0 << 1;
    QTest::newRow("second push") << "pp" << 2 << 2 << 1 << 0 << 2;
    QTest::newRow("push, push, undo") << "ppu" << 2 << 1 << 0 << 1 << 1;
    QTest::newRow("push, push, undo, redo") << "ppur" << 2 << 2 << 1 << 0 << 2;
    QTest::newRow("undo with one state") << "pu" << 1 << 1 << 0 << 1 << 1;
    QTest::newRow("undo with none") << "u" << 0 << 0 << 0 << 1 << 0;
    QTest::newRow("redo with nothing undone") << "ppr" << 2 << 2 << 1 << 0 << 2;
    QTest::newRow("five states, two undos, push") << "pppppuup" << 4 << 4 << 1 << 0 << 6;
    QTest::newRow("five states, two undos, push, redo") << "pppppuupr" << 4 << 4 << 1 << 0 << 6;
    QTest::newRow("three undos, two redos") << "pppppuuurr" << 5 << 4 << 1 << 1 << 4;
    QTest::newRow("clear then push") << "pppcp" << 1 << 1 << 0 << 0 << 4;
}

void TestStatesList::scenarios()
{
    QFETCH(QString, steps);
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(int, lastUndo);
    QFETCH(int, lastRedo);
    QFETCH(int, shown);

    QSignalSpy undoSpy(history, &CStatesList::EnableUndo);
    QSignalSpy redoSpy(history, &CStatesList::EnableRedo);
    makeState(0);
    int made = 0;
    for (QChar step : steps) {
        switch (step.toLatin1()) {
        case 'p':
            makeState(++made);
            history->PushState(0);
            break;
        case 'u': history->Undo(); break;
        case 'r': history->Redo(); break;
        case 'c': history->Clear(); break;
        }
    }
    QCOMPARE(history->Count, count);
    QCOMPARE(history->Current, current);
    QCOMPARE(undoSpy.isEmpty() ? -1 : int(undoSpy.last().at(0).toBool()), lastUndo);
    QCOMPARE(redoSpy.isEmpty() ? -1 : int(redoSpy.last().at(0).toBool()), lastRedo);
    QCOMPARE(undoSpy.size(), redoSpy.size());
    QCOMPARE(shownState(), shown);
}

void TestStatesList::undoAndRedoRestoreTheWholeProject()
{
    for (int n = 1; n <= 3; ++n) {
        makeState(n);
        history->PushState(0);
    }
    // An edit made after the last push is not recorded; undo goes back to state 2.
    makeState(9);
    history->Undo();
    QCOMPARE(shownState(), 2);
    history->Undo();
    QCOMPARE(shownState(), 1);
    history->Redo();
    QCOMPARE(shownState(), 2);
    history->Redo();
    QCOMPARE(shownState(), 3);
    // Changing the live lists afterwards leaves the recorded states alone.
    CListImages::GetInstance()->Images.clear();
    CListFilters::GetInstance()->Filters[0].Values[0] = 99;
    history->Undo();
    QCOMPARE(shownState(), 2);
}

void TestStatesList::fiftyOnePushesForgetTheOldest()
{
    QSignalSpy undoSpy(history, &CStatesList::EnableUndo);
    for (int n = 1; n <= 51; ++n) {
        makeState(n);
        history->PushState(0);
    }
    QCOMPARE(history->Count, 50);
    QCOMPARE(history->Current, 50);
    QCOMPARE(shownState(), 51);

    for (int i = 0; i < 49; ++i) {
        history->Undo();
        QCOMPARE(shownState(), 50 - i);
    }
    QCOMPARE(shownState(), 2);   // state 1 is gone
    QCOMPARE(undoSpy.last().at(0).toBool(), false);
    history->Undo();
    QCOMPARE(history->Current, 1);
    QCOMPARE(shownState(), 2);
}

void TestStatesList::pushAfterUndoForgetsTheRedoBranch()
{
    for (int n = 1; n <= 5; ++n) {
        makeState(n);
        history->PushState(0);
    }
    history->Undo();
    history->Undo();
    makeState(7);
    history->PushState(0);
    QCOMPARE(history->Count, 4);
    QCOMPARE(history->Current, 4);
    history->Redo();
    QCOMPARE(shownState(), 7);
    history->Undo();
    QCOMPARE(shownState(), 3);
}

void TestStatesList::previewSwitchesAreNotUndone()
{
    CUserProfile& p = *CUserProfile::GetInstance();
    makeState(1);
    p.Step1.Step1Preview = true;
    p.Step2.Step2Preview = true;
    history->PushState(0);
    makeState(2);
    history->PushState(0);

    p.Step1.Step1Preview = false;
    p.Step2.Step2Preview = false;
    history->Undo();
    QCOMPARE(shownState(), 1);
    QVERIFY(!p.Step1.Step1Preview);
    QVERIFY(!p.Step2.Step2Preview);

    p.Step2.Step2Preview = true;
    history->Redo();
    QCOMPARE(shownState(), 2);
    QVERIFY(!p.Step1.Step1Preview);
    QVERIFY(p.Step2.Step2Preview);
}

void TestStatesList::clearEmitsNothing()
{
    makeState(1);
    history->PushState(0);
    makeState(2);
    history->PushState(0);
    QSignalSpy undoSpy(history, &CStatesList::EnableUndo);
    QSignalSpy redoSpy(history, &CStatesList::EnableRedo);
    history->Clear();
    QCOMPARE(undoSpy.size(), 0);
    QCOMPARE(redoSpy.size(), 0);
    QCOMPARE(history->Count, 0);
    QCOMPARE(history->Current, 0);
    // The history never reads the flag: pushing while suspended still records.
    history->Suspended = true;
    history->PushState(0);
    QCOMPARE(history->Count, 1);
}

// Steps as in scenarios, with "0" and "1" pushing a state with that tag.
void TestStatesList::stateTag_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("tag");

    QTest::newRow("nothing pushed") << "" << 0;
    QTest::newRow("last push naming only") << "01" << 1;
    QTest::newRow("last push ordinary") << "10" << 0;
    QTest::newRow("undo of a naming change") << "01u" << 1;
    QTest::newRow("undo of an ordinary change") << "10u" << 0;
    QTest::newRow("redo of a naming change") << "01ur" << 1;
    QTest::newRow("redo of an ordinary change") << "10ur" << 0;
    // After an undo, a new change is what the tag describes, not the state undone.
    QTest::newRow("undo then ordinary push") << "001u0" << 0;
    QTest::newRow("undo then naming push") << "000u1" << 1;
    QTest::newRow("undo then push into a slot with an old tag") << "011uu0" << 0;
}

void TestStatesList::stateTag()
{
    QFETCH(QString, steps);
    QFETCH(int, tag);
    int made = 0;
    for (QChar step : steps) {
        switch (step.toLatin1()) {
        case '0':
        case '1':
            makeState(++made);
            history->PushState(uint8_t(step.toLatin1() - '0'));
            break;
        case 'u': history->Undo(); break;
        case 'r': history->Redo(); break;
        }
    }
    QCOMPARE(int(history->GetStateTag()), tag);
}

QTEST_GUILESS_MAIN(TestStatesList)
#include "tst_stateslist.moc"
