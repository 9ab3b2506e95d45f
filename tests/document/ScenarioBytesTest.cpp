#include "document/ScenarioBytes.h"

#include "data/CountryTags.h"
#include "script/IdentifierRegistry.h"
#include "world/Alliance.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Diplomacy.h"
#include "world/War.h"
#include "support/ScenarioFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

class ScenarioBytesTest : public CScenarioFixture, public testing::Test {};

// The bytes are those Save writes; read back, the scenario saves them again
// and keeps the name of its file.
TEST_F(ScenarioBytesTest, TheBytesAreTheSavedFileAndReadBackAsOpenReadsIt)
{
    const std::string path = OpenText("header = { name = \"Bytes\" selectable = { ENG } }\n"
                                      "country = { tag = ENG badboy = 3 }\ncountry = { tag = FRA }\n");
    const std::optional<std::string> bytes = WriteScenarioBytes();
    ASSERT_TRUE(bytes.has_value());
    const std::string saved = SaveToText();
    EXPECT_EQ(*bytes, saved);
    ASSERT_NE(bytes->find("badboy = 3"), std::string::npos);

    GetCountry(TagToCountryId("ENG"))->badboy = 9;
    ASSERT_NE(WriteScenarioBytes(), bytes);
    game.SetFileName(path);
    ASSERT_TRUE(ReadScenarioBytes(game, *bytes).IsOk());
    EXPECT_EQ(GetCountry(TagToCountryId("ENG"))->badboy, 3);
    EXPECT_EQ(game.FileName(), path);
    EXPECT_EQ(WriteScenarioBytes(), bytes);
}

// The messages a state gave when it was read first are not shown again.
TEST_F(ScenarioBytesTest, ReadingBackShowsNoBox)
{
    const std::string faulty = "globaldata = { war = { attackers = { type = war participant = { ENG } } } }\n"
                               "country = { tag = ENG }\n";
    OpenText(faulty);
    ASSERT_FALSE(platform.Shown().empty()); // the war without defenders
    platform.ClearShown();
    ASSERT_TRUE(ReadScenarioBytes(game, faulty).IsOk());
    EXPECT_TRUE(platform.Shown().empty());
    EXPECT_TRUE(CountryExists(TagToCountryId("ENG")));
}

// A state the pages make that opening a file would settle comes back as it
// was: a new war whose sides are still empty.
TEST_F(ScenarioBytesTest, AnEditorsUnfinishedWarComesBack)
{
    OpenText("header = { name = \"War\" }\ncountry = { tag = ENG }\ncountry = { tag = FRA }\n");
    // Identified as the diplomacy page identifies what it makes.
    constexpr int kWarType = 9430;
    auto war = std::make_unique<CWar>();
    war->SetIdentifier(NewIdentifierOfType(kWarType));
    for (int side = 0; side < 2; ++side) {
        auto members = std::make_unique<CAlliance>();
        members->SetIdentifier(NewIdentifierOfType(kWarType));
        side == 0 ? war->SetAttackers(std::move(members)) : war->SetDefenders(std::move(members));
    }
    war->SetName("Unfinished");
    Diplomacy().AddWar(war.release());
    const std::string state = *WriteScenarioBytes();

    ASSERT_TRUE(ReadScenarioBytes(game, state).IsOk());
    EXPECT_EQ(Diplomacy().wars.Count(), 1);
    EXPECT_EQ(WriteScenarioBytes(), state);

    // Opened as a file, the same bytes lose the war.
    OpenText(state);
    EXPECT_EQ(Diplomacy().wars.Count(), 0);
}

} // namespace
