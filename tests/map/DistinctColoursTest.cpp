/*
 * Checks which colour code AssignDistinctColours gives each value shown on a small hand-made map.
 * A test fills values with what each province shows, links provinces with Border and lists the
 * preferred colours in wishes. Assign then turns the palette's names into codes and runs the
 * assignment, which asks for the preferences through Wish. The result is indexed by value, not by
 * province.
 */
#include "map/DistinctColours.h"

#include "data/ColourCodes.h"
#include "map/MapGeometry.h"
#include "map/MapProvinceTable.h"
#include "map/ModePalette.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace {

int Code(const char* name)
{
    return ColourCode(name);
}

// The wishes of each value for the case under way: wishes[value][rank].
std::vector<std::vector<int>> wishes;

// kNoModeValue tells the caller that a value has no wish of this rank. The value is checked before
// wishes[value] is read, so a negative or too large one is not used as an index.
int Wish(int value, int rank)
{
    if (value < 0 || value >= static_cast<int>(wishes.size()) || rank >= static_cast<int>(wishes[value].size()))
        return kNoModeValue;
    return wishes[static_cast<std::size_t>(value)][static_cast<std::size_t>(rank)];
}

class DistinctColoursTest : public testing::Test {
protected:
    DistinctColoursTest() : provinces(std::make_unique<CMapProvinceTable>()), values(kMapProvinceCount, kNoModeValue) {}
    // wishes outlives the fixture, so it is emptied here to keep one test's wishes out of the
    // next.
    void TearDown() override { wishes.clear(); }

    void Border(int a, int b)
    {
        for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
            // SetNeighbours replaces the province's whole list, so the present one is copied and
            // extended; setting just the new entry would drop earlier borders.
            std::vector<NeighbourEntry> list(provinces->Neighbours(from).begin(), provinces->Neighbours(from).end());
            list.push_back({static_cast<std::uint32_t>(to), 0, 0});
            provinces->SetNeighbours(from, static_cast<int>(list.size()), list);
        }
    }

    std::vector<int> Assign(std::initializer_list<const char*> paletteNames = {"Red", "Blue", "Green", "Yellow"})
    {
        std::vector<int> palette;
        for (const char* name : paletteNames)
            palette.push_back(Code(name));
        return AssignDistinctColours(values, *provinces, palette, Wish);
    }

    std::unique_ptr<CMapProvinceTable> provinces;
    std::vector<int> values;
};

TEST_F(DistinctColoursTest, BorderingValuesKeepTheirWishesUnlessTheyClashAndTheLowerValueWins)
{
    values[1] = 0;
    values[2] = 1;
    values[3] = 2;
    values[4] = 1; // a second province of value 1, away from value 0
    Border(1, 2);
    Border(3, 4);
    wishes = {{Code("Red")}, {Code("Red"), Code("Green")}, {Code("Blue")}};
    EXPECT_EQ(Assign(), (std::vector<int>{Code("Red"), Code("Green"), Code("Blue")}));

    // Values that do not border may share a colour.
    provinces->SetNeighbours(1, 0, {});
    provinces->SetNeighbours(2, 0, {});
    EXPECT_EQ(Assign()[1], Code("Red"));
}

TEST_F(DistinctColoursTest, AColourThatLooksLikeABorderingOneClashesToo)
{
    ASSERT_LT(ColourDistance(ModeColourRgb(Code("Orange")), ModeColourRgb(Code("DarkYellow"))),
              kDistinctColourDistance);
    values[1] = 0;
    values[2] = 1;
    Border(1, 2);
    wishes = {{Code("Orange")}, {Code("DarkYellow"), Code("Blue")}};
    EXPECT_EQ(Assign()[1], Code("Blue"));
}

// Past its wishes a value tries the palette from the colour after its first
// wish, and takes the colour least like its surroundings when every colour
// is like one of them.
TEST_F(DistinctColoursTest, PastItsWishesAValueTakesThePalettesNextFreeColourOrTheLeastLike)
{
    values[1] = 0;
    values[2] = 1;
    values[3] = 2;
    Border(1, 2);
    Border(2, 3);
    Border(1, 3);
    wishes = {{Code("Red")}, {Code("Blue")}, {Code("Red")}};
    // Value 2 wants Red, which value 0 holds, so the search goes on after Red: Blue is held by
    // value 1, and Yellow comes next although Green stands first in the palette.
    EXPECT_EQ(Assign({"Green", "Red", "Blue", "Yellow"})[2], Code("Yellow"));
    EXPECT_EQ(Assign({"Yellow", "Red", "Blue", "Green"})[2], Code("Green"));

    wishes = {{Code("Orange")}, {Code("Blue")}, {Code("Orange")}};
    // Orange and Blue are both held by neighbours, at distance 0, while DarkYellow is merely close
    // to Orange, so it is the least alike.
    EXPECT_EQ(Assign({"Orange", "Blue", "DarkYellow"})[2], Code("DarkYellow"));
}

TEST_F(DistinctColoursTest, NeutralLandCountsAsASurroundingColourAndWaterDoesNot)
{
    ASSERT_LT(ColourDistance(ModeColourRgb(Code("LightGray")), ModeColourRgb(kNoModeValue)), kDistinctColourDistance);
    values[1] = 0;
    values[2] = kNeutralLand;
    values[3] = 1;
    Border(1, 2);
    Border(3, 4); // province 4 shows nothing: water
    wishes = {{Code("LightGray"), Code("Red")}, {Code("LightGray")}};
    EXPECT_EQ(Assign(), (std::vector<int>{Code("Red"), Code("LightGray")}));
}

TEST_F(DistinctColoursTest, AValueNoProvinceShowsHasNoColour)
{
    values[5] = 3;
    wishes = {{Code("Red")}, {Code("Red")}, {Code("Red")}, {Code("Blue")}};
    // The highest value shown is 3, so the result has four entries, and values 0 to 2 get
    // kNoModeValue.
    EXPECT_EQ(Assign(), (std::vector<int>{kNoModeValue, kNoModeValue, kNoModeValue, Code("Blue")}));
    values[5] = kNoModeValue;
    EXPECT_TRUE(Assign().empty());
}

} // namespace
