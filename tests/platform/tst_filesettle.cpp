// A file still being written is waited for until it has settled, and given up on after the
// bound: the rule on its own (a table of states), then real files written while a worker waits.
#include "platform/FileSettle.h"
#include "support/FileSettling.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

using namespace Platform;

namespace {

constexpr qint64 Ms = 1000000;
constexpr qint64 Second = 1000 * Ms;
constexpr qint64 Seen = 1700000000 * Second;

SFileIdentity StateChangedAt(qint64 changed)
{
    SFileIdentity state;
    state.Valid = true;
    state.ChangedSeconds = changed / Second;
    state.ChangedNanoseconds = changed % Second;
    state.SeenNanoseconds = Seen;
    return state;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}

class TestFileSettle : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void cleanup()
    {
        FileSettle::SetTimeStepHookForTests({});
        FileSettling::QuickSettle();
    }

    void timeStepOfFileSystem_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<qint64>("step");
        QTest::newRow("FAT") << qint64(0x4d44) << 2 * Second;
        QTest::newRow("exFAT") << qint64(0x2011BAB0) << 2 * Second;
        QTest::newRow("FUSE (exFAT, NTFS)") << qint64(0x65735546) << 2 * Second;
        QTest::newRow("ext4") << qint64(0xEF53) << 40 * Ms;
        QTest::newRow("tmpfs") << qint64(0x01021994) << 40 * Ms;
        QTest::newRow("btrfs") << qint64(0x9123683E) << 40 * Ms;
    }

    void timeStepOfFileSystem()
    {
        QFETCH(qint64, type);
        QFETCH(qint64, step);
        QCOMPARE(FileSettle::TimeStepOfType(type), step);
    }

    // When a state has settled: its change time (or its first sight, when the change time lies
    // in the future) the margin before it is seen.
    void settledWhen_data()
    {
        QTest::addColumn<qint64>("changed");       // relative to the sight
        QTest::addColumn<qint64>("stableSince");   // relative to the sight
        QTest::addColumn<qint64>("margin");
        QTest::addColumn<bool>("clearlyOlder");
        QTest::addColumn<qint64>("settlesAt");     // relative to the sight
        const qint64 ticks = 2 * Second + 40 * Ms;
        const qint64 fat = 4 * Second;
        QTest::newRow("old file") << -3600 * Second << 0LL << ticks << true << -3600 * Second + ticks;
        QTest::newRow("changed the margin before") << -ticks << 0LL << ticks << true << 0LL;
        QTest::newRow("changed within the margin") << -2 * Second << 0LL << ticks << false << 40 * Ms;
        QTest::newRow("changed just now") << 0LL << 0LL << ticks << false << ticks;
        QTest::newRow("changed 3 s before, on FAT") << -3 * Second << 0LL << fat << false << Second;
        QTest::newRow("change time in the future") << 3600 * Second << 0LL << ticks << false << ticks;
        QTest::newRow("in the future, unchanged for a while") << 3600 * Second << -ticks << ticks << false << 0LL;
    }

    void settledWhen()
    {
        QFETCH(qint64, changed);
        QFETCH(qint64, stableSince);
        QFETCH(qint64, margin);
        QFETCH(bool, clearlyOlder);
        QFETCH(qint64, settlesAt);
        const SFileIdentity state = StateChangedAt(Seen + changed);
        QCOMPARE(FileSettle::ClearlyOlder(state, margin), clearlyOlder);
        QCOMPARE(FileSettle::SettlesAt(state, Seen + stableSince, margin) - Seen, settlesAt);
        QVERIFY(!FileSettle::ClearlyOlder(SFileIdentity(), margin));
    }

    // Real files on a worker. Each look at the file asks its time step; the hook also plays the
    // writer, one piece at each look.
    void waitsForAFileStillBeingWritten_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<bool>("settled");
        QTest::newRow("written just before") << "none" << true;
        QTest::newRow("appended in 4 pieces while watched") << "4 pieces" << true;
        QTest::newRow("appended in pieces past the bound") << "endless" << false;
        QTest::newRow("appended in pieces, the run stopped") << "stopped" << false;
    }

    void waitsForAFileStillBeingWritten()
    {
        QFETCH(QString, writer);
        QFETCH(bool, settled);
        const qint64 step = 300 * Ms;
        // A stopped wait ends long before its bound.
        FileSettle::SetTimesForTests(100, writer == "stopped" ? 60000 : 1000);
        const QString path = m_dir.filePath("written-" + writer);
        const QByteArray bytes = QByteArray(64 * 1024, 'p');
        QVERIFY(WriteFile(path, bytes.left(1024)));
        qsizetype written = 1024;
        std::atomic<int> looks{0};
        FileSettle::SetTimeStepHookForTests([&](const SFileIdentity&) {
            if (++looks > 1 && writer != "none")
                FileSettling::AppendPiece(path, bytes, written, writer == "4 pieces" ? (bytes.size() - 1024) / 4 : 16);
            return step;
        });
        const SFileIdentity state = FileSettling::SettledIdentity(path, [&] { return writer == "stopped" && looks > 2; });
        QCOMPARE(state.Valid, settled);
        if (settled) {
            QVERIFY(looks > 1);
            QCOMPARE(state.Size, writer == "none" ? 1024 : bytes.size());
            // Whatever came within the file system's time step of the last change came before.
            QVERIFY(state.SeenNanoseconds - state.Changed() >= 100 * Ms + step);
            QVERIFY(state == FileIdentity(path));
        }
        if (!settled)
            QVERIFY(written < bytes.size());
    }

    // An old file (the test data, made long before the tests run) is taken at once, as any file
    // is on the window's thread: neither is looked at twice.
    void takenAtOnce_data()
    {
        QTest::addColumn<bool>("old");
        QTest::newRow("old file, on a worker") << true;
        QTest::newRow("file just written, on the window's thread") << false;
    }

    void takenAtOnce()
    {
        QFETCH(bool, old);
        QString path = TestSupport::dataFile("camera/canon-eos-rp-26mp.jpg");
        if (!old) {
            path = m_dir.filePath("fresh.jpg");
            QVERIFY(WriteFile(path, "fresh"));
        }
        QVERIFY(QFile::exists(path));
        int looks = 0;
        FileSettle::SetTimeStepHookForTests([&](const SFileIdentity&) {
            ++looks;
            return 40 * Ms;
        });
        SFileIdentity state;
        if (old) {
            state = FileSettling::SettledIdentity(path);
        } else {
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(fd >= 0);
            const bool settled = FileSettle::WaitUntilSettled(fd, state);
            ::close(fd);
            QVERIFY(settled);
        }
        QVERIFY(state.Valid);
        QCOMPARE(looks, 1);
        QVERIFY(state == FileIdentity(path));
        // Read before it settled, it may not be removed on the strength of that read.
        QCOMPARE(FileSettle::IsSettledAndUnchanged(path, state), old);
    }
};

QTEST_GUILESS_MAIN(TestFileSettle)
#include "tst_filesettle.moc"
