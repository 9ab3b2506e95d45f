/*
 * Checks the mapping from colour names to codes, which ignores case, and the way back from codes
 * to names.
 */
#include "data/ColourCodes.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(ColourCodes, NamesGiveTheirCodesAndAnythingElseGives18)
{
    struct CCase {
        const char* name;
        int code;
    };
    // A name must match in full: Re is only the start of Red, and the blank spoils Dark Red.
    const std::vector<CCase> cases = {
        {"Black", 0},     {"darkred", 21}, {"DARKORANGE", 22}, {"LightBlue", 3}, {"lightorange", 18},
        {"White", 14},    {"Purple", 18},  {"", 18},           {"Dark Red", 18}, {"Re", 18},
    };
    for (const CCase& test : cases)
        EXPECT_EQ(ColourCode(test.name), test.code) << test.name;
    EXPECT_EQ(ColourCode(nullptr), kUnknownColourCode);
}

TEST(ColourCodes, EveryCodeHasOneName)
{
    // The round trip would fail if two codes shared a name.
    for (int code = 0; code < kColourCodeCount; ++code)
        EXPECT_EQ(ColourCode(ColourName(code)), code) << ColourName(code);
    EXPECT_EQ(ColourName(-1), nullptr);
    EXPECT_EQ(ColourName(kColourCodeCount), nullptr);
}

} // namespace
