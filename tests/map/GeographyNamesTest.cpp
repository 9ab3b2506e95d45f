/*
 * Checks the area, region and continent name tables in both directions: from a name to its index
 * with the Find functions, and from an index to its name. Index 0 holds "-" and is also the answer
 * for a name that is not found.
 */
#include "map/GeographyNames.h"

#include <gtest/gtest.h>

namespace {

TEST(GeographyNamesTest, FindsNamesIgnoringCaseAndAnswersZeroOtherwise)
{
    // The three lookups share one signature, so a function pointer lets one table drive them all.
    struct Case {
        int (*find)(const char*);
        const char* name;
        int index;
    };
    // Names must match the tables' own spelling, "Carribean" included, and in full: "CarribeanSea"
    // is 32, not 3. "North America" is a region, so as a continent it gives 0.
    const Case cases[] = {
        {FindArea, "sea", kSeaArea},
        {FindArea, "Sea", 148},
        {FindArea, "LAKE", 149},
        {FindArea, "Alaska", 1},
        {FindArea, "low countries", 56},
        {FindArea, "Timbuktu", 147},
        {FindArea, "Atlantis", 0},
        {FindArea, "-", 0},
        {FindArea, "", 0},
        {FindArea, nullptr, 0},
        {FindRegion, "north america", 1},
        {FindRegion, "HRE", 8},
        {FindRegion, "Carribean", 3},
        {FindRegion, "CarribeanSea", 32},
        {FindRegion, "lake", 60},
        {FindRegion, "Europe", 0},
        {FindContinent, "AFRICA", 5},
        {FindContinent, "America", 1},
        {FindContinent, "Asia", 3},
        {FindContinent, "North America", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.find(c.name), c.index) << (c.name != nullptr ? c.name : "(null)");
}

TEST(GeographyNamesTest, TablesHoldTheirNamesInIndexOrder)
{
    EXPECT_STREQ(AreaName(0), "-");
    EXPECT_STREQ(AreaName(148), "Sea");
    EXPECT_STREQ(AreaName(kAreaCount - 1), "Lake");
    // An index one past the end, or -1, gives null rather than a name.
    EXPECT_EQ(AreaName(kAreaCount), nullptr);
    EXPECT_STREQ(RegionName(0), "-");
    EXPECT_STREQ(RegionName(kRegionCount - 1), "Lake");
    EXPECT_EQ(RegionName(-1), nullptr);
    EXPECT_STREQ(ContinentName(kContinentCount - 1), "Africa");
    EXPECT_EQ(ContinentName(kContinentCount), nullptr);
    // Each name finds its own index (no earlier duplicate hides it).
    for (int i = 1; i < kAreaCount; ++i)
        EXPECT_EQ(FindArea(AreaName(i)), i) << AreaName(i);
    // Starts at 1, since 0 is also the answer for a failed search and would prove nothing.
    for (int i = 1; i < kRegionCount; ++i)
        EXPECT_EQ(FindRegion(RegionName(i)), i) << RegionName(i);
    for (int i = 1; i < kContinentCount; ++i)
        EXPECT_EQ(FindContinent(ContinentName(i)), i) << ContinentName(i);
}

} // namespace
