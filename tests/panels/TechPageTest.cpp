/*
 * Drives the technology page as a user would, against a small scenario loaded from text, and
 * compares what the controls show with what the country stores. The fixture builds the dialog on
 * the page's layout, with the page as its handler, and fills it for ENG before a test body runs.
 * From there input goes through the dialog to the page, which changes the country named by the
 * shared selection. Refresh takes its country as an argument, so the country shown and the country
 * edited are set separately and a test may let them differ.
 */
#include "panels/TechPage.h"

#include "data/CountryTags.h"
#include "data/CultureTable.h"
#include "data/Religion.h"
#include "data/TechGroup.h"
#include "data/TextDatabase.h"
#include "panels/PanelSelection.h"
#include "platform/Dialog.h"
#include "support/ScenarioFixture.h"
#include "world/Country.h"
#include "world/CountryTable.h"

#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

using T = CTechPage;

// ENG has a different level in each field (12, 3, -2, 4, 5), so two fields swapped by the page
// would be noticed. Its cultures are in reverse alphabetical order, which tells the stored order
// from the order of the list. FRA gives a group and no levels.
const char* const kScenario =
    "country = { tag = ENG religion = { type = sunni catholic = 0.5 protestant = 1 }\n"
    "  culture = { type = dutch type = basque }\n"
    "  technology = { land = { level = 12 } naval = { level = 3 } stability = { level = -2 }\n"
    "                 trade = { level = 4 } infra = { level = 5 } group = muslim } }\n"
    "country = { tag = FRA technology = { group = china } }\n";

class TechPageTest : public testing::Test, public CScenarioFixture {
protected:
    TechPageTest()
    {
        OpenText(kScenario);
        // Registers texts under keys such as CULTURE_Dutch. These are the culture names the tests
        // look up in the lists.
        for (const char* word : {"Dutch", "Basque", "Scandinavian"})
            TextDatabase().Add(("CULTURE_" + std::string(word)).c_str(), word);
        // The tech group label gets no text here; ListsAndLabels relies on that to see the
        // placeholder shown for a missing text.
        TextDatabase().Add("T_STABILITY", "Stability");
        TextDatabase().Add("T_INFRA", "Infrastructure");
        TextDatabase().Add("T_DROP", "Remove");
        england = TagToCountryId("ENG");
        france = TagToCountryId("FRA");
        // Set as well as passed to Refresh below: edits go by the selection, while the argument
        // decides what is shown.
        selection.country = england;
        dialog = std::make_unique<CDialog>(T::Layout(), &page);
        dialog->Initialise();
        page.Refresh(*dialog, england);
    }

    CCountry& England() { return *GetCountry(england); }
    std::vector<int> EnglishCultures()
    {
        // Copied in stored order, repeats included, so that tests can compare the whole list with
        // a plain vector.
        std::vector<int> cultures;
        for (int culture : England().cultures.indexes)
            cultures.push_back(culture);
        return cultures;
    }
    std::vector<std::string> Items(int id)
    {
        std::vector<std::string> items;
        for (int i = 0; i < dialog->ComboCount(id); ++i)
            items.push_back(dialog->ComboItemText(id, i));
        return items;
    }
    // The assertion ends this helper but not the test that called it, so after a missing text the
    // test goes on with nothing chosen.
    void Choose(int id, const std::string& text)
    {
        const int index = dialog->ComboFindExact(id, text);
        ASSERT_GE(index, 0) << text;
        dialog->UserSelect(id, index);
    }

    // Declaration order matters: the page is built on the selection and the dialog holds a pointer
    // to the page, so the dialog has to be destroyed first. The page sees later changes to the
    // selection, which the tests use to take the country away.
    CPanelSelection selection;
    CTechPage page{selection};
    std::unique_ptr<CDialog> dialog;
    int england = 0;
    int france = 0;
};

TEST_F(TechPageTest, ListsAndLabels)
{
    EXPECT_EQ(dialog->ComboCount(T::ID_CULTURES), kCultureCount - 1); // every culture but "none"
    // The item data must be the culture's index, whatever position the entry has in the list.
    EXPECT_EQ(dialog->ComboGetItemData(T::ID_CULTURES, dialog->ComboFindExact(T::ID_CULTURES, "Dutch")),
              CultureIndex("dutch"));
    // Religions and groups in value order, counter-reformed catholics included.
    ASSERT_EQ(dialog->ComboCount(T::ID_RELIGION), kReligionCount);
    for (int religion = 0; religion < kReligionCount; ++religion) {
        EXPECT_EQ(dialog->ComboItemText(T::ID_RELIGION, religion), ReligionName(religion));
        EXPECT_EQ(dialog->ComboGetItemData(T::ID_RELIGION, religion), religion);
    }
    EXPECT_EQ(Items(T::ID_TECH_GROUP), (std::vector<std::string>{"Latin", "Orthodox", "Muslim", "China", "Exotic"}));
    EXPECT_EQ(dialog->ComboGetItemData(T::ID_TECH_GROUP, 4), TECH_EXOTIC);

    // The label carries the same limits that typed levels are held to: -3 to 3 here and 0 to 10
    // for infrastructure.
    EXPECT_EQ(dialog->GetItemText(T::ID_STABILITY_LABEL), "Stability (-3 - 3):");
    EXPECT_EQ(dialog->GetItemText(T::ID_INFRA_LABEL), "Infrastructure (0 - 10):");
    EXPECT_EQ(dialog->GetItemText(T::ID_DROP), "Remove");
    EXPECT_EQ(dialog->GetItemText(T::ID_TECH_GROUP_LABEL), "UNKNOWN STRING WANTED\n");
}

TEST_F(TechPageTest, ShowsTheCountry)
{
    const struct {
        int id;
        const char* text;
    } edits[] = {
        {T::ID_STABILITY, "-2"}, {T::ID_LAND, "12"}, {T::ID_NAVAL, "3"}, {T::ID_TRADE, "4"}, {T::ID_INFRA, "5"},
    };
    for (const auto& edit : edits)
        EXPECT_EQ(dialog->GetItemText(edit.id), edit.text) << edit.id;
    EXPECT_EQ(dialog->GetItemText(T::ID_RELIGION), ReligionName(RELIGION_SUNNI));
    EXPECT_EQ(dialog->GetItemText(T::ID_TECH_GROUP), "Muslim");
    // The country stores dutch before basque; the list shows them sorted by name, with the first
    // entry chosen.
    EXPECT_EQ(Items(T::ID_COUNTRY_CULTURES), (std::vector<std::string>{"Basque", "Dutch"}));
    EXPECT_EQ(dialog->ComboGetSelection(T::ID_COUNTRY_CULTURES), 0);

    // The selection still names England, so this also checks that Refresh shows the country it is
    // given.
    page.Refresh(*dialog, france);
    EXPECT_EQ(dialog->GetItemText(T::ID_TECH_GROUP), "China");
    EXPECT_EQ(dialog->GetItemText(T::ID_LAND), "0");
    EXPECT_EQ(dialog->ComboCount(T::ID_COUNTRY_CULTURES), 0);
    EXPECT_EQ(dialog->ComboGetSelection(T::ID_COUNTRY_CULTURES), CDialog::kNoSelection);

    // A group without a name in the list shows none, not the last one shown.
    GetCountry(france)->technology.group = 7;
    page.Refresh(*dialog, france);
    EXPECT_EQ(dialog->ComboGetSelection(T::ID_TECH_GROUP), CDialog::kNoSelection);

    page.Refresh(*dialog, CPanelSelection::kNoCountry); // nothing to show: nothing changes
    // Both values are left over from France's last refresh: no group chosen because of the unnamed
    // group 7, and land level 0.
    EXPECT_EQ(dialog->GetItemText(T::ID_TECH_GROUP), "");
    EXPECT_EQ(dialog->GetItemText(T::ID_LAND), "0");
}

// Reads the stored level behind an edit control. Infrastructure is the default branch, so an id
// added to the cases below without its own branch would be compared with the infrastructure level.
int Level(const CTechnology& technology, int id)
{
    switch (id) {
    case T::ID_STABILITY: return technology.stability.GetLevel();
    case T::ID_LAND: return technology.land.GetLevel();
    case T::ID_NAVAL: return technology.naval.GetLevel();
    case T::ID_TRADE: return technology.trade.GetLevel();
    default: return technology.infra.GetLevel();
    }
}

TEST_F(TechPageTest, EditsAreHeldToTheirLimitsAndShowWhatIsStored)
{
    // Each row gives the typed text, the text shown afterwards and the level stored. Land 75 is
    // cut to 60 while 59 passes unchanged. 99999999999 does not fit a 32-bit int, yet has to count
    // as too large and give 60, not as a text without a number.
    const struct {
        int id;
        const char* typed;
        const char* shown;
        int stored;
    } cases[] = {
        {T::ID_LAND, "75", "60", 60},      {T::ID_LAND, "59", "59", 59},  {T::ID_NAVAL, "61", "60", 60},
        {T::ID_NAVAL, "99999999999", "60", 60}, {T::ID_TRADE, "12", "10", 10}, {T::ID_INFRA, "11", "10", 10},
        {T::ID_INFRA, "0", "0", 0},        {T::ID_STABILITY, "-5", "-3", -3}, {T::ID_STABILITY, "7", "3", 3},
        {T::ID_STABILITY, "-1", "-1", -1},
        // No number at all stores nothing: the field shows the stored level again.
        {T::ID_STABILITY, "-", "2", 2}, {T::ID_STABILITY, "", "2", 2},
    };
    for (const auto& c : cases) {
        // The starting levels differ from the results of the rows that store something, so an edit
        // that was ignored fails. The last two rows expect the starting 2 to survive.
        England().technology.stability.SetLevel(2);
        England().technology.land.SetLevel(33);
        England().technology.naval.SetLevel(33);
        England().technology.trade.SetLevel(3);
        England().technology.infra.SetLevel(3);
        page.Refresh(*dialog, england); // a fresh edit for every case
        dialog->UserType(c.id, c.typed);
        EXPECT_EQ(dialog->GetItemText(c.id), c.shown) << c.id << " " << c.typed;
        EXPECT_EQ(Level(England().technology, c.id), c.stored) << c.id << " " << c.typed;
    }
}

TEST_F(TechPageTest, WithoutASelectedCountryNothingIsEdited)
{
    // The dialog still shows England's values, so the input below has controls to act on but no
    // country to change.
    selection.country = CPanelSelection::kNoCountry;
    dialog->UserType(T::ID_LAND, "5");
    // The typed 5 must not stay in the field as if it had been stored.
    EXPECT_EQ(dialog->GetItemText(T::ID_LAND), "");
    EXPECT_EQ(England().technology.land.GetLevel(), 12);
    Choose(T::ID_RELIGION, ReligionName(RELIGION_CATHOLIC));
    Choose(T::ID_TECH_GROUP, "China");
    Choose(T::ID_CULTURES, "Scandinavian");
    dialog->UserClick(T::ID_ADD);
    dialog->UserClick(T::ID_DROP);
    EXPECT_EQ(England().religion.type, RELIGION_SUNNI);
    EXPECT_EQ(England().technology.group, TECH_MUSLIM);
    EXPECT_EQ(EnglishCultures(), (std::vector<int>{CultureIndex("dutch"), CultureIndex("basque")}));
}

TEST_F(TechPageTest, ChoosingTheStateReligionResetsTolerancesAndTheGroupIsStored)
{
    // Makes sure the scenario's nonzero tolerance was loaded; without it the check for zeros below
    // could pass with no reset at all.
    ASSERT_EQ(England().religion.tolerance[RELIGION_PROTESTANT], 1.0f);
    Choose(T::ID_RELIGION, ReligionName(RELIGION_CATHOLIC));
    EXPECT_EQ(England().religion.type, RELIGION_CATHOLIC);
    for (float tolerance : England().religion.tolerance)
        EXPECT_EQ(tolerance, 0.0f);
    // The religion chosen again is no change: tolerances set since stay.
    England().religion.tolerance[RELIGION_PROTESTANT] = 2.0f;
    // Catholic is already the chosen item, and choosing the chosen item again sends the handler no
    // notification, so the 2.0 set above survives.
    Choose(T::ID_RELIGION, ReligionName(RELIGION_CATHOLIC));
    EXPECT_EQ(England().religion.tolerance[RELIGION_PROTESTANT], 2.0f);
    Choose(T::ID_TECH_GROUP, "China");
    EXPECT_EQ(England().technology.group, TECH_CHINA);
}

TEST_F(TechPageTest, CulturesAreAddedAsOftenAsChosenAndDroppedOneAtATime)
{
    const int dutch = CultureIndex("dutch");
    const int basque = CultureIndex("basque");
    Choose(T::ID_CULTURES, "Dutch");
    dialog->UserClick(T::ID_ADD);
    // Adding appends without looking for duplicates: dutch, basque becomes dutch, basque, dutch.
    EXPECT_EQ(EnglishCultures(), (std::vector<int>{dutch, basque, dutch}));
    EXPECT_EQ(Items(T::ID_COUNTRY_CULTURES), (std::vector<std::string>{"Basque", "Dutch", "Dutch"}));
    EXPECT_EQ(dialog->GetItemText(T::ID_COUNTRY_CULTURES), "Dutch"); // the new entry is chosen

    // Dropping takes the first entry of the culture from the country's list.
    dialog->UserClick(T::ID_DROP);
    // The second Dutch item was chosen, yet the first stored dutch goes: dutch, basque, dutch
    // becomes basque, dutch.
    EXPECT_EQ(EnglishCultures(), (std::vector<int>{basque, dutch}));
    EXPECT_EQ(Items(T::ID_COUNTRY_CULTURES), (std::vector<std::string>{"Basque", "Dutch"}));
    EXPECT_EQ(dialog->ComboGetSelection(T::ID_COUNTRY_CULTURES), 0);

    // After a drop the first remaining item is chosen, so the first click takes Basque and the
    // second takes Dutch without a new choice in between.
    dialog->UserClick(T::ID_DROP);
    dialog->UserClick(T::ID_DROP);
    EXPECT_TRUE(EnglishCultures().empty());
    dialog->UserClick(T::ID_DROP); // nothing left to choose
    // Dutch is still chosen from the start of the test and has to be cleared, or Add would store
    // it again.
    dialog->ComboSetSelection(T::ID_CULTURES, CDialog::kNoSelection);
    dialog->UserClick(T::ID_ADD); // nothing chosen to add
    EXPECT_TRUE(EnglishCultures().empty());
    EXPECT_EQ(dialog->ComboCount(T::ID_COUNTRY_CULTURES), 0);
}

TEST_F(TechPageTest, EditsAreSaved)
{
    dialog->UserType(T::ID_LAND, "75");
    dialog->UserType(T::ID_STABILITY, "-5");
    Choose(T::ID_TECH_GROUP, "China");
    Choose(T::ID_RELIGION, ReligionName(RELIGION_CATHOLIC));
    Choose(T::ID_CULTURES, "Scandinavian");
    dialog->UserClick(T::ID_ADD);
    // The chosen culture stays chosen after an Add, so the second click adds it again and the
    // saved text holds it twice.
    dialog->UserClick(T::ID_ADD);
    // Runs of whitespace become one space, so the expected fragments do not depend on the line
    // breaks and indentation of the saved text.
    const std::string saved = std::regex_replace(SaveToText(), std::regex("\\s+"), " ");
    // The typed 75 and -5 must be saved as the limited 60 and -3, beside the untouched 3, 4 and 5.
    // The religion fragment shows the protestant tolerance of 1 reset to zero and stops there, as
    // more text follows it.
    for (const char* expected : {
             "technology = { land = { level = 60 value = 0 } naval = { level = 3 value = 0 } "
             "stability = { level = -3 value = 0 } trade = { level = 4 value = 0 } "
             "infra = { level = 5 value = 0 } group = china }",
             "culture = { type = \"dutch\" type = \"basque\" type = \"scandinavian\" type = \"scandinavian\" }",
             "religion = { type = catholic catholic = 0.000 orthodox = 0.000 protestant = 0.000 ",
         })
        EXPECT_NE(saved.find(expected), std::string::npos) << expected << "\nin\n" << saved;
}

} // namespace
