#include "map/Map.h"

#include "graphics/ImageBase.h"
#include "graphics/LandscapeSprite.h"
#include "graphics/MapProjection.h"
#include "map/ColourScale.h"
#include "map/MapDisplayFlags.h"
#include "map/MapLoader.h"
#include "map/MapModes.h"
#include "map/ModePalette.h"
#include "map/MapProvinceTable.h"
#include "map/MapTiles.h"
#include "map/MapView.h"
#include "map/ProvinceRecordsForMap.h"
#include "map/ShadeGrid.h"
#include "mapencoder/LightmapBuilder.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "support/ResultAssertions.h"
#include "support/BmpBuilder.h"
#include "support/GraphicsFixture.h"
#include "support/MapFixture.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr int kLight = 20;

class MapTest : public CGraphicsTest {
protected:
    void SetUp() override
    {
        CGraphicsTest::SetUp();
        ASSERT_TRUE(StartDisplay(CHeadlessPresentTarget::Format565(), 608, 544));
        CMapView::SetZoom(0);
        // Province 7 everywhere, province 8 in the tile at (20, 70) of
        // every level, all of the same light.
        fixture.defaultTile = OneProvinceTile(7, kLight);
        for (int zoom = 0; zoom < kZoomLevelCount; ++zoom)
            fixture.tiles[{zoom, 20, 70 >> zoom}] = OneProvinceTile(8, kLight);
    }
    void TearDown() override
    {
        map.reset();
        CMapView::Reset();
        ReleaseMap();
        SetMapDisplayFlags(0);
        CGraphicsTest::TearDown();
    }

    void Load()
    {
        fixture.Write(dir);
        ASSERT_TRUE(Succeeded(CMap::LoadTables()));
        map = std::make_unique<CMap>();
    }

    // One pass of the main loop; answers the tiles it drew.
    long long Pass()
    {
        const long long before = map->TilesDrawn();
        for (int layer : {0, 2, 4, 3})
            map->Draw(layer);
        return map->TilesDrawn() - before;
    }

    std::uint16_t ScreenPixel(int x, int y) const
    {
        const CImageBase* screen = CDisplay::ScreenImage();
        return reinterpret_cast<const std::uint16_t*>(screen->Row(y))[x];
    }

    std::vector<std::uint16_t> Screen() const
    {
        std::vector<std::uint16_t> pixels;
        for (int y = 0; y < CDisplay::GetScreenHeight(); ++y)
            for (int x = 0; x < CDisplay::GetScreenWidth(); ++x)
                pixels.push_back(ScreenPixel(x, y));
        return pixels;
    }

    // A new display size, followed by the map.
    void Resize(int width, int height)
    {
        ASSERT_TRUE(CDisplay::SetDisplayMode(width, height, 16, true));
        map->FollowDisplay();
    }

    // The screen as a freshly created map draws the current view.
    std::vector<std::uint16_t> FreshScreen()
    {
        auto fresh = std::make_unique<CMap>();
        for (int layer : {0, 2, 4, 3})
            fresh->Draw(layer);
        return Screen();
    }

    CMapFixture fixture;
    std::unique_ptr<CMap> map;
};

TEST_F(MapTest, TheFirstPassDrawsEveryTileAndAnUnchangedPassNone)
{
    Load();
    EXPECT_EQ(map->TileColumnCount() * map->TileRowCount(), 323);
    EXPECT_EQ(Pass(), 323);
    EXPECT_EQ(Pass(), 0);
    MarkMapDirty();
    EXPECT_EQ(Pass(), 323);
    EXPECT_EQ(Pass(), 0);
    EXPECT_TRUE(CMapView::ZoomOut());
    EXPECT_EQ(Pass(), 323);
}

TEST_F(MapTest, AOneTileScrollRedrawsOnlyTheUncoveredTiles)
{
    Load();
    struct Case {
        int dirX, dirY, tiles, ringX, ringY;
    };
    const Case cases[] = {
        {1, 0, 17, 32, 0},
        {-1, 0, 17, 0, 0},
        {0, 1, 19, 0, 32},
        {-1, -1, 17 + 19 - 1, 608 - 32, 0},
    };
    Pass();
    for (const Case& c : cases) {
        CMapView::ScrollView(c.dirX, c.dirY);
        EXPECT_EQ(Pass(), c.tiles) << c.dirX << "," << c.dirY;
        EXPECT_EQ(map->ViewImage().RingX(), c.ringX);
        EXPECT_EQ(map->ViewImage().RingY(), c.ringY);
        const std::vector<std::uint16_t> shifted = Screen();
        EXPECT_EQ(shifted, FreshScreen()) << c.dirX << "," << c.dirY;
    }
}

TEST_F(MapTest, AScrollAcrossTheSeamAndAJumpMatchAFreshDrawing)
{
    Load();
    CMapView::SetViewCentre(18900, 3000);
    Pass();
    for (int step = 0; step < 3; ++step) {
        CMapView::ScrollView(1, 0);
        EXPECT_EQ(Pass(), 17);
    }
    EXPECT_EQ(Screen(), FreshScreen());
    // A move of two tiles is more than the ring shifts: everything is drawn.
    CMapView::MoveViewCentre(64, 0);
    EXPECT_EQ(Pass(), 323);
    EXPECT_EQ(Screen(), FreshScreen());
}

TEST_F(MapTest, TheViewStopsAtTheWorldsTopAndBottomAndATallerOneShowsTheOutsideBelow)
{
    Load();
    const std::uint16_t outside = ColourTableEntry(kOutsideRow, 0);
    EXPECT_NE(outside, 0);
    // A centre at the top or bottom row shows what the centre half a view
    // inside shows: the view ends at the world's edge.
    for (const CPoint& edge : {CPoint{100, 272}, CPoint{100, 7296 - 272}}) {
        CMapView::SetViewCentre(edge.x, edge.y);
        Pass();
        const std::vector<std::uint16_t> inside = Screen();
        CMapView::SetViewCentre(edge.x, edge.y < 3648 ? 0 : 7295);
        Pass();
        EXPECT_EQ(Screen(), inside) << edge.y;
        for (int y : {0, 543})
            EXPECT_NE(ScreenPixel(300, y), outside) << edge.y << " row " << y;
    }

    // At zoom 2 the world is 1824 rows high.
    Resize(64, 1900);
    ASSERT_TRUE(CMapView::ZoomOut());
    ASSERT_TRUE(CMapView::ZoomOut());
    CMapView::SetViewCentre(100, 7295);
    Pass();
    for (int x : {0, 63}) {
        EXPECT_NE(ScreenPixel(x, 1823), outside) << x;
        EXPECT_EQ(ScreenPixel(x, 1824), outside) << x;
        EXPECT_EQ(ScreenPixel(x, 1899), outside) << x;
    }
}

// 333 x 217 is 11 x 7 tiles, the last column 13 pixels wide and the last row
// 25 high. The view is placed so that tile (20, 70), province 8, selected,
// is the bottom-right one.
TEST_F(MapTest, AViewOfNoWholeNumberOfTilesIsPaintedToItsLastPixelAndShown)
{
    Load();
    Resize(333, 217);
    EXPECT_EQ(map->TileColumnCount(), 11);
    EXPECT_EQ(map->TileRowCount(), 7);
    CMapView::SetViewCentre(640 - 320 + 166, 2240 - 192 + 108);
    ASSERT_EQ(CMapView::ViewOrigin(), (CPoint{320, 2048}));
    ASSERT_TRUE(CMapView::SelectProvince(8));
    EXPECT_EQ(Pass(), 77);
    const std::uint16_t province7 = ColourTableEntry(52, 2);
    const std::uint16_t selected8 = ColourTableEntry(67, 2);
    ASSERT_NE(province7, selected8);
    EXPECT_EQ(ScreenPixel(319, 191), province7);
    EXPECT_EQ(ScreenPixel(320, 192), selected8);
    EXPECT_EQ(ScreenPixel(332, 216), selected8);
    EXPECT_EQ(ScreenPixel(332, 0), province7);
    EXPECT_EQ(CMapView::ScreenToWorld(332, 216), (CPoint{652, 2264}));
    CMapView::PickProvince(0, 0);
    CMapView::PickProvince(332, 216);
    EXPECT_EQ(CMapView::SelectedProvince(), 8);

    // The odd width reaches the window to its last column.
    CDisplay::Present();
    for (int y : {0, 100, 216})
        for (int x : {0, 331, 332})
            EXPECT_EQ(target->FramePixel(x, y), ScreenPixel(x, y)) << x << "," << y;

    // Every pixel painted, at every zoom, and after one-tile scrolls (the
    // partial tiles move through the ring) and across the seam.
    for (int zoom = 0; zoom < kZoomLevelCount; ++zoom) {
        CMapView::SetZoom(zoom);
        CMapView::SetViewCentre(18900, 3000);
        MarkMapDirty();
        Pass();
        for (const CPoint& step : {CPoint{1, 0}, CPoint{1, 1}, CPoint{-1, 0}, CPoint{0, -1}}) {
            CMapView::ScrollView(step.x, step.y);
            Pass();
            const std::vector<std::uint16_t> shifted = Screen();
            EXPECT_EQ(std::count(shifted.begin(), shifted.end(), 0), 0) << zoom;
            EXPECT_EQ(shifted, FreshScreen()) << zoom << " " << step.x << "," << step.y;
        }
    }
}

TEST_F(MapTest, AResizedDisplayIsRedrawnOnceAtItsNewSize)
{
    Load();
    CMapView::SetViewCentre(9000, 3000);
    EXPECT_EQ(Pass(), 323);
    Resize(1904, 1024);
    EXPECT_EQ(Pass(), 60 * 32);
    EXPECT_EQ(Pass(), 0);
    EXPECT_EQ(CMapView::ViewCentre(), (CPoint{9000, 3000}));
    EXPECT_EQ(ScreenPixel(1903, 1023), ColourTableEntry(52, 2));
    EXPECT_EQ(Screen(), FreshScreen());
    CMapView::ScrollView(-1, 0);
    EXPECT_EQ(Pass(), 32);
    EXPECT_EQ(Screen(), FreshScreen());
}

// One leaf of light 52 at tile (20, 70), beside tiles of light 20 (or a
// right neighbour of 40): the light runs from the leaf's corner towards its
// neighbours' corners. Pixel i of row r takes the value (i + 1) / 32 of the
// way along the row, between edges taken r / 32 of the way down, rounded.
TEST_F(MapTest, ReliefLightIsInterpolatedAcrossALeafTowardsItsNeighbours)
{
    fixture.tiles[{0, 20, 70}] = OneProvinceTile(8, 52);
    // Every scale runs from black at stop position 20 to white at 56, so each
    // light from 20 to 55 has a colour of its own.
    std::string scales;
    for (int s = 0; s < 26; ++s)
        scales += "Scale;\r\nred;green;blue;position\r\n0;0;0;0\r\n0;0;0;20\r\n255;255;255;56\r\n255;255;255;64\r\n";
    fixture.colourScales = scales;
    struct Pixel {
        int i, r, light;
    };
    struct Case {
        int rightLight;
        std::vector<Pixel> pixels;
    };
    // With a right neighbour of 20 the light is 20.5 + (31 - i)(32 - r) / 32;
    // with 40 the right edge falls from 40 to 20 (40 - 0.625 r) and the light
    // is 40.5 - 0.625 r + (31 - i)(12 - 0.375 r) / 32.
    const Case cases[] = {
        {20, {{0, 0, 51}, {31, 0, 20}, {0, 31, 21}, {16, 16, 28}, {0, 16, 36}, {10, 5, 38}, {8, 24, 26}}},
        {40, {{0, 0, 52}, {31, 0, 40}, {0, 31, 21}, {16, 16, 33}, {0, 16, 36}, {10, 5, 44}, {8, 24, 27}}},
    };
    for (const Case& c : cases) {
        fixture.tiles[{0, 21, 70}] = OneProvinceTile(8, static_cast<std::uint8_t>(c.rightLight));
        Load();
        // Tile (20, 70) shows at screen (32, 32).
        CMapView::SetViewCentre(640 - 32 + 304, 2240 - 32 + 272);
        Pass();
        // Offset 15 puts light v at row v + 32 of the province's scale.
        const int column = MapProvinceTable().ColourColumn(8);
        for (int light = 20; light < 55; ++light)
            ASSERT_NE(ColourTableEntry(light + 32, column), ColourTableEntry(light + 33, column)) << light;
        for (const Pixel& p : c.pixels)
            EXPECT_EQ(ScreenPixel(32 + p.i, 32 + p.r), ColourTableEntry(p.light + 32, column))
                << "right " << c.rightLight << " pixel " << p.i << "," << p.r;
        map.reset();
        ReleaseMap();
    }
}

// A reproducible hash of a few numbers, for test content without a pattern
// the renderer could be lucky with.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0)
{
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    return h ^ (h >> 15);
}

// Tile content of every kind the renderer meets: 1 to 60 provinces (border
// records among them) in patches from single pixels to whole quadrants, a
// relief from 0 to 63 that slopes either way, and noisy light in every
// other tile, so that both tree splits give leaves of every size.
std::vector<std::uint8_t> VariedTile(std::uint32_t seed)
{
    static constexpr int kListLengths[] = {1, 2, 3, 6, 17, 60};
    TileContent content;
    const int entries = kListLengths[(seed / 4) % std::size(kListLengths)];
    for (int e = 0; e < entries; ++e)
        content.entries.push_back(static_cast<std::uint16_t>(Mix(seed, e) % (kBorderProvince + 1)));
    const int base = static_cast<int>(Mix(seed, 1, 1) % 64);
    const int slopeX = static_cast<int>(Mix(seed, 2, 2) % 7) - 3;
    const int slopeY = static_cast<int>(Mix(seed, 3, 3) % 7) - 3;
    const bool noisy = seed % 2 == 1;
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const int quadrant = x / 16 + 2 * (y / 16);
            const int patch = static_cast<int>((seed + static_cast<std::uint32_t>(quadrant)) % 5);
            const auto at = static_cast<std::size_t>(y * kTileSize + x);
            content.index[at] = static_cast<std::uint8_t>(Mix(seed, x >> patch, y >> patch) % entries);
            const int noise = noisy ? static_cast<int>(Mix(seed, x, y) % 5) : 0;
            content.light[at] = static_cast<std::uint8_t>(std::clamp(base + slopeX * x + slopeY * y + noise, 0, 63));
        }
    }
    return EncodeOrFail(content, seed % 4 < 2 ? TreeSplit::WhereEntryChanges : TreeSplit::WhereAnythingChanges);
}

// A level whose every tile holds one of `records`, picked by a hash of its
// place.
LightmapLevel VariedLevel(int zoom, const std::vector<std::vector<std::uint8_t>>& records)
{
    CLightmapBuilder builder(zoom);
    for (int row = 0; row < TileRows(zoom); ++row) {
        for (int column = 0; column < TileColumns(zoom); ++column) {
            const auto pick = Mix(static_cast<std::uint32_t>(column), static_cast<std::uint32_t>(row),
                                  static_cast<std::uint32_t>(zoom)) %
                              records.size();
            EXPECT_TRUE(Succeeded(builder.SetTile(column, row, records[pick])));
        }
    }
    std::vector<std::uint8_t> file;
    EXPECT_TRUE(Succeeded(builder.Build(file)));
    LightmapLevel level;
    EXPECT_TRUE(Succeeded(ParseLightmapLevel(file, zoom, level)));
    return level;
}

// FNV-1a over the pixels.
std::uint64_t Checksum(const std::vector<std::uint16_t>& pixels)
{
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const std::uint16_t pixel : pixels) {
        for (const int shift : {0, 8}) {
            hash ^= (pixel >> shift) & 0xFFu;
            hash *= 0x100000001B3ull;
        }
    }
    return hash;
}

// The pixels of large views over varied tiles, provinces and shade at every
// zoom, as the renderer drew them when they were recorded: a change to the
// renderer that is meant to draw the same picture faster must leave every
// pixel as it was. One view lies in the middle of the world, the other at
// its bottom across the east-west seam.
TEST_F(MapTest, LargeViewsOfVariedTilesDrawTheRecordedPixelsAtEveryZoom)
{
    // Scales from black through colours of their own to white, so that
    // nearly every row of the colour table has a pixel value of its own.
    std::string scales;
    for (int s = 0; s < 26; ++s) {
        scales += "Scale;\r\nred;green;blue;position\r\n0;0;0;0\r\n" + std::to_string(s * 9) + ";100;" +
                  std::to_string(250 - s * 9) + ";21\r\n" + std::to_string(255 - s * 5) + ";200;" +
                  std::to_string(s * 5) + ";42\r\n255;255;255;64\r\n";
    }
    fixture.colourScales = scales;
    Load();
    std::vector<std::vector<std::uint8_t>> records;
    for (std::uint32_t seed = 0; seed < 40; ++seed)
        records.push_back(VariedTile(seed));
    for (int zoom = 0; zoom < kZoomLevelCount; ++zoom)
        MapTiles().SetLevel(zoom, VariedLevel(zoom, records));
    CMapProvinceTable& provinces = MapProvinceTable();
    for (int p = 0; p <= kLastMapProvince; ++p)
        provinces.SetTerrain(p, p % 5);
    SetMapMode(0, kMapModeTerrain);
    for (int p = 0; p <= kLastMapProvince; ++p) {
        provinces.SetBrightnessOffset(p, (p * 7) % 32);
        provinces.SetFullBright(p, p % 3 != 0);
    }
    // Bands of flat tiles, of shade that is even over four by four cells,
    // and of shade that changes from cell to cell, up to full shade.
    for (int row = 0; row < CShadeGrid::kRows; ++row) {
        for (int column = 0; column < CShadeGrid::kColumns; ++column) {
            const auto r = static_cast<std::uint32_t>(row);
            const auto c = static_cast<std::uint32_t>(column);
            const std::uint32_t band = (c / 5) % 3;
            const std::uint32_t value = band == 0 ? 0 : band == 1 ? Mix(r / 4, c / 4) % 128 : Mix(r, c) % 128;
            ShadeGrid().SetCell(row, column, static_cast<std::uint8_t>(value));
        }
    }
    Resize(1904, 1024);

    struct Case {
        int zoom;
        CPoint centre;
        std::uint64_t checksum;
    };
    const Case cases[] = {
        {0, {11000, 2300}, 0xCA654AA0C1888383ull},
        {0, {0, WORLD_HEIGHT - 1}, 0x2CEC009FB0C15E1Cull},
        {1, {11000, 2300}, 0x5C746F42027974C6ull},
        {1, {0, WORLD_HEIGHT - 1}, 0x5941318F1AEB0418ull},
        {2, {11000, 2300}, 0xFC6797DBBD78370Bull},
        {2, {0, WORLD_HEIGHT - 1}, 0xC1694F6AFBB15EE7ull},
    };
    for (const Case& c : cases) {
        CMapView::SetZoom(c.zoom);
        CMapView::SetViewCentre(c.centre.x, c.centre.y);
        MarkMapDirty();
        Pass();
        // The checksum in the form the table holds, for recording a picture
        // that is meant to change.
        const std::uint64_t checksum = Checksum(Screen());
        char drawn[32];
        std::snprintf(drawn, sizeof drawn, "0x%016llX", static_cast<unsigned long long>(checksum));
        EXPECT_EQ(checksum, c.checksum)
            << "zoom " << c.zoom << " centre " << c.centre.x << "," << c.centre.y << ": drew " << drawn;
    }
}

TEST_F(MapTest, EachMapModeColoursProvincesByItsRule)
{
    Load();
    CMapProvinceTable& provinces = MapProvinceTable();
    // Tile (20, 70) of zoom 0 shows at screen (32, 32) with this centre.
    CMapView::SetViewCentre(640 - 32 + 304, 2240 - 32 + 272);
    ASSERT_EQ(CMapView::ViewOrigin(), (CPoint{608, 2208}));
    provinces.SetTerrain(7, 1);
    provinces.SetTerrain(8, 5);
    provinces.SetOwner(7, 3);
    provinces.SetController(7, 4);
    provinces.SetKnownBy(7, 3, true);
    provinces.SetNationalProvinceOf(7, 4, true);
    ASSERT_TRUE(CMapView::SelectProvince(8));

    struct Case {
        int country, mode, row7, column7, row8, column8;
    };
    // Offset 15 puts a light of 20 at row 52; the selection's offset 0 at row 67.
    const Case cases[] = {
        {0, kMapModeTerrain, 52, 1, 67, 23},
        {3, kMapModeKnown, 52, 2, 67, 10},  // 8 unknown: offset 0, scale 10
        {9, kMapModeKnown, 67, 10, 67, 10},
        {4, kMapModeControl, 52, 1, 67, 23},
        {3, kMapModeControl, 52, 11, 67, 23},
        {9, kMapModeControl, 52, 10, 67, 23},
        {3, kMapModeOwnership, 52, 1, 67, 23},
        {4, kMapModeOwnership, 52, 11, 67, 23},
        {4, kMapModeNational, 52, 1, 67, 23},
        {3, kMapModeNational, 52, 2, 67, 23},
    };
    for (const Case& c : cases) {
        SetMapMode(c.country, c.mode);
        Pass();
        EXPECT_EQ(ScreenPixel(10, 10), ColourTableEntry(c.row7, c.column7)) << c.mode << " " << c.country;
        EXPECT_EQ(ScreenPixel(40, 40), ColourTableEntry(c.row8, c.column8)) << c.mode << " " << c.country;
    }
    provinces.SetOwner(7, 0);
    SetMapMode(3, kMapModeOwnership);
    Pass();
    EXPECT_EQ(ScreenPixel(10, 10), ColourTableEntry(52, 2));

    // An unknown mode leaves the scales and traces the fault.
    CTraceCapture trace;
    SetMapMode(3, MapModeTable().back().id + 1);
    EXPECT_NE(trace.Text().find("Illegal color code!"), std::string::npos);
    EXPECT_EQ(provinces.ColourColumn(7), 2);
}

TEST_F(MapTest, AChangedProvinceShowsAtOnceByRedrawingOnlyItsTiles)
{
    Load();
    CMapProvinceTable& provinces = MapProvinceTable();
    provinces.SetBoundingBox(8, BoundingBox{640, 2240, 671, 2271}); // the tile at (20, 70)
    CMapView::SetViewCentre(640 - 32 + 304, 2240 - 32 + 272); // that tile at screen (32, 32)
    provinces.SetTerrain(7, 0);
    provinces.SetTerrain(8, 0);
    SetMapMode(0, kMapModeTerrain);
    Pass();
    ASSERT_EQ(ScreenPixel(40, 40), ColourTableEntry(52, 2));

    provinces.SetTerrain(8, 1);
    EXPECT_EQ(Pass(), 0); // nothing tells the map yet
    RefreshProvinceColour(8);
    EXPECT_FALSE(IsMapDirty());
    // Its tile and, for the borders along it, the eight around it.
    EXPECT_EQ(Pass(), 9);
    EXPECT_EQ(ScreenPixel(40, 40), ColourTableEntry(52, 1));
    EXPECT_EQ(ScreenPixel(10, 10), ColourTableEntry(52, 2)); // province 7 as it was
    EXPECT_EQ(Screen(), FreshScreen());
    EXPECT_EQ(Pass(), 0);

    // With a scroll in the same pass the changed tiles are drawn in their new
    // place, beside the uncovered column; the column left of them is gone.
    SetMapMode(3, kMapModeOwnership);
    Pass();
    provinces.SetOwner(8, 3);
    RefreshProvinceColour(8);
    CMapView::ScrollView(1, 0);
    EXPECT_EQ(Pass(), 17 + 6);
    EXPECT_EQ(ScreenPixel(10, 40), ColourTableEntry(52, 1));
    EXPECT_EQ(Screen(), FreshScreen());

    // A whole redraw takes the province along.
    provinces.SetOwner(8, 0);
    RefreshProvinceColour(8);
    MarkMapDirty();
    EXPECT_EQ(Pass(), 323);
    EXPECT_EQ(ScreenPixel(10, 40), ColourTableEntry(52, 2));
}

TEST_F(MapTest, TheColourTableFollowsTheScalesAndHoldsPositionsToTheGradient)
{
    Load();
    // Scale s: stops (s, s+1, s+2) + 10k at 0, 20, 40, 64, after the curve.
    const ColourScale& scale = GetColourScale(3);
    const auto pixel = [](double r, double g, double b) {
        return CDisplay::RgbToPixel(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
    };
    EXPECT_EQ(ColourTableEntry(0, 3), pixel(226, 220, 180));
    EXPECT_EQ(ColourTableEntry(0, 3 + kHalfBrightColumns), pixel(226, 220, 180));
    EXPECT_EQ(ColourTableEntry(4, 3), pixel(255, 245, 220));
    EXPECT_EQ(ColourTableEntry(52, 3), pixel(scale.stops[1].red, scale.stops[1].green, scale.stops[1].blue));
    EXPECT_EQ(ColourTableEntry(95, 3), pixel(scale.stops[3].red, scale.stops[3].green, scale.stops[3].blue));
    EXPECT_EQ(ColourTableEntry(96, 3 + kHalfBrightColumns),
              pixel(scale.stops[3].red / 2, scale.stops[3].green / 2, scale.stops[3].blue / 2));
    EXPECT_EQ(ColourTableEntry(10, kFirstModeColourScale + kModeScaleCount), 0); // no scale after the modes' scales
    EXPECT_EQ(ColourTableEntry(128, 0), 0);
    EXPECT_EQ(ColourTableEntry(0, -1), 0);

    // Positions from the file beyond the gradient are held to its rows, and
    // an empty middle segment is passed over.
    std::string text;
    for (int s = 0; s < kColourScaleCount; ++s) {
        text += "free\nfree\n";
        const int positions[4] = {-50, 20, 20, s == 0 ? 100000 : 64};
        for (int k = 0; k < 4; ++k)
            text += "200;100;50;" + std::to_string(positions[k]) + "\n";
    }
    WriteData("map/colorscales.csv", text);
    ASSERT_TRUE(ReadColourScales());
    BuildColourTable();
    for (int row = 32; row < 96; ++row)
        EXPECT_NE(ColourTableEntry(row, 0), 0) << row;
    EXPECT_EQ(ColourTableEntry(95, 0), ColourTableEntry(95, 1));
}

// The renderer keeps the colours it has looked up only for one pass.
TEST_F(MapTest, ARebuiltColourTableShowsInTheNextPass)
{
    Load();
    Pass();
    const std::uint16_t before = ColourTableEntry(52, 2);
    ASSERT_EQ(ScreenPixel(10, 10), before);
    WriteData("map/colorscales.csv", WarmColourScales());
    ASSERT_TRUE(ReadColourScales());
    BuildColourTable();
    ASSERT_NE(ColourTableEntry(52, 2), before);
    Pass();
    EXPECT_EQ(ScreenPixel(10, 10), ColourTableEntry(52, 2));
}

// A 5-6-5 pixel as 8-bit components.
std::array<int, 3> Components(std::uint16_t pixel)
{
    return {((pixel >> 11) & 31) * 255 / 31, ((pixel >> 5) & 63) * 255 / 63, (pixel & 31) * 255 / 31};
}

// The whole-world modes' scales come after the file's whatever it holds:
// flat land (light 20 at offset 15, row 52) shows each palette colour, and
// the dimmed half fades it towards grey.
TEST_F(MapTest, TheWholeWorldModesScalesShowThePaletteOnFlatLandAndFadeInTheirDimmedHalf)
{
    Load();
    for (int c = 0; c < kModeScaleCount; ++c) {
        const int scale = kFirstModeColourScale + c;
        const CModeRgb rgb = ModeColourRgb(c);
        const std::array<int, 3> flat = Components(ColourTableEntry(52, scale));
        const std::array<int, 3> want = {static_cast<int>(rgb.r), static_cast<int>(rgb.g), static_cast<int>(rgb.b)};
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(flat[k], want[k], 9) << "scale " << scale << " component " << k;
        const std::array<int, 3> faded = Components(ColourTableEntry(52, scale + kHalfBrightColumns));
        const auto spread = [](const std::array<int, 3>& v) {
            return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
        };
        EXPECT_LE(spread(faded), spread(flat) / 2 + 8) << scale;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(faded[k], 150, 80) << "scale " << scale << " component " << k;
    }
}

TEST_F(MapTest, MapSpritesPlaceThemselvesThroughTheViewWhileTheMapLives)
{
    Load();
    CMapView::SetViewCentre(11000, 2300); // origin (10688, 2016)
    EXPECT_EQ(MapProjection().WorldToScreen(10688 + 64, 2016 + 32), (CPoint{64, 32}));
    ASSERT_TRUE(CMapView::ZoomOut());
    EXPECT_EQ(MapProjection().Zoom(), 1);
    map.reset();
    EXPECT_EQ(MapProjection().Zoom(), 0);
}

// Landscape decorations on the real province records: province 7 covers
// the start view and holds one forest picture, 8 x 8 with a 4 x 4 block of colour 200
// in its middle and transparent elsewhere; the landscape palette is grey.
class MapDecorationTest : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        CreateProvinceRecords();
        SetMapProvinces(&ProvinceRecordsForMap());
        fixture.boxes[7] = {10000, 1500, 12000, 3000};
        WriteData("gfx/palette/landscape_palette.bmp", Bmp8(8, 8, std::vector<std::uint8_t>(64, 0)));
        std::vector<std::uint8_t> picture(64, 0);
        for (int y = 2; y < 6; ++y)
            for (int x = 2; x < 6; ++x)
                picture[static_cast<std::size_t>(y * 8 + x)] = 200;
        WriteData("gfx/map/landscape/Forest3.bmp", Bmp8(8, 8, picture));
        Load();
        CMapView::SetViewCentre(11000, 2300); // origin (10688, 2016)
        province = GetProvince(7);
        province->terrain = 1;
        // The hotspot is the picture's centre: the block lands on screen
        // (98..101, 48..51) at zoom 0.
        province->AddDecoration(10688 + 100, 2016 + 50, 3);
    }
    void TearDown() override
    {
        SetMapProvinces(nullptr);
        ResetAllProvinces();
        MapTest::TearDown();
    }

    // Which of the screen's pixels differ from the map drawn without
    // decorations.
    std::vector<CPoint> DecoratedPixels()
    {
        Pass();
        const std::vector<std::uint16_t> decorated = Screen();
        province->visible = false;
        Pass();
        const std::vector<std::uint16_t> plain = Screen();
        province->visible = true;
        std::vector<CPoint> changed;
        for (int y = 0; y < 544; ++y)
            for (int x = 0; x < 608; ++x)
                if (decorated[static_cast<std::size_t>(y * 608 + x)] != plain[static_cast<std::size_t>(y * 608 + x)])
                    changed.push_back({x, y});
        return changed;
    }

    CProvince* province = nullptr;
};

std::vector<CPoint> Block(int left, int top, int size)
{
    std::vector<CPoint> points;
    for (int y = top; y < top + size; ++y)
        for (int x = left; x < left + size; ++x)
            points.push_back({x, y});
    return points;
}

TEST_F(MapDecorationTest, AVisibleProvinceDrawsItsPicturesOverTheMapReducedWithTheZoom)
{
    ASSERT_EQ(province->spriteCount, 1);
    EXPECT_TRUE(platform.Texts().empty());
    Pass();
    EXPECT_EQ(ScreenPixel(98, 48), CDisplay::RgbToPixel(200, 200, 200));
    EXPECT_EQ(DecoratedPixels(), Block(98, 48, 4));

    // Half size at zoom 1: the 8 x 8 picture covers 4 x 4 pixels around the
    // point, its middle block 2 x 2.
    ASSERT_TRUE(CMapView::ZoomOut());
    CPoint at;
    CMapView::WorldToScreen(10688 + 100, 2016 + 50, at);
    EXPECT_EQ(DecoratedPixels(), Block(at.x - 1, at.y - 1, 2));
}

// Positions come from the province database and may lie anywhere in the int
// range; placing them must not overflow (the sanitizer build checks).
TEST_F(MapDecorationTest, DecorationsFarOutsideTheWorldDrawNothing)
{
    province->ClearDecorations();
    Pass();
    const std::vector<std::uint16_t> plain = Screen();
    province->AddDecoration(INT_MAX, INT_MIN, 3);
    province->AddDecoration(0, INT_MAX, 3);
    province->AddDecoration(INT_MAX, 0, 3);
    for (int zoom = 0; zoom < kZoomLevelCount; ++zoom) {
        CMapView::SetZoom(zoom);
        CMapView::SetViewCentre(11000, 2300);
        MarkMapDirty();
        Pass();
        const std::vector<std::uint16_t> decorated = Screen();
        province->visible = false;
        Pass();
        EXPECT_EQ(decorated, Screen()) << zoom;
        province->visible = true;
        for (const auto& sprite : province->sprites)
            EXPECT_FALSE(sprite->HitTest(100, 100));
    }
    CMapView::SetZoom(0);
    CMapView::SetViewCentre(11000, 2300);
    MarkMapDirty();
    province->ClearDecorations();
    Pass();
    EXPECT_EQ(Screen(), plain);
}

TEST_F(MapDecorationTest, NothingIsDrawnForAnUnseenProvinceOrWithLandscapeOff)
{
    province->visible = false;
    Pass();
    const std::vector<std::uint16_t> hidden = Screen();
    EXPECT_NE(ScreenPixel(98, 48), CDisplay::RgbToPixel(200, 200, 200));

    province->visible = true;
    SetMapDisplayFlags(MapDisplayFlags() & ~kDisplayLandscape);
    MarkMapDirty();
    Pass();
    EXPECT_EQ(Screen(), hidden);

    // Every load of the province database hides the provinces again.
    SetMapDisplayFlags(MapDisplayFlags() | kDisplayLandscape);
    province->ResetScenarioState();
    EXPECT_EQ(province->spriteCount, 0);
    EXPECT_TRUE(province->sprites.empty());
}

} // namespace
