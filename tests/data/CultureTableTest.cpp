/*
 * Checks the lookups between culture words, culture indexes, text keys and translated names. Index
 * 0 is the word "none" and also the answer for an unknown, empty or null word, so a caller cannot
 * tell these cases apart by the index.
 */
#include "data/CultureTable.h"

#include "data/TextDatabase.h"
#include "base/AsciiCase.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(CultureTable, LooksUpWordsWithoutRegardToCase)
{
    struct CCase {
        const char* word;
        int index;
    };
    const std::vector<CCase> cases = {
        {"Dutch", 27}, {"dutch", 27}, {"NONE", 0},    {"italian", 1},  {"marathi", 108},
        {"klingon", 0}, {"", 0},      {"dutc", 0},    {"dutchy", 0},   {"Swiss", 74},
    };
    for (const CCase& test : cases)
        EXPECT_EQ(CultureIndex(test.word), test.index) << test.word;
    EXPECT_EQ(CultureIndex(nullptr), 0);
}

TEST(CultureTable, WordsAndIndexesGoBothWays)
{
    EXPECT_STREQ(CultureWord(0), "none");
    EXPECT_STREQ(CultureWord(27), "dutch");
    EXPECT_STREQ(CultureWord(108), "marathi");
    EXPECT_STREQ(CultureWord(109), "none");
    EXPECT_STREQ(CultureWord(-1), "none");
    // The round trip also shows that no two entries share a word, since a shared word could lead
    // back to only one of its indexes.
    for (int index = 0; index < kCultureCount; ++index)
        EXPECT_EQ(CultureIndex(CultureWord(index)), index) << CultureWord(index);
}

TEST(CultureTable, TextKeysAreTheWordInCapitals)
{
    for (const CCultureEntry& entry : CultureTable) {
        std::string expected = "CULTURE_";
        // Lower-casing first makes the shift work for letters of either case, so 'd' and 'D' both
        // give 'D'.
        for (const char* p = entry.word; *p != '\0'; ++p)
            expected += static_cast<char>(AsciiLower(static_cast<unsigned char>(*p)) - 'a' + 'A');
        EXPECT_EQ(entry.textKey, expected);
    }
}

TEST(CultureTable, NamesAreTranslated)
{
    CTextDatabase& texts = TextDatabase();
    texts.Clear();
    texts.Add("CULTURE_DUTCH", "Dutch");
    texts.Add("CULTURE_NONE", "-");
    EXPECT_STREQ(CultureName(27), "Dutch");
    EXPECT_STREQ(CultureName(0), "-");
    EXPECT_STREQ(CultureName(500), "-");
    // Culture 1 exists but its key was not added, so the text database's not-found text appears
    // instead of the name of culture 0.
    EXPECT_STREQ(CultureName(1), "UNKNOWN STRING WANTED\n");
    texts.Clear();
}

} // namespace
