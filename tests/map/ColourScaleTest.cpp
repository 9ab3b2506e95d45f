/*
 * Tests of the colour scales read from map/colorscales.csv and of the curve that each colour value
 * passes through on the way in. The fixture writes a table, ReadColourScales() fills scales that
 * GetColourScale() then hands out, and the expected colours are computed with
 * ColourScaleComponent(), whose own values are pinned by the first test. Positions are compared as
 * written, without the curve.
 */
#include "map/ColourScale.h"

#include "support/DataFixture.h"
#include "support/MapFixture.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

class ColourScaleTest : public CDataDirectoryFixture {
protected:
    void SetUp() override
    {
        // The base goes first here and last in TearDown. The scales live outside the fixture, so
        // they are reset on both sides of a test; otherwise one test's table could show up in the
        // next.
        CDataDirectoryFixture::SetUp();
        ResetColourScales();
    }
    void TearDown() override
    {
        ResetColourScales();
        CDataDirectoryFixture::TearDown();
    }

    CRecordingPlatform platform;
};

TEST(ColourScaleComponentTest, BrightnessCurve)
{
    struct Case {
        double in, out;
    };
    // The uncapped results fit in * (0.45 + 0.54 * in / 256): 128 gives 128 * 0.72 = 92.16. By
    // that rule 300 would give about 324.8, so it is expected at the cap of 255.
    const Case cases[] = {{0, 0}, {255, 251.912109375}, {128, 92.16}, {100, 66.09375}, {300, 255}, {1000, 255}};
    for (const Case& c : cases)
        EXPECT_NEAR(ColourScaleComponent(c.in), c.out, 1e-9) << c.in;
}

TEST_P(ColourScaleTest, ReadsTwentySixScalesOfFourStops)
{
    WriteTable("map/colorscales.csv", PlainColourScales());
    ASSERT_TRUE(ReadColourScales());
    for (int s = 0; s < kColourScaleCount; ++s) {
        const int positions[4] = {0, 20, 40, 64};
        for (int k = 0; k < kColourStopCount; ++k) {
            const ColourStop& stop = GetColourScale(s).stops[k];
            EXPECT_DOUBLE_EQ(stop.red, ColourScaleComponent(s + 10 * k)) << s << "/" << k;
            EXPECT_DOUBLE_EQ(stop.green, ColourScaleComponent(s + 1 + 10 * k)) << s << "/" << k;
            EXPECT_DOUBLE_EQ(stop.blue, ColourScaleComponent(s + 2 + 10 * k)) << s << "/" << k;
            EXPECT_EQ(stop.position, positions[k]) << s << "/" << k;
        }
    }
    EXPECT_TRUE(platform.Texts().empty());
    // Indexes just outside 0 to 25 must still answer, with zeros in the fields checked here.
    EXPECT_EQ(GetColourScale(26).stops[0].position, 0);
    EXPECT_EQ(GetColourScale(-1).stops[0].red, 0);
}

TEST_P(ColourScaleTest, FieldsMayStandOnOneLineOrSeveral)
{
    // Scale 0 has all sixteen fields on one line, scale 1 one field a line,
    // and the file ends without a line end.
    std::string text = "first free line\nsecond;free;line\n255;128;300;0;1.5;2;3;20;4;5;6;40;7;8;9;64\n";
    // Just the first stop has a line for each field; the others take one line per stop. No line
    // end follows the last 4, because each later scale starts with its own.
    text += "free\nfree\n10\n20\n30\n1\n40;50;60;2\n70;80;90;3\n100;110;120;4";
    for (int s = 2; s < kColourScaleCount; ++s)
        text += "\nfree\nfree\n1;1;1;0\n1;1;1;0\n1;1;1;0\n1;1;1;0";
    WriteTable("map/colorscales.csv", text);
    ASSERT_TRUE(ReadColourScales());

    const ColourScale& first = GetColourScale(0);
    EXPECT_NEAR(first.stops[0].red, 251.91, 0.005);
    EXPECT_NEAR(first.stops[0].green, 92.16, 1e-9);
    EXPECT_EQ(first.stops[0].blue, 255);
    EXPECT_NEAR(first.stops[1].red, ColourScaleComponent(1.5), 1e-12);
    EXPECT_EQ(first.stops[3].position, 64);

    const ColourScale& second = GetColourScale(1);
    EXPECT_DOUBLE_EQ(second.stops[0].red, ColourScaleComponent(10));
    EXPECT_DOUBLE_EQ(second.stops[0].blue, ColourScaleComponent(30));
    EXPECT_EQ(second.stops[0].position, 1);
    EXPECT_EQ(second.stops[3].position, 4);
    EXPECT_DOUBLE_EQ(second.stops[3].blue, ColourScaleComponent(120));
    EXPECT_EQ(GetColourScale(25).stops[3].position, 0);
    EXPECT_DOUBLE_EQ(GetColourScale(25).stops[3].red, ColourScaleComponent(1));
}

TEST_P(ColourScaleTest, AFileThatEndsEarlyOrIsMissingFails)
{
    std::string text = PlainColourScales();
    // Cut inside the last stop of the last scale: its position is missing.
    text.resize(text.rfind(';'));
    // The separator goes back in, so the row still announces a sixteenth field but the text ends
    // before its value.
    text += ";";
    WriteTable("map/colorscales.csv", text);
    EXPECT_FALSE(ReadColourScales());
    EXPECT_TRUE(platform.Texts().empty());

    WriteTable("map/colorscales.csv", "free\nfree\n1;2;3;4\n");
    EXPECT_FALSE(ReadColourScales());

    std::remove((dir.Path() + "/map/colorscales.csv").c_str());
    EXPECT_FALSE(ReadColourScales());
    // One message in all: the missing file is reported, while the two short tables before it
    // failed silently. The assertion also guards the index below.
    ASSERT_EQ(platform.Texts().size(), 1u);
    EXPECT_NE(platform.Texts()[0].find("excel file not found: "), std::string::npos);
}

// The TEST_P cases above run through this instantiation; the curve test is a plain TEST and needs
// no table.
INSTANTIATE_FOR_BOTH_LINE_ENDS(ColourScaleTest);

} // namespace
