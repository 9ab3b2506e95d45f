// The overview page: the four province lists edited by clicks on the map,
// the capital box, the copied known provinces and the eight numbers.
#include "panels/OverviewPage.h"

#include "support/CountryPanelFixture.h"
#include "world/City.h"
#include "world/TradingPost.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using O = COverviewPage;
using Ids = std::vector<int>;

// The country panel fixture supplies the map clicks, the selection and the page. The second
// argument of a click tells whether Ctrl is held.
class OverviewPageTest : public testing::Test, public CCountryPanelFixture {
protected:
    // England is the country being edited in each test until another one is chosen.
    OverviewPageTest() { Choose(Id("ENG")); }

    // Keeps the list's order, which several tests check along with its contents.
    static Ids List(const CObjectList<int>& list)
    {
        Ids ids;
        for (int id : list)
            ids.push_back(id);
        return ids;
    }
    // Reads the first entry unchecked, so the country must own at least one city.
    static const CCity* FrontCity(const CCountry& country) { return *country.cities.begin(); }
};

TEST_F(OverviewPageTest, APlainClickOnAnotherCountrysProvinceChoosesThatCountry)
{
    LeftClick(kParis, false);
    EXPECT_EQ(selection.country, Id("FRA"));
    EXPECT_EQ(dialog->GetItemText(CCountryPanel::ID_SELECTOR), std::string(CountryName(Id("FRA"))) + " *");
    EXPECT_EQ(Overview().GetItemText(O::ID_PROVINCE), GetProvince(kParis)->name);
    EXPECT_TRUE(Overview().IsItemChecked(O::ID_CAPITAL)); // France's only city
    EXPECT_EQ(GetProvince(kParis)->owner, France()); // nothing changed hands

    LeftClick(kFree, false); // nobody's: the country stays
    EXPECT_EQ(selection.country, Id("FRA"));
}

TEST_F(OverviewPageTest, CtrlClickInOwnedModeTakesTheProvinceWithWhatStandsThere)
{
    // Held from before the click, to show that the same city object moves to England and is not
    // made anew.
    CCity* paris = GetProvince(kParis)->city;
    LeftClick(kParis, true);
    EXPECT_EQ(GetProvince(kParis)->owner, England());
    EXPECT_EQ(GetProvince(kParis)->controller, England());
    EXPECT_EQ(FrontCity(*England()), paris);
    EXPECT_FALSE(France()->cities.Contains(paris));
    EXPECT_FALSE(paris->capital); // France's capital does not change hands
    EXPECT_EQ(France()->capital, 0);
    // A province that is taken also becomes known to its new owner.
    EXPECT_TRUE(England()->knownProvinces.Contains(kParis));

    LeftClick(kEmptyFrench, true); // an empty province gets a new city
    const CCity* founded = GetProvince(kEmptyFrench)->city;
    ASSERT_NE(founded, nullptr);
    // The list holds non-const pointers, hence the cast for the lookup; the city is not changed.
    EXPECT_TRUE(England()->cities.Contains(const_cast<CCity*>(founded)));
    EXPECT_EQ(founded->population, 100.0f);
    EXPECT_STREQ(founded->name, GetProvince(kEmptyFrench)->cityName);

    // The trading post itself changes hands, and because one stands there no city is founded,
    // unlike in the empty province above.
    CTradingPost* post = GetProvince(kPost)->tradingPost;
    LeftClick(kPost, true);
    EXPECT_EQ(*England()->tradingPosts.begin(), post);
    EXPECT_EQ(GetProvince(kPost)->city, nullptr);

    // The own capital stops being one and its city comes first.
    CCity* london = GetProvince(kLondon)->city;
    ASSERT_TRUE(london->capital);
    // London already belongs to England, so this is a second taking of an owned province: it
    // clears the capital and moves the city to the front.
    LeftClick(kLondon, true);
    EXPECT_FALSE(london->capital);
    EXPECT_EQ(England()->capital, 0);
    EXPECT_EQ(FrontCity(*England()), london);
    EXPECT_FALSE(Overview().IsItemChecked(O::ID_CAPITAL));

    LeftClick(kSea, true); // water is not owned
    EXPECT_EQ(GetProvince(kSea)->owner, nullptr);
}

TEST_F(OverviewPageTest, CtrlRightClickInOwnedModeGivesUpOnlyTheCountrysOwnProvinces)
{
    // Paris is France's, so England cannot give it up.
    RightClick(kParis, true);
    EXPECT_EQ(GetProvince(kParis)->owner, France());
    RightClick(kLondon, true);
    // Giving up a province clears owner, controller and city together. London was the capital and
    // England's one city, so both the capital and the city list end up empty.
    EXPECT_EQ(GetProvince(kLondon)->owner, nullptr);
    EXPECT_EQ(GetProvince(kLondon)->controller, nullptr);
    EXPECT_EQ(GetProvince(kLondon)->city, nullptr);
    EXPECT_EQ(England()->capital, 0);
    EXPECT_TRUE(England()->cities.IsEmpty());
}

TEST_F(OverviewPageTest, KnownModeTakesLandAndSeaButOpenWaterOnlyByCtrlClick)
{
    Mode(O::ID_KNOWN);
    EXPECT_EQ(selection.countryMapMode, CPanelSelection::MODE_KNOWN);
    EXPECT_EQ(map.lastMode, CPanelSelection::MODE_KNOWN);
    const int eng = Id("ENG");
    LeftClick(kFree, true);
    LeftClick(kOpenWater, true);
    // England starts out knowing London, the trading post's province and the sea; newly known
    // provinces go to the end.
    EXPECT_EQ(List(England()->knownProvinces), (Ids{kLondon, kPost, kSea, kFree, kOpenWater}));
    // Knowledge is kept twice, in the country's list and in the province's flag under the
    // country's id. The two have to change together.
    EXPECT_TRUE(GetProvince(kFree)->knownBy[eng]);

    RightClick(kOpenWater, true); // open water is never removed by hand
    RightClick(kSea, true);
    RightClick(kFree, true);
    EXPECT_EQ(List(England()->knownProvinces), (Ids{kLondon, kPost, kOpenWater}));
    EXPECT_FALSE(GetProvince(kSea)->knownBy[eng]);
    EXPECT_FALSE(GetProvince(kFree)->knownBy[eng]);

    RightClick(kPost, false); // without Ctrl a right click only selects
    EXPECT_EQ(selection.province, kPost);
    EXPECT_TRUE(England()->knownProvinces.Contains(kPost));
}

TEST_F(OverviewPageTest, ControlledModeOccupiesOwnedLandAndGivesItBackToItsOwner)
{
    Mode(O::ID_CONTROLLED);
    // Only control passes to England here. France stays the owner, which is what lets the right
    // click below hand control back.
    LeftClick(kParis, true);
    LeftClick(kFree, true); // nobody owns it: no control, but it is known
    EXPECT_EQ(GetProvince(kParis)->controller, England());
    EXPECT_EQ(GetProvince(kFree)->controller, nullptr);
    EXPECT_TRUE(England()->knownProvinces.Contains(kFree));

    RightClick(kEmptyFrench, true); // France controls it: nothing changes
    EXPECT_EQ(GetProvince(kEmptyFrench)->controller, France());
    RightClick(kParis, true);
    EXPECT_EQ(GetProvince(kParis)->controller, France());
    // Paris returns at the end of France's list, behind the province that never left it.
    EXPECT_EQ(List(France()->controlledProvinces), (Ids{kEmptyFrench, kParis}));
    RightClick(kLondon, true); // its own: only the order changes
    // The owner that gets London back is England itself, so London moves from the front to the
    // end: London, post becomes post, London.
    EXPECT_EQ(List(England()->controlledProvinces), (Ids{kPost, kLondon}));
    EXPECT_EQ(GetProvince(kLondon)->controller, England());
}

TEST_F(OverviewPageTest, NationalModeAddsAndRemovesOnce)
{
    Mode(O::ID_NATIONAL);
    LeftClick(kParis, true);
    // The second click must not list Paris twice; otherwise one right click would not be enough to
    // empty the list.
    LeftClick(kParis, true);
    EXPECT_EQ(List(England()->nationalProvinces), (Ids{kParis}));
    RightClick(kParis, true);
    EXPECT_TRUE(England()->nationalProvinces.IsEmpty());
}

TEST_F(OverviewPageTest, TheRebelsAreEditedInControlModeOnly)
{
    CCountry* rebels = CreateCountry(339);
    ASSERT_NE(rebels, nullptr);
    Choose(339);
    // Choosing the rebels switches the mode by itself, without a click on a mode button.
    EXPECT_EQ(selection.countryMapMode, CPanelSelection::MODE_CONTROLLED);
    EXPECT_TRUE(Overview().IsItemChecked(O::ID_CONTROLLED));
    for (int id : {O::ID_OWNED, O::ID_KNOWN, O::ID_NATIONAL, O::ID_CAPITAL, O::ID_COPY_KNOWN})
        EXPECT_FALSE(Overview().IsItemEnabled(id)) << id;
    LeftClick(kParis, true);
    // The rebels can occupy a province like any other country, though the buttons for owning one
    // are disabled.
    EXPECT_EQ(GetProvince(kParis)->controller, rebels);

    Choose(Id("ENG")); // the other modes come back, the mode stays
    EXPECT_TRUE(Overview().IsItemEnabled(O::ID_OWNED));
    EXPECT_EQ(selection.countryMapMode, CPanelSelection::MODE_CONTROLLED);
}

TEST_F(OverviewPageTest, TheCapitalBoxMovesTheCapitalOnlyToACityTheCountryOwns)
{
    LeftClick(kParis, true); // England takes Paris
    // Ctrl is not held, so London is selected and not given up.
    RightClick(kLondon, false);
    RightClick(kParis, false); // selects without touching the box
    Overview().UserClick(O::ID_CAPITAL);
    // Moving the capital changes three things that must agree: the mark on the new city, the mark
    // on the old one and the country's capital, which holds a province id or 0 for none.
    EXPECT_TRUE(GetProvince(kParis)->city->capital);
    EXPECT_FALSE(GetProvince(kLondon)->city->capital);
    EXPECT_EQ(England()->capital, kParis);

    Overview().UserClick(O::ID_CAPITAL); // unchecked: no capital
    EXPECT_FALSE(GetProvince(kParis)->city->capital);
    EXPECT_EQ(England()->capital, 0);

    RightClick(kPost, false); // a trading post cannot be the capital
    Overview().UserClick(O::ID_CAPITAL);
    // The click has already checked the box, so a refusal has to uncheck it again as well as leave
    // the country alone.
    EXPECT_FALSE(Overview().IsItemChecked(O::ID_CAPITAL));
    EXPECT_EQ(England()->capital, 0);

    RightClick(kEmptyFrench, false); // nor another country's province
    Overview().UserClick(O::ID_CAPITAL);
    EXPECT_FALSE(Overview().IsItemChecked(O::ID_CAPITAL));
    LeftClick(kFree, false);
    // Sets the box directly, to have a checked box on a province where England has no city. The
    // click then unchecks it, and the refusal must restore the check.
    Overview().CheckItem(O::ID_CAPITAL, true);
    Overview().UserClick(O::ID_CAPITAL); // unchecking it there is refused too
    EXPECT_TRUE(Overview().IsItemChecked(O::ID_CAPITAL));
}

TEST_F(OverviewPageTest, NumbersAreStoredWithinTheirLimits)
{
    const struct {
        int id;
        const char* typed;
        const char* shown;
        float CCountry::*field;
        float stored;
    } cases[] = {
        {O::ID_MERCHANTS, "9", "6", &CCountry::merchants, 6.0f},
        {O::ID_COLONISTS, "3", "3", &CCountry::colonists, 3.0f},
        {O::ID_DIPLOMATS, "7", "6", &CCountry::diplomats, 6.0f},
        {O::ID_MISSIONARIES, "0", "0", &CCountry::missionaries, 0.0f},
        {O::ID_GOLD, "1234", "1234", &CCountry::treasury, 1234.0f},
        {O::ID_VICTORY_POINTS, "55", "55", &CCountry::startVp, 55.0f},
        {O::ID_INFLATION, "12", "12", &CCountry::inflation, 12.0f},
        // Beyond the whole numbers a float keeps exactly: held once, shown as stored.
        {O::ID_GOLD, "99999999999", "9999999", &CCountry::treasury, 9999999.0f},
        {O::ID_VICTORY_POINTS, "16777217", "9999999", &CCountry::startVp, 9999999.0f},
        {O::ID_INFLATION, "99999999999", "9999999", &CCountry::inflation, 9999999.0f},
    };
    for (const auto& c : cases) {
        Overview().UserType(c.id, c.typed);
        EXPECT_EQ(England()->*c.field, c.stored) << c.id;
        EXPECT_EQ(Overview().GetItemText(c.id), c.shown) << c.id;
    }
    Overview().UserType(O::ID_BADBOY, "150");
    EXPECT_EQ(England()->badboy, 100);
    EXPECT_EQ(Overview().GetItemText(O::ID_BADBOY), "100");
}

// What the field shows after an edit is what saving and opening shows.
TEST_F(OverviewPageTest, AHeldAmountReadsBackAsTheFieldShowedIt)
{
    for (int id : {O::ID_GOLD, O::ID_INFLATION, O::ID_VICTORY_POINTS})
        Overview().UserType(id, "99999999999");
    const std::string shown = Overview().GetItemText(O::ID_GOLD);
    SaveToText("held.scn");
    OpenFile(dir.Path() + "/held.scn");
    Choose(Id("FRA")); // England again is no new choice
    Choose(Id("ENG"));
    for (int id : {O::ID_GOLD, O::ID_INFLATION, O::ID_VICTORY_POINTS})
        EXPECT_EQ(Overview().GetItemText(id), shown) << id;
}

// Showing a country is no edit: a negative inflation read from a file is
// shown and kept.
TEST_F(OverviewPageTest, ShowingANegativeInflationKeepsIt)
{
    France()->inflation = -5.5f;
    Choose(Id("FRA"));
    EXPECT_EQ(France()->inflation, -5.5f);
    EXPECT_EQ(Overview().GetItemText(O::ID_INFLATION), "-5");
}

// A right click selects a province, and the province box and the capital
// box show it, so the capital box acts on what the page shows.
TEST_F(OverviewPageTest, ARightClickShowsTheProvinceItSelects)
{
    RightClick(kParis, false);
    EXPECT_EQ(Overview().GetItemText(O::ID_PROVINCE), GetProvince(kParis)->name);
    EXPECT_TRUE(Overview().IsItemChecked(O::ID_CAPITAL)); // France's capital
    RightClick(kFree, true);
    EXPECT_EQ(Overview().GetItemText(O::ID_PROVINCE), GetProvince(kFree)->name);
    EXPECT_FALSE(Overview().IsItemChecked(O::ID_CAPITAL));
    RightClick(kSea, false); // water selects nothing
    EXPECT_EQ(Overview().GetItemText(O::ID_PROVINCE), GetProvince(kFree)->name);
}

TEST_F(OverviewPageTest, CopyingKnownProvincesReplacesTheListInReverseOrder)
{
    const int eng = Id("ENG");
    // Picks the source country by item data, as its position in the list is not known here.
    auto chooseSource = [this](int countryId) {
        CDialog& page = Overview();
        for (int i = 0; i < page.ComboCount(O::ID_COPY_KNOWN); ++i) {
            if (page.ComboGetItemData(O::ID_COPY_KNOWN, i) == countryId)
                page.UserSelect(O::ID_COPY_KNOWN, i);
        }
    };
    chooseSource(eng); // from itself: nothing changes
    EXPECT_EQ(List(England()->knownProvinces), (Ids{kLondon, kPost, kSea}));

    chooseSource(Id("FRA"));
    // France's provinces replace England's list instead of joining it, so London, the post and the
    // sea are gone.
    EXPECT_EQ(List(England()->knownProvinces), (Ids{kFree, kEmptyFrench, kParis}));
    // The flags follow the list in both directions: cleared for what was dropped, set for what was
    // copied.
    EXPECT_FALSE(GetProvince(kLondon)->knownBy[eng]);
    EXPECT_TRUE(GetProvince(kFree)->knownBy[eng]);
    // The list works as a command: it shows no source after the copy, so the same country can be
    // picked again.
    EXPECT_EQ(Overview().ComboGetSelection(O::ID_COPY_KNOWN), -1);
}

} // namespace
