#include "map/TileEdges.h"

#include "map/MapDisplayFlags.h"
#include "map/MapProvinceTable.h"
#include "map/MapTiles.h"
#include "support/MapFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Starts = std::vector<std::pair<int, int>>; // place, light

Starts StartsOf(const TileEdge& edge)
{
    Starts starts;
    for (int at = 0; at < kTileSize; ++at) {
        if ((edge.starts >> at) & 1u)
            starts.emplace_back(at, edge.light[static_cast<std::size_t>(at)]);
    }
    return starts;
}

class TileEdgesTest : public testing::Test {
protected:
    void SetUp() override { SetMapDisplayFlags(0); }

    // One province; the top-left quadrant of light 10 and the bottom half of
    // 50 are single leaves. The top-right quadrant is 30 but for a 2 x 2
    // square of four lights at its top-left corner, so along the top row the
    // tree splits down to single pixels at x 16 and 17, then widens again.
    static std::vector<std::uint8_t> SteppedTile()
    {
        TileContent content;
        content.entries = {5};
        for (int y = 0; y < kTileSize; ++y) {
            for (int x = 0; x < kTileSize; ++x) {
                std::uint8_t light = y >= 16 ? 50 : (x < 16 ? 10 : 30);
                if (x >= 16 && x < 18 && y < 2)
                    light = static_cast<std::uint8_t>(41 + (x - 16) + 2 * y);
                content.light[static_cast<std::size_t>(y * kTileSize + x)] = light;
            }
        }
        return EncodeOrFail(content);
    }

    std::unique_ptr<CMapTiles> tiles = std::make_unique<CMapTiles>();
    CMapProvinceTable provinces;
    CMapProvincesScope scope{provinces};
};

TEST_F(TileEdgesTest, EachLeafOnTheTopRowAndLeftColumnGivesItsLightWhereItStarts)
{
    tiles->SetLevel(0, MakeLevel(0, SteppedTile()));
    tiles->DecodeTile(0, 0, 0);
    const TileEdges edges = EdgesOfDecodedTile(*tiles);
    EXPECT_EQ(StartsOf(edges.top), (Starts{{0, 10}, {16, 41}, {17, 42}, {18, 30}, {20, 30}, {24, 30}}));
    EXPECT_EQ(StartsOf(edges.left), (Starts{{0, 10}, {16, 50}}));
    EXPECT_EQ(edges.corner, 10);
}

TEST_F(TileEdgesTest, SpreadingRunsEachLeafTowardsTheNextAndTheLastTowardsTheValueAfterTheEdge)
{
    TileEdge edge;
    edge.starts = (1u << 0) | (1u << 16) | (1u << 17) | (1u << 18) | (1u << 20) | (1u << 24);
    edge.light[0] = 10;
    edge.light[16] = 26;
    edge.light[17] = 3;
    edge.light[18] = 0;
    edge.light[20] = 8;
    edge.light[24] = 16;
    // A column: every second byte, with the value after the edge at 32.
    std::array<std::uint8_t, 2 * kTileSize + 1> out{};
    out[2 * kTileSize] = 48;
    SpreadEdge(edge, out.data(), 2);
    std::vector<int> spread;
    for (int i = 0; i < kTileSize; ++i)
        spread.push_back(out[static_cast<std::size_t>(2 * i)]);
    const std::vector<int> expected = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, // towards 26
                                       26, 3,                                                          // single pixels
                                       0, 4,                                                           // towards 8
                                       8, 10, 12, 14,                                                  // towards 16
                                       16, 20, 24, 28, 32, 36, 40, 44};                                // towards 48
    EXPECT_EQ(spread, expected);
    EXPECT_EQ(out[1], 0) << "places between the stride are left alone";
}

} // namespace
