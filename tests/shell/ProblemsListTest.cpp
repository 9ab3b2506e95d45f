// The problems list: every message of opening a scenario at its place and
// with what it is about, Ignore All, choosing a row, and Check now.
#include "shell/EditorShell.h"

#include "data/CountryTags.h"
#include "document/ScenarioBytes.h"
#include "panels/CountryPanel.h"
#include "panels/SidePanel.h"
#include "platform/Dialog.h"
#include "support/StartedEditorShell.h"
#include "support/TestFiles.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Errors on every line of a scenario and in the file it includes, inside a
// province, a country, a centre of trade and a treaty, and a stray brace.
const char* const kFaulty = "country = 5\n"
                            "include = \"scenarios\\faulty PART.inc\"\n"
                            "province = { id = 12 weather = rain }\n"
                            "country = { tag = SWE colour = red }\n"
                            "cot = { merchant = { level = 2 } location = 5 }\n"
                            "globaldata = { alliance = { type = militaryalliance participant = { SWE 5 } } }\n"
                            "}\n";

class ProblemsListTest : public testing::Test, protected CStartedEditorShell {
protected:
    CProblemList& List() { return shell.Window().Problems(); }

    std::vector<std::string> ListedErrors(const std::string& path, const std::string& asNamed)
    {
        std::vector<std::string> listed;
        for (const CProblemRow& row : List().Rows()) {
            if (row.diagnostic.severity != CDiagnostic::Severity::Error)
                continue;
            std::string line = row.diagnostic.Listed("");
            if (line.rfind(path, 0) == 0)
                line = asNamed + line.substr(path.size());
            listed.push_back(line);
        }
        return listed;
    }

    // The row about an object of this kind.
    std::size_t RowAbout(CJumpTarget::Kind kind)
    {
        for (std::size_t i = 0; i < List().Rows().size(); ++i) {
            if (List().Rows()[i].diagnostic.subject.kind == kind)
                return i;
        }
        ADD_FAILURE() << "no row about kind " << static_cast<int>(kind);
        return 0;
    }

    CTempDir dir;
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The list holds what scenario-tool check prints for the same file, line for
// line: an included file's messages keep its name and lines.
TEST_F(ProblemsListTest, TheListHoldsEveryMessageCheckPrintsAtItsPlace)
{
    for (const char* stem : {"include", "errors", "every-problem"}) {
        const std::string golden = std::string(TARNOWYN_SOURCE_DIR) + "/tests/golden/check/" + stem;
        ASSERT_TRUE(shell.OpenScenario(golden + ".scn")) << stem;
        EXPECT_EQ(ListedErrors(golden + ".scn", std::string("check/") + stem + ".scn"),
                  Lines(ReadWholeFile(golden + ".file-line.expected")))
            << stem;
        EXPECT_TRUE(List().IsShown()) << stem;
    }
}

// The first box asks as before, with a way to go on without asking again;
// answered Ignore All, the rest come into the list without a box. Answered
// Ignore each time, every one is a box; the list is the same.
TEST_F(ProblemsListTest, IgnoreAllTakesTheRestIntoTheListWithoutMoreBoxes)
{
    const std::string path = dir.Write("faulty.scn", kFaulty);
    std::vector<std::string> listedWithEveryBox;
    for (const BoxAnswer answer : {BoxAnswer::Ignore, BoxAnswer::IgnoreAll}) {
        platform.ClearShown();
        platform.SetFallbackAnswer(answer);
        ASSERT_FALSE(List().IsShown());
        ASSERT_TRUE(shell.OpenScenario(path));

        const std::vector<std::string> listed = ListedErrors(path, "faulty.scn");
        ASSERT_GE(listed.size(), 8u);
        EXPECT_EQ(listed[0], "faulty.scn:1: No left curly 'country = 5'");
        EXPECT_EQ(listed[1], "scenarios\\faulty PART.inc:3: Illegal Argument 'dutch = perhaps'");
        EXPECT_EQ(platform.Shown().size(), answer == BoxAnswer::IgnoreAll ? 1u : listed.size());
        const CMessageBox& first = platform.Shown()[0].box;
        EXPECT_EQ(first.buttons, BoxButtons::AbortIgnoreIgnoreAll);
        EXPECT_EQ(first.text, "The statement on line 1 of " + path + " is refused:\n"
                              "    No left curly 'country = 5'\n\n"
                              "Ignore passes over this statement and reads on; saving leaves it out.\n"
                              "Ignore All goes on without asking again; every problem is listed in View > Problems.\n" +
                                  (answer == BoxAnswer::Ignore ? "Abort stops opening faulty.scn."
                                                               : "Abort stops opening faulty.scn and keeps the scenario you had."));
        EXPECT_TRUE(List().IsShown());
        EXPECT_TRUE(shell.Window().IsMenuItemChecked(CEditorShell::CMD_PROBLEMS));
        if (answer == BoxAnswer::Ignore)
            listedWithEveryBox = listed;
        else
            EXPECT_EQ(listed, listedWithEveryBox);
        shell.Window().UserMenu(CEditorShell::CMD_PROBLEMS); // F8 hides it again
        EXPECT_FALSE(List().IsShown());
    }
}

// Bytes that are no text are shown escaped, and a long quote is cut, in the
// box and in the list; the message itself keeps the bytes, as check prints it.
TEST_F(ProblemsListTest, TheFilesBytesAreShownReadably)
{
    const std::string key = "key\x01\x02" + std::string(300, 'x');
    const std::string path = dir.Write("bytes.scn", key + " = 5\nevent = ok\n");
    ASSERT_TRUE(shell.OpenScenario(path));
    ASSERT_EQ(platform.Shown().size(), 1u);
    const std::string& text = platform.Shown()[0].box.text;
    EXPECT_NE(text.find("    Illegal top level object 'key\\x01\\x02xxx"), std::string::npos) << text;
    EXPECT_EQ(text.find('\x01'), std::string::npos);
    EXPECT_NE(text.find("xxx...\n"), std::string::npos) << text;
    EXPECT_LT(text.size(), 500u);

    ASSERT_FALSE(List().Rows().empty()); // the error, then what the checks before saving find
    EXPECT_EQ(List().Rows()[0].diagnostic.message, "Illegal top level object '" + key + " = 5'");
    const std::string cell = List().CellText(0, CProblemList::COLUMN_MESSAGE);
    EXPECT_EQ(cell.rfind("Illegal top level object 'key\\x01\\x02xxx", 0), 0u) << cell;
    EXPECT_TRUE(cell.ends_with("xxx...")) << cell;
}

// Choosing a row shows its object on the tab that edits it and centres the
// map there; a row about a place in a file alone copies FILE:LINE.
TEST_F(ProblemsListTest, ChoosingARowShowsItsObjectOrCopiesItsPlace)
{
    const std::string path = dir.Write("faulty.scn", kFaulty);
    platform.SetFallbackAnswer(BoxAnswer::IgnoreAll);
    ASSERT_TRUE(shell.OpenScenario(path));
    GetProvince(12)->SetName("Uppland");
    GetProvince(5)->SetName("Stockholm");
    GetProvince(12)->terrain = 1;
    GetProvince(12)->centre[0] = 120;
    GetProvince(12)->centre[1] = 12;
    GetProvince(7)->terrain = 1;
    GetCountry(TagToCountryId("SWE"))->capital = 7;
    List().UserCheckNow(); // the rows name the provinces by their names now

    struct Case {
        CJumpTarget::Kind kind;
        int tab;
        std::string about;
    };
    const Case cases[] = {
        {CJumpTarget::Kind::Province, CSidePanel::TAB_PROVINCES, "Province Uppland (12)"},
        {CJumpTarget::Kind::Country, CSidePanel::TAB_COUNTRIES,
         std::string("Country ") + CountryName(TagToCountryId("SWE")) + " (SWE)"},
        {CJumpTarget::Kind::TradeCentre, CSidePanel::TAB_TRADE, "Centre of trade Stockholm (5)"},
        {CJumpTarget::Kind::Treaty, CSidePanel::TAB_DIPLOMACY, "Alliance"},
    };
    for (const Case& c : cases) {
        shell.Window().UserSelectTab(c.tab == CSidePanel::TAB_DIPLOMACY ? CSidePanel::TAB_PROVINCES : CSidePanel::TAB_DIPLOMACY);
        const std::size_t row = RowAbout(c.kind);
        EXPECT_EQ(List().CellText(row, CProblemList::COLUMN_ABOUT), c.about);
        List().UserChoose(row);
        EXPECT_EQ(shell.Window().CurrentTab(), c.tab) << c.about;
    }
    EXPECT_EQ(shell.SidePanel().SelectedProvince(), 12);
    EXPECT_EQ(shell.SidePanel().SelectedCountry(), TagToCountryId("SWE"));
    EXPECT_EQ(shell.SidePanel().View().centre, 5);
    const CJumpTarget& treaty = List().Rows()[RowAbout(CJumpTarget::Kind::Treaty)].diagnostic.subject;
    EXPECT_FALSE(treaty.treaty.IsNull());
    EXPECT_EQ(shell.SidePanel().View().treaty, treaty.treaty);
    EXPECT_NE(std::find(log.begin(), log.end(), "centre 120,12"), log.end());

    // The first message names no object: its place goes to the clipboard.
    const int tab = shell.Window().CurrentTab();
    List().UserChoose(0);
    EXPECT_EQ(platform.ClipboardText(), path + ":1");
    EXPECT_EQ(shell.Window().CurrentTab(), tab);
    EXPECT_FALSE(shell.IsModified());
    EXPECT_EQ(shell.History().UndoCount(), 0);
}

// Check now runs the checks on the scenario as it is, changing nothing in
// it; Undo and Redo bring the findings of the state they go to.
TEST_F(ProblemsListTest, CheckNowChangesNothingAndUndoAndRedoRefreshTheList)
{
    const std::string path = dir.Write(
        "s.scn", "header = { SWE = { } }\ncot = { location = 5 }\n"
                 "country = { tag = SWE city = { location = 5 } ownedprovinces = { 5 } controlledprovinces = { 5 } }\n"
                 "country = { tag = DAN }\n");
    ASSERT_TRUE(shell.OpenScenario(path));
    const auto messages = [this] {
        std::vector<std::string> listed;
        for (const CProblemRow& row : List().Rows())
            listed.push_back(row.diagnostic.message);
        return listed;
    };
    const std::vector<std::string> danOwnsNothing{std::string(CountryName(TagToCountryId("DAN"))) +
                                                  " does not own any provinces!"};
    EXPECT_EQ(messages(), danOwnsNothing);
    EXPECT_EQ(List().Rows()[0].diagnostic.subject, CJumpTarget::Country(TagToCountryId("DAN")));
    EXPECT_FALSE(List().IsShown()); // warnings alone do not open it

    // Dropping Denmark is an edit; the list keeps its rows until asked.
    shell.Window().UserSelectTab(CSidePanel::TAB_COUNTRIES);
    CDialog& countries = *shell.SidePanel().CurrentPage();
    countries.UserSelect(CCountryPanel::ID_SELECTOR,
                         countries.ComboFindData(CCountryPanel::ID_SELECTOR, TagToCountryId("DAN")));
    countries.UserClick(CCountryPanel::ID_DROP);
    ASSERT_EQ(shell.History().UndoCount(), 1);
    EXPECT_EQ(messages(), danOwnsNothing);

    const std::string before = WriteScenarioBytes().value();
    List().UserCheckNow();
    EXPECT_EQ(WriteScenarioBytes().value(), before);
    EXPECT_EQ(shell.History().UndoCount(), 1);
    EXPECT_TRUE(shell.IsModified());
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(List().Summary(), "No problems");

    shell.Window().UserMenu(CEditorShell::CMD_UNDO);
    EXPECT_EQ(messages(), danOwnsNothing);
    shell.Window().UserMenu(CEditorShell::CMD_REDO);
    EXPECT_TRUE(messages().empty());
}

} // namespace
