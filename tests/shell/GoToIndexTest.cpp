#include "shell/GoToIndex.h"

#include "base/FixedText.h"
#include "data/CountryTags.h"
#include "support/ScenarioFixture.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// France owns Paris, a centre of trade; England and Venice own nothing.
// Sweden and the other countries of the text tables are not in the scenario.
const char* const kScenario = "country = { tag = FRA ownedprovinces = { 7 } }\n"
                              "country = { tag = ENG }\n"
                              "country = { tag = VEN }\n"
                              "cot = { location = 7 }\n";

class GoToIndexTest : public testing::Test, public CScenarioFixture {
protected:
    GoToIndexTest()
    {
        OpenText(kScenario);
        Name(7, "Paris");
        Name(8, "Le Pardo");
        Name(9, "Caparica");
        Name(10, "Orl\xE9" "ans");
        Name(11, "Channel");
        GetProvince(11)->terrain = 5; // water
        Name(12, "Parma");
        Name(13, "Fraga");
    }

    static void Name(int provinceId, const char* name) { CopyBounded(GetProvince(provinceId)->name, name); }

    static std::vector<std::string> Texts(const std::vector<CGoToResult>& results)
    {
        std::vector<std::string> texts;
        for (const CGoToResult& result : results)
            texts.push_back(result.text);
        return texts;
    }
};

TEST_F(GoToIndexTest, RanksExactKeysThenPrefixesThenWordsThenSubstrings)
{
    const struct {
        const char* typed;
        std::vector<std::string> listed;
    } cases[] = {
        // An exact id, and only a whole one.
        {"7", {"Paris (province 7)"}},
        {" 10 ", {"Orl\xE9" "ans (province 10)"}},
        // The tag PAR (a country the text tables do not name), then names
        // starting with the text (the province and its centre of trade, then
        // alphabetically), then a later word, then anywhere.
        {"par", {"PAR", "Paris (province 7)", "Centre of trade: Paris", "Parma (province 12)", "Le Pardo (province 8)",
                 "Caparica (province 9)"}},
        // Accents and case are passed over both ways.
        {"orleans", {"Orl\xE9" "ans (province 10)"}},
        {"ORL\xC9" "ANS", {"Orl\xE9" "ans (province 10)"}},
        // A tag before names that sort ahead of its country's name.
        {"fra", {"France (FRA) *", "Fraga (province 13)"}},
        {"Swe", {"Sweden (SWE)"}}, // not in the scenario: unmarked
        {"england", {"England (ENG) *"}}, // owns no province, still found
        // Countries of the scenario come first among equal matches.
        {"en", {"England (ENG) *", "Venice (VEN) *", "Sweden (SWE)"}},
        {"channel", {}}, // water
        {"  ", {}},
        {"zzz", {}},
    };
    const CGoToIndex index;
    for (const auto& c : cases)
        EXPECT_EQ(Texts(index.Find(c.typed)), c.listed) << '"' << c.typed << '"';
}

TEST_F(GoToIndexTest, ResultsLeadToTheirObjects)
{
    const CGoToIndex index;
    const std::vector<CGoToResult> paris = index.Find("paris");
    ASSERT_EQ(paris.size(), 2u);
    EXPECT_EQ(paris[0].target.kind, CJumpTarget::Kind::Province);
    EXPECT_EQ(paris[0].target.id, 7);
    EXPECT_EQ(paris[1].target.kind, CJumpTarget::Kind::TradeCentre);
    EXPECT_EQ(paris[1].target.id, 7);
    const std::vector<CGoToResult> sweden = index.Find("SWE");
    ASSERT_EQ(sweden.size(), 1u);
    EXPECT_EQ(sweden[0].target.kind, CJumpTarget::Kind::Country);
    EXPECT_EQ(sweden[0].target.id, TagToCountryId("SWE"));
}

TEST_F(GoToIndexTest, ShowsTheScenarioAsItWasWhenMadeAndHoldsTheListToItsCap)
{
    const CGoToIndex before;
    for (int id = 100; id < 160; ++id)
        Name(id, ("Isle " + std::to_string(id)).c_str());
    EXPECT_TRUE(before.Find("isle").empty());

    const std::vector<CGoToResult> isles = CGoToIndex().Find("isle");
    ASSERT_EQ(isles.size(), CGoToIndex::kMaxResults);
    EXPECT_EQ(isles.front().text, "Isle 100 (province 100)");
    EXPECT_EQ(isles.back().text, "Isle 149 (province 149)");
}

} // namespace
