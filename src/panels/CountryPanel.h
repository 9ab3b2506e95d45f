#pragma once

#include "panels/CountrySubPage.h"
#include "panels/OverviewPage.h"
#include "panels/PanelSelection.h"
#include "panels/PanelView.h"
#include "platform/DialogTemplate.h"

#include <memory>

class CCountry;

// The country tab: a selector of every country a scenario may hold (those
// it holds marked " *"; choosing another offers to create it), Drop, and
// the buttons that choose the page shown below them (overview, units,
// domestic policy, relations, technology and traits). The pages edit the
// selected country; the overview page is made with the panel, the others
// the first time their button is pressed.
class CCountryPanel : public IDialogHandler {
public:
    static constexpr int kResourceId = 101;
    enum : int {
        ID_UNITS = 1028, ID_POLICY = 1029, ID_RELATIONS = 1030, ID_TECH = 1031, ID_SELECTOR = 1034,
        ID_DROP = 1079, ID_OVERVIEW = 1113, ID_TITLE = 1139,
    };
    enum SubPage : int { PAGE_OVERVIEW, PAGE_UNITS, PAGE_POLICY, PAGE_RELATIONS, PAGE_TECH, kSubPageCount };
    // Where the pages start within the panel.
    static constexpr int kSubPageTop = 128;

    // scenarioLoaded tells whether the controls of a page made later may be
    // enabled.
    CCountryPanel(CPanelSelection& selection, const bool& scenarioLoaded);
    ~CCountryPanel() override;
    CCountryPanel(const CCountryPanel&) = delete;
    CCountryPanel& operator=(const CCountryPanel&) = delete;

    static CDialogTemplate Layout();

    void OnInit(CDialog& dialog) override;
    void OnCommand(CDialog& dialog, int controlId, ControlNotification notification) override;

    // Clicks on the map while the tab is shown. The units page moves its
    // army (left) or fleet (right) there; the overview page takes them after
    // a click on land has made the province the selected one.
    void OnMapLeftClick(int provinceId, bool ctrl);
    void OnMapRightClick(int provinceId, bool ctrl);
    bool ShowsOverview() const { return current == PAGE_OVERVIEW; }
    bool ShowsUnits() const { return current == PAGE_UNITS; }

    int CurrentSubPage() const { return current; }
    CDialog* SubPageDialog(int page) const;
    ICountrySubPage* SubPageHandler(int page);
    // Shows a page below the selector, making it first when needed, and
    // shows the selected country on it.
    void ShowSubPage(int page);
    // Shows the selected country (which the caller has set) in the selector
    // and on the page shown, without moving the map's view.
    void ShowSelectedCountry();
    COverviewPage& Overview() { return overview; }

    // What the units and relations pages show (their army, fleet and other
    // country) into the view, and the same shown again on pages made anew.
    void KeepPlace(CPanelView& view) const;
    void ShowPlace(const CPanelView& view);

    // Enables every control of the panel and its pages except what the
    // selected country may not use (the rebels' other modes).
    void EnableControls();

private:
    void ChooseCountry(CDialog& dialog);
    bool AskToCreate(CDialog& dialog, int countryId);
    void DropChosenCountry(CDialog& dialog);
    void RefillCountryLists(CDialog& dialog);
    void ShowCapital(const CCountry& country);
    void RefreshSubPage(int page);
    void ShowInSelector(int countryId);
    static void SelectInSelector(CDialog& dialog, int countryId);

    CPanelSelection& selection;
    const bool& scenarioLoaded;
    CDialog* panel = nullptr;
    COverviewPage overview;
    std::unique_ptr<ICountrySubPage> handlers[kSubPageCount];
    std::unique_ptr<CDialog> pages[kSubPageCount];
    int current = PAGE_OVERVIEW;
};
