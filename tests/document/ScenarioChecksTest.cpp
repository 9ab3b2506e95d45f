/*
 * Opens small scenarios and compares the two forms in which the checks report: boxes recorded by
 * the headless platform, and lists of findings with a message and a subject to jump to. One test
 * covers the checks made after opening, where several findings share a single box. The other
 * covers the checks made before saving, where the box holds just the first lack and the list holds
 * them all. Recorded boxes stay until they are cleared, so a test clears them before it counts
 * those of the next step.
 */
#include "document/ScenarioChecks.h"

#include "data/CountryTags.h"
#include "support/ScenarioFixture.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <string>
#include <vector>

namespace {

class ScenarioChecksTest : public testing::Test, public CScenarioFixture {
protected:
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const CHeadlessPlatform::CShownBox& shown : platform.Shown())
            texts.push_back(shown.box.text);
        return texts;
    }
};

TEST_F(ScenarioChecksTest, InconsistentOwnershipGivesOneBoxAndCitiesEndNatives)
{
    // The text below has no block for province 40, so its natives are set directly, and before the
    // file is opened.
    GetProvince(40)->natives = 0;
    // Province 40 is owned but has neither city nor controller, which gives two findings. Province
    // 41 is owned, controlled and settled, so it gives none. Province 42 is controlled but not
    // owned, which gives one.
    OpenText("province = { id = 41 natives = 5 } province = { id = 42 natives = 6 }\n"
             "country = { tag = SWE ownedprovinces = { 40 41 } controlledprovinces = { 41 42 }\n"
             "  city = { location = 41 population = 5000 } city = { location = 42 population = 300 } }\n");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("Scenario files had errors"), std::string::npos);
    // A population of 5000 clears the 5 natives, while 300 leaves the 6 as they were.
    EXPECT_EQ(GetProvince(41)->natives, 0);   // a city
    EXPECT_EQ(GetProvince(42)->natives, 6);   // a village keeps them
    EXPECT_FALSE(CheckAfterLoad());
    // Each finding is a warning about its province.
    std::vector<std::pair<int, std::string>> found;
    for (const CDiagnostic& finding : FindAfterLoadProblems()) {
        EXPECT_EQ(finding.severity, CDiagnostic::Severity::Warning);
        EXPECT_EQ(finding.subject.kind, CJumpTarget::Kind::Province);
        found.emplace_back(finding.subject.id, finding.message);
    }
    // The order counts too: findings go by province, and within province 40 the settlement comes
    // before the controller.
    EXPECT_EQ(found, (std::vector<std::pair<int, std::string>>{
                         {40, "Province 40 is specified as owned by SWE but without a settlement"},
                         {40, "Province 40 is specified as owned by SWE but nobody is specified as controller"},
                         {42, "Province 42 is specified as controlled by SWE but nobody is specified as owner"}}));

    // A centre of trade in an owned province passes; one in a province
    // without owner does not.
    platform.ClearShown();
    OpenText("cot = { location = 40 }\n"
             "country = { tag = SWE ownedprovinces = { 40 } controlledprovinces = { 40 } city = { location = 40 } }\n");
    EXPECT_TRUE(Boxes().empty());
    OpenText("cot = { location = 41 }\n"
             "country = { tag = SWE ownedprovinces = { 40 } controlledprovinces = { 40 } city = { location = 40 } }\n");
    EXPECT_EQ(Boxes().size(), 1u);
    ASSERT_EQ(FindAfterLoadProblems().size(), 1u);
    EXPECT_EQ(FindAfterLoadProblems()[0].subject, CJumpTarget::TradeCentre(41));
}

TEST_F(ScenarioChecksTest, BeforeSavingTheFirstMissingThingIsShownAndTheSaveGoesOn)
{
    struct Case {
        const char* scenario;
        std::string message; // empty: no box
    };
    // Each failing case shows which lack is met first. In the second one SWE also owns nothing,
    // yet the missing selectable country is what the box names.
    const Case cases[] = {
        {"header = { SWE = { } } country = { tag = SWE ownedprovinces = { 40 } controlledprovinces = { 40 } "
         "city = { location = 40 } }",
         "You must allocate at least one Centre of Trade!"},
        {"cot = { location = 40 } country = { tag = SWE }", "You must specify at least one default selectable country (in the 'properties' menu)!"},
        {"cot = { location = 40 } header = { SWE = { } } country = { tag = SWE ownedprovinces = { 40 } "
         "controlledprovinces = { 40 } city = { location = 40 } } country = { tag = DAN }",
         std::string(CountryName(TagToCountryId("DAN"))) + " does not own any provinces!"},
        {"cot = { location = 40 } header = { SWE = { } }", "You must add at least one country to the scenario!"},
        // The minors and the special countries need no province.
        {"cot = { location = 40 } header = { SWE = { } } country = { tag = SWE ownedprovinces = { 40 } "
         "controlledprovinces = { 40 } city = { location = 40 } } country = { tag = MIN } country = { tag = NAT }",
         ""},
    };
    for (const Case& c : cases) {
        OpenText(c.scenario);
        // Opening can show a box of its own, as for the centre in the ownerless province 40 of the
        // second case. Clearing after it leaves only what the check before saving shows.
        platform.ClearShown();
        EXPECT_EQ(CheckBeforeSave(), c.message.empty()) << c.scenario;
        const std::vector<std::string> boxes = Boxes();
        if (c.message.empty()) {
            EXPECT_TRUE(boxes.empty()) << c.scenario;
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u) << c.scenario;
        EXPECT_EQ(boxes[0], c.message);
        EXPECT_EQ(platform.Shown()[0].box.caption, "Information");
    }

    // The findings list every lack, each country that owns nothing by itself;
    // the box showed the first.
    OpenText("header = { SWE = { } } country = { tag = SWE } country = { tag = DAN } country = { tag = MIN }");
    // SWE and DAN own nothing and MIN is exempt, so with the missing centre of trade there are
    // three findings.
    std::vector<std::pair<std::string, CJumpTarget>> found;
    for (const CDiagnostic& finding : FindBeforeSaveProblems())
        found.emplace_back(finding.message, finding.subject);
    const int sweden = TagToCountryId("SWE");
    const int denmark = TagToCountryId("DAN");
    ASSERT_EQ(found.size(), 3u);
    // The missing centre of trade belongs to no place or country, so its subject is the default
    // one.
    EXPECT_EQ(found[0], std::make_pair(std::string("You must allocate at least one Centre of Trade!"), CJumpTarget{}));
    // Country findings come in rising order of id. Taking the lower and the higher id keeps the
    // test independent of which tag comes first in the table.
    EXPECT_EQ(found[1].second, CJumpTarget::Country(std::min(sweden, denmark)));
    EXPECT_EQ(found[2].second, CJumpTarget::Country(std::max(sweden, denmark)));
    EXPECT_EQ(found[2].first, std::string(CountryName(std::max(sweden, denmark))) + " does not own any provinces!");
}

} // namespace
