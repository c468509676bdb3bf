// The upload page of Step 3 driven as a person does, and its connection test against real
// FTP (pyftpdlib) and SFTP (sshd) servers on 127.0.0.1 started by this test.
#include "model/SettingsStore.h"
#include "model/StatesList.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "process/UploadThread.h"
#include "process/servers/TestServers.h"
#include "step3/MainPanel3.h"
#include "support/ModalDriver.h"
#include "support/TraceCapture.h"
#include "PanelTestSupport.h"

#include <curl/curl.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString FtpUser = QStringLiteral("glimmer");
const QString FtpPassword = QStringLiteral("Pw-7ca1#Gl%x \u00e9\u00df");

QString curlText(CURLcode code)
{
    return QString::fromUtf8(curl_easy_strerror(code));
}

// Every file below `folder` holding the secret in clear or in its Base64 form.
QStringList filesHolding(const QString& folder, const QString& secret)
{
    QStringList hits;
    const QList<QByteArray> needles{secret.toUtf8(), Base64Encode(secret).toUtf8()};
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = f.readAll();
        for (const QByteArray& needle : needles) {
            if (bytes.contains(needle))
                hits << f.fileName();
        }
    }
    return hits;
}

}

class TestMainPanel3Upload : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir Home;
    QTemporaryDir FtpRoot;
    TestServers::CFtpServer Ftp;
    TestServers::CSftpServer Sftp;
    bool SftpRunning = false;
    CUserProfile* P = nullptr;
    CStatesList* States = nullptr;
    std::unique_ptr<CMainPanel3> Panel;
    std::unique_ptr<CTraceCapture> Trace;

    template <typename T>
    T* W(const char* name) const
    {
        return PanelTest::Control<T>(Panel.get(), name);
    }

    void Type(const char* edit, const QString& text)
    {
        auto* e = W<QLineEdit>(edit);
        e->setFocus();
        e->selectAll();
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            PanelTest::TypeText(e, text);
    }

    void ChooseFtp() { PanelTest::ChooseRow(W<QComboBox>("comboDestination"), 2); }

    void SetSftp(bool on)
    {
        auto* box = W<QCheckBox>("checkUseSFTP");
        if (box->isChecked() != on)
            PanelTest::ClickBox(box);
    }

    QString KnownHosts() const { return Home.path() + QStringLiteral("/.ssh/known_hosts"); }

    // Clicks the test button and waits for the answer while the window stays responsive.
    QString RunTest(int* ticksWhileWaiting = nullptr, qint64* elapsed = nullptr, qint64* clickTime = nullptr)
    {
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(50);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(W<QPushButton>("buttonTestFTPConnection"), Qt::LeftButton);
        if (clickTime)
            *clickTime = clock.elapsed();
        auto* label = W<QLabel>("labelResultTestConnection");
        const QString first = label->text();
        if (first != QStringLiteral("..."))
            return QStringLiteral("label showed '%1' after the click").arg(first);
        (void)QTest::qWaitFor([&] { return label->text() != QStringLiteral("..."); }, 30000);
        if (elapsed)
            *elapsed = clock.elapsed();
        if (ticksWhileWaiting)
            *ticksWhileWaiting = ticks;
        return label->text();
    }

private slots:
    void initTestCase()
    {
        // No keyring can answer here: the page must say that the password is not remembered.
        qputenv("HOME", QFile::encodeName(Home.path()));
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        P = CUserProfile::GetInstance();
        P->ScriptRunning = true;
        P->LaunchCount = 10;
        States = CStatesList::GetInstance();
        Trace = std::make_unique<CTraceCapture>();
        QVERIFY(TestServers::CFtpServer::Available());
        QVERIFY(QDir().mkpath(FtpRoot.path() + QStringLiteral("/uploads")));
        QVERIFY2(Ftp.Start(FtpRoot.path(), FtpUser, FtpPassword), qPrintable(Ftp.Error));
        QVERIFY2(TestServers::CSftpServer::Missing().isEmpty(), qPrintable(TestServers::CSftpServer::Missing()));
        QVERIFY2(Sftp.Prepare(), qPrintable(Sftp.Error));
        QVERIFY2(Sftp.Start(QStringLiteral("host_a")), qPrintable(Sftp.Error));
        SftpRunning = true;
    }

    void cleanupTestCase()
    {
        Trace.reset();
        Ftp.Stop();
        Sftp.Stop();
    }

    void init()
    {
        QFile::remove(KnownHosts());
        PanelTest::ShowFreshPage(Panel, States);
    }

    void cleanup() { Panel.reset(); }

    // A new project fills the page from the remembered keys, with SFTP on port 22 and the
    // root folder when nothing was remembered yet.
    void newProjectFromKeys_data()
    {
        QTest::addColumn<bool>("remembered");
        QTest::newRow("nothing remembered") << false;
        QTest::newRow("remembered") << true;
    }

    void newProjectFromKeys()
    {
        QFETCH(bool, remembered);
        QSettings().clear();
        if (remembered) {
            WriteSettingString(QStringLiteral("GUI/Upload.FTP.UserName"), QStringLiteral("anna"));
            WriteSettingString(QStringLiteral("GUI/Upload.FTP.Host"), QStringLiteral("photos.example.org"));
            WriteSettingString(QStringLiteral("GUI/Upload.FTP.Folder"), QStringLiteral("/web/"));
            WriteSettingString(QStringLiteral("GUI/Upload.FTP.Port"), QStringLiteral("2121"));
            WriteSettingInt(QStringLiteral("GUI/Step3.FTP.UseSFTP"), 0);
        }
        Panel->ResetPanel();
        ChooseFtp();
        QCOMPARE(W<QLineEdit>("editFTPUsername")->text(), remembered ? QStringLiteral("anna") : QString());
        QCOMPARE(W<QLineEdit>("editFTPHost")->text(), remembered ? QStringLiteral("photos.example.org") : QString());
        QCOMPARE(W<QLineEdit>("editFTPFolder")->text(), remembered ? QStringLiteral("/web/") : QStringLiteral("/"));
        QCOMPARE(W<QLineEdit>("editFTPPort")->text(), remembered ? QStringLiteral("2121") : QStringLiteral("22"));
        QCOMPARE(W<QCheckBox>("checkUseSFTP")->isChecked(), !remembered);
        QCOMPARE(W<QLineEdit>("editFTPPassword")->text(), QString());
        QCOMPARE(P->Output.FTPPort, remembered ? QStringLiteral("2121") : QStringLiteral("22"));
        QCOMPARE(P->Output.UseSFTP, !remembered);
        QCOMPARE(P->Output.FTPFolder, remembered ? QStringLiteral("/web/") : QStringLiteral("/"));
    }

    // The SFTP box puts the scheme's port in; the port change and the box are one undo step
    // each (only the box's when the port already held that value).
    void sftpSetsPort_data()
    {
        QTest::addColumn<bool>("startSftp");
        QTest::addColumn<QString>("startPort");
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("steps");
        QTest::newRow("to FTP") << true << "22" << "21" << 2;
        QTest::newRow("to SFTP") << false << "21" << "22" << 2;
        QTest::newRow("to FTP, port already 21") << true << "21" << "21" << 1;
        QTest::newRow("to SFTP, typed port") << false << "2222" << "22" << 2;
    }

    void sftpSetsPort()
    {
        QFETCH(bool, startSftp);
        QFETCH(QString, startPort);
        QFETCH(QString, port);
        QFETCH(int, steps);
        ChooseFtp();
        SetSftp(startSftp);
        Type("editFTPPort", startPort);
        States->Clear();
        PanelTest::ClickBox(W<QCheckBox>("checkUseSFTP"));
        QCOMPARE(W<QLineEdit>("editFTPPort")->text(), port);
        QCOMPARE(P->Output.FTPPort, port);
        QCOMPARE(P->Output.UseSFTP, !startSftp);
        QCOMPARE(ReadSettingString(QStringLiteral("GUI/Upload.FTP.Port"), QString()), port);
        QCOMPARE(ReadSettingInt(QStringLiteral("GUI/Step3.FTP.UseSFTP"), -1), startSftp ? 0 : 1);
        QCOMPARE(States->Count, steps);
    }

    // The typed fields land in the project and in their remembered keys.
    void fieldsLandInProject()
    {
        ChooseFtp();
        Type("editFTPUsername", QStringLiteral("maria"));
        Type("editFTPHost", QStringLiteral("ftp.example.net"));
        Type("editFTPFolder", QStringLiteral("albums"));
        PanelTest::ClickBox(W<QCheckBox>("checkSaveOnDiskFTP"));
        QCOMPARE(P->Output.FTPUser, QStringLiteral("maria"));
        QCOMPARE(P->Output.FTPHost, QStringLiteral("ftp.example.net"));
        QCOMPARE(P->Output.FTPFolder, QStringLiteral("albums"));
        QCOMPARE(P->Output.SaveOnDiskFTP, true);
        QCOMPARE(ReadSettingString(QStringLiteral("GUI/Upload.FTP.UserName"), QString()), QStringLiteral("maria"));
        QCOMPARE(ReadSettingString(QStringLiteral("GUI/Upload.FTP.Host"), QString()), QStringLiteral("ftp.example.net"));
        QCOMPARE(ReadSettingString(QStringLiteral("GUI/Upload.FTP.Folder"), QString()), QStringLiteral("albums"));
    }

    // The recreate box sets folder layout 1 or 0, and the folder page follows it.
    void recreateFolderStructure()
    {
        PanelTest::ChooseRow(W<QComboBox>("comboFolderStructure"), 3);
        ChooseFtp();
        auto* box = W<QCheckBox>("checkRecreateFolderStruct");
        QVERIFY(!box->isChecked());
        States->Clear();
        PanelTest::ClickBox(box);
        QCOMPARE(P->Output.OutputFolderStruct, 1);
        QCOMPARE(W<QComboBox>("comboFolderStructure")->currentIndex(), 1);
        QVERIFY(W<QPushButton>("buttonSelectFolder")->isEnabled());
        QCOMPARE(W<QLineEdit>("editDestinationPath")->text(), QDir::toNativeSeparators(P->Output.DestPath));
        QCOMPARE(States->Count, 1);
        PanelTest::ClickBox(box);
        QCOMPARE(P->Output.OutputFolderStruct, 0);
        QCOMPARE(W<QComboBox>("comboFolderStructure")->currentIndex(), 0);
        QCOMPARE(States->Count, 2);
    }

    // The password: typed, held by the project for this session, put to the keyring (absent
    // here, which the page says), and never in the settings store or the trace.
    void passwordNeverStored_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("ascii") << QStringLiteral("Kc-93#secret-pw");
        QTest::newRow("non-ascii") << QStringLiteral("p\u00e4ss \u65e5\u672c");
    }

    void passwordNeverStored()
    {
        QFETCH(QString, password);
        ChooseFtp();
        Type("editFTPUsername", QStringLiteral("maria"));
        Type("editFTPHost", QStringLiteral("ftp.example.net"));
        Type("editFTPPassword", password);
        QCOMPARE(P->Output.FTPPassword, Base64Encode(password));
        auto* note = W<QLabel>("labelPasswordKeyring");
        QVERIFY(note->text().isEmpty());
        // Leaving the field puts it to the keyring.
        W<QLineEdit>("editFTPFolder")->setFocus();
        QTRY_VERIFY(!note->text().isEmpty());
        QVERIFY2(note->text().contains(QStringLiteral("not remembered")), qPrintable(note->text()));
        QVERIFY(!note->text().contains(password));

        // Back from another destination the edit shows the password again.
        PanelTest::ChooseRow(W<QComboBox>("comboDestination"), 0);
        ChooseFtp();
        QCOMPARE(W<QLineEdit>("editFTPPassword")->text(), password);
        QCOMPARE(W<QLineEdit>("editFTPPassword")->echoMode(), QLineEdit::Password);

        QSettings().sync();
        QCOMPARE(filesHolding(Home.path(), password), QStringList());
        QCOMPARE(filesHolding(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")), password), QStringList());
        QVERIFY(!CTraceCapture::Text().contains(password));
        QVERIFY(!CTraceCapture::Text().contains(Base64Encode(password)));

        // An emptied field stores an empty password.
        Type("editFTPPassword", QString());
        QCOMPARE(P->Output.FTPPassword, QString());
    }

    // Closing with the caret in the password field: the field's editing ends while the page is
    // being destroyed, and nothing of the page's own runs then (it would store the password
    // from a page that is half gone).
    void closingWithTheCaretInThePasswordField()
    {
        ChooseFtp();
        Type("editFTPUsername", QStringLiteral("maria"));
        Type("editFTPHost", QStringLiteral("ftp.example.net"));
        Type("editFTPPassword", QStringLiteral("caret-still-here"));
        QVERIFY(W<QLineEdit>("editFTPPassword")->hasFocus());
        const qsizetype before = CTraceCapture::Text().size();
        Panel.reset();
        QCOMPARE(CTraceCapture::Text().mid(before).contains(QStringLiteral("CPasswordStore::Save")), false);
    }

    // The connection test against the real servers: "Success", the library's text for a wrong
    // password or a closed port (within about 10 s), the window answering all the while.
    void connectionTest_data()
    {
        QTest::addColumn<bool>("sftp");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("closedPort");
        QTest::addColumn<QString>("expected");
        QTest::newRow("FTP") << false << "uploads" << FtpPassword << false << "Success";
        QTest::newRow("FTP, root folder") << false << "" << FtpPassword << false << "Success";
        QTest::newRow("FTP, wrong password") << false << "/" << "Wr0ng-zq93!" << false << curlText(CURLE_LOGIN_DENIED);
        // A folder the upload will make is no failure of the settings.
        QTest::newRow("FTP, missing folder") << false << "/no such/" << FtpPassword << false
                                             << "Success\nThe folder will be created by the upload.";
        QTest::newRow("SFTP, missing folder") << true << "no such" << "" << false
                                              << "Success\nThe folder will be created by the upload.";
        QTest::newRow("FTP, closed port") << false << "/" << FtpPassword << true << curlText(CURLE_COULDNT_CONNECT);
        QTest::newRow("SFTP, known key") << true << "" << "" << false << "Success";
        QTest::newRow("SFTP, closed port") << true << "" << "" << true << curlText(CURLE_COULDNT_CONNECT);
    }

    void connectionTest()
    {
        QFETCH(bool, sftp);
        QFETCH(QString, folder);
        QFETCH(QString, password);
        QFETCH(bool, closedPort);
        QFETCH(QString, expected);
        if (sftp) {
            QDir().mkpath(Home.path() + QStringLiteral("/.ssh"));
            QFile known(KnownHosts());
            QVERIFY(known.open(QIODevice::WriteOnly));
            known.write(Sftp.KnownHostsLine(QStringLiteral("host_a")));
        }
        ChooseFtp();
        SetSftp(sftp);
        Type("editFTPHost", QStringLiteral("127.0.0.1"));
        Type("editFTPUsername", sftp ? Sftp.User : FtpUser);
        Type("editFTPPassword", password);
        Type("editFTPPort", QString::number(closedPort ? TestServers::freePort() : sftp ? Sftp.Port : Ftp.Port));
        Type("editFTPFolder", sftp ? Sftp.Remote + QLatin1Char('/') + folder : folder);

        // What is typed after the click does not reach the running test.
        QTimer::singleShot(0, this, [this] { Type("editFTPHost", QStringLiteral("nowhere.invalid")); });
        int ticks = 0;
        qint64 elapsed = 0;
        qint64 clickTime = 0;
        const QString result = RunTest(&ticks, &elapsed, &clickTime);
        QCOMPARE(result, expected);
        // The whole result shows: the label is as high as its lines need at its width.
        auto* label = W<QLabel>("labelResultTestConnection");
        QTRY_VERIFY2(label->height() >= label->heightForWidth(label->width()),
                     qPrintable(QStringLiteral("%1 px high, the text needs %2").arg(label->height()).arg(label->heightForWidth(label->width()))));
        QVERIFY2(elapsed < 15000, qPrintable(QString::number(elapsed)));
        // The click returns at once and the window goes on answering while the test runs.
        QVERIFY2(clickTime < 1000, qPrintable(QString::number(clickTime)));
        if (elapsed > 1000)
            QVERIFY2(ticks >= elapsed / 50 / 2, qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(elapsed)));
        QCOMPARE(P->Output.FTPHost, QStringLiteral("nowhere.invalid"));
        // The test's folder starts and ends with "/"; the edit keeps what was typed.
        if (!sftp && folder == QStringLiteral("uploads")) {
            QCOMPARE(P->Output.FTPFolder, QStringLiteral("/uploads/"));
            QCOMPARE(W<QLineEdit>("editFTPFolder")->text(), QStringLiteral("uploads"));
        }
    }

    // An unknown SFTP server key is offered once; trusted, it is recorded and not asked again.
    void unknownHostKeyOfferedOnce_data()
    {
        QTest::addColumn<bool>("trust");
        QTest::newRow("trusted") << true;
        QTest::newRow("declined") << false;
    }

    void unknownHostKeyOfferedOnce()
    {
        QFETCH(bool, trust);
        ChooseFtp();
        SetSftp(true);
        Type("editFTPHost", QStringLiteral("127.0.0.1"));
        Type("editFTPUsername", Sftp.User);
        Type("editFTPPort", QString::number(Sftp.Port));
        Type("editFTPFolder", Sftp.Remote + QLatin1Char('/'));
        QString question;
        CModalDriver driver;
        driver.Then([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) {
                modal->close();
                return;
            }
            question = box->text() + box->informativeText();
            box->button(trust ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        const QString first = RunTest();
        QCOMPARE(driver.StepsRun(), 1);
        QVERIFY2(question.contains(QStringLiteral("SHA256:")), qPrintable(question));
        if (trust) {
            QCOMPARE(first, QStringLiteral("Success"));
            QVERIFY(QFileInfo::exists(KnownHosts()));
            const QString second = RunTest();
            QCOMPARE(second, QStringLiteral("Success"));
            QCOMPARE(driver.StepsRun(), 1);
        } else {
            QVERIFY2(first.startsWith(curlText(CURLE_PEER_FAILED_VERIFICATION)), qPrintable(first));
        }
    }
};

QTEST_MAIN(TestMainPanel3Upload)
#include "tst_mainpanel3_upload.moc"
