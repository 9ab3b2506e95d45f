/*
 * Drives the Go To menu command through a started shell with a scripted prompt and checks where
 * the editor lands: tab, selection, map centre and any box shown. The tests load their scenario
 * through OpenScenario, which also gives two provinces their names, then call GoTo with the text
 * typed and the row picked. The platform keeps the searches made, while the log holds the map
 * moves. ExpectNoEdit checks that a jump leaves neither an undo step nor an unsaved change.
 */
#include "shell/GoToPrompt.h"

#include "base/FixedText.h"
#include "data/CountryTags.h"
#include "panels/CotPanel.h"
#include "panels/SidePanel.h"
#include "platform/Dialog.h"
#include "support/StartedEditorShell.h"
#include "support/TestFiles.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// France owns Paris; England owns nothing. Paris and Le Pardo are centres of
// trade (the trade tab shows the last one, Le Pardo, at first).
const char* const kScenario = "country = { tag = FRA ownedprovinces = { 7 } }\n"
                              "country = { tag = ENG }\n"
                              "cot = { location = 7 }\n"
                              "cot = { location = 8 }\n";

class GoToPromptTest : public testing::Test, protected CStartedEditorShell {
protected:
    void OpenScenario()
    {
        platform.QueueFileName(dir.Write("s.scn", kScenario));
        shell.Window().UserMenu(CEditorShell::CMD_OPEN);
        CopyBounded(GetProvince(7)->name, "Paris");
        CopyBounded(GetProvince(8)->name, "Le Pardo");
        // Paris gets a known map position, so a jump to it can be recognised by the log entry
        // "centre 700,70".
        GetProvince(7)->centre[0] = 700;
        GetProvince(7)->centre[1] = 70;
        GetCountry(TagToCountryId("FRA"))->capital = 0; // shown at its province
        GetCountry(TagToCountryId("ENG"))->capital = 0;
        platform.ClearShown();
        log.clear();
    }

    // The answer is queued before the menu command runs, because the prompt takes it from the
    // queue. The chosen row counts from 0, and no value cancels. Clearing the log makes Logged
    // answer for this jump alone.
    void GoTo(const std::string& typed, std::optional<std::size_t> chosen)
    {
        platform.QueueGoTo(typed, chosen);
        log.clear();
        shell.Window().UserMenu(CEditorShell::CMD_GO_TO);
    }

    bool Logged(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }

    void ExpectNoEdit() const
    {
        EXPECT_FALSE(shell.IsModified());
        EXPECT_EQ(shell.History().UndoCount(), 0);
    }

    CTempDir dir;
};

TEST_F(GoToPromptTest, WaitsForAScenario)
{
    EXPECT_FALSE(shell.Window().IsMenuItemEnabled(CEditorShell::CMD_GO_TO));
    GoTo("paris", 0);
    EXPECT_TRUE(platform.GoToSearches().empty()); // never asked

    OpenScenario();
    EXPECT_TRUE(shell.Window().IsMenuItemEnabled(CEditorShell::CMD_GO_TO));
}

TEST_F(GoToPromptTest, TheChosenResultShowsOnItsTabWithTheMapOnItAndNoEdit)
{
    OpenScenario();
    GoTo("PARI", 0);
    ASSERT_EQ(platform.GoToSearches().size(), 1u);
    EXPECT_EQ(platform.GoToSearches()[0].typed, "PARI");
    EXPECT_EQ(platform.GoToSearches()[0].listed,
              (std::vector<std::string>{"Paris (province 7)", "Centre of trade: Paris"}));
    EXPECT_EQ(shell.Window().CurrentTab(), CSidePanel::TAB_PROVINCES);
    EXPECT_EQ(shell.SidePanel().SelectedProvince(), 7);
    EXPECT_TRUE(Logged("centre 700,70"));
    ExpectNoEdit();

    // FRA has capital 0 and owns only province 7, so the map centres on Paris.
    GoTo("fra", 0);
    EXPECT_EQ(shell.Window().CurrentTab(), CSidePanel::TAB_COUNTRIES);
    EXPECT_EQ(shell.SidePanel().SelectedCountry(), TagToCountryId("FRA"));
    EXPECT_TRUE(Logged("centre 700,70"));
    ExpectNoEdit();

    // Row 1 is the centre of trade; row 0 is the province of the same name.
    GoTo("paris", 1);
    EXPECT_EQ(shell.Window().CurrentTab(), CSidePanel::TAB_TRADE);
    EXPECT_EQ(shell.SidePanel().CurrentPage()->GetItemText(CCotPanel::ID_CENTRE), "Paris");
    EXPECT_TRUE(Logged("centre 700,70"));
    ExpectNoEdit();
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(GoToPromptTest, CancellingOrARowNotListedGoesNowhere)
{
    OpenScenario();
    const int tab = shell.Window().CurrentTab();
    GoTo("paris", std::nullopt);
    GoTo("paris", 2); // the list has two rows
    // Both prompts did open and list their rows; only the jump was left out.
    EXPECT_EQ(platform.GoToSearches().size(), 2u);
    EXPECT_EQ(shell.Window().CurrentTab(), tab);
    EXPECT_FALSE(Logged("centre 700,70"));
    EXPECT_TRUE(platform.Shown().empty());
    ExpectNoEdit();
}

TEST_F(GoToPromptTest, ACountryWithoutProvincesIsChosenAndSaysSo)
{
    OpenScenario();
    GoTo("eng", 0);
    EXPECT_EQ(platform.GoToSearches()[0].listed, std::vector<std::string>{"England (ENG) *"});
    EXPECT_EQ(shell.SidePanel().SelectedCountry(), TagToCountryId("ENG"));
    // The country is still selected although it has no province to show, and one box tells the
    // user.
    ASSERT_EQ(platform.Shown().size(), 1u);
    EXPECT_NE(platform.Shown()[0].box.text.find("owns no province"), std::string::npos);
    ExpectNoEdit();
}

} // namespace
