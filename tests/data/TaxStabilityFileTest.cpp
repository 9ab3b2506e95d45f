/*
 * Checks that the tax stability file stays open from OpenTaxStabilityFile until it is closed, and
 * that a missing one brings up a message box instead.
 */
#include "data/TaxStabilityFile.h"

#include "support/DataFixture.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace {

class TaxStabilityFile : public testing::Test {
protected:
    void SetUp() override { SetDataDirectory(dir.Path()); }
    void TearDown() override
    {
        // Closes the file even when a test stopped early, since the open state outlives the
        // fixture and its directory.
        CloseTaxStabilityFile();
        SetDataDirectory(".");
    }

    CTempDir dir;
    CRecordingPlatform platform;
};

TEST_F(TaxStabilityFile, IsHeldOpenUntilClosed)
{
    dir.Write("DB/Tax_Stab.csv", "anything;\r\n");
    OpenTaxStabilityFile();
    EXPECT_TRUE(IsTaxStabilityFileOpen());
    EXPECT_TRUE(platform.Shown().empty());
    CloseTaxStabilityFile();
    EXPECT_FALSE(IsTaxStabilityFileOpen());
}

TEST_F(TaxStabilityFile, AMissingFileShowsTheBox)
{
    OpenTaxStabilityFile();
    EXPECT_FALSE(IsTaxStabilityFileOpen());
    ASSERT_EQ(platform.Texts().size(), 1u);
    EXPECT_NE(platform.Texts()[0].find("excel file not found: "), std::string::npos);
}

} // namespace
