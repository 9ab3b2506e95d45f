/*
 * Copies text into a fixed buffer, storing an empty string for null.
 */
#include "base/FixedText.h"

#include <cstring>

std::size_t CopyBounded(char* dst, std::size_t capacity, const char* src)
{
    if (capacity == 0)
        return 0;
    std::size_t n = 0;
    if (src != nullptr) {
        const std::size_t limit = capacity - 1;
        // Looks no further than limit, so src may lack a NUL there: capacity 4 stores "abc" of
        // "abcdef".
        const void* nul = std::memchr(src, 0, limit);
        n = nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - src) : limit;
        std::memcpy(dst, src, n);
    }
    dst[n] = '\0';
    return n;
}
