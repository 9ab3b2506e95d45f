/*
 * Drives the province page through a dialog and checks both sides of each edit: the value stored
 * in the world and the text or tick the page then shows. The fixture prepares one named province,
 * a country that can own it and a counting map link, and binds the panel to the dialog. A test
 * usually founds a city, calls Show to select the province, then types or clicks and reads the
 * results back. Typing through UserType finishes the edit, so the value is stored at once, while
 * UserEdit alone leaves it pending. City and trading post exclude each other on a province, and
 * population decides which fields and buttons are open.
 */
#include "panels/ProvincePanel.h"

#include "world/Country.h"
#include "world/CountryTable.h"
#include "data/EditorText.h"
#include "data/Religion.h"
#include "data/TextDatabase.h"
#include "panels/MapLink.h"
#include "support/CountingMapLink.h"
#include "platform/Dialog.h"
#include "world/City.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "world/TradingPost.h"
#include "support/ScenarioFixture.h"

#include <gtest/gtest.h>

namespace {

using P = CProvincePanel;

class ProvincePanelTest : public testing::Test, public CScenarioFixture {
protected:
    // The names are set before the dialog is built because the province list is searched for
    // "Testland" without a call to Show. The zero sea zone means no port, which keeps the shipyard
    // box disabled unless a test sets one.
    ProvincePanelTest()
    {
        SetMapLink(&map);
        OpenText("");
        CProvince& province = *GetProvince(kProvince);
        province.SetName("Testland");
        province.SetDatabaseCityName("Testburg");
        province.portSeaZone = 0;
        england = CreateCountry(1);
        dialog = std::make_unique<CDialog>(P::Layout(), &panel);
        dialog->Initialise();
    }
    // The map link points at a member of this fixture, so it is cleared before that member is
    // destroyed.
    ~ProvincePanelTest() override { SetMapLink(nullptr); }

    CProvince& Province() { return *GetProvince(kProvince); }
    void Show() { panel.ShowProvince(*dialog, kProvince); }

    static constexpr int kProvince = 42;
    CCountingMapLink map;
    CPanelSelection selection;
    // Declaration order matters here: the panel refers to the selection and the dialog to the
    // panel, so the dialog is destroyed first and the selection outlives both.
    CProvincePanel panel{selection};
    std::unique_ptr<CDialog> dialog;
    CCountry* england = nullptr;
};

TEST_F(ProvincePanelTest, ListsAndLabels)
{
    EXPECT_EQ(dialog->ComboCount(P::ID_RELIGION), 10); // no counter-reformed
    EXPECT_EQ(dialog->ComboFindExact(P::ID_RELIGION, ReligionName(RELIGION_CREFCATHOLIC)), -1);
    EXPECT_EQ(dialog->ComboCount(P::ID_CULTURE), 108);
    EXPECT_EQ(dialog->ComboCount(P::ID_GOODS), 20);
    EXPECT_EQ(dialog->ComboCount(P::ID_TERRAIN), 5);
    // The row's item data, not its position, is the terrain number; choosing "Forest" later stores
    // this same 1.
    EXPECT_EQ(dialog->ComboGetItemData(P::ID_TERRAIN, dialog->ComboFindExact(P::ID_TERRAIN, "Forest")), 1);
    EXPECT_EQ(dialog->GetItemText(P::ID_PROVINCE_LABEL), "PROVINCE");
    EXPECT_EQ(dialog->GetItemText(1185), "Natives (100s):");
}

// The page translates its labels with the game's texts, not the editor's:
// a key both tables hold shows the game's text.
TEST_F(ProvincePanelTest, LabelsComeFromTheGamesTexts)
{
    // Guards the premise of the test: the editor's table must hold this key too, or finding the
    // game's text would prove nothing.
    ASSERT_STREQ(EditorText("T_NATIVES"), "Natives");
    TextDatabase().Add("T_PROVINCE", "Region");
    TextDatabase().Add("T_NATIVES", "Indigenes");
    TextDatabase().Add("T_FORTRESS", "Bastion");
    TextDatabase().Add("T_SHIPYARD", "Dockyard");
    // The fixture's dialog already has its labels, so a second page is built after the texts are
    // added. The province label is also put in capitals: "Region" becomes "REGION".
    CPanelSelection freshSelection;
    CProvincePanel fresh{freshSelection};
    CDialog page(P::Layout(), &fresh);
    page.Initialise();
    const struct {
        int id;
        const char* text;
    } labels[] = {
        {P::ID_PROVINCE_LABEL, "REGION"}, {1185, "Indigenes (100s):"}, {1180, "Bastion (0-6):"},
        {P::ID_SHIPYARD, "Dockyard"},     {1184, "UNKNOWN STRING WANTED\n:"},
    };
    for (const auto& label : labels)
        EXPECT_EQ(page.GetItemText(label.id), label.text) << label.id;
}

TEST_F(ProvincePanelTest, ShowsAProvinceWithItsCity)
{
    england->AddCity(kProvince);
    CCity& city = *Province().city;
    // The fraction is cut off, not rounded: 8000.9 is shown as 8000.
    city.population = 8000.9f;
    city.fortress.level = 3.0f;
    city.shipyard = true;
    city.manufactory = 2;
    Province().income = 7;
    // Natives are stored in hundreds and shown in full, so 4 appears as 400.
    Province().natives = 4;
    Province().whiteman = true;
    Show();
    EXPECT_EQ(dialog->GetItemText(P::ID_POPULATION), "8000");
    EXPECT_EQ(dialog->GetItemText(P::ID_FORTRESS), "3");
    EXPECT_EQ(dialog->GetItemText(P::ID_CITY_NAME), "Testburg");
    EXPECT_EQ(dialog->GetItemText(P::ID_TRADE_POST), "");
    EXPECT_EQ(dialog->GetItemText(P::ID_NATIVES), "400");
    EXPECT_EQ(dialog->GetItemText(P::ID_INCOME), "7");
    EXPECT_EQ(dialog->GetItemText(P::ID_PROVINCE), "Testland");
    EXPECT_TRUE(dialog->IsItemChecked(P::ID_SHIPYARD));
    EXPECT_TRUE(dialog->IsItemChecked(P::ID_WEAPONS));
    EXPECT_TRUE(dialog->IsItemChecked(P::ID_WHITEMAN));
    EXPECT_TRUE(dialog->IsItemEnabled(P::ID_BARRACK));
    // The box is ticked because the shipyard exists, yet disabled: what stands there and what may
    // be built are separate questions.
    EXPECT_FALSE(dialog->IsItemEnabled(P::ID_SHIPYARD)); // no port
    // Filling the fields from the province must not look like typing by the user.
    EXPECT_FALSE(dialog->IsItemModified(P::ID_POPULATION));
}

TEST_F(ProvincePanelTest, EditsAreStoredAtOnceWithTheirLimits)
{
    england->AddCity(kProvince);
    Show();
    dialog->UserType(P::ID_FORTRESS, "7");
    EXPECT_EQ(dialog->GetItemText(P::ID_FORTRESS), "6");
    EXPECT_EQ(Province().city->fortress.level, 6.0f);

    // Only whole hundreds are kept: 450 is stored as 4, and the page shows 400 when the province
    // is shown again.
    dialog->UserType(P::ID_NATIVES, "450");
    EXPECT_EQ(Province().natives, 4);
    dialog->UserType(P::ID_NATIVE_AGGRESSION, "12");
    EXPECT_EQ(Province().tolerance, 9);
    EXPECT_EQ(dialog->GetItemText(P::ID_NATIVE_AGGRESSION), "9");
    dialog->UserType(P::ID_INCOME, "-3");
    EXPECT_EQ(Province().income, -3);
    // Double quotes in a name are turned into single ones, and an emptied name falls back to the
    // province's database city name.
    dialog->UserType(P::ID_CITY_NAME, "New \"Port\"");
    EXPECT_STREQ(Province().city->name, "New 'Port'");
    dialog->UserType(P::ID_CITY_NAME, "");
    EXPECT_STREQ(Province().city->name, "Testburg");
    Show();
    EXPECT_EQ(dialog->GetItemText(P::ID_NATIVES), "400");
}

// A scenario read from a file has no natives beside a town: the page takes
// none there, and a village grown into a town loses them, so that what the
// page shows is what opening the saved file shows.
TEST_F(ProvincePanelTest, NativesAreKeptOnlyBesideAVillage)
{
    // Both counts start above zero so that the zeros expected below can only come from the village
    // becoming a town.
    Province().natives = Province().defaultNatives = 9;
    england->AddCity(kProvince); // a village
    Show();
    EXPECT_TRUE(dialog->IsItemEnabled(P::ID_NATIVES));
    dialog->UserType(P::ID_NATIVES, "450");
    EXPECT_EQ(Province().natives, 4);

    // 800 people already make a town while 600 still make a village, so the limit lies between the
    // two.
    dialog->UserType(P::ID_POPULATION, "800");
    EXPECT_EQ(Province().natives, 0);
    EXPECT_EQ(Province().defaultNatives, 0); // nothing to write
    EXPECT_EQ(dialog->GetItemText(P::ID_NATIVES), "0");
    EXPECT_FALSE(dialog->IsItemEnabled(P::ID_NATIVES));

    // Enabled again by something that enables every control, the field
    // still takes nothing beside the town.
    dialog->EnableAllDescendants();
    dialog->UserType(P::ID_NATIVES, "300");
    EXPECT_EQ(Province().natives, 0);
    EXPECT_EQ(dialog->GetItemText(P::ID_NATIVES), "0");

    dialog->UserType(P::ID_POPULATION, "600"); // a village again: natives may come back
    EXPECT_TRUE(dialog->IsItemEnabled(P::ID_NATIVES));
    dialog->UserType(P::ID_NATIVES, "300");
    EXPECT_EQ(Province().natives, 3);
}

// A value is held to its limit once, and the field shows what is stored.
TEST_F(ProvincePanelTest, AHeldValueIsShownAsStored)
{
    england->AddCity(kProvince);
    Show();
    const struct {
        int id;
        const char* typed;
        const char* shown;
    } cases[] = {
        {P::ID_POPULATION, "99999999999", "999999"},
        {P::ID_POPULATION, "0", "1"},
        {P::ID_FORTRESS, "99999999999", "6"},
        {P::ID_NATIVE_AGGRESSION, "99999999999", "9"},
        {P::ID_INCOME, "99999999999", "2147483647"},
    };
    // The cases share one city and run in order, so the checks after the loop see the last value
    // typed into each field: population ends at 1, not 999999. The long number does not fit in 32
    // bits and must stop at the limit instead of wrapping round.
    for (const auto& c : cases) {
        dialog->UserType(c.id, c.typed);
        EXPECT_EQ(dialog->GetItemText(c.id), c.shown) << c.id << " " << c.typed;
    }
    EXPECT_EQ(Province().city->population, 1.0f);
    EXPECT_EQ(Province().city->fortress.level, 6.0f);
    EXPECT_EQ(Province().tolerance, 9);
}

TEST_F(ProvincePanelTest, AVillageLosesItsManufactory)
{
    england->AddCity(kProvince);
    Province().city->population = 800.0f;
    Show();
    // Luxury is manufactory number 1 and weapons number 2; the town of 800 is large enough for the
    // box to be used.
    dialog->UserClick(P::ID_LUXURY);
    EXPECT_EQ(Province().city->manufactory, 1);
    dialog->UserType(P::ID_POPULATION, "600");
    EXPECT_EQ(Province().city->population, 600.0f);
    EXPECT_EQ(Province().city->manufactory, 0);
    EXPECT_FALSE(dialog->IsItemEnabled(P::ID_LUXURY));
    EXPECT_FALSE(dialog->IsItemEnabled(P::ID_BARRACK));
    dialog->SetItemText(P::ID_POPULATION, "");
    dialog->UserType(P::ID_POPULATION, "0");
    EXPECT_EQ(Province().city->population, 1.0f);
    EXPECT_EQ(dialog->GetItemText(P::ID_POPULATION), "1");
}

// Typed key by key, the population passes through village sizes ("2",
// "25"); only the finished number counts, so the town keeps its manufactory.
// When the finished number does make a village, the boxes show it lost.
TEST_F(ProvincePanelTest, OnlyTheFinishedPopulationCounts)
{
    england->AddCity(kProvince);
    Province().city->population = 20000.0f;
    Province().city->manufactory = 1;
    Show();
    ASSERT_TRUE(dialog->IsItemChecked(P::ID_LUXURY));
    // UserEdit changes the text without finishing the edit. Were "2" stored on the way, the
    // manufactory would be lost and the final 25000 would not bring it back.
    for (const char* typed : {"", "2", "25", "250", "2500", "25000"})
        dialog->UserEdit(P::ID_POPULATION, typed);
    EXPECT_EQ(Province().city->population, 20000.0f);
    dialog->UserFinishEditing(P::ID_POPULATION);
    EXPECT_EQ(Province().city->population, 25000.0f);
    EXPECT_EQ(Province().city->manufactory, 1);
    EXPECT_TRUE(dialog->IsItemChecked(P::ID_LUXURY));

    dialog->UserType(P::ID_POPULATION, "300");
    EXPECT_EQ(Province().city->manufactory, 0);
    EXPECT_FALSE(dialog->IsItemChecked(P::ID_LUXURY));

    // An emptied field changes nothing and shows the stored number again.
    dialog->UserType(P::ID_POPULATION, "");
    EXPECT_EQ(Province().city->population, 300.0f);
    EXPECT_EQ(dialog->GetItemText(P::ID_POPULATION), "300");
}

TEST_F(ProvincePanelTest, ATradePostLevelReplacesTheCityAndABuildingReplacesThePost)
{
    england->AddCity(kProvince);
    Province().city->population = 8000.0f; // a city: its buttons are enabled
    Show();
    // A level typed here removes the city and puts a post in its place, while the owner stays the
    // same.
    dialog->UserType(P::ID_TRADE_POST, "3");
    ASSERT_NE(Province().tradingPost, nullptr);
    EXPECT_EQ(Province().city, nullptr);
    EXPECT_EQ(Province().tradingPost->level, 3.0f);
    EXPECT_EQ(Province().owner, england);
    EXPECT_EQ(dialog->GetItemText(P::ID_CITY_NAME), "Trade Post");
    EXPECT_EQ(dialog->GetItemText(P::ID_POPULATION), ""); // the post has no population
    EXPECT_FALSE(dialog->IsItemChecked(P::ID_BAILIFF));

    // A building needs a city, so the click removes the post and founds a new city of 100 people;
    // the earlier 8000 do not return. The post field then reads 0, whereas a city freshly shown
    // leaves it empty.
    dialog->UserClick(P::ID_BAILIFF);
    ASSERT_NE(Province().city, nullptr);
    EXPECT_EQ(Province().tradingPost, nullptr);
    EXPECT_EQ(Province().city->population, 100.0f);
    EXPECT_TRUE(Province().city->bailiff);
    EXPECT_EQ(dialog->GetItemText(P::ID_TRADE_POST), "0");
    EXPECT_EQ(dialog->GetItemText(P::ID_POPULATION), "100");
}

TEST_F(ProvincePanelTest, ProvinceListSelectionShowsAndCentres)
{
    Province().centre[0] = 1234;
    Province().centre[1] = 567;
    const int index = dialog->ComboFindExact(P::ID_PROVINCE, "Testland");
    ASSERT_GE(index, 0);
    // Choosing from the list selects the province by itself, without Show, and passes its centre
    // to the map.
    dialog->UserSelect(P::ID_PROVINCE, index);
    EXPECT_EQ(panel.SelectedProvince(), kProvince);
    EXPECT_EQ(map.lastCentre[0], 1234);
    EXPECT_EQ(map.lastCentre[1], 567);
    EXPECT_GE(map.dirtied, 1);

    EXPECT_EQ(map.selected, kProvince); // the map marks the chosen province

    const int forest = dialog->ComboFindExact(P::ID_TERRAIN, "Forest");
    dialog->UserSelect(P::ID_TERRAIN, forest);
    EXPECT_EQ(Province().terrain, 1);
    // Exactly one entry is expected: selecting the province is not reported as a change to it, and
    // the new terrain is reported once.
    EXPECT_EQ(map.changed, std::vector<int>{kProvince}); // its colour on the map follows
    dialog->UserClick(P::ID_WHITEMAN);
    EXPECT_TRUE(Province().whiteman);
}

TEST_F(ProvincePanelTest, NothingHappensWithoutASelectionOrAnOwner)
{
    // With nothing selected the typed income has no province to go to and is dropped.
    dialog->UserType(P::ID_INCOME, "5"); // no province selected yet
    EXPECT_NE(Province().income, 5);
    Show(); // a province without an owner
    // A new city needs a country to belong to, so the click founds nothing on land without an
    // owner, even though a country exists.
    dialog->UserClick(P::ID_BAILIFF);
    EXPECT_EQ(Province().city, nullptr);
}

TEST_F(ProvincePanelTest, TheShipyardNeedsAPort)
{
    Province().portSeaZone = 900;
    england->AddCity(kProvince);
    // 5000 people are well above village size, so the port is what this test turns on.
    Province().city->population = 5000.0f;
    Show();
    EXPECT_TRUE(dialog->IsItemEnabled(P::ID_SHIPYARD));
}

} // namespace
