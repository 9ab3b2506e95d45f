/*
 * Checks the religion helpers: which pairs count as different, the translated names, and the
 * mapping to and from script keywords. Religion values index the key and keyword lists directly,
 * so the order of those lists matters. Out-of-range values get a fallback answer, which differs
 * from one function to the next.
 */
#include "data/Religion.h"

#include "data/TextDatabase.h"
#include "script/KeywordTable.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(Religion, IsDifferentReligion)
{
    struct CCase {
        int a;
        int b;
        bool different;
    };
    // Catholic and counter-reformed Catholic count as one religion in both orders. Protestant and
    // Reformed do not, although the religion database reads them from one entry.
    const std::vector<CCase> cases = {
        {RELIGION_CATHOLIC, RELIGION_CREFCATHOLIC, false},
        {RELIGION_CREFCATHOLIC, RELIGION_CATHOLIC, false},
        {RELIGION_CATHOLIC, RELIGION_CATHOLIC, false},
        {RELIGION_PAGAN, RELIGION_PAGAN, false},
        {RELIGION_PROTESTANT, RELIGION_REFORMED, true},
        {RELIGION_SUNNI, RELIGION_SHIITE, true},
        {RELIGION_CATHOLIC, RELIGION_ORTHODOX, true},
        {RELIGION_CREFCATHOLIC, RELIGION_PROTESTANT, true},
    };
    for (const CCase& test : cases)
        EXPECT_EQ(IsDifferentReligion(test.a, test.b), test.different) << test.a << " " << test.b;
}

TEST(Religion, NamesAreTranslatedAndUnknownValuesArePagan)
{
    CTextDatabase& texts = TextDatabase();
    texts.Clear();
    texts.Add("CATHOLIC", "Catholic");
    texts.Add("PAGAN", "Pagan");
    // The text key for Confucian is spelled with a K, and a key spelled with a C would not be
    // found.
    texts.Add("KONFUCIAN", "Confucian");
    EXPECT_STREQ(ReligionName(RELIGION_CATHOLIC), "Catholic");
    EXPECT_STREQ(ReligionName(RELIGION_CONFUCIAN), "Confucian");
    EXPECT_STREQ(ReligionName(11), "Pagan");
    EXPECT_STREQ(ReligionName(-1), "Pagan");
    // Hindu is a valid religion whose text was not added, so it shows the not-found text instead
    // of falling back to Pagan.
    EXPECT_STREQ(ReligionName(RELIGION_HINDU), "UNKNOWN STRING WANTED\n");
    texts.Clear();
}

TEST(Religion, TextKeysStandInValueOrder)
{
    EXPECT_STREQ(ReligionTextKeyTable[RELIGION_PROTESTANT], "PROTESTANT");
    EXPECT_STREQ(ReligionTextKeyTable[RELIGION_CREFCATHOLIC], "CREFCATHOLIC");
    EXPECT_STREQ(ReligionTextKeyTable[RELIGION_HINDU], "HINDU");
}

TEST(Religion, KeywordsBothWays)
{
    // Listed in the order of the religion values, since the loop uses the position as the
    // religion.
    const int keywords[kReligionCount] = {KW_protestant, KW_reformed, KW_counterreform, KW_catholic,
                                          KW_orthodox,   KW_sunni,    KW_shiite,        KW_pagan,
                                          KW_confucianism, KW_buddhism, KW_hinduism};
    for (int religion = 0; religion < kReligionCount; ++religion) {
        EXPECT_EQ(ReligionKeyword(religion), keywords[religion]) << religion;
        EXPECT_EQ(ReligionFromKeyword(keywords[religion]), religion) << religion;
    }
    // These are keywords, but they name no single religion. The answer is -1 because 0 is itself a
    // religion value, while in the other direction 0 stands for no keyword.
    EXPECT_EQ(ReligionFromKeyword(KW_muslim), -1);
    EXPECT_EQ(ReligionFromKeyword(KW_exotic), -1);
    EXPECT_EQ(ReligionFromKeyword(0), -1);
    EXPECT_EQ(ReligionKeyword(-1), 0);
    EXPECT_EQ(ReligionKeyword(kReligionCount), 0);
}

} // namespace
