/*
 * Keeps the tab pages and the selection they share, and routes tab changes and map clicks to the
 * panel behind the current page. Pages are made on demand by CreatePage, each with a panel object
 * as its handler; the country and diplomacy panels are made along with their pages, while the
 * trade and province panels live as long as the side panel. ResetPanels throws the pages away and
 * starts again at diplomacy, and RestoreView, run after it, brings back a state that View captured
 * earlier. Map clicks store the selected province first and then tell the page that shows it.
 */
#include "panels/SidePanel.h"

#include "base/AsciiCase.h"
#include "data/EditorText.h"
#include "panels/MapLink.h"
#include "platform/Dialog.h"
#include "platform/MainWindow.h"
#include "platform/Platform.h"
#include "world/CountryTable.h"
#include "world/Province.h"
#include "world/ProvinceIds.h"
#include "world/ProvinceTable.h"

#include <string>

namespace {

// Indexed by the Tab values, so the order must match that enum.
const char* const kTabTitleKeys[CSidePanel::kTabCount] = {"T_ALLIANCES", "T_COTS", "T_COUNTRIES", "T_PROVINCES"};

constexpr int kProvinceMapMode = 1;

} // namespace

CSidePanel::CSidePanel(CMainWindow& mainWindow) : window(mainWindow) {}

CSidePanel::~CSidePanel()
{
    // The pages hold plain pointers to their handlers, and members declared after the pages are
    // destroyed before them; clearing the pages here keeps the trade, province and diplomacy
    // panels alive until their dialogs are gone.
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
    // Leaving an existing page alone also protects its handler: the cases below replace the panel
    // object, which must not happen while a dialog still points to it.
    if (pages[tab])
        return;
    switch (tab) {
    case TAB_DIPLOMACY:
        diplomacyPanel = std::make_unique<CDiplomacyPanel>();
        pages[tab] = Platform().CreateDialog(CDiplomacyPanel::Layout(), nullptr, diplomacyPanel.get());
        break;
    case TAB_TRADE:
        pages[tab] = Platform().CreateDialog(CCotPanel::Layout(), nullptr, &cotPanel);
        break;
    case TAB_COUNTRIES:
        countryPanel = std::make_unique<CCountryPanel>(selection, scenarioLoaded);
        pages[tab] = Platform().CreateDialog(CCountryPanel::Layout(), nullptr, countryPanel.get());
        break;
    default:
        pages[tab] = Platform().CreateDialog(CProvincePanel::Layout(), nullptr, &provincePanel);
        break;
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
    // The country panel's sub-pages go before the panel holding them.
    countryPanel.reset();
    // The diplomacy panel stays until CreatePage replaces it, by which time its old page is gone.
    for (auto& page : pages)
        page.reset();
}

void CSidePanel::CommitPendingInput()
{
    for (const auto& page : pages) {
        if (page)
            page->CommitPendingInput();
    }
}

void CSidePanel::ShowTab(int tab)
{
    // Choosing the current tab again does nothing, so callers that need a page rebuilt or
    // refreshed cannot rely on this method.
    if (tab < 0 || tab >= kTabCount || tab == currentTab)
        return;
    if (CDialog* current = CurrentPage())
        current->Show(false);
    CreatePage(tab);
    pages[tab]->Show(true);
    currentTab = tab;

    // The country tab brings its own map mode and country; the other tabs go back to the province
    // mode with no country.
    if (tab == TAB_COUNTRIES)
        MapLink().SetMapMode(selection.country, selection.countryMapMode);
    else
        MapLink().SetMapMode(0, kProvinceMapMode);
    MapLink().MarkMapDirty();

    if (scenarioLoaded) {
        // A page first made before a scenario was open had its controls disabled, so they are
        // enabled when it is shown again.
        EnablePanelControls();
        if (tab == TAB_TRADE)
            cotPanel.Reshow(*pages[tab]);
        if (tab == TAB_DIPLOMACY)
            diplomacyPanel->Refresh(*pages[tab]);
        // A page shown for the first time shows the province chosen elsewhere too.
        if (tab == TAB_PROVINCES && SelectedProvince() >= 0)
            provincePanel.ShowProvince(*pages[tab], SelectedProvince());
    }
}

void CSidePanel::ResetPanels()
{
    selection.Reset();
    // The trade panel outlives its page, so the centre it remembers has to be cleared by hand.
    cotPanel.Remember(0);
    DestroyPages();
    window.SelectTab(TAB_DIPLOMACY);
    CreatePage(TAB_DIPLOMACY);
    pages[TAB_DIPLOMACY]->Show(true);
    // Set directly because ShowTab would return early if diplomacy was already the current tab,
    // leaving the new page hidden.
    currentTab = TAB_DIPLOMACY;
    MapLink().SetMapMode(0, kProvinceMapMode);
    MapLink().MarkMapDirty();
    EnablePanelControls();
    diplomacyPanel->Refresh(*pages[TAB_DIPLOMACY]);
}

CPanelView CSidePanel::View() const
{
    CPanelView view;
    view.tab = currentTab;
    view.selection = selection;
    // The country panel does not exist until its tab is first shown; the overview page stands in
    // for it.
    view.countrySubPage = countryPanel ? countryPanel->CurrentSubPage() : CCountryPanel::PAGE_OVERVIEW;
    view.treatyKind = diplomacyPanel ? diplomacyPanel->TreatyKind() : CDiplomacyPanel::KIND_NONE;
    view.treaty = diplomacyPanel ? diplomacyPanel->ShownIdentifier() : CIdentifier();
    view.centre = cotPanel.ShownCentre();
    if (countryPanel)
        countryPanel->KeepPlace(view);
    return view;
}

void CSidePanel::RestoreView(const CPanelView& view)
{
    // The selection is restored before ShowTab, which passes the country and its map mode on to
    // the map.
    selection.countryMapMode = view.selection.countryMapMode;
    selection.country = CountryExists(view.selection.country) ? view.selection.country : CPanelSelection::kNoCountry;
    provincePanel.Select(view.selection.province);
    cotPanel.Remember(view.centre);
    window.SelectTab(view.tab);
    ShowTab(view.tab);
    // ShowTab has created the country panel by now, so its sub-page, country and place can be set,
    // in that order.
    if (currentTab == TAB_COUNTRIES && countryPanel) {
        countryPanel->ShowSubPage(view.countrySubPage);
        countryPanel->ShowSelectedCountry();
        countryPanel->ShowPlace(view);
    }
    // Restored whichever tab is current, since ResetPanels has already made the diplomacy page;
    // the kind is chosen before the treaty is looked up by its identifier.
    if (view.treatyKind != CDiplomacyPanel::KIND_NONE && diplomacyPanel) {
        diplomacyPanel->ShowKind(*pages[TAB_DIPLOMACY], view.treatyKind);
        diplomacyPanel->ShowIdentified(*pages[TAB_DIPLOMACY], view.treaty);
    }
    if (currentTab == TAB_PROVINCES && SelectedProvince() >= 0)
        provincePanel.ShowProvince(*pages[TAB_PROVINCES], SelectedProvince());
    if (SelectedProvince() >= 1)
        MapLink().SelectProvince(SelectedProvince());
}

void CSidePanel::EnablePanelControls()
{
    if (currentTab == TAB_COUNTRIES && countryPanel)
        countryPanel->EnableControls();
    else if (CDialog* page = CurrentPage())
        page->EnableAllDescendants();
}

void CSidePanel::MapLeftClick(int provinceId, bool ctrl)
{
    const CProvince* province = provinceId >= 1 ? GetProvince(provinceId) : nullptr;
    if (province == nullptr)
        return; // a border, or outside the map
    if (ShowsUnitsPage()) {
        countryPanel->OnMapLeftClick(provinceId, ctrl); // moves the army; selects nothing
        return;
    }
    const bool land = province->terrain < kFirstWaterTerrain;
    // Stored before any panel is told, because the panels share this selection. On the diplomacy
    // and trade tabs nothing more happens, and ShowTab shows the province once its tab is opened.
    if (land)
        selection.province = provinceId;
    // Water clicks are passed on to the country panel too, though they leave the selected province
    // unchanged.
    if (currentTab == TAB_COUNTRIES && countryPanel)
        countryPanel->OnMapLeftClick(provinceId, ctrl);
    else if (currentTab == TAB_PROVINCES && land && pages[TAB_PROVINCES])
        provincePanel.ShowProvince(*pages[TAB_PROVINCES], provinceId);
}

bool CSidePanel::ShowsUnitsPage() const
{
    return currentTab == TAB_COUNTRIES && countryPanel && countryPanel->ShowsUnits();
}

int CSidePanel::UnitIconsCountry() const
{
    return ShowsUnitsPage() ? selection.country : CPanelSelection::kNoCountry;
}

bool CSidePanel::TakesRightClicks() const
{
    return currentTab == TAB_COUNTRIES && countryPanel && (countryPanel->ShowsOverview() || countryPanel->ShowsUnits());
}

void CSidePanel::MapRightClick(int provinceId, bool ctrl)
{
    const CProvince* province = provinceId >= 1 ? GetProvince(provinceId) : nullptr;
    // TakesRightClicks also guarantees that the country panel exists, which the call at the end
    // depends on.
    if (!TakesRightClicks() || province == nullptr)
        return;
    // On the units page a right click leaves the selected province as it was; on the overview page
    // a click on land changes it.
    if (province->terrain < kFirstWaterTerrain && !ShowsUnitsPage())
        selection.province = provinceId;
    countryPanel->OnMapRightClick(provinceId, ctrl);
}
