#pragma once

#include "platform/DialogHandler.h"
#include "platform/DialogTemplate.h"

class CTradeCentre;

// The side-panel page on which the user adds and drops centres of trade and
// says which countries keep merchants at the chosen centre, and at what
// level. Seven merchant rows show one page of the centre's merchants, by
// country id; "Next >>" and "<< Prev" turn the pages. Every change goes into
// the scenario's list of centres at once.
class CCotPanel : public IDialogHandler {
public:
    static constexpr int kResourceId = 113;
    static constexpr int kRowCount = 7;

    // Control ids. Row r's country list is ID_ROW_COUNTRY + r, its level
    // edit ID_ROW_LEVEL + r.
    enum : int {
        ID_NEXT = 1044, ID_PREV = 1045, ID_PROVINCE = 1027, ID_DROP = 1079, ID_ADD = 1080,
        ID_ROW_COUNTRY = 1098, ID_CENTRE = 1120, ID_ROW_LEVEL = 1121, ID_MERCHANTS_LABEL = 1134,
        ID_TITLE = 1189,
    };

    static CDialogTemplate Layout();

    void OnInit(CDialog& dialog) override;
    void OnCommand(CDialog& dialog, int controlId, ControlNotification notification) override;

    // Rebuilds the lists from the scenario as it is now (provinces with a
    // city or trading post, the centres, the countries of the rows) and
    // shows the last centre of the list.
    void Refresh(CDialog& dialog);
    // The same, but the centre shown before stays shown, on the same page
    // of merchants and without moving the map, while the scenario still
    // has a centre in its province (the tab shown again, an undo).
    void Reshow(CDialog& dialog);
    // The province of the centre shown, 0 for none; Remember sets the one
    // that Reshow shows again.
    int ShownCentre() const { return shownLocation; }
    void Remember(int centreLocation) { shownLocation = centreLocation; }
    // Fills the rows with the centre's merchants, passing over the first
    // skip of them; a null centre leaves every row empty.
    void ShowTradeCentre(CDialog& dialog, CTradeCentre* centre, int skip);

    // The country a row shows, 0 for an empty row.
    int RowCountry(int row) const;
    // How many merchants come before the page shown.
    int Skip() const { return skip; }

private:
    CTradeCentre* SelectedCentre(const CDialog& dialog) const;
    // Fills the lists and answers the last centre (chosen in its list).
    CTradeCentre* FillLists(CDialog& dialog);
    void ShowRows(CDialog& dialog, CTradeCentre* centre, int first);
    void AddCentre(CDialog& dialog);
    void DropCentre(CDialog& dialog);
    void TurnPage(CDialog& dialog, int direction);
    void ChangeRowCountry(CDialog& dialog, int row);
    void ChangeRowLevel(CDialog& dialog, int row);
    void ShowRowCountry(CDialog& dialog, int row) const;
    void ClearRow(CDialog& dialog, int row);
    void EnablePageButtons(CDialog& dialog, const CTradeCentre* centre) const;

    int rowCountry[kRowCount] = {};
    int skip = 0;
    int shownLocation = 0;
};
