/*
 * Writes terrain tables into a temporary directory, loads them and checks the names by index. Each
 * load replaces all the names, and an index without a name gives an empty string, never null.
 */
#include "data/TerrainTypes.h"

#include "base/DataPath.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

class TerrainTypesTest : public testing::Test {
protected:
    void TearDown() override { SetDataDirectory("."); }
    CRecordingPlatform platform;
    CTempDir dir;
};

TEST_F(TerrainTypesTest, TenNamesReadAsOneStreamOfFields)
{
    // The second pass writes the same table with the other line end over the first one, and the
    // names must come out the same.
    for (const char* end : {"\n", "\r\n"}) {
        std::string text = std::string("Code;Name;Number") + end;
        for (int k = 0; k < 10; ++k)
            text += std::to_string(k) + ";Terrain " + std::to_string(k) + ";" + std::to_string(k * 3) + end;
        dir.Write("Map/Terrain Types.CSV", text);
        SetDataDirectory(dir.Path());
        LoadTerrainTypes();
        EXPECT_STREQ(TerrainName(0), "Terrain 0");
        EXPECT_STREQ(TerrainName(9), "Terrain 9");
        EXPECT_STREQ(TerrainName(10), "");
        EXPECT_STREQ(TerrainName(-1), "");
    }
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(TerrainTypesTest, ShortOrMissingTables)
{
    // The last row stops right after its name, which is still taken although the end of the file
    // closes it.
    dir.Write("map/terrain types.csv", "header\n0;Plains;1\n1;Forest");
    SetDataDirectory(dir.Path());
    LoadTerrainTypes();
    EXPECT_STREQ(TerrainName(0), "Plains");
    EXPECT_STREQ(TerrainName(1), "Forest");
    EXPECT_STREQ(TerrainName(2), "");

    // The names of the load above are still held here, so the empty name below shows that a failed
    // load clears them.
    SetDataDirectory(dir.Path() + "/nowhere");
    LoadTerrainTypes();
    EXPECT_STREQ(TerrainName(0), "");
    ASSERT_EQ(platform.Texts().size(), 1u);
    EXPECT_NE(platform.Texts()[0].find("excel file not found"), std::string::npos);
}

TEST_F(TerrainTypesTest, LongNamesAreCut)
{
    dir.Write("map/terrain types.csv", "h\n0;" + std::string(100, 'n') + ";1\n");
    SetDataDirectory(dir.Path());
    LoadTerrainTypes();
    // Of the 100 characters only the first 31 are kept, and the load goes on without an error.
    EXPECT_EQ(std::string(TerrainName(0)), std::string(31, 'n'));
}

} // namespace
