#include "engine/memory/PixelMemory.h"

#include <Magick++.h>

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Below this, huge pages and reuse gain nothing worth the bookkeeping.
constexpr size_t largeFrom = size_t(4) << 20;
// A kept block serves a request of at least this share of its size, so a small request does
// not hold on to a large block.
constexpr size_t reuseDivisor = 2;
// How many released blocks are kept: enough for every worker's decoded photo and result.
constexpr size_t mostKeptBlocks = 64;

struct SBlock
{
    void* Memory = nullptr;
    size_t Size = 0;
};

// Released blocks kept for reuse. Photos' files have a pool of their own: read into the
// pictures' pool, they took the large blocks the previews' pictures were kept for, which then
// met fresh pages again.
struct SPool
{
    std::vector<SBlock> Kept;
    size_t KeptBytes = 0;
    size_t MostBlocks = 0;
    size_t MostBytesDivisor = 1;   // of MostKept()
};

QMutex lock;
// The bookkeeping is never destroyed: pictures held by caches that live as long as the program
// are freed during its exit, in no order relative to it.
SPool& PicturePool()
{
    static auto* pool = new SPool{{}, 0, mostKeptBlocks, 1};
    return *pool;
}
// As many files as a batch has workers at most, within half of what the pictures may keep.
SPool& FilePool()
{
    static auto* pool = new SPool{{}, 0, 16, 2};
    return *pool;
}
// The large blocks handed out by this allocator (freed ones are not in it): their sizes and pools.
struct SLive
{
    size_t Size = 0;
    SPool* Pool = nullptr;
};
QHash<void*, SLive>& Live()
{
    static auto* live = new QHash<void*, SLive>;
    return *live;
}
size_t liveBytes = 0;
size_t peakLiveBytes = 0;

// Under the lock.
void AddLive(const SBlock& block, SPool& pool)
{
    Live().insert(block.Memory, {block.Size, &pool});
    liveBytes += block.Size;
    peakLiveBytes = std::max(peakLiveBytes, liveBytes);
}

size_t MostKept()
{
    // A sixteenth of the memory, at most 1 GiB: released blocks do not crowd out photos.
    static const size_t most = [] {
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long pageSize = sysconf(_SC_PAGESIZE);
        const size_t physical = pages > 0 && pageSize > 0 ? size_t(pages) * size_t(pageSize) : 0;
        return std::min(physical / 16, size_t(1) << 30);
    }();
    return most;
}

void* Fresh(const size_t size, const size_t alignment)
{
    void* memory = nullptr;
    if (posix_memalign(&memory, alignment, size) != 0)
        return nullptr;
    // Only whole pages inside the block; a refusal (no huge pages here) changes nothing.
    static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t start = (uintptr_t(memory) + page - 1) & ~(page - 1);
    const uintptr_t end = (uintptr_t(memory) + size) & ~(page - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    return memory;
}

// ImageMagick 6 has already checked the request (overflow, its "max-memory-request" policy)
// and passes the byte count and the alignment (one cache line), as its own posix_memalign
// call would get them.
void* AcquireFrom(SPool& pool, const size_t size, const size_t alignment)
{
    if (size == 0)
        return nullptr;
    if (size < largeFrom) {
        void* memory = nullptr;
        return posix_memalign(&memory, alignment, size) == 0 ? memory : nullptr;
    }
    QMutexLocker locker(&lock);
    // The smallest kept block that holds the request.
    std::vector<SBlock>& kept = pool.Kept;
    auto best = kept.end();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->Size >= size && it->Size / reuseDivisor <= size
            && uintptr_t(it->Memory) % alignment == 0
            && (best == kept.end() || it->Size < best->Size))
            best = it;
    }
    SBlock block;
    if (best != kept.end()) {
        block = *best;
        pool.KeptBytes -= block.Size;
        *best = kept.back();
        kept.pop_back();
    } else {
        locker.unlock();
        block = {Fresh(size, alignment), size};
        if (!block.Memory)
            return nullptr;
        locker.relock();
    }
    AddLive(block, pool);
    return block.Memory;
}

void* AcquireAligned(const size_t size, const size_t alignment)
{
    return AcquireFrom(PicturePool(), size, alignment);
}

void RelinquishAligned(void* memory)
{
    if (!memory)
        return;
    {
        QMutexLocker locker(&lock);
        const auto found = Live().constFind(memory);
        if (found != Live().constEnd()) {
            const SBlock block{memory, found.value().Size};
            SPool& pool = *found.value().Pool;
            Live().erase(found);
            liveBytes -= block.Size;
            if (pool.Kept.size() < pool.MostBlocks && pool.KeptBytes + block.Size <= MostKept() / pool.MostBytesDivisor) {
                pool.Kept.push_back(block);
                pool.KeptBytes += block.Size;
                return;
            }
        }
    }
    free(memory);
}

// Under the lock: hands the pool's kept blocks, the largest first, to `released` until the
// kept bytes of both pools are at most `most`.
void TrimPool(SPool& pool, size_t& kept, const size_t most, std::vector<SBlock>& released)
{
    std::sort(pool.Kept.begin(), pool.Kept.end(), [](const SBlock& a, const SBlock& b) { return a.Size < b.Size; });
    while (!pool.Kept.empty() && kept > most) {
        released.push_back(pool.Kept.back());
        pool.KeptBytes -= pool.Kept.back().Size;
        kept -= pool.Kept.back().Size;
        pool.Kept.pop_back();
    }
}

}

void PixelMemory::Install()
{
    static const bool installed = [] {
        // The codecs' working buffers (a few MiB a photo) come from the heap and are reused.
        // The C library raises these two limits to the same values by itself once it has freed
        // a block that large; the kept blocks above are never handed to it, so it would not.
        mallopt(M_MMAP_THRESHOLD, int(MappedFromBytes));
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
        MagickCore::SetMagickAlignedMemoryMethods(AcquireAligned, RelinquishAligned);
        return true;
    }();
    (void)installed;
}

void* PixelMemory::Acquire(qint64 bytes)
{
    // One cache line, as ImageMagick asks for its own.
    return bytes > 0 ? AcquireAligned(size_t(bytes), 64) : nullptr;
}

void PixelMemory::Release(void* block)
{
    RelinquishAligned(block);
}

void* PixelMemory::AcquireForFile(qint64 bytes)
{
    return bytes > 0 ? AcquireFrom(FilePool(), size_t(bytes), 64) : nullptr;
}

void PixelMemory::ReleaseKept()
{
    TrimKept(0);
}

void PixelMemory::TrimKept(qint64 bytes)
{
    std::vector<SBlock> released;
    {
        QMutexLocker locker(&lock);
        const size_t most = size_t(std::max<qint64>(0, bytes));
        size_t kept = PicturePool().KeptBytes + FilePool().KeptBytes;
        TrimPool(PicturePool(), kept, most, released);
        TrimPool(FilePool(), kept, most, released);
    }
    for (const SBlock& block : released)
        free(block.Memory);
}

qint64 PixelMemory::LiveBytes()
{
    QMutexLocker locker(&lock);
    return qint64(liveBytes);
}

qint64 PixelMemory::PeakLiveBytes()
{
    QMutexLocker locker(&lock);
    return qint64(peakLiveBytes);
}

void PixelMemory::ResetPeak()
{
    QMutexLocker locker(&lock);
    peakLiveBytes = liveBytes;
}

qint64 PixelMemory::KeptBytes()
{
    QMutexLocker locker(&lock);
    return qint64(PicturePool().KeptBytes + FilePool().KeptBytes);
}

qint64 PixelMemory::MostKeptBytes()
{
    return qint64(MostKept());
}
