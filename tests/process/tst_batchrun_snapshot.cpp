// A photo saved over or cut short while the run reads it fails alone with its reason, and
// nothing of it is delivered: an older result in the folder or on a real FTP server (pyftpdlib
// on 127.0.0.1) is kept, the other photos are processed. A photo gone before its turn says so.
// A photo still being written is read, or copied as it is, only once it has settled.
#include "process/ProcessRunSupport.h"

#include "engine/formats/PhotoSnapshot.h"
#include "model/Utils.h"
#include "process/BatchRun.h"
#include "process/BatchRunToEnd.h"
#include "process/servers/TestServers.h"
#include "platform/AtomicFile.h"
#include "support/FileSettling.h"
#include "support/MadePhotos.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <memory>
#include <new>

#include <sys/stat.h>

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

// A photo of one colour, as a JPEG padded after its end to `size` bytes (0: as it is).
QByteArray SolidJpeg(const char* colour, qsizetype size = 0)
{
    Magick::Image image(Magick::Geometry(48, 40), Magick::Color(colour));
    image.quality(90);
    image.magick("JPEG");
    Magick::Blob blob;
    image.write(&blob);
    QByteArray bytes(static_cast<const char*>(blob.data()), qsizetype(blob.length()));
    if (size > bytes.size())
        bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

// True when the picture at path is blue at its top and bottom rows.
bool BlueThroughout(const QString& path)
{
    Magick::Image image;
    try {
        image.read(QFile::encodeName(path).constData());
    } catch (const std::exception&) {
        return false;
    }
    for (const size_t row : {size_t(0), image.rows() - 1}) {
        const Magick::ColorRGB colour = image.pixelColor(image.columns() / 2, row);
        if (colour.blue() < 0.8 || colour.red() > 0.2)
            return false;
    }
    return true;
}

quint64 InodeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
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

    void cleanup()
    {
        PhotoSnapshot::SetReadHookForTests({});
        Platform::SetCopyHookForTests({});
        Platform::FileSettle::SetTimeStepHookForTests({});
        FileSettling::QuickSettle();
    }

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

    // Memory that runs out anywhere in a photo's work (here: while its bytes are read) fails
    // that photo alone, with a line that says so; the others are processed.
    void outOfMemoryFailsThePhotoAlone()
    {
        const QStringList photos = SetUpRun(1);
        const QByteArray name = QFile::encodeName(photos[1]);
        PhotoSnapshot::SetReadHookForTests([name](const QByteArray& file, int) {
            if (file == name)
                throw std::bad_alloc();
        });
        SRunOutcome run;
        QVERIFY(RunToEnd(run));
        PhotoSnapshot::SetReadHookForTests({});
        QCOMPARE(run.Summary.Errors, 1);
        QVERIFY2(run.Log.contains(" - Failed to process " + photos[1] + ": ran out of memory\r\n"), qPrintable(run.Log));
        QCOMPARE(run.Log.count(" - Processed "), 2);
        QCOMPARE(Bytes(m_run.Dest("p1.jpg")), QByteArray("old"));
        QCOMPARE(PixelSize(m_run.Dest("p0.jpg")), QSize(16, 12));
        QCOMPARE(PixelSize(m_run.Dest("p2.jpg")), QSize(16, 12));
    }

    // A photo another program is still writing while the run has it, with delete source on. Each
    // look at a photo being watched asks its file system's time step: the writer goes on there.
    //  - one write() saving it in place, begun during its read: the run reads the new version
    //    whole once the save has ended (at the next look), delivers it and removes its source;
    //  - appended in pieces (a camera, a copy, an upload into the folder) past the settle's
    //    bound: "still being written", nothing delivered, the source kept;
    //  - copied as it is (no filter), saved over at each copy: "changed while it was read".
    void stillBeingWritten_data()
    {
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("writer");
        QTest::addColumn<bool>("copied");   // no filter: copied as it is
        QTest::addColumn<QString>("failure");
        for (const int destination : {1, 3}) {
            const char* where = destination == 1 ? "folder" : "FTP";
            QTest::addRow("%s, one write() during the read", where) << destination << "one write" << false << QString();
            QTest::addRow("%s, appended in pieces", where) << destination << "pieces" << false
                                                           << "Failed to load %1: still being written";
            QTest::addRow("%s, copied, saved over at each copy", where)
                << destination << "saved over" << true << "Failed to Copy %1: changed while it was read";
            QTest::addRow("%s, copied, appended in pieces", where)
                << destination << "pieces" << true << "Failed to Copy %1: still being written";
        }
    }

    void stillBeingWritten()
    {
        QFETCH(int, destination);
        QFETCH(QString, writer);
        QFETCH(bool, copied);
        QFETCH(QString, failure);
        const QStringList photos = SetUpRun(destination);
        CUserProfile* p = CUserProfile::GetInstance();
        // A moved photo is renamed, not copied: the copy is what a kept source gets.
        p->Output.DeleteSource = destination == 3 || !copied;
        if (copied)
            CListFilters::GetInstance()->Filters.clear();
        const QString photo = photos[1];
        const QByteArray red = SolidJpeg("red");
        const QByteArray blue = SolidJpeg("blue", red.size());
        const QByteArray older = SolidJpeg("red", blue.size());
        QVERIFY(TestSupport::writeFile(photo, writer == "pieces" ? blue.left(blue.size() / 2) : older));
        const quint64 inode = InodeOf(photo);
        const QByteArray name = QFile::encodeName(photo);

        FileSettling::CSlowSave save;
        std::atomic<bool> finished{false};
        const auto finish = [&] {
            if (save.Begun() && !finished.exchange(true))
                save.Finish();
        };
        PhotoSnapshot::SetReadHookForTests([&](const QByteArray& file, int piece) {
            if (file != name || piece != 0 || writer != "one write")
                return;
            if (!save.Begun())
                QVERIFY(save.Begin(photo, blue, blue.size() / 2));
            else
                finish();
        });
        Platform::SetCopyHookForTests([&](const QByteArray& file, int block) {
            if (file == name && block == 0 && writer == "saved over")
                QVERIFY(!SaveOver(photo, true).isEmpty());
        });
        std::atomic<int> looks{0};
        qsizetype written = blue.size() / 2;
        Platform::FileSettle::SetTimesForTests(100, writer == "pieces" ? 1000 : 10000);
        Platform::FileSettle::SetTimeStepHookForTests([&](const Platform::SFileIdentity& file) {
            if (file.Inode == inode && writer == "pieces")
                FileSettling::AppendPiece(photo, blue, written, 1);
            if (file.Inode == inode && save.Begun() && ++looks == 2)
                finish();
            return qint64(40000000);
        });

        SRunOutcome run;
        QVERIFY(RunToEnd(run));
        cleanup();
        const QString delivered = destination == 1 ? m_run.Dest("p1.jpg") : m_remote.filePath("up/p1.jpg");
        QCOMPARE(run.Log.count(" - Processed "), failure.isEmpty() ? 3 : 2);
        if (failure.isEmpty()) {
            QCOMPARE(run.Summary.Errors, 0);
            QVERIFY2(BlueThroughout(delivered), qPrintable(run.Log));
            QVERIFY(!QFileInfo::exists(photo));
        } else {
            QCOMPARE(run.Summary.Errors, 1);
            QVERIFY2(run.Log.contains(" - " + failure.arg(photo) + "\r\n"), qPrintable(run.Log));
            QCOMPARE(Bytes(delivered), QByteArray("old"));
            QVERIFY(QFileInfo::exists(photo));
        }
        if (destination == 3)
            QVERIFY2(run.Log.contains("Upload completed."), qPrintable(run.Log));
        // The other photos went their way.
        for (const int other : {0, 2}) {
            const QString name = QStringLiteral("p%1.jpg").arg(other);
            QCOMPARE(PixelSize(destination == 1 ? m_run.Dest(name) : m_remote.filePath("up/" + name)),
                     copied ? QSize(32, 24) : QSize(16, 12));
            QCOMPARE(QFileInfo::exists(photos[other]), !p->Output.DeleteSource);
        }
    }

    // The run stopped while the photo it is on is still being written (appended to at each
    // look): its read ends with the stop, and the stop is no failure of the photo.
    void stoppedWhileStillBeingWritten_data()
    {
        QTest::addColumn<QString>("work");
        QTest::newRow("copied as it is") << "copied";
        QTest::newRow("moved as it is") << "moved";
        QTest::newRow("a page of a single document") << "single document";
    }

    void stoppedWhileStillBeingWritten()
    {
        QFETCH(QString, work);
        const QStringList photos = SetUpRun(1);
        CUserProfile* p = CUserProfile::GetInstance();
        if (work == "single document") {
            p->Output.Multipage = true;
            p->Output.OutputFormat = "TIF";
        } else {
            CListFilters::GetInstance()->Filters.clear();
            p->Output.DeleteSource = work == "moved";
        }
        const QString photo = photos[0];
        const QByteArray blue = SolidJpeg("blue", 64 * 1024);
        QVERIFY(TestSupport::writeFile(photo, blue.left(blue.size() / 2)));
        const quint64 inode = InodeOf(photo);
        qsizetype written = blue.size() / 2;
        std::atomic<int> looks{0};
        // Only the stop ends the wait: the bound lies past the test's own time-out.
        Platform::FileSettle::SetTimesForTests(100, 3600 * 1000);
        Platform::FileSettle::SetTimeStepHookForTests([&](const Platform::SFileIdentity& file) {
            if (file.Inode == inode) {
                FileSettling::AppendPiece(photo, blue, written, 16);
                ++looks;
            }
            return qint64(40000000);
        });

        CBatchRun run;
        QSignalSpy finished(&run, &CBatchRun::Finished);
        run.Start();
        QTRY_VERIFY_WITH_TIMEOUT(looks > 1, 10000);   // the photo is watched
        run.Stop();
        QVERIFY(run.IsFinished() || finished.wait(60000));
        cleanup();
        const QString log = run.RunLogText();
        QVERIFY(run.Summary().Interrupted);
        QCOMPARE(run.Summary().Errors, 0);
        QVERIFY2(!log.contains("Failed"), qPrintable(log));
        QVERIFY(QFileInfo::exists(photo));
        QCOMPARE(Bytes(m_run.Dest("p0.jpg")), QByteArray("old"));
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
