#pragma once

#include "panels/CountryPanel.h"
#include "panels/PanelSelection.h"
#include "panels/PanelView.h"
#include "panels/CotPanel.h"
#include "panels/DiplomacyPanel.h"
#include "panels/ProvincePanel.h"

#include <memory>

class CDialog;
class CMainWindow;

// The side panel: one page per tab, created the first time its tab is shown
// and destroyed by the reset after every New and Open, plus the selection
// the pages share (one selected province, wherever it was chosen, and the
// country the country tab edits). Tab 0 holds diplomacy, 1 the centres of
// trade, 2 the countries (with their sub-pages) and 3 the provinces.
class CSidePanel {
public:
    enum Tab : int { TAB_DIPLOMACY = 0, TAB_TRADE = 1, TAB_COUNTRIES = 2, TAB_PROVINCES = 3, kTabCount = 4 };

    explicit CSidePanel(CMainWindow& window);
    ~CSidePanel();

    // Creates the tabs' first page (diplomacy) and shows it.
    void CreateTabs();
    // Shows a tab's page when it is not the current one already.
    void ShowTab(int tab);
    // After every New and Open: selections back to none, the pages rebuilt,
    // diplomacy shown with every control enabled.
    void ResetPanels();
    // Enables every control of the current page (and its sub-pages).
    void EnablePanelControls();
    // Commits what the user typed or browsed to on any page and has not
    // finished yet, before something outside the pages acts on the scenario
    // (a menu command, a map click, another tab).
    void CommitPendingInput();

    // What the panel shows now, and the same shown again after ResetPanels
    // (a country the scenario no longer holds is chosen no more). Nothing
    // moves the map's view.
    CPanelView View() const;
    void RestoreView(const CPanelView& view);

    // Clicks on the map (province -1 or an id outside the map for a click
    // on no province). A left click on land makes the province the selected
    // one and shows it on the page shown; the country tab's overview page
    // also takes Ctrl clicks on water and right clicks.
    void MapLeftClick(int provinceId, bool ctrl);
    void MapRightClick(int provinceId, bool ctrl);
    // Whether a right click on the map means anything now (the overview
    // page's, which the shell marks on the map as a left click, or the
    // units page's).
    bool TakesRightClicks() const;
    bool ShowsUnitsPage() const;
    // The country whose units the map shows as icons: the selected one
    // while the country tab shows its units page, else 0.
    int UnitIconsCountry() const;

    void SetScenarioLoaded(bool loaded) { scenarioLoaded = loaded; }
    bool ScenarioLoaded() const { return scenarioLoaded; }
    int CurrentTab() const { return currentTab; }
    CDialog* CurrentPage() const;
    CDialog* Page(int tab) const { return tab >= 0 && tab < kTabCount ? pages[tab].get() : nullptr; }
    int SelectedProvince() const { return provincePanel.SelectedProvince(); }
    int SelectedCountry() const { return selection.country; }
    int CountryMapMode() const { return selection.countryMapMode; }
    // The country tab's panel; null until the tab was first shown.
    CCountryPanel* CountryPanel() const { return countryPanel.get(); }

private:
    void CreatePage(int tab);
    void DestroyPages();

    CMainWindow& window;
    std::unique_ptr<CDialog> pages[kTabCount];
    CPanelSelection selection;
    CProvincePanel provincePanel{selection};
    std::unique_ptr<CCountryPanel> countryPanel;
    CCotPanel cotPanel;
    // Made anew with its page, so a reset forgets the kind and treaty shown.
    std::unique_ptr<CDiplomacyPanel> diplomacyPanel;
    int currentTab = -1;
    bool scenarioLoaded = false;
};
