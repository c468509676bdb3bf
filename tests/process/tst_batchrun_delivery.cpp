// Batch runs with delete-source that deliver to a real FTP server (pyftpdlib on 127.0.0.1) or
// to the mail client: a source goes only once its result was delivered, the results of a
// failed delivery stay where the run log says, and a later good run leaves them alone.
#include "process/ProcessRunSupport.h"

#include "model/Utils.h"
#include "platform/FileNames.h"
#include "process/BatchRun.h"
#include "process/BatchRunToEnd.h"
#include "process/servers/TestServers.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace ProcessRun;

namespace {

const QString User = QStringLiteral("glimmer");
const QString Password = QStringLiteral("Pw-5be2#Dl");

}

class TestBatchRunDelivery : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QTemporaryDir m_remote;
    QTemporaryDir m_dir;
    TestServers::CFtpServer m_server;
    QByteArray m_path;

    // Photos src/<stem>0.jpg ... delivered with delete-source on, not kept on disk, unseen.
    QStringList SetUpRun(int destination, const QString& stem, int count, const QString& password = Password)
    {
        ResetProject(m_dir.filePath("dest"));
        CUserProfile* p = CUserProfile::GetInstance();
        p->Output.Destination = destination;
        p->Output.DeleteSource = true;
        p->Output.SaveOnDiskFTP = false;
        p->Output.SaveOnDiskMail = false;
        p->Output.HideProcessing = true;
        p->Output.UseSFTP = false;
        p->Output.FTPHost = "127.0.0.1";
        p->Output.FTPPort = QString::number(m_server.Port);
        p->Output.FTPUser = User;
        p->Output.FTPPassword = Base64Encode(password);
        p->Output.FTPFolder = "/up/";
        QStringList photos;
        for (int i = 0; i < count; ++i) {
            photos << m_dir.filePath(QStringLiteral("src/%1%2.jpg").arg(stem).arg(i));
            MakePhoto(photos.last());
        }
        SetPhotos(photos);
        return photos;
    }

    static void VerifyKept(const SRunOutcome& run)
    {
        QVERIFY(run.Summary.DeliveryFailed);
        QVERIFY(!run.Summary.KeptFolder.isEmpty());
        QVERIFY2(run.Log.contains(Platform::ReadableName(run.Summary.KeptFolder)), qPrintable(run.Log));
        for (const QString& result : run.Summary.OutputFiles) {
            QVERIFY2(result.startsWith(run.Summary.KeptFolder + "/"), qPrintable(result));
            QVERIFY2(PixelSize(result) == QSize(32, 24), qPrintable(result));
        }
    }

private slots:
    void initTestCase()
    {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        m_path = qgetenv("PATH");
        QVERIFY2(TestServers::CFtpServer::Available(), "python3-pyftpdlib is not installed");
        QVERIFY2(m_server.Start(m_remote.path(), User, Password), qPrintable(m_server.Error));
        SetUp();
    }

    void cleanupTestCase()
    {
        qputenv("PATH", m_path);
        m_server.Stop();
        CListImages::DeleteInstance();
        CListFilters::DeleteInstance();
        CUserProfile::DeleteInstance();
        CFormatsEnum::DeleteInstance();
    }

    // The server refuses the login: the sources stay, the results wait in the folder the log
    // names, and the next run, which uploads, deletes its own sources only and leaves the
    // kept results alone.
    void failedUploadThenGoodRun()
    {
        const QStringList refused = SetUpRun(3, "refused", 2, "Wr0ng-pw");
        SRunOutcome first;
        QVERIFY(RunToEnd(first));
        QVERIFY2(first.Log.contains("Upload failed."), qPrintable(first.Log));
        VerifyKept(first);
        QCOMPARE(first.Summary.OutputFiles.size(), 2);
        for (const QString& source : refused)
            QVERIFY2(QFileInfo::exists(source), qPrintable(source + " deleted though it was not delivered"));

        const QStringList good = SetUpRun(3, "good", 2);
        SRunOutcome second;
        QVERIFY(RunToEnd(second));
        QVERIFY2(second.Log.contains("Upload completed."), qPrintable(second.Log));
        QVERIFY(!second.Summary.DeliveryFailed);
        QCOMPARE(second.Summary.Uploaded, 2);
        for (const QString& source : good)
            QVERIFY2(!QFileInfo::exists(source), qPrintable(source + " kept though it was delivered"));
        QVERIFY(QFileInfo::exists(m_remote.filePath("up/good0.jpg")));
        QVERIFY(QFileInfo::exists(m_remote.filePath("up/good1.jpg")));
        // Two runs never share a temporary folder; the good one removes only its own.
        QVERIFY(!QFileInfo(second.Summary.OutputFiles.first()).absolutePath().startsWith(first.Summary.KeptFolder));
        QVERIFY(!QFileInfo::exists(QFileInfo(second.Summary.OutputFiles.first()).absolutePath()));
        VerifyKept(first);
        for (const QString& source : refused)
            QVERIFY(QFileInfo::exists(source));
    }

    // No mail client takes the message (no opener at all, an xdg-email that finds no mail
    // program, the desktop's opener failing): the sources stay and the results wait, also after
    // a good upload run. Only a message that xdg-email confirms lets its sources go: the
    // desktop's opener's 0 and an opener still running when the wait ends (whatever it says
    // later) keep them, and the log says why and where the results and the message are. Either
    // way the log names the folder where the photos wait.
    void mailHandOff_data()
    {
        QTest::addColumn<QByteArray>("xdgEmail");   // its script, empty for none installed
        QTest::addColumn<QByteArray>("xdgOpen");
        QTest::addColumn<QString>("outcome");       // "handed over", "failed" or "kept"
        QTest::addColumn<QString>("reason");        // the log's reason for keeping the sources
        QTest::newRow("no mail client") << QByteArray() << QByteArray() << "failed" << QString();
        QTest::newRow("xdg-email finds no mail program") << QByteArray("exit 3") << QByteArray() << "failed" << QString();
        QTest::newRow("handed over") << QByteArray("exit 0") << QByteArray() << "handed over" << QString();
        QTest::newRow("fallback opener fails") << QByteArray() << QByteArray("exit 3") << "failed" << QString();
        QTest::newRow("fallback opener opened it") << QByteArray() << QByteArray("exit 0") << "kept"
                                                   << "The message was opened with the desktop's opener";
        QTest::newRow("xdg-email fails after the wait") << QByteArray("/bin/sleep 7; exit 3") << QByteArray() << "kept"
                                                        << "The message is with the mail client.";
    }

    void mailHandOff()
    {
        QFETCH(QByteArray, xdgEmail);
        QFETCH(QByteArray, xdgOpen);
        QFETCH(QString, outcome);
        QFETCH(QString, reason);
        const bool handedOver = outcome == "handed over";
        QTemporaryDir bin;
        for (const auto& [name, script] : {std::pair{"xdg-email", xdgEmail}, std::pair{"xdg-open", xdgOpen}}) {
            if (script.isEmpty())
                continue;
            QFile opener(bin.filePath(name));
            QVERIFY(opener.open(QIODevice::WriteOnly));
            opener.write("#!/bin/sh\n" + script + "\n");
            opener.close();
            QVERIFY(opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }
        qputenv("PATH", QFile::encodeName(bin.path()));
        const QStringList mailed = SetUpRun(2, QStringLiteral("mail-%1-").arg(QTest::currentDataTag()).replace(' ', '_'), 2);
        SRunOutcome mail;
        const bool ran = RunToEnd(mail);
        qputenv("PATH", m_path);
        QVERIFY(ran);
        for (const QString& source : mailed)
            QVERIFY2(QFileInfo::exists(source) == !handedOver, qPrintable(source));
        // The mail client reads the attachments later: they stay either way.
        QCOMPARE(mail.Summary.OutputFiles.size(), 2);
        for (const QString& result : mail.Summary.OutputFiles)
            QVERIFY2(QFileInfo::exists(result), qPrintable(result));
        const QString waiting = QFileInfo(mail.Summary.OutputFiles.first()).absolutePath();
        QVERIFY2(mail.Log.contains(Platform::ReadableName(waiting)), qPrintable(mail.Log));
        QVERIFY(!mail.Summary.Interrupted);
        if (outcome != "failed") {
            QVERIFY(!mail.Summary.DeliveryFailed);
            QVERIFY2(!mail.Log.contains("Could not open default mail client."), qPrintable(mail.Log));
            QVERIFY2(mail.Log.contains("The source photos were kept because the hand-off could not be confirmed.") == !handedOver,
                     qPrintable(mail.Log));
            if (handedOver)
                return;
            QVERIFY2(mail.Log.contains(reason), qPrintable(mail.Log));
            const QStringList messages = QDir(waiting).entryList({"ComposedEmail-*.eml"}, QDir::Files);
            QCOMPARE(messages.size(), 1);
            QVERIFY2(mail.Log.contains("The composed message is " + Platform::ReadableName(waiting + "/" + messages.first())),
                     qPrintable(mail.Log));
            return;
        }
        QVERIFY2(mail.Log.contains("Could not open default mail client."), qPrintable(mail.Log));
        VerifyKept(mail);

        SetUpRun(3, "after-mail", 1);
        SRunOutcome upload;
        QVERIFY(RunToEnd(upload));
        QVERIFY(!upload.Summary.DeliveryFailed);
        VerifyKept(mail);
        for (const QString& source : mailed)
            QVERIFY(QFileInfo::exists(source));
    }

    // A photo saved over after the run read it (decoded, or copied as it is) and before its
    // delivery ended: the result of the old picture is delivered, the new picture stays and the
    // log names it; the other photo's source goes as usual.
    void sourceSavedOverBeforeItsRemoval_data()
    {
        QTest::addColumn<int>("destination");
        QTest::addColumn<bool>("unchanged");
        QTest::addColumn<bool>("inPlace");
        for (const int destination : {2, 3}) {
            for (const bool unchanged : {false, true}) {
                for (const bool inPlace : {false, true}) {
                    QTest::addRow("%s, %s, %s", destination == 2 ? "mail" : "FTP", unchanged ? "unchanged copy" : "resized",
                                  inPlace ? "written in place" : "renamed over")
                        << destination << unchanged << inPlace;
                }
            }
        }
    }

    void sourceSavedOverBeforeItsRemoval()
    {
        QFETCH(int, destination);
        QFETCH(bool, unchanged);
        QFETCH(bool, inPlace);
        QTemporaryDir bin;
        QFile opener(bin.filePath("xdg-email"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nexit 0\n");
        opener.close();
        QVERIFY(opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        qputenv("PATH", QFile::encodeName(bin.path()));
        const QString stem = QStringLiteral("saved-%1-%2-%3-").arg(destination).arg(unchanged).arg(inPlace);
        const QStringList photos = SetUpRun(destination, stem, 2);
        if (!unchanged)
            CListFilters::GetInstance()->Filters.append(ResizeFilter(16, 12));
        const QByteArray before = Bytes(photos.first());
        QByteArray saved;
        SRunOutcome run;
        const bool ran = RunToEnd(run, [&] { saved = SaveOver(photos.first(), inPlace); });
        qputenv("PATH", m_path);
        QVERIFY(ran);
        QVERIFY(!saved.isEmpty());
        QVERIFY2(!run.Summary.DeliveryFailed, qPrintable(run.Log));
        QVERIFY2(QFileInfo::exists(photos.first()), "a source saved over before its removal was deleted");
        QCOMPARE(Bytes(photos.first()), saved);
        QVERIFY(!QFileInfo::exists(photos.last()));
        const QString kept = " - Source kept because it changed during the run: ";
        QVERIFY2(run.Log.contains(kept + photos.first() + "\r\n"), qPrintable(run.Log));
        QVERIFY2(!run.Log.contains(kept + photos.last()), qPrintable(run.Log));
        QVERIFY2(!run.Log.contains("Source photos kept because their results were not delivered"), qPrintable(run.Log));
        // What was delivered is the result of the picture the run read.
        const QString name = QFileInfo(photos.first()).fileName();
        QString delivered = m_remote.filePath("up/" + name);
        if (destination == 2) {
            const auto mailed = std::find_if(run.Summary.OutputFiles.cbegin(), run.Summary.OutputFiles.cend(),
                                             [&name](const QString& f) { return QFileInfo(f).fileName() == name; });
            QVERIFY(mailed != run.Summary.OutputFiles.cend());
            delivered = *mailed;
        }
        if (unchanged)
            QCOMPARE(Bytes(delivered), before);
        else
            QCOMPARE(PixelSize(delivered), QSize(16, 12));
    }

    // Every photo fails: nothing is sent, and the log says so rather than a failed upload.
    void nothingToUpload()
    {
        const QStringList photos = SetUpRun(3, "broken", 2);
        for (const QString& photo : photos)
            MakeGarbage(photo);
        // Resized, so that each photo must be read (an unchanged one would be copied as it is).
        CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));
        SRunOutcome run;
        QVERIFY(RunToEnd(run));
        QVERIFY2(run.Log.contains("Nothing to upload: no photo has a result."), qPrintable(run.Log));
        QVERIFY2(!run.Log.contains("Upload failed."), qPrintable(run.Log));
        QVERIFY(!run.Summary.DeliveryFailed);
        QCOMPARE(run.Summary.Uploaded, 0);
        for (const QString& photo : photos)
            QVERIFY(QFileInfo::exists(photo));
    }
};

QTEST_GUILESS_MAIN(TestBatchRunDelivery)
#include "tst_batchrun_delivery.moc"
