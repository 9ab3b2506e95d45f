#include "panels/CotPanel.h"

#include "document/ScenarioCountries.h"

#include "data/CountryTags.h"
#include "data/TextDatabase.h"
#include "panels/MapLink.h"
#include "platform/Dialog.h"
#include "support/CountingMapLink.h"
#include "support/ScenarioFixture.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Merchant.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "world/TradeCentre.h"
#include "world/TradeCentreList.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using P = CCotPanel;

// Londonshire (12) and Venetia (40) hold cities. France knows Venetia,
// Sweden does not.
const char* const kCountries = R"(
country = {
	tag = ENG
	city = { name = "London" location = 12 population = 8000 }
	ownedprovinces = { 12 } controlledprovinces = { 12 } knownprovinces = { 12 40 }
}
country = {
	tag = VEN
	city = { name = "Venezia" location = 40 population = 9000 }
	ownedprovinces = { 40 } controlledprovinces = { 40 } knownprovinces = { 40 }
}
country = { tag = FRA knownprovinces = { 40 } }
country = { tag = SWE knownprovinces = { 12 } }
)";
// Venetia is a centre of trade where Venice keeps a merchant.
const std::string kScenario = std::string(kCountries) + "cot = { location = 40 merchant = { tag = VEN level = 3 } }\n";

int Id(const char* tag)
{
    return TagToCountryId(tag);
}

class CotPanelTest : public testing::Test, public CScenarioFixture {
protected:
    CotPanelTest()
    {
        SetMapLink(&map);
        Open(kScenario);
    }
    ~CotPanelTest() override { SetMapLink(nullptr); }

    // Opens the scenario, which must open without a box.
    void Load(const std::string& text)
    {
        OpenText(text);
        ASSERT_TRUE(platform.Shown().empty()) << platform.Texts()[0];
        GetProvince(12)->SetName("Londonshire");
        GetProvince(40)->SetName("Venetia");
        GetProvince(40)->centre[0] = 700;
        GetProvince(40)->centre[1] = 300;
    }
    // Opens the scenario and shows it on a new page, as the tab does.
    void Open(const std::string& text)
    {
        Load(text);
        dialog = std::make_unique<CDialog>(P::Layout(), &panel);
        dialog->Initialise();
        panel.Refresh(*dialog);
    }

    void Choose(int comboId, std::intptr_t data)
    {
        const int index = dialog->ComboFindData(comboId, data);
        if (index < 0)
            ADD_FAILURE() << "no item " << data << " in " << comboId;
        dialog->UserSelect(comboId, index);
    }
    void ChooseRowCountry(int row, const char* tag) { Choose(P::ID_ROW_COUNTRY + row, Id(tag)); }
    void TypeLevel(int row, const std::string& text) { dialog->UserType(P::ID_ROW_LEVEL + row, text); }
    std::string Level(int row) const { return dialog->GetItemText(P::ID_ROW_LEVEL + row); }
    int RowOf(const char* tag) const
    {
        for (int row = 0; row < P::kRowCount; ++row) {
            if (panel.RowCountry(row) == Id(tag))
                return row;
        }
        return -1;
    }
    CTradeCentre* Venetia() const { return TradeCentres().SeatedAt(40); }
    static float LevelAt(const CTradeCentre* centre, const char* tag)
    {
        const CMerchant* merchant = centre->Merchant(Id(tag));
        return merchant != nullptr ? merchant->level : -100.0f;
    }
    std::vector<std::string> Items(int comboId) const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < dialog->ComboCount(comboId); ++i)
            texts.push_back(dialog->ComboItemText(comboId, i));
        return texts;
    }
    // What the page shows: the centre list (items, their centres, the
    // choice) and each row's country and level.
    std::vector<std::string> PageState() const
    {
        std::vector<std::string> state = Items(P::ID_CENTRE);
        for (int i = 0; i < dialog->ComboCount(P::ID_CENTRE); ++i)
            state.push_back(std::to_string(dialog->ComboGetItemData(P::ID_CENTRE, i)));
        state.push_back("chosen " + std::to_string(dialog->ComboGetSelection(P::ID_CENTRE)));
        for (int row = 0; row < P::kRowCount; ++row)
            state.push_back(dialog->GetItemText(P::ID_ROW_COUNTRY + row) + "=" + Level(row));
        return state;
    }
    static bool IsHeld(const CTradeCentre* centre)
    {
        for (int i = 0; i < TradeCentres().Count(); ++i) {
            if (TradeCentres().At(i) == centre)
                return true;
        }
        return false;
    }
    // Every centre the list offers is one the scenario holds.
    bool ListsOnlyHeldCentres() const
    {
        for (int i = 0; i < dialog->ComboCount(P::ID_CENTRE); ++i) {
            if (!IsHeld(reinterpret_cast<const CTradeCentre*>(dialog->ComboGetItemData(P::ID_CENTRE, i))))
                return false;
        }
        return true;
    }

    CCountingMapLink map;
    CCotPanel panel;
    std::unique_ptr<CDialog> dialog;
};

TEST_F(CotPanelTest, ShowsTheLastCentreWithItsMerchantsAndLabels)
{
    EXPECT_EQ(Items(P::ID_PROVINCE), (std::vector<std::string>{"Londonshire", "Venetia"}));
    EXPECT_EQ(Items(P::ID_CENTRE), std::vector<std::string>{"Venetia"});
    EXPECT_EQ(dialog->GetItemText(P::ID_CENTRE), "Venetia");
    EXPECT_EQ(Items(P::ID_ROW_COUNTRY + 6), (std::vector<std::string>{"England", "France", "Sweden", "Venice"}));
    EXPECT_EQ(dialog->GetItemText(P::ID_ROW_COUNTRY), "Venice");
    EXPECT_EQ(Level(0), "3");
    EXPECT_EQ(panel.RowCountry(0), Id("VEN"));
    EXPECT_EQ(dialog->ComboGetSelection(P::ID_ROW_COUNTRY + 1), -1);
    EXPECT_EQ(Level(1), "0");
    EXPECT_FALSE(dialog->IsItemEnabled(P::ID_NEXT));
    EXPECT_FALSE(dialog->IsItemEnabled(P::ID_PREV));
    // The map goes to the centre and marks it.
    EXPECT_EQ(map.lastCentre[0], 700);
    EXPECT_EQ(map.lastCentre[1], 300);
    EXPECT_EQ(map.selected, 40);
    EXPECT_GE(map.dirtied, 1);

    TextDatabase().Add("T_PREV", "Back");
    TextDatabase().Add("T_NEXT", "On");
    TextDatabase().Add("T_MERCHANTS", "Traders");
    CCotPanel fresh;
    CDialog page(P::Layout(), &fresh);
    page.Initialise();
    EXPECT_EQ(page.GetItemText(P::ID_PREV), "<< Back");
    EXPECT_EQ(page.GetItemText(P::ID_NEXT), "On >>");
    EXPECT_EQ(page.GetItemText(P::ID_MERCHANTS_LABEL), "Traders");
}

TEST_F(CotPanelTest, AddAtAProvinceAndDrop)
{
    Choose(P::ID_PROVINCE, 12);
    dialog->UserClick(P::ID_ADD);
    ASSERT_EQ(TradeCentres().Count(), 2);
    EXPECT_TRUE(TradeCentres().IsSeat(12));
    EXPECT_EQ(Items(P::ID_CENTRE), (std::vector<std::string>{"Londonshire", "Venetia"}));
    EXPECT_EQ(dialog->GetItemText(P::ID_CENTRE), "Londonshire");
    EXPECT_EQ(panel.RowCountry(0), 0); // a new centre has no merchants
    EXPECT_EQ(map.selected, 12);

    Choose(P::ID_CENTRE, reinterpret_cast<std::intptr_t>(Venetia()));
    EXPECT_EQ(panel.RowCountry(0), Id("VEN"));
    platform.QueueAnswer(BoxAnswer::No); // Drop asks first, naming the seat
    dialog->UserClick(P::ID_DROP);
    EXPECT_EQ(TradeCentres().Count(), 2);
    EXPECT_NE(platform.Shown().back().box.text.find("Venetia"), std::string::npos);
    dialog->UserClick(P::ID_DROP);
    EXPECT_EQ(TradeCentres().Count(), 1);
    EXPECT_FALSE(TradeCentres().IsSeat(40));
    EXPECT_EQ(Items(P::ID_CENTRE), std::vector<std::string>{"Londonshire"});
    EXPECT_TRUE(ListsOnlyHeldCentres());

    // Without any centre the rows show nothing, and take nothing.
    dialog->UserClick(P::ID_DROP);
    EXPECT_EQ(TradeCentres().Count(), 0);
    EXPECT_EQ(dialog->ComboCount(P::ID_CENTRE), 0);
    dialog->UserClick(P::ID_DROP);
    ChooseRowCountry(0, "ENG");
    EXPECT_EQ(dialog->ComboGetSelection(P::ID_ROW_COUNTRY), -1);
    TypeLevel(0, "4");
    EXPECT_EQ(Level(0), "0");
}

// A centre the list refuses changes nothing on the page: no new item, no
// item left behind for the destroyed centre, the same centre and rows.
TEST_F(CotPanelTest, ARefusedAddLeavesThePageAsItWas)
{
    struct Case {
        const char* what;
        int province;
        bool fillList;
    };
    const Case cases[] = {{"a seat already", 40, false}, {"a full list", 12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(kScenario);
        for (int id = 100; c.fillList && TradeCentres().Count() < CTradeCentreList::kCapacity; ++id) {
            auto centre = std::make_unique<CTradeCentre>();
            centre->location = id;
            ASSERT_TRUE(TradeCentres().Add(std::move(centre)));
        }
        panel.Refresh(*dialog);
        Choose(P::ID_CENTRE, reinterpret_cast<std::intptr_t>(Venetia()));
        const int count = TradeCentres().Count();
        const std::vector<std::string> before = PageState();

        Choose(P::ID_PROVINCE, c.province);
        dialog->UserClick(P::ID_ADD);
        EXPECT_EQ(TradeCentres().Count(), count);
        EXPECT_EQ(PageState(), before);
        EXPECT_TRUE(ListsOnlyHeldCentres());
        EXPECT_TRUE(IsHeld(GetProvince(c.province)->centreOfTrade));
        EXPECT_TRUE(platform.Shown().empty());
    }
}

TEST_F(CotPanelTest, ARowTakesACountryThatKnowsTheCentre)
{
    TextDatabase().Add("T_COT_NOT_KNOWN", "does not know this centre");
    TextDatabase().Add("T_ILLEGAL_INSTRUCTION", "Not allowed");

    ChooseRowCountry(1, "SWE");
    ASSERT_EQ(platform.Shown().size(), 1u);
    EXPECT_EQ(platform.Shown()[0].box.text, "Sweden does not know this centre");
    EXPECT_EQ(platform.Shown()[0].box.caption, "Not allowed");
    EXPECT_EQ(dialog->ComboGetSelection(P::ID_ROW_COUNTRY + 1), -1);
    EXPECT_EQ(Venetia()->Merchant(Id("SWE")), nullptr);

    // A row that shows a merchant goes back to it.
    ChooseRowCountry(0, "SWE");
    EXPECT_EQ(platform.Shown().size(), 2u);
    EXPECT_EQ(dialog->GetItemText(P::ID_ROW_COUNTRY), "Venice");

    // An empty row brings a new merchant at level 1.
    ChooseRowCountry(1, "FRA");
    EXPECT_EQ(LevelAt(Venetia(), "FRA"), 1.0f);
    EXPECT_EQ(Level(1), "1");
    EXPECT_EQ(panel.RowCountry(1), Id("FRA"));

    // A country keeps one merchant per centre.
    ChooseRowCountry(2, "VEN");
    EXPECT_EQ(dialog->ComboGetSelection(P::ID_ROW_COUNTRY + 2), -1);
    EXPECT_EQ(panel.RowCountry(2), 0);
    ChooseRowCountry(1, "VEN");
    EXPECT_EQ(dialog->GetItemText(P::ID_ROW_COUNTRY + 1), "France");
    EXPECT_EQ(LevelAt(Venetia(), "VEN"), 3.0f);

    // A row's merchant changes hands at its level.
    ChooseRowCountry(0, "ENG");
    EXPECT_EQ(Venetia()->Merchant(Id("VEN")), nullptr);
    EXPECT_EQ(LevelAt(Venetia(), "ENG"), 3.0f);
    EXPECT_EQ(Level(0), "3");
    EXPECT_EQ(platform.Shown().size(), 2u);
}

// Venice 6, England 5, France 5 and Sweden 4 make the allowed total of 20.
TEST_F(CotPanelTest, LevelsKeepOneTopMerchantAndTheTotal)
{
    Open(std::string(kCountries) + R"(
country = { tag = SWE knownprovinces = { 40 } }
country = { tag = MOS knownprovinces = { 40 } }
cot = {
	location = 40
	merchant = { tag = VEN level = 6 } merchant = { tag = ENG level = 5 }
	merchant = { tag = FRA level = 5 } merchant = { tag = SWE level = 4 }
}
)");
    CTradeCentre* centre = Venetia();
    ASSERT_EQ(centre->MerchantTotal(), 20);
    struct Case {
        const char* tag;
        const char* typed;
        const char* shown;
        float stored;
    };
    const Case cases[] = {
        {"FRA", "6", "5", 5.0f},  // Venice has level 6 already
        {"FRA", "9", "5", 5.0f},  // 9 becomes 6, refused the same way
        {"SWE", "5", "4", 4.0f},  // 21 in all
        {"SWE", "3", "3", 3.0f},
        {"SWE", "4", "4", 4.0f},  // 20 again
        {"VEN", "6", "6", 6.0f},  // the top merchant itself
        {"VEN", "12", "6", 6.0f},
        {"VEN", "2", "2", 2.0f},
        {"FRA", "6", "6", 6.0f},  // the top level is free now
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.typed);
        const int row = RowOf(c.tag);
        ASSERT_GE(row, 0);
        TypeLevel(row, c.typed);
        EXPECT_EQ(Level(row), c.shown);
        EXPECT_EQ(LevelAt(centre, c.tag), c.stored);
    }

    // No new merchant when the centre is full: 2 + 5 + 6 + 4 = 17, then 20.
    TypeLevel(RowOf("VEN"), "5");
    ChooseRowCountry(4, "MOS");
    EXPECT_EQ(centre->Merchant(Id("MOS")), nullptr);
    EXPECT_EQ(dialog->ComboGetSelection(P::ID_ROW_COUNTRY + 4), -1);
    TypeLevel(RowOf("VEN"), "4");
    ChooseRowCountry(4, "MOS");
    EXPECT_EQ(LevelAt(centre, "MOS"), 1.0f);

    // 0 removes the merchant and the rows close up; an emptied field waits.
    const int englandRow = RowOf("ENG");
    TypeLevel(englandRow, "");
    EXPECT_EQ(LevelAt(centre, "ENG"), 5.0f);
    TypeLevel(englandRow, "0");
    EXPECT_EQ(centre->Merchant(Id("ENG")), nullptr);
    EXPECT_EQ(RowOf("ENG"), -1);
    EXPECT_EQ(panel.RowCountry(4), 0);

    // A row without a merchant stores nothing.
    TypeLevel(5, "3");
    EXPECT_EQ(Level(5), "0");
    EXPECT_EQ(centre->MerchantTotal(), 4 + 6 + 4 + 1);
}

// Nine merchants: seven on the first page, two on the next.
TEST_F(CotPanelTest, NextAndPrevTurnSevenMerchantsAtATime)
{
    const char* const tags[] = {"ENG", "FRA", "HAB", "SWE", "POR", "SPA", "TUR", "VEN", "MOS"};
    std::string text = kCountries;
    std::string centre = "cot = { location = 40\n";
    std::vector<int> ids;
    for (const char* tag : tags) {
        text += std::string("country = { tag = ") + tag + " knownprovinces = { 40 } }\n";
        centre += std::string("\tmerchant = { tag = ") + tag + " level = 1 }\n";
        ids.push_back(Id(tag));
    }
    Open(text + centre + "}\n");
    std::sort(ids.begin(), ids.end());

    auto shownIds = [this] {
        std::vector<int> shown;
        for (int row = 0; row < P::kRowCount; ++row)
            shown.push_back(panel.RowCountry(row));
        return shown;
    };
    const std::vector<int> firstPage(ids.begin(), ids.begin() + 7);
    std::vector<int> secondPage(ids.begin() + 7, ids.end());
    secondPage.resize(P::kRowCount, 0);

    EXPECT_EQ(shownIds(), firstPage);
    EXPECT_TRUE(dialog->IsItemEnabled(P::ID_NEXT));
    EXPECT_FALSE(dialog->IsItemEnabled(P::ID_PREV));
    dialog->UserClick(P::ID_NEXT);
    EXPECT_EQ(panel.Skip(), 7);
    EXPECT_EQ(shownIds(), secondPage);
    EXPECT_EQ(Level(2), "0");
    EXPECT_FALSE(dialog->IsItemEnabled(P::ID_NEXT));
    EXPECT_TRUE(dialog->IsItemEnabled(P::ID_PREV));
    dialog->UserClick(P::ID_PREV);
    EXPECT_EQ(shownIds(), firstPage);
    EXPECT_FALSE(dialog->IsItemEnabled(P::ID_PREV));

    // A level typed on the second page reaches that page's merchant.
    dialog->UserClick(P::ID_NEXT);
    TypeLevel(1, "4");
    const CMerchant* eighth = Venetia()->Merchant(secondPage[1]);
    ASSERT_NE(eighth, nullptr);
    EXPECT_EQ(eighth->level, 4.0f);

    // Emptying the second page goes back to the first, which is all there
    // is: seven merchants make one page.
    TypeLevel(1, "0");
    EXPECT_EQ(panel.Skip(), 7);
    TypeLevel(0, "0");
    EXPECT_EQ(panel.Skip(), 0);
    EXPECT_EQ(shownIds(), firstPage);
    EXPECT_FALSE(dialog->IsItemEnabled(P::ID_NEXT));
    EXPECT_FALSE(dialog->IsItemEnabled(P::ID_PREV));
}

// The rows offer the scenario's countries as they are when the page is
// refreshed, not as they were when it was made.
TEST_F(CotPanelTest, RowsFollowCountriesCreatedAndDroppedBetweenRefreshes)
{
    CCountry* muscovy = CreateCountry(Id("MOS"));
    muscovy->knownProvinces.Add(40);
    EXPECT_EQ(dialog->ComboFindExact(P::ID_ROW_COUNTRY + 3, "Muscovy"), -1);
    panel.Refresh(*dialog);
    for (int row = 0; row < P::kRowCount; ++row)
        EXPECT_GE(dialog->ComboFindExact(P::ID_ROW_COUNTRY + row, "Muscovy"), 0) << row;
    ChooseRowCountry(3, "MOS");
    EXPECT_EQ(LevelAt(Venetia(), "MOS"), 1.0f);

    // Venice dropped from the scenario, and its merchant with it: no row
    // offers it, none shows it, and the centre list holds only centres of
    // the scenario as it is now.
    ASSERT_TRUE(DropCountryFromScenario(Id("VEN")));
    panel.Refresh(*dialog);
    for (int row = 0; row < P::kRowCount; ++row)
        EXPECT_EQ(dialog->ComboFindExact(P::ID_ROW_COUNTRY + row, "Venice"), -1) << row;
    EXPECT_EQ(RowOf("VEN"), -1);
    EXPECT_EQ(Venetia()->Merchant(Id("VEN")), nullptr);
    EXPECT_EQ(RowOf("MOS"), 0);
    EXPECT_TRUE(ListsOnlyHeldCentres());
}

// Edits made on the page, saved: the file is compared byte for byte with
// tests/golden/panels/cot.expected (UPDATE_GOLDEN=1 rewrites it, as for the
// other golden files). That file reading back to itself is a golden test of
// its own.
TEST(CotPanelGolden, EditsMadeOnThePageAreSaved)
{
    CScenarioFixture scenario;
    const std::string folder = std::string(TARNOWYN_SOURCE_DIR) + "/tests/golden/panels/";
    scenario.OpenFile(folder + "cot.scn");
    ASSERT_EQ(TradeCentres().Count(), 1);

    CCotPanel panel;
    CDialog dialog(P::Layout(), &panel);
    dialog.Initialise();
    panel.Refresh(dialog);
    auto choose = [&dialog](int comboId, std::intptr_t data) {
        for (int i = 0; i < dialog.ComboCount(comboId); ++i) {
            if (dialog.ComboGetItemData(comboId, i) == data)
                dialog.UserSelect(comboId, i);
        }
    };
    dialog.UserType(P::ID_ROW_LEVEL, "4"); // Venice at the existing centre
    choose(P::ID_PROVINCE, 12);
    dialog.UserClick(P::ID_ADD);
    choose(P::ID_ROW_COUNTRY, Id("ENG"));
    dialog.UserType(P::ID_ROW_LEVEL, "6");
    choose(P::ID_ROW_COUNTRY + 1, Id("VEN"));
    dialog.UserType(P::ID_ROW_LEVEL + 1, "3");
    choose(P::ID_ROW_COUNTRY + 2, Id("POR"));
    dialog.UserType(P::ID_ROW_LEVEL + 2, "2");
    ASSERT_TRUE(scenario.platform.Shown().empty());

    ExpectGolden(scenario.SaveToText(), folder + "cot.expected");
}

} // namespace
