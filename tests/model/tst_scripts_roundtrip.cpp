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
    void listsWithoutAChoiceLoadBack_data();
    void listsWithoutAChoiceLoadBack();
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
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");

    const QList<QPair<const char*, QString>> texts = {
        {"markup", QStringLiteral("<a&b> \"c\" 'd'")},
        {"ampersand", QStringLiteral("Tom & Jerry")},
        {"accents and emoji", QStringLiteral("Été € \u65e5\u672c \U0001F600")},
        {"outer blanks", QStringLiteral("  padded  ")},
        {"blank only", QStringLiteral(" ")},
        {"tab", QStringLiteral("a\tb")},
        {"line feed", QStringLiteral("new\nline")},
        {"carriage return", QStringLiteral("a\r\nb\rc")},
        {"line feed at the ends", QStringLiteral("\nx\n")},
        // A file really named so: the reader's second unescape must not make another name of it.
        {"entity-like name", QStringLiteral("&lt;b&gt;ent")},
        {"escaped entity", QStringLiteral("&amp;lt; &amp;amp;")},
        {"quote entities", QStringLiteral("&quot;q&quot; &apos;")},
        {"character references", QStringLiteral("&#10;&#x41;&#9;")},
        {"broken entities", QStringLiteral("&amp &lt &; &")},
        // What the file system's bytes 0xE9 and 0xFF give as text.
        {"bytes that are not UTF-8", QFile::decodeName("caf\xe9 \xff")},
    };
    for (const auto& [tag, text] : texts) {
        QTest::addRow("script: %s", tag) << int(CScripts::TypeScript) << text << text;
        QTest::addRow("profile: %s", tag) << int(CScripts::TypeProfile) << text << text;
    }
    // Characters XML cannot carry are dropped when writing.
    QTest::newRow("control characters") << int(CScripts::TypeScript)
                                        << (QStringLiteral("a") + QChar(0x07) + QStringLiteral("b") + QChar(0x1B))
                                        << QStringLiteral("ab");
}

// Every text the writer puts into a file comes back as it was: in an attribute (the photo's
// path), in the values read with the second unescape and in those read as the parser gives them.
void TestScriptsRoundTrip::specialTexts()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, readBack);

    const QString photo = QStringLiteral("/p/") + text + QStringLiteral(".jpg");
    QStringList refused;
    QVERIFY(CListImages::GetInstance()->AddImage(photo, refused));
    CListFilters::GetInstance()->AddFilter(makeFilter(FilterId::Text, true, {}, {text, text}));
    CListFilters::GetInstance()->AddFilter(makeFilter(FilterId::Logo, true, {}, {photo}));
    CUserProfile& p = *CUserProfile::GetInstance();
    p.Step2.FilenameFormat = text;
    p.Step2.SearchFor = text;
    p.Step2.ReplaceWith = text;
    p.Output.OutputFolder = text;
    p.Output.DestPath = photo;
    p.Output.FTPUser = text;
    p.Output.FTPHost = text;
    p.Output.FTPFolder = text;
    p.CustomProfile = photo;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file"));
    CScripts writer(path);
    writer.ProfileName = text;
    writer.ProfileDescription = text;
    QVERIFY(writer.Save(type));
    resetProject();
    fillOtherProject();
    CScripts reader(path);
    QVERIFY(load(path, nullptr, &reader));

    const QString readPhoto = QStringLiteral("/p/") + readBack + QStringLiteral(".jpg");
    const CUserProfile& q = *CUserProfile::GetInstance();
    QCOMPARE(q.Step2.FilenameFormat, readBack);
    QCOMPARE(q.Step2.SearchFor, readBack);
    QCOMPARE(q.Step2.ReplaceWith, readBack);
    QCOMPARE(q.Output.OutputFolder, readBack);
    QCOMPARE(q.Output.DestPath, readPhoto);
    QCOMPARE(q.Output.FTPUser, readBack);
    QCOMPARE(q.Output.FTPHost, readBack);
    QCOMPARE(q.Output.FTPFolder, readBack);
    QCOMPARE(q.CustomProfile, readPhoto);
    const QList<SFilterRecord>& filters = CListFilters::GetInstance()->Filters;
    QCOMPARE(filters.size(), 2);
    QCOMPARE(filters.at(0).Texts[0], readBack);
    QCOMPARE(filters.at(0).Texts[1], readBack);
    QCOMPARE(filters.at(1).Texts[0], readPhoto);
    if (type == CScripts::TypeProfile) {
        QCOMPARE(reader.ProfileName, readBack);
        QCOMPARE(reader.ProfileDescription, readBack);
    } else {
        QCOMPARE(CListImages::GetInstance()->Images.size(), 1);
        QCOMPARE(CListImages::GetInstance()->Images.at(0).Path, readPhoto);
    }
    // Every value stays on its own line, so the profile chooser's in-place edit finds it.
    if (!text.trimmed().isEmpty()) {
        const QByteArray file = readAll(path);
        QVERIFY(!file.contains('\r'));
        for (const QByteArray& line : file.split('\n')) {
            if (line.contains("<Property ") || line.contains("<Param "))
                QVERIFY2(line.endsWith("</Property>") || line.endsWith("</Param>"), line.constData());
            if (line.contains("<Image "))
                QVERIFY2(line.endsWith("/>"), line.constData());
        }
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

void TestScriptsRoundTrip::listsWithoutAChoiceLoadBack_data()
{
    fullProject_data();
}

// The format settings store -1 for a list they showed without a current item (a stored index
// the list does not hold); a file saved after that loads again with the same -1.
void TestScriptsRoundTrip::listsWithoutAChoiceLoadBack()
{
    QFETCH(int, type);
    CUserProfile& p = *CUserProfile::GetInstance();
    p.Interlaced = -1;
    p.JpegType = -1;
    p.TiffType = -1;
    p.TiffAlg = -1;
    p.PdfAlg = -1;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file"));
    QVERIFY(CScripts(path).Save(type));
    resetProject();
    CScripts reader(path);
    QVERIFY2(load(path, nullptr, &reader), qPrintable(reader.LoadError));
    const CUserProfile& q = *CUserProfile::GetInstance();
    QCOMPARE(q.Interlaced, -1);
    QCOMPARE(q.JpegType, -1);
    QCOMPARE(q.TiffType, -1);
    QCOMPARE(q.TiffAlg, -1);
    QCOMPARE(q.PdfAlg, -1);
}

QTEST_GUILESS_MAIN(TestScriptsRoundTrip)
#include "tst_scripts_roundtrip.moc"
