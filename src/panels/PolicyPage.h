#pragma once

#include "panels/CountrySubPage.h"
#include "platform/DialogTemplate.h"

struct CPanelSelection;

// The country tab's page of the selected country's domestic policy: eight
// sliders from 0 at the left to 10 at the right, each labelled with its two
// ends. A slider's value is stored when the user lets go of it or moves it
// with the keyboard.
class CPolicyPage : public ICountrySubPage {
public:
    static constexpr int kResourceId = 107;

    // The sliders in the order of the policy's sliders, and their labels.
    enum : int {
        ID_ARISTOCRACY = 1065, ID_CENTRALIZATION = 1066, ID_INNOVATIVE = 1067, ID_MERCANTILISM = 1068,
        ID_OFFENSIVE = 1069, ID_LAND = 1040, ID_QUALITY = 1072, ID_SERFDOM = 1073,
    };
    static constexpr int kSliderIds[8] = {ID_ARISTOCRACY, ID_CENTRALIZATION, ID_INNOVATIVE, ID_MERCANTILISM,
                                          ID_OFFENSIVE,   ID_LAND,           ID_QUALITY,    ID_SERFDOM};
    // Label i belongs to slider i.
    static constexpr int kLabelIds[8] = {1154, 1155, 1156, 1157, 1158, 1159, 1160, 1161};

    explicit CPolicyPage(const CPanelSelection& panelSelection) : selection(panelSelection) {}

    static CDialogTemplate Layout();

    void OnInit(CDialog& dialog) override;
    void OnCommand(CDialog& dialog, int controlId, ControlNotification notification) override;
    void Refresh(CDialog& dialog, int countryId) override;

private:
    const CPanelSelection& selection;
};
