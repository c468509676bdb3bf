#include "tst_scripts_support.h"

#include <QTemporaryDir>

using namespace ScriptsTest;

namespace {

// A project that differs from fillFullProject in every field, so nothing passes by accident.
void fillOtherProject()
{
    QStringList refused;
    CListImages::GetInstance()->AddImage(QStringLiteral("/elsewhere/z.png"), refused);
    CListFilters::GetInstance()->AddFilter(makeFilter(FilterId::Shadow, true, {3}, {QStringLiteral("x")}));
    CUserProfile& p = *CUserProfile::GetInstance();
    p.Step1.Step1Preview = false;
    p.Step2.Step2Preview = false;
    p.Step2.FilenameFormat = QStringLiteral("other");
    p.Step2.SearchFor = QStringLiteral("other");
    p.Step2.ReplaceWith = QStringLiteral("other");
    p.Output.FTPPassword = QStringLiteral("b3RoZXI=");
    p.Output.FTPUser = QStringLiteral("other");
    p.Output.DestPath = QStringLiteral("/other");
    p.Quality = 10;
    p.DefaultFormat = QStringLiteral("GIF");
}

}

class TestScriptsRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpCatalogues(); }
    void init() { resetProject(); }
    void cleanupTestCase() { tearDownAll(); }

    void fullProject_data();
    void fullProject();
    void specialTexts_data();
    void specialTexts();
    void resavedProfileKeepsNameAndDescription();
};

void TestScriptsRoundTrip::fullProject_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("script") << int(CScripts::TypeScript);
    QTest::newRow("profile") << int(CScripts::TypeProfile);
    QTest::newRow("project") << int(CScripts::TypeProject);
}

// Every block, filters with all 32 values and 16 texts, and texts with markup characters.
void TestScriptsRoundTrip::fullProject()
{
    QFETCH(int, type);
    fillFullProject();
    SScriptContents expected = snapshot();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file"));
    QVERIFY(CScripts(path).Save(type));

    resetProject();
    fillOtherProject();
    const SScriptContents other = snapshot();
    int warnings = -1;
    QVERIFY(load(path, &warnings));
    QCOMPARE(warnings, 0);

    if (type == CScripts::TypeProfile) {
        // A profile carries neither photos nor the password: both stay as they were.
        expected.PhotoPaths = other.PhotoPaths;
        expected.Output.FTPPassword = other.Output.FTPPassword;
    }
    if (type == CScripts::TypeScript) {
        // Scripts have no preview switches.
        expected.Step1.Step1Preview = other.Step1.Step1Preview;
        expected.Step2.Step2Preview = other.Step2.Step2Preview;
    }
    compareProjects(snapshot(), expected);
    QCOMPARE(CUserProfile::GetInstance()->Output.DisableNotifications, type == CScripts::TypeScript);
    QCOMPARE(CUserProfile::GetInstance()->Output.HideProcessing, false);
}

void TestScriptsRoundTrip::specialTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");      // fields read with the second unescape
    QTest::addColumn<QString>("readBackAsIs");  // fields read as the parser gives them

    auto same = [](const char* tag, const QString& t) { QTest::newRow(tag) << t << t << t; };
    same("markup", QStringLiteral("<a&b> \"c\" 'd'"));
    same("ampersand", QStringLiteral("Tom & Jerry"));
    same("accents and emoji", QStringLiteral("Été € \u65e5\u672c \U0001F600"));
    same("outer blanks", QStringLiteral("  padded  "));
    same("blank only", QStringLiteral(" "));
    same("tab", QStringLiteral("a\tb"));
    same("line feed", QStringLiteral("a\nb"));
    // Kept on purpose: the second unescape turns a typed entity into its character.
    QTest::newRow("typed entity") << QStringLiteral("&lt;3 &amp; more") << QStringLiteral("<3 & more")
                                  << QStringLiteral("&lt;3 &amp; more");
    // Characters XML cannot carry are dropped when writing.
    QTest::newRow("control characters") << (QStringLiteral("a") + QChar(0x07) + QStringLiteral("b") + QChar(0x1B))
                                        << QStringLiteral("ab") << QStringLiteral("ab");
}

void TestScriptsRoundTrip::specialTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, readBack);
    QFETCH(QString, readBackAsIs);

    QStringList refused;
    CListImages::GetInstance()->AddImage(QStringLiteral("/p/") + text + QStringLiteral(".jpg"), refused);
    CListFilters::GetInstance()->AddFilter(makeFilter(FilterId::Text, true, {}, {text, text}));
    CUserProfile& p = *CUserProfile::GetInstance();
    p.Step2.FilenameFormat = text;
    p.Step2.SearchFor = text;
    p.Output.OutputFolder = text;
    p.Output.FTPUser = text;
    p.CustomProfile = text;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.gls"));
    QVERIFY(CScripts(path).Save(CScripts::TypeScript));
    resetProject();
    fillOtherProject();
    QVERIFY(load(path));

    const CUserProfile& q = *CUserProfile::GetInstance();
    QCOMPARE(q.Step2.FilenameFormat, readBack);
    QCOMPARE(q.Step2.SearchFor, readBack);
    QCOMPARE(q.Output.OutputFolder, readBack);
    QCOMPARE(q.CustomProfile, readBack);
    QCOMPARE(q.Output.FTPUser, readBackAsIs);
    QCOMPARE(CListFilters::GetInstance()->Filters.size(), 1);
    QCOMPARE(CListFilters::GetInstance()->Filters.at(0).Texts[1], readBack);
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\t'))) {
        // Attribute values fold line ends and tabs into blanks, as XML wants.
        QCOMPARE(CListImages::GetInstance()->Images.size(), 1);
        QCOMPARE(CListImages::GetInstance()->Images.at(0).Path, QStringLiteral("/p/") + readBack + QStringLiteral(".jpg"));
    }
}

void TestScriptsRoundTrip::resavedProfileKeepsNameAndDescription()
{
    fillFullProject();
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.glf"));
    CScripts writer(first);
    writer.ProfileName = QStringLiteral("Web & print");
    writer.ProfileDescription = QStringLiteral("Resized <for> the \"web\"");
    QVERIFY(writer.Save(CScripts::TypeProfile));

    resetProject();
    CScripts reader(first);
    QVERIFY(load(first, nullptr, &reader));
    QCOMPARE(reader.ProfileName, QStringLiteral("Web & print"));
    QCOMPARE(reader.ProfileDescription, QStringLiteral("Resized <for> the \"web\""));

    // The caller saves again with what the load gave it.
    const QString second = dir.filePath(QStringLiteral("second.glf"));
    CScripts again(second);
    again.ProfileName = reader.ProfileName;
    again.ProfileDescription = reader.ProfileDescription;
    QVERIFY(again.Save(CScripts::TypeProfile));
    QCOMPARE(readAll(second), readAll(first));
}

QTEST_GUILESS_MAIN(TestScriptsRoundTrip)
#include "tst_scripts_roundtrip.moc"
