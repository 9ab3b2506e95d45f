#include "shell/Startup.h"

#include "base/DataPath.h"
#include "data/CountryDatabase.h"
#include "data/CountryTags.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

// The rows of one data folder must not become the defaults of new countries
// once the program has moved on to a folder whose table does not name them.
TEST(StartupData, ReleasingForgetsTheCountryRowsOfThatDataFolder)
{
    CTempDir dir;
    dir.Write("db/country.csv", "Tag;ColourA;ColourB;Group;Id1;Id2;Id3;Id4;P0;P1;P2;P3;P4;P5;P6;P7;X;\r\n"
                                "SWE;Blue;Yellow;latin;SWE;SWE;SWE;SWE;9;9;9;9;9;9;9;9;0;\r\nEND;\r\n");
    SetDataDirectory(dir.Path());
    LoadCountryDatabase();
    const int sweden = TagToCountryId("SWE");
    ASSERT_EQ(CountryDatabaseRow(sweden).policies[0], 9);

    ReleaseStartupData();
    SetDataDirectory(".");
    for (int policy : CountryDatabaseRow(sweden).policies)
        EXPECT_EQ(policy, 0);
}

} // namespace
