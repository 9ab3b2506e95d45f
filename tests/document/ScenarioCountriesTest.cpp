// Bringing a country into the open scenario and dropping it with everything
// that names it.
#include "document/ScenarioCountries.h"

#include "data/CountryTags.h"
#include "data/ReligionDatabase.h"
#include "data/Religion.h"
#include "document/GlobalData.h"
#include "document/ScenarioHeader.h"
#include "support/ScenarioFixture.h"
#include "world/City.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Diplomacy.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "world/TradeCentreList.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class ScenarioCountriesTest : public testing::Test, public CScenarioFixture {
protected:
    static int Id(const char* tag) { return TagToCountryId(tag); }
};

// SWE is dropped: it owns 12 and 13 (a city in each, Stockholm the
// capital), occupies DAN's 20, is known in 12 to 15, has an army with a
// leader, a fleet, rulers and leaders in its tables, a merchant, members in
// alliances and both sides of wars, and is named by other countries'
// relations, dates and war scores.
const char* const kScenario =
    "header = { name = \"Drop\" selectable = { SWE DAN } }\n"
    "globaldata = {\n"
    "\tstartdate = { year = 1492 month = january day = 1 }\n"
    "\talliance = { type = militaryalliance participant = { SWE DAN NOR } }\n"
    "\talliance = { type = dynasticalliance participant = { SWE DAN } }\n"
    "\twar = { attackers = { type = war participant = { SWE } } defenders = { type = war participant = { DAN } } }\n"
    "\twar = { attackers = { type = war participant = { SWE NOR } } defenders = { type = war participant = { DAN } }\n"
    "\t\tattackerscore = { NOR = { DAN = 4 } SWE = { DAN = 9 } } defenderscore = { DAN = { SWE = 12 NOR = 3 } } }\n"
    "}\n"
    "cot = { location = 20 merchant = { tag = SWE level = 2 } merchant = { tag = DAN level = 1 } }\n"
    "country = {\n"
    "\ttag = SWE\n"
    "\tmonarch = { name = \"Hans\" MIL = 3 }\n"
    "\tmonarchtable = { historicalmonarch = { id = { type = 4712 id = 20 } name = \"Sten\" } }\n"
    "\tleadertable = { historicalleader = { id = { type = 4712 id = 21 } name = \"Klas\" rank = 2 } }\n"
    "\tcity = { name = \"Stockholm\" location = 12 capital = yes }\n"
    "\tcity = { name = \"Abo\" location = 13 }\n"
    "\tlandunit = { name = \"Royal Army\" location = 20 infantry = 5000 leader = { name = \"Gustav\" rank = 3 } }\n"
    "\tnavalunit = { name = \"Baltic Fleet\" location = 15 warships = 12 landunit = { name = \"Marines\" location = 15 } }\n"
    "\townedprovinces = { 12 13 }\n"
    "\tcontrolledprovinces = { 12 13 20 }\n"
    "\tknownprovinces = { 12 13 14 15 20 }\n"
    "\tnationalprovinces = { 12 }\n"
    "}\n"
    "country = {\n"
    "\ttag = DAN\n"
    "\tdiplomacy = { relation = { tag = SWE value = -50 refusetrade = yes } relation = { tag = NOR trade = yes } }\n"
    "\tcity = { name = \"Lund\" location = 20 }\n"
    "\townedprovinces = { 20 }\n"
    "\tknownprovinces = { 12 20 }\n"
    "\tdiplomaticdates = { SWE = { year = 1490 } NOR = { year = 1488 } }\n"
    "\twardates = { SWE = { year = 1485 } }\n"
    "}\n"
    "country = { tag = NOR knownprovinces = { 13 } }\n";

TEST_F(ScenarioCountriesTest, DroppingACountryLeavesNoTraceOfItInTheSavedFile)
{
    OpenText(kScenario);
    ASSERT_TRUE(platform.Shown().empty()) << platform.Texts().front();
    const int swe = Id("SWE");
    SetReligionValue(RELIGION_PROTESTANT, static_cast<float>(swe));
    ASSERT_NE(SaveToText("before.scn").find("SWE"), std::string::npos);

    ASSERT_TRUE(DropCountryFromScenario(swe));

    EXPECT_EQ(GetCountry(swe), nullptr);
    const std::string saved = SaveToText();
    EXPECT_EQ(saved.find("SWE"), std::string::npos) << saved;
    // What stays: DAN's province, occupied by the dropped army, is DAN's
    // again (owned without a controller, the file would be reported when
    // opened); the other countries' records are intact.
    const CProvince& occupied = *GetProvince(20);
    EXPECT_EQ(occupied.owner, GetCountry(Id("DAN")));
    EXPECT_EQ(occupied.controller, GetCountry(Id("DAN")));
    EXPECT_EQ(GetProvince(12)->owner, nullptr);
    EXPECT_EQ(GetProvince(12)->city, nullptr);
    EXPECT_FALSE(GetProvince(14)->knownBy[swe]);
    EXPECT_TRUE(GetProvince(12)->knownBy[Id("DAN")]);
    EXPECT_NE(saved.find("relation = { tag = NOR value = 0.000 trade = yes }"), std::string::npos) << saved;
    EXPECT_NE(saved.find("diplomaticdates = { NOR = "), std::string::npos) << saved;
    // The three-member alliance stays with two; the others and the war SWE
    // fought alone are gone, and the war NOR still fights keeps its scores.
    ASSERT_EQ(Diplomacy().alliances.Count(), 1);
    ASSERT_EQ(Diplomacy().wars.Count(), 1);
    EXPECT_NE(saved.find("attackerscore = { NOR = { DAN = 4 } }"), std::string::npos) << saved;
    EXPECT_NE(saved.find("defenderscore = { DAN = { NOR = 3 } }"), std::string::npos) << saved;
    EXPECT_NE(saved.find("merchant = { tag = DAN"), std::string::npos);
    EXPECT_TRUE(GetCountry(Id("NOR"))->relations.IsAtWarWith(Id("DAN")));
    EXPECT_EQ(GetReligionValue(RELIGION_PROTESTANT), 0.0f);

    // The file reads back without a message and saves the same.
    platform.ClearShown();
    OpenText(saved, "dropped.scn");
    EXPECT_TRUE(platform.Shown().empty()) << testing::PrintToString(platform.Texts());
    EXPECT_EQ(SaveToText("again.scn"), saved);
}

// Two references stay when their country goes, because the file names them
// by tag and reads them back without a country record: the emperor (the
// author's choice in the properties, like the default emperor, which need
// not be in the scenario either), and the lender of a loan (the debt is the
// borrower's, and stays as written). The file still reads back clean.
TEST_F(ScenarioCountriesTest, TheEmperorAndALendersTagStayWhenTheirCountryIsDropped)
{
    OpenText("header = { name = \"Lender\" selectable = { SWE DAN } }\n"
             "globaldata = { emperor = SWE }\n"
             "country = { tag = SWE city = { name = \"Stockholm\" location = 12 capital = yes }\n"
             "  ownedprovinces = { 12 } controlledprovinces = { 12 } }\n"
             "country = { tag = DAN city = { name = \"Lund\" location = 20 capital = yes }\n"
             "  ownedprovinces = { 20 } controlledprovinces = { 20 }\n"
             "  loan = { tag = SWE interest = 5 amount = 100 expirydate = { year = 1500 } } }\n");
    ASSERT_TRUE(platform.Shown().empty()) << platform.Texts().front();
    ASSERT_TRUE(DropCountryFromScenario(Id("SWE")));
    EXPECT_EQ(GlobalData().emperor, Id("SWE"));
    const std::string saved = SaveToText();
    EXPECT_NE(saved.find("emperor = SWE"), std::string::npos) << saved;
    EXPECT_NE(saved.find("tag = SWE"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("tag = SWE \r\n    ai"), std::string::npos) << "no country block";

    platform.ClearShown();
    OpenText(saved, "dropped.scn");
    EXPECT_TRUE(platform.Shown().empty()) << testing::PrintToString(platform.Texts());
    EXPECT_EQ(SaveToText("again.scn"), saved);
}

TEST_F(ScenarioCountriesTest, RebelsAndAbsentCountriesAreNotDropped)
{
    OpenText("country = { tag = REB } country = { tag = DAN }\n");
    EXPECT_FALSE(DropCountryFromScenario(339));
    EXPECT_NE(GetCountry(339), nullptr);
    EXPECT_FALSE(DropCountryFromScenario(Id("SWE")));
    EXPECT_FALSE(DropCountryFromScenario(0));
    EXPECT_FALSE(DropCountryFromScenario(5000));
}

TEST_F(ScenarioCountriesTest, AnAddedCountryIsSelectableAndMajorAndReadsBackSo)
{
    OpenText("header = { name = \"Add\" selectable = { DAN } }\ncountry = { tag = DAN }\n");
    const int swe = Id("SWE");
    CCountry* added = AddCountryToScenario(swe);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->major);
    EXPECT_TRUE(GlobalData().header->selectable.Contains(swe));
    EXPECT_EQ(AddCountryToScenario(swe), nullptr); // exists already
    EXPECT_EQ(AddCountryToScenario(0), nullptr);
    EXPECT_EQ(AddCountryToScenario(340), nullptr);

    const std::string saved = SaveToText();
    OpenText(saved, "added.scn");
    ASSERT_NE(GetCountry(swe), nullptr);
    EXPECT_TRUE(GetCountry(swe)->major);
    EXPECT_EQ(SaveToText("again.scn"), saved);
}

} // namespace
