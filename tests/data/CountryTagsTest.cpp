/*
 * Checks the mapping between country tags and ids, and the names looked up by tag in the text
 * database. Ids outside the table, and 0 as well, give the tag MIN, which itself maps back to 12.
 * The name test fills the shared text database and empties it afterwards, so that no texts leak
 * into other tests.
 */
#include "data/CountryTags.h"

#include "data/TextDatabase.h"
#include "base/AsciiCase.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(CountryTags, LookupBothWays)
{
    EXPECT_EQ(TagToCountryId("eng"), 1);
    EXPECT_EQ(TagToCountryId("ENG"), 1);
    EXPECT_EQ(TagToCountryId("Eng"), 1);
    EXPECT_EQ(TagToCountryId("XXX"), 0);
    EXPECT_EQ(TagToCountryId(""), 0);
    EXPECT_EQ(TagToCountryId("ENGL"), 0);
    EXPECT_EQ(TagToCountryId("min"), 12);
    EXPECT_EQ(TagToCountryId("u39"), 334);

    EXPECT_STREQ(CountryIdToTag(0), "MIN");
    EXPECT_STREQ(CountryIdToTag(12), "MIN");
    EXPECT_STREQ(CountryIdToTag(1), "ENG");
    EXPECT_STREQ(CountryIdToTag(339), "REB");
    EXPECT_STREQ(CountryIdToTag(340), "MIN");
    EXPECT_STREQ(CountryIdToTag(-5), "MIN");
}

TEST(CountryTags, EveryIdHasItsOwnThreeLetterTag)
{
    // Starts at 1 because 0 gives MIN, which would come back as 12.
    for (int id = 1; id <= kMaxCountryId; ++id) {
        const char* tag = CountryIdToTag(id);
        EXPECT_EQ(std::strlen(tag), 3u) << id;
        EXPECT_EQ(TagToCountryId(tag), id) << tag;
    }
}

TEST(CountryTags, CountryNameTranslatesTheTag)
{
    CTextDatabase& texts = TextDatabase();
    texts.Clear();
    texts.Add("ENG", "England");
    texts.Add("MIN", "Ming");
    EXPECT_STREQ(CountryName(1), "England");
    EXPECT_STREQ(CountryName(12), "Ming");
    EXPECT_STREQ(CountryName(0), "Ming") << "no country takes the tag MIN";
    EXPECT_STREQ(CountryName(2), "UNKNOWN STRING WANTED\n");
    texts.Clear();
}

} // namespace
