#include "shell/EditorShell.h"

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

} // namespace

std::vector<CMenuPopupTemplate> CEditorShell::MenuLayout()
{
    return {
        {"T_FILE",
         {{CMD_NEW, "New"}, {CMD_OPEN, "Open"}, {CMD_SAVE, "Save"}, {CMD_SAVE_AS, "Save As"},
          {CMD_PROPERTIES, "Properties"}, {CMD_EXIT, "Exit"}}},
        {"T_HELP", {{CMD_ABOUT, "About..."}}},
    };
}

CEditorShell::CEditorShell() : window(this, MenuLayout()), sidePanel(window) {}

CEditorShell::~CEditorShell()
{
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

    char title[1024];
    std::snprintf(title, sizeof title, "%s 2 - %s %s", EditorText("T_TARNOWYN"), EditorText("T_SCENARIO_EDITOR"),
                  kVersion);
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
    window.SetPopupText(1, EditorText("T_HELP"));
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
}

void CEditorShell::OnTabChange(int index)
{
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

bool CEditorShell::OpenScenario(const std::string& path)
{
    // A file that cannot be opened has changed nothing.
    const CResult opened = game.OpenScenario(path);
    if (!opened) {
        CriticalError("%s", opened.Message().c_str());
        return false;
    }
    MarkMapDirty();
    sidePanel.SetScenarioLoaded(true);
    sidePanel.ResetPanels();
    return true;
}

void CEditorShell::SaveScenario()
{
    if (!sidePanel.ScenarioLoaded())
        return;
    const std::string path = AskScenarioFile(true);
    if (path.empty())
        return;
    game.SetFileName(path);
    // A warning only: the scenario is saved as it is.
    CheckBeforeSave();
    game.SaveCurrent();
}

void CEditorShell::OnMenuCommand(int commandId)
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
    case CMD_NEW: {
        CNewScenarioDialog dialog([this] { return OpenScenario(CGame::kTemplateName); });
        Platform().RunModalDialog(CNewScenarioDialog::Layout(), &dialog);
        return;
    }
    case CMD_PROPERTIES: {
        CPropertiesDialog dialog(sidePanel.ScenarioLoaded());
        Platform().RunModalDialog(CPropertiesDialog::Layout(), &dialog);
        return;
    }
    case CMD_ABOUT: {
        CAboutDialog dialog;
        Platform().RunModalDialog(CAboutDialog::Layout(), &dialog);
        return;
    }
    case CMD_EXIT:
        Platform().ExitProcess(0);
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
    Platform().PostQuit(0);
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
