#include "shell/EditorShell.h"

#include "document/EventStore.h"
#include "document/GlobalData.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "data/CountryTags.h"
#include "map/MapModeTable.h"
#include "document/ScenarioHeader.h"
#include "panels/CountryPanel.h"
#include "panels/CotPanel.h"
#include "panels/DiplomacyPanel.h"
#include "panels/ProvincePanel.h"
#include "panels/ScenarioDialog.h"
#include "base/DataPath.h"
#include "platform/Dialog.h"
#include "world/Diplomacy.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "support/StartedEditorShell.h"
#include "support/TestFiles.h"
#include "shell/InterfaceSize.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

class EditorShellTest : public testing::Test, protected CStartedEditorShell {
protected:
    // The base is constructed before this body runs, so clearing here drops whatever starting the
    // shell logged. Tests that compare the entire log, such as the key test, rely on beginning
    // with an empty one.
    EditorShellTest() { log.clear(); }

    bool Logged(const std::string& entry) const
    {
        for (const std::string& line : log) {
            if (line == entry)
                return true;
        }
        return false;
    }
    // File > Open of a scenario with this text; its boxes are forgotten.
    void OpenText(const std::string& text)
    {
        platform.QueueFileName(files.Write("s.scn", text));
        shell.Window().UserMenu(CEditorShell::CMD_OPEN);
        platform.ClearShown();
    }

    CTempDir files;
};

TEST_F(EditorShellTest, StartsWithTheTabsMenuAndDisabledPages)
{
    ASSERT_TRUE(started);
    EXPECT_TRUE(platform.Shown().empty());
    EXPECT_EQ(shell.Window().Title(), "UNKNOWN STRING WANTED\n 2 - UNKNOWN STRING WANTED\n " TARNOWYN_VERSION);
    ASSERT_EQ(shell.Window().Tabs().size(), 4u);
    EXPECT_EQ(shell.Window().Tabs()[3], "Provinces");
    EXPECT_EQ(shell.Window().CurrentTab(), 0);
    ASSERT_EQ(shell.Window().Menu().size(), 4u);
    EXPECT_EQ(shell.Window().Menu()[1].text, "Edit");
    EXPECT_EQ(shell.Window().Menu()[0].items[1].commandId, CEditorShell::CMD_OPEN);

    shell.Window().UserSelectTab(3);
    CDialog* page = shell.SidePanel().CurrentPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ResourceId(), 102);
    EXPECT_FALSE(page->IsItemEnabled(CProvincePanel::ID_INCOME)); // no scenario yet
    EXPECT_TRUE(Logged("mode 0,1"));
}

// Does not use the fixture, because that one already holds a started shell with a map. Here the
// factory returns an empty pointer, which makes Start return false after showing one box.
TEST(EditorShellStart, AMissingMapEndsTheProgramWithItsBox)
{
    // Declared before the shell, so it is destroyed after it and can record boxes for the shell's
    // whole lifetime.
    CRecordingPlatform platform;
    SetDataDirectory(TARNOWYN_TEST_DATA_DIR);
    CEditorShell shell;
    EXPECT_FALSE(shell.Start([] { return std::unique_ptr<IEditorMap>(); }));
    // The data directory is set through a free function and outlasts this shell, so it is put back
    // before the ASSERT below, which would leave the test early on failure.
    SetDataDirectory(".");
    ASSERT_EQ(platform.Shown().size(), 1u);
    EXPECT_EQ(platform.Shown()[0].box.text, "Failed to Initialize the Map");
    EXPECT_EQ(platform.Shown()[0].box.caption, "Critical error!");
}

TEST_F(EditorShellTest, KeysScrollAndZoom)
{
    shell.Window().UserKeyDown(Key::Left);
    shell.Window().UserKeyDown(Key::Up); // one axis each: diagonal
    EXPECT_EQ(shell.ScrollX(), -1);
    EXPECT_EQ(shell.ScrollY(), -1);
    shell.RunPass();
    // Comparing the full log fixes the order: the four layers are drawn as 0, 2, 4, 3 and the
    // scroll comes after them. It also shows that the key presses alone logged nothing, since the
    // log was not cleared in between.
    EXPECT_EQ(log, (std::vector<std::string>{"draw 0", "draw 2", "draw 4", "draw 3", "scroll -1,-1"}));
    // Left has not been released, yet the horizontal scroll returns to 0 as well.
    shell.Window().UserKeyUp(Key::Up); // any release stops both
    EXPECT_EQ(shell.ScrollX(), 0);
    EXPECT_EQ(shell.ScrollY(), 0);
    // One keypad key sets both axes at once, where the arrows needed two presses.
    shell.Window().UserKeyDown(Key::Keypad3);
    EXPECT_EQ(shell.ScrollX(), 1);
    EXPECT_EQ(shell.ScrollY(), 1);
    log.clear();
    shell.Window().UserKeyDown(Key::KeypadPlus);
    shell.Window().UserKeyDown(Key::KeypadMinus);
    EXPECT_EQ(log, (std::vector<std::string>{"zoom in", "zoom out"}));
}

TEST_F(EditorShellTest, EveryPassPresentsAFrame)
{
    // Counted relative to the present value, so the test does not depend on how many frames were
    // shown before it.
    const int before = shell.Window().presentedFrames;
    shell.RunPass();
    shell.RunPass();
    EXPECT_EQ(shell.Window().presentedFrames, before + 2);
}

TEST_F(EditorShellTest, OpeningAScenarioEnablesThePagesAndPicksShowProvinces)
{
    CTempDir dir;
    const std::string path = dir.Write("s.scn", "globaldata = { emperor = FRA }\n");
    // The Open command takes its file name from this queue, so the name has to be queued before
    // the menu item is chosen.
    platform.QueueFileName(path);
    shell.Window().UserMenu(CEditorShell::CMD_OPEN);
    EXPECT_TRUE(shell.ScenarioLoaded());
    EXPECT_EQ(shell.Game().FileName(), path);
    EXPECT_EQ(shell.Window().CurrentTab(), 0);
    EXPECT_EQ(platform.FileRequests().back().pattern, "*.scn");

    GetProvince(5)->SetName("Pickland");
    shell.Window().UserSelectTab(3);
    CDialog& page = *shell.SidePanel().CurrentPage();
    EXPECT_TRUE(page.IsItemEnabled(CProvincePanel::ID_INCOME));

    // The recording map answers a pick with this number whatever the coordinates are, so the test
    // decides which province is hit.
    map->provinceUnderMouse = 5;
    shell.Window().UserMouseDown(MouseButton::Left, 300, 40, false);
    // Window coordinates become map coordinates by taking 182 off x: 300 - 182 = 118, while y
    // stays 40.
    EXPECT_TRUE(Logged("pick 118,40"));
    EXPECT_EQ(shell.SidePanel().SelectedProvince(), 5);
    EXPECT_EQ(page.GetItemText(CProvincePanel::ID_PROVINCE), "Pickland");

    GetProvince(6)->terrain = 5; // water is never picked
    map->provinceUnderMouse = 6;
    shell.Window().UserMouseDown(MouseButton::Left, 300, 40, false);
    EXPECT_EQ(shell.SidePanel().SelectedProvince(), 5);
    // A click that hits no province keeps the earlier selection instead of clearing it.
    map->provinceUnderMouse = CRecordingEditorMap::kNoProvince;
    shell.Window().UserMouseDown(MouseButton::Left, 300, 40, false);
    EXPECT_EQ(shell.SidePanel().SelectedProvince(), 5);
}

// The province chosen in the page's list and the one picked on the map are
// one selection: the map marks the chosen one, and the page shows it again
// after the tabs change.
TEST_F(EditorShellTest, AProvinceChosenInTheListIsTheOneSelection)
{
    CTempDir dir;
    platform.QueueFileName(dir.Write("s.scn", "event = x\n"));
    shell.Window().UserMenu(CEditorShell::CMD_OPEN);
    GetProvince(5)->SetName("Pickland");
    GetProvince(7)->SetName("Listland");
    shell.Window().UserSelectTab(3);
    CDialog& page = *shell.SidePanel().CurrentPage();
    map->provinceUnderMouse = 5;
    shell.Window().UserMouseDown(MouseButton::Left, 300, 40, false);
    ASSERT_EQ(page.GetItemText(CProvincePanel::ID_PROVINCE), "Pickland");

    log.clear();
    // The list is addressed by row, so the name is first turned into its row index.
    page.UserSelect(CProvincePanel::ID_PROVINCE, page.ComboFindExact(CProvincePanel::ID_PROVINCE, "Listland"));
    EXPECT_EQ(shell.SidePanel().SelectedProvince(), 7);
    EXPECT_TRUE(Logged("select 7"));
    // Leaving the tab and coming back makes the page show the selection held by the side panel,
    // which must by now be 7 and not the 5 picked on the map.
    shell.Window().UserSelectTab(0);
    shell.Window().UserSelectTab(3);
    EXPECT_EQ(page.GetItemText(CProvincePanel::ID_PROVINCE), "Listland");

    // A pick while another tab shows is what the page shows when it comes back.
    shell.Window().UserSelectTab(0);
    // The map still answers 5 from the earlier click, so this pick replaces 7 although the
    // province page is not showing.
    shell.Window().UserMouseDown(MouseButton::Left, 300, 40, false);
    EXPECT_EQ(shell.SidePanel().SelectedProvince(), 5);
    shell.Window().UserSelectTab(3);
    EXPECT_EQ(page.GetItemText(CProvincePanel::ID_PROVINCE), "Pickland");
}

// On the countries tab a Ctrl click gives the chosen country the province
// under the mouse and a Ctrl right click takes it back; elsewhere the right
// button does nothing.
TEST_F(EditorShellTest, ClicksOnTheMapReachTheCountryTabsOverviewPage)
{
    CTempDir dir;
    platform.QueueFileName(dir.Write("s.scn", "country = { tag = ENG }\n"));
    shell.Window().UserMenu(CEditorShell::CMD_OPEN);
    // Terrain 5 counts as water and is never picked, so a land terrain is set to make sure the
    // clicks below can land.
    GetProvince(5)->terrain = 0;
    map->provinceUnderMouse = 5;
    log.clear();
    shell.Window().UserMouseDown(MouseButton::Right, 300, 40, true);
    EXPECT_TRUE(log.empty()); // no page takes right clicks yet

    shell.Window().UserSelectTab(2);
    CCountryPanel& panel = *shell.SidePanel().CountryPanel();
    CDialog& page = *shell.SidePanel().CurrentPage();
    const int eng = TagToCountryId("ENG");
    // Rows are recognised by the country id stored with them, because their order in the selector
    // is not known here. The ASSERT after the loop catches the case where no row carried the id.
    for (int i = 0; i < page.ComboCount(CCountryPanel::ID_SELECTOR); ++i) {
        if (page.ComboGetItemData(CCountryPanel::ID_SELECTOR, i) == eng)
            page.UserSelect(CCountryPanel::ID_SELECTOR, i);
    }
    ASSERT_EQ(shell.SidePanel().SelectedCountry(), eng);
    ASSERT_TRUE(panel.ShowsOverview());

    // A Ctrl left click does two things: it gives the province to ENG and also makes it the
    // selected province. The map is told through "changed 5".
    shell.Window().UserMouseDown(MouseButton::Left, 300, 40, true);
    EXPECT_EQ(GetProvince(5)->owner, GetCountry(eng));
    EXPECT_EQ(shell.SidePanel().SelectedProvince(), 5);
    EXPECT_TRUE(Logged("changed 5"));
    log.clear();
    shell.Window().UserMouseDown(MouseButton::Right, 300, 40, true);
    EXPECT_TRUE(Logged("pick 118,40"));
    EXPECT_EQ(GetProvince(5)->owner, nullptr);
}

// The units page has the map draw the selected country's unit icons over
// the finished layers of every pass, before the picture is shown; no other
// page does.
TEST_F(EditorShellTest, TheUnitsPageHasTheMapDrawTheCountrysIconsBeforeThePresent)
{
    CTempDir dir;
    platform.QueueFileName(dir.Write("s.scn", "country = { tag = ENG }\n"));
    shell.Window().UserMenu(CEditorShell::CMD_OPEN);
    // Lets the map read the window's frame counter while it draws, so its icon entry records how
    // many frames had been presented at that moment.
    map->presentedFrames = &shell.Window().presentedFrames;
    const std::vector<std::string> layers = {"draw 0", "draw 2", "draw 4", "draw 3"};
    // Runs a single pass and returns a copy of just that pass's log, so results can be compared
    // after later passes have cleared it.
    const auto pass = [&] {
        log.clear();
        shell.RunPass();
        return log;
    };

    shell.Window().UserSelectTab(2);
    CDialog& panel = *shell.SidePanel().CurrentPage();
    panel.UserClick(CCountryPanel::ID_UNITS);
    EXPECT_EQ(pass(), layers); // no country chosen yet

    const int eng = TagToCountryId("ENG");
    for (int i = 0; i < panel.ComboCount(CCountryPanel::ID_SELECTOR); ++i) {
        if (panel.ComboGetItemData(CCountryPanel::ID_SELECTOR, i) == eng)
            panel.UserSelect(CCountryPanel::ID_SELECTOR, i);
    }
    ASSERT_EQ(shell.SidePanel().UnitIconsCountry(), eng);
    const int frames = shell.Window().presentedFrames;
    std::vector<std::string> withIcons = layers;
    // The entry must carry the count from before this pass. With 3 frames shown so far it reads
    // "after frame 3" and the counter then goes to 4; icons drawn after the present would read 4
    // instead.
    withIcons.push_back("unit icons " + std::to_string(eng) + " after frame " + std::to_string(frames));
    EXPECT_EQ(pass(), withIcons);
    EXPECT_EQ(shell.Window().presentedFrames, frames + 1);

    panel.UserClick(CCountryPanel::ID_OVERVIEW);
    EXPECT_EQ(pass(), layers);
    // The units page is chosen again and then hidden by another tab, which shows that the icons
    // depend on the page being visible and not just on it being the country tab's chosen page.
    panel.UserClick(CCountryPanel::ID_UNITS);
    shell.Window().UserSelectTab(3);
    EXPECT_EQ(pass(), layers);
}

// The trade tab shows the centres-of-trade page, refreshed each time it is
// shown: a country created while another tab showed is offered in its rows.
TEST_F(EditorShellTest, TheTradeTabShowsTheCentresOfTradeAsTheyAreNow)
{
    CTempDir dir;
    platform.QueueFileName(dir.Write("s.scn", "country = { tag = FRA city = { name = \"Tradeburg\" location = 5 } "
                                              "ownedprovinces = { 5 } controlledprovinces = { 5 } }\n"
                                              "cot = { location = 5 }\n"));
    shell.Window().UserMenu(CEditorShell::CMD_OPEN);
    ASSERT_TRUE(platform.Shown().empty());
    GetProvince(5)->SetName("Tradeland");
    shell.Window().UserSelectTab(1);
    CDialog& page = *shell.SidePanel().CurrentPage();
    EXPECT_EQ(page.ResourceId(), CCotPanel::kResourceId);
    EXPECT_EQ(page.GetItemText(CCotPanel::ID_CENTRE), "Tradeland");
    EXPECT_TRUE(page.IsItemEnabled(CCotPanel::ID_ADD));
    EXPECT_FALSE(page.IsItemEnabled(CCotPanel::ID_NEXT)); // one page of merchants
    EXPECT_TRUE(Logged("select 5"));
    EXPECT_EQ(page.ComboCount(CCotPanel::ID_ROW_COUNTRY), 1);

    // Created directly in the country table, so the page gets no input about it. The row list
    // grows from FRA alone to two entries only by showing the tab again, and the page object stays
    // the same one.
    CreateCountry(TagToCountryId("ENG"));
    shell.Window().UserSelectTab(3);
    shell.Window().UserSelectTab(1);
    EXPECT_EQ(shell.SidePanel().CurrentPage(), &page);
    EXPECT_EQ(page.ComboCount(CCotPanel::ID_ROW_COUNTRY), 2);
}

// After Open the diplomacy tab shows the diplomacy page with the file's
// wars, ready to edit; shown again, it lists the wars as they are then.
TEST_F(EditorShellTest, TheDiplomacyTabShowsTheWarsAfterOpen)
{
    CTempDir dir;
    platform.QueueFileName(dir.Write("s.scn", "globaldata = { war = { attackers = { type = war participant = { ENG } }\n"
                                              "\tdefenders = { type = war participant = { FRA } } } }\n"
                                              "country = { tag = ENG }\ncountry = { tag = FRA }\n"));
    shell.Window().UserMenu(CEditorShell::CMD_OPEN);
    ASSERT_TRUE(platform.Shown().empty());
    EXPECT_EQ(shell.Window().CurrentTab(), 0);
    CDialog& page = *shell.SidePanel().CurrentPage();
    EXPECT_EQ(page.ResourceId(), CDiplomacyPanel::kResourceId);
    EXPECT_EQ(page.GetItemText(CDiplomacyPanel::ID_TREATY), "War 01");
    EXPECT_EQ(page.GetItemText(CDiplomacyPanel::ID_FIRST_SIDE), "England");
    EXPECT_TRUE(page.IsItemEnabled(CDiplomacyPanel::ID_ADD_NEW));
    EXPECT_FALSE(page.IsItemEnabled(CDiplomacyPanel::ID_MAKE_LEADER)); // wars have no leader

    // Removes the file's only war behind the page's back; after the tab is shown again both the
    // treaty list and the first side's list must be empty.
    Diplomacy().RemoveWar(Diplomacy().wars.Head()->item);
    shell.Window().UserSelectTab(3);
    shell.Window().UserSelectTab(0);
    EXPECT_EQ(shell.SidePanel().CurrentPage(), &page);
    EXPECT_EQ(page.ComboCount(CDiplomacyPanel::ID_TREATY), 0);
    EXPECT_EQ(page.ComboCount(CDiplomacyPanel::ID_FIRST_SIDE), 0);
}

// A new terrain chosen on the province page reaches the map for that
// province at once.
TEST_F(EditorShellTest, ATerrainChangeRecoloursItsProvinceOnTheMap)
{
    CTempDir dir;
    platform.QueueFileName(dir.Write("s.scn", "event = x\n"));
    shell.Window().UserMenu(CEditorShell::CMD_OPEN);
    shell.Window().UserSelectTab(3);
    map->provinceUnderMouse = 5;
    shell.Window().UserMouseDown(MouseButton::Left, 300, 40, false);
    CDialog& page = *shell.SidePanel().CurrentPage();
    log.clear();
    // Picks a value that differs from the current one, so the selection is a real change: 1
    // becomes 0, and anything else becomes 1.
    const int terrain = GetProvince(5)->terrain == 1 ? 0 : 1;
    int index = -1;
    for (int i = 0; i < page.ComboCount(CProvincePanel::ID_TERRAIN); ++i) {
        if (page.ComboGetItemData(CProvincePanel::ID_TERRAIN, i) == terrain)
            index = i;
    }
    page.UserSelect(CProvincePanel::ID_TERRAIN, index);
    EXPECT_EQ(GetProvince(5)->terrain, terrain);
    EXPECT_TRUE(Logged("changed 5"));
}

TEST_F(EditorShellTest, AFileThatCannotBeOpenedShowsItsBoxAndKeepsTheOpenScenario)
{
    CTempDir dir;
    const std::string path = dir.Write("s.scn", "globaldata = { emperor = FRA }\nevent = kept\n");
    platform.QueueFileName(path);
    shell.Window().UserMenu(CEditorShell::CMD_OPEN);
    ASSERT_TRUE(shell.ScenarioLoaded());
    ASSERT_TRUE(platform.Shown().empty());
    const int emperor = GlobalData().emperor;
    ASSERT_NE(emperor, 0);

    // A missing file and a folder: the box, and nothing cleared. (File >
    // Open refuses them before this; the command line opens them here.)
    const std::pair<std::string, const char*> wrongs[] = {{dir.Path() + "/missing.scn", "There is no file of this name."},
                                                          {dir.Path(), "This is a folder, not a scenario file."}};
    for (const auto& [wrong, why] : wrongs) {
        platform.ClearShown();
        log.clear();
        EXPECT_FALSE(shell.OpenScenario(wrong));
        ASSERT_EQ(platform.Texts().size(), 1u) << wrong;
        EXPECT_EQ(platform.Shown()[0].box.buttons, BoxButtons::Ok);
        EXPECT_EQ(platform.Texts()[0],
                  "Couldn't open file:" + wrong + "\n" + why + "\n\nThe scenario you had stays open.");
        EXPECT_TRUE(shell.ScenarioLoaded());
        EXPECT_EQ(shell.Game().FileName(), path);
        EXPECT_EQ(GlobalData().emperor, emperor);
        ASSERT_NE(GlobalData().eventStore, nullptr);
        ASSERT_EQ(GlobalData().eventStore->events.Count(), 1);
        EXPECT_FALSE(Logged("dirty"));
    }
    EXPECT_TRUE(shell.OpenScenario(path));
}

TEST_F(EditorShellTest, SaveAsksOnlyWithAScenario)
{
    shell.Window().UserMenu(CEditorShell::CMD_SAVE);
    shell.Window().UserMenu(CEditorShell::CMD_SAVE_AS);
    EXPECT_TRUE(platform.FileRequests().empty());

    CTempDir dir;
    platform.QueueFileName(dir.Write("in.scn", "event = x\n"));
    shell.Window().UserMenu(CEditorShell::CMD_OPEN);
    const std::string target = dir.Path() + "/out.scn";
    platform.QueueFileName(target);
    shell.Window().UserMenu(CEditorShell::CMD_SAVE_AS);
    EXPECT_NE(ReadWholeFile(target).find("event = \"x\" "), std::string::npos);
    EXPECT_TRUE(platform.FileRequests().back().save);
}

TEST_F(EditorShellTest, FileNewOpensTheTemplateWithTheChosenYears)
{
    // The dialog is modal and runs inside the menu command, so its input is queued beforehand as a
    // script.
    platform.QueueModalScript([](CDialog& dialog) {
        dialog.UserSelect(CScenarioDialog::ID_END_YEAR, 100);
        dialog.UserSelect(CScenarioDialog::ID_START_YEAR, 50);
        dialog.UserClick(CScenarioDialog::ID_OK);
    });
    shell.Window().UserMenu(CEditorShell::CMD_NEW);
    EXPECT_TRUE(shell.ScenarioLoaded());
    EXPECT_EQ(shell.Game().FileName(), CGame::kTemplateName);
    EXPECT_TRUE(CountryExists(TagToCountryId("ENG")));
    // The script chose rows, not years: row 50 gives 1469 and row 100 gives 1519, so both lists
    // start at 1419.
    EXPECT_EQ(GlobalData().startDate, CDate(1469, 0, 0));
    EXPECT_EQ(GlobalData().header->endYear, 1519);
    EXPECT_TRUE(platform.Shown().empty());

    // Cancel leaves the scenario as it is.
    platform.QueueModalScript([](CDialog& dialog) { dialog.UserClick(CScenarioDialog::ID_CANCEL); });
    shell.Window().UserMenu(CEditorShell::CMD_NEW);
    EXPECT_EQ(GlobalData().startDate, CDate(1469, 0, 0));
}

TEST_F(EditorShellTest, ClosingEndsTheLoopWithCodeZero)
{
    shell.Window().UserClose();
    // Closing the window does not stop anything by itself; the next pass returns false, which
    // tells the caller to leave its loop.
    EXPECT_FALSE(shell.RunPass());
}

} // namespace

namespace {

// The map's own input: a new size goes to the map, the wheel scrolls or
// zooms at the cursor, a drag moves the view against the hand, and the
// status bar tells what lies under the cursor and the zoom.
TEST_F(EditorShellTest, MapInputMovesTheViewAndTheStatusBarFollowsTheCursor)
{
    OpenText("province = { id = 5 }\n");
    GetProvince(5)->SetName("Pickland");
    GetProvince(5)->terrain = 1;
    log.clear();

    shell.Window().UserResizeMap(1200, 900);
    CWheelInput wheel;
    wheel.x = 300;
    wheel.y = 200;
    wheel.angleY = -120;
    shell.Window().UserWheel(wheel);
    wheel.ctrl = true;
    wheel.angleY = 120;
    shell.Window().UserWheel(wheel);
    shell.Window().UserDragMap(10, -4);
    EXPECT_EQ(log, (std::vector<std::string>{"resize 1200,900", "pan 0,96", "zoom at 300,200,1", "pan -10,4"}));

    map->provinceUnderMouse = 5;
    map->zoomLevel = 2;
    shell.Window().UserHoverMap(40, 50);
    EXPECT_EQ(shell.Window().StatusText().rfind("Pickland (5)", 0), 0u) << shell.Window().StatusText();
    EXPECT_NE(shell.Window().StatusText().find("Owner: none"), std::string::npos);
    EXPECT_EQ(shell.Window().ZoomText(), "Zoom 1:4");
    // The map moved under a cursor that stayed: the next pass says so.
    map->provinceUnderMouse = 6;
    GetProvince(6)->terrain = 5; // water says nothing
    shell.RunPass();
    EXPECT_EQ(shell.Window().StatusText(), "");
    map->provinceUnderMouse = 5;
    shell.Window().UserLeaveMap();
    EXPECT_EQ(shell.Window().StatusText(), "");
}

// View > Map Mode lists Follow the Tab and every mode of the map's table,
// each with its key. A mode chosen there stays while the pages ask for
// theirs, but the country they choose reaches the map; the check mark
// follows the choice, and the status bar names what the colour under the
// cursor means.
TEST_F(EditorShellTest, AMapModeChosenInTheMenuStaysAcrossTabsAndTheStatusBarSaysWhatItsColourMeans)
{
    const int follow = CEditorShell::CMD_MAP_MODE_FOLLOW;
    const CMenuItemTemplate* modes = shell.Window().MenuItem(CEditorShell::CMD_MAP_MODE);
    ASSERT_NE(modes, nullptr);
    ASSERT_EQ(modes->submenu.size(), MapModeTable().size() + 1);
    EXPECT_EQ(modes->submenu[0].text, "Follow the Tab");
    EXPECT_EQ(modes->submenu[0].shortcuts, std::vector<std::string>{"Ctrl+0"});
    EXPECT_EQ(modes->submenu[6].text, "Political");
    EXPECT_EQ(modes->submenu[6].shortcuts, std::vector<std::string>{"Ctrl+6"});
    EXPECT_TRUE(shell.Window().IsMenuItemChecked(follow));

    CTempDir dir;
    platform.QueueFileName(dir.Write("s.scn", "country = { tag = FRA ownedprovinces = { 5 } }\n"));
    shell.Window().UserMenu(CEditorShell::CMD_OPEN);
    GetProvince(5)->SetName("Pickland");
    log.clear();

    shell.Window().UserMenu(follow + kMapModePolitical);
    shell.Window().UserSelectTab(3);
    shell.SetMapMode(2, kMapModeOwnership); // as the country tab asks for FRA
    EXPECT_EQ(log, (std::vector<std::string>{"mode 0,6", "mode 0,6", "dirty", "mode 2,6"}));
    EXPECT_TRUE(shell.Window().IsMenuItemChecked(follow + kMapModePolitical));
    EXPECT_FALSE(shell.Window().IsMenuItemChecked(follow));

    map->provinceUnderMouse = 5;
    shell.Window().UserHoverMap(40, 50);
    const std::string legend = "Political: " + std::string(CountryName(2)) + "   \xB7   Pickland (5)";
    EXPECT_EQ(shell.Window().StatusText().rfind(legend, 0), 0u) << shell.Window().StatusText();

    log.clear();
    shell.Window().UserMenu(follow);
    EXPECT_EQ(log, (std::vector<std::string>{"mode 2,4"}));
    EXPECT_TRUE(shell.Window().IsMenuItemChecked(follow));
    EXPECT_FALSE(shell.Window().IsMenuItemChecked(follow + kMapModePolitical));
    shell.Window().UserHoverMap(40, 51);
    EXPECT_EQ(shell.Window().StatusText().rfind("Owned by " + std::string(CountryName(2)), 0), 0u)
        << shell.Window().StatusText();
    shell.Window().UserSelectTab(0);
    EXPECT_EQ(log.back(), "dirty");
    EXPECT_EQ(log[log.size() - 2], "mode 0,1");
    shell.Window().UserHoverMap(40, 52);
    EXPECT_EQ(shell.Window().StatusText().rfind("Pickland (5)", 0), 0u) << shell.Window().StatusText();
}

// Opening and saving put the file first in File > Recent; choosing an entry
// opens it, asking about unsaved edits first; a file that is gone is said so
// and taken off the list.
TEST_F(EditorShellTest, RecentFilesOpenAndForgetWhatIsGone)
{
    CTempDir dir;
    const std::string first = dir.Write("first.scn", "event = x\n");
    const std::string second = dir.Write("second.scn", "event = y\n");
    for (const std::string& path : {first, second}) {
        platform.QueueFileName(path);
        shell.Window().UserMenu(CEditorShell::CMD_OPEN);
    }
    ASSERT_EQ(shell.RecentFiles().size(), 2u);
    EXPECT_TRUE(std::filesystem::equivalent(shell.RecentFiles()[0], second));
    const CMenuItemTemplate* recent = shell.Window().MenuItem(CEditorShell::CMD_RECENT);
    ASSERT_EQ(recent->submenu.size(), 2u);
    EXPECT_EQ(recent->submenu[1].text.rfind("&2 first.scn", 0), 0u) << recent->submenu[1].text;

    shell.Window().UserMenu(CEditorShell::CMD_RECENT_FIRST + 1);
    EXPECT_TRUE(std::filesystem::equivalent(shell.Game().FileName(), first));
    EXPECT_TRUE(std::filesystem::equivalent(shell.RecentFiles()[0], first));

    std::filesystem::remove(second);
    platform.ClearShown();
    shell.Window().UserMenu(CEditorShell::CMD_RECENT_FIRST + 1);
    ASSERT_EQ(platform.Shown().size(), 1u);
    EXPECT_NE(platform.Shown()[0].box.text.find("no longer there"), std::string::npos);
    EXPECT_TRUE(std::filesystem::equivalent(shell.Game().FileName(), first)); // still open
    ASSERT_EQ(shell.RecentFiles().size(), 1u);
    EXPECT_EQ(shell.Window().MenuItem(CEditorShell::CMD_RECENT)->submenu.size(), 1u);
    EXPECT_EQ(platform.Settings().List("recent/files"), shell.RecentFiles());
}

// View > Interface Size checks the chosen size, keeps it, and says it takes
// effect at the next start; choosing the size in force says nothing.
TEST_F(EditorShellTest, InterfaceSizeIsKeptForTheNextStart)
{
    const int first = CEditorShell::CMD_INTERFACE_SIZE_FIRST;
    EXPECT_TRUE(shell.Window().IsMenuItemChecked(first)); // follow the desktop
    shell.Window().UserMenu(first + 3);
    EXPECT_EQ(platform.Settings().Text("view/interfaceSize"), "1.5");
    EXPECT_TRUE(shell.Window().IsMenuItemChecked(first + 3));
    EXPECT_FALSE(shell.Window().IsMenuItemChecked(first));
    ASSERT_EQ(platform.Shown().size(), 1u);
    EXPECT_NE(platform.Shown()[0].box.text.find("150% takes effect when the editor is started next"),
              std::string::npos);
    shell.Window().UserMenu(first + 3);
    EXPECT_EQ(platform.Shown().size(), 1u);

    platform.Settings().SetText("view/interfaceSize", "3.7"); // edited by hand
    EXPECT_EQ(ChosenInterfaceSize(platform.Settings()), 0);
}

} // namespace

namespace {

// A jump shows the object on the tab that edits it and centres the map on
// it; it changes nothing in the scenario. A country shows at its capital,
// else at its first province, else says it has none.
TEST_F(EditorShellTest, AJumpShowsTheObjectOnItsTabAndCentresTheMap)
{
    OpenText("country = { tag = FRA ownedprovinces = { 7 } }\n"
             "country = { tag = ENG }\n"
             "cot = { location = 5 }\n");
    GetProvince(5)->terrain = 1;
    GetProvince(7)->terrain = 1;
    GetProvince(7)->centre[0] = 700;
    GetProvince(7)->centre[1] = 70;
    GetCountry(TagToCountryId("FRA"))->capital = 0; // shown at its first province
    GetCountry(TagToCountryId("ENG"))->capital = 0;
    log.clear();

    EXPECT_TRUE(shell.JumpTo(CJumpTarget::Province(7)));
    EXPECT_EQ(shell.Window().CurrentTab(), CSidePanel::TAB_PROVINCES);
    EXPECT_EQ(shell.SidePanel().SelectedProvince(), 7);
    EXPECT_TRUE(Logged("centre 700,70"));

    log.clear();
    EXPECT_TRUE(shell.JumpTo(CJumpTarget::Country(TagToCountryId("FRA"))));
    EXPECT_EQ(shell.Window().CurrentTab(), CSidePanel::TAB_COUNTRIES);
    EXPECT_EQ(shell.SidePanel().SelectedCountry(), TagToCountryId("FRA"));
    EXPECT_TRUE(Logged("centre 700,70"));

    EXPECT_TRUE(shell.JumpTo(CJumpTarget::TradeCentre(5)));
    EXPECT_EQ(shell.Window().CurrentTab(), CSidePanel::TAB_TRADE);

    EXPECT_FALSE(shell.JumpTo(CJumpTarget::Country(TagToCountryId("ENG"))));
    ASSERT_EQ(platform.Shown().size(), 1u);
    EXPECT_NE(platform.Shown()[0].box.text.find("owns no province"), std::string::npos);
    EXPECT_EQ(shell.SidePanel().SelectedCountry(), TagToCountryId("ENG")); // chosen all the same

    EXPECT_FALSE(shell.JumpTo(CJumpTarget::Country(TagToCountryId("SWE"))));
    EXPECT_NE(platform.Shown().back().box.text.find("not in the scenario"), std::string::npos);
    EXPECT_FALSE(shell.IsModified());
    EXPECT_EQ(shell.History().UndoCount(), 0);
}

} // namespace
