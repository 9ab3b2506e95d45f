/*
 * Checks the tile encoder by decoding what it writes, and the lightmap builder by the file it puts
 * together. RoundTrip encodes a TileContent, places the record in a level of one-province tiles,
 * decodes it through CMapTiles and walks the quadtree, while CLeafChecker reads one symbol and one
 * light per leaf in stream order. The tiles come from a seeded generator or are built to sit on a
 * limit. The remaining tests compare entry lists, border placement, error messages and file layout
 * with values worked out by hand.
 */
#include "mapencoder/TileEncoder.h"

#include "map/MapDisplayFlags.h"
#include "map/MapProvinceTable.h"
#include "map/MapTiles.h"
#include "map/Quadtree.h"
#include "mapencoder/LightmapBuilder.h"
#include "support/MapFixture.h"
#include "support/ResultAssertions.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <random>

namespace {

// Checks a decoded tile against the content it was encoded from, leaf by
// leaf: every pixel of a leaf holds the leaf's entry, and the leaf's light is
// its top-left pixel's (with exact light, every pixel's).
struct CLeafChecker {
    CMapTiles& tiles;
    const TileContent& content;
    // What ListEntry must give for each list index: the plain id, or for a derived entry the id of
    // its base.
    const std::vector<std::uint32_t>& resolved;
    // Decides how strict the light check is: leaves split on entry changes alone may cover pixels
    // of several lights.
    TreeSplit split;
    // Grows by side * side per leaf, so a finished walk must reach kTilePixels; a skipped or
    // doubly visited leaf shows as a wrong total.
    int pixelsSeen = 0;

    // Compares one leaf of side * side pixels with the content and with the index buffer, so
    // FillIndexBuffer must have run before the walk.
    void Check(int x, int y, std::uint8_t symbol, std::uint8_t light, int side)
    {
        const int corner = y * kTileSize + x;
        EXPECT_EQ(light, content.light[corner]) << "at " << x << "," << y;
        for (int r = 0; r < side; ++r) {
            for (int c = 0; c < side; ++c) {
                const int i = (y + r) * kTileSize + x + c;
                EXPECT_EQ(symbol, content.index[i]) << "at " << x + c << "," << y + r;
                if (split == TreeSplit::WhereAnythingChanges) {
                    EXPECT_EQ(light, content.light[i]) << "at " << x + c << "," << y + r;
                }
                // The index buffer has its own row stride, so the same pixel has a different
                // offset here than in content.index.
                EXPECT_EQ(tiles.IndexBuffer()[(y + r) * CMapTiles::kBufferStride + x + c], symbol);
                ++pixelsSeen;
            }
        }
        EXPECT_EQ(tiles.ListEntry(symbol), resolved[symbol]);
    }
    // Called by WalkQuadtree for an unsplit square; depth is the power of two of its side, so
    // depth 3 covers 8 by 8 pixels. The walk must reach leaves in stream order, because each call
    // takes the next symbol and light.
    void Leaf(int x, int y, int depth)
    {
        const std::uint8_t symbol = tiles.NextSymbol();
        Check(x, y, symbol, tiles.NextLight(), 1 << depth);
    }
    void Pixels(int x, int y)
    {
        // The four pixels of a split 2 by 2 square are stored from bottom right to top left.
        // Another order here would pair the symbols with the wrong pixels.
        const int order[4][2] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}};
        for (const auto& at : order) {
            const std::uint8_t symbol = tiles.NextSymbol();
            Check(x + at[0], y + at[1], symbol, tiles.NextLight(), 1);
        }
    }
};

// A random tile of n entries: rectangles of random entries and lights, then
// single pixels so that small details and every entry appear. Some entries
// after the first are derived entries that read as their base.
void RandomTile(std::mt19937& random, int n, TileContent& content, std::vector<std::uint32_t>& resolved)
{
    std::uniform_int_distribution<int> id(1, kLastMapProvince);
    std::uniform_int_distribution<int> light(0, 63);
    content.entries.clear();
    resolved.clear();
    for (int i = 0; i < n; ++i) {
        // Entry 0 has nothing before it to be based on, and staying below 60 keeps each base
        // within the indexes a derived entry can name, 59 being the last.
        if (i > 0 && i < 60 && random() % 4 == 0) {
            const int base = static_cast<int>(random() % static_cast<unsigned>(i));
            // A base must itself be a plain id. If the draw hits a derived entry, the code falls
            // through and adds a plain province instead, so the list still gets exactly n entries.
            if (content.entries[static_cast<std::size_t>(base)] <= kBorderProvince) {
                content.entries.push_back(DerivedEntry(base, kSameAsBase, 0));
                resolved.push_back(resolved[static_cast<std::size_t>(base)]);
                continue;
            }
        }
        const int province = id(random);
        content.entries.push_back(static_cast<std::uint16_t>(province));
        resolved.push_back(static_cast<std::uint32_t>(province));
    }
    // The limit must be above zero, since it is the divisor.
    auto below = [&random](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    content.index.fill(0);
    content.light.fill(static_cast<std::uint8_t>(light(random)));
    for (int r = 0; r < 12; ++r) {
        const int x = below(kTileSize);
        const int y = below(kTileSize);
        // Keeps the rectangle inside the tile and at least one pixel wide: with x = 30 the width
        // is 1 or 2, so it ends at column 32 at the latest.
        const int w = 1 + below(kTileSize - x);
        const int h = 1 + below(kTileSize - y);
        const auto entry = static_cast<std::uint8_t>(below(n));
        const auto shade = static_cast<std::uint8_t>(light(random));
        for (int yy = y; yy < y + h; ++yy) {
            for (int xx = x; xx < x + w; ++xx) {
                content.index[static_cast<std::size_t>(yy * kTileSize + xx)] = entry;
                content.light[static_cast<std::size_t>(yy * kTileSize + xx)] = shade;
            }
        }
    }
    // Changes the index but not the light, so a pixel can differ from its surroundings in its
    // entry alone.
    for (int i = 0; i < n; ++i)
        content.index[static_cast<std::size_t>(below(kTilePixels))] = static_cast<std::uint8_t>(i);
}

class TileRoundTrip : public testing::Test {
protected:
    void SetUp() override { SetMapDisplayFlags(0); }

    // Encodes the tile, places it as tile (5, 7) of zoom level 2 among
    // one-province tiles, decodes it and checks every leaf.
    void RoundTrip(const TileContent& content, const std::vector<std::uint32_t>& resolved, TreeSplit split)
    {
        const std::vector<std::uint8_t> record = EncodeOrFail(content, split);
        // The neighbours all hold province 1, so reading the wrong tile gives wrong symbols or a
        // wrong list.
        tiles->SetLevel(2, MakeLevel(2, OneProvinceTile(1), {{{5, 7}, record}}));
        // At zoom 2 a tile spans 32 << 2 = 128 map pixels, so tile (5, 7) starts at (640, 896).
        tiles->DecodeTile(5 * (kTileSize << 2), 7 * (kTileSize << 2), 2);
        // A wrong list length ends RoundTrip here, before the checker uses symbols as indexes into
        // resolved.
        ASSERT_EQ(tiles->ListCount(), static_cast<int>(content.entries.size()));
        tiles->FillIndexBuffer(0, 0, kTileDepth);
        // The checker takes symbols and lights from the streams itself, so they must stand at the
        // first leaf again when the walk starts.
        tiles->RewindStreams();
        CLeafChecker checker{*tiles, content, resolved, split};
        WalkQuadtree(tiles->TreeBits(), 0, 0, kTileDepth, checker);
        EXPECT_EQ(checker.pixelsSeen, kTilePixels);

        // Picking reads the same provinces, pixel by pixel at zoom 2.
        const int x0 = 5 * (kTileSize << 2);
        const int y0 = 7 * (kTileSize << 2);
        // A step of 37 moves five columns on and at least one row down, so the samples spread over
        // the tile instead of staying in one column.
        for (int i = 0; i < kTilePixels; i += 37) {
            const int px = i % kTileSize;
            const int py = i / kTileSize;
            // Each tile pixel covers 4 by 4 map pixels, and the offsets 3 and 1 stay inside that
            // block. For i = 37 the pixel is (5, 1) and the point asked for is (640 + 23, 896 +
            // 5).
            EXPECT_EQ(tiles->ProvinceAtPixel(x0 + (px << 2) + 3, y0 + (py << 2) + 1, 2),
                      resolved[content.index[static_cast<std::size_t>(i)]]);
        }
    }

    std::unique_ptr<CMapTiles> tiles = std::make_unique<CMapTiles>();
    CMapProvinceTable provinces;
    // Refers to provinces, so it must be declared after it: members are built in this order and
    // destroyed in reverse.
    CMapProvincesScope scope{provinces};
};

TEST_F(TileRoundTrip, RandomTilesOfOneTo256Entries)
{
    // One generator runs through all the cases, so adding or reordering counts changes the tiles
    // of the cases that follow.
    std::mt19937 random(20240611);
    // Every symbol width and its edges.
    const int counts[] = {1, 2, 3, 4, 5, 16, 17, 60, 128, 255, 256};
    for (const TreeSplit split : {TreeSplit::WhereEntryChanges, TreeSplit::WhereAnythingChanges}) {
        for (const int n : counts) {
            for (int round = 0; round < 3; ++round) {
                SCOPED_TRACE(testing::Message() << n << " entries, round " << round << ", exact light "
                                                << (split == TreeSplit::WhereAnythingChanges));
                TileContent content;
                std::vector<std::uint32_t> resolved;
                RandomTile(random, n, content, resolved);
                RoundTrip(content, resolved, split);
            }
        }
    }
}

TEST_F(TileRoundTrip, EveryPixelItsOwnLightSplitsTheWholeTree)
{
    // 1024 symbols, the most a tile has; the last light group is complete.
    TileContent content;
    content.entries = {9};
    // Within any 2 by 2 square the lights are v, v + 7, v + 32 and v + 39 modulo 64, all
    // different, so no square can stay whole when light changes split it.
    for (int i = 0; i < kTilePixels; ++i)
        content.light[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((i * 7) % 64);
    RoundTrip(content, {9}, TreeSplit::WhereAnythingChanges);
    EXPECT_EQ(tiles->SymbolCount(), kTilePixels);
}

TEST_F(TileRoundTrip, SymbolCountsThatCutTheLastLightGroup)
{
    // A different top-left square of side 32 >> k takes k splits, and each
    // split adds three symbols: 1 + 3 k symbols, so the last group of four
    // light values is cut at every length. The record ends the data block.
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        // The square of entry 1 sits in the top-left corner, so only the top-left quarter splits
        // again at each level. For k = 2 its side is 8: the tile splits into four squares of 16,
        // and the first of them into four of 8.
        const int side = kTileSize >> k;
        TileContent content;
        content.entries = {2, 3};
        content.light.fill(11);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                content.index[static_cast<std::size_t>(y * kTileSize + x)] = 1;
                content.light[static_cast<std::size_t>(y * kTileSize + x)] = 60;
            }
        }
        RoundTrip(content, {2, 3}, TreeSplit::WhereEntryChanges);
        // Gives 4, 7, 10, 13 and 16 symbols, which leave 0, 3, 2, 1 and 0 values in the last group
        // of four.
        EXPECT_EQ(tiles->SymbolCount(), 1 + 3 * k);
    }
}

TEST(TileEncoderTest, RefusesContentItCannotStore)
{
    struct Case {
        const char* what;
        TileContent content;
    };
    std::vector<Case> cases(5);
    // The content stays as constructed; the empty entry list is what must be refused.
    cases[0].what = "no entries";
    cases[1].what = "257 entries";
    cases[1].content.entries.assign(257, 1);
    cases[2].what = "an entry of 16 bits";
    // The smallest value that needs the sixteenth bit.
    cases[2].content.entries = {0x8000};
    cases[3].what = "an index beyond the list";
    cases[3].content.entries = {1, 2};
    // Two entries allow the indexes 0 and 1, so 2 is the first one beyond the list.
    cases[3].content.index[100] = 2;
    cases[4].what = "a light above 63";
    cases[4].content.entries = {1};
    cases[4].content.light[5] = 64;
    for (const Case& c : cases) {
        // Starts with a byte in it, so the check for an empty record shows that a refused encode
        // clears its output.
        std::vector<std::uint8_t> record = {1};
        const CResult encoded = EncodeTile(c.content, TreeSplit::WhereEntryChanges, record);
        EXPECT_FALSE(encoded.IsOk()) << c.what;
        EXPECT_FALSE(encoded.Message().empty()) << c.what;
        EXPECT_TRUE(record.empty()) << c.what;
    }
}

TEST(TileEncoderTest, DerivedEntriesPackTheirThreeFields)
{
    // The base index is stored plus 4 from bit 9 up, the second field from bit 5 and the third
    // from bit 1. Here that is 2048 + 480 + 0 = 2528.
    EXPECT_EQ(DerivedEntry(0, kSameAsBase, 0), (4 << 9) | (15 << 5));
    // Base 59 is the last that fits: 59 + 4 = 63 keeps the entry below 0x8000, while base 60 would
    // give 64 << 9 = 0x8000, which EncodeTile refuses.
    EXPECT_EQ(DerivedEntry(59, 3, 15), (63 << 9) | (3 << 5) | (15 << 1));
    // The smallest derived entry, 2048, still lies above kBorderProvince, so one comparison tells
    // derived entries from plain ids.
    EXPECT_GT(DerivedEntry(0, 0, 0), kBorderProvince);
}

TEST(TileEncoderTest, TileFromProvincesListsIdsInOrderOfFirstAppearance)
{
    std::array<std::uint32_t, kTilePixels> ids{};
    std::array<std::uint8_t, kTilePixels> light{};
    ids.fill(30);
    ids[0] = 12;
    ids[500] = 12;
    ids[700] = 1615;
    light[3] = 40;
    TileContent content;
    ASSERT_TRUE(Succeeded(TileFromProvinces(ids, light, content)));
    // Pixel 0 brings 12, pixel 1 brings 30 and pixel 700 brings 1615; the second 12 at pixel 500
    // reuses index 0.
    EXPECT_EQ(content.entries, (std::vector<std::uint16_t>{12, 30, 1615}));
    EXPECT_EQ(content.index[0], 0);
    EXPECT_EQ(content.index[1], 1);
    EXPECT_EQ(content.index[500], 0);
    EXPECT_EQ(content.index[700], 2);
    EXPECT_EQ(content.light[3], 40);

    ids[9] = 1616;
    EXPECT_FALSE(TileFromProvinces(ids, light, content).IsOk());
    // Ids 1 to 257 are valid one by one but make one entry more than a list holds. The loop also
    // overwrites the 1616 at pixel 9, so the refusal can come only from the count.
    for (int i = 0; i < kTilePixels; ++i)
        ids[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(1 + i % 257);
    const CResult tooMany = TileFromProvinces(ids, light, content);
    EXPECT_FALSE(tooMany.IsOk());
    EXPECT_NE(tooMany.Message().find("256"), std::string::npos) << tooMany.Message();
}

// Province 5 west of x = 10 and 7 east of it above y = 20, 9 below; across
// the east edge 8 above y = 20.
BorderedIds ThreeProvincesAndAnEasternOne()
{
    BorderedIds ids{};
    for (int y = 0; y < kBorderedSide; ++y) {
        for (int x = 0; x < kBorderedSide; ++x) {
            // Row 20 and below is 9 in the extra column too, so 9 has no boundary on its east
            // side.
            std::uint32_t id = y >= 20 ? 9 : (x < 10 ? 5 : (x == kTileSize ? 8 : 7));
            ids[static_cast<std::size_t>(y * kBorderedSide + x)] = id;
        }
    }
    return ids;
}

TEST(TileWithBordersTest, PutsDerivedEntriesOnTheWestAndNorthSideOfEachBoundary)
{
    // Neighbour numbers by pair; 5 and 8 do not touch.
    const std::map<std::pair<std::uint32_t, std::uint32_t>, int> numbers = {
        {{5, 7}, 2}, {{5, 9}, 4}, {{7, 8}, 1}, {{7, 9}, 14}, {{7, 5}, 0}, {{9, 5}, 3}, {{9, 7}, 6}};
    const NeighbourNumber neighbourNumber = [&numbers](std::uint32_t id, std::uint32_t other) {
        const auto found = numbers.find({id, other});
        return found == numbers.end() ? -1 : found->second;
    };
    std::array<std::uint8_t, kTilePixels> light{};
    // Pixel (9, 0) becomes a border pixel, which shows that a derived entry leaves the light
    // alone.
    light[9] = 33;
    TileContent content;
    ASSERT_TRUE(Succeeded(TileWithBorders(ThreeProvincesAndAnEasternOne(), light, neighbourNumber, content)));

    // Derived entries follow the plain ids in the order their pixels appear.
    const std::uint16_t west57 = DerivedEntry(0, kSameAsBase, 2);
    const std::uint16_t edge78 = DerivedEntry(1, kSameAsBase, 1);
    const std::uint16_t north59 = DerivedEntry(0, kSameAsBase, 4);
    const std::uint16_t north79 = DerivedEntry(1, kSameAsBase, 14);
    // Row 0 meets the 5/7 boundary at x = 9 and the 7/8 edge at x = 31. The two north entries
    // first appear in row 19, at x = 0 and x = 10.
    EXPECT_EQ(content.entries, (std::vector<std::uint16_t>{5, 7, 9, west57, edge78, north59, north79}));
    struct Pixel {
        int x, y;
        std::uint16_t entry;
    };
    const Pixel pixels[] = {
        {0, 0, 5},         {8, 5, 5},       {9, 5, west57},   {10, 5, 7},
        {30, 5, 7},        {31, 5, edge78}, {0, 19, north59}, {9, 19, west57}, // east wins at a corner
        {10, 19, north79}, {31, 19, edge78}, {5, 20, 9},      {31, 31, 9},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(content.entries[content.index[static_cast<std::size_t>(p.y * kTileSize + p.x)]], p.entry)
            << p.x << "," << p.y;
    EXPECT_EQ(content.light[9], 33);
    // No province below the boundary of 9 carries a border: 9 meets nothing
    // to its east or south.
    for (int i = 20 * kTileSize; i < kTilePixels; ++i)
        ASSERT_EQ(content.index[static_cast<std::size_t>(i)], 2) << i;

    std::vector<std::uint8_t> record;
    EXPECT_TRUE(Succeeded(EncodeTile(content, TreeSplit::WhereEntryChanges, record)));
}

TEST(TileWithBordersTest, KeepsThePlainEntryWhereNoDerivedEntryCanStand)
{
    std::array<std::uint8_t, kTilePixels> light{};
    TileContent content;
    {
        SCOPED_TRACE("not neighbours");
        // With -1 for each pair no derived entry can be formed, so the list holds the plain ids
        // alone.
        const NeighbourNumber none = [](std::uint32_t, std::uint32_t) { return -1; };
        ASSERT_TRUE(Succeeded(TileWithBorders(ThreeProvincesAndAnEasternOne(), light, none, content)));
        EXPECT_EQ(content.entries, (std::vector<std::uint16_t>{5, 7, 9}));
    }
    {
        SCOPED_TRACE("a base beyond list index 59");
        // Ids 1..64 along the first two rows, 200 below: bases 60..63 cannot be named.
        BorderedIds ids{};
        ids.fill(200);
        for (int i = 0; i < 2 * kTileSize; ++i)
            ids[static_cast<std::size_t>((i / kTileSize) * kBorderedSide + i % kTileSize)] =
                static_cast<std::uint32_t>(1 + i);
        const NeighbourNumber first = [](std::uint32_t, std::uint32_t) { return 0; };
        ASSERT_TRUE(Succeeded(TileWithBorders(ids, light, first, content)));
        // 64 ids and the 200 make 65 plain entries. Bases 0 to 59 add one derived entry each,
        // since each of those pixels has a different id to its east.
        EXPECT_EQ(content.entries.size(), 65u + 60u);
        // Pixel 32 + 27 = 59 holds the last base that can be named; the four pixels after it keep
        // their plain index.
        EXPECT_EQ(content.entries[content.index[kTileSize + 27]], DerivedEntry(59, kSameAsBase, 0));
        for (int i = kTileSize + 28; i < 2 * kTileSize; ++i)
            EXPECT_EQ(content.index[static_cast<std::size_t>(i)], i) << i;
    }
    {
        SCOPED_TRACE("a full list");
        // 60 ids scattered at random, each meeting many others: far more than
        // 256 distinct border entries are asked for.
        std::mt19937 random(7);
        BorderedIds ids{};
        // With at most 60 ids each plain index can serve as a base, so only the length of the list
        // limits the derived entries.
        for (std::uint32_t& id : ids)
            id = 1 + random() % 60;
        // The remainder keeps the number within 0 to 15, the range of its four-bit field.
        const NeighbourNumber byId = [](std::uint32_t, std::uint32_t other) { return static_cast<int>(other % 16); };
        ASSERT_TRUE(Succeeded(TileWithBorders(ids, light, byId, content)));
        ASSERT_EQ(content.entries.size(), 256u);
        for (int y = 0; y < kTileSize; ++y) {
            for (int x = 0; x < kTileSize; ++x) {
                const std::uint32_t id = ids[static_cast<std::size_t>(y * kBorderedSide + x)];
                const std::uint16_t entry = content.entries[content.index[static_cast<std::size_t>(y * kTileSize + x)]];
                // Either the plain id, or a derived entry whose base is it.
                const bool plain = entry == id;
                // Undoes the packing: 2528 >> 9 is 4, and less 4 it names base 0.
                const bool derived = entry > kBorderProvince && content.entries[(entry >> 9) - 4] == id;
                ASSERT_TRUE(plain || derived) << x << "," << y << ": " << entry;
            }
        }
    }
    {
        SCOPED_TRACE("an id above 1615");
        BorderedIds ids{};
        ids.fill(3);
        // One past the largest id that the tile functions accept.
        ids[40] = 1616;
        const NeighbourNumber first = [](std::uint32_t, std::uint32_t) { return 0; };
        EXPECT_FALSE(TileWithBorders(ids, light, first, content).IsOk());
    }
}

TEST(LightmapBuilderTest, SharesIdenticalRecordsAndNeedsEveryTile)
{
    CLightmapBuilder builder(2);
    const std::vector<std::uint8_t> a = OneProvinceTile(1);
    const std::vector<std::uint8_t> b = OneProvinceTile(2);
    for (int row = 0; row < TileRows(2); ++row) {
        for (int column = 0; column < TileColumns(2); ++column) {
            // Leaves out the last tile, number 56 * 148 + 147 = 8435, which the error message must
            // contain.
            if (row == 56 && column == 147)
                continue;
            ASSERT_TRUE(Succeeded(builder.SetTile(column, row, (row + column) % 2 ? a : b)));
        }
    }
    std::vector<std::uint8_t> file;
    const CResult incomplete = builder.Build(file);
    EXPECT_FALSE(incomplete.IsOk());
    EXPECT_NE(incomplete.Message().find("8435"), std::string::npos) << incomplete.Message();

    // The failed Build leaves the tiles in place, so adding the missing one is enough for the next
    // call to succeed.
    ASSERT_TRUE(Succeeded(builder.SetTile(147, 56, a)));
    ASSERT_TRUE(Succeeded(builder.Build(file)));
    EXPECT_EQ(builder.DistinctRecords(), 2u);
    EXPECT_EQ(builder.DataSize(), a.size() + b.size());
    // Three bytes of offset per tile and four more bytes come before the data, and each distinct
    // record is stored once however many tiles use it.
    EXPECT_EQ(file.size(), static_cast<std::size_t>(TileCount(2)) * 3 + 4 + a.size() + b.size());
    // Tile 0 holds b (first stored), tile 1 holds a right after it.
    EXPECT_EQ(file[0], 0);
    // Tile 1's offset starts at byte 3 with its low byte first; its record follows b, so it starts
    // at b.size().
    EXPECT_EQ(file[3], b.size());

    // Level 2 has 148 columns and 57 rows, so these are the first column and row outside it; an
    // empty record is refused as well.
    EXPECT_FALSE(builder.SetTile(148, 0, a).IsOk());
    EXPECT_FALSE(builder.SetTile(0, 57, a).IsOk());
    EXPECT_FALSE(builder.SetTile(0, 0, {}).IsOk());
}

TEST(LightmapBuilderTest, RefusesARecordThatWouldStartBeyond24BitOffsets)
{
    CLightmapBuilder builder(0);
    std::vector<std::uint8_t> record(1 << 20);
    for (int i = 0; i < 16; ++i) {
        // A different first byte makes each record distinct; identical ones would be shared and
        // the data would not grow.
        record[0] = static_cast<std::uint8_t>(i);
        ASSERT_TRUE(Succeeded(builder.SetTile(i, 0, record)));
    }
    // Data now fills 16 MiB: a repeated record still fits, a new one does not.
    EXPECT_TRUE(Succeeded(builder.SetTile(20, 0, record)));
    // No stored record starts with 99, so this one would have to begin at 16777216, one past the
    // largest 24-bit offset.
    record[0] = 99;
    const CResult beyond = builder.SetTile(21, 0, record);
    EXPECT_FALSE(beyond.IsOk());
    EXPECT_NE(beyond.Message().find("24-bit"), std::string::npos) << beyond.Message();
}

} // namespace
