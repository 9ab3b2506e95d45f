/*
 * Pins down the keyword table and the lookups built on it: from a word to its id, with -1 for no
 * match, and from an id back to its word, with null outside the range. The loops cover whatever
 * the table holds, but the counts, bounds and sample ids are written out here and must change
 * along with it. The direct lookup is also held against the string tree index, so that the two
 * cannot drift apart.
 */
#include "script/KeywordTable.h"

#include "base/AsciiCase.h"
#include "base/StringTree.h"

#include <cctype>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

TEST(KeywordTable, HoldsIds11To556OnceEachWithDistinctWords)
{
    std::set<int> ids;
    std::set<std::string> folded;
    for (const CKeywordEntry& entry : CKeywordTable) {
        ids.insert(entry.id);
        std::string word = entry.word;
        for (char& c : word)
            c = static_cast<char>(AsciiLower(static_cast<unsigned char>(c)));
        folded.insert(word);
        EXPECT_EQ(KeywordWord(entry.id), entry.word);
    }
    // From 11 to 556 there are 556 - 11 + 1 = 546 numbers, so this many distinct ids between those
    // bounds leave no gap.
    EXPECT_EQ(ids.size(), 546u);
    EXPECT_EQ(*ids.begin(), 11);
    EXPECT_EQ(*ids.rbegin(), 556);
    EXPECT_EQ(folded.size(), 546u);
}

TEST(KeywordTable, WellKnownIds)
{
    struct Case {
        const char* word;
        int id;
    };
    const Case cases[] = {
        {"MIL", 11},        {"ADM", 13},      {"history", 23},  {"name", 25},
        {"country", 29},    {"datePurchased", 40}, {"globaldata", 46}, {"year", 48},
        {"month", 49},      {"day", 50},      {"date", 51},     {"january", 52},
        {"december", 63},   {"yes", 76},      {"no", 77},       {"type", 114},
        {"cot", 218},       {"header", 227},  {"province", 316}, {"event", 356},
        {"include", 495},   {"id", 556},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeywordId(c.word), c.id) << c.word;
        EXPECT_STREQ(KeywordWord(c.id), c.word);
    }
    EXPECT_EQ(KW_country, 29);
    EXPECT_EQ(KW_oADM, 16);
    EXPECT_EQ(KW_id, 556);
}

TEST(KeywordTable, LookupIgnoresCaseAndRejectsOtherWords)
{
    EXPECT_EQ(KeywordId("COUNTRY"), 29);
    EXPECT_EQ(KeywordId("Country"), 29);
    EXPECT_EQ(KeywordId("countries"), -1);
    EXPECT_EQ(KeywordId("countr"), -1);
    EXPECT_EQ(KeywordId(""), -1);
    EXPECT_EQ(KeywordId("DATEPURCHASED"), 40);
    EXPECT_EQ(KeywordId("country\xE9"), -1);
    // The length limits the lookup to the first three characters, "yes".
    EXPECT_EQ(KeywordId("yesno", 3), 76);
    EXPECT_EQ(KeywordWord(10), nullptr);
    EXPECT_EQ(KeywordWord(557), nullptr);
}

TEST(KeywordTable, FastLookupAgreesWithTheKeywordIndex)
{
    RegisterKeywords();
    const CStringTree& index = KeywordIndex();
    for (const CKeywordEntry& entry : CKeywordTable) {
        std::string upper = entry.word;
        std::string lower = entry.word;
        for (std::size_t i = 0; i < upper.size(); ++i) {
            upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[i])));
            lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[i])));
        }
        for (const std::string& word : {std::string(entry.word), upper, lower}) {
            EXPECT_EQ(KeywordId(word.c_str()), entry.id) << word;
            EXPECT_EQ(index.FindId(word.c_str()), entry.id) << word;
        }
        // A keyword with a letter added might itself be a keyword, so the two lookups are compared
        // with each other and not with -1.
        const std::string longer = std::string(entry.word) + "x";
        EXPECT_EQ(KeywordId(longer.c_str()), index.FindId(longer.c_str())) << longer;
    }
}

} // namespace
