#pragma once

#include <cstddef>

// Fixed-size text fields (names of 256 bytes, token texts of 1024 bytes) hold
// outside text. Every copy into one is bounded and NUL-terminated: longer text
// is cut at the field's size.

// Copies src into dst (capacity bytes of room, capacity > 0), cutting it at
// capacity - 1 characters. Answers the number of characters stored.
std::size_t CopyBounded(char* dst, std::size_t capacity, const char* src);

template <std::size_t N>
std::size_t CopyBounded(char (&dst)[N], const char* src)
{
    return CopyBounded(dst, N, src);
}
