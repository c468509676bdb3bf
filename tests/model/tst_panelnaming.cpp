// The naming set-up that a run without the step pages makes for itself.
#include "model/PanelNaming.h"
#include "model/UserProfile.h"

#include <QtTest>

class TestPanelNaming : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CUserProfile::GetInstance()->ScriptRunning = true; }
    void cleanupTestCase() { CUserProfile::DeleteInstance(); }

    // The Step 2 page's defaults, whatever was there before.
    void resetGivesPageDefaults()
    {
        CUserProfile& p = *CUserProfile::GetInstance();
        p.Step2.FilenameFormat = "x [Counter]";
        p.Step2.PresetRename = 2;
        p.Step2.CounterStart = 9;
        p.Step2.CountStep = -3;
        p.Step2.CounterDigits = 7;
        p.Step2.CounterReset = true;
        p.Step2.ChangeCase = 2;
        p.Step2.LowerCaseExt = false;
        p.Step2.DateType = 1;
        p.Step2.DateFormat = 4;
        p.Step2.ShowTime = 2;
        p.Step2.TimeFormat = 1;
        p.Step2.SearchFor = "a";
        p.Step2.ReplaceWith = "b";
        p.Step2.Step2Preview = true;
        ResetStep2Naming(p);
        const SStep2Settings& s = p.Step2;
        QCOMPARE(s.FilenameFormat, QString("[Filename]"));
        QCOMPARE(s.PresetRename, 0);
        QCOMPARE(s.CounterStart, 1);
        QCOMPARE(s.CountStep, 1);
        QCOMPARE(s.CounterDigits, 2);
        QCOMPARE(s.CounterReset, false);
        QCOMPARE(s.ChangeCase, 0);
        QCOMPARE(s.LowerCaseExt, true);
        QCOMPARE(s.DateType, 0);
        QCOMPARE(s.DateFormat, 0);
        QCOMPARE(s.ShowTime, 0);
        QCOMPARE(s.TimeFormat, 0);
        QVERIFY(s.SearchFor.isEmpty());
        QVERIFY(s.ReplaceWith.isEmpty());
        // Not a naming option: the view choice stays.
        QVERIFY(s.Step2Preview);
    }

    // Each naming option of the Step 2 block lands in its field of the working record.
    void applyCopiesEachOption_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("field");
        QTest::newRow("format gets the extension") << "FilenameFormat" << QVariant("[Filename]-x")
                                                   << "Pattern=[Filename]-x.[Extension]";
        QTest::newRow("counter start") << "CounterStart" << QVariant(40) << "FirstNumber=40";
        QTest::newRow("counter step") << "CountStep" << QVariant(-5) << "Step=-5";
        QTest::newRow("digits") << "CounterDigits" << QVariant(4) << "Digits=4";
        QTest::newRow("reset per folder") << "CounterReset" << QVariant(true) << "ResetPerFolder=1";
        QTest::newRow("case") << "ChangeCase" << QVariant(3) << "CaseChange=3";
        QTest::newRow("lower-case extension") << "LowerCaseExt" << QVariant(false) << "LowerCaseExtension=0";
        QTest::newRow("date source") << "DateType" << QVariant(1) << "DateSource=1";
        QTest::newRow("date style") << "DateFormat" << QVariant(11) << "DateStyle=11";
        QTest::newRow("clock") << "ShowTime" << QVariant(2) << "ClockMode=2";
        QTest::newRow("time style") << "TimeFormat" << QVariant(1) << "TimeStyle=1";
        QTest::newRow("search") << "SearchFor" << QVariant("IMG") << "SearchText=IMG";
        QTest::newRow("replace") << "ReplaceWith" << QVariant("Trip") << "ReplaceText=Trip";
    }

    void applyCopiesEachOption()
    {
        QFETCH(QString, option);
        QFETCH(QVariant, value);
        QFETCH(QString, field);
        CUserProfile& p = *CUserProfile::GetInstance();
        ResetStep2Naming(p);
        p.Rename = SRenameSettings();
        p.Rename.SearchReplace = false;
        SStep2Settings& s = p.Step2;
        const QHash<QString, std::function<void()>> set{
            {"FilenameFormat", [&] { s.FilenameFormat = value.toString(); }},
            {"CounterStart", [&] { s.CounterStart = value.toInt(); }},
            {"CountStep", [&] { s.CountStep = value.toInt(); }},
            {"CounterDigits", [&] { s.CounterDigits = value.toInt(); }},
            {"CounterReset", [&] { s.CounterReset = value.toBool(); }},
            {"ChangeCase", [&] { s.ChangeCase = value.toInt(); }},
            {"LowerCaseExt", [&] { s.LowerCaseExt = value.toBool(); }},
            {"DateType", [&] { s.DateType = value.toInt(); }},
            {"DateFormat", [&] { s.DateFormat = value.toInt(); }},
            {"ShowTime", [&] { s.ShowTime = value.toInt(); }},
            {"TimeFormat", [&] { s.TimeFormat = value.toInt(); }},
            {"SearchFor", [&] { s.SearchFor = value.toString(); }},
            {"ReplaceWith", [&] { s.ReplaceWith = value.toString(); }},
        };
        QVERIFY(set.contains(option));
        set.value(option)();
        ApplyStep2Naming(p);

        const SRenameSettings& r = p.Rename;
        const QHash<QString, QString> got{
            {"Pattern", r.Pattern},
            {"FirstNumber", QString::number(r.FirstNumber)},
            {"Step", QString::number(r.Step)},
            {"Digits", QString::number(r.Digits)},
            {"ResetPerFolder", QString::number(r.ResetPerFolder)},
            {"CaseChange", QString::number(r.CaseChange)},
            {"LowerCaseExtension", QString::number(r.LowerCaseExtension)},
            {"DateSource", QString::number(r.DateSource)},
            {"DateStyle", QString::number(r.DateStyle)},
            {"ClockMode", QString::number(r.ClockMode)},
            {"TimeStyle", QString::number(r.TimeStyle)},
            {"SearchText", r.SearchText},
            {"ReplaceText", r.ReplaceText},
        };
        const QString name = field.section('=', 0, 0);
        QVERIFY(got.contains(name));
        QCOMPARE(got.value(name), field.section('=', 1));
        // Search and replace is always on once the record is filled.
        QVERIFY(r.SearchReplace);
    }

    void outputExtension_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("extension");
        QTest::newRow("catalogue name") << "JPG" << "jpg";
        QTest::newRow("mixed case") << "Tif" << "tif";
        QTest::newRow("none chosen") << "" << "";
    }

    void outputExtension()
    {
        QFETCH(QString, format);
        QFETCH(QString, extension);
        CUserProfile& p = *CUserProfile::GetInstance();
        p.Output.OutputFormat = format;
        ApplyOutputExtension(p);
        QCOMPARE(p.Rename.Extension, extension);
    }
};

QTEST_GUILESS_MAIN(TestPanelNaming)
#include "tst_panelnaming.moc"
