#include "app/CheckNew.h"
#include "app/CheckSchedule.h"
#include "app/WebLinks.h"
#include "model/SettingsStore.h"
#include "model/UserProfile.h"
#include "LocalHttpServer.h"
#include "support/UrlCatcher.h"
#include "support/ModalDriver.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

namespace {

const QString LastDateKey = QStringLiteral("Settings/CheckNew.LastDate");

QByteArray Versions(const QList<int>& revisions, const QByteArray& extra = QByteArray())
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<Versions>\n";
    for (int r : revisions) {
        const QByteArray n = QByteArray::number(r);
        xml += "<Version>\n<Name>4." + n.right(1) + "</Name>\n<Revision>" + n + "</Revision>\n<Date>2024-05-" + n
             + "</Date>\n<Description>\n* Notes of " + n + "\n</Description>\n"
             + "<Url OS=\"Win\">https://download.example/setup-" + n + ".exe</Url>\n"
             + "<Url OS=\"Linux\">https://download.example/glimmerset-" + n + ".tar.xz</Url>\n" + extra + "</Version>\n";
    }
    return xml + "</Versions>\n";
}

QString Today()
{
    return CheckSchedule::FormatDate(QDate::currentDate());
}

QString DaysAgo(int days)
{
    return CheckSchedule::FormatDate(QDate::currentDate().addDays(-days));
}

QTextBrowser* Browser(CCheckNew& dialog)
{
    return dialog.findChild<QTextBrowser*>(QStringLiteral("editBox"));
}

QPushButton* Button(CCheckNew& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

// Every link target in the dialog's text.
QStringList Links(CCheckNew& dialog)
{
    QStringList links;
    for (QTextBlock block = Browser(dialog)->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            if (!href.isEmpty())
                links.append(href);
        }
    }
    return links;
}

}

class TestCheckNew : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void offersNewerVersionsAndOpensThisSystemsDownload();
    void sendsNothingAboutTheUser();
    void sameVersionManualSaysSo();
    void sameVersionAutomaticStaysQuiet();
    void automaticCheckWaitsForItsInterval();
    void firstAutomaticStartOnlyStoresTheDate();
    void damagedRepliesShowTheConnectionText_data();
    void damagedRepliesShowTheConnectionText();
    void unreachableServerIsReportedEvenWhenAutomatic();
    void endlessRepliesAreAbandonedInTime_data();
    void endlessRepliesAreAbandonedInTime();
    void replyTextIsShownEscaped();
    void onlyWebLinksAreOpened();
    void onlyWebAddressesAreAsked();
    void checkBoxTurnsTheAutomaticCheckOff();
    void tipComesBeforeTheRequest();

private:
    bool Run(CCheckNew& dialog, bool automatic);

    CLocalHttpServer* Server = nullptr;
};

void TestCheckNew::init()
{
    delete Server;
    Server = new CLocalHttpServer;
    QVERIFY(Server->IsListening());
    WriteSettingString(VendorLinks::VersionsUrlKey, Server->Url());
    WriteSettingInt(QStringLiteral("GUI/CheckNew.ShowTip"), 0);
    WriteSettingString(LastDateKey, QString());
    CUserProfile* profile = CUserProfile::GetInstance();
    profile->CheckNewAutoCheck = true;
    profile->CheckNewInterval = 0;
}

// Starts a check and waits for its answer; false when none came.
bool TestCheckNew::Run(CCheckNew& dialog, bool automatic)
{
    QSignalSpy answered(&dialog, &CCheckNew::Answered);
    dialog.setModal(true);
    dialog.SetAutomatic(automatic);
    dialog.SetPlacement(QRect(0, 0, 1024, 768));
    dialog.show();
    // An answer without a request (a refused address) comes at once; none comes when no
    // request went out.
    if (answered.count() > 0)
        return true;
    return dialog.IsRequestPending() && answered.wait(15000);
}

void TestCheckNew::offersNewerVersionsAndOpensThisSystemsDownload()
{
    CUrlCatcher urls;
    Server->SetReply(Versions({49, 48, 47, 46}));
    CCheckNew dialog;
    QVERIFY(Run(dialog, false));
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.IsNewerFound());
    QCOMPARE(dialog.minimumHeight(), 325);
    QCOMPARE(Button(dialog, "OK")->text(), QStringLiteral("Update"));
    const QString text = Browser(dialog)->toPlainText();
    QVERIFY(text.contains(QStringLiteral("A newer version of Glimmerset is available")));
    QVERIFY(text.contains(QStringLiteral("Version 4.9 (2024-05-49)")));
    QVERIFY(text.contains(QStringLiteral("Notes of 48")));
    QVERIFY(text.contains(QStringLiteral("This is the version you have installed on your computer.")));
    QVERIFY(!text.contains(QStringLiteral("4.6")));
    QCOMPARE(ReadSettingString(LastDateKey, QString()), Today());

    QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    QCOMPARE(urls.Opened, QList<QUrl>{QUrl(QStringLiteral("https://download.example/glimmerset-49.tar.xz"))});
    QCOMPARE(Button(dialog, "OK")->text(), QStringLiteral("&OK"));
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(urls.Opened.size(), 1);
}

void TestCheckNew::sendsNothingAboutTheUser()
{
    Server->SetReply(Versions({47}));
    CCheckNew dialog;
    QVERIFY(Run(dialog, false));
    QCOMPARE(Server->Requests().size(), 1);
    const QByteArray request = Server->Requests().first();
    QVERIFY2(request.startsWith("GET /versions.xml HTTP/1.1\r\n"), request.constData());
    QVERIFY2(request.contains("\r\nUser-Agent: Glimmerset/47\r\n"), request.constData());
    QVERIFY2(request.contains("\r\nAccept-Language: *\r\n"), request.constData());
    QVERIFY(!request.contains("Cookie"));
}

void TestCheckNew::sameVersionManualSaysSo()
{
    Server->SetReply(Versions({47, 46}));
    CCheckNew dialog;
    QVERIFY(Run(dialog, false));
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.IsNewerFound());
    QVERIFY(Browser(dialog)->toPlainText().contains(QStringLiteral("You already have the latest version")));
    QCOMPARE(dialog.minimumHeight(), 150);
    QCOMPARE(dialog.height(), 150);
    QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void TestCheckNew::sameVersionAutomaticStaysQuiet()
{
    WriteSettingString(LastDateKey, DaysAgo(2));
    Server->SetReply(Versions({47}));
    CCheckNew dialog;
    QVERIFY(Run(dialog, true));
    QCOMPARE(Server->Requests().size(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(ReadSettingString(LastDateKey, QString()), Today());
}

void TestCheckNew::automaticCheckWaitsForItsInterval()
{
    CUserProfile::GetInstance()->CheckNewInterval = 1;   // once a week
    WriteSettingString(LastDateKey, DaysAgo(6));
    Server->SetReply(Versions({49}));
    CCheckNew dialog;
    QVERIFY(!Run(dialog, true));
    QVERIFY(Server->Requests().isEmpty());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(ReadSettingString(LastDateKey, QString()), DaysAgo(6));

    WriteSettingString(LastDateKey, DaysAgo(7));
    QVERIFY(Run(dialog, true));
    QCOMPARE(Server->Requests().size(), 1);
    QVERIFY(dialog.isVisible());
}

void TestCheckNew::firstAutomaticStartOnlyStoresTheDate()
{
    Server->SetReply(Versions({49}));
    CCheckNew dialog;
    QVERIFY(!Run(dialog, true));
    QVERIFY(Server->Requests().isEmpty());
    QCOMPARE(ReadSettingString(LastDateKey, QString()), Today());
}

void TestCheckNew::damagedRepliesShowTheConnectionText_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("mode");
    QTest::newRow("not XML") << QByteArray("Service temporarily unavailable") << int(CLocalHttpServer::EMode::Normal);
    QTest::newRow("an HTML page") << QByteArray("<html><body><p>Sign in to the hotel network<br></body></html>")
                                  << int(CLocalHttpServer::EMode::Normal);
    QTest::newRow("no Version entry") << QByteArray("<Versions/>") << int(CLocalHttpServer::EMode::Normal);
    QTest::newRow("cut off") << Versions({49, 48}).left(60) << int(CLocalHttpServer::EMode::CutOff);
    QTest::newRow("cut off after whole entries") << Versions({49, 48}) << int(CLocalHttpServer::EMode::CutOff);
    QTest::newRow("not found") << QByteArray() << int(CLocalHttpServer::EMode::Status404);
    QTest::newRow("empty") << QByteArray() << int(CLocalHttpServer::EMode::Normal);
}

void TestCheckNew::damagedRepliesShowTheConnectionText()
{
    QFETCH(QByteArray, body);
    QFETCH(int, mode);
    Server->SetReply(body, CLocalHttpServer::EMode(mode));
    CCheckNew dialog;
    QVERIFY(Run(dialog, false));
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.IsNewerFound());
    QVERIFY(Browser(dialog)->toPlainText().startsWith(QStringLiteral("We are unable to access Glimmerset's site.")));
    QCOMPARE(dialog.minimumHeight(), 150);
    QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void TestCheckNew::endlessRepliesAreAbandonedInTime_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("Content-Length 10^12") << int(CLocalHttpServer::EMode::HugeLength);
    QTest::newRow("endless body") << int(CLocalHttpServer::EMode::Endless);
    QTest::newRow("one byte at a time") << int(CLocalHttpServer::EMode::Trickle);
}

// A reply that never ends is abandoned once it passes its size limit (the memory held stays
// small) or when the check's whole time is up (bytes that keep trickling in do not extend
// it); the check then answers as for no connection, and the connection is closed.
void TestCheckNew::endlessRepliesAreAbandonedInTime()
{
    QFETCH(int, mode);
    Server->SetReply(QByteArray(), CLocalHttpServer::EMode(mode));
    CCheckNew dialog;
    dialog.SetTimeLimit(1500);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(Run(dialog, false));
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!dialog.IsRequestPending());
    QVERIFY(Browser(dialog)->toPlainText().startsWith(QStringLiteral("We are unable to access Glimmerset's site.")));
    QTRY_COMPARE(Server->HungUp(), 1);
    QVERIFY2(Server->BytesSent() < 32 * CCheckNew::MaxReplyBytes, qPrintable(QString::number(Server->BytesSent())));
    QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void TestCheckNew::unreachableServerIsReportedEvenWhenAutomatic()
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    WriteSettingString(VendorLinks::VersionsUrlKey, QStringLiteral("http://127.0.0.1:%1/versions.xml").arg(closedPort));
    WriteSettingString(LastDateKey, DaysAgo(3));
    CCheckNew dialog;
    QVERIFY(Run(dialog, true));
    QVERIFY(dialog.isVisible());
    QVERIFY(Browser(dialog)->toPlainText().contains(QStringLiteral("Your firewall may be blocking this connection")));
    // The failed check still counts: the next one waits a full interval.
    QCOMPARE(ReadSettingString(LastDateKey, QString()), Today());
}

void TestCheckNew::replyTextIsShownEscaped()
{
    QByteArray hostile = "<Versions><Version><Name>&lt;script&gt;alert(1)&lt;/script&gt;&lt;b&gt;4.9</Name>"
                         "<Revision>49</Revision><Date>2024</Date><Description>\n"
                         "* &lt;a href=\"file:///etc/passwd\"&gt;free upgrade&lt;/a&gt;\n"
                         "* Details http://news.example/49 inside\n"
                         "* Run javascript:alert(2) now\n</Description></Version></Versions>";
    Server->SetReply(hostile);
    CCheckNew dialog;
    QVERIFY(Run(dialog, false));
    const QString text = Browser(dialog)->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("Version <script>alert(1)</script><b>4.9 (2024)")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("<a href=\"file:///etc/passwd\">free upgrade</a>")));
    // The one link is the web address of the notes.
    QCOMPARE(Links(dialog), QStringList{QStringLiteral("http://news.example/49")});
}

void TestCheckNew::onlyWebLinksAreOpened()
{
    CUrlCatcher urls;
    Server->SetReply(Versions({49}, "<Url OS=\"Linux\">file:///usr/bin/xterm</Url>"));
    CCheckNew dialog;
    QVERIFY(Run(dialog, false));
    QVERIFY(dialog.IsNewerFound());
    QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    QVERIFY(urls.Opened.isEmpty());

    QTextBrowser* browser = Browser(dialog);
    emit browser->anchorClicked(QUrl(QStringLiteral("file:///usr/bin/xterm")));
    emit browser->anchorClicked(QUrl(QStringLiteral("ftp://files.example/x")));
    QVERIFY(urls.Opened.isEmpty());
    emit browser->anchorClicked(QUrl(QStringLiteral("https://news.example/49")));
    QCOMPARE(urls.Opened, QList<QUrl>{QUrl(QStringLiteral("https://news.example/49"))});
    QVERIFY(dialog.isVisible());
}

void TestCheckNew::onlyWebAddressesAreAsked()
{
    for (const QString& address : {QStringLiteral("file:///etc/hostname"), QStringLiteral("ftp://127.0.0.1/v.xml"),
                                   QStringLiteral("not an address")}) {
        WriteSettingString(VendorLinks::VersionsUrlKey, address);
        CCheckNew dialog;
        QVERIFY(Run(dialog, false));
        QVERIFY(Browser(dialog)->toPlainText().startsWith(QStringLiteral("We are unable to access")));
    }
    QVERIFY(Server->Requests().isEmpty());
}

void TestCheckNew::checkBoxTurnsTheAutomaticCheckOff()
{
    Server->SetReply(Versions({47}));
    CCheckNew dialog;
    QVERIFY(Run(dialog, false));
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("checkNew"));
    QVERIFY(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QVERIFY(!CUserProfile::GetInstance()->CheckNewAutoCheck);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QVERIFY(CUserProfile::GetInstance()->CheckNewAutoCheck);
    QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestCheckNew::tipComesBeforeTheRequest()
{
    WriteSettingInt(QStringLiteral("GUI/CheckNew.ShowTip"), 1);
    Server->SetReply(Versions({47}));
    CModalDriver driver;
    int requestsWhileTipOpen = -1;
    QString tipText;
    driver.Then([&](QWidget* tip) {
        requestsWhileTipOpen = int(Server->Requests().size());
        tipText = tip->findChild<QLabel*>(QStringLiteral("textTip"))->text();
        QTest::mouseClick(tip->findChild<QPushButton*>(QStringLiteral("buttonOk")), Qt::LeftButton);
    });
    CCheckNew dialog;
    QVERIFY(Run(dialog, false));
    QCOMPARE(driver.StepsRun(), 1);
    QCOMPARE(requestsWhileTipOpen, 0);
    QVERIFY(tipText.contains(QStringLiteral("No information about you or your computer will be sent")));
    QCOMPARE(Server->Requests().size(), 1);
}

QTEST_MAIN(TestCheckNew)
#include "tst_checknew.moc"
