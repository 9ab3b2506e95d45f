#pragma once

#include "panels/CountrySubPage.h"
#include "platform/DialogTemplate.h"

class CCountry;
struct CPanelSelection;

// The country tab's page of the selected country's stability, technology
// levels and group, state religion and cultures. Every change goes into the
// country record at once; a level beyond its range is stored at the limit
// and the edit shows the limit.
class CTechPage : public ICountrySubPage {
public:
    static constexpr int kResourceId = 111;

    // Control ids.
    enum : int {
        ID_RELIGION = 1006, ID_TECH_GROUP = 1007, ID_LAND = 1040, ID_NAVAL = 1041, ID_TRADE = 1043,
        ID_INFRA = 1044, ID_COUNTRY_CULTURES = 1045, ID_STABILITY = 1064, ID_DROP = 1079, ID_ADD = 1080,
        ID_CULTURES = 1114,
        ID_STABILITY_LABEL = 1168, ID_LAND_LABEL = 1159, ID_NAVAL_LABEL = 1169, ID_TRADE_LABEL = 1170,
        ID_INFRA_LABEL = 1171, ID_TECH_GROUP_LABEL = 1172, ID_RELIGION_LABEL = 1173, ID_CULTURES_LABEL = 1174,
    };

    explicit CTechPage(const CPanelSelection& panelSelection) : selection(panelSelection) {}

    static CDialogTemplate Layout();

    void OnInit(CDialog& dialog) override;
    void OnCommand(CDialog& dialog, int controlId, ControlNotification notification) override;
    void Refresh(CDialog& dialog, int countryId) override;

private:
    // The record of the selected country; null when none is selected.
    CCountry* Selected() const;
    void OnEdit(CDialog& dialog, int controlId, CCountry& country);
    void OnSelection(CDialog& dialog, int controlId, CCountry& country);
    void OnClick(CDialog& dialog, int controlId, CCountry& country);

    const CPanelSelection& selection;
};
