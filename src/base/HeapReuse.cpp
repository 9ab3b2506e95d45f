#include "base/HeapReuse.h"

#include <cstdlib> // names the C library (__GLIBC__)

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepFreedHeapForReuse()
{
#if defined(__GLIBC__)
    constexpr int kKeptBytes = 32 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    // Blocks below this size come from the heap, not from a mapping of
    // their own that freeing would unmap.
    mallopt(M_MMAP_THRESHOLD, kKeptBytes);
#endif
}
