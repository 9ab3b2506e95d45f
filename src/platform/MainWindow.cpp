/*
 * Holds the main window's title, tabs, menu and active state, and stands between the view and the
 * handler. Calls from code update the state and tell the view, while User calls carry input to the
 * handler. Either partner may be absent, and the state is kept all the same. A tab chosen by the
 * user reaches both, the view first, so the handler finds the new tab already current.
 */
#include "platform/MainWindow.h"

CMainWindow::CMainWindow(IMainWindowHandler* windowHandler, std::vector<CMenuPopupTemplate> menuLayout)
    : handler(windowHandler), menu(std::move(menuLayout))
{
}

void CMainWindow::SetTitle(const std::string& text)
{
    title = text;
    if (view != nullptr)
        view->TitleChanged();
}

int CMainWindow::InsertTab(const std::string& text)
{
    tabs.push_back(text);
    // The first tab becomes current by itself, without an OnTabChange to the handler.
    if (currentTab < 0)
        currentTab = 0;
    if (view != nullptr)
        view->TabsChanged();
    return static_cast<int>(tabs.size()) - 1;
}

void CMainWindow::SelectTab(int index)
{
    if (index < 0 || index >= static_cast<int>(tabs.size()))
        return;
    currentTab = index;
    if (view != nullptr)
        view->TabsChanged();
}

void CMainWindow::SetPopupText(int position, const std::string& text)
{
    if (position < 0 || position >= static_cast<int>(menu.size()))
        return;
    menu[static_cast<std::size_t>(position)].text = text;
    if (view != nullptr)
        view->MenuChanged();
}

void CMainWindow::SetMenuItemText(int commandId, const std::string& text)
{
    // Renames every item with this id, whereas FindMenuItem, and so EnableMenuItem, stops at the
    // first.
    for (CMenuPopupTemplate& popup : menu) {
        for (CMenuItemTemplate& item : popup.items) {
            if (item.commandId == commandId)
                item.text = text;
        }
    }
    if (view != nullptr)
        view->MenuChanged();
}

CMenuItemTemplate* CMainWindow::FindMenuItem(int commandId)
{
    for (CMenuPopupTemplate& popup : menu) {
        for (CMenuItemTemplate& item : popup.items) {
            if (item.commandId == commandId)
                return &item;
        }
    }
    return nullptr;
}

void CMainWindow::EnableMenuItem(int commandId, bool enable)
{
    CMenuItemTemplate* item = FindMenuItem(commandId);
    if (item == nullptr || item->enabled == enable)
        return;
    item->enabled = enable;
    if (view != nullptr)
        view->MenuItemChanged(commandId);
}

bool CMainWindow::IsMenuItemEnabled(int commandId) const
{
    const CMenuItemTemplate* item = const_cast<CMainWindow*>(this)->FindMenuItem(commandId);
    return item != nullptr && item->enabled;
}

void CMainWindow::Present(const CFrame& frame)
{
    // Frames are counted even when no view is there to show them.
    ++presentedFrames;
    if (view != nullptr)
        view->FrameChanged(frame);
}

void CMainWindow::FocusMap()
{
    if (view != nullptr)
        view->FocusMap();
}

void CMainWindow::UserKeyDown(Key key)
{
    if (handler != nullptr)
        handler->OnKeyDown(key);
}

void CMainWindow::UserKeyUp(Key key)
{
    if (handler != nullptr)
        handler->OnKeyUp(key);
}

void CMainWindow::UserMouseDown(MouseButton button, int x, int y, bool ctrl)
{
    // Clicks on the side panel belong to its pages, never to the window.
    if (x < kPanelWidth)
        return;
    // The position is passed on unshifted, so x still includes the panel's width.
    if (handler != nullptr)
        handler->OnMouseDown(button, x, y, ctrl);
}

void CMainWindow::UserSelectTab(int index)
{
    if (index < 0 || index >= static_cast<int>(tabs.size()))
        return;
    currentTab = index;
    if (view != nullptr)
        view->TabsChanged();
    if (handler != nullptr)
        handler->OnTabChange(index);
}

void CMainWindow::UserMenu(int commandId)
{
    // Only an item found and disabled blocks the command; an id that is not in the menu still
    // reaches the handler.
    if (const CMenuItemTemplate* item = FindMenuItem(commandId); item != nullptr && !item->enabled)
        return;
    if (handler != nullptr)
        handler->OnMenuCommand(commandId);
}

void CMainWindow::UserActivate(bool isActive)
{
    active = isActive;
    if (handler != nullptr)
        handler->OnActivate(isActive);
}

void CMainWindow::UserClose()
{
    // Nothing is closed here: the handler decides, and without one the request has no effect.
    if (handler != nullptr)
        handler->OnClose();
}
