#include "map/TileEdgeCache.h"

#include "map/MapDisplayFlags.h"
#include "map/MapProvinceTable.h"
#include "map/MapTiles.h"
#include "support/MapFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

int CornerOf(CTileEdgeCache& cache, CMapTiles& tiles, int x, int y, int zoom)
{
    return cache.Find(tiles, x, y, zoom).corner;
}

class TileEdgeCacheTest : public testing::Test {
protected:
    void SetUp() override { SetMapDisplayFlags(0); }

    std::unique_ptr<CMapTiles> tiles = std::make_unique<CMapTiles>();
    CMapProvinceTable provinces;
    CMapProvincesScope scope{provinces};
};

// Tile (3, 2) of zoom 0 has light 10, every other tile light 7.
TEST_F(TileEdgeCacheTest, APassDecodesEachTileOnceAndTellsTilesOfTheSamePlaceApart)
{
    tiles->SetLevel(0, MakeLevel(0, OneProvinceTile(1, 7), {{{3, 2}, OneProvinceTile(1, 10)}}));
    tiles->SetLevel(1, MakeLevel(1, OneProvinceTile(1, 7)));
    CTileEdgeCache cache;
    const int x = 3 * kTileSize;
    const int y = 2 * kTileSize;
    const long long before = tiles->DecodeCount();

    EXPECT_EQ(CornerOf(cache, *tiles, x + 5, y + 9, 0), 10);
    EXPECT_EQ(CornerOf(cache, *tiles, x, y, 0), 10);
    EXPECT_EQ(tiles->DecodeCount(), before + 1);

    // The same place of the cache's grid: two rows down, and another zoom.
    EXPECT_EQ(CornerOf(cache, *tiles, x, y + 2 * kTileSize, 0), 7);
    EXPECT_EQ(CornerOf(cache, *tiles, x << 1, y << 1, 1), 7);
    EXPECT_EQ(CornerOf(cache, *tiles, x, y, 0), 10);
    EXPECT_EQ(tiles->DecodeCount(), before + 4);

    // A tile the renderer decoded itself is kept without decoding again.
    tiles->DecodeTile(x + kTileSize, y, 0);
    cache.Keep(*tiles, x + kTileSize, y, 0);
    EXPECT_EQ(CornerOf(cache, *tiles, x + kTileSize, y, 0), 7);
    EXPECT_EQ(tiles->DecodeCount(), before + 5);

    // A new pass forgets them all.
    cache.NewPass();
    EXPECT_EQ(CornerOf(cache, *tiles, x, y, 0), 10);
    EXPECT_EQ(tiles->DecodeCount(), before + 6);

    // Tiles of the row below stay, however wide the view and across the
    // seam: a row of the world from its east end.
    cache.NewPass();
    const long long rowStart = tiles->DecodeCount();
    for (int column = TileColumns(0) - 1; column >= 0; --column)
        CornerOf(cache, *tiles, column * kTileSize, y + kTileSize, 0);
    for (int column = TileColumns(0) - 1; column >= 0; --column)
        CornerOf(cache, *tiles, column * kTileSize, y, 0);
    for (int column = TileColumns(0) - 1; column >= 0; --column)
        CornerOf(cache, *tiles, column * kTileSize, y + kTileSize, 0);
    EXPECT_EQ(tiles->DecodeCount(), rowStart + 2 * TileColumns(0));
}

} // namespace
