/*
 * Keeps the window's state and passes events between the program and an optional view. Calls from
 * code change the state first and then tell the view, which reads the new values back; the User*
 * operations carry input to the handler. Both view and handler may be null, and the state is kept
 * up to date all the same.
 */
#include "platform/MainWindow.h"

#include <algorithm>

namespace {

// Searches depth first, an item before its own submenu, so with duplicate ids the first in menu
// order wins. The pointer leads into the vector and goes stale when that vector is changed.
CMenuItemTemplate* FindIn(std::vector<CMenuItemTemplate>& items, int commandId)
{
    for (CMenuItemTemplate& item : items) {
        if (item.commandId == commandId)
            return &item;
        if (CMenuItemTemplate* inner = FindIn(item.submenu, commandId))
            return inner;
    }
    return nullptr;
}

} // namespace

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
    // The first tab becomes the current one by itself, without the handler being told.
    if (currentTab < 0)
        currentTab = 0;
    if (view != nullptr)
        view->TabsChanged();
    return static_cast<int>(tabs.size()) - 1;
}

// Selection by code: unlike UserSelectTab it does not reach the handler, so a handler may call it
// without being called back.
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
    if (CMenuItemTemplate* item = FindMenuItem(commandId))
        item->text = text;
    if (view != nullptr)
        view->MenuChanged();
}

CMenuItemTemplate* CMainWindow::FindMenuItem(int commandId)
{
    for (CMenuPopupTemplate& popup : menu) {
        if (CMenuItemTemplate* item = FindIn(popup.items, commandId))
            return item;
    }
    return nullptr;
}

const CMenuItemTemplate* CMainWindow::MenuItem(int commandId) const
{
    // The search writes nothing and the result goes out as const again, so the cast only spares a
    // second copy of the search.
    return const_cast<CMainWindow*>(this)->FindMenuItem(commandId);
}

void CMainWindow::MenuItemChangedNotice(int commandId)
{
    if (view != nullptr)
        view->MenuItemChanged(commandId);
}

void CMainWindow::EnableMenuItem(int commandId, bool enable)
{
    CMenuItemTemplate* item = FindMenuItem(commandId);
    // An unchanged state ends here, so repeated refreshes of the menu state cause no view updates.
    if (item == nullptr || item->enabled == enable)
        return;
    item->enabled = enable;
    MenuItemChangedNotice(commandId);
}

bool CMainWindow::IsMenuItemEnabled(int commandId) const
{
    const CMenuItemTemplate* item = MenuItem(commandId);
    return item != nullptr && item->enabled;
}

void CMainWindow::CheckMenuItem(int commandId, bool check)
{
    CMenuItemTemplate* item = FindMenuItem(commandId);
    // An item not marked checkable keeps its state whatever is asked.
    if (item == nullptr || !item->checkable || item->checked == check)
        return;
    item->checked = check;
    MenuItemChangedNotice(commandId);
}

bool CMainWindow::IsMenuItemChecked(int commandId) const
{
    const CMenuItemTemplate* item = MenuItem(commandId);
    return item != nullptr && item->checked;
}

void CMainWindow::SetSubmenu(int commandId, std::vector<CMenuItemTemplate> items)
{
    CMenuItemTemplate* item = FindMenuItem(commandId);
    if (item == nullptr)
        return;
    // The old submenu's items are destroyed here, so pointers to them from FindMenuItem or
    // MenuItem must not be used afterwards.
    item->submenu = std::move(items);
    if (view != nullptr)
        view->MenuChanged();
}

void CMainWindow::SetStatusText(const std::string& text)
{
    if (text == statusText)
        return;
    statusText = text;
    if (view != nullptr)
        view->StatusChanged();
}

void CMainWindow::Present(const CFrame& frame)
{
    // Counted without a view as well, so the count tells how many frames were presented, not how
    // many were displayed.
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
    // The x passed on still includes the panel's width: the leftmost click to get through has x
    // equal to kPanelWidth, not 0.
    if (handler != nullptr)
        handler->OnMouseDown(button, x, y, ctrl);
}

void CMainWindow::SetZoomText(const std::string& text)
{
    if (text == zoomText)
        return;
    zoomText = text;
    // The zoom text shares the status text's notice, so a view has to reread both when it comes.
    if (view != nullptr)
        view->StatusChanged();
}

void CMainWindow::UserResizeMap(int width, int height)
{
    // Kept at 1 or more, so the handler never gets an empty or negative size: 0 by -5 becomes 1 by
    // 1.
    mapWidth = std::max(1, width);
    mapHeight = std::max(1, height);
    if (handler != nullptr)
        handler->OnMapResize(mapWidth, mapHeight);
}

void CMainWindow::UserHoverMap(int x, int y)
{
    // Positions count from the map's own corner, without the panel. At a map width of 800, x from
    // 0 to 799 passes and 800 is dropped.
    if (handler != nullptr && x >= 0 && y >= 0 && x < mapWidth && y < mapHeight)
        handler->OnMapHover(x, y);
}

void CMainWindow::UserLeaveMap()
{
    // UserHoverMap lets no negative position through, so -1, -1 can only mean that the pointer has
    // left.
    if (handler != nullptr)
        handler->OnMapHover(-1, -1);
}

void CMainWindow::UserWheel(const CWheelInput& wheel)
{
    if (handler != nullptr)
        handler->OnMapWheel(wheel);
}

void CMainWindow::UserDragMap(int dx, int dy)
{
    if (handler != nullptr && (dx != 0 || dy != 0))
        handler->OnMapDrag(dx, dy);
}

void CMainWindow::UserSelectTab(int index)
{
    if (index < 0 || index >= static_cast<int>(tabs.size()))
        return;
    // Set before the handler is called, so OnTabChange already finds the new tab current. Choosing
    // the current tab again is reported as well.
    currentTab = index;
    if (view != nullptr)
        view->TabsChanged();
    if (handler != nullptr)
        handler->OnTabChange(index);
}

void CMainWindow::UserMenu(int commandId)
{
    // Only an item that is found and disabled stops the command; an id that is not in the menu
    // still goes to the handler.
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
    // Nothing is closed here; what happens next is up to the handler.
    if (handler != nullptr)
        handler->OnClose();
}
