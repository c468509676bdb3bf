#include "tst_scripts_support.h"

#include <QTemporaryDir>

#include <limits>
#include <sys/stat.h>

using namespace ScriptsTest;

namespace {

QString saveText(int type, const QString& path)
{
    CScripts scripts(path);
    scripts.ProfileName = QStringLiteral("Web & print");
    scripts.ProfileDescription = QStringLiteral("Resized <for> the \"web\"");
    if (!scripts.Save(type))
        return QString();
    return QString::fromUtf8(readAll(path));
}

int fileMode(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

}

class TestScriptsWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpCatalogues(); }
    void init() { resetProject(); }
    void cleanupTestCase() { tearDownAll(); }

    void goldenFiles_data();
    void goldenFiles();
    void emptyProfileLayout();
    void filterValueText_data();
    void filterValueText();
    void inactiveTextFilterLines();
    void keepFormatIsOriginalInEveryLanguage();
    void profileNameIsEscapedOnItsLine();
    void twoSavesGiveIdenticalFiles();
    void forbiddenCharactersAreDropped();
    void blankOnlyTextSurvivesAsCdata();
    void password_data();
    void password();
    void rewrittenScriptBecomesPrivate();
    void scriptBlockHidesNothing();
    void unknownTypeWritesNothing();
};

void TestScriptsWriter::goldenFiles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("golden");
    QTest::newRow("script") << int(CScripts::TypeScript) << QStringLiteral("full.gls");
    QTest::newRow("profile") << int(CScripts::TypeProfile) << QStringLiteral("full.glf");
    QTest::newRow("project") << int(CScripts::TypeProject) << QStringLiteral("full-project.xml");
}

// The files are a format other programs and the profile chooser read: byte for byte.
void TestScriptsWriter::goldenFiles()
{
    QFETCH(int, type);
    QFETCH(QString, golden);
    fillFullProject();
    QTemporaryDir dir;
    const QString path = dir.filePath(golden);
    CScripts scripts(path);
    scripts.ProfileName = QStringLiteral("Web & print");
    scripts.ProfileDescription = QStringLiteral("Resized <for> the \"web\"");
    QVERIFY(scripts.Save(type));

    const QByteArray expected = readAll(dataFile(golden));
    QVERIFY2(!expected.isEmpty(), qPrintable(dataFile(golden)));
    const QByteArray actual = readAll(path);
    if (actual != expected) {
        dir.setAutoRemove(false);
        QFAIL(qPrintable(QStringLiteral("differs from %1, written to %2").arg(dataFile(golden), path)));
    }
}

void TestScriptsWriter::emptyProfileLayout()
{
    QTemporaryDir dir;
    const QString text = saveText(CScripts::TypeProfile, dir.filePath(QStringLiteral("p.glf")));
    QVERIFY(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Profile Version=\"1\">\n\n"
                                           "\t<Properties Class=\"Profile\">\n")));
    QVERIFY(text.contains(QStringLiteral("\t</Properties>\n\n\t<Filters>\n\t</Filters>\n\n\t<Properties Class=\"Rename\">\n")));
    QVERIFY(text.endsWith(QStringLiteral("\t</Properties>\n\n</Profile>\n\n")));
    QVERIFY(!text.contains(QStringLiteral("<Images>")));
    QVERIFY(!text.toUtf8().startsWith("\xEF\xBB\xBF"));
}

void TestScriptsWriter::filterValueText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("whole") << 88.0 << QStringLiteral("88.000000");
    QTest::newRow("fraction") << 2.5 << QStringLiteral("2.500000");
    QTest::newRow("negative") << -17.25 << QStringLiteral("-17.250000");
    QTest::newRow("colour") << 4294901760.0 << QStringLiteral("4294901760.000000");
    QTest::newRow("tiny") << 1e-7 << QStringLiteral("0.000000");
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << QStringLiteral("0.000000");
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << QStringLiteral("0.000000");
}

void TestScriptsWriter::filterValueText()
{
    QFETCH(double, value);
    QFETCH(QString, written);
    CListFilters::GetInstance()->AddFilter(makeFilter(FilterId::Rotate, true, {value}, {}));
    QTemporaryDir dir;
    const QString text = saveText(CScripts::TypeProfile, dir.filePath(QStringLiteral("p.glf")));
    QVERIFY2(text.contains(QStringLiteral("\t\t<Filter Id=\"5070\">\n\t\t\t<Param Type=\"float\">") + written
                           + QStringLiteral("</Param>\n\t\t</Filter>\n")),
             qPrintable(text));
}

void TestScriptsWriter::inactiveTextFilterLines()
{
    SFilterRecord record = makeFilter(FilterId::Text, false, {1, 2.5, 4294901760.0}, {QStringLiteral("<a&b>")});
    // Slots beyond the counts are not written.
    record.Values[3] = 99;
    record.Texts[1] = QStringLiteral("unused");
    CListFilters::GetInstance()->AddFilter(record);
    QTemporaryDir dir;
    const QString text = saveText(CScripts::TypeProfile, dir.filePath(QStringLiteral("p.glf")));
    QVERIFY(text.contains(QStringLiteral("\t<Filters>\n"
                                         "\t\t<Filter Id=\"1000\" Active=\"0\">\n"
                                         "\t\t\t<Param Type=\"float\">1.000000</Param>\n"
                                         "\t\t\t<Param Type=\"float\">2.500000</Param>\n"
                                         "\t\t\t<Param Type=\"float\">4294901760.000000</Param>\n"
                                         "\t\t\t<Param Type=\"string\">&lt;a&amp;amp;b&gt;</Param>\n"
                                         "\t\t</Filter>\n"
                                         "\t</Filters>\n")));
}

void TestScriptsWriter::keepFormatIsOriginalInEveryLanguage()
{
    KeepFormatTranslator french;
    QVERIFY(QCoreApplication::installTranslator(&french));
    CUserProfile::GetInstance()->Output.OutputFormat = SharedTexts::KeepOriginalFormatText();
    QCOMPARE(CUserProfile::GetInstance()->Output.OutputFormat, QStringLiteral("Conserver le format d'origine"));
    QTemporaryDir dir;
    const QString text = saveText(CScripts::TypeProfile, dir.filePath(QStringLiteral("p.glf")));
    QCoreApplication::removeTranslator(&french);
    QVERIFY(text.contains(QStringLiteral("\t\t<Property Name=\"OutputFormat\">Original</Property>\n")));

    // The English text saved under another language is a plain format name, not the choice.
    CUserProfile::GetInstance()->Output.OutputFormat = QStringLiteral("JPG");
    const QString plain = saveText(CScripts::TypeProfile, dir.filePath(QStringLiteral("q.glf")));
    QVERIFY(plain.contains(QStringLiteral("\t\t<Property Name=\"OutputFormat\">JPG</Property>\n")));
}

void TestScriptsWriter::profileNameIsEscapedOnItsLine()
{
    QTemporaryDir dir;
    const QString text = saveText(CScripts::TypeProfile, dir.filePath(QStringLiteral("p.glf")));
    QVERIFY(text.contains(QStringLiteral("\n\t\t<Property Name=\"Name\">Web &amp; print</Property>\n")));
    QVERIFY(text.contains(
        QStringLiteral("\n\t\t<Property Name=\"Description\">Resized &lt;for&gt; the &quot;web&quot;</Property>\n")));
    QVERIFY(text.contains(QStringLiteral("\n\t\t<Property Name=\"Category\">User-Defined</Property>\n")));
}

void TestScriptsWriter::twoSavesGiveIdenticalFiles()
{
    fillFullProject();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.gls"));
    const QString first = saveText(CScripts::TypeScript, path);
    const QString second = saveText(CScripts::TypeScript, path);
    QVERIFY(!first.isEmpty());
    QCOMPARE(second, first);
}

void TestScriptsWriter::forbiddenCharactersAreDropped()
{
    const QString pasted = QStringLiteral("a") + QChar(0x01) + QStringLiteral("b") + QChar(0x1F) + QStringLiteral("c")
                           + QChar(0xFFFF) + QChar(0xD800) + QStringLiteral("\td\U0001F600");
    CListFilters::GetInstance()->AddFilter(makeFilter(FilterId::Text, true, {}, {pasted}));
    CUserProfile::GetInstance()->Step2.FilenameFormat = pasted;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.glf"));
    const QString text = saveText(CScripts::TypeProfile, path);
    const QString kept = QStringLiteral("abc\td\U0001F600");
    const QString written = QStringLiteral("abc&#9;d\U0001F600");
    QVERIFY(text.contains(QStringLiteral("<Param Type=\"string\">") + written + QStringLiteral("</Param>")));
    QVERIFY(text.contains(QStringLiteral("<Property Name=\"FilenameFormat\">") + written + QStringLiteral("</Property>")));

    // And the file reads back.
    resetProject();
    QVERIFY(load(path));
    QCOMPARE(CListFilters::GetInstance()->Filters.value(0).Texts[0], kept);
    QCOMPARE(CUserProfile::GetInstance()->Step2.FilenameFormat, kept);
}

void TestScriptsWriter::blankOnlyTextSurvivesAsCdata()
{
    // "replace blanks with underscores": a parser drops character data of blanks only.
    CUserProfile::GetInstance()->Step2.SearchFor = QStringLiteral(" ");
    QTemporaryDir dir;
    const QString text = saveText(CScripts::TypeProfile, dir.filePath(QStringLiteral("p.glf")));
    QVERIFY(text.contains(QStringLiteral("<Property Name=\"SearchFor\"><![CDATA[ ]]></Property>")));
}

void TestScriptsWriter::password_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("privateFile");
    const QString empty = QStringLiteral("\t\t<Property Name=\"FTPPassword\"></Property>\n");
    const QString held = QStringLiteral("\t\t<Property Name=\"FTPPassword\">cMOkc3Pigqw=</Property>\n");
    QTest::newRow("profile") << int(CScripts::TypeProfile) << empty << false;
    QTest::newRow("script") << int(CScripts::TypeScript) << held << true;
    QTest::newRow("project") << int(CScripts::TypeProject) << held << true;
}

void TestScriptsWriter::password()
{
    QFETCH(int, type);
    QFETCH(QString, line);
    QFETCH(bool, privateFile);
    CUserProfile::GetInstance()->Output.FTPPassword = QStringLiteral("cMOkc3Pigqw=");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file"));
    const QString text = saveText(type, path);
    QVERIFY(text.contains(line));
    QCOMPARE(text.count(QStringLiteral("cMOkc3Pigqw=")), privateFile ? 1 : 0);
    const int mode = fileMode(path);
    if (privateFile)
        QCOMPARE(mode, 0600);
    else
        QCOMPARE(mode & 0044, 0044 & ~int(::umask(::umask(0))));
    // Saving never changes the password held.
    QCOMPARE(CUserProfile::GetInstance()->Output.FTPPassword, QStringLiteral("cMOkc3Pigqw="));
}

void TestScriptsWriter::rewrittenScriptBecomesPrivate()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.gls"));
    QVERIFY(writeAll(path, "old"));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    CUserProfile::GetInstance()->Output.FTPPassword = QStringLiteral("c2VjcmV0");
    QVERIFY(!saveText(CScripts::TypeScript, path).isEmpty());
    QCOMPARE(fileMode(path), 0600);
}

void TestScriptsWriter::scriptBlockHidesNothing()
{
    CUserProfile& p = *CUserProfile::GetInstance();
    p.Output.DisableNotifications = true;
    p.Output.HideProcessing = true;
    QTemporaryDir dir;
    const QString text = saveText(CScripts::TypeScript, dir.filePath(QStringLiteral("s.gls")));
    QVERIFY(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Script Version=\"1\">\n\n"
                                           "\t<Properties Class=\"Script\">\n"
                                           "\t\t<Property Name=\"DisableNotifications\">1</Property>\n"
                                           "\t\t<Property Name=\"HideProcessing\">0</Property>\n"
                                           "\t</Properties>\n\n\t<Images>\n\t</Images>\n\n")));
    QVERIFY(!text.contains(QStringLiteral("Interface")));
    QVERIFY(text.endsWith(QStringLiteral("\t</Properties>\n\n</Script>\n\n")));
}

void TestScriptsWriter::unknownTypeWritesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.gls"));
    QVERIFY(writeAll(path, "keep me"));
    CScripts scripts(path);
    QVERIFY(!scripts.Save(4));
    QCOMPARE(readAll(path), QByteArray("keep me"));
}

QTEST_GUILESS_MAIN(TestScriptsWriter)
#include "tst_scripts_writer.moc"
