// Uploads against a real sshd on 127.0.0.1, started by the test with its own configuration,
// host keys and known_hosts. Skipped when sshd is not installed.
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "process/Upload.h"
#include "process/UploadThread.h"
#include "process/servers/TestServers.h"

#include <curl/curl.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}

class TestUploadSftp : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    TestServers::CSftpServer m_server;
    QString knownHosts() const { return m_home.path() + QStringLiteral("/.ssh/known_hosts"); }

    CUserProfile* profile(bool silent)
    {
        CUserProfile* p = CUserProfile::GetInstance();
        p->Output.Destination = 3;
        p->Output.UseSFTP = true;
        p->Output.SaveOnDiskFTP = false;
        p->Output.HideProcessing = false;
        p->Output.FTPHost = QStringLiteral("127.0.0.1");
        p->Output.FTPPort = QString::number(m_server.Port);
        p->Output.FTPUser = m_server.User;
        p->Output.FTPPassword = QString();
        p->Output.FTPFolder = m_server.Remote + QStringLiteral("/up load/");
        p->Silent = silent;
        p->MonitorMode = false;
        return p;
    }

    // An older p1.jpg ("another photo") in folder on the server, and the new one of bytes at file.
    bool placeOlderAndNew(const QString& folder, const QString& file, int bytes = 30000)
    {
        if (!writeFile(folder + QStringLiteral("p1.jpg"), "another photo") || !writeFile(file, QByteArray(bytes, 'n')))
            return false;
        m_server.own(folder);
        m_server.own(folder + QStringLiteral("p1.jpg"));
        return true;
    }

    struct SProxiedUpload
    {
        bool Ended = false;
        QString Log;   // the one log text the upload ended with
        bool Failed = false;
        int Uploaded = 0;
        QStringList Leftovers;
    };

    // Uploads file to folder through proxy (started here in front of the server, its key known
    // to the client), with time-outs of a few seconds, and waits for the end.
    SProxiedUpload uploadThroughProxy(TestServers::CCutProxy& proxy, const QString& folder, const QString& file)
    {
        SProxiedUpload result;
        if (!proxy.Start(m_server.Port) || !writeFile(knownHosts(), m_server.KnownHostsLine(QStringLiteral("host_a"), proxy.Port))) {
            result.Log = QStringLiteral("no proxy");
            return result;
        }
        CUserProfile* p = profile(true);
        p->Output.FTPPort = QString::number(proxy.Port);
        p->Output.FTPFolder = folder;
        CUploadThread thread(p);
        thread.Uploader.TemporaryFolder = QFileInfo(file).absolutePath();
        // Long enough for a loaded machine's handshake, short enough for a quick test.
        thread.Uploader.Timeouts.StallSeconds = 3;
        thread.Uploader.Timeouts.LookSeconds = 5;
        thread.Files = {file};
        QSignalSpy log(&thread, &CUploadThread::AppendLog);
        QSignalSpy finished(&thread, &CUploadThread::UploadThreadFinished);
        thread.start();
        if (!finished.wait(60000)) {
            result.Log = QStringLiteral("the upload did not end");
            return result;
        }
        result.Ended = log.size() == 1;
        result.Log = result.Ended ? log.first().at(0).toString() : QStringLiteral("not one log text");
        result.Failed = thread.Uploader.DeliveryFailed;
        result.Uploaded = finished.first().at(0).toInt();
        result.Leftovers = thread.Uploader.ServerLeftovers;
        return result;
    }

private slots:
    void initTestCase()
    {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        const QString missing = TestServers::CSftpServer::Missing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        QVERIFY2(m_server.Prepare(), qPrintable(m_server.Error));
        QVERIFY2(m_server.Start(QStringLiteral("host_a")), qPrintable(m_server.Error));
    }

    void cleanupTestCase() { m_server.Stop(); }

    // A known key goes on: folders are made and names with blanks, "%" and "#" arrive exactly.
    void knownKeyUploads()
    {
        QVERIFY(writeFile(knownHosts(), m_server.KnownHostsLine(QStringLiteral("host_a"))));
        QTemporaryDir local;
        const QStringList relatives{QStringLiteral("a b.jpg"), QStringLiteral("Sub/x%y #1.jpg"), QStringLiteral("Sub/Deep/\u00fc.png")};
        QStringList files;
        for (int i = 0; i < relatives.size(); ++i) {
            files << local.path() + QLatin1Char('/') + relatives.at(i);
            QVERIFY(writeFile(files.last(), QByteArray(20000 + i * 1234, char('a' + i))));
        }
        CUploadThread thread(profile(true));
        thread.Uploader.TemporaryFolder = local.path();
        thread.Uploader.TrustPrompt = [](const SHostKeyInfo&) {
            qFatal("a known key must not be asked about");
            return false;
        };
        thread.Files = files;
        QSignalSpy progress(&thread, &CUploadThread::IncProgressImageUpload);
        QSignalSpy finished(&thread, &CUploadThread::UploadThreadFinished);
        thread.start();
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.first().at(0).toInt(), relatives.size());
        QCOMPARE(progress.size(), relatives.size());
        for (int i = 0; i < relatives.size(); ++i) {
            const QString remote = m_server.Remote + QStringLiteral("/up load/") + relatives.at(i);
            QVERIFY2(QFileInfo::exists(remote), qPrintable(remote));
            QCOMPARE(readAll(remote), QByteArray(20000 + i * 1234, char('a' + i)));
        }
    }

    // An older file of the name on the server: replaced when the server renames, and left as
    // it was when the server refuses to rename (the upload fails and no temporary name stays).
    void olderFileOnServer_data()
    {
        QTest::addColumn<QString>("denied");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("renames") << QString() << true;
        QTest::newRow("refuses rename") << "rename,posix-rename" << false;
    }

    void olderFileOnServer()
    {
        QFETCH(QString, denied);
        QFETCH(bool, delivered);
        m_server.DeniedRequests = denied;
        const bool started = m_server.Start(QStringLiteral("host_a"));
        m_server.DeniedRequests.clear();
        QVERIFY2(started, qPrintable(m_server.Error));
        QVERIFY(writeFile(knownHosts(), m_server.KnownHostsLine(QStringLiteral("host_a"))));
        const QString folder = m_server.Remote + QStringLiteral("/older/");
        QTemporaryDir local;
        const QString file = local.path() + QStringLiteral("/p1.jpg");
        QVERIFY(placeOlderAndNew(folder, file));

        CUpload up(profile(true));
        up.TemporaryFolder = local.path();
        up.UploadFTP(QStringLiteral("127.0.0.1"), m_server.User, QString(), m_server.Port, {file}, folder, true);
        const bool restarted = m_server.Start(QStringLiteral("host_a"));
        QCOMPARE(!up.DeliveryFailed, delivered);
        QCOMPARE(readAll(folder + QStringLiteral("p1.jpg")), delivered ? QByteArray(30000, 'n') : QByteArray("another photo"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("p1.jpg")});
        // Not delivered: the result is kept.
        QCOMPARE(QFileInfo::exists(file), !delivered);
        // The older file was never moved aside: nobody is sent looking for it.
        QCOMPARE(up.ServerLeftovers, QStringList());
        QVERIFY2(restarted, qPrintable(m_server.Error));
    }

    // The connection is lost, or the server stops answering, after the older file was moved
    // aside, before the new one is renamed in. A server that answers again gets the older file
    // back and loses the hidden part; otherwise the log names the hidden files: plainly when the
    // server answers the look for them, as places to look when it is gone. An empty photo's
    // hidden files are found as any other.
    void connectionLostBetweenRenames_data()
    {
        QTest::addColumn<int>("bytes");          // the new photo's
        QTest::addColumn<bool>("stall");
        QTest::addColumn<int>("dropAfterCut");   // later connections dropped (-1: all)
        QTest::addColumn<bool>("putBack");
        QTest::addColumn<QStringList>("said");   // %1: the hidden older file, %2: the hidden part
        const QStringList gone{QStringLiteral("If the server held an older p1.jpg, it may now be %1."),
                               QStringLiteral("The upload of p1.jpg may have left a hidden file on the server: %2.")};
        const QStringList named{QStringLiteral("The older p1.jpg on the server is now %1."),
                                QStringLiteral("The upload of p1.jpg left a hidden file on the server: %2.")};
        QTest::newRow("server answers again") << 30000 << false << 0 << true << QStringList();
        QTest::newRow("server back after the move back") << 30000 << false << 1 << false << named;
        QTest::newRow("server gone") << 30000 << false << -1 << false << gone;
        QTest::newRow("server stops answering, then answers again") << 30000 << true << 0 << true << QStringList();
        QTest::newRow("server stops answering for good") << 30000 << true << -1 << false << gone;
        QTest::newRow("empty photo, server answers again") << 0 << false << 0 << true << QStringList();
        QTest::newRow("empty photo, server back after the move back") << 0 << false << 1 << false << named;
        QTest::newRow("empty photo, server gone") << 0 << false << -1 << false << gone;
    }

    void connectionLostBetweenRenames()
    {
        QFETCH(int, bytes);
        QFETCH(bool, stall);
        QFETCH(int, dropAfterCut);
        QFETCH(bool, putBack);
        QFETCH(QStringList, said);
        const QString folder = m_server.Remote + QStringLiteral("/lost %1/").arg(QTest::currentDataTag());
        QTemporaryDir local;
        const QString file = local.path() + QStringLiteral("/p1.jpg");
        QVERIFY(placeOlderAndNew(folder, file, bytes));

        TestServers::CCutProxy proxy;
        // The client sends its next request once the server answered the last: what comes after
        // the older file went aside is the rename that would bring the new one in.
        proxy.CutBefore = [&folder] { return !QDir(folder).entryList({QStringLiteral(".glimmerset-*.old")}, QDir::Files | QDir::Hidden).isEmpty(); };
        proxy.DropAfterCut = dropAfterCut;
        proxy.Stall = stall;
        const SProxiedUpload upload = uploadThroughProxy(proxy, folder, file);
        QVERIFY2(upload.Ended, qPrintable(upload.Log));
        QVERIFY(proxy.Cut);
        QVERIFY(upload.Failed);
        const QString aside = folder + QStringLiteral(".glimmerset-%1-1.old").arg(QCoreApplication::applicationPid());
        const QString part = folder + QStringLiteral(".glimmerset-%1-1.part").arg(QCoreApplication::applicationPid());
        QCOMPARE(readAll(putBack ? folder + QStringLiteral("p1.jpg") : aside), QByteArray("another photo"));
        QCOMPARE(QFileInfo::exists(putBack ? aside : folder + QStringLiteral("p1.jpg")), false);
        QCOMPARE(QFileInfo::exists(part), !putBack);
        if (!putBack)
            QCOMPARE(QFileInfo(part).size(), bytes);
        QStringList lines;
        for (const QString& line : std::as_const(said))
            lines << QString(line).replace(QStringLiteral("%1"), aside).replace(QStringLiteral("%2"), part);
        QCOMPARE(upload.Leftovers, lines);
        for (const QString& line : std::as_const(lines))
            QVERIFY2(upload.Log.contains(line), qPrintable(upload.Log));
        if (lines.isEmpty())
            QVERIFY2(!upload.Log.contains(QStringLiteral(".glimmerset-")), qPrintable(upload.Log));
        // Not delivered: the result is kept.
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(readAll(file), QByteArray(bytes, 'n'));
    }

    // The connection is lost once the new file is in place, as the hidden older file is being
    // removed. The photo is delivered; a server that answers again has the older file removed
    // on the next connection, and where it is gone the log says where the older file may be;
    // also after an empty photo.
    void connectionLostAtRemovalOfOlder_data()
    {
        QTest::addColumn<int>("bytes");   // the new photo's
        QTest::addColumn<int>("dropAfterCut");
        QTest::newRow("server answers again") << 30000 << 0;
        QTest::newRow("server gone") << 30000 << -1;
        QTest::newRow("empty photo, server answers again") << 0 << 0;
        QTest::newRow("empty photo, server gone") << 0 << -1;
    }

    void connectionLostAtRemovalOfOlder()
    {
        QFETCH(int, bytes);
        QFETCH(int, dropAfterCut);
        const QString folder = m_server.Remote + QStringLiteral("/removal %1/").arg(QTest::currentDataTag());
        QTemporaryDir local;
        const QString file = local.path() + QStringLiteral("/p1.jpg");
        QVERIFY(placeOlderAndNew(folder, file, bytes));

        TestServers::CCutProxy proxy;
        // The older file is aside and the new one renamed in: the next request removes the older.
        proxy.CutBefore = [&folder] {
            const QDir dir(folder);
            return !dir.entryList({QStringLiteral(".glimmerset-*.old")}, QDir::Files | QDir::Hidden).isEmpty()
                   && dir.entryList({QStringLiteral(".glimmerset-*.part")}, QDir::Files | QDir::Hidden).isEmpty();
        };
        proxy.DropAfterCut = dropAfterCut;
        const SProxiedUpload upload = uploadThroughProxy(proxy, folder, file);
        QVERIFY2(upload.Ended, qPrintable(upload.Log));
        QVERIFY(proxy.Cut);
        QVERIFY(!upload.Failed);
        QCOMPARE(upload.Uploaded, 1);
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("p1.jpg")));
        QCOMPARE(readAll(folder + QStringLiteral("p1.jpg")), QByteArray(bytes, 'n'));
        const QString aside = folder + QStringLiteral(".glimmerset-%1-1.old").arg(QCoreApplication::applicationPid());
        if (dropAfterCut == 0) {
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("p1.jpg")});
            QCOMPARE(upload.Leftovers, QStringList());
        } else {
            QCOMPARE(readAll(aside), QByteArray("another photo"));
            const QString line = QStringLiteral("If the server held an older p1.jpg, it may now be %1.").arg(aside);
            QCOMPARE(upload.Leftovers, QStringList{line});
            QVERIFY2(upload.Log.contains(line), qPrintable(upload.Log));
        }
    }

    // The host-key policy: which keys go on, when the user is asked, what is recorded.
    void hostKeys_data()
    {
        QTest::addColumn<QString>("recorded");   // host key in known_hosts, or empty
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("answer");        // the user's answer when asked
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("known key") << "host_a" << false << false << 0 << true;
        QTest::newRow("unknown key, silent run") << "" << true << true << 0 << false;
        QTest::newRow("unknown key, user declines") << "" << false << false << 1 << false;
        QTest::newRow("unknown key, user trusts") << "" << false << true << 1 << true;
        QTest::newRow("changed key, interactive") << "host_b" << false << true << 0 << false;
        QTest::newRow("changed key, silent") << "host_b" << true << true << 0 << false;
    }

    void hostKeys()
    {
        QFETCH(QString, recorded);
        QFETCH(bool, silent);
        QFETCH(bool, answer);
        QFETCH(int, asked);
        QFETCH(bool, accepted);
        QFile::remove(knownHosts());
        if (!recorded.isEmpty())
            QVERIFY(writeFile(knownHosts(), m_server.KnownHostsLine(recorded)));
        const QByteArray before = readAll(knownHosts());

        QTemporaryDir local;
        const QString file = local.path() + QStringLiteral("/k.jpg");
        QVERIFY(writeFile(file, QByteArray(5000, 'k')));
        const QString remote = m_server.Remote + QStringLiteral("/up load/k.jpg");
        QFile::remove(remote);

        CUpload up(profile(silent));
        up.TemporaryFolder = local.path();
        QList<SHostKeyInfo> questions;
        up.TrustPrompt = [&](const SHostKeyInfo& info) {
            questions.append(info);
            return answer;
        };
        QSignalSpy finished(&up, &CUpload::UploadFinished);
        up.UploadFTP(QStringLiteral("127.0.0.1"), m_server.User, QString(), m_server.Port, {file},
                     m_server.Remote + QStringLiteral("/up load/"), true);
        QCOMPARE(questions.size(), asked);
        QCOMPARE(finished.first().at(0).toInt(), accepted ? 1 : 0);
        QCOMPARE(QFileInfo::exists(remote), accepted);
        if (!accepted) {
            const QString log = finished.first().at(1).toString();
            QVERIFY2(log.startsWith(QString::fromUtf8(curl_easy_strerror(CURLE_PEER_FAILED_VERIFICATION))), qPrintable(log));
            // A refused upload keeps the result.
            QVERIFY(QFileInfo::exists(file));
        }
        if (asked) {
            QCOMPARE(questions.first().Fingerprint, m_server.Fingerprint(QStringLiteral("host_a")));
            QCOMPARE(questions.first().KeyType, QStringLiteral("ssh-ed25519"));
            QCOMPARE(questions.first().Port, m_server.Port);
        }
        if (asked && accepted) {
            // Trusted once: recorded, so the next connection goes on without a question.
            QVERIFY(readAll(knownHosts()).contains(m_server.KnownHostsLine(QStringLiteral("host_a")).trimmed()));
            CUpload again(profile(true));
            QCOMPARE(again.TestConnection(QStringLiteral("127.0.0.1"), m_server.User, QString(), m_server.Port,
                                          m_server.Remote + QLatin1Char('/'), true),
                     QStringLiteral("Success"));
        } else {
            QCOMPARE(readAll(knownHosts()), before);
        }
    }

    void connectionTest()
    {
        QVERIFY(writeFile(knownHosts(), m_server.KnownHostsLine(QStringLiteral("host_a"))));
        CUserProfile* p = profile(false);
        CUploadThread thread(p);
        QSignalSpy result(&thread, &CUploadThread::ConnectionTestFinished);
        QVERIFY(thread.StartConnectionTest(p->Output, true));
        QVERIFY(result.wait(20000));
        QCOMPARE(result.first().at(0).toString(), QStringLiteral("Success"));
    }

    // The server changes its key: an upload recorded for the old one is refused.
    void serverKeyChanges()
    {
        QVERIFY2(m_server.Start(QStringLiteral("host_b")), qPrintable(m_server.Error));
        QVERIFY(writeFile(knownHosts(), m_server.KnownHostsLine(QStringLiteral("host_a"))));
        CUpload up(profile(false));
        int asked = 0;
        up.TrustPrompt = [&](const SHostKeyInfo&) {
            ++asked;
            return true;
        };
        const QString result = up.TestConnection(QStringLiteral("127.0.0.1"), m_server.User, QString(), m_server.Port,
                                                 m_server.Remote + QLatin1Char('/'), true);
        QVERIFY2(result.startsWith(QString::fromUtf8(curl_easy_strerror(CURLE_PEER_FAILED_VERIFICATION))), qPrintable(result));
        QCOMPARE(asked, 0);
        QVERIFY2(m_server.Start(QStringLiteral("host_a")), qPrintable(m_server.Error));
    }
};

QTEST_MAIN(TestUploadSftp)
#include "tst_upload_sftp.moc"
