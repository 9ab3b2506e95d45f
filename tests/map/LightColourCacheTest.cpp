#include "map/LightColourCache.h"

#include "map/ColourScale.h"
#include "map/MapModes.h"
#include "support/GraphicsFixture.h"
#include "support/MapFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class LightColourCacheTest : public CGraphicsTest {
protected:
    void SetUp() override
    {
        CGraphicsTest::SetUp();
        ASSERT_TRUE(StartDisplay());
        // Scales from black through colours of their own to white, so that
        // neighbouring rows and columns differ.
        std::string scales;
        for (int s = 0; s < kColourScaleCount; ++s) {
            scales += "free\nfree\n0;0;0;0\n" + std::to_string(s * 9) + ";100;" + std::to_string(250 - s * 9) +
                      ";21\n" + std::to_string(255 - s * 5) + ";200;" + std::to_string(s * 5) + ";42\n255;255;255;64\n";
        }
        WriteData("map/colorscales.csv", scales);
        ASSERT_TRUE(ReadColourScales());
        BuildColourTable();
    }
    void TearDown() override
    {
        ResetColourScales();
        CGraphicsTest::TearDown();
    }
};

// Value v is row v + 47: values below -43 stay on row 4, the outside colour,
// and values above 80 on the last row.
TEST_F(LightColourCacheTest, EachValueTakesItsRowOfTheColumnHeldToTheTablesRows)
{
    struct Case {
        int value, row;
    };
    const Case cases[] = {
        {CLightColourCache::kLowestValue, 4}, {-44, 4}, {-43, 4}, {-42, 5}, {0, 47},
        {5, 52}, {79, 126}, {80, 127}, {81, 127}, {CLightColourCache::kHighestValue, 127},
    };
    CLightColourCache cache;
    cache.NewPass();
    for (const int column : {0, 2, 35, kColourTableColumns - 1}) {
        const std::uint16_t* colours = cache.Column(column);
        for (const Case& c : cases)
            EXPECT_EQ(colours[c.value], ColourTableEntry(c.row, column)) << "column " << column << " value " << c.value;
    }
    // The rows and columns the cases name hold colours of their own.
    EXPECT_NE(ColourTableEntry(47, 2), ColourTableEntry(52, 2));
    EXPECT_NE(ColourTableEntry(52, 2), ColourTableEntry(52, 35));
    EXPECT_NE(ColourTableEntry(4, 2), ColourTableEntry(5, 2));
    EXPECT_NE(ColourTableEntry(126, 2), ColourTableEntry(127, 2));
}

TEST_F(LightColourCacheTest, ANewPassTakesTheColourTableAsItIsThen)
{
    CLightColourCache cache;
    cache.NewPass();
    const std::uint16_t before = cache.Column(2)[5];
    ASSERT_EQ(before, ColourTableEntry(52, 2));
    WriteData("map/colorscales.csv", WarmColourScales());
    ASSERT_TRUE(ReadColourScales());
    BuildColourTable();
    ASSERT_NE(ColourTableEntry(52, 2), before);
    cache.NewPass();
    EXPECT_EQ(cache.Column(2)[5], ColourTableEntry(52, 2));
}

} // namespace
