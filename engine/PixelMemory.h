#pragma once

// Memory for ImageMagick's large buffers (pixel caches, filter results).
//
// A 12 MP photo is about 92 MiB of Q16 pixels, and every fresh buffer of that size costs tens
// of thousands of page faults, which took more time than decoding the JPEG. Large blocks are
// therefore asked to be backed by transparent huge pages where the system offers them
// (madvise mode); the memory itself and what it holds are unchanged. Small blocks are left
// as ImageMagick allocates them.
namespace PixelMemory {

// Installs the allocator once per process; later calls do nothing. Safe to call from any
// thread, before or after ImageMagick starts: blocks from either allocator may be released
// by the other (both use posix_memalign and free).
void Install();

}
