/*
 * Drives a CMainWindow without a real user: the User... calls stand in for input, the other calls
 * are what the program itself does. Each test builds a fresh recording handler and window, runs a
 * sequence of calls, then compares the handler's log with the full list expected. Because the
 * whole vector is compared, a missing, extra or reordered notification fails the test just as a
 * wrong one does.
 */
#include "platform/MainWindow.h"

#include "support/RecordingWindowHandler.h"

#include <gtest/gtest.h>

namespace {

// Popups are addressed by position (0 and 1 here), items by their command number, so the numbers
// must stay distinct across popups.
std::vector<CMenuPopupTemplate> Menu()
{
    return {{"T_FILE", {{40012, "T_NEW"}, {40019, "T_OPEN"}}}, {"T_HELP", {{40008, "T_ABOUT"}}}};
}

TEST(MainWindow, TabsSelectedByCodeNeverNotify)
{
    // Declared before the window that keeps a pointer to it, so it is destroyed after the window.
    CRecordingWindowHandler handler;
    CMainWindow window(&handler, Menu());
    for (const char* tab : {"A", "B", "C", "D"})
        window.InsertTab(tab);
    // The first tab inserted becomes current by itself, and the log checked at the end shows that
    // this is silent too.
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
    // x = 181 is still the panel and is dropped; 182 is the first column that gets through, and it
    // is reported as 182, not shifted to 0.
    window.UserMouseDown(MouseButton::Left, 181, 10, false);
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
    // This click is lost, not held back: the log ends with one entry, from the click after
    // enabling.
    window.UserMenu(40019);
    window.EnableMenuItem(40019, true);
    window.UserMenu(40019);
    EXPECT_FALSE(window.IsMenuItemEnabled(1)); // no such item
    EXPECT_EQ(handler.log, (std::vector<std::string>{"menu 40019"}));
}

} // namespace

namespace {

// The map-local input reaches the handler in map pixels; a hover outside the
// map's size is no hover, and a drag that moved nothing is none.
TEST(MainWindow, MapInputArrivesInMapPixels)
{
    CRecordingWindowHandler handler;
    CMainWindow window(&handler, Menu());
    // Each side is raised to at least 1, so 0 by -5 is reported as "resize 1,1".
    window.UserResizeMap(0, -5);
    EXPECT_EQ(window.MapWidth(), 1);
    window.UserResizeMap(1000, 700);
    EXPECT_EQ(window.MapHeight(), 700);
    window.UserHoverMap(999, 699);
    // With a width of 1000 the last column is 999. This hover and the leave after it yield a
    // single "hover -1,-1" between them.
    window.UserHoverMap(1000, 5);
    window.UserLeaveMap();
    window.UserDragMap(0, 0);
    window.UserDragMap(-4, 9);
    CWheelInput wheel;
    wheel.x = 10;
    wheel.y = 20;
    wheel.angleY = -120;
    wheel.ctrl = true;
    window.UserWheel(wheel);
    EXPECT_EQ(handler.log, (std::vector<std::string>{"resize 1,1", "resize 1000,700", "hover 999,699", "hover -1,-1",
                                                     "drag -4,9", "wheel 10,20 0,-120 ctrl"}));
}

// Submenus hold items found by command like any other; check marks belong to
// checkable items only.
TEST(MainWindow, SubmenusAndCheckMarks)
{
    CRecordingWindowHandler handler;
    // The fourth value of an item is whether it is enabled, the fifth whether it is checkable:
    // item 2 can take a check mark, item 3 leaves the default and cannot.
    CMainWindow window(&handler, {{"View", {{1, "Size", {}, true, false, false, {{2, "100%", {}, true, true}}},
                                            {3, "Zoom In"}}}});
    window.CheckMenuItem(2, true);
    window.CheckMenuItem(3, true);
    EXPECT_TRUE(window.IsMenuItemChecked(2));
    EXPECT_FALSE(window.IsMenuItemChecked(3));
    // The new list replaces the old one, so command 2 is no longer found.
    window.SetSubmenu(1, {{4, "150%", {}, false, true}});
    EXPECT_EQ(window.MenuItem(2), nullptr);
    window.UserMenu(4); // disabled
    window.UserMenu(3);
    EXPECT_EQ(handler.log, (std::vector<std::string>{"menu 3"}));
    window.SetStatusText("Orost (1)");
    window.SetZoomText("Zoom 1:2");
    EXPECT_EQ(window.StatusText(), "Orost (1)");
    EXPECT_EQ(window.ZoomText(), "Zoom 1:2");
}

} // namespace
