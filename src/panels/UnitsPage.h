#pragma once

#include "panels/CountrySubPage.h"
#include "platform/DialogTemplate.h"
#include "script/Identifier.h"

class CArmy;
class CCountry;
class CFleet;
class CUnit;
struct CPanelSelection;

// The country tab's page of the selected country's armies (upper half) and
// fleets (lower half): created, renamed, dropped, placed and sized here,
// and moved by a left click (army) or right click (fleet) on the map while
// the page shows. Only active units are listed; every change goes into the
// unit records at once.
class CUnitsPage : public ICountrySubPage {
public:
    static constexpr int kResourceId = 106;

    enum : int {
        ID_ARMIES = 1043, ID_ADD_ARMY = 1044, ID_INFANTRY = 1045, ID_CAVALRY = 1046, ID_ARTILLERY = 1047,
        ID_FLEETS = 1048, ID_RENAME_ARMY = 1049, ID_WARSHIPS = 1050, ID_DROP_ARMY = 1051, ID_DROP_FLEET = 1052,
        ID_GALLEYS = 1053, ID_TRANSPORTS = 1054, ID_ARMY_LOCATION = 1055, ID_FLEET_LOCATION = 1056,
        ID_RENAME_FLEET = 1057, ID_ADD_FLEET = 1115, ID_ARMIES_LABEL = 1144, ID_FLEETS_LABEL = 1149,
    };

    explicit CUnitsPage(const CPanelSelection& panelSelection) : selection(panelSelection) {}

    static CDialogTemplate Layout();

    void OnInit(CDialog& dialog) override;
    void OnCommand(CDialog& dialog, int controlId, ControlNotification notification) override;
    void Refresh(CDialog& dialog, int countryId) override;

    void ShowArmy(CDialog& dialog, CArmy* army);
    void ShowFleet(CDialog& dialog, CFleet* fleet);
    // Clicks on the map: the selected army goes to a land province, the
    // selected fleet to a sea province or a port of its country.
    void MoveSelectedArmy(CDialog& dialog, int provinceId);
    void MoveSelectedFleet(CDialog& dialog, int provinceId);

    // The units the page has chosen; null when none (or when the chosen one
    // is no longer a unit of the selected country).
    CArmy* SelectedArmy(const CDialog& dialog) const;
    // The identifier of the army or fleet shown (null for none), and a unit
    // of the selected country shown by it (on a page made anew).
    CIdentifier ShownIdentifier(const CDialog& dialog, bool fleets) const;
    void ShowIdentified(CDialog& dialog, const CIdentifier& identifier);
    CFleet* SelectedFleet(const CDialog& dialog) const;

private:
    struct CHalf;
    static const CHalf& Half(bool fleets);
    CUnit* SelectedUnit(const CDialog& dialog, const CHalf& half) const;
    void ShowUnit(CDialog& dialog, const CHalf& half, CUnit* unit);
    void ClearUnit(CDialog& dialog, const CHalf& half);
    void FillUnitLists(CDialog& dialog, const CCountry& country);
    void AddArmy(CDialog& dialog, CCountry& country);
    void AddFleet(CDialog& dialog, CCountry& country);
    void RenameUnit(CDialog& dialog, const CHalf& half);
    void DropUnit(CDialog& dialog, const CHalf& half);
    void PlaceUnit(CDialog& dialog, const CHalf& half, int provinceId);
    void MoveSelected(CDialog& dialog, const CHalf& half, int provinceId);
    void OnNumberEdit(CDialog& dialog, int controlId);
    void ShowUnitOnMap(const CUnit& unit);

    const CPanelSelection& selection;
    int selectedArmy = -1;
    int selectedFleet = -1;
};
