/*
 * Drives the properties, new scenario and about dialogs with simulated user actions, then checks
 * what they show and what OK leaves in the global data. Tests on the scenario fixture start from
 * one small scenario, opened again before each test because OK writes into shared global state.
 * The order is the same throughout: open the data, build the handler, build a CDialog over its
 * layout, call Initialise, and only then read or use controls. Both scenario dialogs are addressed
 * through the ids of CScenarioDialog.
 */
#include "panels/AboutDialog.h"
#include "panels/NewScenarioDialog.h"
#include "panels/PropertiesDialog.h"

#include "data/CountryTags.h"
#include "data/TextDatabase.h"
#include "document/GlobalData.h"
#include "document/GlobalFlags.h"
#include "document/ScenarioHeader.h"
#include "document/SelectableNation.h"
#include "platform/Dialog.h"
#include "support/ScenarioFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using D = CScenarioDialog;

int Id(const char* tag)
{
    return TagToCountryId(tag);
}

// The index of the item whose data is the country id; -1 when absent.
int ItemOf(const CDialog& dialog, int comboId, int countryId)
{
    for (int i = 0; i < dialog.ComboCount(comboId); ++i) {
        if (dialog.ComboGetItemData(comboId, i) == countryId)
            return i;
    }
    return -1;
}

// Copies only the first nationCount entries, in their stored order, so a comparison checks the
// count and the position of each nation at once.
std::vector<int> NationOrder()
{
    const CScenarioHeader& header = *GlobalData().header;
    return std::vector<int>(header.nationOrder, header.nationOrder + header.nationCount);
}

class ScenarioDialogTest : public testing::Test, public CScenarioFixture {
protected:
    void SetUp() override { Reopen(); }
    // Also called inside a test that presses OK several times, to put the data back between
    // rounds.
    void Reopen()
    {
        // SWE and DAN are selectable and have header blocks. NOR is a country without one, which
        // makes it the candidate for a newly chosen default. Only FRA is catholic. Months are
        // counted from 0 in CDate, so may day 4 is read as CDate(1500, 4, 4).
        OpenText("header = { name = \"T\" startyear = 1500 endyear = 1600 selectable = { SWE DAN } "
                 "SWE = { desc = \"S\" } DAN = { desc = \"D\" } }\n"
                 "globaldata = { startdate = { year = 1500 month = may day = 4 } "
                 "enddate = { year = 1600 month = june day = 2 } emperor = FRA flags = { 2 } }\n"
                 "country = { tag = SWE } country = { tag = DAN } country = { tag = NOR }\n"
                 "country = { tag = FRA religion = { type = catholic } }\n");
    }
};

TEST_F(ScenarioDialogTest, PropertiesShowTheScenarioAndOkWritesItBack)
{
    CPropertiesDialog handler(true);
    CDialog dialog(CPropertiesDialog::Layout(), &handler);
    dialog.Initialise();
    // The year list starts at 1419, so 1500 is item 1500 - 1419 = 81.
    EXPECT_EQ(dialog.ComboGetSelection(D::ID_START_YEAR), 81);
    EXPECT_EQ(dialog.GetItemText(D::ID_END_YEAR), "1600");
    EXPECT_TRUE(dialog.IsItemChecked(D::ID_FIRST_FLAG + 2));
    EXPECT_FALSE(dialog.IsItemChecked(D::ID_FIRST_FLAG + 1));
    EXPECT_EQ(dialog.ComboSelectedData(D::ID_EMPEROR), Id("FRA"));
    EXPECT_EQ(dialog.ComboCount(D::ID_EMPEROR), 1); // the only catholic country
    EXPECT_EQ(dialog.ComboSelectedData(D::ID_FIRST_COUNTRY), Id("SWE"));
    EXPECT_EQ(dialog.ComboSelectedData(D::ID_FIRST_COUNTRY + 1), Id("DAN"));
    // The filled slots and one empty one are usable; choosing there opens the next.
    EXPECT_TRUE(dialog.IsItemEnabled(D::ID_FIRST_COUNTRY + 2));
    // SWE and DAN fill slots 0 and 1, so slot 2 is the one empty slot that is open and slot 3
    // stays closed until slot 2 is used.
    EXPECT_FALSE(dialog.IsItemEnabled(D::ID_FIRST_COUNTRY + 3));
    // The item is looked up by country id because its position depends on how the names sort.
    dialog.UserSelect(D::ID_FIRST_COUNTRY + 2, ItemOf(dialog, D::ID_FIRST_COUNTRY + 2, Id("NOR")));
    EXPECT_TRUE(dialog.IsItemEnabled(D::ID_FIRST_COUNTRY + 3));
    // A country chosen twice counts once.
    dialog.UserSelect(D::ID_FIRST_COUNTRY + 3, ItemOf(dialog, D::ID_FIRST_COUNTRY + 3, Id("SWE")));
    dialog.UserClick(D::ID_FIRST_FLAG + 1);

    dialog.UserClick(D::ID_OK);
    EXPECT_TRUE(dialog.HasEnded());
    EXPECT_EQ(dialog.Result(), D::ID_OK);
    const CGlobalData& global = GlobalData();
    // The years were left alone: their dates keep day and month.
    EXPECT_EQ(global.startDate, CDate(1500, 4, 4));
    EXPECT_EQ(global.endDate, CDate(1600, 5, 2));
    EXPECT_EQ(global.header->startYear, 1500);
    EXPECT_TRUE(GlobalFlags()->flags[1]);
    EXPECT_TRUE(GlobalFlags()->flags[2]);
    // The slots held SWE, DAN, NOR, SWE: the first SWE keeps its place and the repeated one is
    // dropped.
    EXPECT_EQ(NationOrder(), (std::vector<int>{Id("SWE"), Id("DAN"), Id("NOR")}));
    // NOR had no block in the header, so OK must have made one, with a description built from the
    // tag. The assertion stops the test before a null block is dereferenced below.
    ASSERT_NE(global.header->Nation(Id("NOR")), nullptr);
    EXPECT_STREQ(global.header->Nation(Id("NOR"))->description, "NOR_DESC");
}

// OK writes a date only for a year the user changed, and then as its first
// (start) or last (end) day; a year chosen away and back is unchanged.
// Every country list of the dialog is in the order of the names, the
// emperor's as well.
TEST_F(ScenarioDialogTest, CountryListsAreInTheOrderOfTheirNames)
{
    // Replaces the scenario from SetUp. All four countries are catholic so that the emperor list
    // holds as many names as the country lists.
    OpenText("country = { tag = SWE religion = { type = catholic } } country = { tag = DAN religion = { type = catholic } }\n"
             "country = { tag = FRA religion = { type = catholic } } country = { tag = ENG religion = { type = catholic } }\n");
    // The first country by id is named to come last.
    const char* tags[] = {"SWE", "DAN", "FRA", "ENG"};
    // The lowest id is found at run time, so the test does not depend on the order of the tag
    // table. With that country named "Zembla", a list left in id order would start with the last
    // name and fail the check.
    const char* first = *std::min_element(std::begin(tags), std::end(tags), [](const char* a, const char* b) {
        return TagToCountryId(a) < TagToCountryId(b);
    });
    TextDatabase().Add(first, "Zembla");
    CPropertiesDialog handler(true);
    CDialog dialog(CPropertiesDialog::Layout(), &handler);
    dialog.Initialise();
    for (const int id : std::initializer_list<int>{D::ID_EMPEROR, D::ID_FIRST_COUNTRY, D::ID_FIRST_COUNTRY + 7}) {
        std::vector<std::string> names;
        for (int i = 0; i < dialog.ComboCount(id); ++i)
            names.push_back(dialog.ComboItemText(id, i));
        // An empty or one-item list counts as sorted, so the number of names is checked too.
        EXPECT_EQ(names.size(), 4u) << id;
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << id;
    }
}

TEST_F(ScenarioDialogTest, OkSetsADateOnlyWhenItsYearWasChanged)
{
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> choices; // combo, year
        CDate start;
        CDate end;
        int headerStart;
        int headerEnd;
    } cases[] = {
        {"nothing", {}, CDate(1500, 4, 4), CDate(1600, 5, 2), 1500, 1600},
        {"start", {{D::ID_START_YEAR, 1510}}, CDate(1510, 0, 0), CDate(1600, 5, 2), 1510, 1600},
        {"end", {{D::ID_END_YEAR, 1650}}, CDate(1500, 4, 4), CDate(1650, 11, 29), 1500, 1650},
        {"away and back", {{D::ID_START_YEAR, 1520}, {D::ID_START_YEAR, 1500}}, CDate(1500, 4, 4),
         CDate(1600, 5, 2), 1500, 1600},
    };
    for (const auto& c : cases) {
        // OK changes the global data, so without this the 1510 start of the second case would
        // still be there in the third.
        Reopen();
        CPropertiesDialog handler(true);
        CDialog dialog(CPropertiesDialog::Layout(), &handler);
        dialog.Initialise();
        // Choices are replayed in order, each year turned into its item index: 1510 becomes 1510 -
        // 1419 = 91.
        for (const auto& [combo, year] : c.choices)
            dialog.UserSelect(combo, year - D::kFirstYear);
        dialog.UserClick(D::ID_OK);
        const CGlobalData& global = GlobalData();
        EXPECT_EQ(global.startDate, c.start) << c.name;
        EXPECT_EQ(global.endDate, c.end) << c.name;
        EXPECT_EQ(global.header->startYear, c.headerStart) << c.name;
        EXPECT_EQ(global.header->endYear, c.headerEnd) << c.name;
    }
}

TEST_F(ScenarioDialogTest, ReplacingADefaultCountryDestroysItsBlock)
{
    CPropertiesDialog handler(true);
    CDialog dialog(CPropertiesDialog::Layout(), &handler);
    dialog.Initialise();
    dialog.UserSelect(D::ID_FIRST_COUNTRY, ItemOf(dialog, D::ID_FIRST_COUNTRY, Id("NOR")));
    dialog.UserClick(D::ID_OK);
    EXPECT_EQ(NationOrder(), (std::vector<int>{Id("NOR"), Id("DAN")}));
    EXPECT_EQ(GlobalData().header->Nation(Id("SWE")), nullptr);
    // The text is still "D", not "DAN_DESC": a nation that stays chosen keeps its block as it was
    // read.
    EXPECT_STREQ(GlobalData().header->Nation(Id("DAN"))->description, "D");
}

TEST_F(ScenarioDialogTest, TheYearsKeepTheStartAtOrBeforeTheEnd)
{
    CPropertiesDialog handler(true);
    CDialog dialog(CPropertiesDialog::Layout(), &handler);
    dialog.Initialise();
    dialog.UserSelect(D::ID_START_YEAR, 300); // 1719, after the end
    EXPECT_EQ(dialog.GetItemText(D::ID_START_YEAR), "1600");
    // The start was just held to 1600, so 1429 is measured against that and not against the
    // scenario's own 1500.
    dialog.UserSelect(D::ID_END_YEAR, 10); // 1429, before the start
    EXPECT_EQ(dialog.GetItemText(D::ID_END_YEAR), "1600");
    dialog.UserClick(D::ID_CANCEL);
    EXPECT_EQ(dialog.Result(), D::ID_CANCEL);
    EXPECT_EQ(GlobalData().startDate, CDate(1500, 4, 4)); // Cancel changes nothing
}

TEST_F(ScenarioDialogTest, WithoutAScenarioOnlyCancelIsUsable)
{
    CPropertiesDialog handler(false);
    CDialog dialog(CPropertiesDialog::Layout(), &handler);
    dialog.Initialise();
    for (const CControl& control : dialog.Controls())
        EXPECT_EQ(control.enabled, control.Id() == D::ID_CANCEL) << control.Id();
}

TEST_F(ScenarioDialogTest, NewOpensTheTemplateAndGivesItTheChosenSettings)
{
    bool opened = false;
    // The callback opens the template when OK is pressed. The chosen years and flags have to be
    // written after it, since opening replaces the global data they go into.
    CNewScenarioDialog handler(CScenarioYears{1450, 1750}, [&opened, this] {
        opened = true;
        OpenText("header = { selectable = { ENG } ENG = { } }\n"
                 "globaldata = { emperor = ENG }\ncountry = { tag = ENG }\n",
                 "template.scn");
        return true;
    });
    CDialog dialog(CNewScenarioDialog::Layout(), &handler);
    dialog.Initialise();
    EXPECT_EQ(dialog.Title(), "New Scenario");
    // It starts from the template's years.
    EXPECT_EQ(dialog.GetItemText(D::ID_START_YEAR), "1450");
    EXPECT_EQ(dialog.GetItemText(D::ID_END_YEAR), "1750");
    // The template's emperor and default countries are kept: not shown.
    for (const CControl& control : dialog.Controls()) {
        const int id = control.Id();
        const bool countries = id == D::ID_EMPEROR || id == D::ID_EMPEROR_LABEL || id == D::ID_COUNTRIES_GROUP ||
                               (id >= D::ID_FIRST_COUNTRY && id < D::ID_FIRST_COUNTRY + D::kCountrySlots);
        EXPECT_EQ(control.visible, !countries) << id;
    }
    dialog.UserSelect(D::ID_END_YEAR, 373);
    dialog.UserSelect(D::ID_START_YEAR, 73);
    dialog.UserClick(D::ID_FIRST_FLAG + 5);
    dialog.UserClick(D::ID_OK);
    ASSERT_TRUE(opened);
    const CGlobalData& global = GlobalData();
    EXPECT_EQ(global.startDate, CDate(1492, 0, 0));
    EXPECT_EQ(global.endDate, CDate(1792, 11, 29));
    EXPECT_EQ(global.header->endYear, 1792);
    EXPECT_TRUE(GlobalFlags()->flags[5]);
    // Flag 2 was set in the scenario from SetUp, so this also shows that nothing of it carries
    // over.
    EXPECT_FALSE(GlobalFlags()->flags[2]);
    EXPECT_EQ(global.emperor, Id("ENG")); // the template's
    EXPECT_EQ(NationOrder(), (std::vector<int>{Id("ENG")}));
}

TEST(AboutDialogTest, ShowsTheProductLineAndCloses)
{
    CRecordingPlatform platform;
    CAboutDialog handler;
    CDialog dialog(CAboutDialog::Layout(), &handler);
    dialog.Initialise();
    const std::string product = dialog.GetItemText(CAboutDialog::ID_PRODUCT);
    EXPECT_NE(product.find(" 2 "), std::string::npos) << product;
    // The leading space makes the version a separate word at the end of the line. The macro must
    // be a string literal for the two to join.
    const std::string version = " " TARNOWYN_VERSION;
    // Keeps the unsigned subtraction below from wrapping around when the product line is shorter
    // than the version.
    ASSERT_GT(product.size(), version.size());
    EXPECT_EQ(product.substr(product.size() - version.size()), version);
    dialog.UserClick(CAboutDialog::ID_OK);
    EXPECT_EQ(dialog.Result(), CAboutDialog::ID_OK);
}

} // namespace
