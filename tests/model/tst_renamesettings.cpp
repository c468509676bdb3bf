#include "model/RenameDate.h"
#include "model/RenameSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Every row starts from one record (a photo "img_0001" in "/photos/2024/Trip", output "jpg",
// taken 2024-03-05 14:07:09, five photos in the run) and changes only the fields it names.
class TestRenameSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void generateName_data();
    void generateName();
    void presetResetsOptions();
    void currentDateSource();
    void customPattern_data();
    void customPattern();
    void needsPhotoDate_data();
    void needsPhotoDate();

private:
    QTemporaryDir m_dir;
    QString m_datedFile; // modified 2021-07-04 15:06:07 local time
};

namespace {

const QString MISSING = QStringLiteral("/nonexistent/glimmerset/img_0001.jpg");

SRenameSettings BaseRecord()
{
    SRenameSettings n;
    n.Pattern = QStringLiteral("[Filename].[Extension]");
    n.Extension = QStringLiteral("jpg");
    n.SourceBaseName = QStringLiteral("img_0001");
    n.SourceFolder = QStringLiteral("/photos/2024/Trip");
    n.SourcePath = MISSING;
    n.PhotoDate = QStringLiteral("2024:03:05 14:07:09");
    return n;
}

bool Flag(const QString& v) { return v == QLatin1String("1"); }

void Apply(SRenameSettings& n, const QString& key, const QString& value)
{
    const int i = value.toInt();
    if (key == "Pattern") n.Pattern = value;
    else if (key == "CaseChange") n.CaseChange = i;
    else if (key == "PresetPattern") n.PresetPattern = i;
    else if (key == "LowerCaseExtension") n.LowerCaseExtension = Flag(value);
    else if (key == "FirstNumber") n.FirstNumber = i;
    else if (key == "Digits") n.Digits = i;
    else if (key == "Step") n.Step = i;
    else if (key == "DateSource") n.DateSource = i;
    else if (key == "DateStyle") n.DateStyle = i;
    else if (key == "TimeStyle") n.TimeStyle = i;
    else if (key == "ClockMode") n.ClockMode = i;
    else if (key == "SearchReplace") n.SearchReplace = Flag(value);
    else if (key == "SearchText") n.SearchText = value;
    else if (key == "ReplaceText") n.ReplaceText = value;
    else if (key == "SourcePath") n.SourcePath = value;
    else if (key == "SourceFolder") n.SourceFolder = value;
    else if (key == "SourceBaseName") n.SourceBaseName = value;
    else if (key == "Extension") n.Extension = value;
    else if (key == "Index") n.Index = i;
    else if (key == "PhotoDate") n.PhotoDate = value;
    else if (key == "AutoCounter") n.AutoCounter = Flag(value);
    else if (key == "ContinueNumbering") n.ContinueNumbering = Flag(value);
    else if (key == "LastCounter") n.LastCounter = i;
    else QFAIL(qPrintable("unknown field " + key));
}

}

void TestRenameSettings::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_datedFile = m_dir.filePath("dated.jpg");
    QFile file(m_datedFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(QDateTime(QDate(2021, 7, 4), QTime(15, 6, 7)),
                             QFileDevice::FileModificationTime));
}

void TestRenameSettings::generateName_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("photoCount");
    QTest::addColumn<QString>("expected");

    auto row = [](const char* name, const QStringList& fields, int photos, const QString& expected) {
        QTest::newRow(name) << fields << photos << expected;
    };

    // Keywords.
    row("filename", {}, 5, "img_0001.jpg");
    row("keywords ignore case", { "Pattern=[FILENAME]-[filename].[EXTENSION]" }, 5,
        "img_0001-img_0001.jpg");
    row("folder name", { "Pattern=[FolderName].[Extension]", "AutoCounter=0" }, 5, "Trip.jpg");
    row("folder name, one trailing slash dropped",
        { "Pattern=[FolderName].[Extension]", "AutoCounter=0", "SourceFolder=/photos/Trip/" }, 5,
        "Trip.jpg");
    row("folder name without slash is empty",
        { "Pattern=x[FolderName].[Extension]", "AutoCounter=0", "SourceFolder=Trip" }, 5, "x.jpg");
    row("folder name of the root is empty",
        { "Pattern=x[FolderName].[Extension]", "AutoCounter=0", "SourceFolder=/" }, 5, "x.jpg");
    row("extension keyword is lower case", { "Extension=PNG", "LowerCaseExtension=0" }, 5,
        "img_0001.png");
    row("empty extension keeps the dot", { "Extension=" }, 5, "img_0001.");
    row("unknown keyword expands to nothing", { "Pattern=[filename]_[Size].[Extension]" }, 5,
        "img_0001_.jpg");
    row("inner bracket: name after it counts", { "Pattern=[a[Filename].[Extension]" }, 5,
        "img_0001.jpg");
    row("stray closing bracket dropped", { "Pattern=a]b.[Extension]", "AutoCounter=0" }, 5,
        "ab.jpg");
    row("open bracket runs to the next close", { "Pattern=keep[Filename", "AutoCounter=0" }, 5,
        "keepjpg");
    row("text after the last dot ignored", { "Pattern=photo.tif", "AutoCounter=0" }, 5,
        "photo.jpg");
    row("pattern without a dot taken whole", { "Pattern=photo", "AutoCounter=0" }, 5, "photo.jpg");
    row("earlier dots kept", { "Pattern=a.b.[Extension]", "AutoCounter=0" }, 5, "a.b.jpg");

    // Counter.
    const QStringList counter = { "Pattern=IMG_[Counter].[Extension]", "Digits=3" };
    row("counter index 0", counter + QStringList{ "Index=0" }, 5, "IMG_001.jpg");
    row("counter index 1", counter + QStringList{ "Index=1" }, 5, "IMG_002.jpg");
    row("counter index 2", counter + QStringList{ "Index=2" }, 5, "IMG_003.jpg");
    row("counter step -1 index 0", counter + QStringList{ "Step=-1", "Index=0" }, 5, "IMG_001.jpg");
    row("counter step -1 index 1", counter + QStringList{ "Step=-1", "Index=1" }, 5, "IMG_000.jpg");
    row("counter step -1 index 2: sign counts in width",
        counter + QStringList{ "Step=-1", "Index=2" }, 5, "IMG_-01.jpg");
    row("counter step 10 from 100 wider than digits",
        { "Pattern=[Counter].[Extension]", "FirstNumber=100", "Step=10", "Index=3" }, 5, "130.jpg");
    row("counter digits 0", { "Pattern=[Counter].[Extension]", "Digits=0", "FirstNumber=5" }, 5,
        "5.jpg");
    row("counter negative digits means no fill",
        { "Pattern=[Counter].[Extension]", "Digits=-4", "FirstNumber=5" }, 5, "5.jpg");
    row("counter negative value filled",
        { "Pattern=[Counter].[Extension]", "Digits=4", "FirstNumber=-7" }, 5, "-007.jpg");
    row("counter beyond 32 bits",
        { "Pattern=[Counter].[Extension]", "Index=2147483647", "Step=2", "FirstNumber=1" }, 5,
        "4294967295.jpg");
    row("counter huge digits capped",
        { "Pattern=[Counter].[Extension]", "Digits=100000" }, 5,
        QString(199, QLatin1Char('0')) + "1.jpg");
    row("counter default digits 2", { "Pattern=[Counter].[Extension]", "Index=4" }, 5, "05.jpg");

    // Automatic counter suffix.
    row("auto counter index 0", { "Pattern=Holiday.[Extension]" }, 5, "Holiday (01).jpg");
    row("auto counter index 1", { "Pattern=Holiday.[Extension]", "Index=1" }, 5,
        "Holiday (02).jpg");
    row("auto counter dropped for one photo", { "Pattern=Holiday.[Extension]" }, 1, "Holiday.jpg");
    row("auto counter kept for one photo when continuing",
        { "Pattern=Holiday.[Extension]", "ContinueNumbering=1" }, 1, "Holiday (01).jpg");
    row("auto counter off", { "Pattern=Holiday.[Extension]", "AutoCounter=0" }, 5, "Holiday.jpg");
    row("auto counter not added beside [Counter]", { "Pattern=H[counter].[Extension]" }, 5,
        "H01.jpg");
    row("auto counter not added beside [DateTime]",
        { "Pattern=[DATETIME].[Extension]", "ClockMode=2" }, 5, "Mar-05-2024.jpg");
    row("auto counter not added beside [Filename]", { "Pattern=[Filename] x.[Extension]" }, 5,
        "img_0001 x.jpg");
    row("typed suffix removed for one photo",
        { "Pattern=[Filename] ([Counter]).[Extension]" }, 1, "img_0001.jpg");
    row("typed suffix kept for several photos",
        { "Pattern=[Filename] ([Counter]).[Extension]", "Index=2" }, 5, "img_0001 (03).jpg");
    row("suffix in other case not removed", { "Pattern=Trip ([counter]).[Extension]" }, 1,
        "Trip (01).jpg");
    row("empty pattern keeps the bare suffix", { "Pattern=" }, 1, " (01).jpg");
    row("bare suffix pattern kept", { "Pattern= ([Counter])" }, 1, " (01).jpg");

    // Presets: the pattern is replaced and the options reset (digits 3).
    const QStringList messy = { "Pattern=junk", "Digits=7", "CaseChange=2", "Step=5",
                                "FirstNumber=40", "SearchReplace=1", "SearchText=img",
                                "ReplaceText=X", "DateStyle=10", "ClockMode=1",
                                "LowerCaseExtension=0" };
    row("preset 0", messy + QStringList{ "PresetPattern=0" }, 5, "img_0001.jpg");
    row("preset 1 several photos", messy + QStringList{ "PresetPattern=1", "Index=1" }, 5,
        "Trip 002.jpg");
    row("preset 1 one photo", messy + QStringList{ "PresetPattern=1" }, 1, "Trip.jpg");
    row("preset 1 one photo continuing",
        messy + QStringList{ "PresetPattern=1", "ContinueNumbering=1", "LastCounter=7" }, 1,
        "Trip 008.jpg");
    row("preset 1 continuing index 2",
        messy + QStringList{ "PresetPattern=1", "ContinueNumbering=1", "LastCounter=7", "Index=2" },
        5, "Trip 010.jpg");
    row("preset 2", messy + QStringList{ "PresetPattern=2" }, 5, "Mar-05-2024 02-07 PM.jpg");
    row("other preset keeps the pattern, resets options",
        { "Pattern=[Counter].[Extension]", "Digits=5", "PresetPattern=9" }, 5, "001.jpg");
    row("pattern 3 uses the options unchanged",
        { "Pattern=[Counter].[Extension]", "Digits=5", "ContinueNumbering=1", "LastCounter=7" }, 5,
        "00001.jpg");

    // Case changes.
    row("lower case", { "SourceBaseName=My PHOTO", "CaseChange=1" }, 5, "my photo.jpg");
    row("upper case, extension lower", { "SourceBaseName=name", "CaseChange=2" }, 5, "NAME.jpg");
    row("upper case, extension upper",
        { "SourceBaseName=name", "CaseChange=2", "LowerCaseExtension=0" }, 5, "NAME.JPG");
    row("mixed case", { "SourceBaseName=my HOLIDAY photo", "CaseChange=3" }, 5,
        "My Holiday Photo.jpg");
    row("mixed case only after blanks", { "SourceBaseName=x-RAY  tWO", "CaseChange=3" }, 5,
        "X-ray  Two.jpg");
    row("mixed case on an empty name", { "Pattern=.[Extension]", "CaseChange=3", "AutoCounter=0" },
        5, ".jpg");
    row("unknown case change leaves the name", { "SourceBaseName=MiXeD", "CaseChange=7" }, 5,
        "MiXeD.jpg");

    // Search and replace: name part only, any case, replacement as typed.
    const QStringList sr = { "SearchReplace=1", "SearchText=IMG", "ReplaceText=Trip" };
    row("search replace any case", sr + QStringList{ "SourceBaseName=img_0001 Img" }, 5,
        "Trip_0001 Trip.jpg");
    row("search replace leaves the extension", sr + QStringList{ "Extension=img" }, 5,
        "Trip_0001.img");
    row("search replace off", QStringList{ "SearchText=IMG", "ReplaceText=Trip" }, 5,
        "img_0001.jpg");
    row("empty search text", { "SearchReplace=1", "SearchText=", "ReplaceText=x" }, 5,
        "img_0001.jpg");
    row("search without overlap",
        { "SearchReplace=1", "SearchText=aa", "ReplaceText=b", "SourceBaseName=aaa" }, 5, "ba.jpg");
    row("search after case change", sr + QStringList{ "CaseChange=2" }, 5, "Trip_0001.jpg");
    row("replace with nothing", { "SearchReplace=1", "SearchText=_0001", "ReplaceText=" }, 5,
        "img.jpg");

    // Date layouts by clock mode (5 March 2024, 14:07:09).
    const char* layouts[12] = { "Mar-05-2024", "Mar-05-24", "05-Mar-2024", "05-Mar-24",
                                "2024-Mar-05", "24-Mar-05", "03-05-2024", "03-05-24",
                                "05-03-2024", "05-03-24", "2024-03-05", "24-03-05" };
    const char* clocks[3] = { " 02-07 PM", " 14-07", "" };
    for (int style = 0; style < 12; ++style) {
        for (int clock = 0; clock < 3; ++clock) {
            const QByteArray name = "date style " + QByteArray::number(style) + " clock "
                + QByteArray::number(clock);
            row(name.constData(),
                { "Pattern=[DateTime].[Extension]", "DateStyle=" + QString::number(style),
                  "ClockMode=" + QString::number(clock) },
                5, QString(layouts[style]) + clocks[clock] + ".jpg");
        }
    }
    const QStringList date = { "Pattern=[DateTime].[Extension]" };
    row("seconds twelve-hour", date + QStringList{ "TimeStyle=1" }, 5, "Mar-05-2024 02-07-09 PM.jpg");
    row("seconds twenty-four-hour", date + QStringList{ "TimeStyle=1", "ClockMode=1" }, 5,
        "Mar-05-2024 14-07-09.jpg");
    row("unknown time style gives no time", date + QStringList{ "TimeStyle=2" }, 5,
        "Mar-05-2024.jpg");
    row("unknown clock mode gives no time", date + QStringList{ "ClockMode=5" }, 5,
        "Mar-05-2024.jpg");
    row("no date layout leaves a leading blank", date + QStringList{ "DateStyle=12" }, 5,
        " 02-07 PM.jpg");
    row("no date and no time", date + QStringList{ "DateStyle=-1", "ClockMode=2" }, 5, ".jpg");
    row("00:30 is AM", date + QStringList{ "PhotoDate=2024:03:05 00:30:00" }, 5,
        "Mar-05-2024 00-30 AM.jpg");
    row("12:30 stays AM", date + QStringList{ "PhotoDate=2024:03:05 12:30:00" }, 5,
        "Mar-05-2024 12-30 AM.jpg");
    row("13:30 is 01 PM", date + QStringList{ "PhotoDate=2024:03:05 13:30:00" }, 5,
        "Mar-05-2024 01-30 PM.jpg");
    row("23:59:59", date + QStringList{ "PhotoDate=2024:03:05 23:59:59", "TimeStyle=1" }, 5,
        "Mar-05-2024 11-59-59 PM.jpg");
    row("two-digit year before 2000",
        date + QStringList{ "PhotoDate=1998:12:31 10:00:00", "DateStyle=1", "ClockMode=2" }, 5,
        "Dec-31-98.jpg");
    row("two-digit year after 2099",
        date + QStringList{ "PhotoDate=2105:01:02 10:00:00", "DateStyle=11", "ClockMode=2" }, 5,
        "105-01-02.jpg");
    row("year 1900 two digits",
        date + QStringList{ "PhotoDate=1900:01:01 00:00:00", "DateStyle=3", "ClockMode=2" }, 5,
        "01-Jan-00.jpg");
    row("year 3000 accepted",
        date + QStringList{ "PhotoDate=3000:06:01 00:00:00", "ClockMode=2" }, 5, "Jun-01-3000.jpg");
    row("day 30 of February accepted",
        date + QStringList{ "PhotoDate=2024:02:30 10:00:00", "ClockMode=2" }, 5, "Feb-30-2024.jpg");
    row("date without time counts as midnight", date + QStringList{ "PhotoDate=2024:03:05" }, 5,
        "Mar-05-2024 00-00 AM.jpg");

    // Fallbacks: the file's modification time, else the first day of 1900.
    row("zero date falls back to the file time",
        date + QStringList{ "PhotoDate=0000:00:00 00:00:00", "SourcePath=%FILE%" }, 5,
        "Jul-04-2021 03-06 PM.jpg");
    row("empty date falls back to the file time",
        date + QStringList{ "PhotoDate=", "SourcePath=%FILE%", "ClockMode=1", "TimeStyle=1" }, 5,
        "Jul-04-2021 15-06-07.jpg");
    row("empty date and missing file", date + QStringList{ "PhotoDate=" }, 5,
        "Jan-01-1900 00-00 AM.jpg");
    row("empty date and empty path", date + QStringList{ "PhotoDate=", "SourcePath=" }, 5,
        "Jan-01-1900 00-00 AM.jpg");
    const char* bad[] = { "2024:13:05 10:00:00", "2024:00:05 10:00:00", "2024:03:32 10:00:00",
                          "2024:03:00 10:00:00", "1899:03:05 10:00:00", "3001:03:05 10:00:00",
                          "2024:03:05 24:00:00", "2024:03:05 10:60:00", "2024:03:05 10:00:60",
                          "garbage text here!!" };
    for (const char* text : bad) {
        const QByteArray name = QByteArray("rejected date ") + text;
        row(name.constData(), date + QStringList{ QString("PhotoDate=") + text }, 5,
            "Jan-01-1900 00-00 AM.jpg");
    }

    // Names stay plain file names.
    row("slash in the pattern", { "Pattern=a/b [Filename].[Extension]" }, 5, "a_b img_0001.jpg");
    row("parent steps in the pattern", { "Pattern=../../[Filename].[Extension]" }, 5,
        ".._.._img_0001.jpg");
    row("slash from the replacement",
        { "SearchReplace=1", "SearchText=-", "ReplaceText=/", "SourceBaseName=a-b" }, 5,
        "a_b.jpg");
    row("NUL in the base name", { "SourceBaseName=a\\0b" }, 5, "a_b.jpg");
    row("name that would be a dot",
        { "Pattern=", "AutoCounter=0", "Extension=" }, 5, "_");
    row("name that would be two dots",
        { "Pattern=..", "AutoCounter=0", "Extension=" }, 5, "__");
    row("name that would be two dots after replace",
        { "SearchReplace=1", "SearchText=img_0001", "ReplaceText=.", "Extension=" }, 5, "__");
    row("name that would be empty", { "Pattern=[[", "AutoCounter=0" }, 5, "_");
    row("leading dot kept", { "Pattern=.hidden [Filename].[Extension]" }, 5,
        ".hidden img_0001.jpg");
}

void TestRenameSettings::generateName()
{
    QFETCH(QStringList, fields);
    QFETCH(int, photoCount);
    QFETCH(QString, expected);

    SRenameSettings n = BaseRecord();
    for (const QString& field : fields) {
        const int eq = field.indexOf('=');
        QString value = field.mid(eq + 1);
        value.replace("%FILE%", m_datedFile);
        value.replace("\\0", QString(QChar(0)));
        Apply(n, field.left(eq), value);
    }
    n.GenerateName(photoCount);
    QCOMPARE(n.Result, expected);
}

void TestRenameSettings::presetResetsOptions()
{
    SRenameSettings n = BaseRecord();
    n.PresetPattern = 1;
    n.Pattern = "junk";
    n.CaseChange = 2;
    n.LowerCaseExtension = false;
    n.FirstNumber = 40;
    n.Step = 5;
    n.ResetPerFolder = true;
    n.Digits = 7;
    n.DateSource = 1;
    n.DateStyle = 4;
    n.TimeStyle = 1;
    n.ClockMode = 1;
    n.SearchReplace = true;
    n.SearchText = "a";
    n.ReplaceText = "b";
    n.ContinueNumbering = true;
    n.LastCounter = 9;
    n.GenerateName(3);

    QCOMPARE(n.Pattern, QString("[FolderName] [Counter].[Extension]"));
    QCOMPARE(n.WorkPattern, QString("[FolderName] [Counter].[Extension]"));
    QCOMPARE(n.CaseChange, 0);
    QVERIFY(n.LowerCaseExtension);
    QCOMPARE(n.FirstNumber, 10); // (LastCounter + 1) x Step after the reset
    QCOMPARE(n.Step, 1);
    QVERIFY(!n.ResetPerFolder);
    QCOMPARE(n.Digits, 3);
    QCOMPARE(n.DateSource, 0);
    QCOMPARE(n.DateStyle, 0);
    QCOMPARE(n.TimeStyle, 0);
    QCOMPARE(n.ClockMode, 0);
    QVERIFY(!n.SearchReplace);
    QVERIFY(n.SearchText.isEmpty());
    QVERIFY(n.ReplaceText.isEmpty());
    QCOMPARE(n.Result, QString("Trip 010.jpg"));

    // The record's own defaults differ from the preset's.
    const SRenameSettings fresh;
    QCOMPARE(fresh.Digits, 2);
    QCOMPARE(fresh.PresetPattern, 3);
    QVERIFY(fresh.AutoCounter);
    QCOMPARE(fresh.LastCounter, 1);
}

void TestRenameSettings::currentDateSource()
{
    SRenameSettings n = BaseRecord();
    n.DateSource = 1;
    n.DateStyle = 10;
    n.ClockMode = 1;
    n.TimeStyle = 1;
    const QDateTime now(QDate(2031, 11, 22), QTime(8, 9, 10));
    QCOMPARE(FormatRenameDateTime(n, now), QString("2031-11-22 08-09-10"));

    // Through the record, the text is the clock's, never the photo's.
    n.ClockMode = 2;
    const QString before = QDate::currentDate().toString("yyyy-MM-dd");
    const QString text = n.FormatDateTime();
    const QString after = QDate::currentDate().toString("yyyy-MM-dd");
    QVERIFY2(text == before || text == after, qPrintable(text));
}

void TestRenameSettings::customPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("custom");
    QTest::newRow("default") << "[Filename].[Extension]" << false;
    QTest::newRow("other case") << "[filename].[extension]" << true;
    QTest::newRow("counter") << "[Filename] [Counter].[Extension]" << true;
    QTest::newRow("empty") << "" << true;
}

void TestRenameSettings::customPattern()
{
    QFETCH(QString, pattern);
    QFETCH(bool, custom);
    QCOMPARE(IsCustomRenamePattern(pattern), custom);
}

void TestRenameSettings::needsPhotoDate_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("dateSource");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("needed");
    QTest::newRow("own pattern with date") << 3 << 0 << "[DateTime] [Filename]" << true;
    QTest::newRow("own pattern, lower case") << 3 << 0 << "[datetime]" << true;
    QTest::newRow("own pattern, current date") << 3 << 1 << "[DateTime]" << false;
    QTest::newRow("own pattern without date") << 3 << 0 << "[Filename] [Counter]" << false;
    QTest::newRow("default preset") << 0 << 0 << "[DateTime]" << false;
    QTest::newRow("folder preset") << 1 << 0 << "[DateTime]" << false;
    QTest::newRow("date preset") << 2 << 1 << "[Filename]" << true;
    QTest::newRow("unknown preset resets the source") << 7 << 1 << "[DateTime]" << true;
}

void TestRenameSettings::needsPhotoDate()
{
    // When the date is not needed, the name must not depend on it: that is what allows the
    // batch to skip reading it.
    QFETCH(int, preset);
    QFETCH(int, dateSource);
    QFETCH(QString, pattern);
    QFETCH(bool, needed);
    SRenameSettings naming;
    naming.PresetPattern = preset;
    naming.DateSource = dateSource;
    naming.Pattern = pattern;
    naming.SourcePath = MISSING;
    naming.SourceBaseName = QStringLiteral("img_0001");
    naming.Extension = QStringLiteral("jpg");
    QCOMPARE(naming.NeedsPhotoDate(), needed);

    if (preset == 3 && dateSource != 0)
        return; // the current date: two runs may fall on either side of a clock tick
    SRenameSettings dated = naming;
    dated.PhotoDate = QStringLiteral("2001:02:03 04:05:06");
    naming.GenerateName(5);
    dated.GenerateName(5);
    QCOMPARE(naming.Result != dated.Result, needed);
}

QTEST_GUILESS_MAIN(TestRenameSettings)
#include "tst_renamesettings.moc"
