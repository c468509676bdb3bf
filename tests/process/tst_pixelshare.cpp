// A worker's share of the batch's pixel budget: what the photo needs at its peak, and the
// whole budget when nothing tells its size, never nothing at all; the photo's bytes, read
// whole for its decode, count in it. A worker that has to wait for its share holds no bytes the budget does not count
// while it waits; it reads them again once granted, and a photo saved over meanwhile fails
// alone with its reason ("changed while it was read", "still being written"), giving its
// share back.
#include "process/ProcessRunSupport.h"

#include "engine/ImageManager.h"
#include "engine/formats/PhotoSnapshot.h"
#include "process/PixelShare.h"
#include "platform/FileSettle.h"
#include "support/FileSettling.h"
#include "support/TestSupport.h"

#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <future>
#include <thread>

using namespace ProcessRun;

class TestPixelShare : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        SetUp();
        QVERIFY(dir.isValid());
    }
    void cleanup() { PhotoSnapshot::SetReadHookForTests({}); }

    void shareOfAPhoto_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("share");   // 1: its need, 2: the whole budget, 0: none
        QFile camera(TestSupport::dataFile("camera/olympus-c3000.jpg"));
        QVERIFY(camera.open(QIODevice::ReadOnly));
        QTest::newRow("camera JPEG: its pixels and the encoder's") << camera.readAll() << 1;
        // No ping reads it; a read might still make pictures of any size within the limits.
        QTest::newRow("no ping reads it") << QByteArray("no picture here\n") << 2;
        // Its structure check refuses it: no read decodes a byte of it.
        QTest::newRow("PNG whose header is cut") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) << 0;
    }
    void shareOfAPhoto()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, share);
        QTemporaryDir dir;
        const QString path = dir.filePath(bytes.startsWith("\x89PNG") ? "photo.png" : "photo.jpg");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        CPixelBudget budget(qint64(256) << 20);
        CPixelShare pixels;
        pixels.Budget = &budget;
        CImageManager engine;
        QCOMPARE(pixels.Reserve(engine, path, SReducedDecode(), false, {}, QStringLiteral("JPEG"),
                               [] { return false; }),
                 CPixelShare::EResult::Granted);
        QCOMPARE(pixels.Holds(), share > 0);
        if (share == 2)
            QCOMPARE(budget.InUse(), budget.Total());
        else if (share == 1)
            QVERIFY2(budget.InUse() >= qint64(1280) * 960 * 8 && budget.InUse() < budget.Total(),
                     qPrintable(QString::number(budget.InUse())));
        pixels.Release();
        QCOMPARE(budget.InUse(), qint64(0));
    }

    void waitingWorkerHoldsOnlyCountedBytes_data()
    {
        QTest::addColumn<bool>("othersHoldTheBudget");
        // While the worker waits, its photo is "saved" over (and has settled when it is read
        // again) or is still "writing" when the worker's wait ends.
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("reads");
        QTest::addColumn<QString>("reason");
        QTest::newRow("granted at once: read once") << false << QString() << 1 << QString();
        QTest::newRow("waits, then reads again") << true << QString() << 2 << QString();
        QTest::newRow("saved over while it waits") << true << "saved" << 2 << PhotoSnapshot::ChangedReason();
        QTest::newRow("still being written after its wait")
            << true << "writing" << 1 << Platform::FileSettle::StillWrittenReason();
    }

    void waitingWorkerHoldsOnlyCountedBytes()
    {
        QFETCH(bool, othersHoldTheBudget);
        QFETCH(QString, meanwhile);
        QFETCH(int, reads);
        QFETCH(QString, reason);
        const auto quickAgain = qScopeGuard([] { FileSettling::QuickSettle(); });
        const QString photo = dir.filePath(QString("photo-%1.jpg").arg(QTest::currentDataTag()).replace(' ', '-'));
        MakePhoto(photo, 600, 500);
        const qint64 fileBytes = QFileInfo(photo).size();
        QVERIFY(fileBytes > 0);
        const QByteArray name = QFile::encodeName(photo);
        int readsOfPhoto = 0;
        PhotoSnapshot::SetReadHookForTests([&](const QByteArray& file, int piece) {
            readsOfPhoto += file == name && piece == 0 ? 1 : 0;
        });

        CPixelBudget budget(qint64(64) << 20);
        // The other workers hold all but a byte of it until this one waits.
        const qint64 others = othersHoldTheBudget ? budget.Total() - 1 : 0;
        QCOMPARE(budget.Acquire(others, {}), CPixelBudget::EGrant::Granted);
        CImageManager engine;
        CPixelShare share;
        share.Budget = &budget;
        // The budget asks stop() under its lock while the worker waits: the others give their
        // share back from a thread of their own once it does.
        int waits = 0;
        qint64 heldWhileWaiting = -1;
        qint64 countedWhileWaiting = -1;
        std::atomic<bool> waiting{false};
        std::thread otherWorkers([&] {
            if (!othersHoldTheBudget)
                return;
            while (!waiting)
                QThread::yieldCurrentThread();
            countedWhileWaiting = budget.InUse() - others;
            budget.Release(others);
        });
        // On a thread of its own, as a worker: the window's thread never waits for a file.
        qint64 heldAfter = -1;
        const auto result = std::async(std::launch::async, [&] {
            const PhotoSnapshot::CHold hold;   // the worker's, for the photo in hand
            const auto stop = [&] {
                if (waits++ == 0) {
                    heldWhileWaiting = PhotoSnapshot::HeldBytes();
                    // Written from now on, the file settles only after the bound: it is still
                    // being written when the wait ends.
                    if (meanwhile == "writing")
                        Platform::FileSettle::SetTimesForTests(5000, 300);
                    if (!meanwhile.isEmpty())
                        SaveOver(photo, true);
                    waiting = true;
                }
                return false;
            };
            const auto reserved = share.Reserve(engine, photo, SReducedDecode(), false, {}, QStringLiteral("JPEG"), stop);
            heldAfter = PhotoSnapshot::HeldBytes();
            return reserved;
        }).get();
        otherWorkers.join();
        QCOMPARE(waits > 0, othersHoldTheBudget);
        if (othersHoldTheBudget) {
            // Whatever the waiting worker holds, the budget counts.
            QCOMPARE(countedWhileWaiting, qint64(0));
            QCOMPARE(heldWhileWaiting, qint64(0));
        }
        QCOMPARE(readsOfPhoto, reads);
        if (!reason.isEmpty()) {
            QCOMPARE(result, CPixelShare::EResult::Changed);
            QCOMPARE(share.Reason(), reason);
            QVERIFY(!share.Holds());
            QCOMPARE(budget.InUse(), qint64(0));
            return;
        }
        QCOMPARE(result, CPixelShare::EResult::Granted);
        QVERIFY(share.Holds());
        // The bytes held for the decode are the photo's, and its share counts them.
        QCOMPARE(heldAfter, fileBytes);
        QVERIFY(budget.InUse() > fileBytes);
        share.Release();
        QCOMPARE(budget.InUse(), qint64(0));
    }
};

QTEST_GUILESS_MAIN(TestPixelShare)
#include "tst_pixelshare.moc"
