// The scenario's trade as the document reads, saves and clears it: the
// top-level centres of trade, and the discoveries and establishments of the
// global data.
#include "document/GlobalData.h"

#include "data/CountryTags.h"
#include "support/ScenarioFixture.h"
#include "support/ScriptText.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "world/TradeCentreList.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Errors = std::vector<std::string>;

class TradeDocumentTest : public testing::Test, public CScenarioFixture {};

// Reads the link stored in the province, which is set for a seat as well as for a province
// assigned to another's centre, and null without either. The id must have a province record, since
// the result is used unchecked.
CTradeCentre* CentreOf(int provinceId)
{
    return GetProvince(provinceId)->centreOfTrade;
}

TEST_F(TradeDocumentTest, CentresAreSavedInReadingOrderBetweenProvincesAndCountries)
{
    // The blocks are deliberately out of order: the country comes first, and centre 12 stands
    // before centre 5 with a province between them. Both seats are owned, controlled and settled,
    // so opening shows no box.
    OpenText("country = { tag = ENG ownedprovinces = { 12 5 } controlledprovinces = { 12 5 } "
             "city = { location = 12 } city = { location = 5 } }\n"
             "cot = { location = 12 merchant = { tag = ENG level = 2 } }\n"
             "province = { id = 3 tax = 3 }\n"
             "cot = { location = 5 }\n");
    EXPECT_TRUE(platform.Shown().empty());
    const std::string saved = SaveToText();
    const std::size_t start = saved.find("province = {");
    const std::size_t end = saved.find("country = {");
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    // Provinces are sorted by id, 3, 5, 12, but the centres keep the order 12, 5 in which they
    // were read. Comparing the whole stretch up to the first country also catches any stray block
    // in between.
    EXPECT_EQ(saved.substr(start, end - start),
              "province = { id = 3 income = 3 tax = 3 } \r\n\r\n"
              "province = { id = 5 whiteman = yes } \r\n\r\n"
              "province = { id = 12 whiteman = yes } \r\n\r\n"
              "cot = { location = 12 merchant = { tag = ENG level = 2.000 value = 0.000 } } \r\n\r\n"
              "cot = { location = 5 } \r\n\r\n\r\n");
}

TEST_F(TradeDocumentTest, RefusedCentresAreReportedAndLeaveNoLink)
{
    std::string text = "cot = 4\n"
                       "cot = { }\n"
                       "cot = { location = 1615 merchant = { tag = ENG } }\n";
    // Fills the list exactly, with seats 1 to 57. The three blocks before it were refused and must
    // not have used up a place.
    for (int id = 1; id <= CTradeCentreList::kCapacity; ++id)
        text += "cot = { location = " + std::to_string(id) + " }\n";
    // With the list full, 5 is a repeat and 100 is new, so each meets a different refusal. The
    // event line shows that reading goes on after them.
    text += "cot = { location = 5 }\n"
            "cot = { location = 100 }\n"
            "event = after\n";
    OpenText(text);
    // The block with 1615 gives two messages: the illegal id is dropped, which then leaves the
    // centre without a location.
    EXPECT_EQ(ReportedErrors(platform),
              (Errors{"ERROR : (No left curly) 'cot = 4'",
                      "ERROR : (COT needs to have a location) 'cot = {'",
                      "ERROR : (illegal province id) 'location = 1615'",
                      "ERROR : (COT needs to have a location) 'cot = {'",
                      "ERROR : (COT : province 5 already is a centre of trade) 'cot = {'",
                      "ERROR : (COT : too many centres of trade (at most 57)) 'cot = {'",
                      // The centres stand in provinces nobody owns.
                      "\n---  Scenario files had errors  ---\nDo you still want to continue?"}));
    const CTradeCentreList& centres = TradeCentres();
    ASSERT_EQ(centres.Count(), CTradeCentreList::kCapacity);
    // Seats were read from 1 upwards, so index 4 holds province 5. The refused repeat has not
    // replaced that link.
    EXPECT_EQ(centres.At(4), CentreOf(5));
    EXPECT_EQ(CentreOf(100), nullptr);
    const std::string saved = SaveToText();
    EXPECT_EQ(saved.find("location = 100"), std::string::npos);
    EXPECT_NE(saved.find("event = \"after\""), std::string::npos);
}

TEST_F(TradeDocumentTest, OpeningAssignsOwnedProvincesAndClearUnlinksEveryone)
{
    OpenText("country = { tag = ENG city = { location = 12 } city = { location = 13 }\n"
             "  ownedprovinces = { 12 13 } controlledprovinces = { 12 13 } }\n"
             "country = { tag = FRA city = { location = 20 } ownedprovinces = { 20 } controlledprovinces = { 20 } }\n"
             "cot = { location = 12 merchant = { tag = FRA level = 1 } }\n"
             "cot = { location = 20 }\n"
             "cot = { location = 30 }\n"); // no owner: a seat all the same
    // This reference is used again after the clear and after later openings, so the test relies on
    // the list staying the same object.
    const CTradeCentreList& centres = TradeCentres();
    ASSERT_EQ(centres.Count(), 3);
    // The fixture's provinces all lie at one point: the first centre is the
    // nearest for any province that is no seat.
    EXPECT_EQ(CentreOf(12), centres.At(0));
    // Province 13 is owned but no seat, so it joins the nearest centre. All distances are equal
    // here, and the tie goes to the first centre read.
    EXPECT_EQ(CentreOf(13), centres.At(0));
    EXPECT_EQ(CentreOf(20), centres.At(1));
    EXPECT_EQ(CentreOf(30), centres.At(2));
    // Province 14 has no owner and is no seat, so it is assigned to no centre.
    EXPECT_EQ(CentreOf(14), nullptr);
    EXPECT_TRUE(centres.IsSeat(20));
    EXPECT_FALSE(centres.IsSeat(13));

    game.Clear();
    EXPECT_EQ(centres.Count(), 0);
    // Emptying the list is not enough: a link left in a province would point to a centre that is
    // no longer listed. Every record is looked at, including number 0.
    for (int id = 0; id < kProvinceRecordCount; ++id)
        ASSERT_EQ(CentreOf(id), nullptr) << id;

    // Here nothing clears the scenario explicitly; opening the empty file has to drop the centre
    // of the one before.
    OpenText("cot = { location = 12 }\n", "again.scn");
    OpenText("", "empty.scn");
    EXPECT_EQ(centres.Count(), 0);
    EXPECT_EQ(SaveToText().find("cot"), std::string::npos);
}

TEST_F(TradeDocumentTest, DiscoveriesAndEstablishmentsLastOneScenario)
{
    // The second discoveries entry is malformed and the second establishments block is empty.
    // Neither may undo the flags set by the first, and the dutch flag after them must still be
    // read.
    OpenText("globaldata = { emperor = FRA discoveries = { asia = yes pacific = yes } discoveries = 5\n"
             "  establishments = { tpchina = yes } establishments = { } dutch = yes }\n");
    EXPECT_EQ(ReportedErrors(platform), (Errors{"ERROR : (No Left Curly) 'discoveries = 5'"}));
    EXPECT_TRUE(GlobalData().dutch);
    const std::string saved = SaveToText();
    // In the global data right after the emperor, every flag written.
    const std::size_t emperor = saved.find("emperor = FRA");
    ASSERT_NE(emperor, std::string::npos);
    // The 6 is the two characters of the line end plus four of indentation, so discoveries must
    // start the very next line after the emperor.
    EXPECT_EQ(saved.find("discoveries = {"), saved.find("\r\n", emperor) + 6);
    EXPECT_LT(saved.find("discoveries = {"), saved.find("establishments = {"));
    EXPECT_LT(saved.find("establishments = {"), saved.find("progress = {"));
    EXPECT_NE(saved.find("asia = yes"), std::string::npos);
    EXPECT_NE(saved.find("pacific = yes"), std::string::npos);
    EXPECT_NE(saved.find("australia = no"), std::string::npos);
    EXPECT_NE(saved.find("tpchina = yes"), std::string::npos);

    OpenText("", "empty.scn");
    const std::string again = SaveToText("empty.scn");
    // The search starts at the global data, so a yes written earlier in the file does not count.
    const std::string empty = again.substr(again.find("globaldata"));
    EXPECT_EQ(empty.find("= yes"), std::string::npos);
    EXPECT_NE(empty.find("tpchina = no"), std::string::npos);
    EXPECT_NE(empty.find("asia = no"), std::string::npos);
}

} // namespace
