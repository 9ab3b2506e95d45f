#pragma once

#include <cstddef>
#include <cstdint>

// Reads the quadtree bits of a tile record, least significant bit of each
// byte first. It never reads past the bytes it was given: beyond them it
// answers 0 (a leaf, which ends any walk) and remembers the overrun.
class CTreeBitReader {
public:
    void Reset(const std::uint8_t* bits, std::size_t available)
    {
        start = bits;
        limit = available;
        Rewind();
    }

    // Back to the first bit.
    void Rewind()
    {
        position = 0;
        mask = 1;
        overran = false;
    }

    bool ReadBit()
    {
        if (position >= limit) {
            overran = true;
            return false;
        }
        const bool bit = (start[position] & mask) != 0;
        mask = static_cast<std::uint8_t>(mask << 1);
        if (mask == 0) {
            mask = 1;
            ++position;
        }
        return bit;
    }

    // Whole bytes the bits read so far occupy.
    std::size_t BytesUsed() const { return position + (mask != 1 ? 1 : 0); }
    bool Overran() const { return overran; }

private:
    const std::uint8_t* start = nullptr;
    std::size_t limit = 0;
    std::size_t position = 0;
    std::uint8_t mask = 1;
    bool overran = false;
};
