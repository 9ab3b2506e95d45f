// The File menu as a desktop editor's: questions before unsaved edits are
// left, Save to the scenario's own file, Save As from it, an Abort while
// opening that costs only the Open, dialogs that change only what the user
// changed, and the items that cannot act disabled.

#include "shell/EditorShell.h"

#include "data/CountryTags.h"
#include "document/GlobalData.h"
#include "document/ScenarioYears.h"
#include "editor/EditorCommandLine.h"
#include "panels/CountryPanel.h"
#include "panels/OverviewPage.h"
#include "panels/NewScenarioDialog.h"
#include "panels/ScenarioDialog.h"
#include "panels/SidePanel.h"
#include "platform/Dialog.h"
#include "support/StartedEditorShell.h"
#include "support/TestFiles.h"
#include "world/CountryTable.h"
#include "world/Country.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <string>

namespace {

// An edit as the user makes it: ENG's badboy typed on its overview page.
void TypeBadboy(CStartedEditorShell& rig, int value)
{
    rig.shell.Window().UserSelectTab(CSidePanel::TAB_COUNTRIES);
    CDialog& panel = *rig.shell.SidePanel().CurrentPage();
    panel.UserSelect(CCountryPanel::ID_SELECTOR, panel.ComboFindData(CCountryPanel::ID_SELECTOR, TagToCountryId("ENG")));
    rig.shell.SidePanel().CountryPanel()->SubPageDialog(CCountryPanel::PAGE_OVERVIEW)
        ->UserType(COverviewPage::ID_BADBOY, std::to_string(value));
}

// Complete enough that the checks before saving have nothing to say.
const char* const kScenario =
    "header = { name = \"Files\" selectable = { ENG FRA } ENG = { } FRA = { } }\n"
    "globaldata = { startdate = { year = 1492 month = may day = 4 } enddate = { year = 1700 month = june day = 2 } }\n"
    "country = { tag = ENG city = { name = \"London\" location = 5 capital = yes }\n"
    "  ownedprovinces = { 5 } controlledprovinces = { 5 } }\n"
    "country = { tag = FRA city = { name = \"Paris\" location = 7 capital = yes }\n"
    "  ownedprovinces = { 7 } controlledprovinces = { 7 } }\n"
    "cot = { location = 5 }\n";

class FileCommandsTest : public testing::Test, protected CStartedEditorShell {
protected:
    void Open(const std::string& path)
    {
        platform.QueueFileName(path);
        shell.Window().UserMenu(CEditorShell::CMD_OPEN);
        platform.ClearShown();
    }
    // One step: ENG's badboy becomes 10, 11, ... ("badboy = 10" when saved).
    void Edit()
    {
        TypeBadboy(*this, 10 + edits++);
        ASSERT_TRUE(shell.IsModified());
    }
    void OkOnNextDialog()
    {
        platform.QueueModalScript([](CDialog& dialog) { dialog.UserClick(CScenarioDialog::ID_OK); });
    }
    std::string Title(const std::string& name, bool modified) const
    {
        return (modified ? "*" : "") + name + " - " + CEditorShell::ProductTitle();
    }

    CTempDir dir;
    int edits = 0;
};

// New and Open with unsaved edits ask first: Save writes the scenario's own
// file and goes on, Discard goes on without the edits, Cancel does nothing,
// not even the dialog.
TEST(FileCommandsLeaving, NewAndOpenAskAboutUnsavedEditsAndEachAnswerDoesWhatItSays)
{
    for (const int command : {CEditorShell::CMD_NEW, CEditorShell::CMD_OPEN}) {
        for (const BoxAnswer answer : {BoxAnswer::Save, BoxAnswer::Discard, BoxAnswer::Cancel}) {
            const std::string label = std::to_string(command) + " " + BoxAnswerName(answer);
            CStartedEditorShell rig;
            CTempDir dir;
            const std::string path = dir.Write("edited.scn", kScenario);
            const std::string other = dir.Write("other.scn", "country = { tag = FRA }\n");
            rig.platform.QueueFileName(path);
            rig.shell.Window().UserMenu(CEditorShell::CMD_OPEN);
            TypeBadboy(rig, 12);
            ASSERT_TRUE(rig.shell.IsModified()) << label;

            rig.platform.QueueAnswer(answer);
            bool dialogShown = false;
            rig.platform.QueueModalScript([&dialogShown](CDialog& dialog) {
                dialogShown = true;
                dialog.UserClick(CScenarioDialog::ID_OK);
            });
            rig.platform.QueueFileName(other);
            rig.shell.Window().UserMenu(command);

            ASSERT_EQ(rig.platform.Shown().size(), 1u) << label << rig.platform.Texts().back();
            EXPECT_EQ(rig.platform.Shown()[0].box.buttons, BoxButtons::SaveDiscardCancel) << label;
            EXPECT_NE(rig.platform.Texts()[0].find("edited.scn"), std::string::npos) << label;
            const bool saved = ReadWholeFile(path).find("badboy = 12") != std::string::npos;
            EXPECT_EQ(saved, answer == BoxAnswer::Save) << label;
            const bool goesOn = answer != BoxAnswer::Cancel;
            // Saving needed no name: only Open asked for one.
            EXPECT_EQ(rig.platform.FileRequests().size(), command == CEditorShell::CMD_OPEN && goesOn ? 2u : 1u)
                << label;
            EXPECT_EQ(dialogShown, command == CEditorShell::CMD_NEW && goesOn) << label;
            const std::string replacement = command == CEditorShell::CMD_NEW ? CGame::kTemplateName : other;
            EXPECT_EQ(rig.shell.Game().FileName(), goesOn ? replacement : path) << label;
            EXPECT_EQ(rig.shell.IsModified(), !goesOn) << label;
        }
    }
}

// Save writes the opened file without a dialog; an untitled scenario (after
// New) asks for a name, and the template is never written.
TEST_F(FileCommandsTest, SaveWritesTheOwnFileAndAsksOnlyForAnUntitledScenario)
{
    const std::string path = dir.Write("own.scn", kScenario);
    Open(path);
    EXPECT_EQ(shell.Window().Title(), Title("own.scn", false));
    Edit();
    EXPECT_EQ(shell.Window().Title(), Title("own.scn", true));
    const std::size_t requests = platform.FileRequests().size();
    shell.Window().UserMenu(CEditorShell::CMD_SAVE);
    EXPECT_EQ(platform.FileRequests().size(), requests);
    EXPECT_NE(ReadWholeFile(path).find("badboy = 10"), std::string::npos);
    EXPECT_FALSE(shell.IsModified());
    EXPECT_EQ(shell.Window().Title(), Title("own.scn", false));

    const std::string templatePath = CGame::ResolveScenarioPath(CGame::kTemplateName);
    const std::string templateBytes = ReadWholeFile(templatePath);
    OkOnNextDialog();
    shell.Window().UserMenu(CEditorShell::CMD_NEW);
    EXPECT_EQ(shell.Window().Title(), Title(CEditorShell::kUntitled, false));
    Edit();
    shell.Window().UserMenu(CEditorShell::CMD_SAVE); // cancelled
    ASSERT_EQ(platform.FileRequests().size(), requests + 1);
    EXPECT_TRUE(platform.FileRequests().back().save);
    EXPECT_TRUE(platform.FileRequests().back().initialFileName.empty());
    EXPECT_TRUE(shell.IsModified());
    const std::string named = dir.Path() + "/named.scn";
    platform.QueueFileName(named);
    shell.Window().UserMenu(CEditorShell::CMD_SAVE);
    EXPECT_NE(ReadWholeFile(named).find("badboy = 11"), std::string::npos);
    EXPECT_EQ(shell.Game().FileName(), named);
    EXPECT_EQ(shell.Window().Title(), Title("named.scn", false));
    EXPECT_EQ(ReadWholeFile(templatePath), templateBytes);
}

// A name chosen in the dialog is a file from the current directory, also
// when it does not exist yet: it is never looked up under the data directory.
TEST_F(FileCommandsTest, ANewNameFromTheDialogIsWrittenWhereItWasChosen)
{
    Open(dir.Write("start.scn", kScenario));
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    platform.QueueFileName("fresh.scn");
    shell.Window().UserMenu(CEditorShell::CMD_SAVE_AS);
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path() + "/fresh.scn"));
    EXPECT_TRUE(std::filesystem::path(shell.Game().FileName()).is_absolute()) << shell.Game().FileName();
    EXPECT_FALSE(std::filesystem::exists(std::string(TARNOWYN_TEST_DATA_DIR) + "/fresh.scn"));
    EXPECT_TRUE(platform.Shown().empty());
}

// Save As starts in the file's folder with its name, and asks before it
// replaces another file (No asks for another name); its own file it writes.
TEST_F(FileCommandsTest, SaveAsStartsAtTheFileAndAsksBeforeReplacingAnother)
{
    const std::string path = dir.Write("start.scn", kScenario);
    const std::string existing = dir.Write("existing.scn", "event = x\n");
    Open(path);
    Edit();

    platform.QueueFileName(existing);
    platform.QueueAnswer(BoxAnswer::No);
    shell.Window().UserMenu(CEditorShell::CMD_SAVE_AS); // No, then the second dialog is cancelled
    ASSERT_GE(platform.FileRequests().size(), 2u);
    const CFileRequest& first = platform.FileRequests()[platform.FileRequests().size() - 2];
    EXPECT_EQ(first.initialDirectory, dir.Path());
    EXPECT_EQ(first.initialFileName, "start.scn");
    ASSERT_EQ(platform.Shown().size(), 1u);
    EXPECT_EQ(platform.Shown()[0].box.buttons, BoxButtons::YesNo);
    EXPECT_EQ(platform.Shown()[0].box.DefaultAnswer(), BoxAnswer::No);
    EXPECT_NE(platform.Texts()[0].find("existing.scn already exists"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(existing), "event = x\n");
    EXPECT_EQ(shell.Game().FileName(), path);

    platform.ClearShown();
    platform.QueueFileName(existing);
    platform.QueueAnswer(BoxAnswer::Yes);
    shell.Window().UserMenu(CEditorShell::CMD_SAVE_AS);
    EXPECT_NE(ReadWholeFile(existing).find("badboy = 10"), std::string::npos);
    EXPECT_EQ(shell.Game().FileName(), existing);
    EXPECT_EQ(platform.Shown().size(), 1u);

    // Its own file is no other file: no question.
    platform.ClearShown();
    Edit();
    platform.QueueFileName(existing);
    shell.Window().UserMenu(CEditorShell::CMD_SAVE_AS);
    EXPECT_TRUE(platform.Shown().empty());
    EXPECT_FALSE(shell.IsModified());
}

// Open takes only a file that exists, and says so in a plain box.
TEST_F(FileCommandsTest, OpenRefusesANameThatDoesNotExist)
{
    const std::string path = dir.Write("here.scn", kScenario);
    Open(path);
    for (const std::string& wrong : {dir.Path() + "/missing.scn", dir.Path()}) {
        platform.ClearShown();
        platform.QueueFileName(wrong);
        shell.Window().UserMenu(CEditorShell::CMD_OPEN);
        ASSERT_EQ(platform.Shown().size(), 1u) << wrong;
        EXPECT_EQ(platform.Shown()[0].box.buttons, BoxButtons::Ok) << wrong;
        EXPECT_EQ(platform.Texts()[0], wrong + "\nThere is no scenario file of this name. Choose a file that exists.");
        EXPECT_EQ(shell.Game().FileName(), path);
    }
}

// Abort on a box while a file is opened stops that Open only: the scenario
// of before comes back with its name, its unsaved edits and its history;
// without one before, the editor has none again.
TEST_F(FileCommandsTest, AbortWhileOpeningKeepsTheScenarioOfBefore)
{
    const std::string broken =
        dir.Write("broken.scn", "country = { tag = ENG }\nnotakey = 5\nnotakey = 6\ncountry = { tag = SWE }\n");
    const std::string path = dir.Write("good.scn", kScenario);
    Open(path);
    Edit();
    const std::string edited = shell.History().Current();
    platform.QueueAnswer(BoxAnswer::Discard);
    platform.QueueAnswer(BoxAnswer::Abort);
    platform.QueueFileName(broken);
    shell.Window().UserMenu(CEditorShell::CMD_OPEN);

    // The question, then one box: the rest of the file was never shown.
    ASSERT_EQ(platform.Shown().size(), 2u);
    EXPECT_EQ(platform.Shown()[1].answer, BoxAnswer::Abort);
    EXPECT_TRUE(platform.Texts()[1].ends_with("\nAbort stops opening broken.scn and keeps the scenario you had."))
        << platform.Texts()[1];
    EXPECT_TRUE(shell.ScenarioLoaded());
    EXPECT_EQ(shell.Game().FileName(), path);
    EXPECT_EQ(shell.History().Current(), edited);
    EXPECT_EQ(shell.History().UndoCount(), 1);
    EXPECT_TRUE(shell.IsModified());
    EXPECT_EQ(GetCountry(TagToCountryId("ENG"))->badboy, 10);
    EXPECT_EQ(GlobalData().startDate, CDate(1492, 4, 4));
    EXPECT_FALSE(CountryExists(TagToCountryId("SWE")));
    EXPECT_EQ(shell.Window().Title(), Title("good.scn", true));
    shell.Undo();
    EXPECT_FALSE(shell.IsModified());
}

// Abort on the box of a save that failed (its folder is gone) ends the save
// only: the editor stays with the scenario, its name and its unsaved edits.
TEST_F(FileCommandsTest, AbortOnAFailedSaveKeepsTheEditorAndItsEdits)
{
    const std::string path = dir.Write("good.scn", kScenario);
    Open(path);
    Edit();
    const std::string nowhere = dir.Path() + "/gone/elsewhere.scn";
    platform.QueueFileName(nowhere);
    platform.QueueAnswer(BoxAnswer::Abort);
    shell.Window().UserMenu(CEditorShell::CMD_SAVE_AS);
    ASSERT_FALSE(platform.Shown().empty());
    EXPECT_EQ(platform.Shown().back().answer, BoxAnswer::Abort);
    EXPECT_TRUE(platform.Texts().back().ends_with("Abort stops saving; the scenario stays open with its edits."))
        << platform.Texts().back();
    EXPECT_TRUE(shell.IsModified());
    EXPECT_EQ(shell.Game().FileName(), path);
    EXPECT_EQ(GetCountry(TagToCountryId("ENG"))->badboy, 10);
}

TEST(FileCommandsAbort, AbortWhileOpeningTheFirstScenarioLeavesNone)
{
    CStartedEditorShell rig;
    CTempDir dir;
    const std::string broken = dir.Write("broken.scn", "country = { tag = ENG }\nnotakey = 5\n");
    rig.platform.QueueAnswer(BoxAnswer::Abort);
    EXPECT_FALSE(rig.shell.OpenScenario(broken));
    ASSERT_EQ(rig.platform.Shown().size(), 1u);
    EXPECT_TRUE(rig.platform.Texts()[0].ends_with("\nAbort stops opening broken.scn.")) << rig.platform.Texts()[0];
    EXPECT_FALSE(rig.shell.ScenarioLoaded());
    EXPECT_FALSE(CountryExists(TagToCountryId("ENG")));
    EXPECT_EQ(rig.shell.Window().Title(), CEditorShell::ProductTitle());
    EXPECT_FALSE(rig.shell.Window().IsMenuItemEnabled(CEditorShell::CMD_SAVE));
    // Nothing is left over for the next Open.
    EXPECT_TRUE(rig.shell.OpenScenario(dir.Write("fine.scn", "country = { tag = FRA }\n")));
    EXPECT_TRUE(CountryExists(TagToCountryId("FRA")));
    EXPECT_FALSE(CountryExists(TagToCountryId("ENG")));
}

// Properties OK with nothing changed is no edit: the saved bytes stay.
TEST_F(FileCommandsTest, PropertiesOkWithNothingChangedIsNoEdit)
{
    Open(dir.Write("dates.scn", kScenario));
    const std::string before = shell.History().Current();
    OkOnNextDialog();
    shell.Window().UserMenu(CEditorShell::CMD_PROPERTIES);
    EXPECT_EQ(GlobalData().startDate, CDate(1492, 4, 4));
    EXPECT_EQ(GlobalData().endDate, CDate(1700, 5, 2));
    EXPECT_EQ(shell.History().UndoCount(), 0);
    EXPECT_FALSE(shell.IsModified());
    const std::string saved = dir.Path() + "/same.scn";
    platform.QueueFileName(saved);
    shell.Window().UserMenu(CEditorShell::CMD_SAVE_AS);
    EXPECT_EQ(ReadWholeFile(saved), before);
}

// The New dialog is titled as such and starts from the template's years.
TEST_F(FileCommandsTest, TheNewDialogStartsFromTheTemplatesYears)
{
    const CScenarioYears years = ReadScenarioYears(CGame::kTemplateName);
    ASSERT_NE(years.end, 0);
    std::string title;
    std::string start;
    std::string end;
    platform.QueueModalScript([&](CDialog& dialog) {
        title = dialog.Title();
        start = dialog.GetItemText(CScenarioDialog::ID_START_YEAR);
        end = dialog.GetItemText(CScenarioDialog::ID_END_YEAR);
        dialog.UserClick(CScenarioDialog::ID_CANCEL);
    });
    shell.Window().UserMenu(CEditorShell::CMD_NEW);
    EXPECT_EQ(title, CNewScenarioDialog::kTitle);
    EXPECT_EQ(start, std::to_string(years.start));
    EXPECT_EQ(end, std::to_string(years.end));
}

// The template's years are read from its header and global data alone,
// leaving the open scenario as it is.
TEST_F(FileCommandsTest, TheYearsOfAFileAreReadWithoutTouchingTheOpenScenario)
{
    Open(dir.Write("open.scn", kScenario));
    const struct {
        const char* text;
        int start;
        int end;
    } cases[] = {
        {"header = { startyear = 1450 endyear = 1750 }\n"
         "globaldata = { startdate = { year = 1460 month = may day = 1 } enddate = { year = 1760 } }\n",
         1460, 1760},
        {"country = { tag = ENG startdate = { year = 1 } }\nheader = { startyear = 1450 endyear = 1750 }\n", 1450,
         1750},
        {"globaldata = { emperor = FRA enddate = { year = 1600 } }\n", 0, 1600},
        {"header = { name = \"broken\" startyear = }\n", 0, 0},
    };
    for (const auto& c : cases) {
        const CScenarioYears years = ReadScenarioYears(dir.Write("years.scn", c.text));
        EXPECT_EQ(years.start, c.start) << c.text;
        EXPECT_EQ(years.end, c.end) << c.text;
    }
    EXPECT_EQ(ReadScenarioYears(dir.Path() + "/missing.scn").end, 0);
    EXPECT_TRUE(platform.Shown().empty());
    EXPECT_EQ(GlobalData().startDate, CDate(1492, 4, 4));
    EXPECT_TRUE(CountryExists(TagToCountryId("ENG")));
}

// Save, Save As and Properties wait for a scenario; the File items carry the
// usual keys.
TEST_F(FileCommandsTest, CommandsThatCannotActAreDisabledAndTheFileItemsHaveKeys)
{
    const struct {
        int command;
        const char* key;
        bool enabledWithout;
    } items[] = {
        {CEditorShell::CMD_NEW, "Ctrl+N", true},       {CEditorShell::CMD_OPEN, "Ctrl+O", true},
        {CEditorShell::CMD_SAVE, "Ctrl+S", false},     {CEditorShell::CMD_SAVE_AS, "Ctrl+Shift+S", false},
        {CEditorShell::CMD_PROPERTIES, nullptr, false}, {CEditorShell::CMD_EXIT, "Ctrl+Q", true},
    };
    const std::vector<CMenuItemTemplate>& file = shell.Window().Menu()[0].items;
    for (const auto& item : items) {
        EXPECT_EQ(shell.Window().IsMenuItemEnabled(item.command), item.enabledWithout) << item.command;
        for (const CMenuItemTemplate& entry : file) {
            if (entry.commandId == item.command && item.key != nullptr) {
                EXPECT_EQ(entry.shortcuts, std::vector<std::string>{item.key}) << item.command;
            }
        }
    }
    shell.Window().UserMenu(CEditorShell::CMD_SAVE_AS);
    EXPECT_TRUE(platform.FileRequests().empty());
    Open(dir.Write("any.scn", kScenario));
    for (const auto& item : items)
        EXPECT_TRUE(shell.Window().IsMenuItemEnabled(item.command)) << item.command;
}

// One version, the build's: the title, the About box and --version.
TEST_F(FileCommandsTest, TheVersionShownIsTheBuilds)
{
    const std::string version = TARNOWYN_VERSION;
    const std::string& title = shell.Window().Title();
    ASSERT_GT(title.size(), version.size());
    EXPECT_EQ(title.substr(title.size() - version.size() - 1), " " + version);
    EXPECT_EQ(EditorVersionLine(), "scenario-editor " + version);
}

} // namespace
