/*
 * Checks the case-blind comparisons, whole and bounded, against tables of expected signs, pinning
 * down that letters fold to lower case and that other bytes compare unsigned.
 */
#include "base/AsciiCase.h"

#include <gtest/gtest.h>

namespace {

// Reduces a result to -1, 0 or 1, so the tests rely on its sign and not its size.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

TEST(AsciiCase, ComparesFoldingAsciiLettersOnly)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"country", "COUNTRY", 0},
        {"Country", "countries", 1}, // 'y' after 'i'
        {"Countr", "COUNTRY", -1},
        {"_x", "ax", -1},       // '_' sorts before letters once they are folded
        {"_x", "AX", -1},
        {"Z", "a", 1},
        {"\xE9t\xE9", "\xC9T\xC9", 1}, // bytes 0x80-0xFF are not folded
        {"\xFF", "a", 1},           // and compare unsigned
        {"", "", 0},
        {"ab", "a", 1},
    };
    for (const Case& c : cases) {
        // Run both ways round, since swapping the arguments must flip the sign.
        EXPECT_EQ(Sign(AsciiCompareNoCase(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
        EXPECT_EQ(Sign(AsciiCompareNoCase(c.b, c.a)), -c.sign) << c.b << " vs " << c.a;
    }
}

TEST(AsciiCase, BoundedComparisonStopsAfterN)
{
    EXPECT_EQ(AsciiCompareNoCaseN("ENGLAND", "england!", 7), 0);
    // The eighth character pits the end of "ENGLAND" against '!'.
    EXPECT_NE(AsciiCompareNoCaseN("ENGLAND", "england!", 8), 0);
    EXPECT_EQ(AsciiCompareNoCaseN("abc", "xyz", 0), 0);
}

} // namespace
