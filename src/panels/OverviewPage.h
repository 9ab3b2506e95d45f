#pragma once

#include "panels/CountrySubPage.h"
#include "panels/PanelSelection.h"
#include "platform/DialogTemplate.h"

#include <functional>

class CCountry;

// The country tab's first page: which of the selected country's province
// lists a click on the map edits (owned, controlled, national or known,
// which is also what the map colours), the capital, whose known provinces
// to copy, and eight numbers (badboy, victory points, gold, the four kinds
// of agents, inflation). Every change goes into the country record at once.
class COverviewPage : public ICountrySubPage {
public:
    static constexpr int kResourceId = 105;

    enum : int {
        ID_CAPITAL = 1003, ID_PROVINCE = 1035, ID_COLONISTS = 1040, ID_DIPLOMATS = 1041,
        ID_OWNED = 1074, ID_CONTROLLED = 1075, ID_NATIONAL = 1076, ID_KNOWN = 1077,
        ID_BADBOY = 1099, ID_VICTORY_POINTS = 1100, ID_GOLD = 1101, ID_MERCHANTS = 1102,
        ID_MISSIONARIES = 1103, ID_INFLATION = 1104, ID_COPY_KNOWN = 1112,
        ID_PROVINCE_CONTROL = 1129, ID_COPY_KNOWN_LABEL = 1130,
    };

    // selectInSelector shows a country in the country selector when a click
    // on the map chooses another country.
    COverviewPage(CPanelSelection& selection, std::function<void(int countryId)> selectInSelector);

    // Placed at (x, y) within the country panel.
    static CDialogTemplate Layout(int x, int y);

    void OnInit(CDialog& dialog) override;
    void OnCommand(CDialog& dialog, int controlId, ControlNotification notification) override;
    void Refresh(CDialog& dialog, int countryId) override;

    // Clicks on the map. A left click on land makes the province the
    // selected one and then selects its owner, or with Ctrl adds it to the
    // list of the mode; Ctrl with a right click takes it out again.
    void SelectOwner(CDialog& dialog, CCountry* owner);
    void AddProvinceInMode(CDialog& dialog, int provinceId);
    void RemoveProvinceInMode(CDialog& dialog, int provinceId);

    // Disables what the rebels may not use (they are edited in control mode
    // only) and enables it for any other country; again after anything that
    // enabled every control of the panel.
    void ShowRestrictions(CDialog& dialog, int countryId);

    // Shows the selected province in the province box, and whether it is
    // the capital, so that the box acts on what the page shows.
    void ShowSelectedProvince(CDialog& dialog);

    // The countries of the scenario to copy known provinces from, again
    // (after a country was created or dropped).
    void RefillCopyList(CDialog& dialog);

private:
    CCountry* SelectedCountry() const;
    void OnNumberEdit(CDialog& dialog, int controlId);
    void OnCapitalBox(CDialog& dialog, CCountry& country);
    void CopyKnownProvinces(CDialog& dialog, CCountry& country);
    void AddLandProvince(CDialog& dialog, CCountry& country, int provinceId);
    void RemoveLandProvince(CCountry& country, int provinceId);
    void TakeOwnership(CCountry& country, int provinceId);
    void ShowCapitalMark(CDialog& dialog, int provinceId);
    void ShowMode();
    void ShowModeButtons(CDialog& dialog);
    void ShowNumbers(CDialog& dialog, const CCountry& country);

    CPanelSelection& selection;
    std::function<void(int)> selectInSelector;
};
