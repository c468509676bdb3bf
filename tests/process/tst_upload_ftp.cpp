// Uploads against a real FTP server (pyftpdlib) on 127.0.0.1, started by the test.
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "process/CurlUrl.h"
#include "process/Upload.h"
#include "process/UploadThread.h"
#include "process/servers/TestServers.h"
#include "support/TestSupport.h"
#include "support/TraceCapture.h"

#include <curl/curl.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

const QString User = QStringLiteral("glimmer");
const QString Password = QStringLiteral("Pw-7ca1#Gl%x");
const QString WrongPassword = QStringLiteral("Wr0ng-zq93!");

QString curlText(CURLcode code)
{
    return QString::fromUtf8(curl_easy_strerror(code));
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Files below root whose names are the upload's temporary ones.
QStringList remoteTemporaries(const QString& root)
{
    QStringList found;
    QDirIterator it(root, {QStringLiteral(".glimmerset-*")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

}

class TestUploadFtp : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QTemporaryDir m_remote;
    std::unique_ptr<QTemporaryDir> m_local;
    TestServers::CFtpServer m_server;
    std::unique_ptr<CTraceCapture> m_trace;
    QMap<QString, QByteArray> m_content;

    // Output files below the local temporary folder, each with its own bytes.
    QStringList makeFiles(const QStringList& relatives)
    {
        QStringList paths;
        int i = 0;
        for (const QString& relative : relatives) {
            const QString path = m_local->path() + QLatin1Char('/') + relative;
            QDir().mkpath(QFileInfo(path).absolutePath());
            QByteArray bytes;
            if (i == 0)
                bytes = readAll(TestSupport::dataFile(QStringLiteral("camera/olympus-c3000.jpg")));
            else {
                QRandomGenerator gen(quint32(1000 + i));
                bytes.resize(30000 + 777 * i);
                for (char& c : bytes)
                    c = char(gen.generate() & 0xFF);
            }
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
            m_content.insert(path, bytes);
            paths.append(path);
            ++i;
        }
        return paths;
    }

    CUserProfile* profile(const QString& folder, const QString& password = Password, int port = -1)
    {
        CUserProfile* p = CUserProfile::GetInstance();
        p->Output.Destination = 3;
        p->Output.UseSFTP = false;
        p->Output.SaveOnDiskFTP = false;
        p->Output.HideProcessing = false;
        p->Output.FTPHost = QStringLiteral("127.0.0.1");
        p->Output.FTPPort = QString::number(port < 0 ? m_server.Port : port);
        p->Output.FTPUser = User;
        p->Output.FTPPassword = Base64Encode(password);
        p->Output.FTPFolder = folder;
        p->Silent = false;
        p->MonitorMode = false;
        return p;
    }

    // Uploads files to folder on the server at port (a server of the test's own) with up, made
    // for that server; returns the log the upload ended with.
    QString uploadTo(CUpload& up, int port, const QStringList& files, const QString& folder)
    {
        up.TemporaryFolder = m_local->path();
        QSignalSpy finished(&up, &CUpload::UploadFinished);
        up.UploadFTP(QStringLiteral("127.0.0.1"), User, Base64Encode(Password), port, files, folder, false);
        return finished.size() == 1 ? finished.first().at(1).toString() : QStringLiteral("no single end");
    }

    void uploadDirect(CUpload& up, const QStringList& files, const QString& folder, const QString& password = Password)
    {
        up.TemporaryFolder = m_local->path();
        up.UploadFTP(QStringLiteral("127.0.0.1"), User, Base64Encode(password), m_server.Port, files, folder, false);
    }

private slots:
    void initTestCase()
    {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        if (!TestServers::CFtpServer::Available())
            QSKIP("python3-pyftpdlib is not installed");
        QVERIFY(QDir().mkpath(m_remote.path() + QStringLiteral("/locked")));
        QVERIFY(QDir().mkpath(m_remote.path() + QStringLiteral("/with blank")));
        QVERIFY2(m_server.Start(m_remote.path(), User, Password, {QStringLiteral("locked")}), qPrintable(m_server.Error));
        m_trace = std::make_unique<CTraceCapture>();
    }

    void cleanupTestCase()
    {
        m_trace.reset();
        m_server.Stop();
    }

    void init()
    {
        m_local = std::make_unique<QTemporaryDir>();
        m_local->setAutoRemove(true);
        m_content.clear();
    }

    // Neither the password nor its stored form ever reaches a trace line.
    void cleanup()
    {
        const QString text = CTraceCapture::Text();
        for (const QString& secret : {Password, WrongPassword}) {
            QVERIFY2(!text.contains(secret), "password in the trace");
            QVERIFY2(!text.contains(Base64Encode(secret)), "stored password in the trace");
        }
    }

    void urls_data()
    {
        QTest::addColumn<bool>("sftp");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("url");
        QTest::newRow("blank") << false << "/photos/" << "Sub/a b.jpg" << "ftp://h/photos/Sub/a%20b.jpg";
        QTest::newRow("hash percent query") << false << "/up/" << "x%y #1?.jpg" << "ftp://h/up/x%25y%20%231%3F.jpg";
        QTest::newRow("type suffix") << false << "/up/" << "a;type=a.jpg" << "ftp://h/up/a%3Btype%3Da.jpg";
        QTest::newRow("folder with blank, sftp") << true << "/my photos/" << "a.jpg" << "sftp://h/my%20photos/a.jpg";
        QTest::newRow("folder without slashes") << false << "up" << "a.jpg" << "ftp://h/up/a.jpg";
        QTest::newRow("root folder") << false << "/" << "a.jpg" << "ftp://h/a.jpg";
        QTest::newRow("non-ASCII") << false << "/" << "\u00fc.jpg" << "ftp://h/%C3%BC.jpg";
    }

    void urls()
    {
        QFETCH(bool, sftp);
        QFETCH(QString, folder);
        QFETCH(QString, relative);
        QFETCH(QString, url);
        QCOMPARE(CurlUrl::Build(sftp, QStringLiteral("h"), folder, relative), url);
    }

    void commonPath_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("monitor");
        QTest::addColumn<QString>("expected");
        QTest::newRow("single file") << QStringList{"/t/GlimmersetTemp/a.jpg"} << false << "/t/GlimmersetTemp";
        QTest::newRow("whole folders, not text") << QStringList{"/t/G/x/1.jpg", "/t/G/xy/2.jpg"} << false << "/t/G";
        QTest::newRow("case-insensitive") << QStringList{"/T/Pics/a.jpg", "/t/pics/B/b.jpg"} << false << "/T/Pics";
        QTest::newRow("only the root shared") << QStringList{"/a/x.jpg", "/b/y.jpg"} << false << "";
        QTest::newRow("no files") << QStringList{} << false << "";
        QTest::newRow("monitor mode") << QStringList{"/t/G/x/1.jpg"} << true << "/t/G";
    }

    void commonPath()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, monitor);
        QFETCH(QString, expected);
        CUserProfile* p = profile(QStringLiteral("/"));
        p->MonitorMode = monitor;
        CUpload up(p);
        QCOMPARE(up.CommonPath(files, QStringLiteral("/t/G/")), expected);
        p->MonitorMode = false;
    }

    // A whole run through the upload thread: folders made on the server, names arriving
    // exactly, one speed per file, and the temporary results gone afterwards.
    void wholeRunThroughThread()
    {
        const QStringList relatives{QStringLiteral("a b.jpg"), QStringLiteral("Sub/x%y #1.jpg"),
                                    QStringLiteral("Sub/Deep/\u00fc \u00f1;type=a.png"), QStringLiteral("x/1.jpg"),
                                    QStringLiteral("xy/2.jpg"), QStringLiteral("q?uest & more.jpg")};
        const QStringList files = makeFiles(relatives);
        // An older file of the first name is replaced.
        const QString older = m_remote.path() + QStringLiteral("/whole run/new folder/a b.jpg");
        QVERIFY(QDir().mkpath(QFileInfo(older).absolutePath()));
        {
            QFile f(older);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("older upload");
        }
        CUserProfile* p = profile(QStringLiteral("/whole run/new folder/"));
        CUploadThread thread(p);
        thread.Uploader.TemporaryFolder = m_local->path();
        thread.Files = files;
        QSignalSpy progress(&thread, &CUploadThread::IncProgressImageUpload);
        QSignalSpy log(&thread, &CUploadThread::AppendLog);
        QSignalSpy finished(&thread, &CUploadThread::UploadThreadFinished);
        thread.start();
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.first().at(0).toInt(), relatives.size());
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().at(0).toString(), QString());
        QCOMPARE(log.first().at(1).toInt(), 0);
        QCOMPARE(progress.size(), relatives.size());
        for (const QList<QVariant>& args : std::as_const(progress)) {
            const double speed = args.at(0).toDouble();
            QVERIFY(std::isfinite(speed));
            QVERIFY(speed > 0);
        }
        for (int i = 0; i < relatives.size(); ++i) {
            const QString remote = m_remote.path() + QStringLiteral("/whole run/new folder/") + relatives.at(i);
            QVERIFY2(QFileInfo::exists(remote), qPrintable(remote));
            QCOMPARE(readAll(remote), m_content.value(files.at(i)));
        }
        QVERIFY2(!QFileInfo::exists(m_local->path()), "temporary folder left after a complete upload");
        // Every file was renamed into place: no temporary name stays on the server.
        QCOMPARE(remoteTemporaries(m_remote.path()), QStringList());
    }

    // A server that dies while a photo is half sent: the run reports the failure, the result
    // is kept, and the photo's own name on the server never holds part of it.
    void serverStopsMidFile()
    {
        QTemporaryDir remote;
        TestServers::CFtpServer slow;
        slow.ReadLimit = 256 * 1024;
        QVERIFY2(slow.Start(remote.path(), User, Password), qPrintable(slow.Error));
        const QStringList files = makeFiles({QStringLiteral("first.jpg"), QStringLiteral("large.jpg")});
        QByteArray large(1500 * 1000, '\0');
        QRandomGenerator gen(77);
        for (char& c : large)
            c = char(gen.generate() & 0xFF);
        {
            QFile f(files.at(1));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(large);
        }
        CUserProfile* p = profile(QStringLiteral("/stopped/"), Password, slow.Port);
        CUploadThread thread(p);
        thread.Uploader.TemporaryFolder = m_local->path();
        thread.Files = files;
        QSignalSpy log(&thread, &CUploadThread::AppendLog);
        QSignalSpy finished(&thread, &CUploadThread::UploadThreadFinished);
        thread.start();
        // Stopped once a good part of the large photo has arrived under some name.
        const QDir folder(remote.path() + QStringLiteral("/stopped"));
        const auto largestArrived = [&folder] {
            qint64 most = 0;
            for (const QFileInfo& f : folder.entryInfoList(QDir::Files | QDir::Hidden))
                if (f.fileName() != QLatin1String("first.jpg"))
                    most = std::max(most, f.size());
            return most;
        };
        QTRY_VERIFY_WITH_TIMEOUT(largestArrived() >= 200 * 1000, 30000);
        slow.Kill();
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.first().at(0).toInt(), 1);
        QVERIFY(thread.Uploader.DeliveryFailed);
        QCOMPARE(readAll(folder.filePath(QStringLiteral("first.jpg"))), m_content.value(files.at(0)));
        QVERIFY2(!QFileInfo::exists(folder.filePath(QStringLiteral("large.jpg"))), "a part of the photo under its own name");
        QCOMPARE(readAll(files.at(1)), large);
        const QString text = log.first().at(0).toString();
        QVERIFY(text.contains(QDir::toNativeSeparators(m_local->path())));
        // Broken off before any rename: no older file is said to be aside, but the part that
        // arrived under the hidden name is named, as the server could not be asked to remove it.
        const QString part = QStringLiteral("The upload of large.jpg may have left a hidden file on the server: /stopped/.glimmerset-%1-2.part.")
                                 .arg(QCoreApplication::applicationPid());
        QCOMPARE(thread.Uploader.ServerLeftovers, QStringList{part});
        QVERIFY2(text.contains(part), qPrintable(text));
    }

    // The connection is lost while a photo is sent under its hidden name, before any rename,
    // or as the store is asked for, before any byte: the server has made the hidden name, empty.
    // A server that answers again has the part removed on the next connection; one that is
    // gone leaves it, and the log names it.
    void partLeftBeforeRename_data()
    {
        QTest::addColumn<bool>("serverGone");
        QTest::addColumn<int>("cutAt");   // the bytes that arrived
        QTest::newRow("server answers again") << false << 4096;
        QTest::newRow("server gone") << true << 4096;
        QTest::newRow("empty, server answers again") << false << 0;
        QTest::newRow("empty, server gone") << true << 0;
    }

    void partLeftBeforeRename()
    {
        QFETCH(bool, serverGone);
        QFETCH(int, cutAt);
        QTemporaryDir remote;
        TestServers::CFtpServer server;
        server.CutStore = QStringLiteral(".glimmerset-*.part:%1").arg(cutAt) + (serverGone ? QStringLiteral(":exit") : QString());
        QVERIFY2(server.Start(remote.path(), User, Password), qPrintable(server.Error));
        const QStringList files = makeFiles({QStringLiteral("p1.jpg")});
        CUpload up(profile(QStringLiteral("/up/"), Password, server.Port));
        const QString log = uploadTo(up, server.Port, files, QStringLiteral("/up/"));
        QVERIFY(up.DeliveryFailed);
        QCOMPARE(readAll(files.first()), m_content.value(files.first()));
        const QString part = QStringLiteral("/up/.glimmerset-%1-1.part").arg(QCoreApplication::applicationPid());
        if (serverGone) {
            QVERIFY(QFileInfo::exists(remote.path() + part));
            QCOMPARE(QFileInfo(remote.path() + part).size(), cutAt);
            const QString note = QStringLiteral("The upload of p1.jpg may have left a hidden file on the server: %1.").arg(part);
            QCOMPARE(up.ServerLeftovers, QStringList{note});
            QVERIFY2(log.contains(note), qPrintable(log));
        } else {
            QCOMPARE(remoteTemporaries(remote.path()), QStringList());
            QCOMPARE(up.ServerLeftovers, QStringList());
        }
    }

    // A server that refuses renames (a file locked there is enough) gets the run's files under
    // their own names. The connection is lost while the second is stored: its name on the
    // server holds part of it, and the log says so and whether the server held a file of that
    // name before. The photo counts as not delivered, and its result stays. A drop box (it may
    // store but neither list, read, rename nor delete) answers 550 to any look into the folder:
    // what it held under the name, and whether the first photo's hidden name stays there, is
    // then not known, and the log says so.
    void storeUnderOwnNameBrokenOff_data()
    {
        QTest::addColumn<QString>("permissions");
        QTest::addColumn<bool>("heldBefore");
        QTest::addColumn<bool>("serverGone");
        QTest::addColumn<QStringList>("said");   // %1: the first photo's hidden name
        const QString everythingButRenaming = QStringLiteral("elradmwMT");
        const QString dropBox = QStringLiteral("ew");
        const QString over = QStringLiteral("/up/p1.jpg on the server may be incomplete: the upload broke off while it was written over the older file of that name.");
        const QString notKnown = QStringLiteral("/up/p1.jpg on the server may be incomplete: the upload broke off while it was written (whether the server held a file of that name before is not known).");
        const QString hiddenLeft = QStringLiteral("The upload of a.jpg may have left a hidden file on the server: %1.");
        QTest::newRow("over an older file") << everythingButRenaming << true << false << QStringList{over};
        QTest::newRow("over an older file, server gone") << everythingButRenaming << true << true << QStringList{over};
        QTest::newRow("new name, server gone") << everythingButRenaming << false << true
            << QStringList{"/up/p1.jpg on the server may be incomplete: the upload broke off while it was written (the server held no file of that name before)."};
        QTest::newRow("drop box, new name") << dropBox << false << false << QStringList{hiddenLeft, notKnown};
        QTest::newRow("drop box, over an older file") << dropBox << true << false << QStringList{hiddenLeft, notKnown};
    }

    void storeUnderOwnNameBrokenOff()
    {
        QFETCH(QString, permissions);
        QFETCH(bool, heldBefore);
        QFETCH(bool, serverGone);
        QFETCH(QStringList, said);
        QTemporaryDir remote;
        QVERIFY(QDir().mkpath(remote.filePath("up")));
        if (heldBefore)
            QVERIFY(writeBytes(remote.filePath("up/p1.jpg"), "an older photo"));
        TestServers::CFtpServer server;
        server.Permissions = permissions;
        server.CutStore = QStringLiteral("p1.jpg:4096") + (serverGone ? QStringLiteral(":exit") : QString());
        QVERIFY2(server.Start(remote.path(), User, Password), qPrintable(server.Error));
        const QStringList files = makeFiles({QStringLiteral("a.jpg"), QStringLiteral("p1.jpg")});
        CUpload up(profile(QStringLiteral("/up/"), Password, server.Port));
        const QString log = uploadTo(up, server.Port, files, QStringLiteral("/up/"));
        QVERIFY(up.DeliveryFailed);
        QCOMPARE(up.UploadedCount, 1);
        QCOMPARE(readAll(remote.filePath("up/a.jpg")), m_content.value(files.at(0)));
        QCOMPARE(QFileInfo(remote.filePath("up/p1.jpg")).size(), 4096);
        QCOMPARE(readAll(files.at(1)), m_content.value(files.at(1)));
        const QString part = QStringLiteral("/up/.glimmerset-%1-1.part").arg(QCoreApplication::applicationPid());
        QStringList lines;
        for (const QString& line : std::as_const(said))
            lines << QString(line).replace(QStringLiteral("%1"), part);
        QCOMPARE(up.ServerLeftovers, lines);
        for (const QString& line : std::as_const(lines))
            QVERIFY2(log.contains(line), qPrintable(log));
        // A hidden name that is named stays on the server, whole.
        if (lines.size() > 1)
            QCOMPARE(readAll(remote.path() + part), m_content.value(files.at(0)));
    }

    // The third of five files meets a folder the user may not write: two count, the error
    // text is reported, the rest is not sent, and the results that did not arrive stay.
    void firstFailureStops()
    {
        const QStringList files = makeFiles({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("locked/c.jpg"),
                                             QStringLiteral("d.jpg"), QStringLiteral("e.jpg")});
        CUpload up(profile(QStringLiteral("/")));
        QSignalSpy finished(&up, &CUpload::UploadFinished);
        uploadDirect(up, files, QStringLiteral("/"));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(0).toInt(), 2);
        QCOMPARE(up.UploadedCount, 2);
        const QString log = finished.first().at(1).toString();
        QVERIFY2(log.startsWith(curlText(CURLE_UPLOAD_FAILED)), qPrintable(log));
        QVERIFY2(log.contains(QDir::toNativeSeparators(m_local->path())), qPrintable(log));
        QVERIFY(QFileInfo::exists(m_remote.path() + QStringLiteral("/b.jpg")));
        QVERIFY(!QFileInfo::exists(m_remote.path() + QStringLiteral("/locked/c.jpg")));
        QVERIFY(!QFileInfo::exists(m_remote.path() + QStringLiteral("/d.jpg")));
        QVERIFY(!QFileInfo::exists(m_remote.path() + QStringLiteral("/e.jpg")));
        // Delivered files go, the others are kept for the user.
        QVERIFY(!QFileInfo::exists(files.at(0)));
        QVERIFY(!QFileInfo::exists(files.at(1)));
        for (int i = 2; i < 5; ++i)
            QCOMPARE(readAll(files.at(i)), m_content.value(files.at(i)));
    }

    // An abort asked for while the second file is sent takes effect before the third.
    void abortBetweenFiles()
    {
        const QStringList files = makeFiles({QStringLiteral("1.jpg"), QStringLiteral("2.jpg"), QStringLiteral("3.jpg"), QStringLiteral("4.jpg")});
        CUpload up(profile(QStringLiteral("/aborted/")));
        int sent = 0;
        connect(&up, &CUpload::ImgUploaded, &up, [&] {
            if (++sent == 2)
                up.Abort = true;
        }, Qt::DirectConnection);
        QSignalSpy finished(&up, &CUpload::UploadFinished);
        uploadDirect(up, files, QStringLiteral("/aborted/"));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(0).toInt(), 2);
        QVERIFY(CTraceCapture::Text().contains(QStringLiteral("User aborted!")));
        QVERIFY(QFileInfo::exists(m_remote.path() + QStringLiteral("/aborted/2.jpg")));
        QVERIFY(!QFileInfo::exists(m_remote.path() + QStringLiteral("/aborted/3.jpg")));
        QVERIFY(QFileInfo::exists(files.at(2)));
        QVERIFY(QFileInfo::exists(files.at(3)));
        QVERIFY(finished.first().at(1).toString().contains(QDir::toNativeSeparators(m_local->path())));
    }

    // A refused login ends the upload at once with the library's text and a true count.
    void refusedLogin()
    {
        const QStringList files = makeFiles({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
        CUpload up(profile(QStringLiteral("/refused/")));
        QSignalSpy finished(&up, &CUpload::UploadFinished);
        uploadDirect(up, files, QStringLiteral("/refused/"), WrongPassword);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(0).toInt(), 0);
        QCOMPARE(finished.first().at(1).toString().section(QStringLiteral("\r\n"), 0, 0), curlText(CURLE_LOGIN_DENIED));
        QVERIFY(CTraceCapture::Text().contains(QStringLiteral("CUpload::UploadFTP. ") + curlText(CURLE_LOGIN_DENIED)));
        QVERIFY(QFileInfo::exists(files.at(0)));
        QVERIFY(QFileInfo::exists(files.at(1)));
    }

    // Servers the plain store served: an upload-only account (store and list, no rename, no
    // delete) and one that refuses RNTO onto an existing name. Each is sent an older file's
    // name twice: every upload arrives whole, the newest under its name, and the temporary
    // names go (the upload-only account cannot delete its first one; after that refusal the
    // run stores under the final names).
    void renameRestrictedServers_data()
    {
        QTest::addColumn<QString>("permissions");
        QTest::addColumn<bool>("refuseOntoExisting");
        QTest::addColumn<int>("temporariesLeft");   // at most, per run
        QTest::newRow("upload-only account") << "elrw" << false << 1;
        QTest::newRow("no rename onto an existing name") << QString() << true << 0;
    }

    void renameRestrictedServers()
    {
        QFETCH(QString, permissions);
        QFETCH(bool, refuseOntoExisting);
        QFETCH(int, temporariesLeft);
        QTemporaryDir remote;
        QVERIFY(writeBytes(remote.filePath("box/p.jpg"), "an older photo"));
        TestServers::CFtpServer server;
        server.Permissions = permissions;
        server.RefuseRenameOntoExisting = refuseOntoExisting;
        QVERIFY2(server.Start(remote.path(), User, Password), qPrintable(server.Error));
        for (int run = 0; run < 2; ++run) {
            init();
            const QStringList files = makeFiles({QStringLiteral("p.jpg"), QStringLiteral("q.jpg"), QStringLiteral("r.jpg")});
            if (run == 1) {
                QFile again(files.first());
                QVERIFY(again.open(QIODevice::WriteOnly));
                again.write("the second run's p");
                m_content.insert(files.first(), "the second run's p");
            }
            QMap<QString, QByteArray> sent = m_content;
            CUpload up(profile(QStringLiteral("/box/"), Password, server.Port));
            const QString log = uploadTo(up, server.Port, files, QStringLiteral("/box/"));
            QVERIFY2(!up.DeliveryFailed, qPrintable(log));
            QCOMPARE(up.UploadedCount, 3);
            for (const QString& file : files)
                QCOMPARE(readAll(remote.filePath("box/" + QFileInfo(file).fileName())), sent.value(file));
            QVERIFY2(remoteTemporaries(remote.path()).size() <= temporariesLeft * (run + 1),
                     qPrintable(remoteTemporaries(remote.path()).join(", ")));
            // A temporary name the account could not remove is named.
            const QStringList named{QStringLiteral("The upload of p.jpg left a hidden file on the server: /box/.glimmerset-%1-1.part.")
                                        .arg(QCoreApplication::applicationPid())};
            QCOMPARE(up.ServerLeftovers, temporariesLeft > 0 ? named : QStringList());
            QVERIFY2(temporariesLeft == 0 || log.contains(named.first()), qPrintable(log));
        }
    }

    // A server that refuses RNTO onto an existing name lets the older file be moved aside, then
    // refuses to rename it back (and the new one in), or closes the connection right after the
    // move aside. Refused: the older file waits under the hidden name, the log names that file,
    // and the new photo is stored under its name, as on a drop box. Closed: the next connection
    // puts the older file back; the new photo is not delivered and is kept.
    void olderFileLeftAsideIsNamed_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("rename back refused") << "keep-aside" << true;
        QTest::newRow("connection closed after the move aside") << "close-after-aside" << false;
    }

    void olderFileLeftAsideIsNamed()
    {
        QFETCH(QString, rule);
        QFETCH(bool, delivered);
        QTemporaryDir remote;
        QVERIFY(writeBytes(remote.filePath("up/p1.jpg"), "an older photo"));
        TestServers::CFtpServer server;
        server.RenameRule = rule;
        QVERIFY2(server.Start(remote.path(), User, Password), qPrintable(server.Error));
        const QStringList files = makeFiles({QStringLiteral("p1.jpg")});
        const QByteArray photo = m_content.value(files.first());
        CUpload up(profile(QStringLiteral("/up/"), Password, server.Port));
        const QString log = uploadTo(up, server.Port, files, QStringLiteral("/up/"));
        QVERIFY2(up.DeliveryFailed == !delivered, qPrintable(log));
        const QString aside = QStringLiteral("/up/.glimmerset-%1-1.old").arg(QCoreApplication::applicationPid());
        QCOMPARE(readAll(files.first()), delivered ? QByteArray() : photo);
        if (!delivered) {
            QCOMPARE(readAll(remote.filePath("up/p1.jpg")), QByteArray("an older photo"));
            QCOMPARE(remoteTemporaries(remote.path()), QStringList());
            QCOMPARE(up.ServerLeftovers, QStringList());
            return;
        }
        QCOMPARE(readAll(remote.path() + aside), QByteArray("an older photo"));
        const QString note = QStringLiteral("The older p1.jpg on the server is now %1.").arg(aside);
        QCOMPARE(up.ServerLeftovers, QStringList{note});
        QVERIFY2(log.contains(note), qPrintable(log));
        QCOMPARE(readAll(remote.filePath("up/p1.jpg")), photo);
    }

    // With the results kept on disk nothing local is removed, even after a complete upload.
    void keptResultsStay()
    {
        const QStringList files = makeFiles({QStringLiteral("k.jpg")});
        CUserProfile* p = profile(QStringLiteral("/kept/"));
        p->Output.SaveOnDiskFTP = true;
        CUpload up(p);
        p->Output.SaveOnDiskFTP = false;
        QVERIFY(up.KeepFiles);
        uploadDirect(up, files, QStringLiteral("/kept/"));
        QCOMPARE(up.UploadedCount, 1);
        QVERIFY(QFileInfo::exists(files.first()));
        QVERIFY(QFileInfo::exists(m_remote.path() + QStringLiteral("/kept/k.jpg")));
    }

    void connectionTest_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("closedPort");
        QTest::addColumn<QString>("expected");
        QTest::newRow("good") << Password << "/" << false << "Success";
        QTest::newRow("folder with blanks") << Password << "/with blank/" << false << "Success";
        // The upload makes a missing folder: the settings work, and the result says so.
        QTest::newRow("missing folder") << Password << "/no such folder/" << false
                                        << "Success\nThe folder will be created by the upload.";
        QTest::newRow("missing folder, wrong password") << WrongPassword << "/no such folder/" << false
                                                        << curlText(CURLE_LOGIN_DENIED);
        QTest::newRow("wrong password") << WrongPassword << "/" << false << curlText(CURLE_LOGIN_DENIED);
        QTest::newRow("closed port") << Password << "/" << true << curlText(CURLE_COULDNT_CONNECT);
    }

    void connectionTest()
    {
        QFETCH(QString, password);
        QFETCH(QString, folder);
        QFETCH(bool, closedPort);
        QFETCH(QString, expected);
        CUserProfile* p = profile(folder, password, closedPort ? TestServers::freePort() : -1);
        CUploadThread thread(p);
        QSignalSpy result(&thread, &CUploadThread::ConnectionTestFinished);
        QVERIFY(thread.StartConnectionTest(p->Output, true));
        QVERIFY(result.wait(20000));
        QCOMPARE(result.first().at(0).toString(), expected);
        QVERIFY(!thread.TestMode);
    }

    void testWithoutFtpDestinationSaysNothing()
    {
        CUserProfile* p = profile(QStringLiteral("/"));
        p->Output.Destination = 2;
        CUploadThread thread(p);
        QSignalSpy result(&thread, &CUploadThread::ConnectionTestFinished);
        QSignalSpy finished(&thread, &CUploadThread::UploadThreadFinished);
        QVERIFY(thread.StartConnectionTest(p->Output, true));
        QVERIFY(thread.wait(10000));
        QCoreApplication::processEvents();
        QCOMPARE(result.size(), 0);
        QCOMPARE(finished.size(), 0);
    }
};

QTEST_MAIN(TestUploadFtp)
#include "tst_upload_ftp.moc"
