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

QMutex lock;
// The bookkeeping is never destroyed: pictures held by caches that live as long as the program
// are freed during its exit, in no order relative to it.
// Sizes of the large blocks handed out by this allocator (freed ones are not in it).
QHash<void*, size_t>& Live()
{
    static auto* live = new QHash<void*, size_t>;
    return *live;
}
std::vector<SBlock>& Kept()
{
    static auto* kept = new std::vector<SBlock>;
    return *kept;
}
size_t keptBytes = 0;
size_t liveBytes = 0;
size_t peakLiveBytes = 0;

// Under the lock.
void AddLive(const SBlock& block)
{
    Live().insert(block.Memory, block.Size);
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
void* AcquireAligned(const size_t size, const size_t alignment)
{
    if (size == 0)
        return nullptr;
    if (size < largeFrom) {
        void* memory = nullptr;
        return posix_memalign(&memory, alignment, size) == 0 ? memory : nullptr;
    }
    QMutexLocker locker(&lock);
    // The smallest kept block that holds the request.
    std::vector<SBlock>& kept = Kept();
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
        keptBytes -= block.Size;
        *best = kept.back();
        kept.pop_back();
    } else {
        locker.unlock();
        block = {Fresh(size, alignment), size};
        if (!block.Memory)
            return nullptr;
        locker.relock();
    }
    AddLive(block);
    return block.Memory;
}

void RelinquishAligned(void* memory)
{
    if (!memory)
        return;
    {
        QMutexLocker locker(&lock);
        const auto found = Live().constFind(memory);
        if (found != Live().constEnd()) {
            const SBlock block{memory, found.value()};
            Live().erase(found);
            liveBytes -= block.Size;
            std::vector<SBlock>& kept = Kept();
            if (kept.size() < mostKeptBlocks && keptBytes + block.Size <= MostKept()) {
                kept.push_back(block);
                keptBytes += block.Size;
                return;
            }
        }
    }
    free(memory);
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

void PixelMemory::ReleaseKept()
{
    std::vector<SBlock> released;
    {
        QMutexLocker locker(&lock);
        released.swap(Kept());
        keptBytes = 0;
    }
    for (const SBlock& block : released)
        free(block.Memory);
}

void PixelMemory::TrimKept(qint64 bytes)
{
    std::vector<SBlock> released;
    {
        QMutexLocker locker(&lock);
        std::vector<SBlock>& kept = Kept();
        std::sort(kept.begin(), kept.end(), [](const SBlock& a, const SBlock& b) { return a.Size < b.Size; });
        while (!kept.empty() && qint64(keptBytes) > bytes) {
            released.push_back(kept.back());
            keptBytes -= kept.back().Size;
            kept.pop_back();
        }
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
    return qint64(keptBytes);
}

qint64 PixelMemory::MostKeptBytes()
{
    return qint64(MostKept());
}
