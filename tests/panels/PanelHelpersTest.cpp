/*
 * Fills the list combos of a bare dialog through the panel helpers and reads back item counts,
 * texts and item data, then checks the helpers that swap a province's city and trading post.
 * Countries and provinces live in global tables, so the fixture resets them around each test and a
 * test creates just what it needs. The country, date and province tests share one dialog layout,
 * and a later fill replaces the items of an earlier one.
 */
#include "panels/PanelHelpers.h"

#include "world/Country.h"
#include "world/CountryTable.h"
#include "platform/Dialog.h"
#include "world/City.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "world/TradingPost.h"
#include "script/Date.h"

#include <gtest/gtest.h>

namespace {

enum : int { kCombo = 1, kYear, kMonth, kDay };

// The combos are unsorted so that an item's index follows the order of filling; the tests below
// read items by position.
CDialogTemplate Layout(ComboOrder order)
{
    CDialogTemplate layout;
    for (int id : {kCombo, kYear, kMonth, kDay})
        layout.controls.push_back({id, ControlKind::ListCombo, 0, 0, 10, 10, "", order, 0});
    return layout;
}

class PanelHelpersTest : public testing::Test {
protected:
    void SetUp() override { ResetAllProvinces(); }
    void TearDown() override
    {
        // Provinces keep pointers to their owner and settlement, so the reset comes after the
        // countries are gone.
        DestroyCountries();
        ResetAllProvinces();
    }
    CDialog dialog{Layout(ComboOrder::Unsorted), nullptr};
};

TEST_F(PanelHelpersTest, CountryListsMarkWhatTheScenarioHas)
{
    // The flag after the combo id limits the list to countries the scenario holds, the number is
    // an id to leave out (0 leaves out none), and the last flag asks for catholic countries.
    FillCountryCombo(dialog, kCombo, true, 0, false);
    EXPECT_EQ(dialog.ComboCount(kCombo), 0); // an empty scenario has none

    FillCountryCombo(dialog, kCombo, false, 0, false);
    EXPECT_EQ(dialog.ComboCount(kCombo), 333); // 1..334 without 12 and 200, then 339
    EXPECT_EQ(dialog.ComboGetItemData(kCombo, 0), 1);
    // Item data holds the country id, which drifts from the index where ids are skipped: index 332
    // is country 339.
    EXPECT_EQ(dialog.ComboGetItemData(kCombo, 332), 339);

    CreateCountry(2);
    FillCountryCombo(dialog, kCombo, false, 5, false);
    EXPECT_EQ(dialog.ComboCount(kCombo), 332); // 5 left out
    // Country 2 sits at index 1, before the gap left by 5, and the star marks it as present in the
    // scenario.
    EXPECT_EQ(dialog.ComboItemText(kCombo, 1).substr(dialog.ComboItemText(kCombo, 1).size() - 2), " *");
    FillCountryCombo(dialog, kCombo, true, 0, false);
    ASSERT_EQ(dialog.ComboCount(kCombo), 1);
    EXPECT_EQ(dialog.ComboGetItemData(kCombo, 0), 2);
    FillCountryCombo(dialog, kCombo, true, 0, true);
    EXPECT_EQ(dialog.ComboCount(kCombo), 0); // its religion is not catholic
}

TEST_F(PanelHelpersTest, DateCombos)
{
    FillDateCombos(dialog, kYear, kMonth, kDay, true);
    EXPECT_EQ(dialog.ComboCount(kYear), 1821 - 1418 + 1);
    EXPECT_EQ(dialog.ComboItemText(kMonth, 0), "01");
    EXPECT_EQ(dialog.ComboItemText(kDay, 29), "30");
    // Month data counts from 0 and day data from 1, so index 11 is month 11 with the text "12",
    // while index 0 of the days is day 1.
    EXPECT_EQ(dialog.ComboGetItemData(kMonth, 11), 11);
    EXPECT_EQ(dialog.ComboGetItemData(kDay, 0), 1);
    EXPECT_EQ(dialog.ComboGetSelection(kMonth), -1);

    SetDateCombos(dialog, kYear, kMonth, kDay, CDate(1417, 3, 0));
    EXPECT_EQ(dialog.ComboGetSelection(kYear), -1); // before the list: no year rather than a near one
    EXPECT_EQ(dialog.ComboGetSelection(kMonth), 3);
    EXPECT_EQ(dialog.ComboGetSelection(kDay), -1); // day 0 shows nothing
    SetDateCombos(dialog, kYear, kMonth, kDay, CDate(1500, 11, 29));
    EXPECT_EQ(dialog.GetItemText(kYear), "1500");
    EXPECT_EQ(dialog.GetItemText(kDay), "29");
    ClearDateCombos(dialog, kYear, kMonth, kDay);
    EXPECT_EQ(dialog.ComboGetSelection(kYear), -1);

    // Only a year the list holds is selected; any other clears the year.
    const struct {
        int year;
        const char* shown;
    } years[] = {{1418, "1418"}, {1821, "1821"}, {1417, ""}, {1822, ""}, {1000, ""}, {2500, ""}, {-1418, ""}};
    for (const auto& c : years) {
        // Without this valid year, a call that ignored a bad year could pass on the blank left by
        // the case before.
        SetDateCombos(dialog, kYear, kMonth, kDay, CDate(1500, 0, 1)); // a selection to replace
        SetDateCombos(dialog, kYear, kMonth, kDay, CDate(c.year, 0, 1));
        EXPECT_EQ(dialog.GetItemText(kYear), c.shown) << c.year;
    }

    FillDateCombos(dialog, kYear, kMonth, kDay, false);
    // Filled with the last flag false, the lists start on their first item instead of on none.
    EXPECT_EQ(dialog.ComboGetSelection(kMonth), 0);
    EXPECT_EQ(dialog.ComboGetSelection(kDay), 0);
}

TEST_F(PanelHelpersTest, ProvinceListsByKind)
{
    GetProvince(1)->SetName("Land");
    GetProvince(2)->SetName("Sea");
    GetProvince(2)->terrain = 5;
    GetProvince(3)->SetName("Port");
    GetProvince(3)->portSeaZone = 2;
    CCountry* england = CreateCountry(1);
    // The post makes England the owner of the port, which the sea list for country 1 depends on.
    england->AddTradingPost(3);
    for (int id = 4; id < 1615; ++id)
        GetProvince(id)->terrain = 8; // not selectable

    FillProvinceCombo(dialog, kCombo, false, 0, false);
    EXPECT_EQ(dialog.ComboCount(kCombo), 2); // Land, Port
    FillProvinceCombo(dialog, kCombo, true, 1, false);
    EXPECT_EQ(dialog.ComboCount(kCombo), 2); // Sea, and England's Port
    // Country 2 owns no port here, so Sea alone remains.
    FillProvinceCombo(dialog, kCombo, true, 2, false);
    EXPECT_EQ(dialog.ComboCount(kCombo), 1);
    FillProvinceCombo(dialog, kCombo, false, 0, true);
    ASSERT_EQ(dialog.ComboCount(kCombo), 1);
    EXPECT_EQ(dialog.ComboGetItemData(kCombo, 0), 3);
}

TEST_F(PanelHelpersTest, SettlementsAreReplacedOnDemand)
{
    CCountry* england = CreateCountry(1);
    CTradingPost* post = england->AddTradingPost(10);
    CCity* city = GetOrCreateCity(10);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(GetProvince(10)->tradingPost, nullptr);
    EXPECT_EQ(GetProvince(10)->owner, england);
    EXPECT_TRUE(england->tradingPosts.IsEmpty());
    // The old pointer is used just as a value to look for; the test does not read through it after
    // the replacement.
    EXPECT_FALSE(england->tradingPosts.Contains(post));
    EXPECT_EQ(GetOrCreateCity(10), city);

    EXPECT_NE(GetOrCreateTradingPost(10), nullptr);
    EXPECT_EQ(GetProvince(10)->city, nullptr);
    EXPECT_TRUE(england->cities.IsEmpty());

    EXPECT_EQ(GetOrCreateCity(11), nullptr); // no owner to give it to
    EXPECT_EQ(GetOrCreateCity(99999), nullptr);
}

} // namespace
