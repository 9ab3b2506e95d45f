#pragma once

#include "platform/DialogHandler.h"
#include "panels/PanelSelection.h"
#include "platform/DialogTemplate.h"

// The side-panel page on which the user edits the selected province: its
// culture, religion, goods, terrain, income, natives and their
// aggressiveness, whether Europeans know it, and the city (name, population,
// fortress, improvements, manufactory) or trading post standing there. Every
// change goes into the province record at once.
class CProvincePanel : public IDialogHandler {
public:
    static constexpr int kResourceId = 102;

    // Control ids.
    enum : int {
        ID_LUXURY = 1004, ID_RELIGION = 1006, ID_CULTURE = 1007, ID_CITY_NAME = 1008, ID_WEAPONS = 1009,
        ID_NAVAL = 1010, ID_TRADE_GOODS = 1011, ID_BREWERY = 1012, ID_SHIPYARD = 1013, ID_BARRACK = 1014,
        ID_FORTRESS = 1015, ID_GOODS = 1016, ID_TERRAIN = 1017, ID_INCOME = 1018, ID_TRADE_POST = 1019,
        ID_POPULATION = 1020, ID_NATIVES = 1021, ID_NATIVE_AGGRESSION = 1022, ID_PROVINCE = 1027,
        ID_BAILIFF = 1063, ID_COURTHOUSE = 1065, ID_CITYRIGHTS = 1066, ID_WHITEMAN = 1068,
        ID_PROVINCE_LABEL = 1175, ID_IMPROVEMENTS = 1187, ID_MANUFACTORIES = 1188,
    };

    explicit CProvincePanel(CPanelSelection& shared) : selection(shared) {}

    static CDialogTemplate Layout();

    void OnInit(CDialog& dialog) override;
    void OnCommand(CDialog& dialog, int controlId, ControlNotification notification) override;

    // Makes the province the selected one and shows it.
    void ShowProvince(CDialog& dialog, int provinceId);
    // Makes the province the selected one while the page is not shown.
    void Select(int provinceId);
    // The editor's one selected province, wherever it was chosen (the map or
    // this page's list); -1 for none.
    int SelectedProvince() const { return selection.province; }

    void EnablePlaceControls(CDialog& dialog, bool enable);
    void EnableCityControls(CDialog& dialog, int provinceId, bool enable);

private:
    void OnCityButton(CDialog& dialog, int controlId);
    void OnEdit(CDialog& dialog, int controlId);

    CPanelSelection& selection;
};
