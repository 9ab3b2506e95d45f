#include "shell/EditorShell.h"

#include "document/RecoveryFolder.h"
#include "document/ScenarioBytes.h"
#include "document/ScenarioChecks.h"
#include "panels/AboutDialog.h"
#include "panels/NewScenarioDialog.h"
#include "panels/PropertiesDialog.h"

#include "base/CriticalError.h"
#include "data/EditorText.h"
#include "graphics/Display.h"
#include "base/DataPath.h"
#include "platform/Platform.h"
#include "world/Province.h"
#include "world/ProvinceIds.h"
#include "world/ProvinceTable.h"
#include "map/MapPass.h"
#include "shell/EditorMap.h"
#include "shell/Startup.h"
#include "shell/WindowPresentTarget.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace {

constexpr int kLoopSleepMilliseconds = 10;

struct CScrollKey {
    Key key;
    Key keypad;
    int dx; // 2: leave as it is
    int dy;
};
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
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(resourceId)) << 32) |
           static_cast<std::uint32_t>(controlId);
}

// The scenario as a box names it: its file's name.
std::string ScenarioTitle(const std::string& scenario)
{
    return scenario.empty() ? std::string("the new scenario") : std::filesystem::path(scenario).filename().string();
}

std::string LocalTime(std::filesystem::file_time_type time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(time)));
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

} // namespace

std::vector<CMenuPopupTemplate> CEditorShell::MenuLayout()
{
    // The Edit menu is the editor's own: the game's text tables have no
    // words for it.
    return {
        {"T_FILE",
         {{CMD_NEW, "New"}, {CMD_OPEN, "Open"}, {CMD_SAVE, "Save"}, {CMD_SAVE_AS, "Save As"},
          {CMD_PROPERTIES, "Properties"}, {CMD_EXIT, "Exit"}}},
        {"Edit",
         {{CMD_UNDO, "Undo", {"Ctrl+Z"}, false}, {CMD_REDO, "Redo", {"Ctrl+Y", "Ctrl+Shift+Z"}, false}}},
        {"T_HELP", {{CMD_ABOUT, "About..."}}},
    };
}

CEditorShell::CEditorShell() : window(this, MenuLayout()), sidePanel(window) {}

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
    LoadStartupData();
    SetMapLink(this);
    SetCommandObserver(this);

    char text[1024];
    std::snprintf(text, sizeof text, "%s 2 - %s %s", EditorText("T_TARNOWYN"), EditorText("T_SCENARIO_EDITOR"),
                  kVersion);
    title = text;
    window.SetTitle(title);
    Platform().CreateMainWindow(window);
    OnCreate(window);
    TranslateMenu();

    presentTarget = std::make_unique<CWindowPresentTarget>(window);
    display = std::make_unique<CDisplay>(presentTarget.get());
    if (!CDisplay::SetDisplayMode(CMainWindow::kMapWidth, CMainWindow::kMapHeight, 16, true)) {
        CMessageBox box;
        box.text = EditorText("T_DIRECT_DRAW_FAILURE");
        box.caption = EditorText("T_CRITICAL_ERROR");
        Platform().MessageBox(box);
        return false;
    }
    std::unique_ptr<IEditorMap> editorMap = createMap ? createMap() : nullptr;
    if (!editorMap) {
        CMessageBox box;
        box.text = "Failed to Initialize the Map";
        box.caption = "Critical error!";
        Platform().MessageBox(box);
        return false;
    }
    map = std::move(editorMap);
    Platform().ShowMainWindow(window);
    window.FocusMap();
    return true;
}

bool CEditorShell::RunPass()
{
    Platform().Sleep(kLoopSleepMilliseconds);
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
    if (map && (scrollX != 0 || scrollY != 0))
        map->ScrollView(scrollX, scrollY);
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
    window.SetPopupText(2, EditorText("T_HELP"));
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
    const int mapX = x - CMainWindow::kPanelWidth;
    // The units page's right click moves a fleet and marks nothing.
    if (button == MouseButton::Left || !sidePanel.ShowsUnitsPage())
        map->PickProvince(mapX, y);
    const int province = map->ProvinceAtScreen(mapX, y);
    window.FocusMap();
    if (province < 1 || province >= kProvinceCount)
        return; // no province: a click on a border
    if (button == MouseButton::Left)
        sidePanel.MapLeftClick(province, ctrl);
    else
        sidePanel.MapRightClick(province, ctrl);
    RecordEdit(0);
}

void CEditorShell::OnTabChange(int index)
{
    sidePanel.CommitPendingInput();
    sidePanel.ShowTab(index);
}

std::string CEditorShell::AskScenarioFile(bool save)
{
    CFileRequest request;
    request.save = save;
    request.filterName = "Scenario Files (*.scn)";
    request.pattern = "*.scn";
    request.initialDirectory = ResolveDataPath("Scenarios\\");
    request.defaultExtension = "scn";
    return Platform().AskFileName(request).value_or(std::string());
}

void CEditorShell::EnableRecovery(const std::string& folder, std::chrono::milliseconds delay)
{
    recovery.Enable(folder, delay);
}

bool CEditorShell::OpenScenario(const std::string& path)
{
    if (!OpenDocument(path))
        return false;
    if (const CRecoveryFolder* folder = recovery.Folder())
        OfferRecovery(folder->NewerThanScenario(CRecoveryFolder::ScenarioKey(game.FileName())));
    return true;
}

bool CEditorShell::OpenDocument(const std::string& name)
{
    // The edits of the document being replaced stay in its recovery file.
    if (ScenarioLoaded())
        recovery.Flush(history, game.FileName());
    // A file that cannot be opened has changed nothing.
    const CResult opened = game.OpenScenario(name);
    if (!opened) {
        CriticalError("%s", opened.Message().c_str());
        return false;
    }
    MarkMapDirty();
    sidePanel.SetScenarioLoaded(true);
    sidePanel.ResetPanels();
    recovery.Forget();
    StartHistory();
    return true;
}

void CEditorShell::OpenAtStart(const std::string& scenario)
{
    if (!scenario.empty())
        OpenScenario(scenario);
    else if (const CRecoveryFolder* folder = recovery.Folder())
        OfferRecovery(folder->Newest());
}

bool CEditorShell::SaveScenario()
{
    if (!sidePanel.ScenarioLoaded())
        return false;
    const std::string path = AskScenarioFile(true);
    if (path.empty())
        return false;
    // An edit no completion point saw would otherwise be marked saved unseen.
    RecordEdit(0);
    game.SetFileName(path);
    // A warning only: the scenario is saved as it is.
    CheckBeforeSave();
    if (!game.SaveCurrent())
        return false;
    history.MarkSaved();
    recovery.Remove();
    ShowDocumentState();
    return true;
}

void CEditorShell::NewScenario()
{
    bool opened = false;
    CNewScenarioDialog dialog([this, &opened] { return opened = OpenDocument(CGame::kTemplateName); });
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
    ++menuCommands;
    RunMenuCommand(commandId);
    --menuCommands;
}

void CEditorShell::RunMenuCommand(int commandId)
{
    switch (commandId) {
    case CMD_OPEN: {
        const std::string path = AskScenarioFile(false);
        if (!path.empty())
            OpenScenario(path);
        return;
    }
    case CMD_SAVE:
    case CMD_SAVE_AS:
        SaveScenario();
        return;
    case CMD_NEW:
        NewScenario();
        return;
    case CMD_PROPERTIES: {
        CPropertiesDialog dialog(sidePanel.ScenarioLoaded());
        Platform().RunModalDialog(CPropertiesDialog::Layout(), &dialog);
        RecordEdit(0);
        return;
    }
    case CMD_UNDO:
        Undo();
        return;
    case CMD_REDO:
        Redo();
        return;
    case CMD_ABOUT: {
        CAboutDialog dialog;
        Platform().RunModalDialog(CAboutDialog::Layout(), &dialog);
        return;
    }
    case CMD_EXIT:
        if (MayClose())
            Platform().ExitProcess(0);
        return;
    default:
        return;
    }
}

void CEditorShell::OnActivate(bool active)
{
    CDisplay::SetApplicationActive(active);
}

void CEditorShell::OnClose()
{
    sidePanel.CommitPendingInput();
    if (MayClose())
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
    if (history.CanUndo() && !RestoreDocument(history.Undo()))
        history.Redo();
}

void CEditorShell::Redo()
{
    if (history.CanRedo() && !RestoreDocument(history.Redo()))
        history.Undo();
}

// The bytes are read back as File > Open reads a file; the pages are made
// anew (they may point into the records just replaced) and show again what
// they showed. The map's view stays where it is.
bool CEditorShell::RestoreDocument(const std::string& bytes)
{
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
    window.SetTitle(IsModified() ? "*" + title : title);
    window.EnableMenuItem(CMD_UNDO, ScenarioLoaded() && history.CanUndo());
    window.EnableMenuItem(CMD_REDO, ScenarioLoaded() && history.CanRedo());
}

bool CEditorShell::MayClose()
{
    if (!IsModified())
        return true;
    CMessageBox box;
    box.caption = "Unsaved changes";
    box.text = "Save the changes to " + ScenarioTitle(CRecoveryFolder::ScenarioKey(game.FileName())) +
               " before closing?\nDiscard closes without them.";
    box.buttons = BoxButtons::SaveDiscardCancel;
    box.icon = BoxIcon::Warning;
    switch (Platform().MessageBox(box)) {
    case BoxAnswer::Save:
        return SaveScenario();
    case BoxAnswer::Discard:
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
    if (!onItsScenario() && !found.scenario.empty() && std::filesystem::is_regular_file(found.scenario, error))
        OpenDocument(found.scenario);
    const bool onFile = onItsScenario();
    const CResult read = ReadScenarioBytes(game, found.bytes);
    if (!read) {
        CriticalError("%s", read.Message().c_str());
        return;
    }
    if (onFile) {
        history.Record(found.bytes);
    } else {
        game.SetFileName(found.scenario.empty() ? CGame::kTemplateName : found.scenario);
        history.Reset(found.bytes, false);
    }
    sidePanel.SetScenarioLoaded(true);
    MarkMapDirty();
    sidePanel.ResetPanels();
    recovery.TakeOver(found.scenario, history.State());
    ShowDocumentState();
}

void CEditorShell::CentreView(int worldX, int worldY)
{
    if (map)
        map->CentreView(worldX, worldY);
}

void CEditorShell::SetMapMode(int countryId, int mode)
{
    if (map)
        map->SetMapMode(countryId, mode);
}

void CEditorShell::MarkMapDirty()
{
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
    if (map)
        map->ProvinceChanged(provinceId);
}
