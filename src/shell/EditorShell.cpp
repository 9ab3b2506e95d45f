/*
 * Runs the editor's main window. Start loads the texts and makes the window, the display and the
 * map in that order; Run then repeats passes of events, recovery, drawing and status until the
 * platform asks to quit. Input reaches the On... handlers and CommandHandled, which act on the
 * panels, the map and the loaded scenario. RecordEdit writes the scenario to bytes for the
 * history, and RestoreDocument reads such bytes back for Undo, Redo and an aborted open. Opening,
 * closing or starting anew from the menu first passes MayLeaveDocument, which settles unsaved
 * edits.
 */
#include "shell/EditorShell.h"

#include "document/RecoveryFolder.h"
#include "document/ScenarioBytes.h"
#include "document/ScenarioChecks.h"
#include "panels/AboutDialog.h"
#include "panels/NewScenarioDialog.h"
#include "panels/PropertiesDialog.h"

#include "base/AbortScope.h"
#include "base/CriticalError.h"
#include "base/ProgramVersion.h"
#include "document/ScenarioYears.h"
#include "map/ProvinceDatabase.h"
#include "data/EditorText.h"
#include "graphics/Display.h"
#include "base/DataPath.h"
#include "platform/Platform.h"
#include "world/Province.h"
#include "world/ProvinceIds.h"
#include "world/ProvinceTable.h"
#include "map/MapModeTable.h"
#include "map/MapPass.h"
#include "shell/EditorMap.h"
#include "shell/GoToPrompt.h"
#include "shell/InterfaceSize.h"
#include "shell/MapStatusText.h"
#include "script/DiagnosticLog.h"
#include "shell/ObjectJump.h"
#include "shell/OpeningBoxes.h"
#include "shell/Startup.h"
#include "shell/WindowPresentTarget.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace {

// Slept once at the head of each pass, which holds the loop to about 100 passes a second at most.
constexpr int kLoopSleepMilliseconds = 10;

struct CScrollKey {
    Key key;
    Key keypad;
    int dx; // 2: leave as it is
    int dy;
};
// Single directions leave the other axis alone, so keys combine: Left gives (-1, 0), and Up
// pressed while it is held gives (-1, -1). Home reaches the same pair at once.
const CScrollKey kScrollKeys[] = {
    {Key::Home, Key::Keypad7, -1, -1}, {Key::Up, Key::Keypad8, 2, -1},    {Key::PageUp, Key::Keypad9, 1, -1},
    {Key::Left, Key::Keypad4, -1, 2},  {Key::Right, Key::Keypad6, 1, 2},  {Key::End, Key::Keypad1, -1, 1},
    {Key::Down, Key::Keypad2, 2, 1},   {Key::PageDown, Key::Keypad3, 1, 1},
};

// Typing into one field or moving one slider is one step until some other
// input comes between; clicks and choices are a step each.
std::uint64_t MergeKey(int resourceId, int controlId, ControlNotification notification)
{
    if (notification != ControlNotification::EditChange && notification != ControlNotification::ReleasedCapture)
        return 0;
    // The resource id fills the upper 32 bits and the control id the lower, so 3 and 5 give
    // 0x300000005. The casts through 32 bits keep a negative control id from spreading its sign
    // over the upper half.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(resourceId)) << 32) |
           static_cast<std::uint32_t>(controlId);
}

// The scenario as a box names it: its file's name.
std::string ScenarioTitle(const std::string& scenario)
{
    return scenario.empty() ? std::string("the new scenario") : std::filesystem::path(scenario).filename().string();
}

// The file's own name, without its folder (either kind of slash).
std::string BaseName(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name chosen in a file dialog names a file from the current directory,
// never a data name: a new file's name must not be looked up under the data
// directory, which may itself be named from the current directory.
std::string ChosenPath(const std::string& name)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(name, error);
    return error ? name : absolute.lexically_normal().string();
}

bool SameFile(const std::string& a, const std::string& b)
{
    // This compares the files themselves, so two spellings of one path match. A failed comparison,
    // as with a missing file, sets the error and answers false instead of throwing.
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

std::string LocalTime(std::filesystem::file_time_type time)
{
    // The file clock may count from another epoch than the system clock, so the time is converted
    // before it becomes a time_t.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(time)));
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

std::vector<CMenuItemTemplate> InterfaceSizeItems()
{
    std::vector<CMenuItemTemplate> items;
    for (int i = 0; i < kInterfaceSizeCount; ++i)
        items.push_back({CEditorShell::CMD_INTERFACE_SIZE_FIRST + i, kInterfaceSizes[i].label, {}, true, true});
    return items;
}

// Follow the Tab, then every mode of the table; Ctrl and the id choose the
// first nine, Ctrl+0 following the tab.
std::vector<CMenuItemTemplate> MapModeItems()
{
    std::vector<CMenuItemTemplate> items{
        {CEditorShell::CMD_MAP_MODE_FOLLOW, "Follow the Tab", {"Ctrl+0"}, true, true, true}};
    // A mode's command is the follow command plus its id, and RunMenuCommand subtracts it again.
    // Ids above 9 get no shortcut, since Ctrl takes a single digit here.
    for (const CMapModeEntry& mode : MapModeTable()) {
        std::vector<std::string> shortcuts;
        if (mode.id <= 9)
            shortcuts.push_back("Ctrl+" + std::to_string(mode.id));
        items.push_back({CEditorShell::CMD_MAP_MODE_FOLLOW + mode.id, mode.name, shortcuts, true, true});
    }
    return items;
}

// A recent file as its menu entry: its number (the entry's key) and name,
// with its folder after it.
std::string RecentEntryText(std::size_t index, const std::string& path)
{
    // Index 0 and "/maps/war.scn" give "&1 war.scn   (/maps)".
    const std::filesystem::path file(path);
    return "&" + std::to_string(index + 1) + " " + file.filename().string() + "   (" +
           file.parent_path().string() + ")";
}

} // namespace

// The order of the popups matters: TranslateMenu addresses File as 0 and Help as 3. The
// constructor builds this layout before the start-up data is loaded, so the T_ keys and English
// words stand in until TranslateMenu runs. Items that need a scenario start disabled, and
// ShowDocumentState enables them.
std::vector<CMenuPopupTemplate> CEditorShell::MenuLayout()
{
    // The Edit menu is the editor's own: the game's text tables have no
    // words for it.
    return {
        {"T_FILE",
         {{CMD_NEW, "New", {"Ctrl+N"}},
          {CMD_OPEN, "Open", {"Ctrl+O"}},
          {CMD_RECENT, "Recent", {}, true, false, false, {{CMD_RECENT_EMPTY, "No recent scenarios", {}, false}}},
          {CMD_SAVE, "Save", {"Ctrl+S"}, false},
          {CMD_SAVE_AS, "Save As", {"Ctrl+Shift+S"}, false},
          {CMD_PROPERTIES, "Properties", {}, false},
          {CMD_EXIT, "Exit", {"Ctrl+Q"}}}},
        {"Edit",
         {{CMD_UNDO, "Undo", {"Ctrl+Z"}, false},
          {CMD_REDO, "Redo", {"Ctrl+Y", "Ctrl+Shift+Z"}, false},
          {CMD_GO_TO, "Go To...", {"Ctrl+F", "Ctrl+G"}, false}}},
        {"View",
         {{CMD_ZOOM_IN, "Zoom In", {"Ctrl++", "Ctrl+="}},
          {CMD_ZOOM_OUT, "Zoom Out", {"Ctrl+-"}},
          {CMD_MAP_MODE, "Map Mode", {}, true, false, false, MapModeItems()},
          {CMD_INTERFACE_SIZE, "Interface Size", {}, true, false, false, InterfaceSizeItems()},
          {CMD_PROBLEMS, "Problems", {"F8"}, true, true}}},
        {"T_HELP", {{CMD_ABOUT, "About..."}}},
    };
}

CEditorShell::CEditorShell() : window(this, MenuLayout()), sidePanel(window) {}

// Teardown runs against the order of Start. The global links are cut first, so that nothing
// destroyed below calls back into this object, and the map goes while its display still exists.
// After a failed start the map or display may be null, which this allows.
CEditorShell::~CEditorShell()
{
    SetCommandObserver(nullptr);
    SetMapLink(nullptr);
    game.Clear();
    map.reset();
    if (display) {
        CDisplay::ShutdownDisplay();
        display.reset();
    }
    ReleaseStartupData();
}

bool CEditorShell::Start(const std::function<std::unique_ptr<IEditorMap>()>& createMap)
{
    // The start-up data comes first because the title, the menu and the display's error box take
    // their words from EditorText. The links are set before the window and its tabs are made, so
    // pages can already call back while they are created.
    LoadStartupData();
    SetMapLink(this);
    SetCommandObserver(this);
    recentFiles = std::make_unique<CRecentFiles>(Platform().Settings());

    productTitle = ProductTitle();
    window.SetTitle(productTitle);
    Platform().CreateMainWindow(window);
    OnCreate(window);
    TranslateMenu();
    ShowRecentFiles();
    ShowInterfaceSize();

    presentTarget = std::make_unique<CWindowPresentTarget>(window);
    display = std::make_unique<CDisplay>(presentTarget.get());
    if (!CDisplay::SetDisplayMode(window.MapWidth(), window.MapHeight(), 16, true)) {
        CMessageBox box;
        box.text = EditorText("T_DIRECT_DRAW_FAILURE");
        box.caption = EditorText("T_CRITICAL_ERROR");
        Platform().MessageBox(box);
        return false;
    }
    // An empty function is treated like a map that failed to load. The main window is shown
    // further down, after this test.
    std::unique_ptr<IEditorMap> editorMap = createMap ? createMap() : nullptr;
    if (!editorMap) {
        CMessageBox box;
        box.text = "Failed to Initialize the Map";
        box.caption = "Critical error!";
        Platform().MessageBox(box);
        return false;
    }
    map = std::move(editorMap);
    // The view may have been given its size before the map was there.
    map->ResizeView(window.MapWidth(), window.MapHeight());
    Platform().ShowMainWindow(window);
    window.FocusMap();
    return true;
}

std::string CEditorShell::ProductTitle()
{
    char text[1024];
    std::snprintf(text, sizeof text, "%s 2 - %s %s", EditorText("T_TARNOWYN"), EditorText("T_SCENARIO_EDITOR"),
                  ProgramVersion());
    return text;
}

bool CEditorShell::IsUntitled() const
{
    // A new scenario is the template opened as a file, so it carries the template's name until it
    // is saved. Counting that name as none makes Save ask for another instead of writing over the
    // template.
    return !ScenarioLoaded() || game.FileName().empty() || game.FileName() == CGame::kTemplateName;
}

bool CEditorShell::RunPass()
{
    Platform().Sleep(kLoopSleepMilliseconds);
    // The answer is returned at the end rather than tested here, so the pass in which the quit
    // arrives still runs recovery and draws once more.
    const bool goOn = Platform().PumpEvents();
    if (ScenarioLoaded())
        recovery.Pass(history, game.FileName());
    if (map) {
        DrawMapLayers(*map);
        // The icons go over the finished map, before it is shown.
        if (const int country = sidePanel.UnitIconsCountry(); country != CPanelSelection::kNoCountry)
            map->DrawUnitIcons(country);
    }
    CDisplay::Present();
    if (map && (scrollX != 0 || scrollY != 0)) {
        // The number of steps due comes from the clock, so the scrolling speed does not depend on
        // how long a pass takes. With three steps due and (-1, 0) held, the view scrolls left
        // three times, which the next pass draws.
        for (int steps = scrollPace.Due(CKeyScrollPace::Clock::now()); steps > 0; --steps)
            map->ScrollView(scrollX, scrollY);
    }
    // The map may have moved under a cursor that stood still.
    ShowStatus();
    return goOn;
}

int CEditorShell::Run()
{
    while (RunPass()) {
    }
    return Platform().QuitCode();
}

void CEditorShell::OnCreate(CMainWindow& /*window*/)
{
    sidePanel.CreateTabs();
}

void CEditorShell::TranslateMenu()
{
    window.SetPopupText(0, EditorText("T_FILE"));
    window.SetPopupText(3, EditorText("T_HELP"));
    const struct {
        int command;
        const char* key;
    } items[] = {{CMD_NEW, "T_NEW"},   {CMD_OPEN, "T_OPEN"},          {CMD_SAVE, "T_SAVE"},
                 {CMD_SAVE_AS, "T_SAVE_AS"}, {CMD_PROPERTIES, "T_PROPERTIES"}, {CMD_EXIT, "T_EXIT"},
                 {CMD_ABOUT, "T_ABOUT"}};
    for (const auto& item : items)
        window.SetMenuItemText(item.command, EditorText(item.key));
}

void CEditorShell::OnKeyDown(Key key)
{
    if (key == Key::KeypadPlus || key == Key::KeypadMinus) {
        if (map)
            key == Key::KeypadPlus ? map->ZoomIn() : map->ZoomOut();
        return;
    }
    for (const CScrollKey& scroll : kScrollKeys) {
        if (key == scroll.key || key == scroll.keypad) {
            // The pace starts only from rest. Repeated key-downs of a held key, or a second
            // direction added while scrolling, must not restart it, or steps already under way
            // would be put off.
            if (scrollX == 0 && scrollY == 0)
                scrollPace.Start(CKeyScrollPace::Clock::now());
            if (scroll.dx != 2)
                scrollX = scroll.dx;
            if (scroll.dy != 2)
                scrollY = scroll.dy;
            return;
        }
    }
}

void CEditorShell::OnKeyUp(Key /*key*/)
{
    // The released key is not looked at: both axes stop, and a direction comes back with its next
    // key-down.
    scrollX = 0;
    scrollY = 0;
}

void CEditorShell::OnMouseDown(MouseButton button, int x, int y, bool ctrl)
{
    if (!map)
        return;
    // The click may show another province in the field being typed into.
    sidePanel.CommitPendingInput();
    // The right button acts only on the country tab's overview and units pages.
    if (button == MouseButton::Right && !sidePanel.TakesRightClicks())
        return;
    // Clicks are counted from the window's left edge, where the side panel lies, and map pixels
    // from the panel's right edge. Were the panel 200 wide, a click at 250 would be map pixel 50.
    // Hover and wheel positions are passed to the map as they come.
    const int mapX = x - CMainWindow::kPanelWidth;
    // The units page's right click moves a fleet and marks nothing.
    if (button == MouseButton::Left || !sidePanel.ShowsUnitsPage())
        map->PickProvince(mapX, y);
    const int province = map->ProvinceAtScreen(mapX, y);
    // The map takes the keyboard before the province is tested, so a click on a border still lets
    // the arrow keys scroll.
    window.FocusMap();
    if (province < 1 || province >= kProvinceCount)
        return; // no province: a click on a border
    if (button == MouseButton::Left)
        sidePanel.MapLeftClick(province, ctrl);
    else
        sidePanel.MapRightClick(province, ctrl);
    // Key 0 makes the click a step of its own; one that only selected something leaves the bytes
    // equal and adds none.
    RecordEdit(0);
}

void CEditorShell::OnMapResize(int width, int height)
{
    if (map)
        map->ResizeView(width, height);
}

void CEditorShell::OnMapHover(int x, int y)
{
    // The position is kept because RunPass shows the status again each pass. A negative coordinate
    // means that the pointer is off the map, and the status text is then empty.
    hoverX = x;
    hoverY = y;
    ShowStatus();
}

void CEditorShell::OnMapWheel(const CWheelInput& input)
{
    if (!map)
        return;
    const CMapWheelAction action = wheel.Take(input);
    if (action.zoomSteps != 0)
        map->ZoomAt(input.x, input.y, action.zoomSteps);
    if (action.panX != 0 || action.panY != 0)
        map->PanView(action.panX, action.panY);
    ShowStatus();
}

void CEditorShell::OnMapDrag(int dx, int dy)
{
    // The world follows the hand: the view moves the other way.
    if (map)
        map->PanView(-dx, -dy);
}

void CEditorShell::ShowStatus()
{
    if (!map)
        return;
    const bool overMap = hoverX >= 0 && hoverY >= 0;
    // The mode comes from the choice in force, not from the page's last request, so the text
    // describes the colours on the map.
    const CMapModeChoice::CShown shown = mapModeChoice.Shown();
    window.SetStatusText(overMap ? ProvinceStatusText(map->ProvinceAtScreen(hoverX, hoverY), shown.mode, shown.country)
                                 : std::string());
    window.SetZoomText(ZoomStatusText(map->ZoomLevel()));
}

bool CEditorShell::JumpTo(const CJumpTarget& target)
{
    // The field being typed into is finished first, as before any other input.
    sidePanel.CommitPendingInput();
    // The leading colons are needed: without them the lookup would stop at this method, which
    // takes one argument.
    return ::JumpTo(sidePanel, *this, target);
}

std::vector<std::string> CEditorShell::RecentFiles() const
{
    return recentFiles ? recentFiles->Files() : std::vector<std::string>{};
}

void CEditorShell::ShowRecentFiles()
{
    std::vector<CMenuItemTemplate> items;
    const std::vector<std::string> files = RecentFiles();
    // The command carries the file's place in the list, and OpenRecent reads it back as an index.
    // The submenu must therefore be rebuilt after every change to the list, as the callers do.
    for (std::size_t i = 0; i < files.size(); ++i)
        items.push_back({CMD_RECENT_FIRST + static_cast<int>(i), RecentEntryText(i, files[i])});
    if (items.empty())
        items.push_back({CMD_RECENT_EMPTY, "No recent scenarios", {}, false});
    window.SetSubmenu(CMD_RECENT, std::move(items));
}

void CEditorShell::ShowInterfaceSize()
{
    const int chosen = ChosenInterfaceSize(Platform().Settings());
    for (int i = 0; i < kInterfaceSizeCount; ++i)
        window.CheckMenuItem(CMD_INTERFACE_SIZE_FIRST + i, i == chosen);
}

void CEditorShell::ChooseInterfaceSizeFromMenu(int index)
{
    // Read before the new choice is stored; afterwards both would be equal, and the message about
    // the next start would not appear.
    const int before = ChosenInterfaceSize(Platform().Settings());
    ChooseInterfaceSize(Platform().Settings(), index);
    ShowInterfaceSize();
    if (index != before)
        InformationBox(std::string("The interface size ") + kInterfaceSizes[index].label +
                       " takes effect when the editor is started next.");
}

void CEditorShell::RememberFile(const std::string& path)
{
    if (!recentFiles || path.empty() || path == CGame::kTemplateName)
        return;
    recentFiles->Add(CGame::ResolveScenarioPath(path));
    ShowRecentFiles();
}

void CEditorShell::OpenRecent(std::size_t index)
{
    // The list is copied before the question about unsaved changes. Answering Save there can add a
    // file and reorder the list, but the index still has to mean the entry the user picked.
    const std::vector<std::string> files = RecentFiles();
    if (index >= files.size() || !MayLeaveDocument(Leaving::Open))
        return;
    const std::string path = files[index];
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        CMessageBox box;
        box.caption = "Open Recent";
        box.text = path + "\nThis scenario file is no longer there. It is taken off the Recent list.";
        box.buttons = BoxButtons::Ok;
        box.icon = BoxIcon::Warning;
        Platform().MessageBox(box);
        recentFiles->Remove(path);
        ShowRecentFiles();
        return;
    }
    OpenAndOffer(path, false);
}

void CEditorShell::OnTabChange(int index)
{
    sidePanel.CommitPendingInput();
    sidePanel.ShowTab(index);
}

CFileRequest CEditorShell::ScenarioFileRequest(bool save) const
{
    CFileRequest request;
    request.save = save;
    request.filterName = "Scenario Files (*.scn)";
    request.pattern = "*.scn";
    request.initialDirectory = ResolveDataPath("Scenarios\\");
    request.defaultExtension = "scn";
    return request;
}

void CEditorShell::EnableRecovery(const std::string& folder, std::chrono::milliseconds delay)
{
    recovery.Enable(folder, delay);
}

bool CEditorShell::OpenScenario(const std::string& path)
{
    return OpenAndOffer(path, true);
}

bool CEditorShell::OpenAndOffer(const std::string& path, bool flushEdits)
{
    if (!OpenDocument(path, flushEdits))
        return false;
    RememberFile(path);
    // The recovery is looked up under the name the game holds after opening. Whatever the user
    // answers to the offer, the open counts as done.
    if (const CRecoveryFolder* folder = recovery.Folder())
        OfferRecovery(folder->NewerThanScenario(CRecoveryFolder::ScenarioKey(game.FileName())));
    return true;
}

void CEditorShell::OpenFromMenu()
{
    if (!MayLeaveDocument(Leaving::Open))
        return;
    const std::optional<std::string> asked = Platform().AskFileName(ScenarioFileRequest(false));
    if (!asked || asked->empty())
        return;
    const std::optional<std::string> path = ChosenPath(*asked);
    // Said plainly here, not as a reading error with Abort, Retry and Ignore.
    std::error_code error;
    if (!std::filesystem::is_regular_file(*path, error)) {
        CMessageBox box;
        box.caption = "Open";
        box.text = *path + "\nThere is no scenario file of this name. Choose a file that exists.";
        box.buttons = BoxButtons::Ok;
        box.icon = BoxIcon::Warning;
        Platform().MessageBox(box);
        return;
    }
    OpenAndOffer(*path, false);
}

bool CEditorShell::OpenDocument(const std::string& name, bool flushEdits)
{
    // Callers that did not ask about unsaved edits pass true, so those edits are written to
    // recovery before they are replaced. The menu's paths pass false, because MayLeaveDocument has
    // already saved or dropped them.
    if (flushEdits && ScenarioLoaded())
        recovery.Flush(history, game.FileName());
    // Both are taken before the game reads the new file, since an aborted reading needs them to
    // put the old scenario back under its own name.
    const bool hadScenario = ScenarioLoaded();
    const std::string previousName = game.FileName();
    bool aborted = false;
    std::vector<CDiagnostic> read;
    {
        // A file that cannot be opened has changed nothing; Abort on any box
        // while it is read stops the reading and costs only this Open. Every
        // box is logged first, also those Ignore All no longer shows.
        const CAbortScope scope("Abort stops opening " + BaseName(name) +
                                (hadScenario ? " and keeps the scenario you had." : "."));
        const COpeningBoxes boxes(BaseName(name));
        const CDiagnosticLog log;
        if (!game.OpenScenario(name)) {
            Platform().MessageBox(COpeningBoxes::CannotOpen(name, hadScenario));
            return false;
        }
        // The result and the diagnostics are copied out before the block ends, because the abort
        // scope and the log end with it. Restoring the old scenario then runs outside the scope of
        // the aborted open.
        aborted = scope.Aborted();
        read = log.Diagnostics();
    }
    if (aborted) {
        KeepDocument(previousName, hadScenario);
        return false;
    }
    MarkMapDirty();
    sidePanel.SetScenarioLoaded(true);
    sidePanel.ResetPanels();
    recovery.Forget();
    // The history starts afresh, so Undo cannot lead from this scenario back into the one before.
    StartHistory();
    if (problems.Opened(read, name))
        ShowProblems(true);
    return true;
}

void CEditorShell::OpenAtStart(const std::string& scenario)
{
    // A scenario named at the start takes precedence, even if it then fails to open. Without a
    // name, the newest recovery of any scenario is offered.
    if (!scenario.empty())
        OpenScenario(scenario);
    else if (const CRecoveryFolder* folder = recovery.Folder())
        OfferRecovery(folder->Newest());
}

// The reading was aborted: the scenario comes back from the history, which
// the aborted open never touched, under its own name. Without one before,
// the editor goes back to no scenario: the world of the databases' defaults
// that it showed at start-up, with the pages disabled.
void CEditorShell::KeepDocument(const std::string& fileName, bool hadScenario)
{
    if (hadScenario) {
        RestoreDocument(history.Current());
    } else {
        game.Clear();
        ProvinceDatabase::Load();
        MarkMapDirty();
    }
    // The aborted open may have left its own name in the game. RestoreDocument has by then drawn
    // the title with that name, so it is drawn again after the name is put back.
    game.SetFileName(fileName);
    ShowDocumentState();
}

bool CEditorShell::SaveScenario(bool askName)
{
    if (!ScenarioLoaded())
        return false;
    std::string path = game.FileName();
    if (askName || IsUntitled()) {
        const std::optional<std::string> chosen = AskSaveName();
        if (!chosen)
            return false;
        path = *chosen;
    }
    // An edit no completion point saw would otherwise be marked saved unseen.
    RecordEdit(0);
    // A warning only: the scenario is saved as it is.
    CheckBeforeSave();
    problems.Refresh();
    // Kept because saving under a new name may change the game's name before it fails. Putting it
    // back leaves an untitled scenario untitled and a named one tied to its old file.
    const std::string previousName = game.FileName();
    bool saved = false;
    {
        // A failed save costs the save, never the session's unsaved work.
        const CAbortScope scope("Abort stops saving; the scenario stays open with its edits.");
        saved = game.Save(path);
    }
    if (!saved) {
        game.SetFileName(previousName);
        return false;
    }
    // The saved mark and the removal of the recovery wait for a save that succeeded; after a
    // failed one the edits still count as unsaved and stay recoverable.
    history.MarkSaved();
    recovery.Remove();
    RememberFile(path);
    ShowDocumentState();
    return true;
}

std::optional<std::string> CEditorShell::AskSaveName()
{
    CFileRequest request = ScenarioFileRequest(true);
    // A named scenario is proposed under its own folder and name. An untitled one gets the
    // Scenarios folder and no name, so the template's name is not suggested.
    if (!IsUntitled()) {
        const std::filesystem::path own(CGame::ResolveScenarioPath(game.FileName()));
        request.initialDirectory = own.parent_path().string();
        request.initialFileName = own.filename().string();
    }
    for (;;) {
        const std::optional<std::string> chosen = Platform().AskFileName(request);
        if (!chosen || chosen->empty())
            return std::nullopt;
        if (MayReplace(ChosenPath(*chosen)))
            return ChosenPath(*chosen);
    }
}

bool CEditorShell::MayReplace(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return true;
    // The scenario's own file needs no question. The untitled test must stay: a new scenario
    // carries the template's name, so without it the template would pass here as the scenario's
    // own file and be overwritten.
    if (!IsUntitled() && SameFile(path, CGame::ResolveScenarioPath(game.FileName())))
        return true;
    CMessageBox box;
    box.caption = "Save As";
    box.icon = BoxIcon::Warning;
    if (SameFile(path, CGame::ResolveScenarioPath(CGame::kTemplateName))) {
        box.text = BaseName(path) + " is the template of new scenarios and is never replaced.\nChoose another name.";
        box.buttons = BoxButtons::Ok;
        Platform().MessageBox(box);
        return false;
    }
    box.text = BaseName(path) + " already exists.\nDo you want to replace it?";
    box.buttons = BoxButtons::YesNo;
    box.defaultButton = 1; // No: replacing is the step to think about
    return Platform().MessageBox(box) == BoxAnswer::Yes;
}

void CEditorShell::NewScenario()
{
    if (!MayLeaveDocument(Leaving::New))
        return;
    // Set by the dialog's callback while the modal dialog runs. OpenDocument already started a
    // history, but from the bare template; starting it again afterwards puts the dialog's years
    // and flags into the first state, so Undo cannot remove them.
    bool opened = false;
    CNewScenarioDialog dialog(ReadScenarioYears(CGame::kTemplateName),
                              [this, &opened] { return opened = OpenDocument(CGame::kTemplateName, false); });
    Platform().RunModalDialog(CNewScenarioDialog::Layout(), &dialog);
    // The dialog sets its years and flags on the template after opening it.
    if (opened)
        StartHistory();
}

void CEditorShell::OnMenuCommand(int commandId)
{
    // The edit under way is a step of its own before the command acts: Save
    // writes it, Undo takes it back.
    sidePanel.CommitPendingInput();
    // While the count is above 0, CommandHandled records nothing, so the controls of a dialog
    // opened by the command do not each make a step. The pending input is committed before this,
    // while edits are still recorded. A count, unlike a flag, stays right if commands nest.
    ++menuCommands;
    RunMenuCommand(commandId);
    --menuCommands;
}

void CEditorShell::RunMenuCommand(int commandId)
{
    switch (commandId) {
    case CMD_OPEN:
        OpenFromMenu();
        return;
    case CMD_SAVE:
    case CMD_SAVE_AS:
        SaveScenario(commandId == CMD_SAVE_AS);
        return;
    case CMD_NEW:
        NewScenario();
        return;
    case CMD_PROPERTIES: {
        CPropertiesDialog dialog(sidePanel.ScenarioLoaded());
        Platform().RunModalDialog(CPropertiesDialog::Layout(), &dialog);
        // Everything changed in the dialog becomes one step, or none if the bytes are the same.
        RecordEdit(0);
        return;
    }
    case CMD_UNDO:
        Undo();
        return;
    case CMD_REDO:
        Redo();
        return;
    case CMD_GO_TO:
        if (const std::optional<CJumpTarget> target = AskGoToTarget())
            JumpTo(*target);
        return;
    case CMD_ABOUT: {
        CAboutDialog dialog;
        Platform().RunModalDialog(CAboutDialog::Layout(), &dialog);
        return;
    }
    case CMD_EXIT:
        // The loop ends as after the close button, so the window keeps its
        // place and the settings are written.
        if (MayLeaveDocument(Leaving::Close))
            Platform().PostQuit(0);
        return;
    case CMD_ZOOM_IN:
    case CMD_ZOOM_OUT:
        if (map)
            commandId == CMD_ZOOM_IN ? map->ZoomIn() : map->ZoomOut();
        return;
    case CMD_PROBLEMS:
        ShowProblems(!window.Problems().IsShown());
        return;
    default:
        break;
    }
    // These commands are ranges, so the distance from the first is the index: the third recent
    // file gives 2. For map modes, distance 0 follows the tab and any other distance is the mode's
    // id.
    if (commandId >= CMD_RECENT_FIRST && commandId < CMD_RECENT_FIRST + static_cast<int>(CRecentFiles::kCapacity))
        OpenRecent(static_cast<std::size_t>(commandId - CMD_RECENT_FIRST));
    else if (commandId >= CMD_INTERFACE_SIZE_FIRST && commandId < CMD_INTERFACE_SIZE_FIRST + kInterfaceSizeCount)
        ChooseInterfaceSizeFromMenu(commandId - CMD_INTERFACE_SIZE_FIRST);
    else if (commandId >= CMD_MAP_MODE_FOLLOW && commandId <= CMD_MAP_MODE_LAST) {
        mapModeChoice.Choose(commandId - CMD_MAP_MODE_FOLLOW);
        ShowMapMode();
    }
}

void CEditorShell::OnActivate(bool active)
{
    CDisplay::SetApplicationActive(active);
}

void CEditorShell::OnClose()
{
    sidePanel.CommitPendingInput();
    if (MayLeaveDocument(Leaving::Close))
        Platform().PostQuit(0);
}

void CEditorShell::CommandHandled(int resourceId, int controlId, ControlNotification notification)
{
    if (menuCommands == 0)
        RecordEdit(MergeKey(resourceId, controlId, notification));
}

void CEditorShell::RecordEdit(std::uint64_t mergeKey)
{
    if (!ScenarioLoaded())
        return;
    // Saved bytes are compared whole: an input that changed nothing makes no step.
    std::optional<std::string> bytes = WriteScenarioBytes();
    // Without bytes the scenario could not be written, and the history stays as it is. The same
    // nonzero key on successive inputs lets typing 1, 16, 164 into one field become a single step.
    if (bytes && history.Record(std::move(*bytes), mergeKey))
        ShowDocumentState();
}

void CEditorShell::StartHistory()
{
    history.Reset(WriteScenarioBytes().value_or(std::string()));
    ShowDocumentState();
}

void CEditorShell::Undo()
{
    // Undo moves the history's position and returns the bytes there. If they cannot be read back,
    // Redo moves the position forward again, so the history and the edited scenario do not drift
    // apart. The method below mirrors this.
    if (history.CanUndo() && !RestoreDocument(history.Undo()))
        history.Redo();
    problems.Refresh();
}

void CEditorShell::Redo()
{
    if (history.CanRedo() && !RestoreDocument(history.Redo()))
        history.Undo();
    problems.Refresh();
}

void CEditorShell::ShowProblems(bool shown)
{
    window.Problems().Show(shown);
    window.CheckMenuItem(CMD_PROBLEMS, shown);
}

// The bytes are read back as File > Open reads a file; the pages are made
// anew (they may point into the records just replaced) and show again what
// they showed. The map's view stays where it is.
bool CEditorShell::RestoreDocument(const std::string& bytes)
{
    // The view must be read before the pages are reset, or there would be nothing left to show
    // again.
    const CPanelView view = sidePanel.View();
    const CResult read = ReadScenarioBytes(game, bytes);
    if (!read) {
        CriticalError("%s", read.Message().c_str());
        return false;
    }
    MarkMapDirty();
    sidePanel.ResetPanels();
    sidePanel.RestoreView(view);
    ShowDocumentState();
    return true;
}

void CEditorShell::ShowDocumentState()
{
    const bool loaded = ScenarioLoaded();
    if (loaded) {
        const std::string name = IsUntitled() ? std::string(kUntitled) : BaseName(game.FileName());
        // An edited war.scn shows as "*war.scn - " and the product title. The brackets are needed
        // because + binds tighter than the choice.
        window.SetTitle((IsModified() ? "*" : "") + name + " - " + productTitle);
    } else {
        window.SetTitle(productTitle);
    }
    window.EnableMenuItem(CMD_UNDO, loaded && history.CanUndo());
    window.EnableMenuItem(CMD_REDO, loaded && history.CanRedo());
    for (int command : {CMD_SAVE, CMD_SAVE_AS, CMD_PROPERTIES, CMD_GO_TO})
        window.EnableMenuItem(command, loaded);
}

bool CEditorShell::MayLeaveDocument(Leaving leaving)
{
    if (!IsModified())
        return true;
    // Both arrays are indexed by the value of Leaving, so their order must follow that enum.
    static const char* const kBefore[] = {"closing", "opening another scenario", "starting a new scenario"};
    static const char* const kDiscard[] = {"closes without them", "drops them", "drops them"};
    const auto index = static_cast<std::size_t>(leaving);
    CMessageBox box;
    box.caption = "Unsaved changes";
    box.text = "Save the changes to " + ScenarioTitle(CRecoveryFolder::ScenarioKey(game.FileName())) + " before " +
               kBefore[index] + "?\nDiscard " + kDiscard[index] + ".";
    box.buttons = BoxButtons::SaveDiscardCancel;
    box.icon = BoxIcon::Warning;
    switch (Platform().MessageBox(box)) {
    case BoxAnswer::Save:
        // A failed save or a cancelled file name answers false here, so the caller stops and the
        // edits remain open.
        return SaveScenario(false);
    case BoxAnswer::Discard:
        // The recovery goes with the edits, so changes the user dropped are not offered again
        // later.
        recovery.Remove();
        return true;
    default:
        return false;
    }
}

void CEditorShell::OfferRecovery(const std::optional<CRecovery>& found)
{
    if (!found)
        return;
    CMessageBox box;
    box.caption = "Recover unsaved changes";
    box.text = "Changes to " + ScenarioTitle(found->scenario) + " that were never saved were kept on " +
               LocalTime(found->written) + ".\nRestore them?\n\nYes restores them, No deletes them, " +
               "Cancel keeps them for later.";
    box.buttons = BoxButtons::YesNoCancel;
    box.icon = BoxIcon::Question;
    const BoxAnswer answer = Platform().MessageBox(box);
    if (answer == BoxAnswer::Yes) {
        RestoreRecovery(*found);
    } else if (answer == BoxAnswer::No) {
        std::error_code error;
        // Deleting is silent if it fails, as the error is only collected; the file may then be
        // offered again.
        std::filesystem::remove(found->path, error);
    }
}

// On its scenario, the restored edits are one step that Undo takes back to
// the file; an untitled or lost scenario starts its history with them.
void CEditorShell::RestoreRecovery(const CRecovery& found)
{
    const auto onItsScenario = [&] {
        return ScenarioLoaded() && !found.scenario.empty() &&
               CRecoveryFolder::ScenarioKey(game.FileName()) == found.scenario;
    };
    std::error_code error;
    // The recovery's own scenario is opened first if it is not the current one and its file still
    // exists. The result is not used: the test is made again below, and a failed open leads to the
    // branch for a lost scenario.
    if (!onItsScenario() && !found.scenario.empty() && std::filesystem::is_regular_file(found.scenario, error))
        OpenDocument(found.scenario, true);
    const bool onFile = onItsScenario();
    const CResult read = ReadScenarioBytes(game, found.bytes);
    if (!read) {
        CriticalError("%s", read.Message().c_str());
        return;
    }
    if (onFile) {
        history.Record(found.bytes);
    } else {
        // A recovery without a scenario gets the template's name, which IsUntitled treats as no
        // name, so the first Save asks for one. A lost scenario keeps its old path.
        game.SetFileName(found.scenario.empty() ? CGame::kTemplateName : found.scenario);
        history.Reset(found.bytes, false);
    }
    // Needed here too, because the recovery may be restored with no scenario opened before it.
    sidePanel.SetScenarioLoaded(true);
    MarkMapDirty();
    sidePanel.ResetPanels();
    // The state is taken after the history has received the restored bytes, so the recovery is
    // tied to that entry.
    recovery.TakeOver(found.scenario, history.State());
    ShowDocumentState();
    problems.Refresh();
}

void CEditorShell::CentreView(int worldX, int worldY)
{
    // Start sets this object as the map link before the map exists, so a page can call without
    // one; the request is then dropped.
    if (map)
        map->CentreView(worldX, worldY);
}

void CEditorShell::SetMapMode(int countryId, int mode)
{
    // The page's request is noted even while the menu holds a fixed mode. What is shown is decided
    // by the choice, so the request may have no visible effect yet.
    mapModeChoice.PageAsks(countryId, mode);
    ShowMapMode();
}

void CEditorShell::ShowMapMode()
{
    const CMapModeChoice::CShown shown = mapModeChoice.Shown();
    if (map)
        map->SetMapMode(shown.country, shown.mode);
    // The marks follow the user's choice, not the mode shown: while the map follows the tab, the
    // follow entry is checked and not the mode the tab asked for.
    window.CheckMenuItem(CMD_MAP_MODE_FOLLOW, mapModeChoice.Choice() == CMapModeChoice::kFollowTheTab);
    for (const CMapModeEntry& mode : MapModeTable())
        window.CheckMenuItem(CMD_MAP_MODE_FOLLOW + mode.id, mapModeChoice.Choice() == mode.id);
}

void CEditorShell::MarkMapDirty()
{
    // Nothing is lost without a map, since the resize in Start makes the first pass redraw
    // everything.
    if (map)
        map->MarkMapDirty();
}

void CEditorShell::FocusMap()
{
    window.FocusMap();
}

void CEditorShell::SelectProvince(int provinceId)
{
    if (map)
        map->SelectProvince(provinceId);
}

void CEditorShell::ProvinceChanged(int provinceId)
{
    // Repaints one province in the current mode, so an edit to a single province need not mark the
    // whole map.
    if (map)
        map->ProvinceChanged(provinceId);
}
