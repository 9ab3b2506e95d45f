// The units page: armies and fleets of the selected country listed,
// created, renamed, dropped, placed and sized, and moved by map clicks.
#include "panels/UnitsPage.h"

#include "support/CountryPanelFixture.h"
#include "world/Army.h"
#include "world/Fleet.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using U = CUnitsPage;

// Opens the units page for England with one army in London and one fleet at sea. Tests act through
// the page's dialog and read the results from the world objects, so they cover both directions
// between page and world.
class UnitsPageTest : public testing::Test, public CCountryPanelFixture {
protected:
    UnitsPageTest()
    {
        // A nonzero sea zone makes a province a port. London and the post are England's ports,
        // Paris is France's, so the tests can tell an own port from a foreign one.
        GetProvince(kLondon)->portSeaZone = kSea;
        GetProvince(kPost)->portSeaZone = kSea;
        GetProvince(kParis)->portSeaZone = kSea;
        CArmy* army = England()->CreateArmy(kLondon);
        army->SetName("Guards");
        // The fraction makes the rounding visible: rounded up this shows as 1001, while rounding
        // to the nearest number would give 1000.
        army->infantry = 1000.2f;
        CFleet* fleet = England()->CreateFleet(kSea);
        fleet->SetName("Home Fleet");
        fleet->warships = 12;
        // The units exist before the country is chosen and the page opened, so the page finds them
        // when it is first filled. The page pointer is fetched last, and the cast relies on the
        // units sub-page being handled by a CUnitsPage.
        Choose(Id("ENG"));
        dialog->UserClick(CCountryPanel::ID_UNITS);
        unitsPage = static_cast<CUnitsPage*>(panel.SubPageHandler(CCountryPanel::PAGE_UNITS));
    }

    CDialog& Page() { return *panel.SubPageDialog(CCountryPanel::PAGE_UNITS); }
    std::vector<std::string> Items(int comboId)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < Page().ComboCount(comboId); ++i)
            texts.push_back(Page().ComboItemText(comboId, i));
        return texts;
    }
    // Searches for the whole text. A text that is not in the list gives index -1 and raises no
    // failure here, so it shows up in the expectations that follow.
    void Select(int comboId, const std::string& text) { Page().UserSelect(comboId, Page().ComboFindExact(comboId, text)); }
    // Asks the page which unit is chosen at this moment, or null when there is none. Tests that
    // change the choice keep the pointer from before when they need the old unit.
    CArmy* Army() { return unitsPage->SelectedArmy(Page()); }
    CFleet* Fleet() { return unitsPage->SelectedFleet(Page()); }

    CUnitsPage* unitsPage = nullptr;
};

TEST_F(UnitsPageTest, ShowsTheCountrysUnits)
{
    EXPECT_EQ(Items(U::ID_ARMIES), (std::vector<std::string>{"Guards"}));
    EXPECT_EQ(Items(U::ID_FLEETS), (std::vector<std::string>{"Home Fleet"}));
    EXPECT_EQ(Page().GetItemText(U::ID_INFANTRY), "1001"); // rounded up
    EXPECT_EQ(Page().GetItemText(U::ID_WARSHIPS), "12");
    EXPECT_EQ(Page().GetItemText(U::ID_ARMY_LOCATION), GetProvince(kLondon)->name);
    EXPECT_EQ(Page().GetItemText(U::ID_FLEET_LOCATION), GetProvince(kSea)->name);
    // The fleets go to the sea and to the country's own ports only.
    EXPECT_GE(Page().ComboFindExact(U::ID_FLEET_LOCATION, GetProvince(kPost)->name), 0);
    EXPECT_EQ(Page().ComboFindExact(U::ID_FLEET_LOCATION, GetProvince(kParis)->name), -1);
}

TEST_F(UnitsPageTest, AddNewArmyStandsInTheCapital)
{
    Page().UserClick(U::ID_ADD_ARMY);
    // The new army becomes the chosen one, so Army() returns it and not Guards.
    CArmy* army = Army();
    ASSERT_NE(army, nullptr);
    EXPECT_STREQ(army->name, "New Army");
    EXPECT_EQ(army->Location(), kLondon);
    EXPECT_EQ(army->morale, 0.5f);
    EXPECT_EQ(army->infantry + army->cavalry + army->artillery, 0.0f);
    EXPECT_FALSE(army->inDevelopment);
    EXPECT_EQ(Items(U::ID_ARMIES), (std::vector<std::string>{"Guards", "New Army"}));
    EXPECT_EQ(Page().GetItemText(U::ID_ARMIES), "New Army");
}

TEST_F(UnitsPageTest, AddNewFleetTakesTheLastControlledPortOrSaysThereIsNone)
{
    Page().UserClick(U::ID_ADD_FLEET);
    ASSERT_NE(Fleet(), nullptr);
    EXPECT_STREQ(Fleet()->name, "New Fleet");
    EXPECT_EQ(Fleet()->Location(), kPost); // the last of London and the post

    GetProvince(kPost)->SetController(France()); // a port it does not control
    // Without its sea zone London is no port either. With the post under French control England is
    // left with none, although Paris still has one.
    GetProvince(kLondon)->portSeaZone = 0;
    const int units = England()->units.Count();
    Page().UserClick(U::ID_ADD_FLEET);
    // Exactly one box also proves that the first, successful Add showed none. The assertion guards
    // the index used below.
    ASSERT_EQ(platform.Shown().size(), 1u);
    EXPECT_EQ(platform.Shown()[0].box.text, "The country has no ports!");
    EXPECT_EQ(platform.Shown()[0].box.caption, "Information");
    EXPECT_EQ(England()->units.Count(), units);
}

TEST_F(UnitsPageTest, RenameSortsTheItemAndKeepsItChosen)
{
    Page().UserClick(U::ID_ADD_ARMY);
    // Fetched before the name is typed, so that the checks below can prove that the same army is
    // still chosen after its item has moved.
    CArmy* army = Army();
    // Typing into the list's edit field does not rename by itself; the button does. Double quotes
    // are stored as single quotes, so the name reads Alpha 'Lions'.
    Page().UserType(U::ID_ARMIES, "Alpha \"Lions\"");
    Page().UserClick(U::ID_RENAME_ARMY);
    EXPECT_STREQ(army->name, "Alpha 'Lions'");
    EXPECT_EQ(Items(U::ID_ARMIES), (std::vector<std::string>{"Alpha 'Lions'", "Guards"}));
    EXPECT_EQ(Army(), army);
    // An edit after the rename must still reach the renamed army and not Guards, which now has a
    // different place in the list.
    Page().UserType(U::ID_INFANTRY, "300");
    EXPECT_EQ(army->infantry, 300.0f);
}

TEST_F(UnitsPageTest, PlacesSizesAndMovesByMapClicks)
{
    CArmy* army = Army();
    Select(U::ID_ARMY_LOCATION, GetProvince(kFree)->name);
    EXPECT_EQ(army->Location(), kFree);
    // Placing a unit through the list also centres the map.
    EXPECT_GT(map.centred, 0);
    // Beyond the whole numbers a float keeps exactly: held once, shown as stored.
    Page().UserType(U::ID_CAVALRY, "99999999999");
    // A float holds whole numbers exactly up to 16777216, so 9999999 is stored without rounding
    // and can be compared with ==.
    EXPECT_EQ(army->cavalry, 9999999.0f);
    EXPECT_EQ(Page().GetItemText(U::ID_CAVALRY), "9999999");
    Page().UserType(U::ID_CAVALRY, "123456");
    EXPECT_EQ(army->cavalry, 123456.0f);

    // Left clicks move the chosen army and right clicks the chosen fleet. A click on a province
    // the unit may not enter leaves it where it was.
    LeftClick(kParis, false);
    EXPECT_EQ(army->Location(), kParis);
    EXPECT_EQ(Page().GetItemText(U::ID_ARMY_LOCATION), GetProvince(kParis)->name);
    LeftClick(kSea, false); // armies stay on land
    EXPECT_EQ(army->Location(), kParis);

    CFleet* fleet = Fleet();
    RightClick(kPost, false);
    EXPECT_EQ(fleet->Location(), kPost);
    RightClick(kParis, false); // France's port is not England's
    EXPECT_EQ(fleet->Location(), kPost);
}

// A move changes the shown unit's location and nothing else, and the page
// shows the location stored.
TEST_F(UnitsPageTest, MovingAUnitChangesOnlyItsLocation)
{
    CArmy* army = Army();
    CFleet* fleet = Fleet();
    // Puts the army aboard directly in the world, without the page. The link is kept on both
    // sides, as the army's carrier and in the fleet's list, and the moves below must break
    // neither.
    fleet->AddCarriedArmy(army);

    Select(U::ID_ARMY_LOCATION, GetProvince(kFree)->name); // by the list
    EXPECT_EQ(army->Location(), kFree);
    EXPECT_EQ(army->carrier, fleet);
    LeftClick(kFree2, false); // by the map
    EXPECT_EQ(army->Location(), kFree2);
    EXPECT_EQ(army->carrier, fleet);
    EXPECT_EQ(Page().GetItemText(U::ID_ARMY_LOCATION), GetProvince(kFree2)->name);

    // The army aboard stays in kFree2 while its carrier goes to the post; the page must show the
    // two locations separately.
    RightClick(kPost, false); // the fleet goes alone
    EXPECT_EQ(fleet->Location(), kPost);
    EXPECT_EQ(army->Location(), kFree2);
    EXPECT_EQ(Page().GetItemText(U::ID_FLEET_LOCATION), GetProvince(kPost)->name);
    EXPECT_EQ(Page().GetItemText(U::ID_ARMY_LOCATION), GetProvince(kFree2)->name);
    Select(U::ID_FLEET_LOCATION, GetProvince(kSea)->name);
    EXPECT_EQ(fleet->Location(), kSea);
    EXPECT_EQ(Page().GetItemText(U::ID_FLEET_LOCATION), GetProvince(kSea)->name);
    EXPECT_TRUE(fleet->carriedArmies.Contains(army));
}

// With the last unit of a half dropped, that half shows no unit's numbers.
TEST_F(UnitsPageTest, DroppingTheLastUnitClearsItsNumbers)
{
    // No answer is queued for the question that Drop asks, and the drop goes through; a test that
    // wants a refusal has to queue No.
    Page().UserClick(U::ID_DROP_ARMY);
    Page().UserClick(U::ID_DROP_FLEET);
    ASSERT_TRUE(England()->units.IsEmpty());
    for (int id : {U::ID_INFANTRY, U::ID_CAVALRY, U::ID_ARTILLERY, U::ID_WARSHIPS, U::ID_GALLEYS, U::ID_TRANSPORTS})
        EXPECT_EQ(Page().GetItemText(id), "0") << id;
    EXPECT_EQ(Page().ComboGetSelection(U::ID_ARMY_LOCATION), -1);
    EXPECT_EQ(Page().ComboGetSelection(U::ID_FLEET_LOCATION), -1);
}

TEST_F(UnitsPageTest, DroppingAFleetTakesTheArmiesAboardAndNothingActsOnAGoneUnit)
{
    Page().UserClick(U::ID_ADD_ARMY);
    CArmy* aboard = Army();
    Fleet()->AddCarriedArmy(aboard);
    // Chooses the army that is not aboard, so that the test can check that the choice survives
    // when the other army goes with the fleet.
    Select(U::ID_ARMIES, "Guards");
    platform.QueueAnswer(BoxAnswer::No); // Drop asks first, naming the unit
    Page().UserClick(U::ID_DROP_FLEET);
    // The fleet has to survive the No, and the next check reads its name.
    ASSERT_NE(Fleet(), nullptr);
    EXPECT_NE(platform.Shown().back().box.text.find("fleet \"" + std::string(Fleet()->name) + "\""),
              std::string::npos);
    // The queued No is used up, so this drop goes through and takes the fleet and New Army with
    // it. The pointer to the army aboard is not used after this.
    Page().UserClick(U::ID_DROP_FLEET);
    EXPECT_EQ(Items(U::ID_FLEETS), std::vector<std::string>{});
    EXPECT_EQ(Items(U::ID_ARMIES), (std::vector<std::string>{"Guards"}));
    EXPECT_STREQ(Army()->name, "Guards");
    EXPECT_EQ(Fleet(), nullptr);

    Page().UserClick(U::ID_DROP_ARMY);
    EXPECT_TRUE(England()->units.IsEmpty());
    EXPECT_EQ(Army(), nullptr);
    // With nothing left, edits, renames and moves reach no unit.
    Page().UserType(U::ID_INFANTRY, "5");
    Page().UserClick(U::ID_RENAME_ARMY);
    // Both kinds of map click are tried, as armies and fleets are moved by different buttons.
    LeftClick(kFree, false);
    RightClick(kSea, false);
    EXPECT_TRUE(England()->units.IsEmpty());
}

} // namespace
