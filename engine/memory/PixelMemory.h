#pragma once
#include <QtGlobal>

// Memory for ImageMagick's large buffers (pixel caches, filter results).
//
// A 12 MP photo is about 92 MiB of Q16 pixels, and every fresh buffer of that size costs tens
// of thousands of page faults and the kernel's zeroing of every page, which took more time than
// decoding the JPEG. Large blocks are therefore asked to be backed by transparent huge pages
// where the system offers them (madvise mode), and a batch that frees a photo's buffers hands
// them to the next photo instead of back to the system: a few released large blocks are kept
// (at most KeptBytes in all) and reused for a request of up to their size. The memory and what
// it holds are unchanged; small blocks are left as ImageMagick allocates them.
namespace PixelMemory {

// Installs the allocator once per process; later calls do nothing. Safe to call from any
// thread, before or after ImageMagick starts: blocks from either allocator may be released
// by the other (both use posix_memalign and free).
void Install();

// Blocks of this size and more get their own mapping, which freeing them unmaps; smaller ones
// come from the heaps, which keep them when freed.
constexpr qint64 MappedFromBytes = qint64(32) << 20;

// A block of at least `bytes` from the same allocator, for pixels made outside ImageMagick (a
// decoded part copied on at once): a large one comes on huge pages or from the kept blocks.
// Release hands it back, to be kept within the same bound. Null when there is no memory.
void* Acquire(qint64 bytes);
// The same for a photo's file read into memory, from blocks kept apart from the pictures' (at
// most 16, within half of MostKeptBytes): the next photo's file reuses them.
void* AcquireForFile(qint64 bytes);
// Hands a block of either back.
void Release(void* block);

// Hands the kept blocks back to the system (at the end of a batch).
void ReleaseKept();
// Hands kept blocks back, the largest first, until at most `bytes` are kept: a batch keeps no
// more than its pixel memory has room for beside the photos' shares.
void TrimKept(qint64 bytes);

// Bytes of large blocks handed out and not yet released, and the most there were at once since
// ResetPeak: what the pictures really held, beside the estimates of what they need.
qint64 LiveBytes();
qint64 PeakLiveBytes();
void ResetPeak();

// Bytes of released blocks kept for reuse now (files' and pictures'), and the most the
// pictures' may keep.
qint64 KeptBytes();
qint64 MostKeptBytes();

}
