/*
 * Fills and runs a page whose two halves edit the selected country's armies and fleets in place.
 * Both halves share the same methods, told apart by the CHalf passed in. The lists hold unit
 * pointers as item data, and selectedArmy and selectedFleet hold the list index of the unit shown;
 * SelectedUnit checks the pointer against the country's units before it is used. Refresh rebuilds
 * the lists, OnCommand turns a click, choice or edit into a change of the record, and ShowUnit
 * reads the record back into the controls. OnInit has to run before Refresh, since it alone fills
 * the army locations.
 */
#include "panels/UnitsPage.h"

#include "base/AsciiCase.h"
#include "base/Numbers.h"
#include "data/TextDatabase.h"
#include "panels/MapLink.h"
#include "panels/PanelHelpers.h"
#include "panels/PanelSelection.h"
#include "platform/Dialog.h"
#include "platform/Platform.h"
#include "script/IdentifierRegistry.h"
#include "world/Army.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Fleet.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using U = CUnitsPage;

// A typed name is cut to this many bytes before the rename: one of 130 loses its last three.
constexpr std::size_t kMaxNameLength = 127;

} // namespace

// The controls of one half of the page.
struct CUnitsPage::CHalf {
    // Decides which index a method reads or sets (selectedFleet or selectedArmy) and which kind of
    // unit SelectedUnit accepts.
    bool fleets;
    int listId;
    int locationId;
    // ShowUnit and OnNumberEdit dereference what CountField returns for these ids, so each of them
    // needs a case there for the half's kind of unit.
    int numberIds[3];
};

const CUnitsPage::CHalf& CUnitsPage::Half(bool fleets)
{
    static const CHalf armies{false, ID_ARMIES, ID_ARMY_LOCATION, {ID_INFANTRY, ID_CAVALRY, ID_ARTILLERY}};
    static const CHalf navies{true, ID_FLEETS, ID_FLEET_LOCATION, {ID_WARSHIPS, ID_GALLEYS, ID_TRANSPORTS}};
    return fleets ? navies : armies;
}

namespace {

// The troop or ship count an edit of the page shows; null when the unit is
// of the other kind.
float* CountField(CUnit& unit, int editId)
{
    // An army asked for a ship count ends in the default with null, so the code after this block
    // runs for fleets alone.
    if (CArmy* army = unit.AsArmy()) {
        switch (editId) {
        case U::ID_INFANTRY: return &army->infantry;
        case U::ID_CAVALRY: return &army->cavalry;
        case U::ID_ARTILLERY: return &army->artillery;
        default: return nullptr;
        }
    }
    CFleet& fleet = *unit.AsFleet();
    switch (editId) {
    case U::ID_WARSHIPS: return &fleet.warships;
    case U::ID_GALLEYS: return &fleet.galleys;
    case U::ID_TRANSPORTS: return &fleet.transports;
    default: return nullptr;
    }
}

// Counts are floats in the record and written with their fraction: a whole
// number beyond what a float holds exactly would be saved as another number
// and read back as a third.
constexpr int kMaxCount = 9999999;

// A count is shown rounded up: 1000.2 soldiers are 1001.
std::string CountText(float value)
{
    // Rounding up keeps a remnant visible: 0.3 of a count shows as 1, not 0. Showing does not
    // write back, so the record keeps its 0.3 until the user edits the field.
    return std::to_string(SaturatingToInt(std::ceil(value)));
}

// The country's last province in its own order that has a port and that it
// controls.
int LastPort(const CCountry& country)
{
    // Zero stands for no port, and AddFleet tests for it. The loop has no early exit, so a later
    // match replaces an earlier one: matches 12, 40 and 7 in that order give 7.
    int port = 0;
    for (int provinceId : country.ownedProvinces) {
        const CProvince* province = GetProvince(provinceId);
        // An owned port under another country's control does not count. A country whose ports are
        // all occupied therefore gets no new fleet.
        if (province != nullptr && province->portSeaZone != 0 && province->controller == &country)
            port = provinceId;
    }
    return port;
}

} // namespace

CDialogTemplate CUnitsPage::Layout()
{
    CDialogTemplate layout;
    layout.resourceId = kResourceId;
    layout.width = 182;
    struct CHalfLayout {
        int labelId;
        const char* label;
        int dropId;
        int listId;
        int addId;
        int renameId;
        int locationLabelId;
        int locationId;
        int countLabels[3];
        const char* countTexts[3];
        int countIds[3];
    };
    const CHalfLayout halves[] = {
        {ID_ARMIES_LABEL, "ARMIES", ID_DROP_ARMY, ID_ARMIES, ID_ADD_ARMY, ID_RENAME_ARMY, 1145, ID_ARMY_LOCATION,
         {1146, 1147, 1148}, {"Infantry:", "Cavalry:", "Artillery:"}, {ID_INFANTRY, ID_CAVALRY, ID_ARTILLERY}},
        {ID_FLEETS_LABEL, "FLEETS", ID_DROP_FLEET, ID_FLEETS, ID_ADD_FLEET, ID_RENAME_FLEET, 1150, ID_FLEET_LOCATION,
         {1151, 1152, 1153}, {"Warships:", "Galleys:", "Transports:"}, {ID_WARSHIPS, ID_GALLEYS, ID_TRANSPORTS}},
    };
    int y = 0;
    for (const CHalfLayout& half : halves) {
        layout.Add(half.labelId, ControlKind::Static, 4, y + 4, 90, 18, half.label);
        layout.Add(half.dropId, ControlKind::PushButton, 98, y, 80, 24, "Drop");
        layout.Add(half.listId, ControlKind::EditCombo, 4, y + 26, 174, 22, "", ComboOrder::Sorted);
        layout.Add(half.addId, ControlKind::PushButton, 4, y + 50, 86, 24, "Add New");
        layout.Add(half.renameId, ControlKind::PushButton, 92, y + 50, 86, 24, "Rename");
        layout.Add(half.locationLabelId, ControlKind::Static, 4, y + 79, 64, 18, "Location:");
        layout.Add(half.locationId, ControlKind::ListCombo, 70, y + 76, 108, 22, "", ComboOrder::Sorted);
        for (int i = 0; i < 3; ++i) {
            // A count has no limit of its own: room for the ten digits of the int range.
            layout.Add(half.countLabels[i], ControlKind::Static, 4, y + 103 + 24 * i, 84, 18, half.countTexts[i]);
            layout.Add(half.countIds[i], ControlKind::NumberEdit, 90, y + 100 + 24 * i, 88, 22);
        }
        // The last count edit of a half starts at y + 148 and ends at y + 170, so a step of 180
        // leaves 10 between the halves. After both, y is 360 and the page is 356 high.
        y += 180;
    }
    layout.height = y - 4;
    return layout;
}

void CUnitsPage::OnInit(CDialog& dialog)
{
    // Filled once, because land locations do not depend on the country chosen. The fleet's list
    // holds the country's own ports and is filled again in Refresh.
    FillProvinceCombo(dialog, ID_ARMY_LOCATION, false, 0, false);
    const struct {
        int id;
        const char* key;
        const char* suffix;
    } labels[] = {
        {ID_ADD_ARMY, "T_ADD_NEW", ""}, {ID_DROP_ARMY, "T_DROP", ""},     {ID_RENAME_ARMY, "T_RENAME", ""},
        {1145, "T_LOCATION", ":"},      {1146, "T_INFANTRY", ":"},        {1147, "T_CAVALRY", ":"},
        {1148, "T_ARTILLERY", ":"},     {ID_ADD_FLEET, "T_ADD_NEW", ""},  {ID_DROP_FLEET, "T_DROP", ""},
        {ID_RENAME_FLEET, "T_RENAME", ""}, {1150, "T_LOCATION", ":"},     {1151, "T_WARSHIPS", ":"},
        {1152, "T_GALLEYS", ":"},       {1153, "T_TRANSPORTS", ":"},
    };
    // These replace the English texts of the layout. The numbers without a name must match the
    // label ids given in Layout.
    for (const auto& label : labels)
        dialog.SetItemText(label.id, std::string(Translate(label.key)) + label.suffix);
    dialog.SetItemText(ID_ARMIES_LABEL, AsciiUpper(Translate("T_ARMIES")));
    dialog.SetItemText(ID_FLEETS_LABEL, AsciiUpper(Translate("T_FLEETS")));
}

void CUnitsPage::Refresh(CDialog& dialog, int countryId)
{
    for (bool fleets : {false, true}) {
        for (int id : Half(fleets).numberIds)
            dialog.SetItemText(id, "0");
    }
    dialog.ComboSetSelection(ID_ARMY_LOCATION, CDialog::kNoSelection);
    const CCountry* country = GetCountry(countryId);
    if (country == nullptr)
        return;
    // The fleet locations have to be there before the unit lists are filled: FillUnitLists shows
    // the first fleet at once, and ShowUnit looks its location up in this list.
    FillProvinceCombo(dialog, ID_FLEET_LOCATION, true, countryId, false);
    FillUnitLists(dialog, *country);
}

void CUnitsPage::FillUnitLists(CDialog& dialog, const CCountry& country)
{
    dialog.ComboReset(ID_ARMIES);
    dialog.ComboReset(ID_FLEETS);
    // The old indexes counted items that are now gone; kept, they could name a different unit in
    // the new lists.
    selectedArmy = -1;
    selectedFleet = -1;
    for (CUnit* unit : country.units) {
        const int listId = unit->IsArmy() ? ID_ARMIES : ID_FLEETS;
        // The lists are sorted, so the returned index is the place of insertion and holds only
        // until the next insertion. The pointer is attached at once, and units are found by
        // pointer afterwards.
        dialog.ComboSetItemData(listId, dialog.ComboAddString(listId, unit->name),
                                reinterpret_cast<std::intptr_t>(unit));
    }
    for (bool fleets : {false, true}) {
        const CHalf& half = Half(fleets);
        // An empty list makes ComboSetSelection return -1, so the call both chooses and tests.
        // Item 0 is the first by name, not the first in country.units.
        if (dialog.ComboSetSelection(half.listId, 0) == 0) {
            ShowUnit(dialog, half, reinterpret_cast<CUnit*>(dialog.ComboGetItemData(half.listId, 0)));
        } else {
            dialog.SetItemText(half.listId, "");
            ClearUnit(dialog, half); // no unit: no numbers of a gone one
        }
    }
}

// Uses the page's own index and not the combo's selection, because that one already moves while
// the user browses items without choosing one.
CUnit* CUnitsPage::SelectedUnit(const CDialog& dialog, const CHalf& half) const
{
    const int index = half.fleets ? selectedFleet : selectedArmy;
    // An index outside the list gives -1, which the test below rejects along with a missing
    // country.
    const std::intptr_t data = dialog.ComboGetItemData(half.listId, index);
    const CCountry* country = GetCountry(selection.country);
    auto* unit = reinterpret_cast<CUnit*>(data);
    // The item may still name a unit that a drop has destroyed.
    if (index < 0 || data == -1 || country == nullptr || !country->units.Contains(unit))
        return nullptr;
    // The unit is dereferenced only here, after the country's list has confirmed that it still
    // exists.
    return unit->IsFleet() == half.fleets ? unit : nullptr;
}

CArmy* CUnitsPage::SelectedArmy(const CDialog& dialog) const
{
    CUnit* unit = SelectedUnit(dialog, Half(false));
    return unit != nullptr ? unit->AsArmy() : nullptr;
}

CFleet* CUnitsPage::SelectedFleet(const CDialog& dialog) const
{
    CUnit* unit = SelectedUnit(dialog, Half(true));
    return unit != nullptr ? unit->AsFleet() : nullptr;
}

CIdentifier CUnitsPage::ShownIdentifier(const CDialog& dialog, bool fleets) const
{
    const CUnit* unit = SelectedUnit(dialog, Half(fleets));
    return unit != nullptr ? unit->identifier : CIdentifier();
}

void CUnitsPage::ShowIdentified(CDialog& dialog, const CIdentifier& identifier)
{
    if (identifier.IsNull())
        return;
    // A tracked object that is no unit becomes null here. A unit of another country fails the next
    // test, as the lists hold units of the selected country alone.
    auto* unit = dynamic_cast<CUnit*>(FindTracked(identifier));
    const CCountry* country = GetCountry(selection.country);
    if (unit != nullptr && country != nullptr && country->units.Contains(unit))
        ShowUnit(dialog, Half(unit->IsFleet()), unit);
}

void CUnitsPage::ShowArmy(CDialog& dialog, CArmy* army)
{
    ShowUnit(dialog, Half(false), army);
}

void CUnitsPage::ShowFleet(CDialog& dialog, CFleet* fleet)
{
    ShowUnit(dialog, Half(true), fleet);
}

// Finds the item by its pointer and makes its index the half's chosen unit. The item must be in
// the list already: if it is not, the index becomes -1 and later edits find no unit, although the
// numbers of this one are on show.
void CUnitsPage::ShowUnit(CDialog& dialog, const CHalf& half, CUnit* unit)
{
    if (unit == nullptr)
        return;
    const int index = dialog.ComboFindData(half.listId, reinterpret_cast<std::intptr_t>(unit));
    dialog.ComboSetSelection(half.listId, index);
    (half.fleets ? selectedFleet : selectedArmy) = index;
    // A location the list does not offer leaves the combo without a choice.
    dialog.ComboSetSelection(half.locationId, dialog.ComboFindData(half.locationId, unit->Location()));
    for (int id : half.numberIds)
        dialog.SetItemText(id, CountText(*CountField(*unit, id)));
}

void CUnitsPage::ClearUnit(CDialog& dialog, const CHalf& half)
{
    (half.fleets ? selectedFleet : selectedArmy) = -1;
    dialog.ComboSetSelection(half.locationId, CDialog::kNoSelection);
    // SetItemText does not notify the handler, so these zeros reach no unit's record.
    for (int id : half.numberIds)
        dialog.SetItemText(id, "0");
}

void CUnitsPage::OnCommand(CDialog& dialog, int controlId, ControlNotification notification)
{
    CCountry* country = GetCountry(selection.country);
    switch (notification) {
    case ControlNotification::Clicked:
        // Rename comes before the country test because SelectedUnit already gives null when there
        // is no country.
        if (controlId == ID_RENAME_ARMY || controlId == ID_RENAME_FLEET) {
            RenameUnit(dialog, Half(controlId == ID_RENAME_FLEET));
            return;
        }
        if (country == nullptr)
            return;
        if (controlId == ID_ADD_ARMY)
            AddArmy(dialog, *country);
        else if (controlId == ID_ADD_FLEET)
            AddFleet(dialog, *country);
        else if (controlId == ID_DROP_ARMY || controlId == ID_DROP_FLEET)
            DropUnit(dialog, Half(controlId == ID_DROP_FLEET));
        return;
    case ControlNotification::SelectionChange:
        if (controlId == ID_ARMIES || controlId == ID_FLEETS) {
            const CHalf& half = Half(controlId == ID_FLEETS);
            auto* unit = reinterpret_cast<CUnit*>(dialog.ComboSelectedData(controlId));
            // With nothing selected the data is -1, and an item may outlive its unit, so the
            // pointer must be found among the country's units before it is used.
            if (country != nullptr && country->units.Contains(unit)) {
                ShowUnit(dialog, half, unit);
                // Only a choice by the user moves the map. ShowUnit leaves it alone, so a refresh
                // of the page does not shift the view.
                ShowUnitOnMap(*unit);
            }
        } else if (controlId == ID_ARMY_LOCATION || controlId == ID_FLEET_LOCATION) {
            PlaceUnit(dialog, Half(controlId == ID_FLEET_LOCATION),
                      static_cast<int>(dialog.ComboSelectedData(controlId)));
        }
        return;
    case ControlNotification::EditChange:
        // A name typed into one of the unit lists arrives here too, but its id matches no number
        // edit, so the name waits for the Rename button.
        if (dialog.IsItemModified(controlId) && country != nullptr)
            OnNumberEdit(dialog, controlId);
        return;
    default:
        return;
    }
}

void CUnitsPage::AddArmy(CDialog& dialog, CCountry& country)
{
    CArmy* army = country.CreateArmy(country.capital);
    if (army == nullptr)
        return; // a capital outside the map
    // The item goes in before ShowArmy, which looks it up. The insertion may shift other items, so
    // selectedArmy is out of date until ShowArmy sets it.
    dialog.ComboSetItemData(ID_ARMIES, dialog.ComboAddString(ID_ARMIES, army->name),
                            reinterpret_cast<std::intptr_t>(army));
    ShowArmy(dialog, army);
}

void CUnitsPage::AddFleet(CDialog& dialog, CCountry& country)
{
    const int port = LastPort(country);
    if (port == 0) {
        CMessageBox box;
        box.text = "The country has no ports!";
        box.caption = "Information";
        box.icon = BoxIcon::Information;
        Platform().MessageBox(box);
        return;
    }
    CFleet* fleet = country.CreateFleet(port);
    dialog.ComboSetItemData(ID_FLEETS, dialog.ComboAddString(ID_FLEETS, fleet->name),
                            reinterpret_cast<std::intptr_t>(fleet));
    ShowFleet(dialog, fleet);
}

void CUnitsPage::RenameUnit(CDialog& dialog, const CHalf& half)
{
    CUnit* unit = SelectedUnit(dialog, half);
    if (unit == nullptr)
        return;
    // For an edit combo this is the text in its field, which may differ from the text of the
    // chosen item.
    std::string typed = dialog.GetItemText(half.listId).substr(0, kMaxNameLength);
    unit->Owner()->RenameUnit(unit, typed.c_str());
    // The item is deleted and added again because the list is sorted: "Alpha" renamed to "Zulu"
    // has to move. The new text comes from the record and not from what was typed, and ShowUnit
    // then picks up the new index.
    dialog.ComboDeleteItem(half.listId, half.fleets ? selectedFleet : selectedArmy);
    dialog.ComboSetItemData(half.listId, dialog.ComboAddString(half.listId, unit->name),
                            reinterpret_cast<std::intptr_t>(unit));
    ShowUnit(dialog, half, unit);
}

// The dropped unit's item goes (a fleet's carried armies go with it); the
// first unit left becomes the chosen one, so the page never acts on a unit
// that is gone.
void CUnitsPage::DropUnit(CDialog& dialog, const CHalf& half)
{
    CUnit* unit = SelectedUnit(dialog, half);
    if (unit == nullptr)
        return;
    const std::string question = std::string("Drop the ") + (half.fleets ? "fleet" : "army") + " \"" + unit->name +
                                 "\"?";
    if (!ConfirmRemoval("Drop unit", question))
        return;
    // The owner and the army shown are read before the deletion: afterwards the unit must not be
    // touched, and FillUnitLists resets the choice to the first army.
    CCountry& country = *unit->Owner();
    CUnit* army = half.fleets ? SelectedUnit(dialog, Half(false)) : nullptr;
    country.DeleteUnit(unit);
    FillUnitLists(dialog, country);
    // Dropping a fleet keeps the army shown unless it sailed with the fleet.
    if (army != nullptr && country.units.Contains(army))
        ShowUnit(dialog, Half(false), army);
}

void CUnitsPage::PlaceUnit(CDialog& dialog, const CHalf& half, int provinceId)
{
    CUnit* unit = SelectedUnit(dialog, half);
    if (unit == nullptr)
        return;
    // A refused move still goes through ShowUnit, which sets the combo back to the old location;
    // the map moves only after a real change.
    const bool moved = unit->Owner()->MoveUnit(unit, provinceId);
    ShowUnit(dialog, half, unit); // the location stored, whether or not it changed
    if (moved)
        ShowUnitOnMap(*unit);
}

void CUnitsPage::ShowUnitOnMap(const CUnit& unit)
{
    MapLink().FocusMap();
    // A location without a province leaves the view where it is, but the map is still marked for
    // redrawing.
    if (const CProvince* province = GetProvince(unit.Location()))
        MapLink().CentreView(province->centre[0], province->centre[1]);
    MapLink().MarkMapDirty();
}

void CUnitsPage::OnNumberEdit(CDialog& dialog, int controlId)
{
    for (bool fleets : {false, true}) {
        const CHalf& half = Half(fleets);
        for (int id : half.numberIds) {
            if (id != controlId)
                continue;
            CUnit* unit = SelectedUnit(dialog, half);
            if (unit == nullptr)
                return;
            float& count = *CountField(*unit, id);
            // Typing 12000000 stores and shows 9999999, which a float holds exactly. Writing the
            // field back clears its modified flag and sends no notification, so the edit does not
            // come round again.
            count = static_cast<float>(std::clamp(SaturatingAtoi(dialog.GetItemText(id).c_str()), 0, kMaxCount));
            // Limited once, here; the field shows what is stored.
            dialog.SetItemText(id, CountText(count));
            return;
        }
    }
}

void CUnitsPage::MoveSelectedArmy(CDialog& dialog, int provinceId)
{
    MoveSelected(dialog, Half(false), provinceId);
}

void CUnitsPage::MoveSelectedFleet(CDialog& dialog, int provinceId)
{
    MoveSelected(dialog, Half(true), provinceId);
}

// Only to a province the half's location list offers: land for an army, the
// sea or the country's ports for a fleet.
void CUnitsPage::MoveSelected(CDialog& dialog, const CHalf& half, int provinceId)
{
    CUnit* unit = SelectedUnit(dialog, half);
    if (unit == nullptr || dialog.ComboFindData(half.locationId, provinceId) < 0)
        return;
    // The result is not needed, as ShowUnit shows whatever location is stored. Unlike PlaceUnit
    // this does not centre the view: the user has just clicked the target on the map.
    unit->Owner()->MoveUnit(unit, provinceId);
    ShowUnit(dialog, half, unit);
    MapLink().FocusMap();
    MapLink().MarkMapDirty();
}
