/*
 * Checks the main window model without a real window. The User calls play mouse, menu, tab and
 * activation events, and the recording handler's log shows which of them get through and in what
 * form. Changes made by code, such as selecting a tab or renaming a menu, alter the model without
 * a log entry.
 */
#include "platform/MainWindow.h"

#include "support/RecordingWindowHandler.h"

#include <gtest/gtest.h>

namespace {

// Popups are addressed by position and items by command id: popup 0 holds 40012 and 40019, popup 1
// holds 40008.
std::vector<CMenuPopupTemplate> Menu()
{
    return {{"T_FILE", {{40012, "T_NEW"}, {40019, "T_OPEN"}}}, {"T_HELP", {{40008, "T_ABOUT"}}}};
}

TEST(MainWindow, TabsSelectedByCodeNeverNotify)
{
    CRecordingWindowHandler handler;
    CMainWindow window(&handler, Menu());
    for (const char* tab : {"A", "B", "C", "D"})
        window.InsertTab(tab);
    // The first tab inserted is current without having been selected.
    EXPECT_EQ(window.CurrentTab(), 0);
    window.SelectTab(2);
    EXPECT_EQ(window.CurrentTab(), 2);
    window.SelectTab(9); // no such tab: nothing
    EXPECT_EQ(window.CurrentTab(), 2);
    window.UserSelectTab(3);
    EXPECT_EQ(window.CurrentTab(), 3);
    EXPECT_EQ(handler.log, (std::vector<std::string>{"tab 3"}));
}

TEST(MainWindow, ClicksOnThePanelNeverReachTheWindow)
{
    CRecordingWindowHandler handler;
    CMainWindow window(&handler, Menu());
    window.UserMouseDown(MouseButton::Left, 181, 10, false);
    // The panel covers x 0 to 181, so 182 is the first column that counts. It is reported as 182,
    // measured from the window's edge and not from the panel's.
    window.UserMouseDown(MouseButton::Left, 182, 10, false);
    window.UserMouseDown(MouseButton::Right, 500, 20, true);
    EXPECT_EQ(handler.log, (std::vector<std::string>{"left 182,10", "right 500,20 ctrl"}));
}

TEST(MainWindow, MenuTextsChangeByPositionAndCommand)
{
    CRecordingWindowHandler handler;
    CMainWindow window(&handler, Menu());
    window.SetPopupText(0, "File");
    window.SetMenuItemText(40019, "Open...");
    // There are two popups, so position 5 matches none and the call changes nothing.
    window.SetPopupText(5, "ignored");
    EXPECT_EQ(window.Menu()[0].text, "File");
    EXPECT_EQ(window.Menu()[0].items[1].text, "Open...");
    window.UserMenu(40019);
    window.UserActivate(false);
    EXPECT_FALSE(window.IsActive());
    EXPECT_EQ(handler.log, (std::vector<std::string>{"menu 40019", "inactive"}));
}

// A disabled item ignores the user until it is enabled again.
TEST(MainWindow, DisabledMenuItemsIgnoreTheUser)
{
    CRecordingWindowHandler handler;
    CMainWindow window(&handler, Menu());
    EXPECT_TRUE(window.IsMenuItemEnabled(40019));
    window.EnableMenuItem(40019, false);
    EXPECT_FALSE(window.IsMenuItemEnabled(40019));
    window.UserMenu(40019);
    window.EnableMenuItem(40019, true);
    window.UserMenu(40019);
    EXPECT_FALSE(window.IsMenuItemEnabled(1)); // no such item
    EXPECT_EQ(handler.log, (std::vector<std::string>{"menu 40019"}));
}

} // namespace
