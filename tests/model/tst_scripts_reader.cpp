#include "tst_scripts_support.h"

#include <QTemporaryDir>

#include <limits>

using namespace ScriptsTest;

namespace {

QStringList traces;
void captureTrace(QtMsgType, const QMessageLogContext&, const QString& message)
{
    traces.append(message);
}

// Values no file below holds, so a field that keeps its value is seen to keep it.
void setSentinels()
{
    CUserProfile& p = *CUserProfile::GetInstance();
    p.Step1.Step1Preview = true;
    p.Step2.FilenameFormat = QStringLiteral("old-format");
    p.Step2.SearchFor = QStringLiteral("old-search");
    p.Step2.CounterStart = 31;
    p.Step2.CounterReset = true;
    p.Output.DestPath = QStringLiteral("/old/dest");
    p.Output.FTPUser = QStringLiteral("old-user");
    p.Output.FTPPassword = QStringLiteral("b2xk");
    p.Output.OpenOutputFolder = true;
    p.Output.Destination = 2;
    p.Output.OutputFormat = QStringLiteral("TIF");
    p.Output.DisableNotifications = false;
    p.Output.HideProcessing = false;
    p.Quality = 61;
    p.PNGComp = 1;
    p.DefaultFormat = QStringLiteral("BMP");
    p.Monitor.Id = QStringLiteral("old-id");
    p.Monitor.Folder = QStringLiteral("/old/folder");
    p.Monitor.PicCount = 9;
    p.Monitor.CreateLog = true;
}

QVariant field(const QString& name)
{
    const CUserProfile& p = *CUserProfile::GetInstance();
    static const QHash<QString, std::function<QVariant(const CUserProfile&)>> fields = {
        {QStringLiteral("Step1Preview"), [](const CUserProfile& q) { return QVariant(q.Step1.Step1Preview); }},
        {QStringLiteral("FilenameFormat"), [](const CUserProfile& q) { return QVariant(q.Step2.FilenameFormat); }},
        {QStringLiteral("SearchFor"), [](const CUserProfile& q) { return QVariant(q.Step2.SearchFor); }},
        {QStringLiteral("CounterStart"), [](const CUserProfile& q) { return QVariant(q.Step2.CounterStart); }},
        {QStringLiteral("CounterReset"), [](const CUserProfile& q) { return QVariant(q.Step2.CounterReset); }},
        {QStringLiteral("DestPath"), [](const CUserProfile& q) { return QVariant(q.Output.DestPath); }},
        {QStringLiteral("FTPUser"), [](const CUserProfile& q) { return QVariant(q.Output.FTPUser); }},
        {QStringLiteral("FTPPassword"), [](const CUserProfile& q) { return QVariant(q.Output.FTPPassword); }},
        {QStringLiteral("OpenOutputFolder"), [](const CUserProfile& q) { return QVariant(q.Output.OpenOutputFolder); }},
        {QStringLiteral("OutputFormat"), [](const CUserProfile& q) { return QVariant(q.Output.OutputFormat); }},
        {QStringLiteral("DisableNotifications"), [](const CUserProfile& q) { return QVariant(q.Output.DisableNotifications); }},
        {QStringLiteral("HideProcessing"), [](const CUserProfile& q) { return QVariant(q.Output.HideProcessing); }},
        {QStringLiteral("Quality"), [](const CUserProfile& q) { return QVariant(q.Quality); }},
        {QStringLiteral("PNGComp"), [](const CUserProfile& q) { return QVariant(q.PNGComp); }},
        {QStringLiteral("DefaultFormat"), [](const CUserProfile& q) { return QVariant(q.DefaultFormat); }},
        {QStringLiteral("Monitor.Id"), [](const CUserProfile& q) { return QVariant(q.Monitor.Id); }},
        {QStringLiteral("Monitor.Folder"), [](const CUserProfile& q) { return QVariant(q.Monitor.Folder); }},
        {QStringLiteral("Monitor.PicCount"), [](const CUserProfile& q) { return QVariant(q.Monitor.PicCount); }},
        {QStringLiteral("Monitor.CreateLog"), [](const CUserProfile& q) { return QVariant(q.Monitor.CreateLog); }},
        {QStringLiteral("Destination"), [](const CUserProfile& q) { return QVariant(q.Output.Destination); }},
        {QStringLiteral("OutputFolderStruct"), [](const CUserProfile& q) { return QVariant(q.Output.OutputFolderStruct); }},
        {QStringLiteral("Interlaced"), [](const CUserProfile& q) { return QVariant(q.Interlaced); }},
        {QStringLiteral("TiffAlg"), [](const CUserProfile& q) { return QVariant(q.TiffAlg); }},
        {QStringLiteral("PdfAlg"), [](const CUserProfile& q) { return QVariant(q.PdfAlg); }},
        {QStringLiteral("JpegType"), [](const CUserProfile& q) { return QVariant(q.JpegType); }},
        {QStringLiteral("TiffType"), [](const CUserProfile& q) { return QVariant(q.TiffType); }},
        {QStringLiteral("PresetRename"), [](const CUserProfile& q) { return QVariant(q.Step2.PresetRename); }},
        {QStringLiteral("ChangeCase"), [](const CUserProfile& q) { return QVariant(q.Step2.ChangeCase); }},
        {QStringLiteral("DateType"), [](const CUserProfile& q) { return QVariant(q.Step2.DateType); }},
        {QStringLiteral("DateFormat"), [](const CUserProfile& q) { return QVariant(q.Step2.DateFormat); }},
        {QStringLiteral("ShowTime"), [](const CUserProfile& q) { return QVariant(q.Step2.ShowTime); }},
        {QStringLiteral("TimeFormat"), [](const CUserProfile& q) { return QVariant(q.Step2.TimeFormat); }},
    };
    return fields.contains(name) ? fields.value(name)(p) : QVariant();
}

QString scriptWith(const QString& body, const QString& rootAttributes = QStringLiteral(" Version=\"1\""))
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Script") + rootAttributes
           + QStringLiteral(">\n") + body + QStringLiteral("\n<Images>\n</Images>\n</Script>\n");
}

}

class TestScriptsReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpCatalogues(); }
    void init();
    void cleanupTestCase() { tearDownAll(); }

    void properties_data();
    void properties();
    void filters_data();
    void filters();
    void filterParamsAreBounded();
    void filterTakesCatalogueTexts();
    void originalSelectsKeepFormatInCurrentLanguage();
    void version_data();
    void version();
    void silentMode_data();
    void silentMode();
    void emptyMonitorBlockSetsMonitorMode();
    void outputFolderStructWritesOneTrace();
    void imageEntries();
    void valuesNoSettingTakesAreRefused_data();
    void valuesNoSettingTakesAreRefused();
    void filterValuesOutsideTheirSettingsAreRefused_data();
    void filterValuesOutsideTheirSettingsAreRefused();
    void profileKeepsPhotosAndReplacesFilters();
    void profileNameAndDescription_data();
    void profileNameAndDescription();
    void oldProjectRootReplacesEverything();
    void utf8WithUtf16DeclarationAndBom_data();
    void utf8WithUtf16DeclarationAndBom();
    void loadRecordsNoUndoState();

private:
    QString write(const QString& text, const QString& name = QStringLiteral("f.gls"))
    {
        const QString path = m_dir.filePath(name);
        return writeAll(path, text.toUtf8()) ? path : QString();
    }
    QTemporaryDir m_dir;
};

void TestScriptsReader::init()
{
    resetProject();
    setSentinels();
}

void TestScriptsReader::properties_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("xmlText");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QVariant>("expected");

    const int maxInt = std::numeric_limits<int32_t>::max();
    const int minInt = std::numeric_limits<int32_t>::min();
    auto row = [](const char* tag, const char* cls, const char* prop, const QString& text, const char* fieldName,
                  const QVariant& expected) {
        QTest::newRow(tag) << QString::fromLatin1(cls) << QString::fromLatin1(prop) << text
                           << QString::fromLatin1(fieldName) << expected;
    };
    // Texts: a present property sets the field, also to empty.
    row("text", "Rename", "FilenameFormat", "[Name]_[Counter]", "FilenameFormat", QStringLiteral("[Name]_[Counter]"));
    row("text empty", "Rename", "FilenameFormat", "", "FilenameFormat", QString());
    row("search empty", "Rename", "SearchFor", "", "SearchFor", QString());
    row("text second unescape", "Rename", "SearchFor", "&amp;lt;3", "SearchFor", QStringLiteral("<3"));
    row("dest empty", "Output", "DestPath", "", "DestPath", QString());
    row("user as read", "Output", "FTPUser", "a&amp;amp;b", "FTPUser", QStringLiteral("a&amp;b"));
    row("user empty", "Output", "FTPUser", "", "FTPUser", QString());
    row("password", "Output", "FTPPassword", "QUJD", "FTPPassword", QStringLiteral("QUJD"));
    row("password empty keeps", "Output", "FTPPassword", "", "FTPPassword", QStringLiteral("b2xk"));
    // Format names: a writable format of the catalogue, under its own name.
    row("default format", "Format", "DefaultFormat", "PNG", "DefaultFormat", QStringLiteral("PNG"));
    row("default format in lower case", "Format", "DefaultFormat", "png", "DefaultFormat", QStringLiteral("PNG"));
    row("output format", "Format", "OutputFormat", "JPG", "OutputFormat", QStringLiteral("JPG"));
    row("output format in lower case", "Format", "OutputFormat", " png ", "OutputFormat", QStringLiteral("PNG"));
    row("output format empty keeps", "Format", "OutputFormat", "", "OutputFormat", QStringLiteral("TIF"));
    row("default format empty keeps", "Format", "DefaultFormat", "", "DefaultFormat", QStringLiteral("BMP"));
    // A default format that names no writable format is kept as read: the format settings
    // show it as no format and the batch writes in the default one.
    row("default format naming no format", "Format", "DefaultFormat", "XYZ", "DefaultFormat", QStringLiteral("XYZ"));
    row("default format as read", "Format", "DefaultFormat", "a&amp;amp;b", "DefaultFormat", QStringLiteral("a&amp;b"));
    row("output format original", "Format", "OutputFormat", "Original", "OutputFormat",
        SharedTexts::KeepOriginalFormatText());
    row("monitor id unescaped", "Monitor", "Id", "cam&amp;amp;1", "Monitor.Id", QStringLiteral("cam&1"));
    row("monitor folder as read", "Monitor", "Folder", "/in&amp;amp;box", "Monitor.Folder", QStringLiteral("/in&amp;box"));

    // Numbers: empty keeps, not a number is 0, out of range is clamped.
    row("int", "Rename", "CounterStart", "12", "CounterStart", 12);
    row("int negative", "Rename", "CounterStart", "-3", "CounterStart", -3);
    row("int blanks", "Rename", "CounterStart", " 7 ", "CounterStart", 7);
    row("int empty keeps", "Rename", "CounterStart", "", "CounterStart", 31);
    row("int word", "Rename", "CounterStart", "abc", "CounterStart", 0);
    row("int fraction", "Rename", "CounterStart", "1.5", "CounterStart", 0);
    row("int nan", "Rename", "CounterStart", "nan", "CounterStart", 0);
    row("int too big", "Rename", "CounterStart", "99999999999", "CounterStart", maxInt);
    row("int far too big", "Rename", "CounterStart", "123456789012345678901234567890", "CounterStart", maxInt);
    row("int too small", "Rename", "CounterStart", "-99999999999", "CounterStart", minInt);
    row("quality", "Format", "Quality", "95", "Quality", 95);
    row("quality empty keeps", "Format", "Quality", "", "Quality", 61);
    row("pic count", "Monitor", "PicCount", "42", "Monitor.PicCount", 42);

    // Switches: a number that is not 0.
    row("bool 2", "Rename", "CounterReset", "2", "CounterReset", true);
    row("bool 0", "Rename", "CounterReset", "0", "CounterReset", false);
    row("bool empty keeps", "Rename", "CounterReset", "", "CounterReset", true);
    row("bool huge", "Rename", "CounterReset", "99999999999", "CounterReset", true);
    row("bool nan", "Output", "OpenOutputFolder", "nan", "OpenOutputFolder", false);
    row("png comp stored 0 or 1", "Format", "PNGComp", "5", "PNGComp", 1);
    row("png comp 0", "Format", "PNGComp", "0", "PNGComp", 0);
    row("interface", "Interface", "Step1Preview", "0", "Step1Preview", false);
    row("create log", "Monitor", "CreateLog", "0", "Monitor.CreateLog", false);
    // Exactly "1" for the two script switches.
    row("notifications 1", "Script", "DisableNotifications", "1", "DisableNotifications", true);
    row("notifications 2", "Script", "DisableNotifications", "2", "DisableNotifications", false);
    row("hide 1", "Script", "HideProcessing", "1", "HideProcessing", true);

    // Enumerations whose other values have a meaning of their own: a preset other than 0-3 keeps
    // the pattern, other cases leave the name, other date sources take the current date, other
    // layouts write no date or time, other colour types set no type.
    row("preset 7", "Rename", "PresetRename", "7", "PresetRename", 7);
    row("case 9", "Rename", "ChangeCase", "9", "ChangeCase", 9);
    row("date source 5", "Rename", "DateType", "5", "DateType", 5);
    row("date layout 99", "Rename", "DateFormat", "99", "DateFormat", 99);
    row("clock 3", "Rename", "ShowTime", "3", "ShowTime", 3);
    row("time layout -1", "Rename", "TimeFormat", "-1", "TimeFormat", -1);
    row("JPEG colours 9", "Format", "JpegType", "9", "JpegType", 9);
    row("TIFF colours 9", "Format", "TiffType", "9", "TiffType", 9);
    // Enumerations within their range.
    row("destination 3", "Output", "Destination", "3", "Destination", 3);
    row("folder layout 3", "Output", "OutputFolderStruct", "3", "OutputFolderStruct", 3);
    row("folder layout not a number is 0", "Output", "OutputFolderStruct", "x", "OutputFolderStruct", 0);
    row("interlace 3", "Format", "Interlaced", "3", "Interlaced", 3);
    row("TIFF compression 6", "Format", "TiffAlg", "6", "TiffAlg", 6);
    row("PDF compression 3", "Format", "PdfAlg", "3", "PdfAlg", 3);
    // -1: the format settings' list was left without a choice.
    row("interlace no choice", "Format", "Interlaced", "-1", "Interlaced", -1);
    row("TIFF compression no choice", "Format", "TiffAlg", "-1", "TiffAlg", -1);
    row("PDF compression no choice", "Format", "PdfAlg", "-1", "PdfAlg", -1);
    row("destination empty keeps", "Output", "Destination", "", "Destination", 2);

    // Skipped: other names and other classes.
    row("unknown name", "Rename", "Bogus", "5", "CounterStart", 31);
    row("unknown class", "Naming", "CounterStart", "5", "CounterStart", 31);
    row("script block is not naming", "Script", "CounterStart", "5", "CounterStart", 31);
}

void TestScriptsReader::properties()
{
    QFETCH(QString, className);
    QFETCH(QString, property);
    QFETCH(QString, xmlText);
    QFETCH(QString, fieldName);
    QFETCH(QVariant, expected);
    const QString path = write(scriptWith(QStringLiteral("<Properties Class=\"%1\">\n<Property Name=\"%2\">%3</Property>\n</Properties>")
                                              .arg(className, property, xmlText)));
    QVERIFY(load(path));
    QCOMPARE(field(fieldName), expected);
}

void TestScriptsReader::valuesNoSettingTakesAreRefused_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("xmlText");
    QTest::addColumn<QString>("shown");
    auto row = [](const char* tag, const char* cls, const char* prop, const char* text, const char* shown) {
        QTest::newRow(tag) << QString::fromLatin1(cls) << QString::fromLatin1(prop)
                           << QString::fromLatin1(text) << QString::fromLatin1(shown);
    };
    row("destination 4", "Output", "Destination", "4", "4");
    row("destination -1", "Output", "Destination", "-1", "-1");
    row("destination 99", "Output", "Destination", "99", "99");
    row("destination 2147483647", "Output", "Destination", "2147483647", "2147483647");
    row("destination 0", "Output", "Destination", "0", "0");
    row("destination not a number", "Output", "Destination", "folder", "folder");
    row("folder layout 4", "Output", "OutputFolderStruct", "4", "4");
    row("folder layout -1", "Output", "OutputFolderStruct", "-1", "-1");
    row("interlace 4", "Format", "Interlaced", "4", "4");
    row("TIFF compression 7", "Format", "TiffAlg", "7", "7");
    row("PDF compression -2", "Format", "PdfAlg", "-2", "-2");
    row("unknown output format", "Format", "OutputFormat", "XYZ", "XYZ");
    row("output format with a path", "Format", "OutputFormat", "jpg/../../x", "jpg/../../x");
    row("read-only format", "Format", "OutputFormat", "NEF", "NEF");
}

// A value no setting can take fails the load with a message naming the property and the value,
// and leaves the open project as it was.
void TestScriptsReader::valuesNoSettingTakesAreRefused()
{
    QFETCH(QString, className);
    QFETCH(QString, property);
    QFETCH(QString, xmlText);
    QFETCH(QString, shown);
    const QString path = write(scriptWith(QStringLiteral("<Properties Class=\"Output\">\n"
                                                         "<Property Name=\"DeleteSource\">1</Property>\n"
                                                         "</Properties>\n"
                                                         "<Properties Class=\"%1\">\n"
                                                         "<Property Name=\"%2\">%3</Property>\n</Properties>")
                                              .arg(className, property, xmlText)));
    CScripts script(path);
    QVERIFY(!script.Load());
    QVERIFY2(script.LoadError.contains(QStringLiteral("\"%1\" is \"%2\"").arg(property, shown)),
             qPrintable(script.LoadError));
    QCOMPARE(field(QStringLiteral("Destination")), QVariant(2));
    QCOMPARE(CUserProfile::GetInstance()->Output.DeleteSource, false);
    QCOMPARE(CUserProfile::GetInstance()->Step2.CounterStart, 31);
}

void TestScriptsReader::filterValuesOutsideTheirSettingsAreRefused_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("refused");   // "Param n" and the text shown; empty when it loads

    QTest::newRow("shadow sigma 3000") << "50 3000" << true << "Param 2\" is \"3000\"";
    QTest::newRow("shadow sigma 255, switched off") << "50 255" << false << "Param 2\" is \"255\"";
    QTest::newRow("shadow sigma 99.5") << "50 99.5" << true << "Param 2\" is \"99.5\"";
    QTest::newRow("shadow sigma -1") << "50 -1" << true << "Param 2\" is \"-1\"";
    QTest::newRow("shadow opacity 100") << "100 5" << true << "Param 1\" is \"100\"";
    QTest::newRow("shadow opacity 1e300") << "1e300 5" << true << "Param 1\" is \"1e300\"";
    QTest::newRow("shadow at the top of both ranges") << "99 99" << true << QString();
    QTest::newRow("shadow at the bottom of both ranges") << "0 0" << true << QString();
    // Not a number reads as 0, as for every number.
    QTest::newRow("shadow sigma nan") << "50 nan" << true << QString();
}

// A shadow whose opacity or blur no settings page can set is refused at load, with the
// property and the value, like a destination 4; the open project stays as it was.
void TestScriptsReader::filterValuesOutsideTheirSettingsAreRefused()
{
    QFETCH(QString, values);
    QFETCH(bool, active);
    QFETCH(QString, refused);
    QString filter = QStringLiteral("<Filter Id=\"2020\"%1>").arg(active ? QString() : QStringLiteral(" Active=\"0\""));
    for (const QString& value : values.split(QLatin1Char(' ')))
        filter += QStringLiteral("<Param Type=\"float\">%1</Param>").arg(value);
    filter += QStringLiteral("<Param Type=\"float\">4278190080</Param><Param Type=\"float\">0</Param></Filter>");
    const QString path = write(scriptWith(QStringLiteral("<Filters>\n<Filter Id=\"5070\"/>\n") + filter
                                          + QStringLiteral("\n</Filters>")));
    CListFilters::GetInstance()->AddFilter(makeFilter(FilterId::Crop, true, {1, 2, 3, 4}, {}));
    CScripts script(path);
    if (refused.isEmpty()) {
        QVERIFY2(script.Load(), qPrintable(script.LoadError));
        QCOMPARE(CListFilters::GetInstance()->Filters.size(), 2);
        QCOMPARE(CListFilters::GetInstance()->Filters.at(1).Id, int(FilterId::Shadow));
        return;
    }
    QVERIFY(!script.Load());
    QVERIFY2(script.LoadError.contains(QStringLiteral("Filter 2020")), qPrintable(script.LoadError));
    QVERIFY2(script.LoadError.contains(refused), qPrintable(script.LoadError));
    QVERIFY2(script.LoadError.contains(QStringLiteral("from 0 to 99")), qPrintable(script.LoadError));
    QCOMPARE(CListFilters::GetInstance()->Filters.size(), 1);
    QCOMPARE(CListFilters::GetInstance()->Filters.at(0).Id, int(FilterId::Crop));
}

void TestScriptsReader::filters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("active");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("no Active is on") << "<Filter Id=\"1000\"><Param Type=\"float\">3</Param></Filter>" << 1 << true << 3.0 << QString();
    QTest::newRow("Active 0") << "<Filter Id=\"1000\" Active=\"0\"/>" << 1 << false << 0.0 << QString();
    QTest::newRow("Active empty") << "<Filter Id=\"1000\" Active=\"\"/>" << 1 << true << 0.0 << QString();
    QTest::newRow("Active 7") << "<Filter Id=\"1000\" Active=\"7\"/>" << 1 << true << 0.0 << QString();
    QTest::newRow("Active word") << "<Filter Id=\"1000\" Active=\"yes\"/>" << 1 << false << 0.0 << QString();
    QTest::newRow("unknown id") << "<Filter Id=\"9999\"/>" << 0 << false << 0.0 << QString();
    QTest::newRow("id that wraps to Text") << "<Filter Id=\"66536\"/>" << 0 << false << 0.0 << QString();
    QTest::newRow("negative id") << "<Filter Id=\"-1000\"/>" << 0 << false << 0.0 << QString();
    QTest::newRow("id not a number") << "<Filter Id=\"Text\"/>" << 0 << false << 0.0 << QString();
    QTest::newRow("other child") << "<Effect Id=\"1000\"/>" << 0 << false << 0.0 << QString();
    QTest::newRow("float negative") << "<Filter Id=\"5070\"><Param Type=\"float\">-2.5</Param></Filter>" << 1 << true << -2.5 << QString();
    QTest::newRow("float nan") << "<Filter Id=\"5070\"><Param Type=\"float\">nan</Param></Filter>" << 1 << true << 0.0 << QString();
    QTest::newRow("float inf") << "<Filter Id=\"5070\"><Param Type=\"float\">-inf</Param></Filter>" << 1 << true << 0.0 << QString();
    QTest::newRow("float overflow") << "<Filter Id=\"5070\"><Param Type=\"float\">1e400</Param></Filter>" << 1 << true << 0.0 << QString();
    QTest::newRow("float comma") << "<Filter Id=\"5070\"><Param Type=\"float\">2,5</Param></Filter>" << 1 << true << 0.0 << QString();
    QTest::newRow("float colour") << "<Filter Id=\"5070\"><Param Type=\"float\">4294901760.000000</Param></Filter>" << 1 << true << 4294901760.0 << QString();
    QTest::newRow("other type skipped")
        << "<Filter Id=\"1000\"><Param Type=\"int\">4</Param><Param Type=\"float\">5</Param><Param Type=\"string\">s</Param></Filter>"
        << 1 << true << 5.0 << QStringLiteral("s");
    QTest::newRow("string second unescape")
        << "<Filter Id=\"1000\"><Param Type=\"string\">&amp;lt;b&amp;gt; &amp;amp; &lt;i&gt;</Param></Filter>"
        << 1 << true << 0.0 << QStringLiteral("<b> & <i>");
    QTest::newRow("string empty counts") << "<Filter Id=\"1000\"><Param Type=\"string\"></Param></Filter>" << 1 << true << 0.0 << QString();
}

void TestScriptsReader::filters()
{
    QFETCH(QString, filter);
    QFETCH(int, count);
    QFETCH(bool, active);
    QFETCH(double, value);
    QFETCH(QString, text);
    const QString path = write(scriptWith(QStringLiteral("<Filters>\n") + filter + QStringLiteral("\n</Filters>")));
    QVERIFY(load(path));
    const QList<SFilterRecord>& list = CListFilters::GetInstance()->Filters;
    QCOMPARE(list.size(), count);
    if (count == 0)
        return;
    QCOMPARE(list.at(0).Active, active);
    QCOMPARE(list.at(0).Values[0], value);
    QCOMPARE(list.at(0).Texts[0], text);
}

void TestScriptsReader::filterParamsAreBounded()
{
    QString filter = QStringLiteral("<Filter Id=\"1010\">");
    for (int i = 0; i < 40; ++i)
        filter += QStringLiteral("<Param Type=\"float\">%1</Param><Param Type=\"string\">t%1</Param>").arg(i);
    filter += QStringLiteral("</Filter><Filter Id=\"5070\"><Param Type=\"float\">90</Param></Filter>");
    QVERIFY(load(write(scriptWith(QStringLiteral("<Filters>") + filter + QStringLiteral("</Filters>")))));
    const QList<SFilterRecord>& list = CListFilters::GetInstance()->Filters;
    QCOMPARE(list.size(), 2);
    QCOMPARE(int(list.at(0).ValueCount), SFilterRecord::MaxValues);
    QCOMPARE(int(list.at(0).TextCount), SFilterRecord::MaxTexts);
    QCOMPARE(list.at(0).Values[31], 31.0);
    QCOMPARE(list.at(0).Texts[15], QStringLiteral("t15"));
    // The next record is whole.
    QCOMPARE(list.at(1).Id, 5070);
    QCOMPARE(list.at(1).Values[0], 90.0);
}

void TestScriptsReader::filterTakesCatalogueTexts()
{
    QVERIFY(load(write(scriptWith(QStringLiteral("<Filters><Filter Id=\"5070\"/></Filters>")))));
    const SFilterRecord record = CListFilters::GetInstance()->Filters.value(0);
    const SFilterInfo info = CFiltersEnum::GetInstance()->GetFilterById(5070);
    QCOMPARE(record.Name, info.Name);
    QCOMPARE(record.Description, info.Description);
    QCOMPARE(int(record.ValueCount), 0);
}

void TestScriptsReader::originalSelectsKeepFormatInCurrentLanguage()
{
    KeepFormatTranslator french;
    QVERIFY(QCoreApplication::installTranslator(&french));
    const bool loaded = load(write(scriptWith(
        QStringLiteral("<Properties Class=\"Format\"><Property Name=\"OutputFormat\">Original</Property></Properties>"))));
    const QString format = CUserProfile::GetInstance()->Output.OutputFormat;
    QCoreApplication::removeTranslator(&french);
    QVERIFY(loaded);
    QCOMPARE(format, QStringLiteral("Conserver le format d'origine"));
}

void TestScriptsReader::version_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<int>("warnings");
    QTest::newRow("1") << QStringLiteral(" Version=\"1\"") << 0;
    QTest::newRow("2") << QStringLiteral(" Version=\"2\"") << 1;
    QTest::newRow("1.0") << QStringLiteral(" Version=\"1.0\"") << 1;
    QTest::newRow("missing") << QString() << 1;
}

// Another version warns once and still loads.
void TestScriptsReader::version()
{
    QFETCH(QString, attributes);
    QFETCH(int, warnings);
    const QString path = write(scriptWith(
        QStringLiteral("<Properties Class=\"Rename\"><Property Name=\"CounterStart\">4</Property></Properties>"), attributes));
    int shown = -1;
    QVERIFY(load(path, &shown));
    QCOMPARE(shown, warnings);
    QCOMPARE(CUserProfile::GetInstance()->Step2.CounterStart, 4);
}

void TestScriptsReader::silentMode_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::newRow("Silent") << QStringLiteral(" Version=\"1\" Mode=\"Silent\"") << false << true;
    QTest::newRow("Edit Script leaves off") << QStringLiteral(" Version=\"1\" Mode=\"Edit Script\"") << false << false;
    QTest::newRow("Edit Script leaves on") << QStringLiteral(" Version=\"1\" Mode=\"Edit Script\"") << true << true;
    QTest::newRow("absent leaves on") << QStringLiteral(" Version=\"1\"") << true << true;
    QTest::newRow("case matters") << QStringLiteral(" Version=\"1\" Mode=\"silent\"") << false << false;
}

void TestScriptsReader::silentMode()
{
    QFETCH(QString, attributes);
    QFETCH(bool, before);
    QFETCH(bool, after);
    CUserProfile::GetInstance()->Silent = before;
    QVERIFY(load(write(scriptWith(QString(), attributes))));
    QCOMPARE(CUserProfile::GetInstance()->Silent, after);
}

void TestScriptsReader::emptyMonitorBlockSetsMonitorMode()
{
    QVERIFY(!CUserProfile::GetInstance()->MonitorMode);
    QVERIFY(load(write(scriptWith(QStringLiteral("<Properties Class=\"Monitor\"></Properties>")))));
    QVERIFY(CUserProfile::GetInstance()->MonitorMode);
    QCOMPARE(CUserProfile::GetInstance()->Monitor.Id, QStringLiteral("old-id"));
}

void TestScriptsReader::outputFolderStructWritesOneTrace()
{
    const QString path = write(scriptWith(QStringLiteral(
        "<Properties Class=\"Output\"><Property Name=\"OutputFolderStruct\">2</Property>"
        "<Property Name=\"Destination\">1</Property></Properties>")));
    traces.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureTrace);
    const bool loaded = load(path);
    qInstallMessageHandler(previous);
    QVERIFY(loaded);
    QCOMPARE(CUserProfile::GetInstance()->Output.OutputFolderStruct, 2);
    QCOMPARE(traces.size(), 1);
    QVERIFY2(traces.at(0).endsWith(QStringLiteral(" CScripts::ParseOutput. change1: 2")), qPrintable(traces.at(0)));
}

void TestScriptsReader::imageEntries()
{
    const QString path = write(scriptWith(QString()).replace(
        QStringLiteral("<Images>\n"),
        QStringLiteral("<Images>\n<Image Path=\"C:\\Photos\\a.jpg\" />\n<Image Path=\"\" />\n"
                       "<Image Path=\"/p/b&amp;amp;c.jpg\" />\n<Image Path=\"/p/notes.txt\" />\n"
                       "<Image Path=\"relative/d.png\" />\n<Image Path=\"C:\\Photos\\a.jpg\" />\n<Other Path=\"/p/e.jpg\" />\n")));
    CScripts scripts(path);
    QVERIFY(load(path, nullptr, &scripts));
    QStringList paths;
    for (const SImageRecord& record : CListImages::GetInstance()->Images)
        paths.append(record.Path);
    QCOMPARE(paths, (QStringList{QStringLiteral("C:/Photos/a.jpg"), QStringLiteral("/p/b&c.jpg"),
                                 QStringLiteral("relative/d.png")}));
    QCOMPARE(scripts.RejectedImages, QStringList{QStringLiteral("/p/notes.txt")});
}

void TestScriptsReader::profileKeepsPhotosAndReplacesFilters()
{
    QStringList refused;
    CListImages::GetInstance()->AddImage(QStringLiteral("/kept/a.jpg"), refused);
    CListFilters::GetInstance()->AddFilter(makeFilter(FilterId::Crop, true, {1}, {}));
    const QString path = write(QStringLiteral("<Profile Version=\"1\"><Filters><Filter Id=\"5070\"/></Filters>"
                                              "<Images><Image Path=\"/ignored.jpg\"/></Images></Profile>"),
                               QStringLiteral("p.glf"));
    QVERIFY(load(path));
    QCOMPARE(CListImages::GetInstance()->Images.size(), 1);
    QCOMPARE(CListImages::GetInstance()->Images.at(0).Path, QStringLiteral("/kept/a.jpg"));
    QCOMPARE(CListFilters::GetInstance()->Filters.size(), 1);
    QCOMPARE(CListFilters::GetInstance()->Filters.at(0).Id, 5070);
}

void TestScriptsReader::profileNameAndDescription_data()
{
    QTest::addColumn<QString>("rootAttributes");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const QString block = QStringLiteral("<Properties Class=\"Profile\"><Property Name=\"Name\">Web &amp;amp; print</Property>"
                                         "<Property Name=\"Description\">For &lt;web&gt;</Property></Properties>");
    QTest::newRow("from the block") << QString() << block << QStringLiteral("Web &amp; print") << QStringLiteral("For <web>");
    QTest::newRow("root name first") << QStringLiteral(" Name=\"Monitor job\"") << block << QStringLiteral("Monitor job")
                                     << QStringLiteral("For <web>");
    QTest::newRow("no block") << QString() << QString() << QString() << QString();
}

void TestScriptsReader::profileNameAndDescription()
{
    QFETCH(QString, rootAttributes);
    QFETCH(QString, block);
    QFETCH(QString, name);
    QFETCH(QString, description);
    const QString path = write(QStringLiteral("<Profile Version=\"1\"") + rootAttributes + QStringLiteral(">") + block
                                   + QStringLiteral("</Profile>"),
                               QStringLiteral("p.glf"));
    CScripts scripts(path);
    scripts.ProfileName = QStringLiteral("stale");
    scripts.ProfileDescription = QStringLiteral("stale");
    QVERIFY(load(path, nullptr, &scripts));
    QCOMPARE(scripts.ProfileName, name);
    QCOMPARE(scripts.ProfileDescription, description);
}

void TestScriptsReader::oldProjectRootReplacesEverything()
{
    QStringList refused;
    CListImages::GetInstance()->AddImage(QStringLiteral("/old/a.jpg"), refused);
    CListFilters::GetInstance()->AddFilter(makeFilter(FilterId::Crop, true, {1}, {}));
    const QString path = write(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Project Version=\"1\">\n"
        "<Images><Image Path=\"/new/b.jpg\" /><Search Path=\"/nowhere/*.jpg\" Subfolders=\"1\" /></Images>\n"
        "<Filters><Filter Id=\"2030\"><Param Type=\"float\">5</Param></Filter></Filters>\n"
        "<Properties Class=\"Interface\"><Property Name=\"Step1Preview\">0</Property></Properties>\n"
        "</Project>\n"), QStringLiteral("p.xml"));
    QVERIFY(load(path));
    QCOMPARE(CListImages::GetInstance()->Images.size(), 1);
    QCOMPARE(CListImages::GetInstance()->Images.at(0).Path, QStringLiteral("/new/b.jpg"));
    QCOMPARE(CListFilters::GetInstance()->Filters.size(), 1);
    QCOMPARE(CListFilters::GetInstance()->Filters.at(0).Id, 2030);
    QCOMPARE(CUserProfile::GetInstance()->Step1.Step1Preview, false);
}

void TestScriptsReader::utf8WithUtf16DeclarationAndBom_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::newRow("plain") << QByteArray();
    QTest::newRow("bom") << QByteArray("\xEF\xBB\xBF");
}

void TestScriptsReader::utf8WithUtf16DeclarationAndBom()
{
    QFETCH(QByteArray, prefix);
    const QString path = m_dir.filePath(QStringLiteral("u.gls"));
    QVERIFY(writeAll(path, prefix + scriptWith(QStringLiteral(
        "<Properties Class=\"Rename\"><Property Name=\"FilenameFormat\">Été € \u65e5\u672c \U0001F600</Property></Properties>")).toUtf8()));
    QVERIFY(load(path));
    QCOMPARE(CUserProfile::GetInstance()->Step2.FilenameFormat, QStringLiteral("Été € \u65e5\u672c \U0001F600"));
}

void TestScriptsReader::loadRecordsNoUndoState()
{
    CStatesList* history = CStatesList::GetInstance();
    history->PushState(0);
    for (bool suspended : {false, true}) {
        history->Suspended = suspended;
        QVERIFY(load(write(scriptWith(QStringLiteral("<Filters><Filter Id=\"5070\"/></Filters>")))));
        QCOMPARE(history->Suspended, suspended);
        QCOMPARE(history->Count, 1);
    }
}

QTEST_GUILESS_MAIN(TestScriptsReader)
#include "tst_scripts_reader.moc"
