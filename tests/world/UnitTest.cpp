/*
 * Checks armies and fleets: how they are read from script blocks and written back, and how they
 * stay linked to their country, leaders, carrying fleet and identifiers. The fixture gives each
 * test empty registries, fresh provinces, two countries and a fixed scenario start. ReadUnit puts
 * a new unit into its country's list before reading, so the country destroys it and tests don't
 * delete such units themselves. Reading comes first, then the tests turn to leaders changing
 * units, the order of destruction, and the creating, moving and renaming done through the country.
 */
#include "world/Unit.h"

#include "data/CountryTags.h"
#include "script/IdentifierRegistry.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "support/PrintValue.h"
#include "support/ScriptText.h"
#include "world/Army.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Fleet.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "world/ScenarioStartDate.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Errors = std::vector<std::string>;

// Months and days count from zero in a CDate, so month 0 and day 0 are the first of January.
CDate TestStartDate()
{
    return CDate(1492, 0, 0); // 1 January 1492
}

std::vector<int> Items(const CObjectList<int>& list)
{
    std::vector<int> items;
    for (int item : list)
        items.push_back(item);
    return items;
}

// The reference holds the tree while it is printed. The compact form is one line without the
// file's indentation, which lets the tests compare or search it as a plain string.
std::string Written(const CUnit& unit)
{
    CValueRef tree(unit.ToTree());
    return CompactPrint(*tree);
}

const char* const kNullDate = "date = { year = 0 month = january day = 0 }";

// Units of two countries, with fresh registries and provinces and a
// scenario that starts on 1 January 1492.
class UnitTest : public testing::Test {
protected:
    // The registries are emptied before the countries are created, so that generated identifiers
    // start from 1 in each test. The old start date lookup has to be fetched before it is
    // replaced, or TearDown could not put it back.
    void SetUp() override
    {
        InitIdentifiers({});
        DestroyCountries();
        ResetAllProvinces();
        previousLookup = CurrentStartDateLookup();
        SetStartDateLookup(TestStartDate);
        sweden = CreateCountry(TagToCountryId("SWE"));
        denmark = CreateCountry(TagToCountryId("DAN"));
    }
    void TearDown() override
    {
        // This destroys the units and leaders the test left behind. The registries, provinces and
        // start date lookup are shared by the whole program, so they are put back too and don't
        // leak into other tests.
        DestroyCountries();
        ResetAllProvinces();
        SetStartDateLookup(previousLookup);
        InitIdentifiers({});
    }

    // Reads "landunit = { ... }" or "navalunit = { ... }" into a new unit of
    // the country, which keeps it among its active units.
    template <class Unit>
    Unit* ReadUnit(CCountry* country, const std::string& text, bool* atEnd = nullptr)
    {
        // The country owns the unit from the next line on. Adding it before the read means it is
        // also cleaned up when the read fails, as EXPECT_EQ does not stop the test.
        auto* unit = new Unit(*country);
        country->units.Add(unit);
        EXPECT_EQ(ReadScriptBlock(*unit, text, atEnd), 0) << text;
        return unit;
    }

    // As a member it exists before SetUp runs and records for the whole test. A test that needs
    // the messages of one case alone constructs another recorder locally.
    CRecordingPlatform platform;
    StartDateLookup previousLookup = nullptr;
    CCountry* sweden = nullptr;
    CCountry* denmark = nullptr;
};

TEST_F(UnitTest, AnArmyIsWrittenInTheFileLayout)
{
    // The block uses long and short keys, puts the name before the identifier and has a comma in
    // the path. None of this survives in the output, which has a fixed order, short keys and plain
    // spaces.
    CArmy* army = ReadUnit<CArmy>(
        sweden, "landunit = { id = { type = 4712 id = 30 } name = \"Northern Host\" location = 112 "
                "date = { year = 1490 month = may day = 3 } morale = 0.75 infantry = 5000 cav = 1200.5 "
                "artillery = 10 leader = { name = \"Erik\" id = { type = 4712 id = 31 } rank = 3 } "
                "historicalleader = { name = \"Karl\" id = { type = 4712 id = 32 } rank = 1 fire = 2 } "
                "movement = { 112, 113 114 } movetime = 45 }");
    EXPECT_TRUE(platform.Texts().empty());
    // As a country block holds it; the rank-1 leader commands and comes first.
    EXPECT_EQ(PrintField(KW_landunit, army->ToTree(), 2),
              "landunit = { \r\n"
              "            id = { type = 4712 id = 30 } \r\n"
              "            name = \"Northern Host\" \r\n"
              "            location = 112 \r\n"
              "            date = { year = 1490 month = may day = 3 } \r\n"
              "            development = no \r\n"
              "            morale = 0.750 \r\n"
              "            historicalleader = { id = { type = 4712 id = 32 } name = \"Karl\" category = general "
              "rank = 1 fire = 2 startdate = { year = 0 month = january day = 0 } "
              "deathdate = { year = 0 month = january day = 0 } } \r\n"
              "            leader = { id = { type = 4712 id = 31 } name = \"Erik\" category = general rank = 3 "
              "startdate = { year = 0 month = january day = 0 } deathdate = { year = 0 month = january day = 0 } } \r\n"
              "            movement = { 112 113 114 } \r\n"
              "            movetime = 45 \r\n"
              "            inf = 5000.000 \r\n"
              "            cav = 1200.500 \r\n"
              "            art = 10.000 \r\n"
              "            } ");
    EXPECT_EQ(army->GetCommander()->name, std::string("Karl"));
}

// Besides the written text, each unit must be found under its identifier, whether that was read or
// generated. The cases mix in keys that belong to the other kind of unit, or to none, and expect
// them to pass without a message.
TEST_F(UnitTest, UnitsReadTheirFieldsAndWriteThemBack)
{
    struct Case {
        bool fleet;
        const char* block;
        const char* written;
    };
    // "infantry = x" comes after "inf = 1" and leaves the 1 standing, as a word is no number. A
    // port date with only a year is filled up with january and day 0.
    const Case cases[] = {
        // A block without identifier takes a generated one. A unit that
        // stands nowhere is written without location (0 would be refused).
        {false, "name = \"X\" infantry = 5000 location = 112",
         "{ id = { type = 4712 id = 1 } name = \"X\" location = 112 date = { year = 0 month = january day = 0 } "
         "development = no morale = 0.000 inf = 5000.000 cav = 0.000 art = 0.000 }"},
        // Short and long keys; retreat is never read; patrol is no army's.
        {false,
         "inf = 1 cavalry = 2 art = 3 development = yes morale = 0.5 retreat = yes patrol = yes "
         "misspelt = { a = { b = c } } infantry = x",
         "{ id = { type = 4712 id = 1 } name = \"\" date = { year = 0 month = january day = 0 } "
         "development = yes morale = 0.500 inf = 1.000 cav = 2.000 art = 3.000 }"},
        {true,
         "id = { type = 4712 id = 8 } warships = 4 galleys = 2.5 transports = 1 patrol = yes retreat = yes "
         "port = { year = 1500 } development = no location = 900",
         "{ id = { type = 4712 id = 8 } name = \"\" location = 900 date = { year = 0 month = january day = 0 } "
         "development = no morale = 0.000 warships = 4.000 galleys = 2.500 transports = 1.000 patrol = yes "
         "port = { year = 1500 month = january day = 0 } }"},
        {true, "patrol = no",
         "{ id = { type = 4712 id = 1 } name = \"\" date = { year = 0 month = january day = 0 } "
         "development = no morale = 0.000 warships = 0.000 galleys = 0.000 transports = 0.000 patrol = no }"},
    };
    // The units stay alive in the country after the loop, so the port dates of the two fleets can
    // still be checked at the end.
    std::vector<CUnit*> read;
    for (const Case& c : cases) {
        // Starting the identifiers anew for each case makes the first generated one 4712/1 each
        // time, whatever the cases before it used up.
        InitIdentifiers({});
        bool atEnd = false;
        const std::string text = std::string(c.fleet ? "navalunit" : "landunit") + " = { " + c.block + " }";
        // The cast gives both branches a common type, as a fleet pointer and an army pointer have
        // none of their own to choose.
        CUnit* unit = c.fleet ? static_cast<CUnit*>(ReadUnit<CFleet>(sweden, text, &atEnd))
                              : ReadUnit<CArmy>(sweden, text, &atEnd);
        EXPECT_TRUE(atEnd) << c.block;
        EXPECT_EQ(Written(*unit), c.written) << c.block;
        EXPECT_EQ(FindTracked(unit->identifier), unit) << c.block;
        read.push_back(unit);
    }
    EXPECT_TRUE(platform.Texts().empty());
    // A fleet whose block gives no port date is in port from the start, which
    // is not written.
    EXPECT_EQ(read[2]->AsFleet()->portDate, CDate(1500, 0, 0));
    EXPECT_EQ(read[3]->AsFleet()->portDate, TestStartDate());
}

// A carried army is in two lists at once: the fleet's carriedArmies and the units of the country.
// It is written only inside its fleet's block here, and reading that block has to restore both
// links.
TEST_F(UnitTest, AFleetCarriesItsArmiesAndReadsBackTheSame)
{
    CFleet* fleet =
        ReadUnit<CFleet>(sweden, "navalunit = { name = \"Fleet\" location = 900 transports = 3 "
                                 "landunit = { name = \"Aboard\" infantry = 100 location = 900 } "
                                 "landunit = { name = \"Second\" cav = 5 development = yes location = 901 } }");
    ASSERT_EQ(fleet->carriedArmies.Count(), 2);
    for (CArmy* army : fleet->carriedArmies) {
        EXPECT_EQ(army->carrier, fleet);
        EXPECT_TRUE(sweden->units.Contains(army));
    }
    // The fleet and its two armies.
    EXPECT_EQ(sweden->units.Count(), 3);
    const std::string written = Written(*fleet);
    // The armies have the ids 1 and 2, so a fleet without an identifier of its own does not take
    // one before the armies inside its block have theirs.
    EXPECT_NE(written.find("patrol = no landunit = { id = { type = 4712 id = 1 } name = \"Aboard\" location = 900 "),
              std::string::npos);
    // This army keeps its own location of 901 although the fleet is at 900: being carried does not
    // override what the block says.
    EXPECT_NE(written.find("landunit = { id = { type = 4712 id = 2 } name = \"Second\" location = 901 "
                           "date = { year = 0 month = january day = 0 } development = yes "),
              std::string::npos);

    // The written block, read again for another country.
    CFleet* copy = ReadUnit<CFleet>(denmark, "navalunit = " + written);
    // The text holds identifiers that the first fleet and its armies still use. They are taken as
    // read, without a message and without new numbers, or the two texts would differ.
    EXPECT_EQ(Written(*copy), written);
    ASSERT_EQ(copy->carriedArmies.Count(), 2);
    EXPECT_EQ(denmark->units.Count(), 3);
    EXPECT_TRUE(denmark->units.Contains(copy->carriedArmies.Head()->item));
    EXPECT_TRUE(platform.Texts().empty());
}

// A movetime is a number of days that is turned into an arrival date from the scenario's start,
// and turned back into days for writing.
TEST_F(UnitTest, TheTravelTimeCountsFromTheScenarioStart)
{
    CArmy* army = ReadUnit<CArmy>(sweden, "landunit = { movetime = 45 }");
    EXPECT_EQ(army->departureDate, TestStartDate());
    // Months have 30 days in this calendar: 45 days are one month and 15 days, which leads from 1
    // January to month 1, day 15, counted from zero.
    EXPECT_EQ(army->arrivalDate, CDate(1492, 1, 15)); // 16 February
    EXPECT_EQ(Written(*army).find("move"), std::string::npos); // no path to write

    struct Case {
        const char* fields;
        const char* written; // what follows "morale = 0.000"
    };
    // A negative travel time comes back unchanged, and the path may stand before or after it in
    // the block. Each expected text ends with "inf", the field that follows, which proves that
    // nothing else was written in between.
    const Case cases[] = {
        {"movement = { 5 6 } movetime = 45", "movement = { 5 6 } movetime = 45 inf"},
        {"movetime = -30 movement = { 7 }", "movement = { 7 } movetime = -30 inf"},
        // A path without travel time gets none.
        {"movement = { 5 6 }", "movement = { 5 6 } inf"},
    };
    for (const Case& c : cases) {
        CArmy* moving = ReadUnit<CArmy>(sweden, std::string("landunit = { ") + c.fields + " }");
        const std::string written = Written(*moving);
        // "morale = 0.000 " is 15 characters long, so the comparison starts right behind it and
        // covers just as many characters as the expected text.
        EXPECT_EQ(written.substr(written.find("morale = 0.000 ") + 15, std::string(c.written).size()), c.written)
            << c.fields;
    }
    EXPECT_TRUE(platform.Texts().empty());
}

// Each field under test is followed by "morale = 2". Finding that morale afterwards shows that the
// reader skipped the bad field completely and nothing more.
TEST_F(UnitTest, RefusedFieldsAreReportedAndReadingGoesOn)
{
    struct Case {
        bool fleet;
        const char* field;
        Errors errors;
        std::vector<int> path;
    };
    // In "movement = { 3 1615 0 4 }" two ids are bad, but the list gives a single message and
    // keeps 3 and 4. In the broken list the word x ends the reading of the path, so the 4 behind
    // it is lost while the unit's next field is still read.
    const Case cases[] = {
        {false, "development = maybe", {"ERROR : (Illegal Argument) 'development = maybe'"}, {}},
        {false, "leader = 5", {"ERROR : (No left curly) 'leader = 5'"}, {}},
        {false, "historicalleader = x", {"ERROR : (No left curly) 'historicalleader = x'"}, {}},
        {true, "landunit = 7", {"ERROR : (No left curly) 'landunit = 7'"}, {}},
        {false, "date = 1490", {"ERROR : (No left curly) 'date = 1490'"}, {}},
        {true, "port = 1490", {"ERROR : (No left curly) 'port = 1490'"}, {}},
        {false, "movement = 5", {"ERROR : (No left curly) 'movement = 5'"}, {}},
        {false, "location = 0", {"ERROR : (illegal province id) 'location = 0'"}, {}},
        {false, "location = 1615", {"ERROR : (illegal province id) 'location = 1615'"}, {}},
        {false, "location = -4", {"ERROR : (illegal province id) 'location = -4'"}, {}},
        {false, "movement = { 3 1615 0 4 }", {"ERROR : (illegal province id) 'movement = {'"}, {3, 4}},
        // A broken list keeps what came before the break, without a message.
        {false, "movement = { 3 x 4 { 5 } }", {}, {3}},
        {false, "leader = { name = \"A\" title = { 3 } }", {"ERROR : (Leader : unexpected field) 'title = {'"}, {}},
        // A travel time beyond the calendar is held to it.
        {false, "movetime = 99999999999", {}, {}},
        // Unknown keys, of either kind of unit, pass without a message.
        {false, "warships = 5 misspelt = { x = { y = 1 } }", {}, {}},
        {true, "infantry = 5 inf = { 1 }", {}, {}},
    };
    for (const Case& c : cases) {
        // Recording per case keeps the errors apart. The recorder of the fixture would collect
        // those of all cases together.
        CRecordingPlatform recording;
        bool atEnd = false;
        const std::string text =
            std::string(c.fleet ? "navalunit" : "landunit") + " = { " + c.field + " morale = 2 }";
        CUnit* unit = c.fleet ? static_cast<CUnit*>(ReadUnit<CFleet>(sweden, text, &atEnd))
                              : ReadUnit<CArmy>(sweden, text, &atEnd);
        EXPECT_TRUE(atEnd) << c.field;
        EXPECT_EQ(ReportedErrors(recording), c.errors) << c.field;
        EXPECT_EQ(unit->morale, 2.0f) << c.field;
        // No case holds a valid location, so anything but 0 would mean that a refused id had been
        // stored.
        EXPECT_EQ(unit->Location(), 0) << c.field;
        EXPECT_EQ(Items(unit->path), c.path) << c.field;
        EXPECT_FALSE(unit->inDevelopment) << c.field;
    }
    // Only the leader that came as a block was created.
    int leaders = 0;
    for (const CUnit* unit : sweden->units)
        leaders += unit->leaders.Count();
    // It is the leader named "A": the unexpected title inside his block is reported but does not
    // cost him his place.
    EXPECT_EQ(leaders, 1);
    // One unit per case. A fleet that had made an army out of "landunit = 7" would raise the
    // count.
    EXPECT_EQ(sweden->units.Count(), static_cast<int>(std::size(cases))); // no carried army either
}

// The unit's leaders are kept sorted by rank with the commander at the head, so attaching a leader
// also decides who commands. A unit without leaders answers with its own default leader, and
// callers get a pointer in either case.
TEST_F(UnitTest, CommanderIsTheLeaderOfTheSmallestRank)
{
    CArmy* army = ReadUnit<CArmy>(sweden, "landunit = { }");
    EXPECT_EQ(army->GetCommander(), &army->defaultLeader);
    EXPECT_EQ(army->defaultLeader.owner, sweden);

    // These leaders come from the country's leader table and not from a unit's block, so SetLeader
    // has to find them by identifier.
    ASSERT_EQ(ReadScriptBlock(sweden->leaderTable,
                              "leadertable = { "
                              "historicalleader = { name = \"A\" id = { type = 4712 id = 60 } rank = 2 } "
                              "historicalleader = { name = \"B\" id = { type = 4712 id = 61 } rank = 2 } "
                              "historicalleader = { name = \"C\" id = { type = 4712 id = 62 } rank = 1 } }"),
              0);
    std::vector<std::string> order;
    // Builds the list anew at each call and returns a copy, so it shows the leaders as they are at
    // that moment.
    auto names = [&order, army] {
        order.clear();
        for (const CLeader* leader : army->leaders)
            order.push_back(leader->name);
        return order;
    };
    EXPECT_TRUE(army->SetLeader({4712, 61}));
    EXPECT_TRUE(army->SetLeader({4712, 60}));
    // B and A both have rank 2. B was attached first and stays in front: a newcomer goes behind
    // leaders of equal rank.
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A"})); // the first on ties
    EXPECT_TRUE(army->SetLeader({4712, 62}));
    // Attaching the same leader twice succeeds but must not list him twice.
    EXPECT_TRUE(army->SetLeader({4712, 62}));
    EXPECT_EQ(names(), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(army->GetCommander()->name, std::string("C"));
    // Nothing, or something that is no leader.
    EXPECT_FALSE(army->SetLeader({4712, 99}));
    // An identifier of the province type cannot name a leader, so the call fails and the list
    // stays as it was.
    EXPECT_FALSE(army->SetLeader({kProvinceIdentifierType, 5}));
    EXPECT_EQ(army->leaders.Count(), 3);

    // A leader joins the unit's country and leaves any other unit.
    CLeader* c = army->leaders.Head()->item;
    EXPECT_EQ(c->assignedUnit, army);
    CFleet* fleet = ReadUnit<CFleet>(denmark, "navalunit = { }");
    // The fleet belongs to the other country, so a single call has to change three things: the
    // leader leaves the army's list, points at the fleet, and gets Denmark as his owner.
    EXPECT_TRUE(fleet->SetLeader({4712, 62}));
    EXPECT_EQ(c->assignedUnit, fleet);
    EXPECT_EQ(c->owner, denmark);
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A"}));
}

// Who destroys a leader depends on where he was read. One from a unit's block goes down with the
// unit that has him at the time, while one from the leader table belongs to the table and is only
// detached.
TEST_F(UnitTest, AUnitDestroysTheLeadersReadForItAndUnlinksTheOthers)
{
    ASSERT_EQ(ReadScriptBlock(sweden->leaderTable,
                              "leadertable = { historicalleader = { id = { type = 4712 id = 60 } } }"),
              0);
    CHistoricalLeader* tableLeader = sweden->leaderTable.records.Head()->item;
    CArmy* army = ReadUnit<CArmy>(sweden, "landunit = { leader = { id = { type = 4712 id = 50 } rank = 2 } "
                                          "historicalleader = { id = { type = 4712 id = 51 } } }");
    ASSERT_EQ(army->leaders.Count(), 2);
    // FindObject returns a more general pointer, so the cast also proves that the object found is
    // a leader.
    auto* read = dynamic_cast<CLeader*>(FindObject({4712, 51}));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsHistorical());
    EXPECT_TRUE(read->scheduled);
    EXPECT_EQ(read->assignedUnit, army);
    EXPECT_EQ(read->owner, sweden);
    // The army now has two leaders read in its own block and one borrowed from the table, which
    // its deletion must treat differently.
    ASSERT_TRUE(army->SetLeader({4712, 60}));

    // A leader read for one unit and handed to another goes with it.
    CFleet* fleet = ReadUnit<CFleet>(sweden, "navalunit = { leader = { id = { type = 4712 id = 70 } } }");
    CArmy* other = ReadUnit<CArmy>(sweden, "landunit = { }");
    // Handing over leader 70 also hands over the duty to destroy him. If it stayed with the fleet,
    // deleting the fleet would leave the other army with a dangling pointer.
    ASSERT_TRUE(other->SetLeader({4712, 70}));
    EXPECT_TRUE(fleet->leaders.IsEmpty());

    EXPECT_TRUE(sweden->DeleteUnit(army->identifier));
    EXPECT_EQ(FindObject({4712, 50}), nullptr);
    EXPECT_EQ(FindObject({4712, 51}), nullptr);
    EXPECT_EQ(FindObject({4712, 60}), tableLeader);
    // The link back to the deleted army must be cleared, or the surviving leader would point at
    // freed memory.
    EXPECT_EQ(tableLeader->assignedUnit, nullptr);

    EXPECT_TRUE(sweden->DeleteUnit(fleet));
    // The fleet he was read for is gone, but he lives on with the army that took him and is
    // destroyed with it below.
    EXPECT_NE(FindObject({4712, 70}), nullptr);
    EXPECT_TRUE(sweden->DeleteUnit(other));
    EXPECT_EQ(FindObject({4712, 70}), nullptr);

    // A leader destroyed elsewhere leaves the unit it was attached to.
    CArmy* last = ReadUnit<CArmy>(sweden, "landunit = { }");
    ASSERT_TRUE(last->SetLeader({4712, 60}));
    // The opposite direction: the table destroys a leader who is still attached. The unit must
    // drop him from its list, and its default leader takes command again. The tableLeader pointer
    // is invalid from here on.
    sweden->leaderTable.records.RemoveAndDelete(tableLeader);
    EXPECT_TRUE(last->leaders.IsEmpty());
    EXPECT_EQ(last->GetCommander(), &last->defaultLeader);
}

// A country that goes (cleared or dropped) takes its units, their leaders
// and its leader table along, whatever points at what.
TEST_F(UnitTest, ACountryGoesWithItsUnitsAndTheirLeaders)
{
    // The text mixes the difficult cases: a table leader, an army with its own leader, and a fleet
    // carrying an army with another leader.
    ASSERT_EQ(ReadScriptBlock(*sweden, "tag = SWE leadertable = { historicalleader = { id = { type = 4712 id = 60 } } } "
                                       "landunit = { id = { type = 7 id = 1 } leader = { id = { type = 4712 id = 61 } } } "
                                       "navalunit = { id = { type = 7 id = 2 } "
                                       "landunit = { id = { type = 7 id = 3 } leader = { id = { type = 4712 id = 62 } } } } }"),
              0);
    CUnit* army = sweden->units.Head()->item;
    // The table leader is now reachable from both the table and the army, and both are destroyed
    // with the country. Neither may delete him a second time or touch him once he is gone.
    ASSERT_TRUE(army->SetLeader({4712, 60}));
    ASSERT_EQ(sweden->units.Count(), 3);
    DestroyCountries();
    for (const CIdentifier& gone : {CIdentifier{4712, 60}, CIdentifier{4712, 61}, CIdentifier{4712, 62}})
        EXPECT_EQ(FindObject(gone), nullptr) << gone.id;
    EXPECT_EQ(RegistryB()->EntryCount(), 0);
    // The country no longer exists, so the pointer is cleared. TearDown calls DestroyCountries
    // again, which must therefore cope with having nothing left to destroy.
    sweden = nullptr;
}

TEST_F(UnitTest, DeletingAFleetTakesItsCarriedArmiesAlong)
{
    CFleet* fleet = ReadUnit<CFleet>(sweden, "navalunit = { landunit = { name = \"A\" } landunit = { name = \"B\" } }");
    CArmy* ashore = sweden->CreateArmy(112);
    CFleet* other = ReadUnit<CFleet>(sweden, "navalunit = { landunit = { name = \"C\" } }");
    // This army is put only into the list of units in development, so it does not count among the
    // six active units below, yet DeleteUnit must find it too.
    auto* raised = new CArmy(*sweden);
    sweden->unitsInDevelopment.Add(raised);
    raised->SetIdentifier(NewIdentifier());
    // The identifiers are copied before the deletion, because the fleet and its armies can't be
    // asked for them afterwards.
    std::vector<CIdentifier> gone{fleet->identifier};
    for (const CArmy* army : fleet->carriedArmies)
        gone.push_back(army->identifier);
    // The first fleet with A and B, the army ashore, and the second fleet with C.
    ASSERT_EQ(sweden->units.Count(), 6);

    EXPECT_TRUE(sweden->DeleteUnit(fleet->identifier));
    // Deleting the fleet takes A and B with it, three units in all, and leaves the army ashore,
    // the other fleet and C.
    EXPECT_EQ(sweden->units.Count(), 3);
    for (const CIdentifier& identifier : gone) {
        EXPECT_EQ(FindTracked(identifier), nullptr);
        // A second deletion finds nothing under the identifier and returns false.
        EXPECT_FALSE(sweden->DeleteUnit(identifier));
    }
    EXPECT_TRUE(sweden->units.Contains(ashore));

    // An army leaves the fleet that carries it.
    EXPECT_TRUE(sweden->DeleteUnit(other->carriedArmies.Head()->item->identifier));
    EXPECT_TRUE(other->carriedArmies.IsEmpty());
    EXPECT_EQ(sweden->units.Count(), 2);

    EXPECT_TRUE(sweden->DeleteUnit(raised->identifier));
    EXPECT_TRUE(sweden->unitsInDevelopment.IsEmpty());

    // Only the country's own units.
    CArmy* danish = denmark->CreateArmy(5);
    // The army exists and is tracked, but belongs to the other country, so the call must fail and
    // leave it alone. An empty identifier matches no unit either.
    EXPECT_FALSE(sweden->DeleteUnit(danish->identifier));
    EXPECT_FALSE(sweden->DeleteUnit(CIdentifier{}));
    EXPECT_EQ(FindTracked(danish->identifier), danish);
}

TEST_F(UnitTest, ACarriedArmyOutlivesNoFleetAndNoFleetOutlivesIt)
{
    // Whatever order the country destroys its units in.
    for (bool fleetFirst : {false, true}) {
        // These two are not added to the country's units, so the test has to delete them itself
        // and can choose the order.
        CFleet* fleet = new CFleet(*sweden);
        CArmy* army = new CArmy(*sweden);
        fleet->AddCarriedArmy(army);
        if (fleetFirst) {
            delete fleet;
            // The fleet's destructor clears the link in the armies it carried and does not destroy
            // them. Deleting the army on the next line would otherwise be a second deletion.
            EXPECT_EQ(army->carrier, nullptr);
            delete army;
        } else {
            delete army;
            // In this order the army takes itself out of the fleet's list, so the fleet has no
            // dead entry to visit when it goes.
            EXPECT_TRUE(fleet->carriedArmies.IsEmpty());
            delete fleet;
        }
    }
    // An army changes fleets.
    CFleet* first = ReadUnit<CFleet>(sweden, "navalunit = { landunit = { } }");
    CFleet* second = ReadUnit<CFleet>(sweden, "navalunit = { }");
    CArmy* army = first->carriedArmies.Head()->item;
    // Adding the army to a new fleet takes it off the old one first, so it is never listed by two
    // carriers.
    second->AddCarriedArmy(army);
    EXPECT_TRUE(first->carriedArmies.IsEmpty());
    EXPECT_EQ(army->carrier, second);
}

// GetFire and GetShock look at the leader's category, at whether he commands his unit, and at the
// continent of the province where the unit stands. The stored values are left alone, and only what
// the two getters return drops to 0.
TEST_F(UnitTest, AConquistadorHasNoFireOrShockInEurope)
{
    // Continent 2 is the one where the rule applies, 3 is any other. The fixture resets the
    // provinces, so these settings do not outlast the test.
    GetProvince(10)->continent = 2;
    GetProvince(11)->continent = 3;
    struct Case {
        const char* leaders;
        int province;
        int fire;
        int shock;
    };
    const Case cases[] = {
        {"historicalleader = { category = conquistador fire = 4 shock = 3 siege = 2 }", 10, 0, 0},
        {"historicalleader = { category = conquistador fire = 4 shock = 3 siege = 2 }", 11, 4, 3},
        {"historicalleader = { category = general fire = 4 shock = 3 siege = 2 }", 10, 4, 3},
        // Under the command of another leader he keeps them.
        {"historicalleader = { category = conquistador fire = 4 shock = 3 siege = 2 rank = 5 } "
         "historicalleader = { rank = 1 }",
         10, 4, 3},
    };
    for (const Case& c : cases) {
        CArmy* army = ReadUnit<CArmy>(sweden, std::string("landunit = { location = ") +
                                                  std::to_string(c.province) + " " + c.leaders + " }");
        const CLeader* leader = nullptr;
        for (const CLeader* each : army->leaders) {
            // The search goes by the stored fire value, as GetFire would already give 0 for a
            // conquistador in Europe. The rank 1 leader of the last case has no fire and is passed
            // over.
            if (each->fire == 4)
                leader = each;
        }
        ASSERT_NE(leader, nullptr) << c.leaders;
        EXPECT_EQ(leader->GetFire(), c.fire) << c.leaders << " in " << c.province;
        EXPECT_EQ(leader->GetShock(), c.shock) << c.leaders << " in " << c.province;
        // Siege stays at 2 in every case, as the rule covers only fire and shock.
        EXPECT_EQ(leader->GetSiege(), 2) << c.leaders << " in " << c.province;
    }
    // The rule follows the unit.
    CArmy* army = sweden->units.Head()->item->AsArmy();
    // This is the army of the first case, whose conquistador had a fire of 0 in province 10.
    // Nothing is recalculated on the move: the getter asks for the unit's province at each call.
    ASSERT_TRUE(sweden->MoveUnit(army, 11));
    EXPECT_EQ(army->GetCommander()->GetFire(), 4);
    // Nor is a leader without unit concerned.
    CHistoricalLeader alone;
    alone.category = LEADER_CONQUISTADOR;
    alone.fire = 4;
    EXPECT_EQ(alone.GetFire(), 4);
}

// A file may hold units of the page's own identifier types, which the
// generator does not know: a new unit passes over every id in use.
TEST_F(UnitTest, APageUnitNeverTakesAnIdentifierInUse)
{
    // The page numbers its units under a type of their own for each country, the base plus the
    // country id.
    const auto type = static_cast<std::uint16_t>(CUnit::kPageIdentifierTypeBase + sweden->Id());
    CArmy* first = sweden->CreateArmy(112);
    ASSERT_EQ(first->identifier, (CIdentifier{type, 1}));
    // The army moves from id 1 to id 2 without the generator being told, which is the number it
    // would hand out next.
    first->SetIdentifier(CIdentifier{type, 2}); // as a file could have it
    CArmy* second = sweden->CreateArmy(112);
    // Id 2 is taken, so the generator goes on to 3. Handing out 2 again would make two units
    // answer to one identifier.
    EXPECT_EQ(second->identifier, (CIdentifier{type, 3}));
    EXPECT_EQ(FindTracked(CIdentifier{type, 2}), first);
}

// A move on the units page changes the moved unit's location only: an army
// aboard stays aboard (and is written inside its fleet), and a fleet leaves
// its armies' locations as they are.
TEST_F(UnitTest, AMoveChangesOnlyTheMovedUnitsLocation)
{
    CFleet* fleet = sweden->CreateFleet(900);
    CArmy* aboard = sweden->CreateArmy(900);
    CArmy* other = sweden->CreateArmy(900);
    fleet->AddCarriedArmy(aboard);
    fleet->AddCarriedArmy(other);
    ASSERT_TRUE(sweden->MoveUnit(fleet, 901));
    EXPECT_EQ(fleet->Location(), 901);
    EXPECT_EQ(aboard->Location(), 900);
    EXPECT_EQ(other->Location(), 900);
    // Moving a carried army to another province does not put it ashore: its carrier and the
    // fleet's list both stay as they are.
    ASSERT_TRUE(sweden->MoveUnit(other, 112));
    EXPECT_EQ(other->Location(), 112);
    EXPECT_EQ(other->carrier, fleet);
    EXPECT_TRUE(fleet->carriedArmies.Contains(other));
    // The fleet is at 901 and the first army at 900, so 112 in the fleet's text can only come from
    // the moved army's block inside it.
    EXPECT_NE(Written(*fleet).find("location = 112"), std::string::npos); // still written inside the fleet
}

// Units made on the page start with a default name and a morale of 0.5, unlike a unit read from a
// block without morale, which has 0.
TEST_F(UnitTest, ThePageCreatesMovesAndRenamesUnits)
{
    CArmy* army = sweden->CreateArmy(112);
    ASSERT_NE(army, nullptr);
    EXPECT_STREQ(army->name, "New Army");
    EXPECT_EQ(army->Location(), 112);
    EXPECT_EQ(army->identifier.type, CUnit::kPageIdentifierTypeBase + sweden->Id());
    EXPECT_EQ(FindTracked(army->identifier), army);
    EXPECT_TRUE(sweden->units.Contains(army));
    // The type is spelled out as 10000 plus the country id, so a change of the constant, which
    // would change the identifiers in files, makes this test fail.
    EXPECT_EQ(Written(*army), "{ id = { type = " + std::to_string(10000 + sweden->Id()) +
                                  " id = 1 } name = \"New Army\" location = 112 " + kNullDate +
                                  " development = no morale = 0.500 inf = 0.000 cav = 0.000 art = 0.000 }");

    CFleet* fleet = sweden->CreateFleet(900);
    ASSERT_NE(fleet, nullptr);
    EXPECT_STREQ(fleet->name, "New Fleet");
    // Armies and fleets of a country share one sequence of ids, so the fleet follows the army's 1
    // with 2.
    EXPECT_EQ(fleet->identifier.id, 2);
    EXPECT_EQ(fleet->portDate, TestStartDate());
    EXPECT_FALSE(fleet->inDevelopment);
    EXPECT_EQ(fleet->morale, 0.5f);

    // A country without capital puts its army nowhere.
    EXPECT_EQ(sweden->CreateArmy(0)->Location(), 0);
    // The ids just outside 0 to 1614. A refused creation returns nullptr and must leave no
    // half-made unit in the list.
    for (int bad : {-1, 1615}) {
        EXPECT_EQ(sweden->CreateArmy(bad), nullptr) << bad;
        EXPECT_EQ(sweden->CreateFleet(bad), nullptr) << bad;
        EXPECT_FALSE(sweden->MoveUnit(army, bad)) << bad;
    }
    // The first army, the fleet and the army placed nowhere.
    EXPECT_EQ(sweden->units.Count(), 3);

    EXPECT_TRUE(sweden->MoveUnit(army, 113));
    EXPECT_EQ(army->Location(), 113);
    // Double quotes delimit a name in the file, so one inside the name would end it early when
    // read back. They are replaced with single quotes.
    EXPECT_TRUE(sweden->RenameUnit(army, "The \"Old\" Guard"));
    EXPECT_STREQ(army->name, "The 'Old' Guard");

    CArmy* danish = denmark->CreateArmy(5);
    // A country moves and renames only its own units, and a refused call leaves the other
    // country's army unchanged.
    EXPECT_FALSE(sweden->MoveUnit(danish, 6));
    EXPECT_FALSE(sweden->RenameUnit(danish, "Mine"));
    EXPECT_EQ(danish->Location(), 5);
    EXPECT_STREQ(danish->name, "New Army");
}

TEST_F(UnitTest, OneCountryHasItsOwnAiFile)
{
    // Country id 4 is the exception. It too starts with "default.ai", and only SetDefaultAiFile
    // looks at the id and picks the other file.
    CCountry* fourth = CreateCountry(4);
    EXPECT_STREQ(fourth->aiFile, "default.ai");
    fourth->SetDefaultAiFile();
    EXPECT_STREQ(fourth->aiFile, "holland.ai");
    sweden->SetDefaultAiFile();
    EXPECT_STREQ(sweden->aiFile, "default.ai");
}

// This test does not use the fixture, so it saves and restores the shared lookup itself. Without a
// lookup the start date is a default CDate, and no call is made through the null pointer.
TEST(ScenarioStartDateTest, WithoutAScenarioThereIsNoStartDate)
{
    const StartDateLookup previous = CurrentStartDateLookup();
    SetStartDateLookup(nullptr);
    EXPECT_EQ(ScenarioStartDate(), CDate());
    SetStartDateLookup(previous);
}

} // namespace
