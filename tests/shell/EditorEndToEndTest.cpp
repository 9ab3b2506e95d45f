#include "shell/EditorShell.h"

#include "data/CountryTags.h"
#include "document/GlobalData.h"
#include "document/GlobalFlags.h"
#include "document/ScenarioHeader.h"
#include "map/MapGeometry.h"
#include "map/MapLoader.h"
#include "map/MapModes.h"
#include "map/MapProvinces.h"
#include "map/ModePalette.h"
#include "map/MapView.h"
#include "panels/CountryPanel.h"
#include "panels/OverviewPage.h"
#include "panels/PolicyPage.h"
#include "panels/RelationsPage.h"
#include "panels/UnitsPage.h"
#include "panels/ProvincePanel.h"
#include "panels/ScenarioDialog.h"
#include "base/DataPath.h"
#include "platform/Dialog.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Army.h"
#include "world/City.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "shell/EditorMapFactory.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The whole road of an edit on the real map and the build's generated sample
// data: a new scenario through File > New with years and a flag chosen in its
// dialog, a land province picked on the map and its income changed in the
// province page, Save As under a new name (outside the shared data
// directory), and File > Open of the saved file.
TEST(EditorEndToEnd, NewPickEditSaveAndReopenOnTheSampleData)
{
    CTempDir dir;
    SetDataDirectory(TARNOWYN_SAMPLE_DATA_DIR);
    CRecordingPlatform platform;
    {
        CEditorShell shell;
        ASSERT_TRUE(shell.Start(CreateEditorMap));
        shell.RunPass();
        EXPECT_GE(shell.Window().presentedFrames, 1);

        platform.QueueModalScript([](CDialog& dialog) {
            dialog.UserSelect(CScenarioDialog::ID_END_YEAR, 1719 - CScenarioDialog::kFirstYear);
            dialog.UserSelect(CScenarioDialog::ID_START_YEAR, 1492 - CScenarioDialog::kFirstYear);
            dialog.UserClick(CScenarioDialog::ID_FIRST_FLAG + 6);
            dialog.UserClick(CScenarioDialog::ID_OK);
        });
        shell.Window().UserMenu(CEditorShell::CMD_NEW);
        ASSERT_TRUE(shell.ScenarioLoaded());
        shell.Window().UserSelectTab(3);
        shell.RunPass();

        // Click across the map until a land province is picked.
        for (int y = 20; y < 544 && shell.SidePanel().SelectedProvince() < 1; y += 24) {
            for (int x = 200; x < 790 && shell.SidePanel().SelectedProvince() < 1; x += 24)
                shell.Window().UserMouseDown(MouseButton::Left, x, y, false);
        }
        const int picked = shell.SidePanel().SelectedProvince();
        ASSERT_GE(picked, 1);
        EXPECT_LT(GetProvince(picked)->terrain, 5);
        CDialog& page = *shell.SidePanel().CurrentPage();
        EXPECT_EQ(page.GetItemText(CProvincePanel::ID_PROVINCE), GetProvince(picked)->name);

        page.UserType(CProvincePanel::ID_INCOME, "77");
        EXPECT_EQ(GetProvince(picked)->income, 77);

        const std::string saved = dir.Path() + "/Edited.scn";
        platform.QueueFileName(saved);
        shell.Window().UserMenu(CEditorShell::CMD_SAVE_AS);
        const std::string text = ReadWholeFile(saved);
        const std::string block = "province = { id = " + std::to_string(picked) + " income = 77 ";
        EXPECT_NE(text.find(block), std::string::npos) << text.substr(0, 400);
        // The template is playable: the pre-save check had nothing to say.
        EXPECT_TRUE(platform.Shown().empty());

        platform.QueueFileName(saved);
        shell.Window().UserMenu(CEditorShell::CMD_OPEN);
        EXPECT_EQ(shell.Game().FileName(), saved);
        EXPECT_EQ(GetProvince(picked)->income, 77);
        EXPECT_EQ(GlobalData().startDate, CDate(1492, 0, 0));
        EXPECT_EQ(GlobalData().endDate, CDate(1719, 11, 29));
        EXPECT_EQ(GlobalData().header->startYear, 1492);
        EXPECT_TRUE(GlobalFlags()->IsSet(6));
        EXPECT_TRUE(platform.Shown().empty());

        // Exit ends the loop with 0 and asks nothing.
        shell.Window().UserMenu(CEditorShell::CMD_EXIT);
        EXPECT_FALSE(shell.RunPass());
        EXPECT_EQ(Platform().QuitCode(), 0);
        EXPECT_TRUE(platform.Shown().empty());
    }
    ReleaseMap();
    CMapView::Reset();
    SetDataDirectory(".");
}

// Splits a saved scenario into its top-level statements.
std::vector<std::string> Statements(const std::string& text)
{
    std::vector<std::string> statements;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n\r\n", start)) != std::string::npos; start = end + 4)
        statements.push_back(text.substr(start, end - start));
    statements.push_back(text.substr(start));
    return statements;
}

// The statements of two saved files that differ (the files have the same
// number of statements).
std::vector<std::string> ChangedStatements(const std::string& beforePath, const std::string& afterPath)
{
    const std::vector<std::string> old = Statements(ReadWholeFile(beforePath));
    const std::vector<std::string> edited = Statements(ReadWholeFile(afterPath));
    std::vector<std::string> changed;
    if (old.size() != edited.size())
        return {"the number of statements changed"};
    for (std::size_t i = 0; i < old.size(); ++i) {
        if (old[i] != edited[i])
            changed.push_back(edited[i]);
    }
    return changed;
}

// Chooses a country in the country tab's selector as the user does.
void ChooseCountry(CDialog& panel, int countryId)
{
    panel.UserSelect(CCountryPanel::ID_SELECTOR, panel.ComboFindData(CCountryPanel::ID_SELECTOR, countryId));
}

// The countries tab on the sample world: a country chosen in the selector
// takes another country's province by a Ctrl click on the map in owned
// mode, makes it its capital with the box, and gets a new policy slider;
// the saved file differs from the one saved before in exactly those two
// countries, and it reopens with those records and saves the same again.
// View > Map Mode on the real map and the sample world: in each whole-world
// mode every two bordering land provinces of different values look unlike,
// and the mode stays when the tab changes.
TEST(EditorEndToEnd, TheWholeWorldModesKeepBorderingValuesApartOnTheSampleWorld)
{
    SetDataDirectory(TARNOWYN_SAMPLE_DATA_DIR);
    CRecordingPlatform platform;
    {
        CEditorShell shell;
        ASSERT_TRUE(shell.Start(CreateEditorMap));
        ASSERT_TRUE(shell.OpenScenario(ResolveDataPath("Scenarios\\Sample Full.scn")));
        const CMapProvinces& provinces = MapProvinces();
        const auto land = [&](std::int64_t p) {
            return p > 0 && p <= kLastMapProvince && !IsWaterTerrain(provinces.Terrain(static_cast<int>(p)));
        };
        const auto colour = [&](std::int64_t p) {
            return (provinces.ColourColumn(static_cast<int>(p)) & (kHalfBrightColumns - 1)) - kFirstModeColourScale;
        };
        struct Case {
            int mode;
            int (*value)(const CMapProvinces&, int);
        };
        const Case cases[] = {
            {kMapModePolitical, [](const CMapProvinces& m, int p) { return m.Owner(p); }},
            {kMapModeReligion, [](const CMapProvinces& m, int p) { return m.Religion(p); }},
            {kMapModeCulture, [](const CMapProvinces& m, int p) { return m.Culture(p); }},
            {kMapModeTrade, [](const CMapProvinces& m, int p) { return m.TradeCentreSeat(p); }},
        };
        for (const Case& c : cases) {
            shell.Window().UserMenu(CEditorShell::CMD_MAP_MODE_FOLLOW + c.mode);
            shell.Window().UserSelectTab(shell.Window().CurrentTab() == 3 ? 1 : 3);
            int borders = 0;
            for (int p = 1; p <= kLastMapProvince; ++p) {
                for (int i = 0; land(p) && i < provinces.NeighbourCount(p); ++i) {
                    const std::int64_t q = provinces.NeighbourId(p, i);
                    if (!land(q) || c.value(provinces, p) == c.value(provinces, static_cast<int>(q)))
                        continue;
                    ++borders;
                    EXPECT_GE(ColourDistance(ModeColourRgb(colour(p)), ModeColourRgb(colour(q))),
                              kDistinctColourDistance)
                        << "mode " << c.mode << ": " << p << " and " << q;
                }
            }
            EXPECT_GT(borders, 100) << c.mode;
        }
    }
    SetDataDirectory(".");
}

TEST(EditorEndToEnd, CountryEditsOnTheSampleWorldAreSavedAndReopened)
{
    CTempDir dir;
    SetDataDirectory(TARNOWYN_SAMPLE_DATA_DIR);
    CRecordingPlatform platform;
    {
        CEditorShell shell;
        ASSERT_TRUE(shell.Start(CreateEditorMap));
        ASSERT_TRUE(shell.OpenScenario(ResolveDataPath("Scenarios\\Sample Full.scn")));
        const std::string before = dir.Path() + "/Before.scn";
        platform.QueueFileName(before);
        shell.Window().UserMenu(CEditorShell::CMD_SAVE_AS);
        platform.ClearShown();

        shell.Window().UserSelectTab(2);
        CDialog& panel = *shell.SidePanel().CurrentPage();
        CCountryPanel& countries = *shell.SidePanel().CountryPanel();
        CDialog& overview = *countries.SubPageDialog(CCountryPanel::PAGE_OVERVIEW);

        // A plain click chooses the owner of the province under the mouse.
        for (int y = 20; y < 544 && shell.SidePanel().SelectedCountry() == 0; y += 16) {
            for (int x = 200; x < 790 && shell.SidePanel().SelectedCountry() == 0; x += 16)
                shell.Window().UserMouseDown(MouseButton::Left, x, y, false);
        }
        const int taker = shell.SidePanel().SelectedCountry();
        ASSERT_NE(taker, 0);
        // Choosing it in the selector centres the view on its capital; a
        // right click then only selects: find a city of another country.
        ChooseCountry(panel, taker);
        ASSERT_EQ(shell.SidePanel().SelectedCountry(), taker);
        const int oldCapital = GetCountry(taker)->capital;
        int giver = 0, screenX = 0, screenY = 0;
        for (int y = 20; y < 544 && giver == 0; y += 16) {
            for (int x = 200; x < 790 && giver == 0; x += 16) {
                shell.Window().UserMouseDown(MouseButton::Right, x, y, false);
                const CProvince* province = GetProvince(shell.SidePanel().SelectedProvince());
                if (province != nullptr && province->owner != nullptr && province->owner->Id() != taker &&
                    province->city != nullptr && !province->city->capital) {
                    giver = province->owner->Id();
                    screenX = x;
                    screenY = y;
                }
            }
        }
        ASSERT_NE(giver, 0);
        ASSERT_EQ(shell.SidePanel().SelectedCountry(), taker);
        const int taken = shell.SidePanel().SelectedProvince();

        ASSERT_EQ(shell.SidePanel().CountryMapMode(), CPanelSelection::MODE_OWNED);
        shell.Window().UserMouseDown(MouseButton::Left, screenX, screenY, true);
        ASSERT_EQ(GetProvince(taken)->owner, GetCountry(taker));
        overview.UserClick(COverviewPage::ID_CAPITAL);
        ASSERT_EQ(GetCountry(taker)->capital, taken);

        panel.UserClick(CCountryPanel::ID_POLICY);
        CDialog& policy = *countries.SubPageDialog(CCountryPanel::PAGE_POLICY);
        const int serfdom = GetCountry(taker)->policy.Slider(CDomesticPolicy::SLIDER_SERFDOM) == 9 ? 2 : 9;
        policy.UserReleaseTrack(CPolicyPage::ID_SERFDOM, serfdom);

        const std::string after = dir.Path() + "/After.scn";
        platform.QueueFileName(after);
        shell.Window().UserMenu(CEditorShell::CMD_SAVE_AS);

        std::vector<std::string> changed = ChangedStatements(before, after);
        for (std::string& statement : changed)
            statement = statement.substr(0, statement.find("ai ="));
        const std::string takerTag = "tag = " + std::string(CountryIdToTag(taker));
        const std::string giverTag = "tag = " + std::string(CountryIdToTag(giver));
        ASSERT_EQ(changed.size(), 2u);
        EXPECT_NE(changed[0].find(takerTag) == std::string::npos ? changed[1].find(takerTag) : 0,
                  std::string::npos);
        EXPECT_NE(changed[0].find(giverTag) == std::string::npos ? changed[1].find(giverTag) : 0,
                  std::string::npos);

        platform.QueueFileName(after);
        shell.Window().UserMenu(CEditorShell::CMD_OPEN);
        EXPECT_TRUE(platform.Shown().empty());
        const CCountry& reopened = *GetCountry(taker);
        EXPECT_EQ(GetProvince(taken)->owner, &reopened);
        EXPECT_EQ(reopened.capital, taken);
        EXPECT_TRUE(GetProvince(taken)->city->capital);
        EXPECT_FALSE(GetProvince(oldCapital)->city != nullptr && GetProvince(oldCapital)->city->capital);
        EXPECT_EQ(reopened.policy.Slider(CDomesticPolicy::SLIDER_SERFDOM), serfdom);
        EXPECT_FALSE(GetCountry(giver)->ownedProvinces.Contains(taken));
        const std::string again = dir.Path() + "/Again.scn";
        platform.QueueFileName(again);
        shell.Window().UserMenu(CEditorShell::CMD_SAVE_AS);
        EXPECT_EQ(ReadWholeFile(again), ReadWholeFile(after));
    }
    ReleaseMap();
    CMapView::Reset();
    SetDataDirectory(".");
}

// The units and relations pages on the sample world: a new army, moved by a
// click on the map, and a relation value and a casus belli towards another
// country. The saved file differs in exactly the two countries' blocks and
// reopens with those records.
TEST(EditorEndToEnd, UnitAndRelationEditsOnTheSampleWorldAreSavedAndReopened)
{
    CTempDir dir;
    SetDataDirectory(TARNOWYN_SAMPLE_DATA_DIR);
    CRecordingPlatform platform;
    {
        CEditorShell shell;
        ASSERT_TRUE(shell.Start(CreateEditorMap));
        ASSERT_TRUE(shell.OpenScenario(ResolveDataPath("Scenarios\\Sample Full.scn")));
        const std::string before = dir.Path() + "/Before.scn";
        platform.QueueFileName(before);
        shell.Window().UserMenu(CEditorShell::CMD_SAVE_AS);

        shell.Window().UserSelectTab(2);
        CDialog& panel = *shell.SidePanel().CurrentPage();
        CCountryPanel& countries = *shell.SidePanel().CountryPanel();
        for (int y = 20; y < 544 && shell.SidePanel().SelectedCountry() == 0; y += 16) {
            for (int x = 200; x < 790 && shell.SidePanel().SelectedCountry() == 0; x += 16)
                shell.Window().UserMouseDown(MouseButton::Left, x, y, false);
        }
        const int countryId = shell.SidePanel().SelectedCountry();
        ASSERT_NE(countryId, 0);
        CCountry& country = *GetCountry(countryId);
        const int armies = country.units.Count();

        panel.UserClick(CCountryPanel::ID_UNITS);
        CDialog& units = *countries.SubPageDialog(CCountryPanel::PAGE_UNITS);
        auto& unitsPage = static_cast<CUnitsPage&>(*countries.SubPageHandler(CCountryPanel::PAGE_UNITS));
        units.UserClick(CUnitsPage::ID_ADD_ARMY);
        CArmy* army = unitsPage.SelectedArmy(units);
        ASSERT_NE(army, nullptr);
        ASSERT_EQ(army->Location(), country.capital);
        // A click on the map moves the new army to the land province there.
        for (int y = 20; y < 544 && army->Location() == country.capital; y += 16) {
            for (int x = 200; x < 790 && army->Location() == country.capital; x += 16)
                shell.Window().UserMouseDown(MouseButton::Left, x, y, false);
        }
        const int armyLocation = army->Location();
        ASSERT_NE(armyLocation, country.capital);
        EXPECT_LT(GetProvince(armyLocation)->terrain, 5);
        EXPECT_EQ(shell.SidePanel().SelectedCountry(), countryId); // the click chose no country

        panel.UserClick(CCountryPanel::ID_RELATIONS);
        CDialog& relations = *countries.SubPageDialog(CCountryPanel::PAGE_RELATIONS);
        relations.UserSelect(CRelationsPage::ID_OTHER, 0);
        const int otherId = static_cast<int>(relations.ComboSelectedData(CRelationsPage::ID_OTHER));
        ASSERT_NE(GetCountry(otherId), nullptr);
        const float value = country.relations.Entry(otherId)->GetValue() == 123.0f ? -77.0f : 123.0f;
        relations.UserType(CRelationsPage::ID_VALUE, std::to_string(static_cast<int>(value)));
        const int casusBelli = country.relations.Entry(otherId)->casusBelli.Count();
        relations.UserClick(CRelationsPage::ID_NEW);

        const std::string after = dir.Path() + "/After.scn";
        platform.QueueFileName(after);
        shell.Window().UserMenu(CEditorShell::CMD_SAVE_AS);
        const std::vector<std::string> changed = ChangedStatements(before, after);
        ASSERT_EQ(changed.size(), 2u) << (changed.empty() ? "" : changed[0].substr(0, 200));
        const std::string ownTag = "tag = " + std::string(CountryIdToTag(countryId)) + " ";
        const std::string otherTag = "tag = " + std::string(CountryIdToTag(otherId)) + " ";
        const bool ownFirst = changed[0].find(ownTag) < changed[0].find("ai =");
        const std::string& own = changed[ownFirst ? 0 : 1];
        EXPECT_LT(changed[ownFirst ? 1 : 0].find(otherTag), changed[ownFirst ? 1 : 0].find("ai ="));
        EXPECT_NE(own.find("name = \"New Army\""), std::string::npos);

        platform.ClearShown();
        platform.QueueFileName(after);
        shell.Window().UserMenu(CEditorShell::CMD_OPEN);
        EXPECT_TRUE(platform.Shown().empty());
        const CCountry& reopened = *GetCountry(countryId);
        EXPECT_EQ(reopened.units.Count(), armies + 1);
        const CUnit* newest = nullptr;
        for (const CUnit* unit : reopened.units) {
            if (std::string(unit->name) == "New Army" && unit->Location() == armyLocation)
                newest = unit;
        }
        EXPECT_NE(newest, nullptr);
        EXPECT_EQ(reopened.relations.Entry(otherId)->GetValue(), value);
        EXPECT_EQ(GetCountry(otherId)->relations.Entry(countryId)->GetValue(), value);
        EXPECT_EQ(reopened.relations.Entry(otherId)->casusBelli.Count(), casusBelli + 1);
        const std::string again = dir.Path() + "/Again.scn";
        platform.QueueFileName(again);
        shell.Window().UserMenu(CEditorShell::CMD_SAVE_AS);
        EXPECT_EQ(ReadWholeFile(again), ReadWholeFile(after));
    }
    ReleaseMap();
    CMapView::Reset();
    SetDataDirectory(".");
}

} // namespace
