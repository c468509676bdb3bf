// A photo is read whole through a descriptor of our own and decoded from those bytes: a file
// rewritten or cut short while it is read is read again or refused, and one cut short while it
// is decoded neither kills the process nor changes the picture.
#include "ImageManagerTestSupport.h"
#include "engine/visible/ImageCache.h"
#include "engine/formats/PhotoProperties.h"
#include "engine/formats/PhotoSnapshot.h"
#include "engine/memory/PixelLimits.h"
#include "support/FileSettling.h"
#include "support/MadePhotos.h"

#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

using namespace ImageManagerTest;

namespace {

// A photo of noise, so that its file is as large as a camera's of that size.
void WritePhoto(const QString& path, int w, int h, const char* colour)
{
    Magick::Image image(Magick::Geometry(w, h), Magick::Color(colour));
    image.addNoise(Magick::GaussianNoise);
    image.quality(92);
    image.write(QFile::encodeName(path).constData());
}

// Rewrites the file in place the way many programs save: opened with O_TRUNC and written anew.
bool RewriteTruncated(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Waits until a change made now shows in a status-change time other than the file's own: the
// clock the system stamps files with moves in ticks of a few milliseconds.
bool WaitForNextTick(const QString& path)
{
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0)
        return false;
    const QString probe = path + ".tick";
    const auto removeProbe = qScopeGuard([&probe] { QFile::remove(probe); });
    for (int i = 0; i < 1000000; ++i) {
        QFile touched(probe);
        if (!touched.open(QIODevice::WriteOnly | QIODevice::Truncate) || touched.write("x") != 1)
            return false;
        touched.close();
        struct stat now {};
        if (::stat(QFile::encodeName(probe).constData(), &now) != 0)
            return false;
        if (now.st_ctim.tv_sec != file.st_ctim.tv_sec || now.st_ctim.tv_nsec != file.st_ctim.tv_nsec)
            return true;
    }
    return false;
}

// Rewrites the file in place at the same size, and puts its times back: only the status-change
// time tells.
bool RewriteSameSize(const QString& path)
{
    struct stat before {};
    if (!WaitForNextTick(path) || ::stat(QFile::encodeName(path).constData(), &before) != 0)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    for (qsizetype i = bytes.size() / 2; i < bytes.size() / 2 + 16 && i < bytes.size(); ++i)
        bytes[i] = char(~bytes[i]);
    if (!file.seek(0) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

class Rewriter : public CProgressReceiver
{
public:
    QString Path;
    bool Done = false;
    void ShowStatus(SProgressStatus* status) override
    {
        // Cut the file short while its decode runs.
        if (!Done && status->Percent > 10) {
            Done = true;
            ::truncate(QFile::encodeName(Path).constData(), 0);
        }
    }
};

}

class TestPhotoSnapshot : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    void initTestCase() { SetUpEngine(); }
    void init() { CIMImageCache::GetInstance()->Clear(); }
    void cleanup()
    {
        PhotoSnapshot::SetReadHookForTests({});
        Platform::FileSettle::SetTimeStepHookForTests({});
        FileSettling::QuickSettle();
    }

    void readsTheWholeFileWithItsIdentity()
    {
        const QString path = dir.filePath("whole.jpg");
        WritePhoto(path, 64, 48, "blue");
        const PhotoSnapshotPtr snapshot = PhotoSnapshot::Read(QFile::encodeName(path));
        QVERIFY(snapshot->Ok());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(snapshot->Bytes, file.readAll());
        QVERIFY(snapshot->Identity == Platform::FileIdentity(path));
    }

    // A file larger than a photo may be (a scan or a video given a photo's name, a photo
    // followed by gigabytes of nothing) is refused with its reason before anything is
    // allocated for it, also for a read of its head; the limit follows the pixel memory.
    void largeFileRefusedBeforeItsRead_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("budgetMiB");   // 0: the machine's
        QTest::addColumn<QString>("failure");
        QTest::newRow("a photo followed by a 40 GiB hole") << (qint64(40) << 30) << qint64(0)
                                                           << QStringLiteral("larger than a photo may be (40960 MiB, at most %1 MiB)");
        QTest::newRow("larger than the pixel memory") << (qint64(48) << 20) << qint64(32)
                                                      << QStringLiteral("larger than a photo may be (48 MiB, at most 32 MiB)");
        QTest::newRow("within the pixel memory") << (qint64(24) << 20) << qint64(32) << QString();
    }

    void largeFileRefusedBeforeItsRead()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, budgetMiB);
        QFETCH(QString, failure);
        if (budgetMiB > 0)
            qputenv(PixelLimits::BudgetVariable, QByteArray::number(budgetMiB));
        const auto unset = qScopeGuard([] { qunsetenv(PixelLimits::BudgetVariable); });
        if (failure.contains("%1"))
            failure = failure.arg(PhotoSnapshot::MostBytes() >> 20);
        const QString path = dir.filePath(QStringLiteral("large-%1.jpg").arg(size));
        WritePhoto(path, 64, 48, "green");
        QFile file(path);
        QVERIFY(file.resize(size));   // a hole: nothing is written to the disk
        const QByteArray name = QFile::encodeName(path);
        const PhotoSnapshotPtr whole = PhotoSnapshot::Read(name);
        QCOMPARE(whole->Failure, failure);
        QCOMPARE(whole->Bytes.size(), failure.isEmpty() ? size : 0);
        const PhotoSnapshotPtr head = PhotoSnapshot::Head(name, 65536);
        QCOMPARE(head->Failure, failure);
    }

    // A file saved over while it is read is read again; saved over at each read, it is refused.
    void changedWhileRead_data()
    {
        QTest::addColumn<bool>("truncated");   // else rewritten at the same size, times put back
        QTest::addColumn<int>("changes");      // reads during which the file changes
        QTest::addColumn<QString>("failure");
        QTest::newRow("cut and rewritten once: read again") << true << 1 << QString();
        QTest::newRow("rewritten in place once: read again") << false << 1 << QString();
        QTest::newRow("cut and rewritten at each read") << true << 1000 << "changed while it was read";
        QTest::newRow("rewritten in place at each read") << false << 1000 << "changed while it was read";
    }

    void changedWhileRead()
    {
        QFETCH(bool, truncated);
        QFETCH(int, changes);
        QFETCH(QString, failure);
        const QString path = dir.filePath(QStringLiteral("changed-%1-%2.jpg").arg(truncated).arg(changes));
        WritePhoto(path, 64, 48, "blue");
        const QString other = dir.filePath("other.jpg");
        WritePhoto(other, 32, 24, "red");
        QFile otherFile(other);
        QVERIFY(otherFile.open(QIODevice::ReadOnly));
        const QByteArray otherBytes = otherFile.readAll();
        const QByteArray name = QFile::encodeName(path);
        int reads = 0;
        PhotoSnapshot::SetReadHookForTests([&](const QByteArray& file, int piece) {
            if (file != name || piece != 0 || reads++ >= changes)
                return;
            // Each cut-and-rewrite a byte longer, which shows however fast they come.
            QVERIFY(truncated ? RewriteTruncated(path, otherBytes + QByteArray(reads, '\0')) : RewriteSameSize(path));
        });
        const PhotoSnapshotPtr snapshot = PhotoSnapshot::Read(name);
        QCOMPARE(snapshot->Failure, failure);
        QCOMPARE(reads, 2);
        if (failure.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(snapshot->Bytes, file.readAll());
            QVERIFY(snapshot->Identity == Platform::FileIdentity(path));
        } else {
            QVERIFY(snapshot->Bytes.isEmpty());
            QVERIFY(!snapshot->Identity.Valid);
            // The read of the photo says so.
            CImageManager manager;
            QVERIFY(!manager.Read(path));
            QCOMPARE(manager.ReadFailure(), failure);
            QVERIFY(!manager.SourceIdentity().Valid);
        }
    }

    // A file another program is still writing is read once it has settled, read on a worker as
    // the run and the previews read. Each look at the file while it is watched asks its time
    // step: the writer goes on there. A save in place (one long write()) keeps the file's times
    // and size from its start; it ends at the second look, or else after the read's first piece.
    void stillBeingWritten_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("failure");
        QTest::newRow("one write() going on when the read starts") << "going on" << QString();
        QTest::newRow("one write() begun during the read") << "begun during" << QString();
        QTest::newRow("rewritten at the same size within one time step") << "same size" << QString();
        QTest::newRow("appended in pieces") << "pieces" << QString();
        QTest::newRow("appended in pieces past the bound") << "endless" << "still being written";
    }

    void stillBeingWritten()
    {
        QFETCH(QString, writer);
        QFETCH(QString, failure);
        const QString path = dir.filePath("written-" + QString(writer).replace(' ', '-'));
        const QByteArray old(256 * 1024, 'o');
        const QByteArray saved(old.size(), 's');
        const bool appended = writer == "pieces" || writer == "endless";
        QVERIFY(TestSupport::writeFile(path, appended ? saved.left(1000) : old));
        FileSettling::CSlowSave save;
        if (writer == "going on")
            QVERIFY(save.Begin(path, saved, saved.size() / 2));
        if (writer == "same size")
            QVERIFY(save.Begin(path, saved, 0));
        const QByteArray name = QFile::encodeName(path);
        std::atomic<bool> finished{false};
        const auto finish = [&] {
            if (save.Begun() && !finished.exchange(true))
                save.Finish();
        };
        PhotoSnapshot::SetReadHookForTests([&](const QByteArray& file, int piece) {
            if (file != name || piece != 0)
                return;
            if (writer == "begun during" && !save.Begun())
                QVERIFY(save.Begin(path, saved, saved.size() / 2));
            else
                finish();
        });
        std::atomic<int> looks{0};
        qsizetype written = 1000;
        Platform::FileSettle::SetTimesForTests(100, writer == "endless" ? 1000 : 10000);
        Platform::FileSettle::SetTimeStepHookForTests([&](const Platform::SFileIdentity&) {
            if (appended)
                FileSettling::AppendPiece(path, saved, written, writer == "pieces" ? 64 * 1024 : 16);
            else if (save.Begun() && ++looks == 2)
                finish();
            return qint64(40000000);
        });
        const PhotoSnapshotPtr snapshot = std::async(std::launch::async, [&] { return PhotoSnapshot::Read(name); }).get();
        QCOMPARE(snapshot->Failure, failure);
        if (!failure.isEmpty()) {
            QVERIFY(snapshot->Bytes.isEmpty());
            QVERIFY(written < saved.size());
            return;
        }
        // One whole version, the one the file holds under the state the read saw.
        QVERIFY2(snapshot->Bytes == saved, qPrintable(QStringLiteral("%1 of %2 bytes saved").arg(snapshot->Bytes.count('s')).arg(saved.size())));
        QVERIFY(snapshot->Identity == Platform::FileIdentity(path));
        QCOMPARE(TestSupport::readFile(path), snapshot->Bytes);
        QVERIFY(Platform::FileSettle::IsSettledAndUnchanged(path, snapshot->Identity));
    }

    void missingFileSaysNotFound()
    {
        const QString path = dir.filePath("gone/photo.jpg");
        QCOMPARE(PhotoSnapshot::Read(QFile::encodeName(path))->Failure, QString("not found"));
        CImageManager manager;
        QVERIFY(!manager.Read(path));
        QCOMPARE(manager.ReadFailure(), QString("not found"));
    }

    // One read serves the page count, the memory, the plan and the decode of a held photo.
    void heldPhotoIsReadOnce()
    {
        const QString path = dir.filePath("once.jpg");
        WritePhoto(path, 64, 48, "green");
        const QByteArray name = QFile::encodeName(path);
        int reads = 0;
        PhotoSnapshot::SetReadHookForTests([&](const QByteArray& file, int) { reads += file == name ? 1 : 0; });
        const PhotoSnapshot::CHold hold;
        CImageManager manager;
        QCOMPARE(manager.GetPageCount(path), 1);
        QVERIFY(manager.DecodedBytes(path) > 0);
        QVERIFY(manager.Read(path));
        QCOMPARE(reads, 1);
        QCOMPARE(PhotoSnapshot::HeldBytes(), QFileInfo(path).size());
        QVERIFY(manager.SourceIdentity() == Platform::FileIdentity(path));
    }

    // A reader of a file another reader still holds, unchanged since and settled when it was
    // read, shares its bytes; a change (even a rewrite of the same size with its times put back),
    // a snapshot nobody holds any more, or one the window's thread read without waiting for the
    // file to settle means a read of its own.
    void heldVersionIsShared()
    {
        const QString path = dir.filePath("shared.jpg");
        WritePhoto(path, 64, 48, "green");
        const QByteArray name = QFile::encodeName(path);
        int reads = 0;
        PhotoSnapshot::SetReadHookForTests([&](const QByteArray& file, int) { reads += file == name ? 1 : 0; });
        const auto onWorker = [&] { return std::async(std::launch::async, [&] { return PhotoSnapshot::Read(name); }).get(); };
        // Read on the window's thread (this one) just after it was written: no version for a
        // worker, which waits for the file to settle (a settle time no loaded machine outlasts
        // between the write and that read) and reads it itself.
        Platform::FileSettle::SetTimesForTests(3000, 20000);
        const PhotoSnapshotPtr unsettled = PhotoSnapshot::Read(name);
        PhotoSnapshotPtr first = onWorker();
        FileSettling::QuickSettle();
        QCOMPARE(reads, 2);
        QVERIFY(first->Ok() && first != unsettled);
        QVERIFY(onWorker() == first);
        QVERIFY(PhotoSnapshot::Read(name) == first);
        QCOMPARE(reads, 2);

        QVERIFY(RewriteSameSize(path));
        FileSettling::SettledIdentity(path);
        PhotoSnapshotPtr changed = PhotoSnapshot::Read(name);
        QCOMPARE(reads, 3);
        QVERIFY(changed->Ok() && changed->Bytes != first->Bytes);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(changed->Bytes, file.readAll());

        first.reset();
        QVERIFY(PhotoSnapshot::Read(name) == changed);
        QCOMPARE(reads, 3);
        const Platform::SFileIdentity identity = changed->Identity;
        changed.reset();
        const PhotoSnapshotPtr again = PhotoSnapshot::Read(name);
        QCOMPARE(reads, 4);
        QVERIFY(again->Identity == identity);
    }

    // What the photo's details say (its size as shown and the orientation it is turned by) is
    // one version's, whichever of its reads a save over it comes during: a portrait photo
    // stored upright is saved over by one stored sideways (orientation 6) of the same shape.
    void detailsComeFromOneVersion_data()
    {
        QTest::addColumn<int>("savedDuringRead");
        for (int read = 1; read <= 3; ++read)
            QTest::addRow("saved over during read %d", read) << read;
    }

    void detailsComeFromOneVersion()
    {
        QFETCH(int, savedDuringRead);
        const QString upright = TestSupport::dataFile("orientation/orient1-portrait.jpg");
        const QString sideways = TestSupport::dataFile("orientation/orient6-portrait.jpg");
        SImageProperties before, after;
        QVERIFY(PhotoProperties::Ping(upright, before));
        QVERIFY(PhotoProperties::Ping(sideways, after));
        QCOMPARE(QSize(int(before.Width), int(before.Height)), QSize(1200, 1800));
        QCOMPARE(QSize(int(after.Width), int(after.Height)), QSize(1200, 1800));
        QCOMPARE(before.Orientation, 1);
        QCOMPARE(after.Orientation, 6);
        const QString path = dir.filePath(QStringLiteral("details-%1.jpg").arg(savedDuringRead));
        QFile::remove(path);
        QVERIFY(QFile::copy(upright, path));
        QFile saved(sideways);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray savedBytes = saved.readAll();
        const QByteArray name = QFile::encodeName(path);
        int reads = 0;
        PhotoSnapshot::SetReadHookForTests([&](const QByteArray& file, int piece) {
            if (file == name && piece == 0 && ++reads == savedDuringRead)
                QVERIFY(RewriteTruncated(path, savedBytes));
        });
        SImageProperties shown;
        QVERIFY(PhotoProperties::Ping(path, shown));
        const auto details = [](const SImageProperties& p) {
            return QStringLiteral("%1 x %2, orientation %3").arg(p.Width).arg(p.Height).arg(p.Orientation);
        };
        QVERIFY2(details(shown) == details(before) || details(shown) == details(after), qPrintable(details(shown)));
    }

    // ImageMagick maps a file it opens by path: cut short under the decode, a page past the
    // new end raised SIGBUS. The decode reads our bytes and gives the whole picture.
    void fileCutShortDuringTheDecode()
    {
        const QString path = dir.filePath("large.jpg");
        WritePhoto(path, 3000, 2000, "yellow");
        QVERIFY(QFileInfo(path).size() > 100000);
        Rewriter rewriter;
        rewriter.Path = path;
        CImageManager manager;
        manager.SetPreviewMode(true);
        manager.SetProgressReceiver(&rewriter);
        QVERIFY(manager.Read(path));
        QVERIFY(rewriter.Done);
        QCOMPARE(QFileInfo(path).size(), 0);
        QCOMPARE(QSize(int(manager.Image().columns()), int(manager.Image().rows())), QSize(3000, 2000));
    }
};

QTEST_GUILESS_MAIN(TestPhotoSnapshot)
#include "tst_photosnapshot.moc"
