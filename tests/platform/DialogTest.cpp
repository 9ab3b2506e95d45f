/*
 * Pins down how dialogs behave towards their handlers, without a real window. Calls that stand for
 * the user change a control and then notify the handler, while calls made by code change it
 * silently. A recording handler turns the notifications into a text log, which most tests compare
 * as a whole, so order and repeats count too. Typed text and browsed lists stay pending until the
 * user finishes or turns to something else, and later tests follow that commit through parent and
 * child dialogs. The last test runs dialogs through the headless platform with queued scripts and
 * answers.
 */
#include "platform/Dialog.h"

#include "platform/HeadlessPlatform.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The log strings contain these numbers, counted up from kName = 10: kList is 13, kCheck 16,
// kRadioB 18, kButton 21 and kSlider 22. An id inserted in the middle shifts the later ones and
// breaks the expected logs.
enum : int {
    kName = 10, kPopulation, kIncome, kList, kSortedList, kEditCombo, kCheck, kRadioA, kRadioB, kRadioC,
    kOtherRadio, kButton, kSlider, kLabel,
};

// Supplies the controls for most tests here. The last field of an entry is the radio group: A, B
// and C share group 1, Other is alone in group 2, and controls that are no radio buttons have 0.
// The positions all coincide, as no test depends on them.
CDialogTemplate TestLayout()
{
    CDialogTemplate layout;
    layout.resourceId = 900;
    layout.title = "Test";
    layout.controls = {
        {kName, ControlKind::Edit, 0, 0, 10, 10, "", ComboOrder::Unsorted, 0},
        {kPopulation, ControlKind::NumberEdit, 0, 0, 10, 10, "", ComboOrder::Unsorted, 0},
        {kIncome, ControlKind::SignedEdit, 0, 0, 10, 10, "", ComboOrder::Unsorted, 0},
        {kList, ControlKind::ListCombo, 0, 0, 10, 10, "", ComboOrder::Unsorted, 0},
        {kSortedList, ControlKind::ListCombo, 0, 0, 10, 10, "", ComboOrder::Sorted, 0},
        {kEditCombo, ControlKind::EditCombo, 0, 0, 10, 10, "", ComboOrder::Unsorted, 0},
        {kCheck, ControlKind::CheckBox, 0, 0, 10, 10, "Check", ComboOrder::Unsorted, 0},
        {kRadioA, ControlKind::RadioButton, 0, 0, 10, 10, "A", ComboOrder::Unsorted, 1},
        {kRadioB, ControlKind::RadioButton, 0, 0, 10, 10, "B", ComboOrder::Unsorted, 1},
        {kRadioC, ControlKind::RadioButton, 0, 0, 10, 10, "C", ComboOrder::Unsorted, 1},
        {kOtherRadio, ControlKind::RadioButton, 0, 0, 10, 10, "Other", ComboOrder::Unsorted, 2},
        {kButton, ControlKind::PushButton, 0, 0, 10, 10, "Go", ComboOrder::Unsorted, 0},
        {kSlider, ControlKind::TrackBar, 0, 0, 10, 10, "", ComboOrder::Unsorted, 0},
        {kLabel, ControlKind::Static, 0, 0, 10, 10, "Label:", ComboOrder::Unsorted, 0},
    };
    return layout;
}

// Records what reaches the handler, with the control's state at that moment.
class CRecordingHandler : public IDialogHandler {
public:
    void OnInit(CDialog& dialog) override
    {
        initialised = true;
        // Leaves a visible trace that OnInit ran. As a change made by code it adds nothing to the
        // log.
        dialog.SetItemText(kName, "initial");
    }
    void OnCommand(CDialog& dialog, int id, ControlNotification notification) override
    {
        // Indexed by the notification's numeric value, so the words must stay in the order of the
        // enumerators, with one for each value that can arrive.
        const char* kinds[] = {"click", "select", "edit", "release"};
        std::string entry = std::to_string(id) + " " + kinds[static_cast<int>(notification)];
        // Reading the check state inside the callback proves that the control changed before the
        // handler was told. A push button has no check to set, so its entry reads "21 click off".
        if (notification == ControlNotification::Clicked)
            entry += dialog.IsItemChecked(id) ? " on" : " off";
        log.push_back(entry);
    }
    bool initialised = false;
    std::vector<std::string> log;
};

class DialogTest : public testing::Test {
protected:
    // The dialog keeps a pointer to the handler, so the handler is declared first: it is built
    // before the dialog and destroyed after it.
    CRecordingHandler handler;
    CDialog dialog{TestLayout(), &handler};
};

TEST_F(DialogTest, CodeChangesNeverNotifyAndClearTheModifiedFlag)
{
    dialog.Initialise();
    EXPECT_TRUE(handler.initialised);
    EXPECT_EQ(dialog.GetItemText(kName), "initial");
    EXPECT_EQ(dialog.GetItemText(kLabel), "Label:");

    dialog.UserType(kName, "Typed");
    EXPECT_TRUE(dialog.IsItemModified(kName));
    dialog.SetItemText(kName, "Set");
    EXPECT_FALSE(dialog.IsItemModified(kName));

    dialog.CheckItem(kCheck, true);
    dialog.ComboAddString(kList, "a");
    dialog.ComboSetSelection(kList, 0);
    dialog.TrackSetPosition(kSlider, 5);
    // The single entry comes from UserType; neither the SetItemText after it nor the four changes
    // above may add one.
    EXPECT_EQ(handler.log, (std::vector<std::string>{"10 edit"}));
}

TEST_F(DialogTest, NumbersInEdits)
{
    struct Case {
        const char* text;
        int value;
        bool ok;
    };
    // Covers both ends of the 32-bit range. 2147483648 is one too many and reads as 0 with a false
    // flag. The lowest value is written as -2147483647 - 1 because 2147483648 alone does not fit
    // an int literal.
    const Case cases[] = {
        {"42", 42, true},   {"-7", -7, true},     {"", 0, false},
        {"-", 0, false},    {"12a", 0, false},    {"2147483647", 2147483647, true},
        {"2147483648", 0, false}, {"-2147483648", -2147483647 - 1, true}, {" 5", 5, true},
    };
    for (const Case& c : cases) {
        // Written by code, so the filter on typed characters does not apply and a text such as
        // "12a" reaches the number parser.
        dialog.SetItemText(kIncome, c.text);
        // Starts with the opposite of the expected result, so a GetItemInt that left the flag
        // untouched would fail.
        bool ok = !c.ok;
        EXPECT_EQ(dialog.GetItemInt(kIncome, &ok), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    // The last argument turns the sign off: -1 is then written as the unsigned 32-bit value
    // 4294967295. Left out, the number is written with its sign, as the -15 below shows.
    dialog.SetItemInt(kIncome, -1, false);
    EXPECT_EQ(dialog.GetItemText(kIncome), "4294967295");
    dialog.SetItemInt(kIncome, -15);
    EXPECT_EQ(dialog.GetItemText(kIncome), "-15");
}

TEST_F(DialogTest, DigitEditsFilterOnlyWhatTheUserTypes)
{
    // A number edit drops all but the digits, so "1a2-3" leaves "123"; the signed edit below keeps
    // the minus as well.
    dialog.UserType(kPopulation, "1a2-3");
    EXPECT_EQ(dialog.GetItemText(kPopulation), "123");
    dialog.UserType(kIncome, "-4x5");
    EXPECT_EQ(dialog.GetItemText(kIncome), "-45");
    dialog.SetItemText(kPopulation, "-9"); // code writes what it likes
    EXPECT_EQ(dialog.GetItemInt(kPopulation), -9);
}

TEST_F(DialogTest, SortedCombosPlaceItemsByFoldedText)
{
    const char* names[] = {"Sweden *", "austria", "England", "_First", "england"};
    std::vector<int> places;
    for (const char* name : names)
        places.push_back(dialog.ComboAddString(kSortedList, name));
    // Each place is the index at the moment of insertion. Sweden goes to 0, austria before it to
    // 0, England between them to 1 and _First in front to 0; england then lands after _First,
    // austria and England, at 3.
    EXPECT_EQ(places, (std::vector<int>{0, 0, 1, 0, 3})); // an equal text lands after its twin
    std::vector<std::string> order;
    for (int i = 0; i < dialog.ComboCount(kSortedList); ++i)
        order.push_back(dialog.ComboItemText(kSortedList, i));
    // The underscore precedes the letters here. In ASCII it lies between upper and lower case, so
    // this order fits texts folded to lower case and not to upper case.
    EXPECT_EQ(order, (std::vector<std::string>{"_First", "austria", "England", "england", "Sweden *"}));

    EXPECT_EQ(dialog.ComboAddString(kList, "z"), 0);
    EXPECT_EQ(dialog.ComboAddString(kList, "a"), 1); // unsorted: at the end
}

TEST_F(DialogTest, SelectionByIndexTextAndPrefix)
{
    for (const char* name : {"France *", "England", "Frankfurt"}) {
        const int index = dialog.ComboAddString(kList, name);
        // Data of 100, 101 and 102 cannot be mistaken for positions, so a call that returned the
        // index in place of the data would be noticed.
        dialog.ComboSetItemData(kList, index, 100 + index);
    }
    EXPECT_EQ(dialog.ComboSelectString(kList, "france"), 0); // a prefix, case folded
    EXPECT_EQ(dialog.GetItemText(kList), "France *");
    EXPECT_EQ(dialog.ComboSelectedData(kList), 100);
    EXPECT_EQ(dialog.ComboSelectString(kList, "Spain"), -1); // a miss leaves the selection
    EXPECT_EQ(dialog.ComboGetSelection(kList), 0);
    // An exact search still folds case but needs the whole text, so "Fran" finds nothing although
    // two items start with it.
    EXPECT_EQ(dialog.ComboFindExact(kList, "ENGLAND"), 1);
    EXPECT_EQ(dialog.ComboFindExact(kList, "Fran"), -1);

    EXPECT_EQ(dialog.ComboSetSelection(kList, 2), 2);
    EXPECT_EQ(dialog.ComboSetSelection(kList, 3), -1); // past the end clears it
    EXPECT_EQ(dialog.ComboGetSelection(kList), -1);
    EXPECT_EQ(dialog.GetItemText(kList), "");
    // With no selection, as with an index past the end, the data reads as -1, so an item that
    // stored -1 could not be told from a missing one.
    EXPECT_EQ(dialog.ComboSelectedData(kList), -1);
    EXPECT_EQ(dialog.ComboGetItemData(kList, 7), -1);

    dialog.ComboSetSelection(kList, 2);
    // Returns how many items are left. Frankfurt moves from index 2 to 1 and stays selected.
    EXPECT_EQ(dialog.ComboDeleteItem(kList, 0), 2); // the selection follows its item
    EXPECT_EQ(dialog.ComboGetSelection(kList), 1);
    // Deletes the selected item itself: one item is left and the selection is cleared, not passed
    // on to a neighbour.
    EXPECT_EQ(dialog.ComboDeleteItem(kList, 1), 1);
    EXPECT_EQ(dialog.ComboGetSelection(kList), -1);
    EXPECT_EQ(dialog.ComboDeleteItem(kList, 5), -1);
    dialog.ComboReset(kList);
    EXPECT_EQ(dialog.ComboCount(kList), 0);
}

TEST_F(DialogTest, UserInputNotifiesAfterTheControlChanged)
{
    dialog.ComboAddString(kList, "one");
    dialog.ComboAddString(kList, "two");
    // The list had no selection before, so choosing "two" is a change and is logged.
    dialog.UserSelect(kList, 1);
    dialog.UserClick(kCheck);
    dialog.UserClick(kCheck);
    dialog.UserClick(kButton);
    dialog.UserReleaseTrack(kSlider, 7);
    dialog.UserType(kEditCombo, "free text");
    // Leaves no entry in the log and keeps the earlier choice, which the next line checks.
    dialog.UserSelect(kList, 5); // not an item: nothing happens
    EXPECT_EQ(dialog.ComboGetSelection(kList), 1);
    EXPECT_EQ(dialog.TrackPosition(kSlider), 7);
    EXPECT_EQ(dialog.ComboCount(kEditCombo), 0); // typing adds no item
    EXPECT_EQ(handler.log, (std::vector<std::string>{"13 select", "16 click on", "16 click off", "21 click off",
                                                     "22 release", "15 edit"}));
}

// Edits and lists tell the handler once, when the user is done with them,
// and never for a commit that leaves the control as it was committed.
TEST_F(DialogTest, EditsAndListsActOncePerFinishedInput)
{
    struct Case {
        const char* what;
        std::function<void(CDialog&)> act;
        std::vector<std::string> log;
        int id;             // the control whose text is checked
        const char* text;   // what it shows at the end
    };
    // The inner lambda copies the indexes because it is returned and runs later, when the
    // parameter is gone. It only browses; cases that go on to finish the list call it inside a
    // lambda of their own.
    const auto browse = [](std::vector<int> indexes) {
        return [indexes](CDialog& d) {
            for (int index : indexes)
                d.UserBrowse(kList, index);
        };
    };
    // Starting values are 7, 20000, "Paris" and list item "a". A case expects an empty log when
    // its input is not finished, is no number, or ends on the value it started from. Browsing to
    // index 1 and back to 0 therefore tells nobody, while browsing to 2 and leaving the list gives
    // one "13 select", not one for each step.
    const Case cases[] = {
        {"keystrokes commit nothing until Enter",
         [](CDialog& d) {
             // Each UserEdit passes the whole text as it stands after a keystroke, not just the
             // added character.
             for (const char* text : {"-", "-5", "-50"})
                 d.UserEdit(kIncome, text);
             EXPECT_EQ(d.GetItemText(kIncome), "-50");
         },
         {}, kIncome, "-50"},
        {"Enter commits the last text", [](CDialog& d) { d.UserEdit(kIncome, "-50"); d.UserFinishEditing(kIncome); },
         {"12 edit"}, kIncome, "-50"},
        {"a lone minus is no number: the committed text comes back",
         [](CDialog& d) { d.UserEdit(kIncome, "-"); d.UserFinishEditing(kIncome); }, {}, kIncome, "7"},
        {"an emptied number edit changes nothing",
         [](CDialog& d) { d.UserEdit(kPopulation, ""); d.UserFinishEditing(kPopulation); }, {}, kPopulation, "20000"},
        {"an emptied text edit is a text like any other",
         [](CDialog& d) { d.UserEdit(kName, ""); d.UserFinishEditing(kName); }, {"10 edit"}, kName, ""},
        {"the committed text typed again tells nobody",
         [](CDialog& d) { d.UserEdit(kName, "Pari"); d.UserEdit(kName, "Paris"); d.UserFinishEditing(kName); }, {},
         kName, "Paris"},
        {"a second finish tells nothing more",
         [](CDialog& d) { d.UserType(kName, "Lyon"); d.UserFinishEditing(kName); }, {"10 edit"}, kName, "Lyon"},
        {"input to another control commits the edit first",
         [](CDialog& d) { d.UserEdit(kName, "Lyon"); d.UserClick(kCheck); }, {"10 edit", "16 click on"}, kName,
         "Lyon"},
        {"browsing a closed list chooses nothing", browse({1, 2}), {}, kList, "c"},
        {"browsing, then done with the list", [&](CDialog& d) { browse({1, 2})(d); d.UserFinishEditing(kList); },
         {"13 select"}, kList, "c"},
        {"browsing back to the chosen item", [&](CDialog& d) { browse({1, 0})(d); d.UserFinishEditing(kList); }, {},
         kList, "a"},
        {"browsing, then typing elsewhere", [&](CDialog& d) { browse({2})(d); d.UserEdit(kName, "x"); },
         {"13 select"}, kList, "c"},
        {"choosing the chosen item again", [](CDialog& d) { d.UserSelect(kList, 0); }, {}, kList, "a"},
        {"choosing another item", [](CDialog& d) { d.UserSelect(kList, 1); }, {"13 select"}, kList, "b"},
    };
    for (const Case& c : cases) {
        CRecordingHandler recorder;
        // A new dialog and log for each case, so that nothing pending or committed carries over.
        // Initialise is not called, so OnInit does not run.
        CDialog fresh(TestLayout(), &recorder);
        // Texts set by code count as committed: "7" is what comes back after a lone minus, and
        // "Paris" is what a retyped name is compared with.
        fresh.SetItemText(kIncome, "7");
        fresh.SetItemText(kPopulation, "20000");
        fresh.SetItemText(kName, "Paris");
        for (const char* item : {"a", "b", "c"})
            fresh.ComboAddString(kList, item);
        // Makes "a" the chosen item that later browsing is measured against.
        fresh.ComboSetSelection(kList, 0);
        c.act(fresh);
        EXPECT_EQ(recorder.log, c.log) << c.what;
        EXPECT_EQ(fresh.GetItemText(c.id), c.text) << c.what;
    }
}

// What is left pending on a sub-page counts before input to the page holding
// it, and before whatever acts from outside the dialogs.
TEST_F(DialogTest, PendingInputOfTheWholeWindowIsCommitted)
{
    CDialogTemplate pageLayout;
    pageLayout.controls = {{60, ControlKind::SignedEdit, 0, 0, 1, 1, "", ComboOrder::Unsorted, 0}};
    CRecordingHandler pageHandler;
    // The third argument makes the page a child of the fixture's dialog; that link is what lets
    // input to one commit what is pending in the other.
    CDialog page(pageLayout, &pageHandler, &dialog);
    page.UserEdit(60, "12");
    // The click goes to the parent, yet the page's pending 12 has to be committed as well. The two
    // handlers keep separate logs, so each is checked on its own.
    dialog.UserClick(kButton);
    EXPECT_EQ(pageHandler.log, (std::vector<std::string>{"60 edit"}));
    EXPECT_EQ(handler.log, (std::vector<std::string>{"21 click off"}));

    // Leaves an edit pending in both dialogs, so that one call on the page has to reach its parent
    // too.
    page.UserEdit(60, "13");
    dialog.UserEdit(kName, "typed");
    page.CommitPendingInput(); // from any dialog of the window
    EXPECT_EQ(pageHandler.log.size(), 2u);
    EXPECT_EQ(handler.log.back(), "10 edit");
    // With nothing pending a commit is silent, so callers may repeat it.
    page.CommitPendingInput();
    EXPECT_EQ(pageHandler.log.size(), 2u);
}

// A handler told of a commit may take the dialog that was about to get the
// user's input away; that input then goes nowhere.
TEST(DialogCommits, InputToADialogThatACommitTookAwayIsDropped)
{
    CDialogTemplate pageLayout;
    pageLayout.controls = {{70, ControlKind::PushButton, 0, 0, 1, 1, "Drop", ComboOrder::Unsorted, 0}};
    CRecordingHandler pageHandler;
    std::unique_ptr<CDialog> page;
    // Holds a pointer to the owning pointer because the page does not exist yet when the handler
    // is set up: the page needs the panel as parent, and the panel needs this handler.
    struct CDestroyingHandler : IDialogHandler {
        std::unique_ptr<CDialog>* page = nullptr;
        void OnInit(CDialog&) override {}
        void OnCommand(CDialog&, int, ControlNotification) override { page->reset(); }
    } destroying;
    destroying.page = &page;
    CDialog panel(TestLayout(), &destroying);
    page = std::make_unique<CDialog>(pageLayout, &pageHandler, &panel);
    // Leaves an edit pending on the panel; nothing is committed yet, so the page still exists
    // here.
    panel.UserEdit(kName, "commits and takes the page away");
    // The click first commits the panel's edit, whose handler destroys the page while the page's
    // own UserClick is still running. After the commit, UserClick must find out that its dialog is
    // gone before it uses any of its members.
    page->UserClick(70);
    EXPECT_EQ(page, nullptr);
    EXPECT_TRUE(pageHandler.log.empty());
}

TEST_F(DialogTest, RadioGroupsExcludeForTheUserButCodeMayClearThem)
{
    dialog.UserClick(kRadioA);
    dialog.UserClick(kOtherRadio); // another group
    // Checking C unchecks A, which shares its group, and leaves Other checked in group 2.
    dialog.UserClick(kRadioC);
    EXPECT_FALSE(dialog.IsItemChecked(kRadioA));
    EXPECT_TRUE(dialog.IsItemChecked(kRadioC));
    EXPECT_TRUE(dialog.IsItemChecked(kOtherRadio));
    // Code can leave a group with nothing checked. A user's click cannot: clicking a checked radio
    // button keeps it checked, unlike the check box, which toggles.
    dialog.CheckItem(kRadioC, false);
    EXPECT_FALSE(dialog.IsItemChecked(kRadioA) || dialog.IsItemChecked(kRadioB) || dialog.IsItemChecked(kRadioC));
    dialog.UserClick(kRadioB);
    dialog.UserClick(kRadioB); // stays checked, still notifies
    EXPECT_TRUE(dialog.IsItemChecked(kRadioB));
    EXPECT_EQ(handler.log.back(), "18 click on");
}

TEST_F(DialogTest, DisabledOrHiddenControlsIgnoreTheUser)
{
    // Input is blocked in three ways in turn: one control disabled, one hidden, and the whole
    // dialog disabled although the name edit itself is enabled.
    dialog.EnableItem(kCheck, false);
    dialog.UserClick(kCheck);
    dialog.ShowItem(kButton, false);
    dialog.UserClick(kButton);
    dialog.Enable(false);
    dialog.UserType(kName, "x");
    EXPECT_TRUE(handler.log.empty());
    EXPECT_FALSE(dialog.IsItemChecked(kCheck));
}

TEST_F(DialogTest, ChildDialogsAreDescendants)
{
    CDialogTemplate pageLayout;
    pageLayout.controls = {{50, ControlKind::CheckBox, 0, 0, 1, 1, "", ComboOrder::Unsorted, 0}};
    CRecordingHandler pageHandler;
    {
        // The inner scope ends the page's life before the last check, which shows that a destroyed
        // child leaves its parent's list.
        CDialog page(pageLayout, &pageHandler, &dialog);
        EXPECT_EQ(dialog.Children().size(), 1u);
        page.EnableItem(50, false);
        page.Enable(false);
        dialog.EnableItem(kCheck, false);
        // Has to undo all three at once: the page's control, the page itself and the dialog's own
        // control.
        dialog.EnableAllDescendants();
        EXPECT_TRUE(page.IsEnabled());
        EXPECT_TRUE(page.IsItemEnabled(50));
        EXPECT_TRUE(dialog.IsItemEnabled(kCheck));

        dialog.Enable(false); // a disabled parent blocks its pages too
        // The page and its check box are both enabled again, so it is the disabled parent alone
        // that swallows this click.
        page.UserClick(50);
        EXPECT_TRUE(pageHandler.log.empty());
    }
    EXPECT_TRUE(dialog.Children().empty());
}

TEST(HeadlessDialogs, ModalScriptsPlayTheUserAndFileRequestsAreAnswered)
{
    // Creating this object is enough for Platform() to reach it, so answers queued on it serve the
    // calls made through Platform().
    CRecordingPlatform platform;
    CRecordingHandler handler;
    // Queued before the dialog runs. RunModalDialog initialises the dialog, lets the script act as
    // the user and returns the value passed to End.
    platform.QueueModalScript([](CDialog& dialog) {
        dialog.UserType(kName, "typed");
        dialog.End(1);
    });
    EXPECT_EQ(Platform().RunModalDialog(TestLayout(), &handler), 1);
    EXPECT_TRUE(handler.initialised);
    EXPECT_EQ(handler.log, (std::vector<std::string>{"10 edit"}));
    EXPECT_EQ(Platform().RunModalDialog(TestLayout(), &handler), 0); // no script: cancelled

    // One name for two requests: the first gets it, the second finds the queue empty and gets no
    // name, like a cancelled dialog. Both requests are recorded all the same.
    platform.QueueFileName(std::string("/tmp/a.scn"));
    CFileRequest request;
    request.save = true;
    request.pattern = "*.scn";
    EXPECT_EQ(Platform().AskFileName(request), std::optional<std::string>("/tmp/a.scn"));
    EXPECT_EQ(Platform().AskFileName(request), std::nullopt);
    ASSERT_EQ(platform.FileRequests().size(), 2u);
    EXPECT_TRUE(platform.FileRequests()[0].save);

    // A dialog made by the platform has already run OnInit, as its text shows, but stays hidden
    // until it is shown.
    auto panel = Platform().CreateDialog(TestLayout(), nullptr, &handler);
    EXPECT_EQ(panel->GetItemText(kName), "initial");
    EXPECT_FALSE(panel->IsVisible());
}

} // namespace
