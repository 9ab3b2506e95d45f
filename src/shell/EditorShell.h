#pragma once

#include "panels/MapLink.h"
#include "panels/SidePanel.h"
#include "platform/MainWindow.h"
#include "shell/EditorMap.h"
#include "document/Game.h"

#include <functional>
#include <memory>
#include <string>

class CDisplay;
class CWindowPresentTarget;
class IEditorMap;

// The editor itself: start-up in its fixed order, the main window's
// reactions to keys, clicks, tabs and menu commands, the 10 ms loop that
// draws and presents the map, and shutdown.
class CEditorShell : public IMainWindowHandler, public IMapLink {
public:
    // Menu command ids.
    enum : int {
        CMD_SAVE_AS = 40004, CMD_PROPERTIES = 40006, CMD_ABOUT = 40008, CMD_NEW = 40012,
        CMD_OPEN = 40019, CMD_SAVE = 40021, CMD_EXIT = 40022,
    };

    CEditorShell();
    ~CEditorShell() override;

    // Start-up: the databases of the data directory, the document, the main
    // window with its tabs and menu, the display, then the map that
    // createMap makes and loads (null when it cannot). False when the program
    // must end (a box has been shown).
    bool Start(const std::function<std::unique_ptr<IEditorMap>()>& createMap);

    // One pass of the loop; false once a quit was posted.
    bool RunPass();
    // Passes until the quit; answers the exit code.
    int Run();

    // File > Open on a given file, as after the open dialog (CGame::
    // OpenScenario). A file that cannot be opened shows "Couldn't open
    // file:<path>" and leaves the open scenario as it was. Answers whether
    // the file was opened.
    bool OpenScenario(const std::string& path);

    // IMainWindowHandler: the window procedure.
    void OnCreate(CMainWindow& window) override;
    void OnKeyDown(Key key) override;
    void OnKeyUp(Key key) override;
    void OnMouseDown(MouseButton button, int x, int y, bool ctrl) override;
    void OnTabChange(int index) override;
    void OnMenuCommand(int commandId) override;
    void OnActivate(bool active) override;
    void OnClose() override;

    // IMapLink: what the panels ask of the map.
    void CentreView(int worldX, int worldY) override;
    void SetMapMode(int countryId, int mode) override;
    void MarkMapDirty() override;
    void SelectProvince(int provinceId) override;
    void ProvinceChanged(int provinceId) override;
    void FocusMap() override;

    CMainWindow& Window() { return window; }
    CSidePanel& SidePanel() { return sidePanel; }
    CGame& Game() { return game; }
    int ScrollX() const { return scrollX; }
    int ScrollY() const { return scrollY; }
    bool ScenarioLoaded() const { return sidePanel.ScenarioLoaded(); }

    static std::vector<CMenuPopupTemplate> MenuLayout();
    static constexpr const char* kVersion = "1.03";

private:
    void TranslateMenu();
    void SaveScenario();
    std::string AskScenarioFile(bool save);

    CMainWindow window;
    CSidePanel sidePanel;
    CGame game;
    std::unique_ptr<IEditorMap> map;
    std::unique_ptr<CWindowPresentTarget> presentTarget;
    std::unique_ptr<CDisplay> display;
    int scrollX = 0;
    int scrollY = 0;
};
