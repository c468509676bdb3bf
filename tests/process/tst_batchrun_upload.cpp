// A batch run delivering to a real sshd on 127.0.0.1 whose host key is not yet known: the
// question is put to the user as a queued question, and a stop or a close ends its wait.
#include "process/ProcessRunSupport.h"

#include "model/Utils.h"
#include "process/BatchRun.h"
#include "process/servers/TestServers.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace ProcessRun;

class TestBatchRunUpload : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QTemporaryDir m_dir;
    TestServers::CSftpServer m_server;

    QString KnownHosts() const { return m_home.path() + "/.ssh/known_hosts"; }
    QString Remote(const QString& name) const { return m_server.Remote + "/up/" + name; }

    // One photo, delivered by SFTP, not kept on disk.
    void SetUpRun(bool hidden)
    {
        ResetProject(m_dir.filePath("dest"));
        CUserProfile* p = CUserProfile::GetInstance();
        p->Output.Destination = 3;
        p->Output.UseSFTP = true;
        p->Output.SaveOnDiskFTP = false;
        p->Output.HideProcessing = hidden;
        p->Output.FTPHost = "127.0.0.1";
        p->Output.FTPPort = QString::number(m_server.Port);
        p->Output.FTPUser = m_server.User;
        // The server takes the client's key; a password set here keeps the keyring out of it.
        p->Output.FTPPassword = Base64Encode("unused");
        p->Output.FTPFolder = m_server.Remote + "/up/";
        MakePhoto(m_dir.filePath("src/a.jpg"));
        SetPhotos({m_dir.filePath("src/a.jpg")});
        QFile::remove(KnownHosts());
        QFile::remove(Remote("a.jpg"));
    }

private slots:
    void initTestCase()
    {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        const QString missing = TestServers::CSftpServer::Missing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        SetUp();
        QVERIFY2(m_server.Prepare(), qPrintable(m_server.Error));
        QVERIFY2(m_server.Start("host_a"), qPrintable(m_server.Error));
    }

    void cleanupTestCase()
    {
        m_server.Stop();
        CListImages::DeleteInstance();
        CListFilters::DeleteInstance();
        CUserProfile::DeleteInstance();
        CFormatsEnum::DeleteInstance();
    }

    void answers_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("reply");   // "trust", "decline" or "stop"
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("uploaded");
        QTest::newRow("trusted") << false << "trust" << 1 << 1;
        QTest::newRow("declined") << false << "decline" << 1 << 0;
        QTest::newRow("stopped while asking") << false << "stop" << 1 << 0;
        QTest::newRow("hidden run: refused unasked") << true << "trust" << 0 << 0;
    }

    void answers()
    {
        QFETCH(bool, hidden);
        QFETCH(QString, reply);
        QFETCH(int, asked);
        QFETCH(int, uploaded);
        SetUpRun(hidden);

        CBatchRun run;
        QList<SHostKeyInfo> questions;
        connect(&run, &CBatchRun::HostKeyQuestion, this, [&](const SHostKeyInfo& info) {
            questions << info;
            if (reply == "stop")
                run.Stop();   // nobody answers: the stop alone must end the wait
            else
                run.AnswerHostKey(reply == "trust");
        });
        QSignalSpy finished(&run, &CBatchRun::Finished);
        run.Start();
        QVERIFY(finished.wait(30000));
        QCOMPARE(questions.size(), asked);
        if (asked)
            QCOMPARE(questions.first().Fingerprint, m_server.Fingerprint("host_a"));
        const SRunSummary s = run.Summary();
        QVERIFY(s.Finished);
        QCOMPARE(s.Uploaded, uploaded);
        QCOMPARE(QFileInfo::exists(Remote("a.jpg")), uploaded > 0);
        QVERIFY(run.RunLogText().contains(uploaded ? "Upload completed." : "Upload failed."));
        // A result that did not arrive is kept.
        if (!uploaded)
            QCOMPARE(s.OutputFiles.size(), 1);
        if (!uploaded)
            QVERIFY(QFileInfo::exists(s.OutputFiles.first()));
    }

    // The window closes while the question is open: the run is destroyed and nothing waits.
    void closeWhileAsking()
    {
        SetUpRun(false);
        auto run = std::make_unique<CBatchRun>();
        QSignalSpy question(run.get(), &CBatchRun::HostKeyQuestion);
        run->Start();
        QVERIFY(question.wait(30000));
        run.reset();
        QVERIFY(!QFileInfo::exists(Remote("a.jpg")));
        QVERIFY(!QFile(KnownHosts()).exists() || QFile(KnownHosts()).size() == 0);
    }

    // The connection is lost once the new photo is in place, as the older file moved aside is
    // being removed, and the server is gone: the upload completed, but the run log and the run
    // name the hidden file that may still hold the older photo.
    void olderFileLeftAtRemovalIsNamed()
    {
        SetUpRun(false);
        const QString folder = m_server.Remote + "/up/";
        QVERIFY(QDir().mkpath(folder));
        m_server.own(folder);
        {
            QFile older(Remote("a.jpg"));
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("an older photo");
        }
        m_server.own(Remote("a.jpg"));
        TestServers::CCutProxy proxy;
        QVERIFY(proxy.Start(m_server.Port));
        QDir().mkpath(QFileInfo(KnownHosts()).absolutePath());
        {
            QFile known(KnownHosts());
            QVERIFY(known.open(QIODevice::WriteOnly));
            known.write(m_server.KnownHostsLine("host_a", proxy.Port));
        }
        proxy.CutBefore = [&folder] {
            const QDir dir(folder);
            return !dir.entryList({".glimmerset-*.old"}, QDir::Files | QDir::Hidden).isEmpty()
                   && dir.entryList({".glimmerset-*.part"}, QDir::Files | QDir::Hidden).isEmpty();
        };
        proxy.DropAfterCut = -1;
        CUserProfile::GetInstance()->Output.FTPPort = QString::number(proxy.Port);

        CBatchRun run;
        QSignalSpy finished(&run, &CBatchRun::Finished);
        run.Start();
        QVERIFY(finished.wait(30000));
        QVERIFY(proxy.Cut);
        QCOMPARE(run.Summary().Uploaded, 1);
        QVERIFY(!run.DeliveryFailed());
        const QStringList aside = QDir(folder).entryList({".glimmerset-*.old"}, QDir::Files | QDir::Hidden);
        QCOMPARE(aside.size(), 1);
        const QString line = "If the server held an older a.jpg, it may now be " + folder + aside.first() + ".";
        QCOMPARE(run.ServerLeftovers(), QStringList{line});
        const QString log = run.RunLogText();
        QVERIFY2(log.contains("Upload completed."), qPrintable(log));
        QVERIFY2(log.contains(line), qPrintable(log));
        QFile::remove(folder + aside.first());
    }
};

QTEST_GUILESS_MAIN(TestBatchRunUpload)
#include "tst_batchrun_upload.moc"
