#include "app/VersionsHtml.h"

#include <QtTest>

namespace {

SVersionInfo V(const QString& name, int revision, const QString& description = QString())
{
    SVersionInfo v;
    v.Name = name;
    v.Revision = QString::number(revision);
    v.Date = QStringLiteral("2024-0%1-01").arg(revision % 9 + 1);
    v.Description = description;
    return v;
}

VersionsHtml::STexts Texts()
{
    return {QStringLiteral("NEWER"), QStringLiteral("NOTE\nline"), QStringLiteral("LATEST\r\nback later"),
            QStringLiteral("INSTALLED")};
}

const QString LinkStyle = QStringLiteral("\"  style=\"text-decoration: none\" >learn more</a>)");

}

class TestVersionsHtml : public QObject
{
    Q_OBJECT

private slots:
    void listsVersionsDownToTheInstalledOne_data();
    void listsVersionsDownToTheInstalledOne();
    void upToDateHeader();
    void escapesEveryTextOfTheReply();
    void bulletLists_data();
    void bulletLists();
    void learnMoreLinks_data();
    void learnMoreLinks();
};

void TestVersionsHtml::listsVersionsDownToTheInstalledOne_data()
{
    QTest::addColumn<QList<int>>("revisions");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<bool>("newer");
    QTest::newRow("49 48 47 46") << QList<int>{49, 48, 47, 46} << QStringList{"v49", "v48", "v47"} << true;
    QTest::newRow("49 45 48: stops below the installed one") << QList<int>{49, 45, 48} << QStringList{"v49"} << true;
    QTest::newRow("47 first: up to date") << QList<int>{47, 46} << QStringList{} << false;
    QTest::newRow("older first") << QList<int>{46, 49} << QStringList{} << false;
    QTest::newRow("nothing") << QList<int>{} << QStringList{} << false;
}

void TestVersionsHtml::listsVersionsDownToTheInstalledOne()
{
    QFETCH(QList<int>, revisions);
    QFETCH(QStringList, listed);
    QFETCH(bool, newer);

    QList<SVersionInfo> versions;
    for (int r : revisions)
        versions.append(V(QStringLiteral("v%1").arg(r), r, QStringLiteral("\n* notes of %1\n").arg(r)));
    const VersionsHtml::SResult result = VersionsHtml::Build(versions, Texts());
    QCOMPARE(result.NewerFound, newer);
    for (int r : revisions) {
        const QString heading = QStringLiteral("<b>Version v%1 (").arg(r);
        QCOMPARE(result.Body.contains(heading), listed.contains(QStringLiteral("v%1").arg(r)));
    }
    if (newer) {
        QVERIFY(result.Header.startsWith(QStringLiteral("NEWER\r<br>\r<br>NOTE<br>line\r<br>\r<br>")));
        QVERIFY(result.Header.endsWith(QStringLiteral("<br>")));
        // The installed version carries its note instead of release notes.
        QCOMPARE(result.Body.contains(QStringLiteral("INSTALLED")), listed.contains(QStringLiteral("v47")));
        QVERIFY(!result.Body.contains(QStringLiteral("notes of 47")));
        QVERIFY(result.Body.contains(QStringLiteral("notes of 49")));
    }
}

void TestVersionsHtml::upToDateHeader()
{
    const VersionsHtml::SResult result = VersionsHtml::Build({V(QStringLiteral("4.7"), 47)}, Texts());
    QCOMPARE(result.Header, QStringLiteral("LATEST\r<br>back later\r<br><br>"));
    QVERIFY(result.Body.isEmpty());
}

void TestVersionsHtml::escapesEveryTextOfTheReply()
{
    SVersionInfo hostile = V(QStringLiteral("<script>alert(1)</script><b>4.9"), 49,
                             QStringLiteral("\n* <img src=x onerror=alert(1)> & more\n* a \\n break"));
    hostile.Date = QStringLiteral("<i>today</i>");
    const VersionsHtml::SResult result = VersionsHtml::Build({hostile}, Texts());
    QVERIFY(result.Body.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;&lt;b&gt;4.9")));
    QVERIFY(result.Body.contains(QStringLiteral("(&lt;i&gt;today&lt;/i&gt;)")));
    QVERIFY(result.Body.contains(QStringLiteral("&lt;img src=x onerror=alert(1)&gt; &amp; more")));
    QVERIFY(!result.Body.contains(QStringLiteral("<script")));
    QVERIFY(!result.Body.contains(QStringLiteral("<img")));
    QVERIFY(!result.Body.contains(QStringLiteral("<i>")));
    // Backslash-n sequences of the reply are dropped from the block.
    QVERIFY(!result.Body.contains(QStringLiteral("\\n")));
}

void TestVersionsHtml::bulletLists_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("breakBefore");

    QTest::newRow("two items on their own lines")
        << "\n* one\n* two\n" << " <ul>  </li><li>  one </li><li>  two </li></ul><br>" << false;
    QTest::newRow("tabs before the stars") << "\n\t* one\n\t* two"
                                           << " <ul>  </li><li>  one </li><li>  two<br>" << false;
    QTest::newRow("a plain line closes the list, the next item opens one")
        << "\n* a\nplain\n* b\n" << " <ul>  </li><li>  a </li></ul>plain <ul><li>  b </li></ul><br>" << false;
    QTest::newRow("star right after the start tag stays text") << "* first" << " <ul> * first<br>" << false;
    QTest::newRow("plain text gets a break before it") << "Bug fixes" << " <ul> Bug fixes<br>" << true;
    QTest::newRow("item with an address")
        << "\n* New look http://a.b/c here\n"
        << " <ul>  </li><li>  New look (<a href =\"http://a.b/c" + LinkStyle + " here </li></ul><br>" << false;
}

void TestVersionsHtml::bulletLists()
{
    QFETCH(QString, description);
    QFETCH(QString, html);
    QFETCH(bool, breakBefore);
    bool needsBreak = !breakBefore;
    QCOMPARE(VersionsHtml::FormatBulletList(description, &needsBreak), html);
    QCOMPARE(needsBreak, breakBefore);
}

void TestVersionsHtml::learnMoreLinks_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("html");

    QTest::newRow("address in the text")
        << "text http://a.b/c more" << "text (<a href =\"http://a.b/c" + LinkStyle + " more";
    QTest::newRow("https keeps its scheme")
        << "see https://a.b/x now" << "see (<a href =\"https://a.b/x" + LinkStyle + " now";
    QTest::newRow("address at the end") << "at http://a.b" << "at (<a href =\"http://a.b" + LinkStyle;
    QTest::newRow("every address is linked")
        << "a http://x.y/1 b https://x.y/2 c"
        << "a (<a href =\"http://x.y/1" + LinkStyle + " b (<a href =\"https://x.y/2" + LinkStyle + " c";
    QTest::newRow("escaped ampersand stays escaped in the attribute")
        << "get http://a.b/?x=1&amp;y=2 now" << "get (<a href =\"http://a.b/?x=1&amp;y=2" + LinkStyle + " now";
    QTest::newRow("a quote cannot leave the attribute")
        << "x http://a.b/&quot;onclick=&quot;evil()" << "x http://a.b/&quot;onclick=&quot;evil()";
    QTest::newRow("scheme without an address") << "just http:// here" << "just http:// here";
    QTest::newRow("other schemes stay text") << "run javascript:alert(1) ftp://a.b" << "run javascript:alert(1) ftp://a.b";
}

void TestVersionsHtml::learnMoreLinks()
{
    QFETCH(QString, item);
    QFETCH(QString, html);
    QCOMPARE(VersionsHtml::FormatLearnMoreLink(item), html);
}

QTEST_APPLESS_MAIN(TestVersionsHtml)
#include "tst_versionshtml.moc"
