/*
 * Reads leaders, monarchs and their tables from script text and compares what is written back,
 * what is reported and what ends up in the registry. A monarch carries its leader data in a member
 * called leader, so both kinds share fields such as name, rank and dates. The tables belong to a
 * country and hand that country to every record they read. Records of the plain classes take a
 * number from the identifier registry when the text gives none, while historical ones stay
 * without. That is why the registry is reset around each test, and once per case where numbers are
 * compared.
 */
#include "world/Leader.h"

#include "data/CountryTags.h"
#include "script/IdentifierRegistry.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "support/PrintValue.h"
#include "support/ScriptText.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/HistoricalMonarch.h"
#include "world/LeaderTable.h"
#include "world/MonarchTable.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Errors = std::vector<std::string>;

// Leaders, monarchs and their tables of a country, with fresh registries.
class LeaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        InitIdentifiers({});
        DestroyCountries();
        sweden = CreateCountry(TagToCountryId("SWE"));
    }
    void TearDown() override
    {
        // The country goes before the registry is reset, so the records in its tables can still
        // leave the registry in the normal way.
        DestroyCountries();
        InitIdentifiers({});
    }

    template <class Record>
    static std::string Written(const Record& record)
    {
        CValueRef tree(record.ToTree());
        return CompactPrint(*tree);
    }

    CRecordingPlatform platform;
    // Belongs to the country table, not to the fixture. It is set anew for each test and must not
    // be used after DestroyCountries.
    CCountry* sweden = nullptr;
};

TEST_F(LeaderTest, LeadersReadAndWriteBack)
{
    struct Case {
        bool historical;
        const char* block;
        const char* written;
    };
    // Reading and writing differ in several ways here. A location keeps 16 bits, so 70000 becomes
    // 70000 - 65536 = 4464. The key manuever is written as movement, and enddate as deathdate.
    // Abilities of 0, like the shock of the first case, are left out, but a rank of 0 is written,
    // since the default is 100.
    const Case cases[] = {
        {false,
         "name = \"Hans\" id = { type = 4712 id = 40 } category = conquistador location = 70000 rank = 0 "
         "manuever = 3 fire = 2 shock = 0 siege = 1 dormant = yes special = x remark = \"y\" "
         "startdate = { year = 1450 } enddate = { year = 1480 month = june }",
         "{ id = { type = 4712 id = 40 } name = \"Hans\" category = conquistador location = 4464 rank = 0 "
         "fire = 2 siege = 1 movement = 3 dormant = yes "
         "startdate = { year = 1450 month = january day = 0 } deathdate = { year = 1480 month = june day = 0 } "
         "special = x remark = \"y\" }"},
        // A start after a known death moves to the year before it.
        {true, "category = privateer startdate = { year = 1500 } deathdate = { year = 1490 }",
         "{ id = { type = 0 id = 0 } name = \"\" category = privateer rank = 100 "
         "startdate = { year = 1489 month = january day = 0 } deathdate = { year = 1490 month = january day = 0 } }"},
        // No death date: the start stays.
        {true, "startdate = { year = 1500 }",
         "{ id = { type = 0 id = 0 } name = \"\" category = general rank = 100 "
         "startdate = { year = 1500 month = january day = 0 } deathdate = { year = 0 month = january day = 0 } }"},
        // A leader that is not historical and has no identifier takes the next one.
        {false, "rank = abc fire = x",
         "{ id = { type = 4712 id = 1 } name = \"\" category = general rank = 100 "
         "startdate = { year = 0 month = january day = 0 } deathdate = { year = 0 month = january day = 0 } }"},
    };
    for (const Case& c : cases) {
        // Starts the numbering again, so the last case gets id 1 whatever the cases before it
        // used.
        InitIdentifiers({});
        // The class decides whether an identifier is handed out, not the key: both kinds are read
        // from a block called historicalleader.
        std::unique_ptr<CLeader> leader(c.historical ? new CHistoricalLeader : new CLeader);
        bool atEnd = false;
        EXPECT_EQ(ReadScriptBlock(*leader, std::string("historicalleader = { ") + c.block + " }", &atEnd), 0);
        EXPECT_TRUE(atEnd) << c.block;
        EXPECT_EQ(Written(*leader), c.written) << c.block;
    }
    // Nothing may be reported, even for the last case: a rank or fire that is no number is passed
    // over in silence and the default stays.
    EXPECT_TRUE(platform.Texts().empty());
}

// Pins the exact bytes of the file: a space before each \r\n and four spaces for each level. At
// depth 2 the fields stand one level deeper, so they get 3 * 4 = 12 spaces, and so does the
// closing brace.
TEST_F(LeaderTest, ALeaderIsWrittenInTheFileLayout)
{
    CHistoricalLeader leader;
    ASSERT_EQ(ReadScriptBlock(leader, "historicalleader = { name = \"Anna\" fire = 4 }"), 0);
    // As a leader table inside a country block holds it.
    EXPECT_EQ(PrintField(KW_historicalleader, leader.ToTree(), 2),
              "historicalleader = { \r\n"
              "            id = { type = 0 id = 0 } \r\n"
              "            name = \"Anna\" \r\n"
              "            category = general \r\n"
              "            rank = 100 \r\n"
              "            fire = 4 \r\n"
              "            startdate = { year = 0 month = january day = 0 } \r\n"
              "            deathdate = { year = 0 month = january day = 0 } \r\n"
              "            } ");
}

TEST_F(LeaderTest, MonarchsKeepTheirNameAndRatings)
{
    // The location is accepted but not written for a monarch. The ratings come in as MIL, DIP, ADM
    // and go out as ADM, DIP, MIL, so the written order does not depend on the text.
    CMonarch monarch;
    ASSERT_EQ(ReadScriptBlock(monarch, "monarch = { name = \"Gustav\" MIL = 7 DIP = 5 ADM = 6 scheduled = yes "
                                       "event2start = 3 location = 9 startdate = { year = 1523 } }"),
              0);
    EXPECT_EQ(monarch.event2start, 3);
    EXPECT_TRUE(monarch.leader.scheduled);
    EXPECT_EQ(monarch.Identifier(), (CIdentifier{4712, 1}));
    EXPECT_EQ(Written(monarch), "{ id = { type = 4712 id = 1 } name = \"Gustav\" category = monarch rank = 100 "
                                "startdate = { year = 1523 month = january day = 0 } "
                                "deathdate = { year = 0 month = january day = 0 } ADM = 6 DIP = 5 MIL = 7 "
                                "event2start = 3 scheduled = yes }");

    CHistoricalMonarch next;
    ASSERT_EQ(ReadScriptBlock(next, "historicalmonarch = { name = \"Erik\" MIL = 5 oDIP = 9 DIP = 2 ADM = 1 "
                                    "dormant = yes dateCompleted = { year = 1600 } }"),
              0);
    // An original rating that is not given takes the value of the plain one: oMil follows MIL = 5
    // and oAdm follows ADM = 1. The given oDIP = 9 must survive the DIP = 2 that comes after it.
    // Only oDIP is written, being the one that differs from its plain rating.
    EXPECT_EQ(next.oMil, 5);
    EXPECT_EQ(next.oDip, 9);
    EXPECT_EQ(next.oAdm, 1);
    EXPECT_EQ(next.completedDate.year, 1600);
    EXPECT_TRUE(next.Identifier().IsNull());
    EXPECT_EQ(Written(next), "{ id = { type = 0 id = 0 } name = \"Erik\" category = monarch rank = 100 "
                             "startdate = { year = 0 month = january day = 0 } "
                             "deathdate = { year = 0 month = january day = 0 } ADM = 1 DIP = 2 MIL = 5 "
                             "oDIP = 9 dateCompleted = { year = 1600 month = january day = 0 } dormant = yes }");
    EXPECT_TRUE(platform.Texts().empty());
}

TEST_F(LeaderTest, RefusedFieldsAreReportedAndReadingGoesOn)
{
    struct Case {
        const char* key;
        const char* field;
        Errors errors;
    };
    // The reports are compared to the letter, so the leader's "no left curly" and the monarch's
    // "No left curly" are different texts. A report quotes the field only up to its opening brace,
    // as with title. oMIL is refused here because a plain monarch does not know it; the historical
    // one in the test above does know such keys.
    const Case cases[] = {
        {"historicalleader", "category = queen", {"ERROR : (unknown leader type) 'category = queen'"}},
        {"historicalleader", "deathdate = 1490", {"ERROR : (no left curly) 'deathdate = 1490'"}},
        {"historicalleader", "title = { a = b }", {"ERROR : (Leader : unexpected field) 'title = {'"}},
        {"monarch", "category = privateer", {"ERROR : (unknown leader type) 'category = privateer'"}},
        {"monarch", "scheduled = soon", {"ERROR : (Illegal Arugemnt) 'scheduled = soon'"}},
        {"monarch", "startdate = 1490", {"ERROR : (No left curly) 'startdate = 1490'"}},
        {"monarch", "oMIL = 3", {"ERROR : (Monarch : Unexpected field) 'oMIL = 3'"}},
        {"historicalmonarch", "dateCompleted = 1600", {"ERROR : (No left curly) 'dateCompleted = 1600'"}},
    };
    for (const Case& c : cases) {
        CRecordingPlatform recording;
        // The rank behind the bad field is the probe: it can only become 42 if the reader skipped
        // exactly that field, nested block included.
        const std::string text = std::string(c.key) + " = { " + c.field + " rank = 42 }";
        // A monarch is not read as a CLeader but holds one, so there are two pointers and each
        // case fills just one. The rank check at the end picks the one that is set.
        std::unique_ptr<CLeader> leader;
        std::unique_ptr<CMonarch> monarch;
        bool atEnd = false;
        int result = 0;
        if (std::string(c.key) == "historicalleader") {
            leader = std::make_unique<CHistoricalLeader>();
            result = ReadScriptBlock(*leader, text, &atEnd);
        } else {
            monarch.reset(std::string(c.key) == "monarch" ? new CMonarch : new CHistoricalMonarch);
            result = ReadScriptBlock(*monarch, text, &atEnd);
        }
        EXPECT_EQ(result, 0) << c.field;
        EXPECT_TRUE(atEnd) << c.field;
        EXPECT_EQ(ReportedErrors(recording), c.errors) << c.field;
        EXPECT_EQ(leader ? leader->rank : monarch->leader.rank, 42) << c.field;
    }
}

TEST_F(LeaderTest, TablesKeepTheirRecordsInOrderAndGiveThemToTheCountry)
{
    // Two of the four entries are refused: a key that the table does not take, and a record
    // without a block. Neither may leave a record behind, so the count is 2.
    ASSERT_EQ(ReadScriptBlock(sweden->monarchTable,
                              "monarchtable = { historicalmonarch = { name = \"A\" id = { type = 4712 id = 7 } } "
                              "leader = { name = \"X\" } historicalmonarch = 5 "
                              "historicalmonarch = { name = \"B\" } }"),
              0);
    EXPECT_EQ(ReportedErrors(platform), (Errors{"ERROR : (Monarchtable : Unexpected field) 'leader = {'",
                                                "ERROR : (No left curly) 'historicalmonarch = 5'"}));
    ASSERT_EQ(sweden->monarchTable.Count(), 2);
    // Position 0 means that A is the first record written; B is looked for at the tail below,
    // which together proves the order.
    EXPECT_EQ(Written(sweden->monarchTable).find("{ historicalmonarch = { id = { type = 4712 id = 7 } name = \"A\""),
              0u);
    for (const CHistoricalMonarch* monarch : sweden->monarchTable.records) {
        // The table was given no owner in the text. The records get it from the table, as a
        // pointer and as an id.
        EXPECT_EQ(monarch->leader.owner, sweden);
        EXPECT_EQ(monarch->leader.ownerId, sweden->Id());
    }
    EXPECT_EQ(sweden->monarchTable.records.Tail()->item->leader.name, std::string("B"));

    ASSERT_EQ(ReadScriptBlock(sweden->leaderTable, "leadertable = { historicalleader = { name = \"C\" } "
                                                   "historicalleader = { name = \"D\" } }"),
              0);
    EXPECT_EQ(sweden->leaderTable.Count(), 2);
    EXPECT_EQ(sweden->leaderTable.records.Head()->item->owner, sweden);
    // Position 2 is right after the opening brace and its space, so a leader record comes first in
    // the table.
    EXPECT_EQ(CompactPrint(*CValueRef(sweden->leaderTable.ToTree())).find("historicalleader = { id"), 2u);
}

TEST_F(LeaderTest, DestroyingATableTakesItsRecordsOutOfTheRegistry)
{
    {
        // The inner block ends the table's life before the second lookup, and its records must go
        // with it.
        CLeaderTable table(sweden);
        ASSERT_EQ(ReadScriptBlock(table, "leadertable = { historicalleader = { id = { type = 4712 id = 3 } } }"), 0);
        EXPECT_NE(FindObject(CIdentifier{4712, 3}), nullptr);
    }
    EXPECT_EQ(FindObject(CIdentifier{4712, 3}), nullptr);

    // A second record under an identifier already in use is the database
    // mismatch the user is told of.
    CLeaderTable table(sweden);
    // Id 3 is used again, which works for the first record only because the table above has given
    // it up. The second one clashes, so exactly one message is expected, and the read still
    // returns 0.
    ASSERT_EQ(ReadScriptBlock(table, "leadertable = { historicalleader = { id = { type = 4712 id = 3 } } "
                                     "historicalleader = { id = { type = 4712 id = 3 } } }"),
              0);
    ASSERT_EQ(platform.Texts().size(), 1u);
    EXPECT_NE(platform.Texts()[0].find("Database Mismatch"), std::string::npos);
}

TEST_F(LeaderTest, AbilitiesOfLeadersWhoAreNotHistoricalFollowTheArmyPolicy)
{
    struct Case {
        int offensive, quality;
        int fire, shock, siege;
    };
    // Fire and shock share four points: an offensive slider of 10 gives 1 and 3, a slider of 0
    // gives 3 and 1. Siege is 1 only in the row with 0 and 10. The row 4/9 gives the same as 5/5,
    // so small steps off the middle change nothing.
    const Case cases[] = {
        {5, 5, 2, 2, 0}, {0, 10, 3, 1, 1}, {10, 0, 1, 3, 0}, {4, 9, 2, 2, 0},
    };
    for (const Case& c : cases) {
        sweden->policy.SetSlider(CDomesticPolicy::SLIDER_OFFENSIVE, c.offensive);
        sweden->policy.SetSlider(CDomesticPolicy::SLIDER_QUALITY, c.quality);
        CLeader leader;
        leader.fire = 6;
        // The policy is reached through the owner, so the sliders are set first and the leader
        // joins the country afterwards.
        leader.SetOwner(sweden);
        EXPECT_EQ(leader.GetFire(), c.fire) << c.offensive << "/" << c.quality;
        EXPECT_EQ(leader.GetShock(), c.shock) << c.offensive << "/" << c.quality;
        EXPECT_EQ(leader.GetSiege(), c.siege) << c.offensive << "/" << c.quality;
        EXPECT_EQ(leader.fire, 6); // what is saved stays the file's number
    }
    // A historical leader under the same owner keeps his own number, whatever the sliders of the
    // last case say.
    CHistoricalLeader historical;
    historical.fire = 6;
    historical.SetOwner(sweden);
    EXPECT_EQ(historical.GetFire(), 6);
}

} // namespace
