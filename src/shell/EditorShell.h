#pragma once

#include "document/Game.h"
#include "document/UndoHistory.h"
#include "panels/MapLink.h"
#include "panels/SidePanel.h"
#include "platform/CommandObserver.h"
#include "platform/MainWindow.h"
#include "shell/EditorMap.h"
#include "shell/RecoveryKeeper.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CDisplay;
class CWindowPresentTarget;
class IEditorMap;

// The editor itself: start-up in its fixed order, the main window's
// reactions to keys, clicks, tabs and menu commands, the 10 ms loop that
// draws and presents the map, and shutdown. Every user edit that ends (a
// page's input handled, a click on the map taken by the panel, a menu
// dialog's OK) is one step of the undo history, and the loop keeps the
// recovery file of unsaved edits.
class CEditorShell : public IMainWindowHandler, public IMapLink, public ICommandObserver {
public:
    // Menu command ids.
    enum : int {
        CMD_SAVE_AS = 40004, CMD_PROPERTIES = 40006, CMD_ABOUT = 40008, CMD_NEW = 40012,
        CMD_OPEN = 40019, CMD_SAVE = 40021, CMD_EXIT = 40022, CMD_UNDO = 40030, CMD_REDO = 40031,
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

    // Keeps recovery files of unsaved edits in the folder (none until
    // called), written the delay after the document first differs from its
    // file.
    void EnableRecovery(const std::string& folder,
                        std::chrono::milliseconds delay = CRecoveryKeeper::kDelay);

    // File > Open on a given file, as after the open dialog (CGame::
    // OpenScenario). A file that cannot be opened shows "Couldn't open
    // file:<path>" and leaves the open scenario as it was. Answers whether
    // the file was opened. Then a recovery file of the scenario newer than
    // the file is offered.
    bool OpenScenario(const std::string& path);
    // What the editor opens once started: the scenario named on its command
    // line, or with none the newest recovery file is offered.
    void OpenAtStart(const std::string& scenario);

    // Edit > Undo and Redo.
    void Undo();
    void Redo();
    const CUndoHistory& History() const { return history; }
    // Whether the document holds edits that are not saved.
    bool IsModified() const { return ScenarioLoaded() && history.IsModified(); }
    // Whether the recovery file holds the document as it is now.
    bool RecoveryIsCurrent() const { return recovery.HoldsState(history.State()); }

    // IMainWindowHandler: the window procedure.
    void OnCreate(CMainWindow& window) override;
    void OnKeyDown(Key key) override;
    void OnKeyUp(Key key) override;
    void OnMouseDown(MouseButton button, int x, int y, bool ctrl) override;
    void OnTabChange(int index) override;
    void OnMenuCommand(int commandId) override;
    void OnActivate(bool active) override;
    void OnClose() override;

    // ICommandObserver: a page's or dialog's input was handled.
    void CommandHandled(int resourceId, int controlId, ControlNotification notification) override;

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
    void RunMenuCommand(int commandId);
    // Answers whether the scenario was saved.
    bool SaveScenario();
    std::string AskScenarioFile(bool save);
    // Opens without offering a recovery file (File > New's template).
    bool OpenDocument(const std::string& name);
    void NewScenario();

    // The undo history and what shows it: the title's asterisk, Undo and Redo.
    void RecordEdit(std::uint64_t mergeKey);
    // The document just opened is the saved state of an empty history.
    void StartHistory();
    bool RestoreDocument(const std::string& bytes);
    void ShowDocumentState();
    // Exit and the close button: with unsaved edits, Save, Discard or Cancel.
    bool MayClose();
    void OfferRecovery(const std::optional<CRecovery>& recovery);
    void RestoreRecovery(const CRecovery& recovery);

    CMainWindow window;
    CSidePanel sidePanel;
    CGame game;
    std::unique_ptr<IEditorMap> map;
    std::unique_ptr<CWindowPresentTarget> presentTarget;
    std::unique_ptr<CDisplay> display;
    int scrollX = 0;
    int scrollY = 0;
    CUndoHistory history;
    CRecoveryKeeper recovery;
    std::string title;
    int menuCommands = 0; // menu commands under way; they decide their steps themselves
};
