/*
 * Checks how one country, England, reads, holds and writes its relations with others. Text goes
 * through ReadDiplomacy into the entries of its relations table, which hold one relation per
 * country id, and is then inspected through Towards or printed again through Written. Reads within
 * a test build on each other, because the table is renewed only when SetUp creates the countries
 * again.
 */
#include "world/Relations.h"

#include "data/CountryTags.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "support/PrintValue.h"
#include "support/ScriptText.h"
#include "world/Country.h"
#include "world/CountryTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Errors = std::vector<std::string>;

class RelationsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Starts from an empty table, so exactly the four countries below have records. Other
        // tags, such as VEN, can be looked up but have no country behind them, and some tests rely
        // on that.
        DestroyCountries();
        for (const char* tag : {"ENG", "FRA", "CAS", "POR"})
            CreateCountry(TagToCountryId(tag));
        england = GetCountry(TagToCountryId("ENG"));
    }
    void TearDown() override { DestroyCountries(); }

    int ReadDiplomacy(const std::string& relations)
    {
        // Wraps the relations in their block and returns the reader's result, which is 0 when the
        // block was read to its end.
        return ReadScriptBlock(england->relations, "diplomacy = { " + relations + " }");
    }

    // Returns a reference to the live entry, so one taken before a second read shows the values
    // that read leaves behind.
    const CRelation& Towards(const char* tag) { return *england->relations.Entry(TagToCountryId(tag)); }

    // The diplomacy block as a country block writes it.
    std::string Written() { return PrintField(KW_diplomacy, england->relations.ToTree(), 1); }

    CRecordingPlatform platform;
    CCountry* england = nullptr;
};

TEST_F(RelationsTest, WritesWhatWasReadInTheFileLayout)
{
    // The empty casusbelli block still makes an entry, a permanent one with a date of year 0.
    // Values are printed with three decimals, and the 350 is written back as read although
    // GetValue would limit it.
    ASSERT_EQ(ReadDiplomacy("relation = { tag = FRA value = 350 refusetrade = yes "
                            "warned = { year = 1440 month = may day = 3 } "
                            "casusbelli = { type = temporary expirydate = { year = 1450 } } "
                            "casusbelli = { } } "
                            // Only a trade agreement: still saved, or the user's edit is lost.
                            "relation = { tag = CAS trade = yes } "
                            "relation = { tag = POR value = -12.5 access = yes "
                            "guaranteed = { year = 1430 month = june day = 1 } }"),
              0);
    EXPECT_TRUE(platform.Texts().empty());
    // Three relations make a one-line list; the relations themselves, with more
    // than three fields, take several lines. Entries are in country id order.
    EXPECT_EQ(Written(),
              "diplomacy = { relation = { \r\n"
              "            tag = FRA \r\n"
              "            value = 350.000 \r\n"
              "            refusetrade = yes \r\n"
              "            warned = { year = 1440 month = may day = 3 } \r\n"
              "            casusbelli = { type = temporary expirydate = { year = 1450 month = january day = 0 } } \r\n"
              "            casusbelli = { type = permanent expirydate = { year = 0 month = january day = 0 } } \r\n"
              "            } relation = { \r\n"
              "            tag = POR \r\n"
              "            value = -12.500 \r\n"
              "            access = yes \r\n"
              "            guaranteed = { year = 1430 month = june day = 1 } \r\n"
              "            } relation = { tag = CAS value = 0.000 trade = yes } } ");
}

TEST_F(RelationsTest, ALaterBlockForTheSameCountryReplacesSettingsAndAddsCasusBelli)
{
    // Inside one block "no" clears a trade agreement but never a refusal.
    ASSERT_EQ(ReadDiplomacy("relation = { tag = FRA value = 10 trade = yes trade = no "
                            "refusetrade = yes refusetrade = no casusbelli = { type = temporary } }"),
              0);
    const CRelation& france = Towards("FRA");
    EXPECT_FALSE(france.trade);
    EXPECT_TRUE(france.refuseTrade);

    // Each of these blocks starts the settings over: the refusal from the first read and the
    // access from the -30 block are both gone after the -40 block. The casus belli list is kept
    // instead, so the temporary one from before and the new permanent one make two.
    ASSERT_EQ(ReadDiplomacy("relation = { tag = FRA value = -30 access = yes } "
                            "relation = { tag = FRA value = -40 casusbelli = { expirydate = { year = 1500 } } }"),
              0);
    EXPECT_EQ(france.value, -40.0f);
    EXPECT_FALSE(france.refuseTrade);
    EXPECT_FALSE(france.access);
    ASSERT_EQ(france.casusBelli.Count(), 2);
    EXPECT_TRUE(france.casusBelli.Head()->item->temporary);
    EXPECT_FALSE(france.casusBelli.Tail()->item->temporary);
    EXPECT_EQ(france.casusBelli.Tail()->item->expiryDate.year, 1500);
    // Starting the settings over must not touch owner and target, which tie the entry to its place
    // in the table.
    EXPECT_EQ(france.owner, england);
    EXPECT_EQ(france.target, TagToCountryId("FRA"));
}

TEST_F(RelationsTest, RelationsWithoutAKnownExistingCountryAreNeverWritten)
{
    // No tag and an unknown tag go to entry 0; VEN has no record.
    ASSERT_EQ(ReadDiplomacy("relation = { value = 5 } relation = { tag = XYZ value = 7 } "
                            "relation = { tag = VEN value = 9 } relation = { tag = CAS value = 1 }"),
              0);
    // Both relations without a usable tag landed here, so the later 7 replaced the 5. The values
    // are held in memory but left out when writing, just like those of VEN.
    EXPECT_EQ(england->relations.Entry(0)->value, 7.0f);
    EXPECT_EQ(Towards("VEN").value, 9.0f);
    EXPECT_EQ(Written(), "diplomacy = { relation = { tag = CAS value = 1.000 } } ");
}

TEST_F(RelationsTest, RefusedStatementsAreReportedAndReadingGoesOn)
{
    struct Case {
        const char* relation;
        Errors errors;
    };
    // Messages are compared letter by letter, and their capitals differ between a relation and its
    // inner blocks. The last case expects silence: a value that is no number and an unknown word
    // for trade are passed without a message.
    const Case cases[] = {
        {"refusetrade = maybe", {"ERROR : (Illegal argument) 'refusetrade = maybe'"}},
        {"warned = 1440", {"ERROR : (No left curly) 'warned = 1440'"}},
        {"casusbelli = yes", {"ERROR : (No left curly) 'casusbelli = yes'"}},
        {"ally = { tag = FRA value = 99 }", {"ERROR : (Relation : Unexpected field) 'ally = {'"}},
        {"casusbelli = { type = forever note = { a = b } }", {"ERROR : (illegal argument) 'type = forever'"}},
        {"casusbelli = { expirydate = 1500 }", {"ERROR : (no left curly) 'expirydate = 1500'"}},
        {"value = high trade = maybe", {}},
    };
    for (const Case& c : cases) {
        // A recorder of its own for each case starts empty, so nothing has to be cleared between
        // cases.
        CRecordingPlatform recording;
        // France keeps its entry across cases, so the value is zeroed to make sure that the 25
        // checked below was read in this one.
        england->relations.Entry(TagToCountryId("FRA"))->value = 0.0f;
        bool atEnd = false;
        const std::string text = std::string("diplomacy = { relation = { tag = FRA ") + c.relation +
                                 " value = 25 } relation = { tag = CAS value = 3 } }";
        EXPECT_EQ(ReadScriptBlock(england->relations, text, &atEnd), 0) << c.relation;
        EXPECT_TRUE(atEnd) << c.relation;
        EXPECT_EQ(ReportedErrors(recording), c.errors) << c.relation;
        EXPECT_EQ(Towards("FRA").value, 25.0f) << c.relation;
        EXPECT_EQ(Towards("CAS").value, 3.0f) << c.relation;
    }
}

// The limits are -200 and 200. Reading stores 350 untouched and GetValue answers 200, while
// SetValue limits before storing, so -500 is kept as -200.
TEST_F(RelationsTest, TheValueIsLimitedWhenSetOrAskedButKeptAsRead)
{
    ASSERT_EQ(ReadDiplomacy("relation = { tag = FRA value = 350 }"), 0);
    CRelation& france = *england->relations.Entry(TagToCountryId("FRA"));
    EXPECT_EQ(france.value, 350.0f);
    EXPECT_EQ(france.GetValue(), 200.0f);
    france.SetValue(-500.0f);
    EXPECT_EQ(france.value, -200.0f);
    france.SetValue(42.5f);
    EXPECT_EQ(france.GetValue(), 42.5f);
}

TEST_F(RelationsTest, HostilityFollowsTheAtWarMarkAndTheOutlaws)
{
    const int france = TagToCountryId("FRA");
    // PIR is not among the countries created in SetUp, so its hostility comes from the id alone,
    // without a record or an at-war mark.
    const int pirates = TagToCountryId("PIR");
    EXPECT_FALSE(england->IsHostileTo(france));
    EXPECT_TRUE(england->IsHostileTo(pirates));
    EXPECT_FALSE(england->IsHostileTo(england->Id()));
    england->relations.Entry(france)->atWar = true;
    EXPECT_TRUE(england->IsHostileTo(france));
    // The mark is one country's view: France's own record is separate.
    EXPECT_FALSE(GetCountry(france)->IsHostileTo(england->Id()));
    // Ids outside the table are no country to be at war with.
    EXPECT_FALSE(england->IsHostileTo(340));
    EXPECT_FALSE(england->IsHostileTo(-1));
}

TEST_F(RelationsTest, PrepareSetsEveryEntryToItsCountry)
{
    // Covers both ends of the table, 0 and 339; the ids just outside must give null.
    for (int id : {0, 1, 169, 339}) {
        const CRelation* entry = england->relations.Entry(id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->target, id);
        EXPECT_EQ(entry->owner, england);
    }
    EXPECT_EQ(england->relations.Entry(340), nullptr);
    EXPECT_EQ(england->relations.Entry(-1), nullptr);
}

} // namespace
