#pragma once

#include "platform/DialogHandler.h"
#include "platform/DialogTemplate.h"
#include "script/Identifier.h"

class CAlliance;
class CWar;
class CIdentifiedObject;

// The side-panel page on which the user lists, creates, removes and edits
// the scenario's treaties of one kind at a time: wars, military alliances,
// vassalizations or royal marriages. Two country lists show the two sides of
// the chosen treaty (leader and members, attackers and defenders, overlord
// and vassal, the two houses); three lists each give a start and an end
// date. Every change goes into the scenario's alliances and wars at once.
class CDiplomacyPanel : public IDialogHandler {
public:
    static constexpr int kResourceId = 112;

    enum : int {
        ID_MAKE_LEADER = 1044, ID_SECOND_DROP = 1081, ID_TREATY = 1082, ID_COUNTRY = 1083,
        ID_SECOND_ADD = 1084, ID_FIRST_SIDE = 1085, ID_WARS = 1086, ID_ALLIANCES = 1087,
        ID_VASSALIZATIONS = 1088, ID_SECOND_SIDE = 1089, ID_MARRIAGES = 1090, ID_ADD_NEW = 1096,
        ID_REMOVE = 1097, ID_START_YEAR = 1106, ID_END_YEAR = 1109, ID_START_MONTH = 1116,
        ID_START_DAY = 1117, ID_END_MONTH = 1118, ID_END_DAY = 1119, ID_FIRST_DROP = 1123,
        ID_FIRST_ADD = 1124, ID_COUNTRY_LABEL = 1128, ID_START_LABEL = 1140, ID_END_LABEL = 1141,
        ID_FIRST_LABEL = 1142, ID_SECOND_LABEL = 1143,
    };

    // The kinds of treaty the page shows (0 until the first refresh).
    enum Kind : int { KIND_NONE = 0, KIND_MARRIAGES = 1, KIND_VASSALIZATIONS = 2, KIND_ALLIANCES = 4, KIND_WARS = 6 };

    // Treaties and war sides made here take identifiers of these types.
    static constexpr int kTreatyIdentifierType = 9423;
    static constexpr int kWarIdentifierType = 9430;

    static CDialogTemplate Layout();

    void OnInit(CDialog& dialog) override;
    void OnCommand(CDialog& dialog, int controlId, ControlNotification notification) override;

    // Rebuilds the page for the kind shown (taken from the radio buttons the
    // first time) and shows the treaty shown before while it is listed, else
    // the first of the list, by text.
    void Refresh(CDialog& dialog);
    // Fill the side lists and dates from the treaty or war and make it the
    // selected one; null empties the sides and selects none.
    void ShowTreaty(CDialog& dialog, CAlliance* treaty);
    void ShowWar(CDialog& dialog, CWar* war);

    int TreatyKind() const { return treatyKind; }
    // Shows the treaties of a kind, its radio button checked, as the user's
    // choice of it does.
    void ShowKind(CDialog& dialog, int kind);
    // The treaty or war shown, when the scenario still holds it.
    CAlliance* SelectedTreaty() const;
    CWar* SelectedWar() const;
    // The identifier of the treaty or war shown (null for none), and the
    // same shown again on a page made anew, when it is listed.
    CIdentifier ShownIdentifier() const;
    void ShowIdentified(CDialog& dialog, const CIdentifier& identifier);

private:
    bool ShowsWars() const { return treatyKind == KIND_WARS; }
    void ChooseKind(CDialog& dialog, int kind);
    void FillTreatyList(CDialog& dialog) const;
    void ShowListed(CDialog& dialog, int index);
    // Selects and shows the object's item, or the first item when it is not listed.
    void ShowListedObject(CDialog& dialog, const CIdentifiedObject* object);
    void AddNew(CDialog& dialog);
    void RemoveSelected(CDialog& dialog);
    void AddToFirstSide(CDialog& dialog);
    void AddToSecondSide(CDialog& dialog);
    void Drop(CDialog& dialog, int sideId);
    void MakeLeader(CDialog& dialog);
    void ChangeDate(CDialog& dialog, int controlId);
    void ShowSides(CDialog& dialog);

    int treatyKind = KIND_NONE;
    CAlliance* selectedTreaty = nullptr;
    CWar* selectedWar = nullptr;
};
