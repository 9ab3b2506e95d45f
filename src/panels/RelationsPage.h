#pragma once

#include "panels/CountrySubPage.h"
#include "platform/DialogTemplate.h"

#include <optional>

class CCasusBelli;
class CCountry;
class CRelation;
struct CPanelSelection;

// The country tab's page of how the selected country stands towards one
// other country of the scenario: the relation value and the trade agreement
// (both kept equal on the two sides), refused trade, military access, the
// casus belli with their expiry dates, and the dates of the last peace, the
// guarantee and the warning (which belong to the selected country alone).
// Every change goes into the records at once.
class CRelationsPage : public ICountrySubPage {
public:
    static constexpr int kResourceId = 108;

    // Control ids.
    enum : int {
        ID_TRADE = 1011, ID_CB_YEAR = 1053, ID_CB_MONTH = 1054, ID_CB_DAY = 1055, ID_PEACE_YEAR = 1056,
        ID_PEACE_MONTH = 1057, ID_PEACE_DAY = 1058, ID_GUARANTEE_YEAR = 1059, ID_GUARANTEE_MONTH = 1060,
        ID_GUARANTEE_DAY = 1061, ID_REFUSE_TRADE = 1062, ID_WARNING_YEAR = 1068, ID_WARNING_MONTH = 1069,
        ID_WARNING_DAY = 1070, ID_DROP = 1079, ID_OTHER = 1083, ID_VALUE = 1084, ID_CASUS_BELLI = 1085,
        ID_ACCESS = 1092, ID_NEW = 1096,
        ID_OTHER_LABEL = 1162, ID_VALUE_LABEL = 1163, ID_CASUS_BELLI_LABEL = 1164, ID_PEACE_LABEL = 1165,
        ID_GUARANTEE_LABEL = 1166, ID_WARNING_LABEL = 1167,
    };

    explicit CRelationsPage(const CPanelSelection& panelSelection) : selection(panelSelection) {}

    static CDialogTemplate Layout();

    void OnInit(CDialog& dialog) override;
    void OnCommand(CDialog& dialog, int controlId, ControlNotification notification) override;
    // Refills the list of other countries for this country, keeps the other
    // country chosen when it is still listed, and shows the relation towards
    // it. Nothing for a country the scenario lacks.
    // Shows the country's relation with the other country chosen before,
    // while the country has a record and that one is listed.
    void Refresh(CDialog& dialog, int countryId) override;
    // The other country chosen (0 for none), and the relation with one
    // shown (on a page made anew).
    static int OtherCountry(const CDialog& dialog);
    void ShowOther(CDialog& dialog, int countryId, int otherId);

private:
    // The two records an edit changes: the selected country's about the
    // other country, and the other country's about the selected one.
    struct CChosenPair {
        CCountry* country;
        int otherId;
        CRelation* relation;
        CRelation* reverse;
    };

    // Empty unless both countries exist.
    static std::optional<CChosenPair> PairOf(int countryId, int otherId);
    // The selected country and the one chosen in the list.
    std::optional<CChosenPair> ChosenPair(const CDialog& dialog) const;
    // The casus belli chosen in the list, when it still belongs to the record.
    static CCasusBelli* ChosenCasusBelli(const CDialog& dialog, CRelation& relation);
    // The page as it is with no other country chosen.
    static void ShowNothing(CDialog& dialog);
    static void ShowRelation(CDialog& dialog, const CChosenPair& pair);

    void OnValueTyped(CDialog& dialog, const CChosenPair& pair);
    void OnSelection(CDialog& dialog, int controlId, const CChosenPair& pair);
    void OnDateChosen(CDialog& dialog, int controlId, const CChosenPair& pair);
    void OnClick(CDialog& dialog, int controlId, const CChosenPair& pair);
    void AddCasusBelli(CDialog& dialog, CRelation& relation);
    void DropCasusBelli(CDialog& dialog, CRelation& relation);

    const CPanelSelection& selection;
};
