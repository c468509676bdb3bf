#include "app/VersionsReader.h"

#include <QtTest>

class TestVersionsReader : public QObject
{
    Q_OBJECT

private slots:
    void readsEntries();
    void downloadAddressesByOs_data();
    void downloadAddressesByOs();
    void fieldValues_data();
    void fieldValues();
    void damagedReplies_data();
    void damagedReplies();
    void revisionNumbers_data();
    void revisionNumbers();
};

void TestVersionsReader::readsEntries()
{
    const SVersionsReply reply = ReadVersions(
        "<?xml version=\"1.0\"?>\n<Versions>\n"
        "  <Version>\n    <Name>4.9</Name>\n    <Revision>49</Revision>\n    <Date>2024-05-01</Date>\n"
        "    <Description>\n* Faster\n* Smaller</Description>\n"
        "    <Url OS=\"Win\">https://example.org/win.exe</Url>\n    <Url OS=\"Linux\">https://example.org/linux</Url>\n"
        "  </Version>\n"
        "  <Version><Name>4.8</Name><Revision>48</Revision></Version>\n"
        "</Versions>\n");
    QVERIFY(reply.SawStartElement);
    QCOMPARE(reply.Versions.size(), 2);
    const SVersionInfo& first = reply.Versions[0];
    QCOMPARE(first.Name, QStringLiteral("4.9"));
    QCOMPARE(first.Revision, QStringLiteral("49"));
    QCOMPARE(first.Date, QStringLiteral("2024-05-01"));
    QCOMPARE(first.Description, QStringLiteral("\n* Faster\n* Smaller"));
    QCOMPARE(first.UrlWin, QStringLiteral("https://example.org/win.exe"));
    QCOMPARE(first.UrlOther, QStringLiteral("https://example.org/linux"));
    QCOMPARE(reply.Versions[1].Name, QStringLiteral("4.8"));
    QCOMPARE(reply.Versions[1].Date, QString());
}

void TestVersionsReader::downloadAddressesByOs_data()
{
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<QString>("win");
    QTest::addColumn<QString>("other");
    QTest::newRow("Windows") << QByteArray("<Url OS=\"Win\">w</Url>") << "w" << "";
    QTest::newRow("another system") << QByteArray("<Url OS=\"Mac\">m</Url>") << "" << "m";
    QTest::newRow("no system: both") << QByteArray("<Url>a</Url>") << "a" << "a";
    QTest::newRow("empty system: both") << QByteArray("<Url OS=\"\">a</Url>") << "a" << "a";
    QTest::newRow("OS is case-sensitive") << QByteArray("<Url OS=\"win\">x</Url>") << "" << "x";
}

void TestVersionsReader::downloadAddressesByOs()
{
    QFETCH(QByteArray, url);
    QFETCH(QString, win);
    QFETCH(QString, other);
    const SVersionsReply reply = ReadVersions("<Versions><Version>" + url + "</Version></Versions>");
    QCOMPARE(reply.Versions.size(), 1);
    QCOMPARE(reply.Versions[0].UrlWin, win);
    QCOMPARE(reply.Versions[0].UrlOther, other);
}

void TestVersionsReader::fieldValues_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("name");
    QTest::newRow("later value wins") << QByteArray("<Name>a</Name><Name>b</Name>") << "b";
    QTest::newRow("empty element") << QByteArray("<Name/>") << "";
    QTest::newRow("text kept as it is") << QByteArray("<Name>  4.9 beta </Name>") << "  4.9 beta ";
    QTest::newRow("entities resolved") << QByteArray("<Name>a &amp; &lt;b&gt;</Name>") << "a & <b>";
    QTest::newRow("markup inside gives its text") << QByteArray("<Name>x<b>y</b>z</Name>") << "xyz";
    QTest::newRow("whitespace between elements") << QByteArray("\n  <Date>d</Date>\n  <Name>n</Name>\n") << "n";
    QTest::newRow("unknown elements passed over") << QByteArray("<Extra><Name>inner</Name></Extra><Name>n</Name>") << "n";
}

void TestVersionsReader::fieldValues()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, name);
    const SVersionsReply reply = ReadVersions("<Versions><Version>" + entry + "</Version></Versions>");
    QCOMPARE(reply.Versions.size(), 1);
    QCOMPARE(reply.Versions[0].Name, name);
}

void TestVersionsReader::damagedReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("sawStart");
    QTest::addColumn<int>("entries");
    QTest::newRow("empty") << QByteArray() << false << 0;
    QTest::newRow("plain text") << QByteArray("Service unavailable") << false << 0;
    QTest::newRow("HTML page") << QByteArray("<html><body><p>Login required<br></body></html>") << true << 0;
    QTest::newRow("no Version entry") << QByteArray("<Versions></Versions>") << true << 0;
    QTest::newRow("cut inside the first entry") << QByteArray("<Versions><Version><Name>4.9</Na") << true << 0;
    QTest::newRow("cut inside the second entry")
        << QByteArray("<Versions><Version><Name>4.9</Name></Version><Version><Name>4.8") << true << 1;
    QTest::newRow("garbage after a good entry")
        << QByteArray("<Versions><Version><Name>4.9</Name></Version>\x01\x02<<<") << true << 1;
}

void TestVersionsReader::damagedReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, sawStart);
    QFETCH(int, entries);
    const SVersionsReply read = ReadVersions(reply);
    QCOMPARE(read.SawStartElement, sawStart);
    QCOMPARE(read.Versions.size(), entries);
}

void TestVersionsReader::revisionNumbers_data()
{
    QTest::addColumn<QString>("revision");
    QTest::addColumn<int>("number");
    QTest::newRow("number") << "49" << 49;
    QTest::newRow("not a number") << "forty" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("blanks around") << " 48\n" << 48;
}

void TestVersionsReader::revisionNumbers()
{
    QFETCH(QString, revision);
    QFETCH(int, number);
    SVersionInfo version;
    version.Revision = revision;
    QCOMPARE(RevisionNumber(version), number);
}

QTEST_APPLESS_MAIN(TestVersionsReader)
#include "tst_versionsreader.moc"
