/*
 * Checks how a shade grid turns per-tile records into cell brightness. A record names up to four
 * provinces by their slot in the tile's id block, each with a distance, and the fixture fills
 * block 0 with one province of each kind. ShadeValue is tested directly on such records, and the
 * other tests give a province a bounding box, call UpdateShadeGrid and compare the cells. A
 * touched cell holds half the shade value, rounded down, so a record that names nothing gives 255
 * / 2 = 127, while untouched cells stay 0.
 */
#include "map/ShadeGrid.h"

#include "map/MapProvinceTable.h"
#include "map/MapTiles.h"
#include "support/ResultAssertions.h"
#include "support/MapFixture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <utility>

namespace {

constexpr int kSea = 5;
constexpr int kLake = 6;
constexpr int kImpassable = 8;

class ShadeGridTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Block 0 lists: 1 land seen, 2 land hidden, 3 sea seen, 4 sea
        // hidden, 5 lake, 6 impassable.
        IdGrid ids{};
        // Each pair is terrain, then visibility; terrain 0 serves as land.
        const int kinds[][2] = {{0, 1}, {0, 0}, {kSea, 1}, {kSea, 0}, {kLake, 1}, {kImpassable, 1}};
        for (int k = 1; k <= 6; ++k) {
            // Ids run from 11 to 16, so a slot number used as a province id by mistake would not
            // find these provinces.
            const int id = 10 + k;
            ids[static_cast<std::size_t>(k)] = static_cast<std::uint32_t>(id);
            provinces.SetTerrain(id, kinds[k - 1][0]);
            provinces.SetVisible(id, kinds[k - 1][1] != 0);
        }
        ASSERT_TRUE(Succeeded(MapTiles().LoadIdGrid(EncodeIdGrid(ids))));
    }
    // The id grid sits in the shared MapTiles(), outside the fixture, so it has to be released
    // before the next test.
    void TearDown() override { MapTiles().Release(); }

    CMapProvinceTable provinces;
    // Declared after provinces, which it refers to: members are destroyed in reverse order, so the
    // scope ends first.
    CMapProvincesScope scope{provinces};
    std::unique_ptr<CShadeGrid> grid = std::make_unique<CShadeGrid>();
};

TEST_F(ShadeGridTest, ShadeValueByTheKindAndVisibilityOfTheNamedProvinces)
{
    struct Case {
        const char* what;
        ShadeRecord record;
        int value;
    };
    // The first slot is the main province and its distance is 0 here. Results are either a
    // distance or 255 minus one: seen sea with hidden sea at 100 gives 255 - 100 = 155, and the
    // nearer land at 10 does not count.
    const Case cases[] = {
        {"no main province: nearest visible sea", {{0, 3, 4, 3}, {0, 50, 60, 70}}, 50},
        {"no main province and no visible sea", {{0, 1, 2, 4}, {0, 50, 60, 70}}, 255},
        {"seen sea: brighter towards hidden sea", {{3, 4, 1, 4}, {0, 100, 10, 200}}, 155},
        {"seen sea next to a lake", {{3, 4, 5, 4}, {0, 100, 10, 200}}, 0},
        {"hidden sea: nearest seen land", {{4, 1, 2, 3}, {0, 90, 30, 5}}, 90},
        {"hidden sea next to a lake", {{4, 5, 1, 1}, {0, 90, 30, 5}}, 0},
        {"main province impassable", {{6, 1, 1, 1}, {0, 1, 1, 1}}, 0},
        {"main province a lake", {{5, 1, 1, 1}, {0, 1, 1, 1}}, 0},
        {"seen land: brighter towards impassable", {{1, 6, 2, 6}, {0, 40, 10, 100}}, 215},
        {"seen land among land and sea", {{1, 2, 3, 4}, {0, 40, 10, 100}}, 0},
        {"hidden land: nearest seen land or sea", {{2, 3, 1, 4}, {0, 80, 20, 7}}, 20},
        {"hidden land: a lake ends it at once", {{2, 1, 3, 5}, {0, 80, 20, 7}}, 0},
        {"hidden land: nothing seen near", {{2, 2, 4, 6}, {0, 80, 20, 7}}, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CShadeGrid::ShadeValue(100, 100, c.record), c.value) << c.what;
}

TEST_F(ShadeGridTest, AProvinceWhoseWidenedBoxCrossesTheSeamUpdatesBothEnds)
{
    // Every record names nothing, so every cell touched becomes 255 / 2.
    provinces.SetBoundingBox(7, BoundingBox{10, 100, 200, 150});
    grid->UpdateShadeGrid(7);

    // x from -54 in steps of 32 below 264, y from 36 below 214.
    std::set<std::pair<int, int>> expected;
    for (int row = 1; row <= 6; ++row) {
        // The box is widened by 64 on each side. Starting at -54 and -22, the first two steps fall
        // in columns -2 and -1, which wrap to 590 and 591; the last step, 234, is in column 7.
        for (int column : {590, 591, 0, 1, 2, 3, 4, 5, 6, 7})
            expected.insert({row, column});
    }
    for (int row = 0; row < CShadeGrid::kRows; ++row) {
        for (int column = 0; column < CShadeGrid::kColumns; ++column) {
            const bool touched = expected.count({row, column}) != 0;
            ASSERT_EQ(grid->Cell(row, column), touched ? 127 : 0) << row << "," << column;
        }
    }
}

TEST_F(ShadeGridTest, TheWidenedBoxIsClippedToTheWorldsRows)
{
    // Widened, x runs from 936 to below 1064, which is columns 29 to 32; y would run from -54 to
    // 7354, past both ends of the grid.
    provinces.SetBoundingBox(7, BoundingBox{1000, 10, 1000, 7290});
    grid->UpdateShadeGrid(7);
    for (int row = 0; row < CShadeGrid::kRows; ++row) {
        for (int column = 29; column <= 32; ++column)
            ASSERT_EQ(grid->Cell(row, column), 127) << row << "," << column;
        ASSERT_EQ(grid->Cell(row, 28), 0);
        ASSERT_EQ(grid->Cell(row, 33), 0);
    }
    // Outside the grid every cell reads 0.
    grid->SetCell(CShadeGrid::kRows, 0, 9);
    EXPECT_EQ(grid->Cell(CShadeGrid::kRows, 0), 0);
    EXPECT_EQ(grid->Cell(-1, 0), 0);
    EXPECT_EQ(grid->Cell(0, CShadeGrid::kColumns), 0);
}

TEST_F(ShadeGridTest, ABoxReachingFarBeyondTheWorldCoversItOnce)
{
    // Widening these limits in 32-bit arithmetic would overflow.
    provinces.SetBoundingBox(7, BoundingBox{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
    grid->UpdateShadeGrid(7);
    for (int row = 0; row < CShadeGrid::kRows; ++row) {
        for (int column = 0; column < CShadeGrid::kColumns; ++column)
            ASSERT_EQ(grid->Cell(row, column), 127) << row << "," << column;
    }
    // An inverted box touches nothing.
    std::unique_ptr<CShadeGrid> other = std::make_unique<CShadeGrid>();
    // Widening by 64 leaves the box inverted, 436 to 164. Column 10, at x 320, lies between those
    // two edges.
    provinces.SetBoundingBox(8, BoundingBox{500, 500, 100, 100});
    other->UpdateShadeGrid(8);
    for (int row = 0; row < CShadeGrid::kRows; ++row)
        ASSERT_EQ(other->Cell(row, 10), 0);
}

TEST_F(ShadeGridTest, TheGridUsesEachTilesOwnRecord)
{
    // One tile's record names hidden land with visible sea near by.
    std::vector<ShadeRecord> records(static_cast<std::size_t>(CShadeGrid::kCellCount));
    // Records are stored row by row, so this one belongs to row 3, column 4.
    records[static_cast<std::size_t>(3 * CShadeGrid::kColumns + 4)] = ShadeRecord{{2, 3, 2, 2}, {0, 30, 0, 0}};
    std::vector<std::uint8_t> file;
    ASSERT_TRUE(Succeeded(EncodeShadeRecords(records, file)));
    ASSERT_TRUE(Succeeded(grid->LoadRecords(file)));
    EXPECT_EQ(grid->Record(3, 4), (ShadeRecord{{2, 3, 2, 2}, {0, 30, 0, 0}}));

    // Less the margin of 64, the box starts exactly at x 128, y 96, the corner of tile (3, 4).
    provinces.SetBoundingBox(7, BoundingBox{4 * 32 + 64, 3 * 32 + 64, 4 * 32 + 64, 3 * 32 + 64});
    grid->UpdateShadeGrid(7);
    // Hidden land takes the distance to the seen sea, 30, which is halved to 15.
    EXPECT_EQ(grid->Cell(3, 4), 15);
    EXPECT_EQ(grid->Cell(3, 5), 127);

    file.pop_back();
    const CResult shortFile = grid->LoadRecords(file);
    EXPECT_FALSE(shortFile);
    // The message must give the full size, although the file is one byte shorter.
    EXPECT_NE(shortFile.Message().find("1079808"), std::string::npos) << shortFile.Message();
}

} // namespace
