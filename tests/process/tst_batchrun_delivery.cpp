// Batch runs with delete-source that deliver to a real FTP server (pyftpdlib on 127.0.0.1) or
// to the mail client: a source goes only once its result was delivered, the results of a
// failed delivery stay where the run log says, and a later good run leaves them alone.
#include "process/ProcessRunSupport.h"

#include "model/Utils.h"
#include "platform/FileNames.h"
#include "process/BatchRun.h"
#include "process/servers/TestServers.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace ProcessRun;

namespace {

const QString User = QStringLiteral("glimmer");
const QString Password = QStringLiteral("Pw-5be2#Dl");

struct SDelivered
{
    SRunSummary Summary;
    QString Log;
};

}

class TestBatchRunDelivery : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QTemporaryDir m_remote;
    QTemporaryDir m_dir;
    QTemporaryDir m_mailBin;    // a stand-in xdg-email that takes every message
    QTemporaryDir m_noMethodBin;  // a stand-in xdg-email that finds no mail program (status 3)
    QTemporaryDir m_noMailBin;  // no mail program at all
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

    static bool Run(SDelivered& out)
    {
        CBatchRun run;
        QSignalSpy finished(&run, &CBatchRun::Finished);
        run.Start();
        if (!run.IsFinished() && !finished.wait(60000))
            return false;
        out.Summary = run.Summary();
        out.Log = run.RunLogText();
        return out.Summary.Finished;
    }

    static void VerifyKept(const SDelivered& run)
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
        for (const auto& [bin, status] : {std::pair{&m_mailBin, 0}, std::pair{&m_noMethodBin, 3}}) {
            QFile mail(bin->filePath("xdg-email"));
            QVERIFY(mail.open(QIODevice::WriteOnly));
            mail.write("#!/bin/sh\nexit " + QByteArray::number(status) + "\n");
            mail.close();
            QVERIFY(mail.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }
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
        SDelivered first;
        QVERIFY(Run(first));
        QVERIFY2(first.Log.contains("Upload failed."), qPrintable(first.Log));
        VerifyKept(first);
        QCOMPARE(first.Summary.OutputFiles.size(), 2);
        for (const QString& source : refused)
            QVERIFY2(QFileInfo::exists(source), qPrintable(source + " deleted though it was not delivered"));

        const QStringList good = SetUpRun(3, "good", 2);
        SDelivered second;
        QVERIFY(Run(second));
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

    // No mail client takes the message (no xdg-email, or one that finds no mail program): the
    // sources stay and the results wait, also after a good upload run. A message handed over
    // lets its sources go. Either way the log names the folder where the photos wait.
    void mailHandOff_data()
    {
        QTest::addColumn<int>("opener");   // xdg-email's exit status, -1 for none installed
        QTest::newRow("no mail client") << -1;
        QTest::newRow("xdg-email finds no mail program") << 3;
        QTest::newRow("handed over") << 0;
    }

    void mailHandOff()
    {
        QFETCH(int, opener);
        const bool handedOver = opener == 0;
        const QTemporaryDir& bin = opener < 0 ? m_noMailBin : opener == 0 ? m_mailBin : m_noMethodBin;
        qputenv("PATH", QFile::encodeName(bin.path()));
        const QStringList mailed = SetUpRun(2, QStringLiteral("mail%1-").arg(opener + 1), 2);
        SDelivered mail;
        const bool ran = Run(mail);
        qputenv("PATH", m_path);
        QVERIFY(ran);
        for (const QString& source : mailed)
            QCOMPARE(QFileInfo::exists(source), !handedOver);
        // The mail client reads the attachments later: they stay either way.
        QCOMPARE(mail.Summary.OutputFiles.size(), 2);
        for (const QString& result : mail.Summary.OutputFiles)
            QVERIFY2(QFileInfo::exists(result), qPrintable(result));
        const QString waiting = QFileInfo(mail.Summary.OutputFiles.first()).absolutePath();
        QVERIFY2(mail.Log.contains(Platform::ReadableName(waiting)), qPrintable(mail.Log));
        if (handedOver) {
            QVERIFY(!mail.Summary.DeliveryFailed);
            QVERIFY2(!mail.Log.contains("Could not open default mail client."), qPrintable(mail.Log));
            return;
        }
        QVERIFY2(mail.Log.contains("Could not open default mail client."), qPrintable(mail.Log));
        VerifyKept(mail);

        SetUpRun(3, "after-mail", 1);
        SDelivered upload;
        QVERIFY(Run(upload));
        QVERIFY(!upload.Summary.DeliveryFailed);
        VerifyKept(mail);
        for (const QString& source : mailed)
            QVERIFY(QFileInfo::exists(source));
    }

    // Every photo fails: nothing is sent, and the log says so rather than a failed upload.
    void nothingToUpload()
    {
        const QStringList photos = SetUpRun(3, "broken", 2);
        for (const QString& photo : photos)
            MakeGarbage(photo);
        // Resized, so that each photo must be read (an unchanged one would be copied as it is).
        CListFilters::GetInstance()->Filters.append(ResizeFilter(8, 6));
        SDelivered run;
        QVERIFY(Run(run));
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
