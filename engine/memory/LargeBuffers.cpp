#include "engine/memory/LargeBuffers.h"

#include "engine/memory/PixelMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

bool LargeBuffers::AdviseHugePages(const void* memory, qint64 bytes)
{
    // A block in the heaps shares its pages with other blocks: advice there would outlive it.
    if (!memory || bytes < PixelMemory::MappedFromBytes)
        return false;
    static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t start = (uintptr_t(memory) + page - 1) & ~(page - 1);
    const uintptr_t end = (uintptr_t(memory) + uintptr_t(bytes)) & ~(page - 1);
    return end > start && madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE) == 0;
}

QImage LargeBuffers::Image(QSize size, QImage::Format format)
{
    QImage image(size, format);
    if (!image.isNull())
        AdviseHugePages(image.bits(), image.sizeInBytes());
    return image;
}

QByteArray LargeBuffers::Bytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    AdviseHugePages(bytes.data(), bytes.size());
    return bytes;
}

QByteArray LargeBuffers::Bytes(qsizetype size, char fill)
{
    QByteArray bytes = Bytes(size);
    std::memset(bytes.data(), fill, size_t(bytes.size()));
    return bytes;
}

void LargeBuffers::Reserve(QByteArray& bytes, qsizetype size)
{
    bytes.reserve(size);
    AdviseHugePages(bytes.data(), bytes.capacity());
}
