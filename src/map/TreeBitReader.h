#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Reads the quadtree bits of a tile record, least significant bit of each
// byte first. A tree has at most 1 + 4 + 16 + 64 + 256 = 341 nodes of one bit
// each, so it fits in 43 bytes: the reader keeps its own zero-padded copy of
// them, reads without bounds checks, and never points into the tile data.
// Bits beyond the bytes it was given read as 0 (a leaf, which ends any
// walk), and Overran tells whether a walk went past them.
class CTreeBitReader {
public:
    static constexpr std::size_t kMaxTreeBytes = 43;

    // Takes the tree bits from the up to `available` bytes at bits.
    void Load(const std::uint8_t* bits, std::size_t available)
    {
        // Nearly every tree has the whole copy's length after it; a copy of
        // known length needs no library call.
        if (available >= kMaxTreeBytes) {
            std::memcpy(copy.data(), bits, kMaxTreeBytes);
            copy[kMaxTreeBytes] = 0;
        } else {
            std::memcpy(copy.data(), bits, available);
            std::fill(copy.begin() + static_cast<std::ptrdiff_t>(available), copy.end(), std::uint8_t{0});
        }
        limit = available;
        Rewind();
    }

    // Back to the first bit.
    void Rewind() { next = 0; }

    bool ReadBit()
    {
        // A walk of a whole tree stops within kMaxTreeBytes; a walk begun
        // again without a rewind reads zeros at the end of the copy.
        if (next >= kMaxTreeBytes * 8)
            return false;
        const bool bit = ((copy[next >> 3] >> (next & 7)) & 1) != 0;
        ++next;
        return bit;
    }

    // The next n bits (n up to 8), the first in the lowest bit.
    unsigned ReadBits(int n)
    {
        if (next >= kMaxTreeBytes * 8)
            return 0;
        // The copy ends in a zero byte, so the byte after next's is there.
        const unsigned window = copy[next >> 3] | (unsigned{copy[(next >> 3) + 1]} << 8);
        const unsigned bits = (window >> (next & 7)) & ((1u << n) - 1);
        next = std::min(next + static_cast<std::size_t>(n), kMaxTreeBytes * 8);
        return bits;
    }

    // Whole bytes the bits read so far occupy.
    std::size_t BytesUsed() const { return (next + 7) / 8; }
    bool Overran() const { return BytesUsed() > limit; }

private:
    std::array<std::uint8_t, kMaxTreeBytes + 1> copy{};
    std::size_t limit = 0;
    std::size_t next = 0;
};
