/*
 * Edits the scenario's wars, alliances, vassalizations and marriages in place, one kind at a time.
 * Refresh lists the objects of the kind held in treatyKind, with each object's address as its item
 * data; ShowListed turns a chosen address back into an object, and ShowWar or ShowTreaty spreads
 * it over the side and date lists. A stored address, like the remembered selectedWar and
 * selectedTreaty, is looked up in Diplomacy()'s lists before the object is used. The buttons read
 * the choices from the combos, change the member lists and show the object again. OnInit has to
 * run before Refresh, which relies on its checked radio button and filled date lists.
 */
#include "panels/DiplomacyPanel.h"

#include "data/CountryTags.h"
#include "data/TextDatabase.h"
#include "document/GlobalData.h"
#include "panels/PanelHelpers.h"
#include "platform/Dialog.h"
#include "script/IdentifierRegistry.h"
#include "world/Alliance.h"
#include "world/CountryTable.h"
#include "world/Diplomacy.h"
#include "world/War.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace {

using P = CDiplomacyPanel;

// The calendar's days run from 0 to 29; the day lists offer 1 to 30.
constexpr int kLastDay = 29;
// Months count from 0 as the days do, so the last day of a year is month 11, day 29.
constexpr int kLastMonth = 11;

// The control ids of the three lists that together give one date. Passing them as a group lets the
// same helpers serve the start and the end date.
struct CDateLists {
    int year;
    int month;
    int day;
};
constexpr CDateLists kStartLists{P::ID_START_YEAR, P::ID_START_MONTH, P::ID_START_DAY};
constexpr CDateLists kEndLists{P::ID_END_YEAR, P::ID_END_MONTH, P::ID_END_DAY};

bool IsOneOf(int id, const CDateLists& lists)
{
    return id == lists.year || id == lists.month || id == lists.day;
}

void SelectFirstItems(CDialog& dialog, const CDateLists& lists)
{
    for (int id : {lists.year, lists.month, lists.day})
        dialog.ComboSetSelection(id, 0);
}

void EnableLists(CDialog& dialog, const CDateLists& lists, bool enable)
{
    for (int id : {lists.year, lists.month, lists.day})
        dialog.EnableItem(id, enable);
}

// The object of a list whose address a combo item holds; null when the list
// no longer holds it (a stale address is never followed).
template <class T>
T* Held(const COwningList<T>& list, std::intptr_t address)
{
    // Compares addresses without following the one passed in, so it may come from a combo item or
    // from a pointer remembered since an earlier call.
    for (T* item : list) {
        if (reinterpret_cast<std::intptr_t>(item) == address)
            return item;
    }
    return nullptr;
}

// Pads numbers below 10 with a zero so that the sorted list keeps them in order by text: 9 gives
// "War 09", which stands before "War 10". Text beyond 31 characters is cut.
std::string NumberedName(const char* word, int number)
{
    char text[32];
    std::snprintf(text, sizeof text, number < 10 ? "%s 0%d" : "%s %d", word, number);
    return text;
}

void AddCountry(CDialog& dialog, int comboId, int countryId)
{
    // The list sorts its items, so the new one may land anywhere; the id has to go to the index
    // returned, not to the last position.
    const int index = dialog.ComboAddString(comboId, CountryName(countryId));
    dialog.ComboSetItemData(comboId, index, countryId);
}

// A war may lack a side. Its list then stays empty, as ShowWar has just reset it.
void AddMembers(CDialog& dialog, int comboId, const CAlliance* side)
{
    if (side == nullptr)
        return;
    for (int countryId : side->members)
        AddCountry(dialog, comboId, countryId);
}

// The country id chosen in a country list, 0 for none.
int ChosenCountry(const CDialog& dialog, int comboId)
{
    const std::intptr_t data = dialog.ComboSelectedData(comboId);
    return data > 0 ? static_cast<int>(data) : 0;
}

// The country of the page's country list, when it still exists.
int CountryToAdd(const CDialog& dialog)
{
    const int countryId = ChosenCountry(dialog, P::ID_COUNTRY);
    // The country list is filled by Refresh and can be older than the scenario's countries, so the
    // id is checked again at the moment of the click.
    return countryId != 0 && CountryExists(countryId) ? countryId : 0;
}

// Finds the item by the value stored with it, since an item's place in a sorted list says nothing
// about its object's place in the scenario. Gives -1 when no item holds the value.
int ComboIndexOfData(const CDialog& dialog, int comboId, std::intptr_t data)
{
    for (int index = 0; index < dialog.ComboCount(comboId); ++index) {
        if (dialog.ComboGetItemData(comboId, index) == data)
            return index;
    }
    return -1;
}

// A war's side is itself a CAlliance, marked by its type. It is handed to its war and not added to
// the scenario's alliances here, so it does not turn up among the treaties. It starts without
// members, and each call takes an identifier of its own.
std::unique_ptr<CAlliance> NewWarSide(const CDate& scenarioStart)
{
    auto side = std::make_unique<CAlliance>();
    side->type = ALLIANCE_WAR_SIDE;
    side->SetIdentifier(NewIdentifierOfType(P::kWarIdentifierType));
    side->Init(scenarioStart);
    return side;
}

} // namespace

CDialogTemplate CDiplomacyPanel::Layout()
{
    // 182 pixels wide: the kinds, the treaty list with its buttons, the
    // country to add, the two sides each with its Add and Drop, then the
    // start and end dates (year, month, day).
    CDialogTemplate layout;
    layout.resourceId = kResourceId;
    layout.width = 182;
    layout.height = 500;
    auto radio = [&layout](int id, int x, int y, int w, const char* label) {
        layout.Add(id, ControlKind::RadioButton, x, y, w, 20, label, ComboOrder::Unsorted, 1);
    };
    // Items are sorted by text, so the treaty, country and side lists are read through their item
    // data and not by position.
    auto list = [&layout](int id, int x, int y, int w) {
        layout.Add(id, ControlKind::ListCombo, x, y, w, 22, "", ComboOrder::Sorted);
    };
    // The three lists fill the width between margins of 4 pixels, with gaps of 2: 4 to 74, 76 to
    // 126 and 128 to 178 of 182.
    auto dates = [&list](const CDateLists& lists, int y) {
        list(lists.year, 4, y, 70);
        list(lists.month, 76, y, 50);
        list(lists.day, 128, y, 50);
    };
    radio(ID_WARS, 4, 4, 60, "Wars");
    radio(ID_VASSALIZATIONS, 66, 4, 112, "Vassalizations");
    radio(ID_ALLIANCES, 4, 24, 86, "Alliances");
    radio(ID_MARRIAGES, 92, 24, 86, "Marriages");
    list(ID_TREATY, 4, 48, 174);
    layout.Add(ID_ADD_NEW, ControlKind::PushButton, 4, 74, 86, 24, "Add New");
    layout.Add(ID_REMOVE, ControlKind::PushButton, 92, 74, 86, 24, "Remove");
    layout.Add(ID_COUNTRY_LABEL, ControlKind::Static, 4, 106, 174, 18, "Country List");
    list(ID_COUNTRY, 4, 124, 174);
    // The side labels name three roles each and may take two lines, of a
    // desktop's larger font too.
    layout.Add(ID_FIRST_LABEL, ControlKind::Static, 4, 148, 174, 36, "Leader / Attackers / Overlord");
    list(ID_FIRST_SIDE, 4, 186, 174);
    layout.Add(ID_FIRST_ADD, ControlKind::PushButton, 4, 212, 86, 24, "Add");
    layout.Add(ID_FIRST_DROP, ControlKind::PushButton, 92, 212, 86, 24, "Drop");
    layout.Add(ID_SECOND_LABEL, ControlKind::Static, 4, 240, 174, 36, "Members / Defenders / Vassal");
    list(ID_SECOND_SIDE, 4, 276, 174);
    layout.Add(ID_SECOND_ADD, ControlKind::PushButton, 4, 302, 86, 24, "Add");
    layout.Add(ID_SECOND_DROP, ControlKind::PushButton, 92, 302, 86, 24, "Drop");
    layout.Add(ID_MAKE_LEADER, ControlKind::PushButton, 4, 330, 174, 24, "Make Leader");
    layout.Add(ID_START_LABEL, ControlKind::Static, 4, 362, 174, 18, "Start Date");
    dates(kStartLists, 380);
    layout.Add(ID_END_LABEL, ControlKind::Static, 4, 410, 174, 18, "End Date");
    dates(kEndLists, 428);
    return layout;
}

void CDiplomacyPanel::OnInit(CDialog& dialog)
{
    // Refresh reads the radio buttons while no kind is set, so this makes wars the first kind
    // shown.
    dialog.CheckItem(ID_WARS, true);
    FillDateCombos(dialog, kStartLists.year, kStartLists.month, kStartLists.day, false);
    FillDateCombos(dialog, kEndLists.year, kEndLists.month, kEndLists.day, false);
    const std::pair<int, const char*> labels[] = {
        {ID_WARS, "T_WARS"},           {ID_ALLIANCES, "T_ALLIANCES"},   {ID_VASSALIZATIONS, "T_VASSALIZATIONS"},
        {ID_MARRIAGES, "T_MARRIAGES"}, {ID_ADD_NEW, "T_ADD_NEW"},       {ID_REMOVE, "T_REMOVE"},
        {ID_COUNTRY_LABEL, "T_COUNTRY_LIST"}, {ID_FIRST_ADD, "T_ADD"}, {ID_FIRST_DROP, "T_DROP"},
        {ID_SECOND_ADD, "T_ADD"},      {ID_SECOND_DROP, "T_DROP"},      {ID_MAKE_LEADER, "T_MAKE_LEADER"},
        {ID_START_LABEL, "T_START_DATE"}, {ID_END_LABEL, "T_END_DATE"},
    };
    for (const auto& [id, key] : labels)
        dialog.SetItemText(id, Translate(key));
    // Each side label names its role in several kinds of treaty at once, so the labels need no
    // change when another kind is chosen.
    auto roles = [](const char* a, const char* b, const char* c) {
        return std::string(Translate(a)) + " / " + Translate(b) + " / " + Translate(c);
    };
    dialog.SetItemText(ID_FIRST_LABEL, roles("T_LEADER", "T_ATTACKERS", "T_OVERLORD"));
    dialog.SetItemText(ID_SECOND_LABEL, roles("T_MEMBERS", "T_DEFENDERS", "T_VASSAL"));
}

// Looks the remembered pointer up among the scenario's alliances on each call, so a treaty removed
// elsewhere gives null. The result may be of another kind than the one shown, since choosing a
// kind does not clear it.
CAlliance* CDiplomacyPanel::SelectedTreaty() const
{
    return Held(Diplomacy().alliances, reinterpret_cast<std::intptr_t>(selectedTreaty));
}

CWar* CDiplomacyPanel::SelectedWar() const
{
    return Held(Diplomacy().wars, reinterpret_cast<std::intptr_t>(selectedWar));
}

void CDiplomacyPanel::Refresh(CDialog& dialog)
{
    FillCountryCombo(dialog, ID_COUNTRY, true, 0, false);
    if (treatyKind == KIND_NONE) {
        // Stands when none of the three buttons tested below is checked, which leaves marriages.
        treatyKind = KIND_MARRIAGES;
        const std::pair<int, int> marks[] = {
            {ID_WARS, KIND_WARS}, {ID_VASSALIZATIONS, KIND_VASSALIZATIONS}, {ID_ALLIANCES, KIND_ALLIANCES}};
        for (const auto& [id, kind] : marks) {
            if (dialog.IsItemChecked(id)) {
                treatyKind = kind;
                break;
            }
        }
    }
    // A treaty fills only the dates its kind uses. Going back to the first items keeps the other
    // lists from still showing the date of a treaty shown before.
    SelectFirstItems(dialog, kStartLists);
    SelectFirstItems(dialog, kEndLists);
    // A war's end and the start of an alliance or a marriage are not edited here.
    dialog.EnableItem(ID_MAKE_LEADER, treatyKind == KIND_ALLIANCES);
    EnableLists(dialog, kEndLists, !ShowsWars());
    EnableLists(dialog, kStartLists, ShowsWars() || treatyKind == KIND_VASSALIZATIONS);

    // The treaty shown stays shown while it is listed.
    const CIdentifiedObject* shown = ShowsWars() ? static_cast<const CIdentifiedObject*>(SelectedWar())
                                                 : static_cast<const CIdentifiedObject*>(SelectedTreaty());
    // Refilling drops the combo's selection, so the object to show again is taken from the
    // remembered pointer and then found by its address. After a change of kind, a remembered
    // marriage is not among the alliances and the first alliance is shown instead.
    FillTreatyList(dialog);
    ShowListedObject(dialog, shown);
}

void CDiplomacyPanel::ShowListedObject(CDialog& dialog, const CIdentifiedObject* object)
{
    // The item data holds the address of the CWar or CAlliance itself, which may differ from that
    // of its CIdentifiedObject base. The cast brings back the same address; null, or an object of
    // the other class, gives null and so leads to the first item.
    const void* address = ShowsWars() ? static_cast<const void*>(dynamic_cast<const CWar*>(object))
                                      : static_cast<const void*>(dynamic_cast<const CAlliance*>(object));
    const int found =
        address != nullptr ? dialog.ComboFindData(ID_TREATY, reinterpret_cast<std::intptr_t>(address)) : -1;
    const int index = found >= 0 ? found : 0;
    dialog.ComboSetSelection(ID_TREATY, index);
    // Fills the sides and dates directly, without relying on the combo to report a selection set
    // by code.
    ShowListed(dialog, index);
}

// An identifier outlives the page and its pointers, so a caller can keep it and pass it to
// ShowIdentified on a new page. The kind has to be set first there, since only the list of the
// current kind is searched.
CIdentifier CDiplomacyPanel::ShownIdentifier() const
{
    if (ShowsWars())
        return SelectedWar() != nullptr ? SelectedWar()->identifier : CIdentifier();
    return SelectedTreaty() != nullptr ? SelectedTreaty()->identifier : CIdentifier();
}

void CDiplomacyPanel::ShowIdentified(CDialog& dialog, const CIdentifier& identifier)
{
    // A null identifier leaves the page as it is, while one whose object is not in the list shows
    // the first item.
    if (!identifier.IsNull())
        ShowListedObject(dialog, FindTracked(identifier));
}

void CDiplomacyPanel::FillTreatyList(CDialog& dialog) const
{
    dialog.ComboReset(ID_TREATY);
    // Wars are never named in a file: each unnamed entry shows by number.
    int unnamed = 0;
    // The number counts only the unnamed entries, in the scenario's order: wars named "", "New
    // War" and "" are listed as "War 01", "New War" and "War 02". The name must not be a null
    // pointer, as its first character is read.
    auto add = [&dialog, &unnamed](const void* object, const char* name, const char* word) {
        const std::string text = name[0] != '\0' ? std::string(name) : NumberedName(word, ++unnamed);
        const int index = dialog.ComboAddString(ID_TREATY, text);
        dialog.ComboSetItemData(ID_TREATY, index, reinterpret_cast<std::intptr_t>(object));
    };
    if (ShowsWars()) {
        for (const CWar* war : Diplomacy().wars)
            add(war, war->name, "War");
        return;
    }
    // The page's kind values are also the values stored as a treaty's type, so the two compare
    // directly; AddNew depends on the same match.
    for (const CAlliance* treaty : Diplomacy().alliances) {
        if (treaty->type == treatyKind)
            add(treaty, treaty->name, "Treaty");
    }
}

// Shows the object of the treaty list's item, or none for an item that is
// not there or names an object the scenario no longer holds.
void CDiplomacyPanel::ShowListed(CDialog& dialog, int index)
{
    const std::intptr_t address = dialog.ComboGetItemData(ID_TREATY, index);
    if (ShowsWars())
        ShowWar(dialog, Held(Diplomacy().wars, address));
    else
        ShowTreaty(dialog, Held(Diplomacy().alliances, address));
}

// Empties both sides before the null test, so that null leaves no countries behind. The order of
// the members carries the roles: with members 5, 8 and 12, country 5 goes to the first side and 8
// and 12 to the second. The side lists sort by name, so that order can be read only from the
// treaty.
void CDiplomacyPanel::ShowTreaty(CDialog& dialog, CAlliance* treaty)
{
    dialog.ComboReset(ID_FIRST_SIDE);
    dialog.ComboReset(ID_SECOND_SIDE);
    selectedTreaty = treaty;
    if (treaty == nullptr)
        return;
    // The first member leads (or is the overlord, or the first house).
    const int first = treaty->members.IsEmpty() ? 0 : treaty->members.Head()->item;
    for (int countryId : treaty->members)
        AddCountry(dialog, countryId == first ? ID_FIRST_SIDE : ID_SECOND_SIDE, countryId);
    SetDateCombos(dialog, kEndLists.year, kEndLists.month, kEndLists.day, treaty->expiryDate);
    if (treaty->type == ALLIANCE_VASSALIZATION)
        SetDateCombos(dialog, kStartLists.year, kStartLists.month, kStartLists.day, treaty->startDate);
    ShowSides(dialog);
}

// Works as ShowTreaty does, but takes the sides from the war's two separate member lists, so no
// member's place in a list decides its side. The end date lists are left alone.
void CDiplomacyPanel::ShowWar(CDialog& dialog, CWar* war)
{
    dialog.ComboReset(ID_FIRST_SIDE);
    dialog.ComboReset(ID_SECOND_SIDE);
    selectedWar = war;
    if (war == nullptr)
        return;
    AddMembers(dialog, ID_FIRST_SIDE, war->attackers.get());
    AddMembers(dialog, ID_SECOND_SIDE, war->defenders.get());
    SetDateCombos(dialog, kStartLists.year, kStartLists.month, kStartLists.day, war->date);
    ShowSides(dialog);
}

// Drop, MakeLeader and AddToSecondSide act on the selected items of the side lists, so a side that
// has countries needs one selected after each refill.
void CDiplomacyPanel::ShowSides(CDialog& dialog)
{
    dialog.ComboSetSelection(ID_FIRST_SIDE, 0);
    dialog.ComboSetSelection(ID_SECOND_SIDE, 0);
}

void CDiplomacyPanel::OnCommand(CDialog& dialog, int id, ControlNotification notification)
{
    // Choices in the country list and the side lists need no action here; the buttons read them
    // when pressed.
    if (notification == ControlNotification::SelectionChange) {
        if (id == ID_TREATY)
            ShowListed(dialog, dialog.ComboGetSelection(ID_TREATY));
        else if (IsOneOf(id, kStartLists) || IsOneOf(id, kEndLists))
            ChangeDate(dialog, id);
        return;
    }
    if (notification != ControlNotification::Clicked)
        return;
    switch (id) {
    case ID_WARS: ChooseKind(dialog, KIND_WARS); return;
    case ID_ALLIANCES: ChooseKind(dialog, KIND_ALLIANCES); return;
    case ID_VASSALIZATIONS: ChooseKind(dialog, KIND_VASSALIZATIONS); return;
    case ID_MARRIAGES: ChooseKind(dialog, KIND_MARRIAGES); return;
    case ID_ADD_NEW: AddNew(dialog); return;
    case ID_REMOVE: RemoveSelected(dialog); return;
    case ID_FIRST_ADD: AddToFirstSide(dialog); return;
    case ID_SECOND_ADD: AddToSecondSide(dialog); return;
    case ID_FIRST_DROP:
    case ID_SECOND_DROP: Drop(dialog, id == ID_FIRST_DROP ? ID_FIRST_SIDE : ID_SECOND_SIDE); return;
    case ID_MAKE_LEADER: MakeLeader(dialog); return;
    default: return;
    }
}

void CDiplomacyPanel::ShowKind(CDialog& dialog, int kind)
{
    const std::pair<int, int> buttons[] = {
        {ID_WARS, KIND_WARS}, {ID_ALLIANCES, KIND_ALLIANCES}, {ID_VASSALIZATIONS, KIND_VASSALIZATIONS},
        {ID_MARRIAGES, KIND_MARRIAGES}};
    // Sets each button, on or off, because a kind chosen by code does not come with the click that
    // would move the mark.
    for (const auto& [id, buttonKind] : buttons)
        dialog.CheckItem(id, buttonKind == kind);
    ChooseKind(dialog, kind);
}

void CDiplomacyPanel::ChooseKind(CDialog& dialog, int kind)
{
    // Has to be set before Refresh, which consults the radio buttons only while the kind is still
    // KIND_NONE.
    treatyKind = kind;
    Refresh(dialog);
}

void CDiplomacyPanel::AddNew(CDialog& dialog)
{
    // Without a kind the new object would get type 0 and appear in none of the page's lists.
    if (treatyKind == KIND_NONE)
        return;
    const CDate& scenarioStart = GlobalData().startDate;
    if (ShowsWars()) {
        // Begins a year before the scenario, at the start of its month, and
        // ends with that year.
        auto war = std::make_unique<CWar>();
        war->SetIdentifier(NewIdentifierOfType(kWarIdentifierType));
        // Both sides are made now, though empty, because the Add buttons do nothing for a war
        // whose side is null. A new war thus takes three identifiers of the same type: its own and
        // one for each side.
        war->SetAttackers(NewWarSide(scenarioStart));
        war->SetDefenders(NewWarSide(scenarioStart));
        // For a scenario starting in year 1500, month 3, the war runs from year 1499, month 3, day
        // 0 to year 1499, month 11, day 29.
        war->date = CDate(scenarioStart.year - 1, scenarioStart.month, 0);
        war->endDate = CDate(war->date.year, kLastMonth, kLastDay);
        war->SetName("New War");
        // Ownership passes to the scenario with release(); until then the unique_ptr would free
        // the war if a step above threw.
        Diplomacy().AddWar(war.release());
    } else {
        auto treaty = std::make_unique<CAlliance>();
        treaty->type = treatyKind;
        treaty->SetIdentifier(NewIdentifierOfType(kTreatyIdentifierType));
        treaty->Init(scenarioStart);
        treaty->SetName("New Alliance");
        Diplomacy().AddAlliance(treaty.release());
    }
    // Refresh lists the new object but keeps showing the one shown before, hence the second call.
    Refresh(dialog);
    ShowListedObject(dialog, nullptr); // the list starts again at its first item
}

// Asks first and changes nothing when the user declines. The question takes the item's text, so it
// is built while the item is still in the list.
void CDiplomacyPanel::RemoveSelected(CDialog& dialog)
{
    if (dialog.ComboGetSelection(ID_TREATY) < 0)
        return;
    CWar* war = ShowsWars() ? SelectedWar() : nullptr;
    CAlliance* treaty = ShowsWars() ? nullptr : SelectedTreaty();
    const void* object = war != nullptr ? static_cast<const void*>(war) : treaty;
    if (object == nullptr)
        return;
    const std::string question = std::string("Remove the ") + (war != nullptr ? "war" : "treaty") + " \"" +
                                 dialog.GetItemText(ID_TREATY) + "\" from the scenario?";
    if (!ConfirmRemoval("Remove treaty", question))
        return;
    // The item goes before its object, so the list at no time offers an address that has been
    // removed. It is found by that address, not by its position.
    dialog.ComboDeleteItem(ID_TREATY, ComboIndexOfData(dialog, ID_TREATY, reinterpret_cast<std::intptr_t>(object)));
    dialog.ComboSetSelection(ID_TREATY, 0);
    if (war != nullptr) {
        Diplomacy().RemoveWar(war);
        // The remembered pointer is cleared together with the object; ShowListed then selects the
        // item now first, or none when the list is empty.
        selectedWar = nullptr;
    } else {
        Diplomacy().RemoveAlliance(treaty);
        selectedTreaty = nullptr;
    }
    ShowListed(dialog, 0);
}

// A country stands at most once in a treaty or a war: a click that would
// list it again, or set it against itself, does nothing.
void CDiplomacyPanel::AddToFirstSide(CDialog& dialog)
{
    const int countryId = CountryToAdd(dialog);
    if (countryId == 0)
        return;
    if (ShowsWars()) {
        CWar* war = SelectedWar();
        if (war == nullptr || war->attackers == nullptr || war->Involves(countryId))
            return;
        war->attackers->members.AddFront(countryId);
        // Follows each change to a war's members, here and in AddToSecondSide and Drop, so that
        // the relations are brought up to date before the war is shown again.
        Diplomacy().UpdateWarRelations();
        ShowWar(dialog, war);
        return;
    }
    // A vassalization has one overlord, a marriage one first house.
    if (treatyKind != KIND_ALLIANCES && dialog.ComboCount(ID_FIRST_SIDE) > 0)
        return;
    CAlliance* treaty = SelectedTreaty();
    if (treaty == nullptr || treaty->members.Contains(countryId))
        return;
    // In a military alliance the new country leads.
    treaty->members.AddFront(countryId);
    ShowTreaty(dialog, treaty);
}

// Puts the country on the second side. In a war that is the defenders' own list; in a treaty both
// sides share one list, so the place of the new member matters.
void CDiplomacyPanel::AddToSecondSide(CDialog& dialog)
{
    const int countryId = CountryToAdd(dialog);
    // Defenders need an attacker, a vassal its overlord, members a leader.
    if (countryId == 0 || dialog.ComboGetSelection(ID_FIRST_SIDE) < 0)
        return;
    if (ShowsWars()) {
        CWar* war = SelectedWar();
        if (war == nullptr || war->defenders == nullptr || war->Involves(countryId))
            return;
        war->defenders->members.AddFront(countryId);
        Diplomacy().UpdateWarRelations();
        ShowWar(dialog, war);
        return;
    }
    if (treatyKind != KIND_ALLIANCES && dialog.ComboCount(ID_SECOND_SIDE) > 0)
        return;
    CAlliance* treaty = SelectedTreaty();
    if (treaty == nullptr || treaty->members.Contains(countryId))
        return;
    // The leader stays first, the new member comes right after it.
    const int leader = ChosenCountry(dialog, ID_FIRST_SIDE);
    // Stops before anything is added when the leader shown is not a member. Otherwise, adding 12
    // to members 5 and 8 goes from 8 to 12, 8 and then to 5, 12, 8, so 5 still leads.
    if (!treaty->members.Remove(leader))
        return;
    treaty->members.AddFront(countryId);
    treaty->members.AddFront(leader);
    ShowTreaty(dialog, treaty);
}

// Serves both Drop buttons; the side matters only for a war, whose sides are separate lists. In a
// treaty the country is taken out of the shared list, so when an alliance's leader is dropped, the
// next member in order is shown as leader.
void CDiplomacyPanel::Drop(CDialog& dialog, int sideId)
{
    const int countryId = ChosenCountry(dialog, sideId);
    if (countryId == 0)
        return;
    if (ShowsWars()) {
        CWar* war = SelectedWar();
        if (war == nullptr)
            return;
        CAlliance* side = sideId == ID_FIRST_SIDE ? war->attackers.get() : war->defenders.get();
        if (side == nullptr)
            return;
        side->RemoveMember(countryId);
        Diplomacy().UpdateWarRelations();
        ShowWar(dialog, war);
        return;
    }
    CAlliance* treaty = SelectedTreaty();
    if (treaty == nullptr)
        return;
    treaty->RemoveMember(countryId);
    ShowTreaty(dialog, treaty);
}

void CDiplomacyPanel::MakeLeader(CDialog& dialog)
{
    const int countryId = ChosenCountry(dialog, ID_SECOND_SIDE);
    CAlliance* treaty = SelectedTreaty();
    // The removal stands last in the condition, so it happens only once the other tests have
    // passed, and it must succeed before the country is put in front. With members 5, 8 and 12,
    // choosing 12 gives 12, 5, 8.
    if (treatyKind != KIND_ALLIANCES || countryId == 0 || treaty == nullptr || !treaty->members.Remove(countryId))
        return;
    treaty->members.AddFront(countryId);
    Refresh(dialog);
}

// Each list changes its own part of the date: the year, the month (0 to 11)
// or the day, which is the item's day number but never beyond the calendar's
// last day.
void CDiplomacyPanel::ChangeDate(CDialog& dialog, int id)
{
    CWar* war = ShowsWars() ? SelectedWar() : nullptr;
    CAlliance* treaty = ShowsWars() ? nullptr : SelectedTreaty();
    // Points into the war or treaty itself, so the assignments below change the scenario at once.
    // It stays null for dates not edited here, such as a war's end or a marriage's start, and the
    // change is then ignored.
    CDate* date = nullptr;
    if (!IsOneOf(id, kStartLists))
        date = treaty != nullptr ? &treaty->expiryDate : nullptr;
    else if (war != nullptr)
        date = &war->date;
    else if (treaty != nullptr && treatyKind == KIND_VASSALIZATIONS)
        date = &treaty->startDate;
    const std::intptr_t value = dialog.ComboSelectedData(id);
    // A negative value stands for no date part, so it must not reach the narrowing casts below.
    if (date == nullptr || value < 0)
        return;
    if (id == kStartLists.year || id == kEndLists.year)
        date->year = static_cast<std::int16_t>(value);
    else if (id == kStartLists.month || id == kEndLists.month)
        date->month = static_cast<std::int8_t>(value);
    else
        date->day = static_cast<std::int8_t>(std::min<std::intptr_t>(value, kLastDay));
}
