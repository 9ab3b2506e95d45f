#include "panels/SidePanel.h"

#include "base/AsciiCase.h"
#include "data/EditorText.h"
#include "panels/MapLink.h"
#include "platform/Dialog.h"
#include "platform/MainWindow.h"
#include "platform/Platform.h"

#include <string>

namespace {

const int kPageResources[CSidePanel::kTabCount] = {112, 113, 101, 102};
const char* const kTabTitleKeys[CSidePanel::kTabCount] = {"T_ALLIANCES", "T_COTS", "T_COUNTRIES", "T_PROVINCES"};

constexpr int kProvinceMapMode = 1;
constexpr int kDefaultCountryMapMode = 4;

// The pages of diplomacy and countries are not part of the program yet:
// their tabs show a page with the tab's title only.
class CTitleOnlyPage : public IDialogHandler {
public:
    explicit CTitleOnlyPage(int tab) : titleKey(kTabTitleKeys[tab]) {}
    void OnInit(CDialog& dialog) override
    {
        dialog.SetItemText(kTitleId, AsciiUpper(EditorText(titleKey)));
    }
    void OnCommand(CDialog&, int, ControlNotification) override {}

    static CDialogTemplate Layout(int tab)
    {
        CDialogTemplate layout;
        layout.resourceId = kPageResources[tab];
        layout.width = 182;
        layout.height = 500;
        layout.controls.push_back({kTitleId, ControlKind::Static, 4, 4, 174, 18, "", ComboOrder::Unsorted, 0});
        return layout;
    }

private:
    static constexpr int kTitleId = 1000;
    const char* titleKey;
};

} // namespace

CSidePanel::CSidePanel(CMainWindow& mainWindow) : window(mainWindow) {}

CSidePanel::~CSidePanel()
{
    DestroyPages();
}

CDialog* CSidePanel::CurrentPage() const
{
    return Page(currentTab);
}

void CSidePanel::CreateTabs()
{
    for (const char* key : kTabTitleKeys)
        window.InsertTab(EditorText(key));
    CreatePage(TAB_DIPLOMACY);
    currentTab = TAB_DIPLOMACY;
    window.SelectTab(TAB_DIPLOMACY);
    pages[TAB_DIPLOMACY]->Show(true);
}

void CSidePanel::CreatePage(int tab)
{
    if (pages[tab])
        return;
    if (tab == TAB_PROVINCES) {
        pages[tab] = Platform().CreateDialog(CProvincePanel::Layout(), nullptr, &provincePanel);
    } else if (tab == TAB_TRADE) {
        pages[tab] = Platform().CreateDialog(CCotPanel::Layout(), nullptr, &cotPanel);
    } else {
        placeholders[tab] = std::make_unique<CTitleOnlyPage>(tab);
        pages[tab] = Platform().CreateDialog(CTitleOnlyPage::Layout(tab), nullptr, placeholders[tab].get());
    }
    // Nothing can be edited before a scenario is open.
    if (!scenarioLoaded) {
        pages[tab]->ForEachDescendant([](CDialog& owner, CControl* control) {
            if (control != nullptr)
                owner.EnableItem(control->Id(), false);
        });
    }
}

void CSidePanel::DestroyPages()
{
    for (int tab = 0; tab < kTabCount; ++tab) {
        pages[tab].reset();
        placeholders[tab].reset();
    }
}

void CSidePanel::ShowTab(int tab)
{
    if (tab < 0 || tab >= kTabCount || tab == currentTab)
        return;
    if (CDialog* current = CurrentPage())
        current->Show(false);
    const bool existed = pages[tab] != nullptr;
    CreatePage(tab);
    pages[tab]->Show(true);
    currentTab = tab;

    if (tab == TAB_COUNTRIES)
        MapLink().SetMapMode(selectedCountry, countryMapMode);
    else
        MapLink().SetMapMode(0, kProvinceMapMode);
    MapLink().MarkMapDirty();

    if (scenarioLoaded) {
        EnablePanelControls();
        if (tab == TAB_TRADE)
            cotPanel.Refresh(*pages[tab]);
        if (tab == TAB_PROVINCES && existed && SelectedProvince() >= 0)
            provincePanel.ShowProvince(*pages[tab], SelectedProvince());
    }
}

void CSidePanel::ResetPanels()
{
    selectedCountry = 0;
    countryMapMode = kDefaultCountryMapMode;
    provincePanel = CProvincePanel();
    DestroyPages();
    window.SelectTab(TAB_DIPLOMACY);
    CreatePage(TAB_DIPLOMACY);
    pages[TAB_DIPLOMACY]->Show(true);
    currentTab = TAB_DIPLOMACY;
    MapLink().SetMapMode(0, kProvinceMapMode);
    MapLink().MarkMapDirty();
    EnablePanelControls();
}

void CSidePanel::EnablePanelControls()
{
    if (CDialog* page = CurrentPage())
        page->EnableAllDescendants();
}

void CSidePanel::ProvincePicked(int provinceId)
{
    if (currentTab == TAB_PROVINCES && pages[TAB_PROVINCES])
        provincePanel.ShowProvince(*pages[TAB_PROVINCES], provinceId);
    else
        provincePanel.Select(provinceId);
}
