// A photo saved over or cut short while the run reads it fails alone with its reason, and
// nothing of it is delivered: an older result in the folder or on a real FTP server (pyftpdlib
// on 127.0.0.1) is kept, the other photos are processed. A photo gone before its turn says so.
#include "process/ProcessRunSupport.h"

#include "engine/formats/PhotoSnapshot.h"
#include "model/Utils.h"
#include "process/BatchRun.h"
#include "process/BatchRunToEnd.h"
#include "process/servers/TestServers.h"
#include "support/MadePhotos.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace ProcessRun;

namespace {

const QString User = QStringLiteral("glimmer");
const QString Password = QStringLiteral("Pw-7c1e#Sn");

// Saves other bytes over the photo at each read of it: opened with O_TRUNC and written anew
// (a blue photo of another size), or rewritten in place at the same size with its times put back.
void SaveOverAtEachRead(const QString& photo, bool truncated, const QByteArray& other)
{
    const QByteArray name = QFile::encodeName(photo);
    auto saves = std::make_shared<int>(0);
    PhotoSnapshot::SetReadHookForTests([=](const QByteArray& file, int piece) {
        if (file != name || piece != 0)
            return;
        if (truncated) {
            // Each save a byte longer, which shows however fast the saves come.
            const QByteArray bytes = other + QByteArray(++*saves, '\0');
            QFile f(photo);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size());
        } else {
            QVERIFY(!SaveOver(photo, true).isEmpty());
        }
    });
}

}

class TestBatchRunSnapshot : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QTemporaryDir m_remote;
    SRunFolders m_run;
    TestServers::CFtpServer m_server;
    QByteArray m_other;

    // src/p0.jpg, p1.jpg, p2.jpg, resized (each one is read), with older results of each.
    QStringList SetUpRun(int destination)
    {
        m_run.Reset();
        CUserProfile* p = CUserProfile::GetInstance();
        p->Output.DisableNotifications = true;   // older results are replaced unasked
        p->Output.Destination = destination;
        if (destination == 3) {
            p->Output.SaveOnDiskFTP = false;
            p->Output.HideProcessing = true;
            p->Output.UseSFTP = false;
            p->Output.FTPHost = "127.0.0.1";
            p->Output.FTPPort = QString::number(m_server.Port);
            p->Output.FTPUser = User;
            p->Output.FTPPassword = Base64Encode(Password);
            p->Output.FTPFolder = "/up/";
        }
        CListFilters::GetInstance()->Filters.append(ResizeFilter(16, 12));
        const QStringList photos = m_run.Photos("p", 3);
        QDir(m_remote.path()).removeRecursively();
        QDir().mkpath(m_remote.filePath("up"));
        for (int i = 0; i < 3; ++i) {
            const QString name = QStringLiteral("p%1.jpg").arg(i);
            m_run.Existing(name);
            QFile older(m_remote.filePath("up/" + name));
            if (older.open(QIODevice::WriteOnly))
                older.write("old");
        }
        return photos;
    }

private slots:
    void initTestCase()
    {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        QVERIFY2(TestServers::CFtpServer::Available(), "python3-pyftpdlib is not installed");
        QVERIFY2(m_server.Start(m_remote.path(), User, Password), qPrintable(m_server.Error));
        SetUp();
        const QString other = m_run.Dir.filePath("other.jpg");
        MakePhoto(other, 48, 40, "blue");
        m_other = Bytes(other);
        QVERIFY(!m_other.isEmpty());
    }

    void cleanup() { PhotoSnapshot::SetReadHookForTests({}); }

    void cleanupTestCase()
    {
        m_server.Stop();
        CListImages::DeleteInstance();
        CListFilters::DeleteInstance();
        CUserProfile::DeleteInstance();
        CFormatsEnum::DeleteInstance();
    }

    void changedWhileRead_data()
    {
        QTest::addColumn<int>("destination");
        QTest::addColumn<bool>("truncated");
        for (const int destination : {1, 3}) {
            for (const bool truncated : {true, false}) {
                QTest::addRow("%s, %s", destination == 1 ? "folder" : "FTP",
                              truncated ? "cut and rewritten" : "rewritten in place at the same size")
                    << destination << truncated;
            }
        }
    }

    void changedWhileRead()
    {
        QFETCH(int, destination);
        QFETCH(bool, truncated);
        const QStringList photos = SetUpRun(destination);
        SaveOverAtEachRead(photos[1], truncated, m_other);
        SRunOutcome run;
        QVERIFY(RunToEnd(run));
        PhotoSnapshot::SetReadHookForTests({});
        QCOMPARE(run.Summary.Errors, 1);
        QVERIFY2(run.Log.contains(" - Failed to load " + photos[1] + ": changed while it was read\r\n"),
                 qPrintable(run.Log));
        // " - Processed and replaced" in the folder, " - Processed" before the upload.
        QVERIFY2(!run.Log.contains(QRegularExpression(" - Processed[^\r\n]* " + QRegularExpression::escape(photos[1]))),
                 qPrintable(run.Log));
        QCOMPARE(run.Log.count(" - Processed "), 2);
        if (destination == 1) {
            QCOMPARE(Bytes(m_run.Dest("p1.jpg")), QByteArray("old"));
            QCOMPARE(PixelSize(m_run.Dest("p0.jpg")), QSize(16, 12));
            QCOMPARE(PixelSize(m_run.Dest("p2.jpg")), QSize(16, 12));
        } else {
            QVERIFY2(run.Log.contains("Upload completed."), qPrintable(run.Log));
            QCOMPARE(run.Summary.Uploaded, 2);
            QCOMPARE(Bytes(m_remote.filePath("up/p1.jpg")), QByteArray("old"));
            QCOMPARE(PixelSize(m_remote.filePath("up/p0.jpg")), QSize(16, 12));
            QCOMPARE(PixelSize(m_remote.filePath("up/p2.jpg")), QSize(16, 12));
        }
    }

    // A camera JPEG cut to half its bytes, as a copy broken off leaves it: written with what
    // it holds (the rest grey), its line says that its picture data ended early, and with
    // delete source on it is kept (its whole version is likely elsewhere), in the folder and
    // after an upload alike. The whole photos beside it go as asked.
    void cutShortJpegIsToldAndKept_data()
    {
        QTest::addColumn<int>("destination");
        QTest::newRow("folder") << 1;
        QTest::newRow("FTP") << 3;
    }

    void cutShortJpegIsToldAndKept()
    {
        QFETCH(int, destination);
        const QStringList photos = SetUpRun(destination);
        CUserProfile::GetInstance()->Output.DeleteSource = true;
        const QByteArray whole = Bytes(TestSupport::dataFile("camera/olympus-c3000.jpg"));
        QVERIFY(!whole.isEmpty());
        const QByteArray cut = whole.left(whole.size() / 2);
        QVERIFY(TestSupport::writeFile(photos[1], cut));
        SRunOutcome run;
        QVERIFY(RunToEnd(run));
        QCOMPARE(run.Summary.Errors, 0);
        // " - Processed and replaced" in the folder, " - Processed" before the upload.
        const auto line = [](const QString& photo, const QString& note) {
            return QRegularExpression(" - Processed[^\r\n]* " + QRegularExpression::escape(photo + note) + "\r\n");
        };
        QVERIFY2(run.Log.contains(line(photos[1], ": its picture data ended early, so the source was kept")),
                 qPrintable(run.Log));
        QVERIFY2(run.Log.contains(line(photos[0], QString())), qPrintable(run.Log));
        QCOMPARE(Bytes(photos[1]), cut);
        QVERIFY(!QFileInfo::exists(photos[0]));
        QVERIFY(!QFileInfo::exists(photos[2]));
        const QString result = destination == 1 ? m_run.Dest("p1.jpg") : m_remote.filePath("up/p1.jpg");
        QCOMPARE(PixelSize(result), QSize(16, 12));
        if (destination == 3)
            QVERIFY2(run.Log.contains("Upload completed."), qPrintable(run.Log));
    }

    // The folder of a listed photo renamed before its turn: its line says why.
    void photoGoneSaysNotFound_data()
    {
        QTest::addColumn<bool>("read");   // else copied as it is
        QTest::newRow("resized") << true;
        QTest::newRow("copied unchanged") << false;
    }

    void photoGoneSaysNotFound()
    {
        QFETCH(bool, read);
        const QStringList photos = SetUpRun(1);
        if (!read)
            CListFilters::GetInstance()->Filters.clear();
        QVERIFY(QFile::remove(photos[1]));
        SRunOutcome run;
        QVERIFY(RunToEnd(run));
        QCOMPARE(run.Summary.Errors, 1);
        QVERIFY2(run.Log.contains(" - Failed to load " + photos[1] + ": not found\r\n"), qPrintable(run.Log));
        QCOMPARE(Bytes(m_run.Dest("p1.jpg")), QByteArray("old"));
    }
};

QTEST_GUILESS_MAIN(TestBatchRunSnapshot)
#include "tst_batchrun_snapshot.moc"
