#include "app/DialogAbout.h"
#include "app/WebLinks.h"
#include "model/UserProfile.h"
#include "support/UrlCatcher.h"

#include <QLabel>
#include <QScrollArea>
#include <QtTest>

class TestDialogAbout : public QObject
{
    Q_OBJECT

private slots:
    void paragraphFollowsTheTheme_data();
    void paragraphFollowsTheTheme();
    void namesVersionLinksAndLibraries();
    void showsTheTextInItsScrollArea();
    void linksOpenInTheBrowser();
};

void TestDialogAbout::paragraphFollowsTheTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("style");
    QTest::newRow("light") << 0 << "color:gray;font-size:13px;";
    QTest::newRow("dark") << 1 << "color:white;background-color:'#212121';font-size:13px;";
    QTest::newRow("other values are light") << 5 << "color:gray;font-size:13px;";
}

void TestDialogAbout::paragraphFollowsTheTheme()
{
    QFETCH(int, theme);
    QFETCH(QString, style);
    const QString html = CDialogAbout::AboutHtml(theme);
    QVERIFY(html.startsWith(QStringLiteral("<p style=\"text-align:center;font-family:arial;") + style + "\">"));
    QVERIFY(html.endsWith(QStringLiteral("</p>")));
}

void TestDialogAbout::namesVersionLinksAndLibraries()
{
    const QString html = CDialogAbout::AboutHtml(0);
    QVERIFY(html.contains(QStringLiteral("<br/><b>Hollowbrook Glimmerset</b><br/>")));
    QVERIFY(html.contains(QStringLiteral(">") + VendorLinks::SiteName + QStringLiteral("</a><br/><br/>")));
    QVERIFY(html.contains(QStringLiteral("Version <b>4.0</b> (2023.11.01)<br/>")));
    QVERIFY(html.contains(QStringLiteral(">@facebook</a> <a ")));
    QVERIFY(html.contains(QStringLiteral(">@twitter</a><br/><br/>")));
    QVERIFY(html.contains(QStringLiteral("<b>Acknowledgements</b><br/><br/>")));
    // The libraries this build links, in order.
    qsizetype at = 0;
    for (const char* line : {"Qt framework", "ImageMagick", "LibRaw", "libexif", "curl", "OpenSSL"}) {
        const qsizetype found = html.indexOf(QLatin1String(line), at);
        QVERIFY2(found > at, line);
        at = found;
    }
    QVERIFY(!html.contains(QStringLiteral("DCraw")));
}

void TestDialogAbout::showsTheTextInItsScrollArea()
{
    CUserProfile::GetInstance()->ThemeId = 0;
    QWidget parent;
    CDialogAbout dialog(&parent);
    QCOMPARE(dialog.minimumSize(), QSize(580, 300));
    QCOMPARE(dialog.maximumSize(), QSize(580, 300));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About"));
    auto* area = dialog.findChild<QScrollArea*>(QStringLiteral("scrollArea"));
    auto* text = qobject_cast<QLabel*>(area->widget());
    QVERIFY(text);
    QCOMPARE(text->text(), CDialogAbout::AboutHtml(0));
    QVERIFY(text->openExternalLinks());
    QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("label"))->pixmap().isNull());
    QVERIFY(!dialog.windowIcon().isNull());
}

void TestDialogAbout::linksOpenInTheBrowser()
{
    CUrlCatcher urls;
    CDialogAbout dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* text = qobject_cast<QLabel*>(dialog.findChild<QScrollArea*>(QStringLiteral("scrollArea"))->widget());
    // Keyboard: focus the text, move to the first link, activate it.
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Tab);
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(urls.Opened, QList<QUrl>{QUrl(VendorLinks::Site)});
    QVERIFY(dialog.isVisible());
}

QTEST_MAIN(TestDialogAbout)
#include "tst_dialogabout.moc"
