#include "map/Quadtree.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using Leaf = std::tuple<int, int, int, bool>; // x, y, depth, pixels

// Tree bits written in reading order ("1 0000" is a split into four leaves),
// packed least significant bit first as a record stores them.
std::vector<std::uint8_t> Bits(const std::string& text)
{
    std::vector<std::uint8_t> bytes;
    int n = 0;
    for (const char c : text) {
        if (c != '0' && c != '1')
            continue;
        if (n % 8 == 0)
            bytes.push_back(0);
        if (c == '1')
            bytes.back() = static_cast<std::uint8_t>(bytes.back() | (1u << (n % 8)));
        ++n;
    }
    return bytes;
}

TEST(QuadtreeTest, SquaresInsideATileAreReadInWalkOrder)
{
    struct Case {
        const char* what;
        std::string bits;
        int x, y, depth;
        std::vector<Leaf> leaves;
        std::size_t bytesUsed;
    };
    const Case cases[] = {
        {"one leaf", "0", 0, 0, 5, {{0, 0, 5, false}}, 1},
        {"a 4 x 4 square's quadrants, away from the tile's corner",
         "1 0101",
         8, 4, 2,
         {{10, 6, 1, false}, {8, 6, 1, true}, {10, 4, 1, false}, {8, 4, 1, true}},
         1},
        {"a split inside a split, then leaves",
         "1 0 1 1000 0 0",
         0, 16, 3,
         {{4, 20, 2, false}, {2, 22, 1, true}, {0, 22, 1, false}, {2, 20, 1, false}, {0, 20, 1, false},
          {4, 16, 2, false}, {0, 16, 2, false}},
         2},
        {"a depth 1 square splits into pixels", "1", 30, 30, 1, {{30, 30, 1, true}}, 1},
        {"a 1 bit at depth 0 still names a pixel split", "1", 5, 7, 0, {{5, 7, 0, true}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> bytes = Bits(c.bits);
        CTreeBitReader reader;
        reader.Load(bytes.data(), bytes.size());
        QuadLeaf leaves[kMaxQuadLeaves];
        const int count = ReadQuadtree(reader, c.x, c.y, c.depth, leaves);
        std::vector<Leaf> read;
        for (int i = 0; i < count; ++i)
            read.emplace_back(leaves[i].x, leaves[i].y, leaves[i].depth, leaves[i].pixels);
        EXPECT_EQ(read, c.leaves);
        EXPECT_EQ(reader.BytesUsed(), c.bytesUsed);
        EXPECT_FALSE(reader.Overran());
    }
}

TEST(QuadtreeTest, BitsPastTheRecordReadAsLeaves)
{
    // Every node splits down to depth 2, whose quadrants find no bits left.
    const std::vector<std::uint8_t> bytes = Bits("1111");
    CTreeBitReader reader;
    reader.Load(bytes.data(), bytes.size());
    QuadLeaf leaves[kMaxQuadLeaves];
    const int count = ReadQuadtree(reader, 0, 0, kTileDepth, leaves);
    // 4 pixel-free quadrants of the first 4 x 4 square, then the other 3
    // squares of each level above it as leaves: 4 + 3 + 3 + 3.
    ASSERT_EQ(count, 13);
    EXPECT_EQ(std::make_tuple(int{leaves[0].x}, int{leaves[0].y}, int{leaves[0].depth}, leaves[0].pixels),
              std::make_tuple(30, 30, 1, false));
    EXPECT_EQ(std::make_tuple(int{leaves[12].x}, int{leaves[12].y}, int{leaves[12].depth}),
              std::make_tuple(0, 0, 4));
    EXPECT_TRUE(reader.Overran());
}

} // namespace
