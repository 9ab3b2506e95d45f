// Undo and redo in the editor: every edit that ends on a page, on the map or
// in a menu dialog is one step, undone to exactly the saved bytes before it
// and redone to exactly those after it; the title's asterisk; Exit and the
// close button with unsaved edits.
#include "shell/EditorShell.h"

#include "data/CountryTags.h"
#include "panels/CotPanel.h"
#include "panels/CountryPanel.h"
#include "panels/DiplomacyPanel.h"
#include "panels/OverviewPage.h"
#include "panels/PolicyPage.h"
#include "panels/RelationsPage.h"
#include "panels/ProvincePanel.h"
#include "panels/ScenarioDialog.h"
#include "panels/UnitsPage.h"
#include "base/DataPath.h"
#include "document/RecoveryFolder.h"
#include "platform/Dialog.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "support/StartedEditorShell.h"
#include "support/TestFiles.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// ENG owns 5 (London, the capital, with a centre of trade and an army) and
// 6 (a trading post); FRA owns 7 (Paris); 8 and 9 are nobody's.
const char* const kScenario =
    "header = { name = \"Undo\" selectable = { ENG FRA } }\n"
    "globaldata = { startdate = { year = 1492 month = january day = 0 } enddate = { year = 1700 month = december day = 29 } }\n"
    "country = { tag = ENG city = { name = \"London\" location = 5 capital = yes } tradingpost = { location = 6 }\n"
    "  ownedprovinces = { 5 6 } controlledprovinces = { 5 6 } knownprovinces = { 5 6 }\n"
    "  landunit = { name = \"Guards\" location = 5 infantry = 1000 } }\n"
    "country = { tag = FRA city = { name = \"Paris\" location = 7 } ownedprovinces = { 7 } controlledprovinces = { 7 } }\n"
    "cot = { location = 5 }\n";

// A started editor on the fixture data with a map that answers clicks with
// a chosen province, and the user's hands.
class CEditorRig : public CStartedEditorShell {
public:
    void Open(const std::string& text = kScenario)
    {
        platform.QueueFileName(dir.Write("undo.scn", text));
        shell.Window().UserMenu(CEditorShell::CMD_OPEN);
        platform.ClearShown();
    }
    // The bytes File > Save As writes now.
    std::string Saved()
    {
        const std::string path = dir.Path() + "/saved" + std::to_string(++saves) + ".scn";
        platform.QueueFileName(path);
        shell.Window().UserMenu(CEditorShell::CMD_SAVE_AS);
        return ReadWholeFile(path);
    }
    CDialog& Tab(int tab)
    {
        shell.Window().UserSelectTab(tab);
        return *shell.SidePanel().CurrentPage();
    }
    void Click(MouseButton button, int province, bool ctrl = false)
    {
        map->provinceUnderMouse = province;
        shell.Window().UserMouseDown(button, 300, 40, ctrl);
    }
    // The country tab with a country chosen in its selector.
    CDialog& Country(const char* tag)
    {
        CDialog& panel = Tab(CSidePanel::TAB_COUNTRIES);
        panel.UserSelect(CCountryPanel::ID_SELECTOR,
                         panel.ComboFindData(CCountryPanel::ID_SELECTOR, TagToCountryId(tag)));
        return panel;
    }
    CDialog& SubPage(int page) { return *shell.SidePanel().CountryPanel()->SubPageDialog(page); }
    void Undo() { shell.Window().UserMenu(CEditorShell::CMD_UNDO); }
    void Redo() { shell.Window().UserMenu(CEditorShell::CMD_REDO); }
    int Steps() const { return shell.History().UndoCount(); }

    CTempDir dir;
    int saves = 0;
};

// One edit from every page, made as the user makes it once the page is
// prepared.
struct CEditCase {
    const char* name;
    std::function<void(CEditorRig&)> prepare;
    std::function<void(CEditorRig&)> edit;
};

const CEditCase kEdits[] = {
    {"ProvinceFieldTypedInto",
     [](CEditorRig& rig) {
         rig.Tab(CSidePanel::TAB_PROVINCES);
         rig.Click(MouseButton::Left, 6);
     },
     [](CEditorRig& rig) {
         CDialog& page = *rig.shell.SidePanel().CurrentPage();
         page.UserType(CProvincePanel::ID_INCOME, "4");
         page.UserType(CProvincePanel::ID_INCOME, "42");
     }},
    {"ProvinceFieldFinishedByAMapClick",
     [](CEditorRig& rig) {
         rig.Tab(CSidePanel::TAB_PROVINCES);
         rig.Click(MouseButton::Left, 6);
     },
     [](CEditorRig& rig) {
         CDialog& page = *rig.shell.SidePanel().CurrentPage();
         for (const char* text : {"-", "-4", "-42"})
             page.UserEdit(CProvincePanel::ID_INCOME, text);
         rig.Click(MouseButton::Left, 5); // shows another province: the field counts first
     }},
    {"OwnedListPaintedByACtrlClick",
     [](CEditorRig& rig) { rig.Country("ENG"); },
     [](CEditorRig& rig) { rig.Click(MouseButton::Left, 8, true); }},
    {"KnownListUnpaintedByACtrlRightClick",
     [](CEditorRig& rig) {
         rig.Country("ENG");
         rig.SubPage(CCountryPanel::PAGE_OVERVIEW).UserClick(COverviewPage::ID_KNOWN);
     },
     [](CEditorRig& rig) { rig.Click(MouseButton::Right, 6, true); }},
    {"CountryCreated",
     [](CEditorRig& rig) { rig.Tab(CSidePanel::TAB_COUNTRIES); },
     [](CEditorRig& rig) {
         rig.platform.QueueAnswer(BoxAnswer::Yes);
         rig.Country("SWE");
     }},
    {"CountryDropped",
     [](CEditorRig& rig) { rig.Country("FRA"); },
     [](CEditorRig& rig) { rig.shell.SidePanel().CurrentPage()->UserClick(CCountryPanel::ID_DROP); }},
    {"WarAdded",
     [](CEditorRig& rig) { rig.Tab(CSidePanel::TAB_DIPLOMACY); },
     [](CEditorRig& rig) { rig.shell.SidePanel().CurrentPage()->UserClick(CDiplomacyPanel::ID_ADD_NEW); }},
    {"CentreOfTradeRemoved",
     [](CEditorRig& rig) { rig.Tab(CSidePanel::TAB_TRADE); },
     [](CEditorRig& rig) { rig.shell.SidePanel().CurrentPage()->UserClick(CCotPanel::ID_DROP); }},
    {"ArmyMovedByAClick",
     [](CEditorRig& rig) {
         rig.Country("ENG").UserClick(CCountryPanel::ID_UNITS);
         CDialog& units = rig.SubPage(CCountryPanel::PAGE_UNITS);
         units.UserSelect(CUnitsPage::ID_ARMIES, units.ComboFindExact(CUnitsPage::ID_ARMIES, "Guards"));
     },
     [](CEditorRig& rig) { rig.Click(MouseButton::Left, 6); }},
    {"PolicySliderMovedTwice",
     [](CEditorRig& rig) { rig.Country("ENG").UserClick(CCountryPanel::ID_POLICY); },
     [](CEditorRig& rig) {
         CDialog& policy = rig.SubPage(CCountryPanel::PAGE_POLICY);
         policy.UserReleaseTrack(CPolicyPage::ID_SERFDOM, 8);
         policy.UserReleaseTrack(CPolicyPage::ID_SERFDOM, 9); // the same slider: one step
     }},
    {"PropertiesDialogOk",
     [](CEditorRig&) {},
     [](CEditorRig& rig) {
         rig.platform.QueueModalScript([](CDialog& dialog) {
             dialog.UserClick(CScenarioDialog::ID_FIRST_FLAG + 2);
             dialog.UserClick(CScenarioDialog::ID_OK);
         });
         rig.shell.Window().UserMenu(CEditorShell::CMD_PROPERTIES);
     }},
};

class EditorUndoEdits : public testing::TestWithParam<CEditCase> {};

TEST_P(EditorUndoEdits, OneStepUndoneToTheBytesBeforeAndRedoneToTheBytesAfter)
{
    CEditorRig rig;
    ASSERT_TRUE(rig.started);
    rig.Open();
    GetParam().prepare(rig);
    EXPECT_EQ(rig.Steps(), 0) << "choosing what to edit changed the scenario";
    const std::string before = rig.Saved();

    GetParam().edit(rig);
    EXPECT_EQ(rig.Steps(), 1);
    const std::string after = rig.Saved();
    ASSERT_NE(after, before) << "the edit changed nothing";

    // Reading a state back shows no box.
    const auto step = [&rig](void (CEditorRig::*move)()) {
        rig.platform.ClearShown();
        (rig.*move)();
        for (const std::string& text : rig.platform.Texts())
            ADD_FAILURE() << text;
    };
    step(&CEditorRig::Undo);
    EXPECT_EQ(rig.Saved(), before);
    EXPECT_FALSE(rig.shell.History().CanUndo());
    step(&CEditorRig::Redo);
    EXPECT_EQ(rig.Saved(), after);
    step(&CEditorRig::Undo);
    EXPECT_EQ(rig.Saved(), before);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, EditorUndoEdits, testing::ValuesIn(kEdits),
                         [](const testing::TestParamInfo<CEditCase>& edit) { return edit.param.name; });

class EditorUndoTest : public testing::Test {
protected:
    CEditorRig rig;
};

// File > Open of another file with the text.
// Opens another file as the command line does: without the question about
// unsaved edits, which File > Open asks first.
void OpenOther(CEditorRig& rig, const std::string& name, const std::string& text)
{
    rig.shell.OpenScenario(rig.dir.Write(name, text));
}

// Typing is one step per field; another control, or an undo, between two
// inputs of one field makes two.
TEST_F(EditorUndoTest, TypingIntoOneFieldIsOneStepUntilAnotherInputComes)
{
    rig.Open();
    rig.Country("ENG");
    CDialog& overview = rig.SubPage(CCountryPanel::PAGE_OVERVIEW);
    for (const char* text : {"1", "12", "123"})
        overview.UserType(COverviewPage::ID_GOLD, text);
    EXPECT_EQ(rig.Steps(), 1);
    overview.UserType(COverviewPage::ID_BADBOY, "3");
    overview.UserType(COverviewPage::ID_GOLD, "1234");
    EXPECT_EQ(rig.Steps(), 3);
    rig.Undo();
    // The undo made the pages anew.
    rig.SubPage(CCountryPanel::PAGE_OVERVIEW).UserType(COverviewPage::ID_GOLD, "5");
    EXPECT_EQ(rig.Steps(), 3);
    EXPECT_EQ(rig.shell.History().RedoCount(), 0);
}

// An input that changes nothing leaves Redo as it was; the edit under way
// when Undo comes is a step of its own, taken back at once.
TEST_F(EditorUndoTest, NoChangeKeepsRedoAndUndoTakesBackTheEditUnderWay)
{
    rig.Open();
    rig.Country("ENG");
    CDialog& overview = rig.SubPage(CCountryPanel::PAGE_OVERVIEW);
    const std::string badboy = overview.GetItemText(COverviewPage::ID_BADBOY);
    overview.UserType(COverviewPage::ID_GOLD, "77");
    rig.Undo();
    ASSERT_EQ(rig.shell.History().RedoCount(), 1);

    CDialog& again = rig.SubPage(CCountryPanel::PAGE_OVERVIEW);
    again.UserType(COverviewPage::ID_BADBOY, badboy); // the value it has
    CDialog& panel = *rig.shell.SidePanel().CurrentPage();
    panel.UserSelect(CCountryPanel::ID_SELECTOR, panel.ComboGetSelection(CCountryPanel::ID_SELECTOR));
    EXPECT_EQ(rig.shell.History().RedoCount(), 1);
    EXPECT_EQ(rig.Steps(), 0);

    again.UserType(COverviewPage::ID_BADBOY, "9");
    const std::string before = rig.Saved();
    again.UserEdit(COverviewPage::ID_GOLD, "5");
    rig.Undo();
    EXPECT_EQ(rig.Saved(), before);
    EXPECT_EQ(rig.shell.History().RedoCount(), 1);
    rig.Redo();
    EXPECT_EQ(rig.SubPage(CCountryPanel::PAGE_OVERVIEW).GetItemText(COverviewPage::ID_GOLD), "5");
}

// The undo brings back the tab, the chosen country, its page and map mode,
// and the selected province; the view of the map stays where it was.
TEST_F(EditorUndoTest, UndoKeepsWhatThePanelShows)
{
    rig.Open();
    CDialog& panel = rig.Country("ENG");
    rig.SubPage(CCountryPanel::PAGE_OVERVIEW).UserClick(COverviewPage::ID_CONTROLLED);
    panel.UserClick(CCountryPanel::ID_POLICY);
    rig.SubPage(CCountryPanel::PAGE_POLICY).UserReleaseTrack(CPolicyPage::ID_QUALITY, 1);
    const int eng = TagToCountryId("ENG");
    ASSERT_EQ(GetCountry(eng)->policy.Slider(CDomesticPolicy::SLIDER_QUALITY), 1);
    rig.log.clear();

    rig.Undo();
    CSidePanel& side = rig.shell.SidePanel();
    EXPECT_EQ(rig.shell.Window().CurrentTab(), CSidePanel::TAB_COUNTRIES);
    EXPECT_EQ(side.CurrentTab(), CSidePanel::TAB_COUNTRIES);
    EXPECT_EQ(side.SelectedCountry(), eng);
    EXPECT_EQ(side.CountryMapMode(), CPanelSelection::MODE_CONTROLLED);
    EXPECT_EQ(side.SelectedProvince(), 5); // London, where choosing ENG went
    ASSERT_EQ(side.CountryPanel()->CurrentSubPage(), CCountryPanel::PAGE_POLICY);
    CDialog& policy = rig.SubPage(CCountryPanel::PAGE_POLICY);
    EXPECT_TRUE(policy.IsVisible());
    EXPECT_EQ(policy.TrackPosition(CPolicyPage::ID_QUALITY), GetCountry(eng)->policy.Slider(CDomesticPolicy::SLIDER_QUALITY));
    EXPECT_NE(GetCountry(eng)->policy.Slider(CDomesticPolicy::SLIDER_QUALITY), 1);
    CDialog& page = *side.CurrentPage();
    EXPECT_EQ(page.ComboSelectedData(CCountryPanel::ID_SELECTOR), eng);
    EXPECT_TRUE(rig.SubPage(CCountryPanel::PAGE_OVERVIEW).IsItemChecked(COverviewPage::ID_CONTROLLED));
    for (const std::string& entry : rig.log)
        EXPECT_EQ(entry.rfind("centre", 0), std::string::npos) << entry;
    EXPECT_NE(std::find(rig.log.begin(), rig.log.end(), "select 5"), rig.log.end());
    EXPECT_NE(std::find(rig.log.begin(), rig.log.end(), "mode " + std::to_string(eng) + ",3"), rig.log.end());

    // The province tab shows its province again; a dropped country is chosen no more.
    rig.Tab(CSidePanel::TAB_PROVINCES);
    rig.Click(MouseButton::Left, 7);
    rig.Country("FRA");
    rig.shell.SidePanel().CurrentPage()->UserClick(CCountryPanel::ID_DROP);
    rig.Tab(CSidePanel::TAB_PROVINCES).UserType(CProvincePanel::ID_INCOME, "9");
    rig.Undo();
    EXPECT_EQ(side.CurrentPage()->GetItemText(CProvincePanel::ID_PROVINCE), GetProvince(7)->name);
    EXPECT_EQ(side.CurrentPage()->GetItemText(CProvincePanel::ID_INCOME), std::to_string(GetProvince(7)->income));
    rig.Undo(); // France comes back
    rig.Redo(); // and goes again, while the country tab remembered it
    rig.Tab(CSidePanel::TAB_COUNTRIES);
    EXPECT_EQ(side.SelectedCountry(), CPanelSelection::kNoCountry);

    // The diplomacy tab lists the kind of treaty it listed.
    CDialog& diplomacy = rig.Tab(CSidePanel::TAB_DIPLOMACY);
    diplomacy.UserClick(CDiplomacyPanel::ID_ALLIANCES);
    diplomacy.UserClick(CDiplomacyPanel::ID_ADD_NEW);
    ASSERT_EQ(diplomacy.ComboCount(CDiplomacyPanel::ID_TREATY), 1);
    rig.Undo();
    CDialog& shown = *side.CurrentPage();
    EXPECT_TRUE(shown.IsItemChecked(CDiplomacyPanel::ID_ALLIANCES));
    EXPECT_FALSE(shown.IsItemChecked(CDiplomacyPanel::ID_WARS));
    EXPECT_EQ(static_cast<CDiplomacyPanel*>(shown.Handler())->TreatyKind(), CDiplomacyPanel::KIND_ALLIANCES);
    EXPECT_EQ(shown.ComboCount(CDiplomacyPanel::ID_TREATY), 0);
}

// A town's province holds no natives once its file is opened (the
// database's are dropped); the editor's own state read back after Undo and
// Redo shows the same, not the database's again.
TEST_F(EditorUndoTest, UndoAndRedoShowTheNativesOpeningShows)
{
    rig.Open("country = { tag = ENG city = { name = \"Town\" location = 1 population = 5000 }\n"
             "  ownedprovinces = { 1 } controlledprovinces = { 1 } }\n");
    ASSERT_EQ(GetProvince(1)->natives, 0);
    CDialog& page = rig.Tab(CSidePanel::TAB_PROVINCES);
    rig.Click(MouseButton::Left, 1);
    ASSERT_EQ(page.GetItemText(CProvincePanel::ID_NATIVES), "0");
    page.UserType(CProvincePanel::ID_INCOME, "9");
    const std::string edited = rig.Saved();

    rig.Undo();
    EXPECT_EQ(GetProvince(1)->natives, 0);
    EXPECT_EQ(rig.shell.SidePanel().CurrentPage()->GetItemText(CProvincePanel::ID_NATIVES), "0");
    rig.Redo();
    EXPECT_EQ(GetProvince(1)->natives, 0);
    EXPECT_EQ(rig.shell.SidePanel().CurrentPage()->GetItemText(CProvincePanel::ID_NATIVES), "0");
    EXPECT_EQ(rig.Saved(), edited);
}

// Looking is never an edit: showing a country whose file gave it a negative
// inflation shows it and makes no step.
TEST_F(EditorUndoTest, ShowingACountryMakesNoStep)
{
    rig.Open("country = { tag = ENG inflation = -4.000 }\n");
    rig.Country("ENG");
    EXPECT_EQ(rig.SubPage(CCountryPanel::PAGE_OVERVIEW).GetItemText(COverviewPage::ID_INFLATION), "-4");
    EXPECT_EQ(rig.Steps(), 0);
    EXPECT_EQ(GetCountry(TagToCountryId("ENG"))->inflation, -4.0f);
}

// The rebels are edited in control mode only, also after the tab was left
// and shown again or another page was shown in between.
TEST_F(EditorUndoTest, TheRebelsStayInControlModeAcrossTabsAndPages)
{
    rig.Open("country = { tag = ENG } country = { tag = REB }\n");
    CDialog& panel = rig.Country("REB");
    auto restricted = [&rig = rig] {
        CDialog& overview = rig.SubPage(CCountryPanel::PAGE_OVERVIEW);
        for (int id : {COverviewPage::ID_OWNED, COverviewPage::ID_KNOWN, COverviewPage::ID_NATIONAL,
                       COverviewPage::ID_CAPITAL, COverviewPage::ID_COPY_KNOWN})
            EXPECT_FALSE(overview.IsItemEnabled(id)) << id;
        EXPECT_TRUE(overview.IsItemEnabled(COverviewPage::ID_CONTROLLED));
        EXPECT_TRUE(overview.IsItemChecked(COverviewPage::ID_CONTROLLED));
    };
    restricted();
    rig.Tab(CSidePanel::TAB_PROVINCES);
    rig.Tab(CSidePanel::TAB_COUNTRIES);
    restricted();
    panel.UserClick(CCountryPanel::ID_UNITS);
    panel.UserClick(CCountryPanel::ID_OVERVIEW);
    restricted();
    rig.Country("ENG");
    EXPECT_TRUE(rig.SubPage(CCountryPanel::PAGE_OVERVIEW).IsItemEnabled(COverviewPage::ID_OWNED));
}

// After Undo, Redo or a change of tab each page shows the item the user
// had chosen there (army, relation, centre, treaty), as stored, and the
// map's view stays where it was.
TEST_F(EditorUndoTest, UndoRedoAndTabsKeepTheItemsThePagesShow)
{
    rig.Open("header = { name = \"Place\" selectable = { ENG FRA } }\n"
             "country = { tag = ENG city = { name = \"London\" location = 5 capital = yes }\n"
             "  ownedprovinces = { 5 } controlledprovinces = { 5 } knownprovinces = { 5 7 }\n"
             "  landunit = { name = \"Archers\" location = 5 infantry = 10 }\n"
             "  landunit = { name = \"Guards\" location = 5 infantry = 1000 } }\n"
             "country = { tag = FRA city = { name = \"Paris\" location = 7 } ownedprovinces = { 7 }\n"
             "  controlledprovinces = { 7 } knownprovinces = { 5 7 } }\n"
             "cot = { location = 5 } cot = { location = 7 }\n");
    CSidePanel& side = rig.shell.SidePanel();
    // An edit made away from the pages: a flag in the properties.
    auto editElsewhere = [&rig = rig] {
        rig.platform.QueueModalScript([](CDialog& dialog) {
            dialog.UserClick(CScenarioDialog::ID_FIRST_FLAG + 1);
            dialog.UserClick(CScenarioDialog::ID_OK);
        });
        rig.shell.Window().UserMenu(CEditorShell::CMD_PROPERTIES);
    };

    // The units page's army.
    CDialog& panel = rig.Country("ENG");
    panel.UserClick(CCountryPanel::ID_UNITS);
    CDialog& units = rig.SubPage(CCountryPanel::PAGE_UNITS);
    units.UserSelect(CUnitsPage::ID_ARMIES, units.ComboFindExact(CUnitsPage::ID_ARMIES, "Guards"));
    units.UserType(CUnitsPage::ID_INFANTRY, "5");
    rig.Undo();
    EXPECT_EQ(rig.SubPage(CCountryPanel::PAGE_UNITS).GetItemText(CUnitsPage::ID_ARMIES), "Guards");
    EXPECT_EQ(rig.SubPage(CCountryPanel::PAGE_UNITS).GetItemText(CUnitsPage::ID_INFANTRY), "1000");
    rig.Redo();
    EXPECT_EQ(rig.SubPage(CCountryPanel::PAGE_UNITS).GetItemText(CUnitsPage::ID_ARMIES), "Guards");
    EXPECT_EQ(rig.SubPage(CCountryPanel::PAGE_UNITS).GetItemText(CUnitsPage::ID_INFANTRY), "5");
    rig.Tab(CSidePanel::TAB_PROVINCES);
    rig.Tab(CSidePanel::TAB_COUNTRIES);
    EXPECT_EQ(rig.SubPage(CCountryPanel::PAGE_UNITS).GetItemText(CUnitsPage::ID_ARMIES), "Guards");

    // The relations page's other country.
    side.CurrentPage()->UserClick(CCountryPanel::ID_RELATIONS);
    CDialog& relations = rig.SubPage(CCountryPanel::PAGE_RELATIONS);
    relations.UserSelect(CRelationsPage::ID_OTHER,
                         relations.ComboFindData(CRelationsPage::ID_OTHER, TagToCountryId("FRA")));
    editElsewhere();
    rig.Undo();
    EXPECT_EQ(rig.SubPage(CCountryPanel::PAGE_RELATIONS).ComboSelectedData(CRelationsPage::ID_OTHER),
              TagToCountryId("FRA"));

    // The centre of trade: shown again without moving the map.
    CDialog& trade = rig.Tab(CSidePanel::TAB_TRADE);
    trade.UserSelect(CCotPanel::ID_CENTRE, trade.ComboFindExact(CCotPanel::ID_CENTRE, GetProvince(5)->name));
    editElsewhere();
    rig.log.clear();
    rig.Undo();
    EXPECT_EQ(side.CurrentPage()->GetItemText(CCotPanel::ID_CENTRE), GetProvince(5)->name);
    rig.Tab(CSidePanel::TAB_DIPLOMACY);
    rig.Tab(CSidePanel::TAB_TRADE);
    EXPECT_EQ(side.CurrentPage()->GetItemText(CCotPanel::ID_CENTRE), GetProvince(5)->name);
    for (const std::string& entry : rig.log)
        EXPECT_EQ(entry.rfind("centre", 0), std::string::npos) << entry;

    // The treaty shown.
    CDialog& diplomacy = rig.Tab(CSidePanel::TAB_DIPLOMACY);
    diplomacy.UserClick(CDiplomacyPanel::ID_ALLIANCES);
    diplomacy.UserClick(CDiplomacyPanel::ID_ADD_NEW);
    diplomacy.UserClick(CDiplomacyPanel::ID_ADD_NEW);
    ASSERT_EQ(diplomacy.ComboCount(CDiplomacyPanel::ID_TREATY), 2);
    diplomacy.UserSelect(CDiplomacyPanel::ID_TREATY, 1);
    const std::string chosen = diplomacy.GetItemText(CDiplomacyPanel::ID_TREATY);
    editElsewhere();
    rig.Undo();
    EXPECT_EQ(side.CurrentPage()->GetItemText(CDiplomacyPanel::ID_TREATY), chosen);
    rig.Tab(CSidePanel::TAB_TRADE);
    rig.Tab(CSidePanel::TAB_DIPLOMACY);
    EXPECT_EQ(side.CurrentPage()->GetItemText(CDiplomacyPanel::ID_TREATY), chosen);
}

// The provinces tab shows the province chosen elsewhere the first time it
// is shown.
TEST_F(EditorUndoTest, TheProvincesTabShowsTheSelectedProvinceAtOnce)
{
    rig.Open();
    rig.Country("ENG"); // selects London, its capital
    CDialog& page = rig.Tab(CSidePanel::TAB_PROVINCES);
    EXPECT_EQ(page.GetItemText(CProvincePanel::ID_PROVINCE), GetProvince(5)->name);
    EXPECT_EQ(page.GetItemText(CProvincePanel::ID_CITY_NAME), "London");
}

// Inputs that change nothing, and Save, make no step; Open and New empty
// the history; the title carries an asterisk while edits are unsaved.
TEST_F(EditorUndoTest, TheTitleShowsUnsavedEditsAndOpenAndNewEmptyTheHistory)
{
    EXPECT_FALSE(rig.shell.Window().IsMenuItemEnabled(CEditorShell::CMD_UNDO));
    rig.Open();
    const std::string plain = rig.shell.Window().Title();
    rig.Country("FRA");
    rig.Tab(CSidePanel::TAB_TRADE);
    rig.Click(MouseButton::Left, 8);
    EXPECT_EQ(rig.Steps(), 0);
    EXPECT_EQ(rig.shell.Window().Title(), plain);

    rig.Country("ENG");
    rig.SubPage(CCountryPanel::PAGE_OVERVIEW).UserType(COverviewPage::ID_BADBOY, "12");
    EXPECT_EQ(rig.shell.Window().Title(), "*" + plain);
    EXPECT_TRUE(rig.shell.Window().IsMenuItemEnabled(CEditorShell::CMD_UNDO));
    EXPECT_FALSE(rig.shell.Window().IsMenuItemEnabled(CEditorShell::CMD_REDO));
    rig.shell.Window().UserMenu(CEditorShell::CMD_SAVE);
    EXPECT_EQ(rig.shell.Window().Title(), plain);
    EXPECT_EQ(rig.Steps(), 1);
    rig.Undo();
    EXPECT_EQ(rig.shell.Window().Title(), "*" + plain); // no longer what the file holds
    EXPECT_TRUE(rig.shell.Window().IsMenuItemEnabled(CEditorShell::CMD_REDO));
    rig.Redo();
    EXPECT_EQ(rig.shell.Window().Title(), plain);

    rig.Open();
    EXPECT_EQ(rig.Steps(), 0);
    EXPECT_FALSE(rig.shell.History().CanRedo());
    EXPECT_FALSE(rig.shell.Window().IsMenuItemEnabled(CEditorShell::CMD_UNDO));
    rig.Tab(CSidePanel::TAB_DIPLOMACY).UserClick(CDiplomacyPanel::ID_ADD_NEW);
    ASSERT_EQ(rig.Steps(), 1);
    rig.platform.QueueAnswer(BoxAnswer::Discard);
    rig.platform.QueueModalScript([](CDialog& dialog) { dialog.UserClick(CScenarioDialog::ID_OK); });
    rig.shell.Window().UserMenu(CEditorShell::CMD_NEW);
    EXPECT_EQ(rig.shell.Game().FileName(), CGame::kTemplateName);
    EXPECT_EQ(rig.Steps(), 0);
    EXPECT_EQ(rig.shell.Window().Title(), std::string(CEditorShell::kUntitled) + " - " + CEditorShell::ProductTitle());
}

// With unsaved edits Exit and the close button ask; Cancel keeps the
// editor, Discard leaves, Save leaves once the file is written.
TEST_F(EditorUndoTest, LeavingWithUnsavedEditsAsksToSaveDiscardOrCancel)
{
    rig.Open();
    rig.Country("ENG");
    rig.SubPage(CCountryPanel::PAGE_OVERVIEW).UserType(COverviewPage::ID_BADBOY, "12");

    rig.platform.QueueAnswer(BoxAnswer::Cancel);
    rig.shell.Window().UserClose();
    EXPECT_TRUE(rig.shell.RunPass());
    ASSERT_EQ(rig.platform.Shown().size(), 1u);
    EXPECT_EQ(rig.platform.Shown()[0].box.buttons, BoxButtons::SaveDiscardCancel);
    EXPECT_EQ(rig.platform.Shown()[0].box.DefaultAnswer(), BoxAnswer::Save);
    rig.platform.QueueAnswer(BoxAnswer::Cancel);
    rig.shell.Window().UserMenu(CEditorShell::CMD_EXIT);
    EXPECT_TRUE(rig.shell.RunPass());
}

// Save writes the scenario's own file, asking no name, and leaves; Discard
// leaves the file as it was. Exit and the close button end the loop alike.
TEST(EditorLeaving, SaveOrDiscardLeavesWithTheFileAsAnswered)
{
    for (const bool byMenu : {true, false}) {
        for (const BoxAnswer answer : {BoxAnswer::Save, BoxAnswer::Discard}) {
            CEditorRig rig;
            ASSERT_TRUE(rig.started);
            rig.Open();
            rig.Country("ENG");
            rig.SubPage(CCountryPanel::PAGE_OVERVIEW).UserType(COverviewPage::ID_BADBOY, "12");
            const std::string file = rig.shell.Game().FileName();
            rig.platform.QueueAnswer(answer);
            if (byMenu)
                rig.shell.Window().UserMenu(CEditorShell::CMD_EXIT);
            else
                rig.shell.Window().UserClose();
            EXPECT_FALSE(rig.shell.RunPass());
            EXPECT_EQ(ReadWholeFile(file).find("badboy = 12") != std::string::npos, answer == BoxAnswer::Save);
            ASSERT_FALSE(rig.platform.Shown().empty());
            EXPECT_EQ(rig.platform.Shown()[0].box.buttons, BoxButtons::SaveDiscardCancel);
        }
    }
}

// The recovery file follows the unsaved edits: written from the loop once
// due, gone when an undo brings back the saved file, kept for its scenario
// when another is opened, and offered when that scenario is opened again.
TEST_F(EditorUndoTest, TheRecoveryFileFollowsTheUnsavedEdits)
{
    CTempDir folder;
    rig.shell.EnableRecovery(folder.Path(), std::chrono::milliseconds(0));
    rig.Open();
    const std::string scenario = rig.shell.Game().FileName();
    const CRecoveryFolder recovery(folder.Path());
    const std::string file = recovery.FileFor(CRecoveryFolder::ScenarioKey(scenario));
    rig.Tab(CSidePanel::TAB_DIPLOMACY).UserClick(CDiplomacyPanel::ID_ADD_NEW);
    EXPECT_FALSE(rig.shell.RecoveryIsCurrent());
    rig.shell.RunPass();
    ASSERT_TRUE(rig.shell.RecoveryIsCurrent());
    ASSERT_TRUE(CRecoveryFolder::Read(file).has_value());
    EXPECT_EQ(CRecoveryFolder::Read(file)->bytes, rig.shell.History().Current());

    rig.Undo();
    rig.shell.RunPass();
    EXPECT_FALSE(CRecoveryFolder::Read(file).has_value());
    rig.Redo();
    const std::string edited = rig.shell.History().Current();
    // Opening another scenario writes the edits at once and keeps them.
    OpenOther(rig, "other.scn", "country = { tag = ENG }\n");
    ASSERT_TRUE(CRecoveryFolder::Read(file).has_value());
    EXPECT_EQ(CRecoveryFolder::Read(file)->bytes, edited);

    // Cancel keeps them for later; Yes restores them as one step.
    for (const BoxAnswer answer : {BoxAnswer::Cancel, BoxAnswer::Yes}) {
        rig.platform.ClearShown();
        rig.platform.QueueAnswer(answer);
        rig.platform.QueueFileName(scenario);
        rig.shell.Window().UserMenu(CEditorShell::CMD_OPEN);
        ASSERT_EQ(rig.platform.Shown().size(), 1u);
        EXPECT_EQ(rig.platform.Shown()[0].box.buttons, BoxButtons::YesNoCancel);
        EXPECT_TRUE(CRecoveryFolder::Read(file).has_value());
    }
    EXPECT_EQ(rig.shell.History().Current(), edited);
    EXPECT_EQ(rig.Steps(), 1);
    EXPECT_TRUE(rig.shell.IsModified());
    rig.Undo();
    EXPECT_FALSE(rig.shell.IsModified());
    rig.Redo();

    // No deletes them.
    OpenOther(rig, "other.scn", "country = { tag = ENG }\n");
    rig.platform.QueueAnswer(BoxAnswer::No);
    rig.platform.QueueFileName(scenario);
    rig.shell.Window().UserMenu(CEditorShell::CMD_OPEN);
    EXPECT_FALSE(CRecoveryFolder::Read(file).has_value());
    EXPECT_EQ(rig.Steps(), 0);
}

// A new scenario's edits are kept too, and an editor started without a
// scenario offers them: restored, they are unsaved and still untitled.
TEST(EditorRecovery, AnUntitledScenarioIsOfferedAtStartUp)
{
    CTempDir folder;
    std::string edited;
    {
        CEditorRig first;
        first.shell.EnableRecovery(folder.Path(), std::chrono::milliseconds(0));
        first.platform.QueueModalScript([](CDialog& dialog) { dialog.UserClick(CScenarioDialog::ID_OK); });
        first.shell.Window().UserMenu(CEditorShell::CMD_NEW);
        first.Country("ENG");
        first.SubPage(CCountryPanel::PAGE_OVERVIEW).UserType(COverviewPage::ID_BADBOY, "17");
        first.shell.RunPass();
        ASSERT_TRUE(first.shell.RecoveryIsCurrent());
        edited = first.shell.History().Current();
    } // gone without a word, as after a crash

    CEditorRig again;
    again.shell.EnableRecovery(folder.Path());
    again.platform.QueueAnswer(BoxAnswer::Yes);
    again.shell.OpenAtStart("");
    ASSERT_EQ(again.platform.Shown().size(), 1u);
    EXPECT_NE(again.platform.Shown()[0].box.text.find("the new scenario"), std::string::npos);
    ASSERT_TRUE(again.shell.ScenarioLoaded());
    EXPECT_EQ(again.shell.History().Current(), edited);
    EXPECT_EQ(again.shell.Game().FileName(), CGame::kTemplateName);
    EXPECT_TRUE(again.shell.IsModified());
    EXPECT_EQ(GetCountry(TagToCountryId("ENG"))->badboy, 17);
    EXPECT_EQ(again.Saved(), edited);
    EXPECT_FALSE(CRecoveryFolder::Read(CRecoveryFolder(folder.Path()).FileFor("")).has_value());
}

} // namespace

