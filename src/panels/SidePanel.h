#pragma once

#include "panels/CotPanel.h"
#include "panels/ProvincePanel.h"

#include <memory>

class CDialog;
class CMainWindow;

// The side panel: one page per tab, created the first time its tab is shown
// and destroyed by the reset after every New and Open, plus the selection
// the pages share. The selected province is kept by the province page, so
// that a choice in its list and a pick on the map are one selection. Tab 0
// holds diplomacy, 1 the centres of trade, 2 the countries (with the
// overview sub-page) and 3 the provinces.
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

    // A province picked on the map: the province page shows it when shown.
    void ProvincePicked(int provinceId);

    void SetScenarioLoaded(bool loaded) { scenarioLoaded = loaded; }
    bool ScenarioLoaded() const { return scenarioLoaded; }
    int CurrentTab() const { return currentTab; }
    CDialog* CurrentPage() const;
    CDialog* Page(int tab) const { return tab >= 0 && tab < kTabCount ? pages[tab].get() : nullptr; }
    int SelectedProvince() const { return provincePanel.SelectedProvince(); }
    int SelectedCountry() const { return selectedCountry; }
    int CountryMapMode() const { return countryMapMode; }

private:
    void CreatePage(int tab);
    void DestroyPages();

    CMainWindow& window;
    std::unique_ptr<CDialog> pages[kTabCount];
    std::unique_ptr<IDialogHandler> placeholders[kTabCount];
    CProvincePanel provincePanel;
    CCotPanel cotPanel;
    int currentTab = -1;
    bool scenarioLoaded = false;
    int selectedCountry = 0;
    int countryMapMode = 4;
};
