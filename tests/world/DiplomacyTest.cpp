/*
 * Reads alliances and wars from script text, writes them back, and checks which countries end up
 * hostile to each other. A block goes through ReadScriptBlock into a record, and ToTree with
 * CompactPrint turns the record back into one line to compare. Wars and alliances hang in the
 * lists of the shared Diplomacy() object, while hostility is asked of the countries. Wars loaded
 * from text need DeriveWarRelations before hostility is asked; wars built in memory get it through
 * AddWar. Fixed countries and a fresh identifier registry are set up for each test.
 */
#include "world/Diplomacy.h"

#include "data/CountryTags.h"
#include "script/IdentifierRegistry.h"
#include "script/ListValue.h"
#include "support/ScriptText.h"
#include "world/Country.h"
#include "world/CountryTable.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

int Id(const char* tag)
{
    return TagToCountryId(tag);
}

// Any record with a ToTree will do. The reference holds the tree while it is printed, and the
// result is a single line without the file's indentation.
template <class Record>
std::string Written(const Record& record)
{
    CValueRef tree(record.ToTree());
    return CompactPrint(*tree);
}

class DiplomacyTest : public testing::Test {
protected:
    void SetUp() override
    {
        InitIdentifiers({});
        DestroyCountries();
        // Only these four have a country. Other tags, such as ART and ENG, still give an id but
        // find no country in the table.
        for (const char* tag : {"SWE", "DAN", "NOR", "FRA"})
            CreateCountry(Id(tag));
    }
    void TearDown() override
    {
        // The treaties go before the countries they refer to, and the registry is reset last.
        Diplomacy().Clear();
        DestroyCountries();
        InitIdentifiers({});
    }

    // The first tag must have a country, since the pointer is used unchecked; the second is only
    // passed on as an id.
    static bool Hostile(const char* a, const char* b) { return GetCountry(Id(a))->IsHostileTo(Id(b)); }

    // A war read from its block and put in the list, as loading does.
    CWar* ReadWar(const std::string& block)
    {
        // The war joins the list before it is read, so a broken one is in there too and is left
        // for DeriveWarRelations to drop.
        auto* war = new CWar;
        Diplomacy().wars.Add(war);
        EXPECT_EQ(ReadScriptBlock(*war, "war = { " + block + " }"), 0) << block;
        return war;
    }

    static std::unique_ptr<CAlliance> Side(std::initializer_list<const char*> tags)
    {
        auto side = std::make_unique<CAlliance>();
        side->type = ALLIANCE_WAR_SIDE;
        for (const char* tag : tags)
            side->AddMember(Id(tag));
        return side;
    }

    // Collects what the program reports to the user. A test that wants the reports of one case
    // alone builds another recorder inside its loop and reads that one.
    CRecordingPlatform platform;
};

TEST_F(DiplomacyTest, AlliancesReadAndWriteBack)
{
    struct Case {
        const char* block;
        const char* written;
    };
    // Fields come out in a fixed order, whatever order the block has: the second case gives its
    // expiry date last, yet it is written before the participants. A date with only a year gets
    // january and day 0. The third case gets id 2, not 10: numbers handed out go on from the 1 of
    // the first case, and the 9 read from a block does not move them.
    const Case cases[] = {
        // The start is the scenario's unless the block gives one.
        {"type = dynasticalliance participant = { SWE, DAN }",
         "{ id = { type = 4712 id = 1 } type = dynasticalliance startdate = { year = 1492 month = january day = 1 } "
         "expirydate = { year = 0 month = january day = 0 } participant = { SWE DAN } }"},
        {"id = { type = 4712 id = 9 } type = militaryalliance name = \"League\" participant = { ART NOR } "
         "expirydate = { year = 1510 }",
         "{ id = { type = 4712 id = 9 } type = militaryalliance name = \"League\" "
         "startdate = { year = 1492 month = january day = 1 } expirydate = { year = 1510 month = january day = 0 } "
         "participant = { ART NOR } }"},
        // No type: written as a side of a war.
        {"participant = { FRA }",
         "{ id = { type = 4712 id = 2 } type = war startdate = { year = 1492 month = january day = 1 } "
         "expirydate = { year = 0 month = january day = 0 } participant = { FRA } }"},
    };
    for (const Case& c : cases) {
        CAlliance alliance;
        // Months count from 0, so this is the january of the expected text.
        alliance.Init(CDate(1492, 0, 1));
        EXPECT_EQ(ReadScriptBlock(alliance, std::string("alliance = { ") + c.block + " }"), 0);
        EXPECT_EQ(Written(alliance), c.written) << c.block;
    }
    EXPECT_TRUE(platform.Texts().empty());
}

TEST_F(DiplomacyTest, AMemberListReportsWhatIsNoTagAndReadsOn)
{
    struct Case {
        const char* members;
        int refused;
    };
    // Commas are no members and no errors. In the last case the whole nested block costs one
    // report and the equals sign after it another; the NOR inside the block must not become a
    // member.
    const Case cases[] = {
        {"SWE XYZ DAN", 1},
        {"SWE 5 DAN", 1},
        {"SWE, 5, yes, DAN", 2},
        {"SWE { NOR = { 1 } } = DAN", 2},
    };
    for (const Case& c : cases) {
        CRecordingPlatform recording;
        CAlliance alliance;
        bool atEnd = false;
        EXPECT_EQ(ReadScriptBlock(alliance,
                                  std::string("alliance = { type = annexation participant = { ") + c.members +
                                      " } name = \"x\" }",
                                  &atEnd),
                  0);
        EXPECT_TRUE(atEnd) << c.members;
        // The refused type is reported first because it comes first in the block. It does not stop
        // the reading: the participants and the name behind them still arrive.
        std::vector<std::string> expected{"ERROR : (Illegal AllianceType) 'type = annexation'"};
        expected.insert(expected.end(), c.refused, "ERROR : (Illegal Tag) 'participant = {'");
        EXPECT_EQ(ReportedErrors(recording), expected) << c.members;
        // The text is cut at the participants, so identifier, type and dates play no part here.
        EXPECT_EQ(Written(alliance).substr(Written(alliance).find("participant")), "participant = { SWE DAN } }")
            << c.members;
        EXPECT_STREQ(alliance.name, "x");
        EXPECT_TRUE(alliance.HasMember(Id("DAN")));
    }
    // The list ends with the file.
    CAlliance cut;
    // Running out of text inside the list gives -1, but the members read until then stay.
    EXPECT_EQ(ReadScriptBlock(cut, "alliance = { participant = { SWE 5"), -1);
    EXPECT_TRUE(cut.members.Contains(Id("SWE")));
}

TEST_F(DiplomacyTest, WarScoresKeepLowBitsAndWriteOnlyTheSidesMembers)
{
    CWar* war = ReadWar("attackers = { type = war participant = { SWE NOR } } "
                        "defenders = { type = war participant = { DAN } } "
                        "attackerscore = { SWE = { DAN = 300 NOR = 0 } FRA = { DAN = 9 } } "
                        "defenderscore = { DAN = { SWE = 12 } }");
    // A score keeps its low eight bits: 300 - 256 = 44.
    EXPECT_EQ(war->attackerScore.Score(Id("SWE"), Id("DAN")), 44);
    EXPECT_EQ(war->attackerScore.Score(Id("FRA"), Id("DAN")), 9);
    // FRA's 9 is held in memory, but FRA is no attacker and so gets no row. NOR is one, and gets
    // an empty row.
    EXPECT_EQ(Written(war->attackerScore), "{ SWE = { DAN = 44 } NOR = { } }");
    EXPECT_EQ(Written(war->defenderScore), "{ DAN = { SWE = 12 } }");
    EXPECT_EQ(war->attackerScore.Score(400, 1), 0);
    war->attackerScore.SetScore(400, 1, 5); // outside the table: nothing happens
}

TEST_F(DiplomacyTest, ASecondSideReplacesTheFirstAndAMissingSideIsWrittenEmpty)
{
    CWar* war = ReadWar("attackers = { type = war participant = { FRA } } "
                        "attackers = { type = war participant = { SWE } }");
    ASSERT_NE(war->attackers, nullptr);
    // One member, SWE, shows that the second block replaced the side and did not add to it.
    EXPECT_EQ(war->attackers->members.Count(), 1);
    EXPECT_TRUE(war->attackers->members.Contains(Id("SWE")));
    ASSERT_EQ(platform.Texts().size(), 1u);
    EXPECT_NE(platform.Texts()[0].find("War specified without both attacker and defender"), std::string::npos);
    const std::string written = Written(*war);
    EXPECT_NE(written.find("defenders = { }"), std::string::npos) << written;
    EXPECT_NE(written.find("defenderscore = { }"), std::string::npos) << written;
}

TEST_F(DiplomacyTest, LoadingDropsDefendersWithoutCountryAndBrokenWars)
{
    DestroyCountries();
    CreateCountry(Id("SWE"));
    CreateCountry(Id("DAN"));
    // ENG has no country here, so this war loses its only defender and must go. The third war goes
    // because it has no attackers.
    ReadWar("attackers = { type = war participant = { SWE } } defenders = { type = war participant = { ENG } }");
    CWar* kept = ReadWar("attackers = { type = war participant = { SWE ENG } } "
                         "defenders = { type = war participant = { DAN FRA } }");
    ReadWar("defenders = { type = war participant = { DAN } }");
    // One call does both jobs: it prunes the list and then makes the sides of the remaining wars
    // hostile.
    Diplomacy().DeriveWarRelations();
    ASSERT_EQ(Diplomacy().wars.Count(), 1);
    EXPECT_EQ(Diplomacy().wars.Head()->item, kept);
    EXPECT_EQ(kept->defenders->members.Count(), 1); // FRA has no country
    EXPECT_EQ(kept->attackers->members.Count(), 2); // attackers are not tested
    EXPECT_TRUE(Hostile("SWE", "DAN"));
    EXPECT_TRUE(Hostile("DAN", "SWE"));
}

TEST_F(DiplomacyTest, HostilityFollowsTheWarsInMemory)
{
    auto* war = new CWar;
    war->SetAttackers(Side({"SWE", "NOR"}));
    war->SetDefenders(Side({"DAN"}));
    // AddWar is enough to make the sides hostile; DeriveWarRelations is not called here.
    Diplomacy().AddWar(war);
    EXPECT_TRUE(Hostile("SWE", "DAN"));
    EXPECT_TRUE(Hostile("DAN", "NOR"));
    EXPECT_FALSE(Hostile("SWE", "NOR"));

    // NOR leaves: the war goes on without it.
    Diplomacy().RemoveCountry(Id("NOR"));
    EXPECT_FALSE(Hostile("DAN", "NOR"));
    EXPECT_TRUE(Hostile("SWE", "DAN"));

    Diplomacy().RemoveWar(war);
    EXPECT_FALSE(Hostile("SWE", "DAN"));
    EXPECT_FALSE(Hostile("DAN", "SWE"));
}

TEST_F(DiplomacyTest, ACountryLeavingEndsTreatiesAndWarsItHeldUp)
{
    // The marriage has two members and ends when one leaves, for one country is no treaty. The
    // league of three goes on with two.
    auto* pair = new CAlliance;
    pair->type = ALLIANCE_MARRIAGE;
    pair->AddMember(Id("SWE"));
    pair->AddMember(Id("DAN"));
    auto* league = new CAlliance;
    league->type = ALLIANCE_MILITARY;
    for (const char* tag : {"SWE", "DAN", "NOR"})
        league->AddMember(Id(tag));
    Diplomacy().AddAlliance(pair);
    Diplomacy().AddAlliance(league);
    auto* war = new CWar;
    // DAN is the only attacker, so its leaving empties a side and ends the war, and FRA's
    // hostility with it.
    war->SetAttackers(Side({"DAN"}));
    war->SetDefenders(Side({"FRA"}));
    Diplomacy().AddWar(war);

    Diplomacy().RemoveCountry(Id("DAN"));
    ASSERT_EQ(Diplomacy().alliances.Count(), 1);
    EXPECT_EQ(Diplomacy().alliances.Head()->item, league);
    EXPECT_FALSE(league->members.Contains(Id("DAN")));
    EXPECT_TRUE(Diplomacy().wars.IsEmpty());
    EXPECT_FALSE(Hostile("FRA", "DAN"));
}

} // namespace
