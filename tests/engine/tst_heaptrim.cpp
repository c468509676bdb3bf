#include "engine/memory/HeapTrim.h"
#include "engine/memory/PixelMemory.h"

#include <QFile>
#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <unistd.h>
#include <vector>

// Trims asked for by background readers: one after a burst of many reads, never while a preview
// renders (a trim holds every thread's heap, the window's too) but right after the last render
// ends, and the freed heap goes back to the system.
class TestHeapTrim : public QObject
{
    Q_OBJECT

    static qint64 ResidentBytes()
    {
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            return -1;
        const QList<QByteArray> fields = statm.readAll().split(' ');
        return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
    }

private slots:
    void initTestCase() { PixelMemory::Install(); }

    void smallBurstsAreNotTrimmed()
    {
        const int before = HeapTrim::TrimsDone();
        // An undo lists the same few photos again, time after time: no trim, however many.
        for (int i = 0; i < 3 * HeapTrim::ReadsPerTrim; ++i)
            HeapTrim::Request(HeapTrim::ReadsPerTrim - 1);
        HeapTrim::Request(0);
        HeapTrim::Request(-5);
        QTest::qWait(300);
        QCOMPARE(HeapTrim::TrimsDone(), before);
        HeapTrim::Request(HeapTrim::ReadsPerTrim);
        QTRY_COMPARE_WITH_TIMEOUT(HeapTrim::TrimsDone(), before + 1, 20000);
    }

    void trimWaitsForTheLastRender()
    {
        const int before = HeapTrim::TrimsDone();
        std::optional<HeapTrim::CRenderWork> preview(std::in_place);
        std::optional<HeapTrim::CRenderWork> fullSize(std::in_place);
        HeapTrim::Request(HeapTrim::ReadsPerTrim);
        HeapTrim::Request(HeapTrim::ReadsPerTrim);
        QTest::qWait(300);
        QCOMPARE(HeapTrim::TrimsDone(), before);
        preview.reset();
        QTest::qWait(300);
        QCOMPARE(HeapTrim::TrimsDone(), before);
        fullSize.reset();
        // Both requests came before the trim: one trim serves them.
        QTRY_COMPARE_WITH_TIMEOUT(HeapTrim::TrimsDone(), before + 1, 20000);
        QTest::qWait(200);
        QCOMPARE(HeapTrim::TrimsDone(), before + 1);
    }

    void freedHeapGoesBack()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer's allocator replaces the C library's heaps");
#endif
        // 1 MiB blocks stay below the mapping threshold: the heap keeps them when freed; a
        // block allocated after them keeps the heap from shrinking at its end by itself.
        constexpr int Blocks = 192;
        constexpr size_t BlockBytes = size_t(1) << 20;
        static_assert(qint64(BlockBytes) < PixelMemory::MappedFromBytes);
        std::vector<void*> blocks;
        for (int i = 0; i < Blocks; ++i) {
            blocks.push_back(std::malloc(BlockBytes));
            QVERIFY(blocks.back() != nullptr);
            std::memset(blocks.back(), 0x5a, BlockBytes);
        }
        void* pin = std::malloc(4096);
        QVERIFY(pin != nullptr);
        for (void* block : blocks)
            std::free(block);
        const qint64 kept = ResidentBytes();
        QVERIFY(kept > 0);

        const int before = HeapTrim::TrimsDone();
        HeapTrim::Request(HeapTrim::ReadsPerTrim);
        QTRY_VERIFY_WITH_TIMEOUT(HeapTrim::TrimsDone() > before, 20000);
        const qint64 after = ResidentBytes();
        std::free(pin);
        QVERIFY2(kept - after > qint64(Blocks / 2) * qint64(BlockBytes),
                 qPrintable(QStringLiteral("resident %1 MiB before the trim, %2 MiB after")
                                .arg(kept >> 20).arg(after >> 20)));
    }
};

QTEST_GUILESS_MAIN(TestHeapTrim)
#include "tst_heaptrim.moc"
