#include "map/MapLoader.h"

#include "map/ColourScale.h"
#include "map/MapProvinceTable.h"
#include "map/MapTiles.h"
#include "map/ShadeGrid.h"
#include "base/DataPath.h"
#include "support/ResultAssertions.h"
#include "support/MapFixture.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

class MapLoaderTest : public testing::Test {
protected:
    MapLoaderTest()
    {
        fixture.boxes[1] = BoundingBox{100, 200, 300, 400};
        fixture.boxes[kLastMapProvince] = BoundingBox{-5, 7000, 18900, 7295};
        fixture.neighbours[1] = {{2, 0, 0}, {3, 1, 0}};
        fixture.neighbours[2] = {{1, 0, 0}};
        fixture.idGrid[1] = 3;
        fixture.idGrid[2] = 5;
        fixture.tiles[{0, 2, 3}] = OneProvinceTile(44);
        fixture.tiles[{1, 2, 3}] = OneProvinceTile(45);
        fixture.tiles[{2, 2, 3}] = OneProvinceTile(46);
    }
    void SetUp() override { SetDataDirectory(dir.Path()); }
    void TearDown() override
    {
        SetDataDirectory(".");
        ReleaseMap();
        MapProvinceTable().ResetRecords();
        ShadeGrid().Clear();
        ResetColourScales();
    }

    void Truncate(const std::string& name, std::uintmax_t by)
    {
        const std::string path = dir.Path() + "/map/" + name;
        std::filesystem::resize_file(path, std::filesystem::file_size(path) - by);
    }

    CRecordingPlatform platform;
    CTempDir dir;
    CMapFixture fixture;
};

TEST_F(MapLoaderTest, LoadsEveryTableIntoItsPlace)
{
    fixture.Write(dir);
    ASSERT_TRUE(Succeeded(LoadMap()));
    EXPECT_TRUE(platform.Texts().empty());

    const CMapProvinceTable& provinces = MapProvinceTable();
    EXPECT_EQ(provinces.GetBoundingBox(1), (BoundingBox{100, 200, 300, 400}));
    EXPECT_EQ(provinces.GetBoundingBox(kLastMapProvince), (BoundingBox{-5, 7000, 18900, 7295}));
    EXPECT_EQ(provinces.NeighbourCount(1), 2);
    EXPECT_EQ(provinces.LeadingNeighbourCount(1), 2);
    EXPECT_EQ(provinces.NeighbourId(1, 1), 3);
    EXPECT_EQ(provinces.Neighbours(1)[1].crossing, kStraitCrossing);
    EXPECT_EQ(provinces.NeighbourCount(2), 1);

    EXPECT_EQ(MapTiles().IdGridLookup(10, 10, 2), 5u);
    for (int zoom = 0; zoom < kZoomLevelCount; ++zoom) {
        const int side = kTileSize << zoom;
        EXPECT_EQ(MapTiles().ProvinceAt(2 * side + 1, 3 * side + 1, zoom), 44u + zoom);
        EXPECT_EQ(MapTiles().ProvinceAt(3 * side, 3 * side + 1, zoom), 1u);
    }

    EXPECT_EQ(GetColourScale(25).stops[3].position, 64);
    EXPECT_DOUBLE_EQ(GetColourScale(25).stops[3].blue, ColourScaleComponent(57));

    // Every map province was made visible, the colour-only records were not.
    for (int p = 0; p <= kLastMapProvince; ++p)
        ASSERT_TRUE(provinces.IsVisible(p)) << p;
    for (int p = kLastMapProvince + 1; p < kProvinceRecordCount; ++p)
        EXPECT_FALSE(provinces.IsVisible(p)) << p;
    // Cells near province 1's box were computed (records naming nothing
    // give 255 / 2); cells no box comes near stay 0.
    EXPECT_EQ(ShadeGrid().Cell(300 / 32, 200 / 32), 127);
    EXPECT_EQ(ShadeGrid().Cell(100, 300), 0);
    // Province 1614's box reaches across the seam.
    EXPECT_EQ(ShadeGrid().Cell(225, 591), 127);
    EXPECT_EQ(ShadeGrid().Cell(225, 0), 127);
}

TEST_F(MapLoaderTest, ACellKeepsTheValueOfTheHighestIdWhoseBoxCoversIt)
{
    // Cell (10, 10) lies in the boxes of 3 and 4 only, cell (20, 20) in that
    // of 6. Both records have province 5 as main province and 3 near by.
    fixture.boxes[3] = BoundingBox{330, 330, 340, 340};
    fixture.boxes[4] = BoundingBox{330, 330, 340, 340};
    fixture.boxes[6] = BoundingBox{650, 650, 660, 660};
    const ShadeRecord record{{2, 1, 2, 2}, {0, 40, 255, 255}};
    fixture.shade[10 * CShadeGrid::kColumns + 10] = record;
    fixture.shade[20 * CShadeGrid::kColumns + 20] = record;
    fixture.Write(dir);
    ASSERT_TRUE(Succeeded(LoadMap()));

    // Computed while 5 was still hidden: land that is not seen, 40 pixels
    // from seen land.
    EXPECT_EQ(ShadeGrid().Cell(10, 10), 20);
    // Computed once 5 was seen.
    EXPECT_EQ(ShadeGrid().Cell(20, 20), 0);
    // Recomputing now that everything is visible gives the later value.
    ShadeGrid().UpdateShadeGrid(3);
    EXPECT_EQ(ShadeGrid().Cell(10, 10), 0);
}

TEST_F(MapLoaderTest, NeighboursCanBeLoadedAgainOnceTerrainIsKnown)
{
    fixture.Write(dir);
    ASSERT_TRUE(Succeeded(LoadMap()));
    MapProvinceTable().SetTerrain(2, 6);
    ASSERT_TRUE(Succeeded(LoadNeighbours()));
    EXPECT_EQ(MapProvinceTable().LeadingNeighbourCount(1), 0);
    EXPECT_EQ(MapProvinceTable().NeighbourCount(1), 2);
}

TEST_F(MapLoaderTest, NeighboursLoadedAgainComeFromTheTableAsItIsNow)
{
    // The parsed table is kept between loads; a file rewritten right after
    // the last read, even at the same size, must be read again.
    fixture.Write(dir);
    ASSERT_TRUE(Succeeded(LoadMap()));
    fixture.neighbours[1] = {{3, 1, 0}, {2, 0, 0}};
    fixture.Write(dir);
    ASSERT_TRUE(Succeeded(LoadNeighbours()));
    EXPECT_EQ(MapProvinceTable().NeighbourId(1, 0), 3);

    std::filesystem::remove(dir.Path() + "/map/adjacent.tbl");
    EXPECT_FALSE(Succeeded(LoadNeighbours()));
}

TEST_F(MapLoaderTest, AMissingOrShortTableFailsTheLoadAndIsNamed)
{
    struct Case {
        const char* file;
        bool remove;
        std::uintmax_t cut;
        const char* said;
    };
    const Case cases[] = {
        {"incgrid.tbl", true, 0, "map\\incgrid.tbl: the file cannot be opened"},
        {"incgrid.tbl", false, 1, "map\\incgrid.tbl: it needs 1079808 bytes"},
        {"boundbox.tbl", true, 0, "map\\boundbox.tbl"},
        {"boundbox.tbl", false, 1, "map\\boundbox.tbl: it needs 25840 bytes"},
        {"adjacent.tbl", true, 0, "map\\adjacent.tbl"},
        {"adjacent.tbl", false, 1, "map\\adjacent.tbl: it announces 3 entries"},
        {"idgrid.tbl", true, 0, "map\\idgrid.tbl"},
        {"idgrid.tbl", false, 4, "map\\idgrid.tbl: it needs 40960 bytes"},
        {"lightmap1.tbl", true, 0, "map\\lightmap1.tbl"},
        {"lightmap2.tbl", false, 1, "map\\lightmap2.tbl: it announces"},
        {"lightmap3.tbl", false, 1, "map\\lightmap3.tbl: it announces"},
        {"colorscales.csv", false, 5, "map\\colorscales.csv"},
        {"colorscales.csv", true, 0, "map\\colorscales.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << (c.remove ? " removed" : " cut"));
        fixture.Write(dir);
        if (c.remove)
            std::filesystem::remove(dir.Path() + "/map/" + c.file);
        else
            Truncate(c.file, c.cut);
        const CResult loaded = LoadMap();
        EXPECT_FALSE(loaded);
        EXPECT_EQ(loaded.Message().rfind(c.said, 0), 0u) << loaded.Message();
    }
}

TEST_F(MapLoaderTest, ALevelLongerThanItsDataIsRead)
{
    fixture.Write(dir);
    std::ofstream(dir.Path() + "/map/lightmap3.tbl", std::ios::binary | std::ios::app) << "trailing";
    ASSERT_TRUE(Succeeded(LoadMap()));
    EXPECT_EQ(MapTiles().ProvinceAt(2 * 128 + 1, 3 * 128 + 1, 2), 46u);
}

} // namespace

// A box must describe part of an 18944 x 7296 world: huge values would
// overflow the centre computations and make the shade-grid walk last minutes.
TEST_F(MapLoaderTest, ABoxThatCannotDescribeTheWorldFailsTheLoad)
{
    struct Case {
        BoundingBox box;
        bool fits;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, true},
        {{-5, 7000, 18900, 7296}, true},
        {{-18944, 0, 0, 100}, true},       // reaches across the seam by a whole world
        {{18000, 10, 37888, 20}, false},   // wider than the world
        {{100, -1, 200, 50}, false},       // above the world
        {{100, 10, 200, 7297}, false},     // below it
        {{-18945, 10, -18900, 20}, false}, // more than a wrap to the west
        {{INT32_MIN, 0, INT32_MAX, 7296}, false},
        {{0, INT32_MAX, 5, INT32_MIN}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box.x1 << ", " << c.box.y1 << ", " << c.box.x2 << ", " << c.box.y2);
        fixture.boxes[7] = c.box;
        fixture.Write(dir);
        const CResult loaded = LoadMap();
        EXPECT_EQ(loaded.IsOk(), c.fits) << loaded.Message();
        if (!c.fits) {
            EXPECT_EQ(loaded.Message().rfind("map\\boundbox.tbl: the box of province 7 (", 0), 0u) << loaded.Message();
            EXPECT_EQ(MapProvinceTable().GetBoundingBox(1), BoundingBox{}); // nothing of the table is taken
        }
        MapProvinceTable().ResetRecords();
    }
}
