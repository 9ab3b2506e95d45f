#pragma once

#include "map/TreeBitReader.h"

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
template <class Visitor>
void WalkQuadtree(CTreeBitReader& bits, int x, int y, int depth, Visitor& visitor)
{
    for (;;) {
        if (!bits.ReadBit()) {
            visitor.Leaf(x, y, depth);
            return;
        }
        if (depth <= 1) {
            visitor.Pixels(x, y);
            return;
        }
        --depth;
        const int half = 1 << depth;
        WalkQuadtree(bits, x + half, y + half, depth, visitor);
        WalkQuadtree(bits, x, y + half, depth, visitor);
        WalkQuadtree(bits, x + half, y, depth, visitor);
    }
}

// Symbols a single-pixel split takes.
inline constexpr int kSymbolsPerSplit = 4;
