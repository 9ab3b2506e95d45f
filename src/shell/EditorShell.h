#pragma once

#include "document/Game.h"
#include "document/UndoHistory.h"
#include "panels/MapLink.h"
#include "panels/SidePanel.h"
#include "platform/CommandObserver.h"
#include "platform/MainWindow.h"
#include "platform/Platform.h"
#include "shell/EditorMap.h"
#include "shell/KeyScrollPace.h"
#include "script/JumpTarget.h"
#include "shell/MapModeChoice.h"
#include "shell/MapWheel.h"
#include "shell/RecentFiles.h"
#include "shell/RecoveryKeeper.h"
#include "shell/ScenarioProblems.h"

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
        CMD_GO_TO = 40032,
        // File > Recent: the submenu, its entries (newest first) and the
        // disabled line shown while it is empty.
        CMD_RECENT = 40040, CMD_RECENT_FIRST = 40041, CMD_RECENT_EMPTY = 40049,
        CMD_ZOOM_IN = 40050, CMD_ZOOM_OUT = 40051,
        // View > Interface Size and its choices, in the order of kInterfaceSizes.
        CMD_INTERFACE_SIZE = 40060, CMD_INTERFACE_SIZE_FIRST = 40061,
        // View > Map Mode: the submenu, Follow the Tab, then mode id m at
        // CMD_MAP_MODE_FOLLOW + m.
        CMD_MAP_MODE = 40070, CMD_MAP_MODE_FOLLOW = 40071, CMD_MAP_MODE_LAST = 40099,
        // View > Problems: the list of problems beside the map, shown or not.
        CMD_PROBLEMS = 40100,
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
    // OpenScenario), without asking about unsaved edits (they stay in their
    // recovery file). A file that cannot be opened shows "Couldn't open
    // file:<path>" and leaves the open scenario as it was; so does an Abort
    // answered to any box while the file is read (the editor goes on with
    // the scenario, edits and history it had, or with none). Answers whether
    // the file was opened. Then a recovery file of the scenario newer than
    // the file is offered.
    bool OpenScenario(const std::string& path);
    // What the editor opens once started: the scenario named on its command
    // line, or with none the newest recovery file is offered.
    void OpenAtStart(const std::string& scenario);

    // Shows the object on the tab that edits it and centres the map on it
    // (Go To, the problems list); changes nothing in the scenario and makes
    // no undo step. False when there is nothing to show (said in a box).
    bool JumpTo(const CJumpTarget& target);

    // Edit > Undo and Redo.
    void Undo();
    void Redo();
    const CUndoHistory& History() const { return history; }
    // Whether the document holds edits that are not saved.
    bool IsModified() const { return ScenarioLoaded() && history.IsModified(); }
    // Whether the document has no file of its own yet: a new scenario (its
    // file is the template, which Save never overwrites) or none at all.
    bool IsUntitled() const;
    // Whether the recovery file holds the document as it is now.
    bool RecoveryIsCurrent() const { return recovery.HoldsState(history.State()); }

    // IMainWindowHandler: the window procedure.
    void OnCreate(CMainWindow& window) override;
    void OnKeyDown(Key key) override;
    void OnKeyUp(Key key) override;
    void OnMouseDown(MouseButton button, int x, int y, bool ctrl) override;
    void OnMapResize(int width, int height) override;
    void OnMapHover(int x, int y) override;
    void OnMapWheel(const CWheelInput& wheel) override;
    void OnMapDrag(int dx, int dy) override;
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
    // The list of problems beside the map, and what fills it.
    CScenarioProblems& Problems() { return problems; }
    void ShowProblems(bool shown);
    CSidePanel& SidePanel() { return sidePanel; }
    CGame& Game() { return game; }
    int ScrollX() const { return scrollX; }
    int ScrollY() const { return scrollY; }
    bool ScenarioLoaded() const { return sidePanel.ScenarioLoaded(); }

    static std::vector<CMenuPopupTemplate> MenuLayout();
    // The scenarios of File > Recent, newest first (none before Start).
    std::vector<std::string> RecentFiles() const;
    // "<T_TARNOWYN> 2 - <T_SCENARIO_EDITOR> <version>": the title's last part.
    static std::string ProductTitle();
    // What the title shows of an untitled scenario.
    static constexpr const char* kUntitled = "Untitled";

private:
    void TranslateMenu();
    // File > Recent from the list, and the check mark of the interface size.
    void ShowRecentFiles();
    void ShowInterfaceSize();
    // The map shows the mode of the menu's choice or the pages', and the
    // menu checks the choice.
    void ShowMapMode();
    void OpenRecent(std::size_t index);
    void ChooseInterfaceSizeFromMenu(int index);
    // A scenario file was opened or saved under this name.
    void RememberFile(const std::string& path);
    // The status bar: the province under the cursor and the zoom.
    void ShowStatus();
    void RunMenuCommand(int commandId);
    // File > Save (askName false: the scenario's own file, asking only when
    // it is untitled) and Save As. Answers whether the scenario was saved.
    bool SaveScenario(bool askName);
    // The save dialog, starting at the scenario's own file, until a name is
    // chosen that may be written; nothing when the user cancels.
    std::optional<std::string> AskSaveName();
    // Whether the chosen file may be written: a file that is not there or is
    // the scenario's own, or another that the user agrees to replace. The
    // template is never replaced.
    bool MayReplace(const std::string& path);
    CFileRequest ScenarioFileRequest(bool save) const;
    // File > Open after the question about unsaved edits.
    void OpenFromMenu();
    // Opens and offers the scenario's newer recovery file.
    bool OpenAndOffer(const std::string& path, bool flushEdits);
    // Opens without offering a recovery file (File > New's template);
    // flushEdits writes unsaved edits to their recovery file first. An
    // Abort while reading brings back the document as it was.
    bool OpenDocument(const std::string& name, bool flushEdits);
    // After an aborted open: the document of before, from the history.
    void KeepDocument(const std::string& fileName, bool hadScenario);
    void NewScenario();

    // The undo history and what shows it: the title's file name and
    // asterisk, and the menu items that can act.
    void RecordEdit(std::uint64_t mergeKey);
    // The document just opened is the saved state of an empty history.
    void StartHistory();
    bool RestoreDocument(const std::string& bytes);
    void ShowDocumentState();
    // What the question about unsaved edits says the user is about to do.
    enum class Leaving { Close, Open, New };
    // Exit, the close button, Open and New: with unsaved edits, Save,
    // Discard or Cancel. True when the document may go: nothing unsaved, saved
    // now, or discarded (its recovery file goes too).
    bool MayLeaveDocument(Leaving leaving);
    void OfferRecovery(const std::optional<CRecovery>& recovery);
    void RestoreRecovery(const CRecovery& recovery);

    CMainWindow window;
    CSidePanel sidePanel;
    CScenarioProblems problems{*this};
    CGame game;
    std::unique_ptr<IEditorMap> map;
    std::unique_ptr<CWindowPresentTarget> presentTarget;
    std::unique_ptr<CDisplay> display;
    int scrollX = 0;
    int scrollY = 0;
    CKeyScrollPace scrollPace;
    CMapModeChoice mapModeChoice;
    CMapWheel wheel;
    // The map pixel under the cursor; -1 while it is off the map.
    int hoverX = -1;
    int hoverY = -1;
    std::unique_ptr<CRecentFiles> recentFiles;
    CUndoHistory history;
    CRecoveryKeeper recovery;
    std::string productTitle;
    int menuCommands = 0; // menu commands under way; they decide their steps themselves
};
