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
#endif
}
