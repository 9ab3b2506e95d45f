#pragma once

#include "map/MapGeometry.h"
#include "map/TreeBitReader.h"

#include <array>
#include <bit>
#include <cstdint>

// The walk every reader of a tile's quadtree follows; the bits are consumed
// in exactly this order. walk(x, y, depth) covers the square of side
// 2^depth at (x, y) in tile pixels; a tile's root is (0, 0, 5).
//
// A 0 bit makes the square one leaf: visitor.Leaf(x, y, depth). A 1 bit at
// depth 1 splits the 2 x 2 square into single pixels: visitor.Pixels(x, y),
// which take their symbols in the order (x+1, y+1), (x, y+1), (x+1, y),
// (x, y). A 1 bit above depth 1 visits the quadrants bottom-right,
// bottom-left, top-right, then top-left, so the last symbol of a tile is the
// one that holds its pixel (0, 0).

// Symbols a single-pixel split takes.
inline constexpr int kSymbolsPerSplit = 4;

// Which of a split's symbols pixel (dx, dy) of its 2 x 2 square takes.
constexpr int SplitPixelSymbol(int dx, int dy)
{
    return kSymbolsPerSplit - 1 - dx - 2 * dy;
}

// One end of the walk: the square of side 2^depth at (x, y) as one leaf,
// or with `pixels` set, the 2 x 2 square at (x, y) split into single pixels.
struct QuadLeaf {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t depth = 0;
    bool pixels = false;
};

// A tile ends in at most one leaf per 2 x 2 square.
inline constexpr int kMaxQuadLeaves = kTileSize * kTileSize / 4;

// Walks the tree of the square (x, y, depth), depth 0..5 and the square
// inside a tile, and keeps its ends in walk order in `leaves` (room for
// kMaxQuadLeaves), so that later readers need not walk the bits again.
// Answers how many there are.
//
// Numbered by their quadrant at each level, the square's pixels are met in
// falling order, so the walk only tracks where the part not yet walked ends:
// the next node is the largest square that ends there. A split 4 x 4 square
// has four 2 x 2 quadrants, which split no further than into pixels, so
// their four bits are read at once.
inline int ReadQuadtree(CTreeBitReader& bits, int x, int y, int depth, QuadLeaf* leaves)
{
    // A pixel's number has its quadrant at each level in two bits, x in the
    // low one and y in the high one: the even bits are its x, the odd its y.
    static constexpr auto kEvenBits = [] {
        std::array<std::uint8_t, 1024> table{};
        for (unsigned n = 0; n < table.size(); ++n) {
            for (int bit = 0; bit < kTileDepth; ++bit)
                table[n] |= static_cast<std::uint8_t>(((n >> (2 * bit)) & 1u) << bit);
        }
        return table;
    }();
    QuadLeaf* at = leaves;
    const auto keep = [&at](int lx, int ly, int leafDepth, bool pixels) {
        *at++ = QuadLeaf{static_cast<std::uint8_t>(lx), static_cast<std::uint8_t>(ly), static_cast<std::uint8_t>(leafDepth),
                         pixels};
    };
    unsigned end = 1u << (2 * depth);
    int d = depth;
    while (end != 0) {
        const bool split = bits.ReadBit();
        if (split && d > 2) {
            --d;
            continue;
        }
        end -= 1u << (2 * d);
        const int sx = x + kEvenBits[end];
        const int sy = y + kEvenBits[end >> 1];
        if (split && d == 2) {
            const unsigned quadrants = bits.ReadBits(4);
            keep(sx + 2, sy + 2, 1, (quadrants & 1) != 0);
            keep(sx, sy + 2, 1, (quadrants & 2) != 0);
            keep(sx + 2, sy, 1, (quadrants & 4) != 0);
            keep(sx, sy, 1, (quadrants & 8) != 0);
        } else {
            keep(sx, sy, d, split);
        }
        d = std::countr_zero(end) / 2;
    }
    return static_cast<int>(at - leaves);
}

// Hands kept leaves to a visitor as the walk would.
template <class Visitor>
void VisitQuadLeaves(const QuadLeaf* leaves, int count, Visitor& visitor)
{
    for (int i = 0; i < count; ++i) {
        const QuadLeaf leaf = leaves[i];
        if (leaf.pixels)
            visitor.Pixels(leaf.x, leaf.y);
        else
            visitor.Leaf(leaf.x, leaf.y, leaf.depth);
    }
}

template <class Visitor>
void WalkQuadtree(CTreeBitReader& bits, int x, int y, int depth, Visitor& visitor)
{
    QuadLeaf leaves[kMaxQuadLeaves];
    VisitQuadLeaves(leaves, ReadQuadtree(bits, x, y, depth, leaves), visitor);
}
