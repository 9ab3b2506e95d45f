#pragma once

#include "platform/ProblemList.h"

#include <cstdint>
#include <string>
#include <vector>

// The editor's one top-level window: a menu, the side panel's tab strip with
// the page host below it, the map picture beside them and the list of
// problems on the map's right while it is shown. The model here
// keeps the state and dispatches what the user does to the handler (the
// shell's window procedure); a view (Qt, or nothing in tests) shows it.

// The keys the editor reacts to; everything else is Other.
enum class Key {
    Home, Up, PageUp, Left, Right, End, Down, PageDown,
    Keypad1, Keypad2, Keypad3, Keypad4, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPlus, KeypadMinus, Other,
};

enum class MouseButton { Left, Right };

// One turn of the wheel (or a touchpad's scroll) over the map, at map pixel
// (x, y). Angles are in eighths of a degree, 120 to a notch; a touchpad
// gives pixels instead (zero when it gives none).
struct CWheelInput {
    int x = 0;
    int y = 0;
    int angleX = 0;
    int angleY = 0;
    int pixelX = 0;
    int pixelY = 0;
    bool ctrl = false;
    bool shift = false;
};

class CMainWindow;

class IMainWindowHandler {
public:
    virtual ~IMainWindowHandler() = default;
    virtual void OnCreate(CMainWindow& window) = 0;
    virtual void OnKeyDown(Key key) = 0;
    virtual void OnKeyUp(Key key) = 0;
    // x, y in the window's client area (the map starts at x = 182).
    virtual void OnMouseDown(MouseButton button, int x, int y, bool ctrl) = 0;
    // The map area's size in pixels; the first call comes before the window
    // is shown.
    virtual void OnMapResize(int width, int height) = 0;
    // The cursor is over map pixel (x, y); (-1, -1) once it left the map.
    virtual void OnMapHover(int x, int y) = 0;
    virtual void OnMapWheel(const CWheelInput& wheel) = 0;
    // The map was dragged (middle button) by (dx, dy) screen pixels.
    virtual void OnMapDrag(int dx, int dy) = 0;
    virtual void OnTabChange(int index) = 0;
    virtual void OnMenuCommand(int commandId) = 0;
    virtual void OnActivate(bool active) = 0;
    virtual void OnClose() = 0;
};

struct CMenuItemTemplate {
    int commandId = 0;
    std::string text;
    // Keys that choose the item wherever the window has the keyboard, in
    // the usual notation ("Ctrl+Z", "Ctrl+Shift+Z").
    std::vector<std::string> shortcuts = {};
    bool enabled = true;
    // A check mark beside the text (the View menu's choices).
    bool checkable = false;
    bool checked = false;
    // A non-empty list makes the item a submenu of these items (File > Recent).
    std::vector<CMenuItemTemplate> submenu = {};
};

struct CMenuPopupTemplate {
    std::string text;
    std::vector<CMenuItemTemplate> items;
};

// A 16-bit picture handed to the window to show beside the panel.
struct CFrame {
    const std::uint16_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;          // in pixels
    bool rgb565 = true;     // otherwise 5-5-5
};

class IMainWindowView {
public:
    virtual ~IMainWindowView() = default;
    virtual void TitleChanged() = 0;
    virtual void TabsChanged() = 0;
    virtual void MenuChanged() = 0;
    // Only the item's enabled state changed.
    virtual void MenuItemChanged(int commandId) = 0;
    virtual void FrameChanged(const CFrame& frame) = 0;
    virtual void FocusMap() = 0;
    virtual void StatusChanged() = 0;
};

class CMainWindow {
public:
    static constexpr int kPanelWidth = 182;
    // The map area's size at first and at least: the window never gets
    // smaller than the panel beside a map of this size.
    static constexpr int kMapWidth = 608;
    static constexpr int kMapHeight = 544;

    CMainWindow(IMainWindowHandler* handler, std::vector<CMenuPopupTemplate> menu);

    void SetView(IMainWindowView* newView) { view = newView; }
    IMainWindowHandler* Handler() const { return handler; }

    void SetTitle(const std::string& text);
    const std::string& Title() const { return title; }

    // The tab strip. Selecting from code never notifies.
    int InsertTab(const std::string& text);
    void SelectTab(int index);
    int CurrentTab() const { return currentTab; }
    const std::vector<std::string>& Tabs() const { return tabs; }

    // The menu: popup texts by position, item texts by command id.
    void SetPopupText(int position, const std::string& text);
    void SetMenuItemText(int commandId, const std::string& text);
    // A disabled item ignores the user.
    void EnableMenuItem(int commandId, bool enable);
    bool IsMenuItemEnabled(int commandId) const;
    void CheckMenuItem(int commandId, bool check);
    bool IsMenuItemChecked(int commandId) const;
    // Replaces the items of a submenu item.
    void SetSubmenu(int commandId, std::vector<CMenuItemTemplate> items);
    const CMenuItemTemplate* MenuItem(int commandId) const;
    const std::vector<CMenuPopupTemplate>& Menu() const { return menu; }

    // Shows a picture in the map area.
    void Present(const CFrame& frame);
    // Gives the keyboard focus to the window (so keys steer the map).
    void FocusMap();

    bool IsActive() const { return active; }

    // The line below the map that tells what lies under the cursor.
    void SetStatusText(const std::string& text);
    const std::string& StatusText() const { return statusText; }
    // The status bar's second part: the zoom.
    void SetZoomText(const std::string& text);
    const std::string& ZoomText() const { return zoomText; }

    // The list of problems beside the map.
    CProblemList& Problems() { return problems; }

    // The map area's size, as last reported by the view.
    int MapWidth() const { return mapWidth; }
    int MapHeight() const { return mapHeight; }

    // What the user (or the system) does; each goes to the handler.
    void UserKeyDown(Key key);
    void UserKeyUp(Key key);
    void UserMouseDown(MouseButton button, int x, int y, bool ctrl);
    // The map-local input: a new size (at least 1 x 1), the cursor over a
    // map pixel or gone, the wheel, a drag.
    void UserResizeMap(int width, int height);
    void UserHoverMap(int x, int y);
    void UserLeaveMap();
    void UserWheel(const CWheelInput& wheel);
    void UserDragMap(int dx, int dy);
    void UserSelectTab(int index);
    void UserMenu(int commandId);
    void UserActivate(bool isActive);
    void UserClose();

    int presentedFrames = 0; // how many pictures were presented

private:
    CMenuItemTemplate* FindMenuItem(int commandId);
    void MenuItemChangedNotice(int commandId);

    IMainWindowHandler* handler;
    IMainWindowView* view = nullptr;
    std::string title;
    std::vector<std::string> tabs;
    int currentTab = -1;
    std::vector<CMenuPopupTemplate> menu;
    bool active = true;
    std::string statusText;
    std::string zoomText;
    CProblemList problems;
    int mapWidth = kMapWidth;
    int mapHeight = kMapHeight;
};
