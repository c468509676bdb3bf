#include "tst_scripts_support.h"

#include <QTemporaryDir>

#include <sys/stat.h>

using namespace ScriptsTest;

// A file that cannot be loaded returns false and leaves the open project exactly as it was.
class TestScriptsMalformed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase() { tearDownAll(); }

    void leavesProjectUnchanged_data();
    void leavesProjectUnchanged();
    void missingFileLeavesProjectUnchanged();
    void boundedBeforeParsing_data();
    void boundedBeforeParsing();
    void scriptOfManyPhotosLoads();

private:
    QTemporaryDir m_dir;
    QByteArray m_script;   // a complete script of another project
};

void TestScriptsMalformed::initTestCase()
{
    setUpCatalogues();
    resetProject();
    fillFullProject();
    CUserProfile::GetInstance()->Step2.CounterStart = 1234;
    const QString path = m_dir.filePath(QStringLiteral("other.gls"));
    QVERIFY(CScripts(path).Save(CScripts::TypeScript));
    m_script = readAll(path);
    QVERIFY(m_script.size() > 1000);
}

void TestScriptsMalformed::init()
{
    resetProject();
    QStringList refused;
    CListImages::GetInstance()->AddImage(QStringLiteral("/mine/a.jpg"), refused);
    CListFilters::GetInstance()->AddFilter(makeFilter(FilterId::Crop, true, {15, 15, 70, 70}, {}));
    CUserProfile& p = *CUserProfile::GetInstance();
    p.Step2.CounterStart = 7;
    p.Step2.FilenameFormat = QStringLiteral("mine");
    p.Output.FTPHost = QStringLiteral("mine.example");
    p.Quality = 42;
}

void TestScriptsMalformed::leavesProjectUnchanged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray decl = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
    const QByteArray props = "<Properties Class=\"Rename\"><Property Name=\"CounterStart\">99</Property></Properties>"
                             "<Properties Class=\"Monitor\"><Property Name=\"Id\">x</Property></Properties>"
                             "<Filters><Filter Id=\"5070\"/></Filters>";

    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("not xml") << QByteArray("just some text\n");
    QTest::newRow("truncated") << m_script.left(m_script.size() / 2);
    QTest::newRow("truncated at end") << m_script.left(m_script.size() - 4);
    QTest::newRow("mismatched tags") << QByteArray(decl + "<Script Version=\"1\"><Images></Filters></Script>");
    QTest::newRow("control character") << QByteArray(decl + "<Script Version=\"1\"><Images/>" + props
                                                     + "<Properties Class=\"Rename\"><Property Name=\"FilenameFormat\">a\x01</Property></Properties></Script>");
    QTest::newRow("wrong root") << QByteArray(decl + "<Settings Version=\"1\"><Images/>" + props + "</Settings>");
    QTest::newRow("wrong root version 2") << QByteArray(decl + "<Photos Version=\"2\">" + props + "</Photos>");
    QTest::newRow("script without images") << QByteArray(decl + "<Script Version=\"1\" Mode=\"Silent\">" + props + "</Script>");
    QTest::newRow("script with two images") << QByteArray(decl + "<Script Version=\"2\" Mode=\"Silent\"><Images/>" + props
                                                          + "<Images><Image Path=\"/x.jpg\"/></Images></Script>");
    QTest::newRow("nested second images") << QByteArray(decl + "<Script Version=\"1\"><Images><Images/></Images>" + props + "</Script>");
    QTest::newRow("project without images") << QByteArray(decl + "<Project Version=\"1\">" + props + "</Project>");
    QTest::newRow("utf-16 bytes") << QByteArray("\xFF\xFE<\0S\0", 6);
    // 0.7 MB that kept the tree parser busy for 87 s.
    QTest::newRow("100,000 nested elements") << QByteArray(decl + "<Script Version=\"1\"><Images/>" + props
                                                           + QByteArray("<a>").repeated(100000)
                                                           + QByteArray("</a>").repeated(100000) + "</Script>");
}

void TestScriptsMalformed::leavesProjectUnchanged()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(QStringLiteral("bad.gls"));
    QVERIFY(writeAll(path, bytes));
    const SScriptContents before = snapshot();
    const bool silent = CUserProfile::GetInstance()->Silent;

    CScripts scripts(path);
    scripts.ProfileName = QStringLiteral("open profile");
    int warnings = -1;
    QVERIFY(!load(path, &warnings, &scripts));

    compareProjects(snapshot(), before);
    QCOMPARE(CUserProfile::GetInstance()->Silent, silent);
    QCOMPARE(CUserProfile::GetInstance()->MonitorMode, false);
    QCOMPARE(CUserProfile::GetInstance()->Monitor.Id, QString());
    QCOMPARE(scripts.ProfileName, QStringLiteral("open profile"));
    QCOMPARE(warnings, 0);
}

void TestScriptsMalformed::missingFileLeavesProjectUnchanged()
{
    const SScriptContents before = snapshot();
    QVERIFY(!load(m_dir.filePath(QStringLiteral("missing.glf"))));
    QVERIFY(!load(m_dir.path()));   // a folder
    compareProjects(snapshot(), before);
}

void TestScriptsMalformed::boundedBeforeParsing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << "fifo" << "not a regular file";
    QTest::newRow("link to a FIFO") << "link" << "not a regular file";
    QTest::newRow("device") << "device" << "not a regular file";
    QTest::newRow("65 MB") << "huge" << "larger than 64 MB";
    QTest::newRow("nested 33 deep") << "deep" << "nested more than 32 deep";
}

// Refused at once, with the reason, and nothing waits on a file that never ends.
void TestScriptsMalformed::boundedBeforeParsing()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("job.gls"));
    if (kind == QLatin1String("fifo") || kind == QLatin1String("link")) {
        const QString fifo = dir.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (kind == QLatin1String("fifo"))
            path = fifo;
        else
            QVERIFY(QFile::link(fifo, path));
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("huge")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize((qint64(65) << 20)));   // sparse: takes no disk
    } else {
        // The root and 31 elements inside it are 32 deep, within the bounds; one more is not.
        const auto nested = [](int n) {
            return "<?xml version=\"1.0\"?>\n<Script Version=\"1\"><Images/>" + QByteArray("<a>").repeated(n)
                   + QByteArray("</a>").repeated(n) + "</Script>";
        };
        QVERIFY(writeAll(path, nested(31)));
        CScripts within(path);
        QVERIFY2(within.Load(), qPrintable(within.LoadError));
        QVERIFY(writeAll(path, nested(32)));
    }
    const SScriptContents before = snapshot();
    CScripts scripts(path);
    QVERIFY(!scripts.Load());
    QVERIFY2(scripts.LoadError.contains(reason), qPrintable(scripts.LoadError));
    compareProjects(snapshot(), before);
}

// Real scripts of many photos still load, in order, without their duplicates.
void TestScriptsMalformed::scriptOfManyPhotosLoads()
{
    QByteArray images;
    for (int i = 0; i < 20000; ++i)
        images += "<Image Path=\"/photos/2024/trip/IMG_" + QByteArray::number(i) + ".jpg\" />\n";
    images += "<Image Path=\"/photos/2024/trip/IMG_7.jpg\" />\n<Image Path=\"/photos/notes.txt\" />\n";
    const QString path = m_dir.filePath(QStringLiteral("many.gls"));
    QVERIFY(writeAll(path, "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Script Version=\"1\">\n<Images>\n"
                               + images + "</Images>\n</Script>\n"));
    CScripts scripts(path);
    QVERIFY2(scripts.Load(), qPrintable(scripts.LoadError));
    const QList<SImageRecord>& list = CListImages::GetInstance()->Images;
    QCOMPARE(list.size(), 20000);
    QCOMPARE(list.at(12345).Path, QStringLiteral("/photos/2024/trip/IMG_12345.jpg"));
    QCOMPARE(list.at(12345).ListIndex, 12345);
    QCOMPARE(scripts.RejectedImages, QStringList{QStringLiteral("/photos/notes.txt")});
}

QTEST_GUILESS_MAIN(TestScriptsMalformed)
#include "tst_scripts_malformed.moc"
