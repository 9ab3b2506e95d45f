/*
 * Checks that goods words map to codes and codes to display texts. Word lookup ignores case but
 * needs an exact match otherwise, and its answer for an unknown word, 0, is also the code of
 * "nothing".
 */
#include "data/GoodsTable.h"

#include "data/TextDatabase.h"
#include "base/DataPath.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(GoodsTable, WordsAndCodes)
{
    struct Case {
        const char* word;
        int code;
    };
    const Case cases[] = {{"nothing", 0}, {"CLO", 1}, {"grai", 6}, {"Coffee", 20}, {"TEA", 19},
                          {"salt ", 0},   {"", 0},    {"BEER", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GoodsFromWord(c.word), c.code) << c.word;
    for (int code = 0; code < kGoodsCount; ++code)
        EXPECT_EQ(GoodsFromWord(GoodsWordTable[code]), code);
}

TEST(GoodsTable, TextsFallBackToGrain)
{
    CRecordingPlatform platform;
    SetDataDirectory(TARNOWYN_TEST_DATA_DIR);
    TextDatabase().Load(0);
    // The texts are in memory after the load, so the data directory can be put back before they
    // are looked up.
    SetDataDirectory(".");
    EXPECT_STREQ(GoodsText(17), "Wine");
    EXPECT_STREQ(GoodsText(20), "Coffee");
    // Codes outside 1 to 20 get the text of grain, whereas code 1 below is in range and shows the
    // not-found text when its key is missing.
    EXPECT_STREQ(GoodsText(0), "Grain");
    EXPECT_STREQ(GoodsText(21), "Grain");
    EXPECT_STREQ(GoodsText(-1), "Grain");
    EXPECT_STREQ(GoodsText(1), "UNKNOWN STRING WANTED\n"); // not in this small table
    TextDatabase().Clear();
}

} // namespace
