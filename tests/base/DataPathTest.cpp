/*
 * Checks how names with backslashes and arbitrary case are matched to files on a case-sensitive
 * file system. The fixture builds a small tree of mixed-case names; the tests resolve paths under
 * it directly, or through the process-wide data directory.
 */
#include "base/DataPath.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

class DataPathTest : public testing::Test {
protected:
    void SetUp() override
    {
        dir.Write("Config/Text.CSV", "text");
        dir.Write("db/province.csv", "p");
        dir.Write("map/Terrain Types.csv", "t");
        dir.Write("Scenarios/Scenario Template", "s");
        dir.Write("gfx/Map/landscape/Plains1.bmp", "b");
    }
    // The data directory outlives a test, so it is put back for the tests that follow.
    void TearDown() override { SetDataDirectory("."); }

    CTempDir dir;
};

TEST_F(DataPathTest, ResolvesBackslashNamesWithoutRegardToCase)
{
    const std::string& base = dir.Path();
    struct Case {
        const char* name;
        std::string expected;
    };
    // Folders and file names alike take the spelling found on disk. A leading ".", a doubled
    // separator and a trailing one leave no trace in the result. In "nothere\\Config\\x" the
    // search ends at the first part, so the rest is only joined with slashes.
    const Case cases[] = {
        {"config\\text.csv", base + "/Config/Text.CSV"},
        {"CONFIG\\TEXT.CSV", base + "/Config/Text.CSV"},
        {"map\\terrain types.csv", base + "/map/Terrain Types.csv"},
        {"Scenarios\\Scenario Template", base + "/Scenarios/Scenario Template"},
        {"gfx\\map\\Landscape\\plains1.bmp", base + "/gfx/Map/landscape/Plains1.bmp"},
        {"gfx/map/landscape/plains1.bmp", base + "/gfx/Map/landscape/Plains1.bmp"},
        {".\\db\\\\province.csv", base + "/db/province.csv"},
        // Missing parts are kept as written from the first one that is missing.
        {"scenarios\\New File.scn", base + "/Scenarios/New File.scn"},
        {"nothere\\Config\\x", base + "/nothere/Config/x"},
        {"Scenarios\\", base + "/Scenarios"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolvePathUnder(base, c.name), c.expected) << c.name;
}

TEST_F(DataPathTest, ExactSpellingWinsOverOtherCases)
{
    // Both spellings exist side by side, so a lookup that took the first case-blind match would
    // fail one of the two checks.
    dir.Write("case/a.txt", "lower");
    dir.Write("case/A.txt", "upper");
    EXPECT_EQ(ResolvePathUnder(dir.Path(), "case\\A.txt"), dir.Path() + "/case/A.txt");
    EXPECT_EQ(ResolvePathUnder(dir.Path(), "case\\a.txt"), dir.Path() + "/case/a.txt");
    // Neither spelling exactly: the first in byte order, whatever the directory's order.
    dir.Write("case2/bB.txt", "1");
    // 'B' (0x42) sorts before 'b' (0x62), so Bb.txt wins although it was written second.
    dir.Write("case2/Bb.txt", "2");
    EXPECT_EQ(ResolvePathUnder(dir.Path(), "case2\\BB.TXT"), dir.Path() + "/case2/Bb.txt");
}

TEST_F(DataPathTest, UsesTheDataDirectoryAndLeavesAbsolutePathsAlone)
{
    SetDataDirectory(dir.Path());
    EXPECT_EQ(DataDirectory(), dir.Path());
    EXPECT_EQ(ResolveDataPath("DB\\Province.csv"), dir.Path() + "/db/province.csv");
    // Neither the data directory nor a case lookup alters an absolute path.
    EXPECT_EQ(ResolveDataPath("/tmp/Some File.scn"), "/tmp/Some File.scn");
    // An empty name falls back to the current directory.
    SetDataDirectory("");
    EXPECT_EQ(DataDirectory(), ".");
}

} // namespace
