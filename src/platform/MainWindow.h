#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The editor's one top-level window: a menu, the side panel's tab strip with
// the page host below it, and the map picture beside them. The model here
// keeps the state and dispatches what the user does to the handler (the
// shell's window procedure); a view (Qt, or nothing in tests) shows it.

// The keys the editor reacts to; everything else is Other.
enum class Key {
    Home, Up, PageUp, Left, Right, End, Down, PageDown,
    Keypad1, Keypad2, Keypad3, Keypad4, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPlus, KeypadMinus, Other,
};

enum class MouseButton { Left, Right };

class CMainWindow;

class IMainWindowHandler {
public:
    virtual ~IMainWindowHandler() = default;
    virtual void OnCreate(CMainWindow& window) = 0;
    virtual void OnKeyDown(Key key) = 0;
    virtual void OnKeyUp(Key key) = 0;
    // x, y in the window's client area (the map starts at x = 182).
    virtual void OnMouseDown(MouseButton button, int x, int y, bool ctrl) = 0;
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
};

class CMainWindow {
public:
    static constexpr int kPanelWidth = 182;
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
    const std::vector<CMenuPopupTemplate>& Menu() const { return menu; }

    // Shows a picture in the map area.
    void Present(const CFrame& frame);
    // Gives the keyboard focus to the window (so keys steer the map).
    void FocusMap();

    bool IsActive() const { return active; }

    // What the user (or the system) does; each goes to the handler.
    void UserKeyDown(Key key);
    void UserKeyUp(Key key);
    void UserMouseDown(MouseButton button, int x, int y, bool ctrl);
    void UserSelectTab(int index);
    void UserMenu(int commandId);
    void UserActivate(bool isActive);
    void UserClose();

    int presentedFrames = 0; // how many pictures were presented

private:
    CMenuItemTemplate* FindMenuItem(int commandId);

    IMainWindowHandler* handler;
    IMainWindowView* view = nullptr;
    std::string title;
    std::vector<std::string> tabs;
    int currentTab = -1;
    std::vector<CMenuPopupTemplate> menu;
    bool active = true;
};
