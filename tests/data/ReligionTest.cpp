#include "data/Religion.h"

#include "data/TextDatabase.h"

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
    texts.Add("KONFUCIAN", "Confucian");
    EXPECT_STREQ(ReligionName(RELIGION_CATHOLIC), "Catholic");
    EXPECT_STREQ(ReligionName(RELIGION_CONFUCIAN), "Confucian");
    EXPECT_STREQ(ReligionName(11), "Pagan");
    EXPECT_STREQ(ReligionName(-1), "Pagan");
    EXPECT_STREQ(ReligionName(RELIGION_HINDU), "UNKNOWN STRING WANTED\n");
    texts.Clear();
}

TEST(Religion, TextKeysStandInValueOrder)
{
    EXPECT_STREQ(ReligionTextKeyTable[RELIGION_PROTESTANT], "PROTESTANT");
    EXPECT_STREQ(ReligionTextKeyTable[RELIGION_CREFCATHOLIC], "CREFCATHOLIC");
    EXPECT_STREQ(ReligionTextKeyTable[RELIGION_HINDU], "HINDU");
}

} // namespace
