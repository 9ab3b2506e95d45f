/*
 * Checks how CMapTiles turns packed tile records into provinces and light values, and how picking
 * and grid lookups answer from them. The decoding tests put one record into an otherwise uniform
 * level 0, decode it, then read the resolved list, the symbol and light streams, or every pixel by
 * way of the index buffer. The picking tests go through ProvinceAtPixel, which decodes on demand,
 * and count decodes to see when the last tile is reused. Display flags, neighbours and owners must
 * be set before the decode that depends on them. The end covers the id grid, release and the
 * parsing of level files.
 */
#include "map/MapTiles.h"

#include "map/MapDisplayFlags.h"
#include "map/MapProvinceTable.h"
#include "map/Quadtree.h"
#include "support/ResultAssertions.h"
#include "support/MapFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The province of every pixel of the decoded tile, from the index buffer.
std::vector<std::uint32_t> DecodedProvinces(CMapTiles& tiles)
{
    // Works on whatever tile was decoded last, so a DecodeTile call has to come first. The
    // buffer's rows are kBufferStride apart, which is why the loop below does not step by
    // kTileSize; the returned vector is packed, with pixel (x, y) at y * kTileSize + x.
    tiles.FillIndexBuffer(0, 0, kTileDepth);
    std::vector<std::uint32_t> provinces;
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x)
            provinces.push_back(tiles.ListEntry(tiles.IndexBuffer()[y * CMapTiles::kBufferStride + x]));
    }
    return provinces;
}

class MapTilesTest : public testing::Test {
protected:
    // The flags live outside the fixture, so they are cleared on both sides of a test; otherwise a
    // test that turns borders on would change what later ones decode.
    void SetUp() override { SetMapDisplayFlags(0); }
    void TearDown() override { SetMapDisplayFlags(0); }

    // Level 0 with province 1 everywhere except the tiles given.
    void InstallLevel0(const std::map<std::pair<int, int>, Bytes>& special)
    {
        // Replaces the whole of level 0, so a test can call this repeatedly with a new record each
        // time.
        tiles->SetLevel(0, MakeLevel(0, OneProvinceTile(1), special));
    }

    // Decodes a record placed at tile (3, 2) of level 0, the last record of
    // the data block, so that any read past it leaves the buffer.
    void DecodeAlone(const Bytes& record)
    {
        InstallLevel0({{{3, 2}, record}});
        // DecodeTile takes the tile's corner in pixels, not its column and row.
        tiles->DecodeTile(3 * kTileSize, 2 * kTileSize, 0);
    }

    std::unique_ptr<CMapTiles> tiles = std::make_unique<CMapTiles>();
    // Has to be declared before the scope: members are built in this order and destroyed in
    // reverse, so the table exists for as long as the scope refers to it.
    CMapProvinceTable provinces;
    CMapProvincesScope scope{provinces};
};

TEST_F(MapTilesTest, AOneEntryTileStoresNoSymbolsAndIsThatProvinceEverywhere)
{
    const Bytes record = OneProvinceTile(42, 17);
    // List entry with the last-entry bit, one tree bit, no symbols, one light
    // value in one byte.
    EXPECT_EQ(record, (Bytes{42, 0x80, 0x00, 17}));

    DecodeAlone(record);
    // The unsplit root is a single leaf, so it counts as one symbol even though the record stores
    // no symbol bits for it.
    EXPECT_EQ(tiles->ListCount(), 1);
    EXPECT_EQ(tiles->SymbolCount(), 1);
    EXPECT_EQ(tiles->Light(0), 17);
    EXPECT_EQ(DecodedProvinces(*tiles), std::vector<std::uint32_t>(kTileSize * kTileSize, 42));
}

TEST_F(MapTilesTest, ASinglePixelSplitGivesItsSymbolsToTheBottomRightPixelFirst)
{
    // The tree splits down the top-left corner to one 2 x 2 square split into
    // pixels; the twelve leaves on the way take symbol 0 (province 10).
    // Bits: 1000 1000 1000 1000 1, least significant first.
    const Bytes record = {
        10, 0, 11, 0, 12, 0, 13, 0, 14, 0x80, // five entries: 4-bit symbols
        0x11, 0x11, 0x01,                     // tree
        0, 0, 0, 0, 0, 0, 0x21, 0x43,         // symbols 0 x 12, then 1, 2, 3, 4
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   // 16 light values
    };
    DecodeAlone(record);
    // Twelve leaves plus the four pixels of the last split. The leaves come from four splits, each
    // giving three leaves and going on into its top-left quarter; the fifth 1 bit splits the 2 x 2
    // square, and its pixels have no tree bits of their own.
    ASSERT_EQ(tiles->SymbolCount(), 16);
    const std::vector<std::uint32_t> decoded = DecodedProvinces(*tiles);
    // The symbol bytes 0x21, 0x43 are read low half first, giving 1, 2, 3, 4 for bottom-right,
    // bottom-left, top-right and top-left.
    EXPECT_EQ(decoded[1 * kTileSize + 1], 11u);
    EXPECT_EQ(decoded[1 * kTileSize + 0], 12u);
    EXPECT_EQ(decoded[0 * kTileSize + 1], 13u);
    EXPECT_EQ(decoded[0 * kTileSize + 0], 14u);
    // Pixel (2, 2) lies in the smallest leaf, the 2 x 2 square diagonal to the split one, and (31,
    // 31) in the largest, the 16 x 16 bottom-right quarter.
    EXPECT_EQ(decoded[2 * kTileSize + 2], 10u);
    EXPECT_EQ(decoded[31 * kTileSize + 31], 10u);

    // The encoder writes exactly these bytes for that content.
    TileContent content;
    // Position in this list is the number stored in content.index, so pixel (1, 1) with index 1 is
    // province 11. Pixels not set here stay at index 0.
    content.entries = {10, 11, 12, 13, 14};
    content.index[1 * kTileSize + 1] = 1;
    content.index[1 * kTileSize + 0] = 2;
    content.index[0 * kTileSize + 1] = 3;
    content.index[0 * kTileSize + 0] = 4;
    EXPECT_EQ(EncodeOrFail(content, TreeSplit::WhereEntryChanges), record);
}

TEST_F(MapTilesTest, LightValuesUnpackFourToThreeBytes)
{
    // One province, the root split into four leaves: bottom-right,
    // bottom-left, top-right, top-left.
    DecodeAlone({7, 0x80, 0x01, 0xC5, 0x1F, 0xA9});
    // With one list entry there are no symbol bytes, so the light values start right after the
    // tree byte.
    ASSERT_EQ(tiles->SymbolCount(), 4);
    // Six-bit values are packed from the low bits up. 0xC5 gives 5 in its low six bits and leaves
    // 3; the low half of 0x1F is 15, so 15 * 4 + 3 = 63. The high half leaves 1, and the low two
    // bits of 0xA9 are 1, so 1 * 16 + 1 = 17; its upper six bits are 42.
    EXPECT_EQ(tiles->Light(0), 5);
    EXPECT_EQ(tiles->Light(1), 63);
    EXPECT_EQ(tiles->Light(2), 17);
    EXPECT_EQ(tiles->Light(3), 42);
}

TEST_F(MapTilesTest, TheTreeAndStreamsCanBeWalkedAgainAfterDecoding)
{
    // The renderer's walks: the tree from its first bit, symbols and lights
    // in step.
    TileContent content;
    content.entries = {3, 4};
    // Province changes between left and right, light between top and bottom, so each quarter has
    // its own pair and a mix-up of the two streams would show.
    for (int i = 0; i < kTilePixels; ++i) {
        content.index[i] = (i % kTileSize) >= 16 ? 1 : 0;
        content.light[i] = static_cast<std::uint8_t>((i / kTileSize) >= 16 ? 9 : 50);
    }
    DecodeAlone(EncodeOrFail(content));

    struct Collector {
        CMapTiles& tiles;
        std::vector<std::tuple<int, int, int, std::uint32_t, int>> leaves;
        // NextSymbol and NextLight each move their stream on by one, so every leaf must take
        // exactly one of both, even if it needed only one, or all later leaves would get the wrong
        // values.
        void Leaf(int x, int y, int depth)
        {
            const std::uint32_t province = tiles.ListEntry(tiles.NextSymbol());
            leaves.emplace_back(x, y, depth, province, tiles.NextLight());
        }
        void Pixels(int, int) { ADD_FAILURE() << "no pixel splits expected"; }
    } collector{*tiles, {}};
    WalkQuadtree(tiles->TreeBits(), 0, 0, kTileDepth, collector);
    using Leaf = std::tuple<int, int, int, std::uint32_t, int>;
    // Depth 4 is a side of 16 pixels. The order is that of the tree: bottom-right, bottom-left,
    // top-right, top-left.
    EXPECT_EQ(collector.leaves, (std::vector<Leaf>{{16, 16, 4, 4u, 9}, {0, 16, 4, 3u, 9}, {16, 0, 4, 4u, 50},
                                                   {0, 0, 4, 3u, 50}}));
}

TEST_F(MapTilesTest, DerivedEntriesResolveThroughTheBaseAndItsNeighbours)
{
    // Neighbours are named by their position in this list: for province 20, 0 is 21, 1 is 22 and 2
    // is 23. Position 0 has the same owner as 20 and position 1 a different one, which gives the
    // border cases both outcomes.
    provinces.SetNeighbours(20, 3, std::vector<NeighbourEntry>{{21, 0, 0}, {22, 0, 0}, {23, 0, 0}});
    provinces.SetOwner(20, 5);
    provinces.SetOwner(21, 5);
    provinces.SetOwner(22, 6);
    // Only 20 is marked, so a border derived from it resolves to kBorderProvince and one derived
    // from 30 to kHalfBorderProvince.
    provinces.SetFullBright(20, true);
    provinces.SetNeighbours(30, 1, std::vector<NeighbourEntry>{{31, 0, 0}});
    provinces.SetOwner(30, 1);
    provinces.SetOwner(31, 2);

    // The two vectors run in parallel: resolved[i] is what entries[i] must become under the given
    // flags.
    struct Case {
        const char* what;
        std::uint32_t flags;
        std::vector<std::uint16_t> entries;
        std::vector<std::uint32_t> resolved;
    };
    // The arguments of DerivedEntry are the list position of the base, the neighbour to show and
    // the neighbour whose owner decides on a border. Entries resolve front to back, so a base must
    // come earlier in the list: in {20, (0, 1, 0), (1, same, 0)} the second becomes 22 and the
    // third then takes 22 from it.
    const Case cases[] = {
        {"n = 15 is the base", 0, {20, DerivedEntry(0, kSameAsBase, 0)}, {20, 20}},
        {"n names a neighbour", 0, {20, DerivedEntry(0, 2, 0)}, {20, 23}},
        {"a neighbour beyond the list is no province", 0, {20, DerivedEntry(0, 7, 0)}, {20, 0}},
        {"border flag off: owners are not compared", 0, {20, DerivedEntry(0, kSameAsBase, 1)}, {20, 20}},
        {"borders on, same owner", kDisplayOwnerBorders, {20, DerivedEntry(0, kSameAsBase, 0)}, {20, 20}},
        {"borders on, owners differ, full brightness",
         kDisplayOwnerBorders,
         {20, DerivedEntry(0, 2, 1)},
         {20, kBorderProvince}},
        {"borders on, owners differ, half brightness",
         kDisplayOwnerBorders,
         {30, DerivedEntry(0, kSameAsBase, 0)},
         {30, kHalfBorderProvince}},
        {"borders on, border neighbour beyond the list",
         kDisplayOwnerBorders,
         {20, DerivedEntry(0, 0, 9)},
         {20, 21}},
        {"a base later in the list is no province", 0, {DerivedEntry(1, kSameAsBase, 0), 20}, {0, 20}},
        {"a base index below 0 is no province", 0, {20, 1700}, {20, 0}},
        {"a derived entry serves as base once resolved",
         0,
         {20, DerivedEntry(0, 1, 0), DerivedEntry(1, kSameAsBase, 0)},
         {20, 22, 22}},
        {"a resolved border record is no base",
         kDisplayOwnerBorders,
         {30, DerivedEntry(0, kSameAsBase, 0), DerivedEntry(1, kSameAsBase, 0)},
         {30, kHalfBorderProvince, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the decode, since the list is resolved under the flags in force.
        SetMapDisplayFlags(c.flags);
        TileContent content;
        content.entries = c.entries;
        // Cycles through the list so that every entry is used by some pixels and the last check
        // below sees each of them.
        for (int i = 0; i < kTilePixels; ++i)
            content.index[i] = static_cast<std::uint8_t>(i % c.entries.size());
        DecodeAlone(EncodeOrFail(content));
        // Stops here on a wrong length, because the loop below asks for every position up to the
        // expected size.
        ASSERT_EQ(tiles->ListCount(), static_cast<int>(c.resolved.size()));
        for (std::size_t i = 0; i < c.resolved.size(); ++i)
            EXPECT_EQ(tiles->ListEntry(static_cast<int>(i)), c.resolved[i]) << "entry " << i;
        const std::vector<std::uint32_t> decoded = DecodedProvinces(*tiles);
        for (int i = 0; i < kTilePixels; ++i)
            ASSERT_EQ(decoded[static_cast<std::size_t>(i)], c.resolved[static_cast<std::size_t>(i) % c.resolved.size()]);
    }
}

// Symbols are as wide as the list length needs: none for one entry, then
// 1, 2, 4 or 8 bits.
TEST_F(MapTilesTest, TheSymbolLimitFollowsTheListLength)
{
    // Builds a tile whose list holds provinces 1 to entries. At most 256 entries fit, as the index
    // is one byte; the tile's 1024 pixels are enough to use them all.
    const auto tileOf = [](int entries) {
        TileContent content;
        for (int e = 0; e < entries; ++e)
            content.entries.push_back(static_cast<std::uint16_t>(e + 1));
        for (int i = 0; i < kTilePixels; ++i)
            content.index[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i % entries);
        return EncodeOrFail(content);
    };
    struct Case {
        int entries, limit;
    };
    // The limit is two to the power of the symbol width. Widths of 3, 5, 6 and 7 bits are not
    // used, so five entries already take 4 bits and a limit of 16, and seventeen take 8 bits and
    // 256. The pairs sit on both sides of each step.
    const Case cases[] = {{1, 1}, {2, 2}, {3, 4}, {4, 4}, {5, 16}, {16, 16}, {17, 256}, {256, 256}};
    for (const Case& c : cases) {
        DecodeAlone(tileOf(c.entries));
        ASSERT_EQ(tiles->ListCount(), c.entries);
        EXPECT_EQ(tiles->SymbolLimit(), c.limit) << c.entries;
    }
    // A record that decodes as province 0 after one of a long list.
    InstallLevel0({{{3, 2}, tileOf(17)}, {{4, 2}, Bytes{5, 0, 6, 0, 7}}});
    tiles->DecodeTile(3 * kTileSize, 2 * kTileSize, 0);
    ASSERT_EQ(tiles->SymbolLimit(), 256);
    // The failed decode has to replace the limit of 256 left by the tile before it, or the limit
    // would no longer match the one-entry list.
    tiles->DecodeTile(4 * kTileSize, 2 * kTileSize, 0);
    EXPECT_EQ(tiles->SymbolLimit(), 1);
}

TEST_F(MapTilesTest, MalformedRecordsDecodeAsProvinceZero)
{
    // No entry carries the last-entry bit, and there are bytes for 300, so here the limit on the
    // list length has to stop the reading and not the end of the data.
    std::vector<std::uint8_t> list300;
    for (int i = 0; i < 300; ++i) {
        list300.push_back(5);
        list300.push_back(0);
    }
    struct Case {
        const char* what;
        Bytes record;
    };
    // Each record breaks off in a different part. 0xFF splits at every bit: four squares from 32
    // down to 4, then four 2 x 2 squares, and the next square needs a ninth bit. Tree byte 0x01
    // means four leaves, so two entries need one more byte of symbols, and four light values need
    // three bytes where two are left.
    const Case cases[] = {
        {"the list never ends", {5, 0, 6, 0, 7}},
        {"more than 256 entries", list300},
        {"the tree runs out", {9, 0x80, 0xFF}},
        {"the symbols run out", {9, 0, 10, 0x80, 0x01}},
        {"the light values run out", {9, 0x80, 0x01, 0xC5, 0x1F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DecodeAlone(c.record);
        // A failed record leaves the same state as a valid tile of one entry, here province 0 with
        // light 0, so code that walks the tile afterwards needs no special case.
        EXPECT_EQ(tiles->ListCount(), 1);
        EXPECT_EQ(tiles->SymbolCount(), 1);
        EXPECT_EQ(tiles->Light(0), 0);
        EXPECT_EQ(DecodedProvinces(*tiles), std::vector<std::uint32_t>(kTilePixels, 0));
        EXPECT_EQ(tiles->ProvinceAtPixel(3 * kTileSize + 5, 2 * kTileSize + 5, 0), 0u);
        // The tile next to it is sound.
        EXPECT_EQ(tiles->ProvinceAtPixel(4 * kTileSize + 5, 2 * kTileSize + 5, 0), 1u);
    }
}

TEST_F(MapTilesTest, AnOffsetOutsideTheDataDecodesAsProvinceZero)
{
    LightmapLevel level = MakeLevel(0, OneProvinceTile(1));
    // Tile (0, 1) points just past the data block, tile (1, 1) far beyond.
    const std::size_t tile = static_cast<std::size_t>(TileColumns(0));
    const std::uint32_t size = level.dataSize;
    // Low byte first. An offset equal to the data size is already outside, since no byte can be
    // read there.
    level.offsets[tile * 3] = static_cast<std::uint8_t>(size);
    level.offsets[tile * 3 + 1] = static_cast<std::uint8_t>(size >> 8);
    level.offsets[tile * 3 + 2] = static_cast<std::uint8_t>(size >> 16);
    level.offsets[(tile + 1) * 3 + 2] = 0xFF;
    tiles->SetLevel(0, std::move(level));
    // With 32-pixel tiles, y = 40 is row 1, and x = 5, 40 and 70 are columns 0, 1 and 2. The third
    // tile keeps its offset and shows that the damage stays with the other two.
    EXPECT_EQ(tiles->ProvinceAtPixel(5, 40, 0), 0u);
    EXPECT_EQ(tiles->ProvinceAtPixel(40, 40, 0), 0u);
    EXPECT_EQ(tiles->ProvinceAtPixel(70, 40, 0), 1u);
}

TEST_F(MapTilesTest, SymbolsBeyondTheListGiveProvinceZero)
{
    // Three entries use 2-bit symbols, which can name a fourth.
    const Bytes record = {7, 0, 8, 0, 9, 0x80, 0x01, 0b11100100, 0, 0, 0};
    DecodeAlone(record);
    ASSERT_EQ(tiles->SymbolCount(), 4);
    const std::vector<std::uint32_t> decoded = DecodedProvinces(*tiles);
    EXPECT_EQ(decoded[31 * kTileSize + 31], 7u); // bottom-right: symbol 0
    EXPECT_EQ(decoded[31 * kTileSize + 0], 8u);  // bottom-left: symbol 1
    EXPECT_EQ(decoded[0 * kTileSize + 31], 9u);  // top-right: symbol 2
    EXPECT_EQ(decoded[0], 0u);                   // top-left: symbol 3, no entry
}

TEST_F(MapTilesTest, PickingAtTheWorldsEdges)
{
    const Bytes marked = OneProvinceTile(77);
    // Two rows of the last column get different provinces, so a wrapped pick that lands in the
    // right column but the wrong row is noticed.
    InstallLevel0({{{TileColumns(0) - 1, 0}, marked}, {{TileColumns(0) - 1, 5}, OneProvinceTile(78)}});

    // One pixel west of the map is the last column, and WORLD_WIDTH below is column 0 again.
    EXPECT_EQ(tiles->ProvinceAtPixel(-1, 10, 0), 77u);
    EXPECT_EQ(tiles->ProvinceAtPixel(-1, 5 * kTileSize + 3, 0), 78u);
    EXPECT_EQ(tiles->ProvinceAtPixel(WORLD_WIDTH, 10, 0), 1u);
    EXPECT_EQ(tiles->ProvinceAtPixel(10, WORLD_HEIGHT - 1, 0), 1u);

    // Above the first row and below the last nothing is found, even right
    // after picking in the top row's tile.
    EXPECT_EQ(tiles->ProvinceAtPixel(WORLD_WIDTH - 1, 10, 0), 77u);
    // Pixel row 0 already counts as outside for a pick, although row 10 of the same tile has just
    // given 77.
    EXPECT_EQ(tiles->ProvinceAtPixel(WORLD_WIDTH - 1, 0, 0), 0u);
    EXPECT_EQ(tiles->ProvinceAtPixel(WORLD_WIDTH - 1, -3, 0), 0u);
    EXPECT_EQ(tiles->ProvinceAtPixel(5, WORLD_HEIGHT, 0), 0u);
    // No level is installed for zoom 7.
    EXPECT_EQ(tiles->ProvinceAtPixel(5, 5, 7), 0u);

    // ProvinceAt does not wrap.
    EXPECT_EQ(tiles->ProvinceAt(WORLD_WIDTH, 100, 0), 0u);
    EXPECT_EQ(tiles->ProvinceAt(100, WORLD_HEIGHT, 0), 0u);
    EXPECT_EQ(tiles->ProvinceAt(-1, 100, 0), 0u);
    EXPECT_EQ(tiles->ProvinceAt(WORLD_WIDTH - 1, 10, 0), 77u);
}

TEST_F(MapTilesTest, PickingAtEachZoomFindsTheTileOfThatLevel)
{
    // Every level gets its own pair of numbers, so an answer shows both which level was read and
    // whether tile (1, 1) was hit.
    for (int zoom = 0; zoom < kZoomLevelCount; ++zoom)
        tiles->SetLevel(zoom, MakeLevel(zoom, OneProvinceTile(static_cast<std::uint16_t>(100 + zoom)),
                                        {{{1, 1}, OneProvinceTile(static_cast<std::uint16_t>(200 + zoom))}}));
    for (int zoom = 0; zoom < kZoomLevelCount; ++zoom) {
        SCOPED_TRACE(zoom);
        // Picks are given in level 0 pixels, and a tile covers twice as many of them per side with
        // each zoom step. At zoom 1 the side is 64: tile (1, 1) runs from 64 to 127, so 127 finds
        // 201 while 128 and 63 find 101.
        const int side = kTileSize << zoom;
        EXPECT_EQ(tiles->ProvinceAtPixel(side, side, zoom), 200u + zoom);
        EXPECT_EQ(tiles->ProvinceAtPixel(2 * side - 1, 2 * side - 1, zoom), 200u + zoom);
        EXPECT_EQ(tiles->ProvinceAtPixel(2 * side, 2 * side - 1, zoom), 100u + zoom);
        EXPECT_EQ(tiles->ProvinceAtPixel(side - 1, side, zoom), 100u + zoom);
    }
}

TEST_F(MapTilesTest, PickingKeepsTheLastTileUntilARenderDecodes)
{
    TileContent content;
    content.entries = {4, 5};
    for (int i = 0; i < kTilePixels; ++i)
        content.index[i] = (i % kTileSize) < 8 ? 1 : 0;
    InstallLevel0({{{2, 2}, EncodeOrFail(content)}});

    const int x = 2 * kTileSize;
    const int y = 2 * kTileSize;
    // Counts are compared with this starting value, so the test does not depend on what earlier
    // calls decoded.
    const long long before = tiles->DecodeCount();
    EXPECT_EQ(tiles->ProvinceAtPixel(x + 3, y + 3, 0), 5u);
    // Same tile, other side of the boundary at column 8: the answer changes from 5 to 4 without a
    // new decode.
    EXPECT_EQ(tiles->ProvinceAtPixel(x + 20, y + 31, 0), 4u);
    EXPECT_EQ(tiles->DecodeCount(), before + 1);

    // Another zoom level, or another tile, decodes.
    tiles->SetLevel(1, MakeLevel(1, OneProvinceTile(9)));
    EXPECT_EQ(tiles->ProvinceAtPixel(x + 3, y + 3, 1), 9u);
    EXPECT_EQ(tiles->DecodeCount(), before + 2);
    // Only one tile is kept, so going back to the first one costs a decode again.
    EXPECT_EQ(tiles->ProvinceAtPixel(x + 3, y + 3, 0), 5u);
    EXPECT_EQ(tiles->DecodeCount(), before + 3);

    // A render decodes other tiles into the same scratch state; the next
    // pick decodes its tile again and still answers right.
    tiles->DecodeTile(0, 0, 0);
    EXPECT_EQ(tiles->ProvinceAtPixel(x + 3, y + 3, 0), 5u);
    // Two more: one for the explicit DecodeTile and one for the pick.
    EXPECT_EQ(tiles->DecodeCount(), before + 5);

    tiles->InvalidateDecodeCache();
    EXPECT_EQ(tiles->ProvinceAtPixel(x + 20, y, 0), 4u);
    EXPECT_EQ(tiles->DecodeCount(), before + 6);
}

TEST_F(MapTilesTest, EveryPixelIsPickedRightFromTheLeavesAndFromTheIndexBuffer)
{
    // Quadrants of one entry each, and a corner where every pixel changes,
    // so that the tree has leaves of every size and splits into pixels.
    TileContent content;
    // Sixteen plain provinces, 10 to 25, so index i stands for province 10 + i.
    for (std::uint16_t id = 10; id < 26; ++id)
        content.entries.push_back(id);
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            // In the corner, one step right adds 1 and one step down adds 3, modulo 16, so
            // adjacent pixels always differ: (1, 2) is entry 7, province 17. Elsewhere the quarter
            // decides: (20, 5) is entry 1, province 11.
            const int entry = x < 8 && y < 8 ? (x + 3 * y) % 16 : x / 16 + 2 * (y / 16);
            content.index[static_cast<std::size_t>(y * kTileSize + x)] = static_cast<std::uint8_t>(entry);
        }
    }
    InstallLevel0({{{2, 2}, EncodeOrFail(content, TreeSplit::WhereEntryChanges)}});
    // Answers from the content given to the encoder, not from anything decoded.
    const auto expected = [&](int x, int y) {
        return content.entries[content.index[static_cast<std::size_t>(y * kTileSize + x)]];
    };
    const int left = 2 * kTileSize;
    const int top = 2 * kTileSize;
    // A pick in a tile not yet decoded looks through the leaves.
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            // Without this only the first pick would decode, and the rest would be answered from
            // the tile already kept.
            tiles->InvalidateDecodeCache();
            ASSERT_EQ(tiles->ProvinceAtPixel(left + x, top + y, 0), expected(x, y)) << x << "," << y;
        }
    }
    // Later picks in the same tile read the index buffer.
    const long long decodes = tiles->DecodeCount();
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x)
            ASSERT_EQ(tiles->ProvinceAtPixel(left + x, top + y, 0), expected(x, y)) << x << "," << y;
    }
    EXPECT_EQ(tiles->DecodeCount(), decodes);
}

TEST_F(MapTilesTest, IdGridLookupFindsTheBlockOfThePixel)
{
    IdGrid grid{};
    // Marks slot 7 of every block with the block number plus one, so that 0 still means nothing
    // was found.
    for (int block = 0; block < kBlockCount; ++block)
        grid[static_cast<std::size_t>(block * kIdsPerBlock + 7)] = static_cast<std::uint32_t>(block + 1);
    grid[3] = 5000; // no such province
    ASSERT_TRUE(Succeeded(tiles->LoadIdGrid(EncodeIdGrid(grid))));

    struct Case {
        int x, y;
        std::uint8_t k;
        std::uint32_t id;
    };
    // Blocks are 2048 pixels square and numbered down each column of four, then eastwards. (18943,
    // 7295) is column 9, row 3, so block 9 * 4 + 3 = 39 and id 40. At y = 9000 the row would be 4,
    // which the same sum would turn into the first block of the next column, so it has to be
    // refused first.
    const Case cases[] = {
        {0, 0, 7, 1},
        {0, 2047, 7, 1},
        {0, 2048, 7, 2},
        {2048, 0, 7, 5},
        {18943, 7295, 7, 40},
        {-1, 7295, 7, 40},            // wraps east-west
        {18944 + 2048, 0, 7, 5},      // wraps once
        {3 * 18944, 0, 7, 0},         // too far out
        {0, 9000, 7, 0},              // below every block
        {0, 0, 8, 0},
        {0, 0, 3, 0},                 // refused when loaded
    };
    for (const Case& c : cases)
        EXPECT_EQ(tiles->IdGridLookup(c.x, c.y, c.k), c.id) << c.x << "," << c.y;

    const CResult shortGrid = tiles->LoadIdGrid(std::vector<std::uint8_t>(CMapTiles::kIdGridBytes - 1));
    EXPECT_FALSE(shortGrid);
    EXPECT_NE(shortGrid.Message().find("40960"), std::string::npos) << shortGrid.Message();
}

TEST_F(MapTilesTest, WithoutLevelsEveryPixelIsProvinceZero)
{
    EXPECT_EQ(tiles->ProvinceAtPixel(100, 100, 0), 0u);
    // The same pixel was just picked as 0, so this also shows that the earlier empty answer does
    // not outlive the new level.
    tiles->SetLevel(0, MakeLevel(0, OneProvinceTile(3)));
    EXPECT_EQ(tiles->ProvinceAtPixel(100, 100, 0), 3u);
    // The tile is still the last one picked here, so releasing must drop the decoded tile along
    // with the levels.
    tiles->Release();
    EXPECT_EQ(tiles->ProvinceAtPixel(100, 100, 0), 0u);
}

TEST(LightmapLevelTest, ShortFilesAreRefused)
{
    std::string error;
    LightmapLevel level;
    // A level file is an offset table of three bytes per tile, a four-byte data size, then the
    // data.
    const std::size_t offsetBytes = static_cast<std::size_t>(TileCount(2)) * 3;

    // One byte short of a complete size field.
    std::vector<std::uint8_t> file(offsetBytes + 3);
    EXPECT_FALSE(ParseLightmapLevel(file, 2, level));
    EXPECT_TRUE(level.IsEmpty());

    // The data size announces 10 bytes; 9 follow.
    file.assign(offsetBytes + 4 + 9, 0);
    // The size is stored low byte first, so setting its first byte alone makes it 10.
    file[offsetBytes] = 10;
    const CResult announced = ParseLightmapLevel(file, 2, level);
    EXPECT_FALSE(announced);
    EXPECT_NE(announced.Message().find("10"), std::string::npos) << announced.Message();

    // The tenth data byte makes the file complete, and the same bytes now parse.
    file.push_back(0);
    ASSERT_TRUE(Succeeded(ParseLightmapLevel(file, 2, level)));
    EXPECT_EQ(level.dataSize, 10u);
    EXPECT_EQ(level.data.size(), 10u);
    EXPECT_EQ(level.offsets.size(), offsetBytes);

    EXPECT_FALSE(ParseLightmapLevel(file, 3, level));
    // File names count from 1 while levels count from 0.
    EXPECT_EQ(LightmapFileName(0), "map\\lightmap1.tbl");
    EXPECT_EQ(LightmapFileName(2), "map\\lightmap3.tbl");
}

} // namespace
