#include "engine/PixelMemory.h"

#include <Magick++.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

// Below this, huge pages gain nothing worth a system call.
constexpr size_t hugeFrom = size_t(4) << 20;

// ImageMagick 6 has already checked the request (overflow, its "max-memory-request" policy)
// and passes the byte count and the alignment (one cache line), as its own posix_memalign
// call would get them.
void* AcquireAligned(const size_t size, const size_t alignment)
{
    void* memory = nullptr;
    if (size == 0 || posix_memalign(&memory, alignment, size) != 0)
        return nullptr;
    if (size >= hugeFrom) {
        // Only whole pages inside the block; a refusal (no huge pages here) changes nothing.
        static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
        const uintptr_t start = (uintptr_t(memory) + page - 1) & ~(page - 1);
        const uintptr_t end = (uintptr_t(memory) + size) & ~(page - 1);
        if (end > start)
            madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    }
    return memory;
}

void RelinquishAligned(void* memory)
{
    free(memory);
}

}

void PixelMemory::Install()
{
    static const bool installed = [] {
        MagickCore::SetMagickAlignedMemoryMethods(AcquireAligned, RelinquishAligned);
        return true;
    }();
    (void)installed;
}
