// The country tab's panel: choosing, creating and dropping countries, and
// switching the pages below the selector.
#include "panels/CountryPanel.h"

#include "data/TextDatabase.h"
#include "document/GlobalData.h"
#include "document/ScenarioHeader.h"
#include "panels/OverviewPage.h"
#include "support/CountryPanelFixture.h"
#include "world/City.h"
#include "world/Diplomacy.h"

#include <gtest/gtest.h>

namespace {

using C = CCountryPanel;
using O = COverviewPage;

// The tests act on dialog as a user would, by choosing, clicking and typing, then read selection,
// map, Overview() and the world tables to see what each action reached.
class CountryPanelTest : public testing::Test, public CCountryPanelFixture {
protected:
    // The text includes the " *" mark of a country in the scenario, so comparisons append it to
    // the country's name.
    std::string SelectorText() const { return dialog->GetItemText(C::ID_SELECTOR); }
    int Items(int comboId) { return dialog->ComboCount(comboId); }
};

TEST_F(CountryPanelTest, TheSelectorMarksTheCountriesOfTheScenario)
{
    const int items = Items(C::ID_SELECTOR);
    ASSERT_GT(items, 2);
    int marked = 0;
    for (int i = 0; i < items; ++i) {
        const std::string text = dialog->ComboItemText(C::ID_SELECTOR, i);
        // The length test comes first because size() is unsigned: for a one-letter text, size() -
        // 2 would wrap round and compare() would throw. The last two characters decide, so
        // "England *" counts and "England" does not.
        if (text.size() > 2 && text.compare(text.size() - 2, 2, " *") == 0) {
            ++marked;
            const int id = static_cast<int>(dialog->ComboGetItemData(C::ID_SELECTOR, i));
            EXPECT_TRUE(id == Id("ENG") || id == Id("FRA") || id == 339) << text;
        }
    }
    EXPECT_EQ(marked, 3); // ENG, FRA and the rebels' entry
    EXPECT_TRUE(Overview().IsItemChecked(O::ID_OWNED));
    // The copy list has one entry fewer than the selector has marks. It follows the scenario's
    // countries: creating Sweden makes it 3, dropping France makes it 1.
    EXPECT_EQ(Overview().ComboCount(O::ID_COPY_KNOWN), 2);
}

TEST_F(CountryPanelTest, ChoosingACountryGoesToItsCapitalAndShowsIt)
{
    Choose(Id("ENG"));
    EXPECT_EQ(selection.country, Id("ENG"));
    EXPECT_EQ(selection.province, kLondon);
    EXPECT_EQ(map.selected, kLondon);
    EXPECT_EQ(map.lastCentre[0], 100);
    EXPECT_EQ(map.lastCentre[1], 200);
    EXPECT_EQ(map.lastModeCountry, Id("ENG"));
    EXPECT_EQ(map.lastMode, CPanelSelection::MODE_OWNED);
    EXPECT_EQ(Overview().GetItemText(O::ID_BADBOY), "7");
    EXPECT_EQ(Overview().GetItemText(O::ID_GOLD), "250");
    EXPECT_TRUE(Overview().IsItemChecked(O::ID_CAPITAL));
}

TEST_F(CountryPanelTest, ACountryTheScenarioLacksIsCreatedOnlyWhenTheUserSaysYes)
{
    const int swe = Id("SWE");
    Choose(Id("FRA"));
    // Taken after France is chosen, since that choice may move the map itself. The check at the
    // end then covers both the refused and the accepted choice of Sweden.
    const int centred = map.centred;

    // The answer has to be queued before the choice, because the question is asked while Choose
    // runs.
    platform.QueueAnswer(BoxAnswer::No);
    Choose(swe);
    ASSERT_EQ(platform.Shown().size(), 1u);
    EXPECT_EQ(platform.Shown()[0].box.caption, "Query");
    EXPECT_EQ(platform.Shown()[0].box.buttons, BoxButtons::YesNo);
    EXPECT_EQ(GetCountry(swe), nullptr);
    EXPECT_EQ(selection.country, Id("FRA"));
    // After No the selector goes back to the country chosen before, not to the one the user just
    // picked.
    EXPECT_EQ(SelectorText(), std::string(CountryName(Id("FRA"))) + " *");

    platform.QueueAnswer(BoxAnswer::Yes);
    Choose(swe);
    ASSERT_NE(GetCountry(swe), nullptr);
    EXPECT_EQ(selection.country, swe);
    EXPECT_TRUE(GlobalData().header->selectable.Contains(swe));
    EXPECT_EQ(SelectorText(), std::string(CountryName(swe)) + " *");
    EXPECT_EQ(Overview().ComboCount(O::ID_COPY_KNOWN), 3);
    EXPECT_EQ(map.centred, centred); // the view stays where it was
}

// The selector follows countries by id: two countries of one name, and the
// mark " *" that moves a created country's item, neither show nor drop the
// wrong one.
TEST_F(CountryPanelTest, TheSelectorAndDropFollowTheCountryNotItsName)
{
    const int swe = Id("SWE");
    TextDatabase().Add("ENG", "Albion");
    TextDatabase().Add("SWE", "Albion");
    Choose(Id("ENG"));
    platform.QueueAnswer(BoxAnswer::Yes);
    Choose(swe); // the lists are filled again: two "Albion *"
    ASSERT_NE(GetCountry(swe), nullptr);
    EXPECT_EQ(dialog->ComboSelectedData(C::ID_SELECTOR), swe);

    LeftClick(kLondon, false); // England's province chooses England
    EXPECT_EQ(selection.country, Id("ENG"));
    EXPECT_EQ(dialog->ComboSelectedData(C::ID_SELECTOR), Id("ENG"));

    Choose(swe);
    dialog->UserClick(C::ID_DROP);
    EXPECT_EQ(GetCountry(swe), nullptr);
    EXPECT_NE(England(), nullptr);
}

TEST_F(CountryPanelTest, NoWithNothingChosenBeforeLeavesTheSelectorEmpty)
{
    platform.QueueAnswer(BoxAnswer::No);
    Choose(Id("SWE"));
    // There is no earlier country to go back to, so the selector ends with no item chosen, and 0
    // stands for no country.
    EXPECT_EQ(dialog->ComboGetSelection(C::ID_SELECTOR), -1);
    EXPECT_EQ(selection.country, 0);
}

TEST_F(CountryPanelTest, DropTakesTheCountryOutAndForgetsTheSelection)
{
    Choose(Id("FRA"));
    dialog->UserClick(C::ID_DROP);
    EXPECT_EQ(France(), nullptr);
    EXPECT_EQ(selection.country, 0);
    EXPECT_EQ(dialog->ComboGetSelection(C::ID_SELECTOR), -1);
    EXPECT_EQ(Overview().ComboCount(O::ID_COPY_KNOWN), 1);
    // The province holds a pointer to its owner, so the drop has to clear it or Paris would still
    // refer to the removed country.
    EXPECT_EQ(GetProvince(kParis)->owner, nullptr);
    EXPECT_EQ(GetProvince(kParis)->city, nullptr);
    EXPECT_FALSE(GlobalData().header->selectable.Contains(Id("FRA")));

    // Edits to the page that still shows the dropped country store nothing.
    Overview().UserType(O::ID_BADBOY, "50");
    // With a country chosen and the overview showing, this same click gives the province to that
    // country; here the selection is 0, so it stays unowned.
    LeftClick(kFree, true);
    EXPECT_EQ(GetProvince(kFree)->owner, nullptr);

    // Without a chosen country, and for the rebels, Drop does nothing.
    dialog->UserClick(C::ID_DROP);
    EXPECT_NE(England(), nullptr);
    // The rebels need a record first, or the last check could not tell a refused drop from a
    // country that was never there.
    ASSERT_NE(CreateCountry(339), nullptr);
    Choose(339);
    dialog->UserClick(C::ID_DROP);
    EXPECT_NE(GetCountry(339), nullptr);
}

// The mode is the panel's: a button clicked before any country is chosen
// sets it, and the map click after choosing one edits that list.
TEST_F(CountryPanelTest, TheModeChosenWithNoCountryHolds)
{
    ASSERT_EQ(selection.country, 0);
    Mode(O::ID_KNOWN);
    EXPECT_EQ(selection.countryMapMode, CPanelSelection::MODE_KNOWN);
    EXPECT_TRUE(Overview().IsItemChecked(O::ID_KNOWN));
    EXPECT_FALSE(Overview().IsItemChecked(O::ID_OWNED));

    Choose(Id("ENG"));
    EXPECT_TRUE(Overview().IsItemChecked(O::ID_KNOWN));
    EXPECT_EQ(map.lastMode, CPanelSelection::MODE_KNOWN);
    LeftClick(kParis, true);
    EXPECT_EQ(GetProvince(kParis)->owner, France()); // known, not taken
    EXPECT_TRUE(England()->knownProvinces.Contains(kParis));
}

// Arrow keys through the selector pass countries the scenario lacks: only
// the one the user settles on is offered.
TEST_F(CountryPanelTest, BrowsingTheSelectorAsksNothingUntilTheChoiceIsMade)
{
    Choose(Id("FRA"));
    platform.ClearShown();
    const int first = dialog->ComboGetSelection(C::ID_SELECTOR);
    for (int step = 1; step <= 5; ++step)
        dialog->UserBrowse(C::ID_SELECTOR, first + step);
    EXPECT_TRUE(platform.Shown().empty());
    EXPECT_EQ(selection.country, Id("FRA"));

    const int settled = static_cast<int>(dialog->ComboSelectedData(C::ID_SELECTOR));
    ASSERT_EQ(GetCountry(settled), nullptr);
    platform.QueueAnswer(BoxAnswer::No);
    dialog->UserFinishEditing(C::ID_SELECTOR);
    ASSERT_EQ(platform.Shown().size(), 1u);
    EXPECT_EQ(platform.Shown()[0].box.caption, "Query");
    EXPECT_EQ(selection.country, Id("FRA"));

    // Choosing the country already chosen is no choice at all.
    Choose(Id("FRA"));
    EXPECT_EQ(platform.Shown().size(), 1u);
}

TEST_F(CountryPanelTest, DropAsksNamingTheCountry)
{
    Choose(Id("FRA"));
    platform.ClearShown();
    platform.QueueAnswer(BoxAnswer::No);
    dialog->UserClick(C::ID_DROP);
    ASSERT_EQ(platform.Shown().size(), 1u);
    const CMessageBox& box = platform.Shown()[0].box;
    EXPECT_EQ(box.buttons, BoxButtons::YesNo);
    EXPECT_NE(box.text.find(std::string(CountryName(Id("FRA"))) + " (FRA)"), std::string::npos) << box.text;
    EXPECT_NE(France(), nullptr);
    EXPECT_EQ(selection.country, Id("FRA"));

    platform.QueueAnswer(BoxAnswer::Yes);
    dialog->UserClick(C::ID_DROP);
    EXPECT_EQ(France(), nullptr);
}

TEST_F(CountryPanelTest, SubPagesAreMadeOnFirstUseAndShowOneAtATime)
{
    // A page has no dialog until its button is first clicked.
    EXPECT_EQ(panel.SubPageDialog(C::PAGE_POLICY), nullptr);
    dialog->UserClick(C::ID_POLICY);
    ASSERT_NE(panel.SubPageDialog(C::PAGE_POLICY), nullptr);
    EXPECT_EQ(panel.CurrentSubPage(), C::PAGE_POLICY);
    EXPECT_TRUE(panel.SubPageDialog(C::PAGE_POLICY)->IsVisible());
    EXPECT_FALSE(Overview().IsVisible());
    EXPECT_EQ(panel.SubPageDialog(C::PAGE_POLICY)->Layout().y, C::kSubPageTop);

    // Map clicks go to the overview page only.
    Choose(Id("ENG"));
    // England is chosen, yet the click gives it nothing while the policy page shows. The same
    // click after returning to the overview makes England the owner, so the page showing makes the
    // difference.
    LeftClick(kFree, true);
    EXPECT_EQ(GetProvince(kFree)->owner, nullptr);

    dialog->UserClick(C::ID_OVERVIEW);
    EXPECT_TRUE(Overview().IsVisible());
    EXPECT_FALSE(panel.SubPageDialog(C::PAGE_POLICY)->IsVisible());
    LeftClick(kFree, true);
    EXPECT_EQ(GetProvince(kFree)->owner, England());
}

TEST_F(CountryPanelTest, APageMadeBeforeAScenarioIsOpenStartsDisabled)
{
    // Cleared before the click, because the click makes the page and its controls must start
    // disabled from then on.
    scenarioLoaded = false;
    dialog->UserClick(C::ID_TECH);
    const CDialog& tech = *panel.SubPageDialog(C::PAGE_TECH);
    for (const CControl& control : tech.Controls())
        EXPECT_FALSE(control.enabled) << control.Id();
}

} // namespace
