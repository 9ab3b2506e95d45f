/*
 * Edits the selected country's record directly from the page's controls and from clicks on the
 * map. The page works on a shared CPanelSelection, whose country, province and countryMapMode
 * decide what an action touches; the mode picks the province list that a map click adds to or
 * takes from. Changes go into the country and province records first, and ShowMode then has the
 * map recoloured. Typed numbers are limited, stored and written back to the fields, while Refresh
 * shows a country without altering its record.
 */
#include "panels/OverviewPage.h"

#include "base/Numbers.h"
#include "data/TextDatabase.h"
#include "panels/MapLink.h"
#include "panels/PanelHelpers.h"
#include "platform/Dialog.h"
#include "world/City.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Province.h"
#include "world/ProvinceIds.h"
#include "world/ProvinceTable.h"
#include "world/TradingPost.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

using O = COverviewPage;
using Mode = CPanelSelection::CountryMapMode;

// The country id that Refresh forces into control mode, and that adding a province never makes an
// owner or gives a national province.
constexpr int kRebels = 339;
constexpr int kMaxBadboy = 100;
constexpr int kMaxAgents = 6;

struct CModeButton {
    int id;
    Mode mode;
};
const CModeButton kModeButtons[] = {
    {O::ID_OWNED, CPanelSelection::MODE_OWNED},
    {O::ID_CONTROLLED, CPanelSelection::MODE_CONTROLLED},
    {O::ID_NATIONAL, CPanelSelection::MODE_NATIONAL},
    {O::ID_KNOWN, CPanelSelection::MODE_KNOWN},
};

// The rebels may only be edited in control mode.
const int kControlsRebelsLack[] = {O::ID_CAPITAL, O::ID_OWNED, O::ID_KNOWN, O::ID_NATIONAL, O::ID_COPY_KNOWN,
                                   O::ID_COPY_KNOWN_LABEL};

// A field as wide as its largest value at the system font: three digits,
// or a whole amount's seven with a sign.
constexpr int kSmallNumberWidth = 48;
constexpr int kAmountWidth = 72;

// One label with its number field. Layout uses the widths and resourceText; OnInit then replaces
// the label with the translation of key followed by suffix, which keeps the range out of the
// translated text.
struct CNumberRow {
    int labelId;
    const char* resourceText;
    const char* key;
    const char* suffix; // after the translated key
    int editId;
    int editWidth;
};
// The order here is the order of the rows on the page, 24 units apart from y 162. The eighth
// starts at 162 + 7 * 24 = 330 and ends at 352, inside the layout's height of 360, so another row
// would need a taller page.
const CNumberRow kNumberRows[] = {
    {1131, "BadBoy (0-100):", "T_BADBOY", " (0-100):", O::ID_BADBOY, kSmallNumberWidth},
    {1132, "Victory Points:", "T_VICTORY_POINTS", ":", O::ID_VICTORY_POINTS, kAmountWidth},
    {1133, "Gold:", "T_GOLD", ":", O::ID_GOLD, kAmountWidth},
    {1134, "Merchants (0-6):", "T_MERCHANTS", " (0-6):", O::ID_MERCHANTS, kSmallNumberWidth},
    {1135, "Colonists (0-6):", "T_COLONISTS", " (0-6):", O::ID_COLONISTS, kSmallNumberWidth},
    {1136, "Diplomats (0-6):", "T_DIPLOMATS", " (0-6):", O::ID_DIPLOMATS, kSmallNumberWidth},
    {1137, "Missionaries (0-6):", "T_MISSIONARIES", " (0-6):", O::ID_MISSIONARIES, kSmallNumberWidth},
    {1138, "Inflation (%):", "T_INFLATION", " (%):", O::ID_INFLATION, kAmountWidth},
};

// Gold, victory points and inflation are floats in the record and written
// with their fraction: a whole number beyond what a float holds exactly would
// be saved as another number and read back as a third.
constexpr int kMaxWholeAmount = 9999999;

// A float holds every whole number up to 2^24 = 16777216, so the limit of 9999999 is stored
// exactly. An input of 12000000 becomes 9999999, and -12000000 becomes -9999999.
float WholeAmount(int value)
{
    return static_cast<float>(std::clamp(value, -kMaxWholeAmount, kMaxWholeAmount));
}

// Finds the member that belongs to an agent field. Null means the id is none of the four, and
// OnNumberEdit then stores nothing.
float* AgentField(CCountry& country, int editId)
{
    switch (editId) {
    case O::ID_MERCHANTS: return &country.merchants;
    case O::ID_COLONISTS: return &country.colonists;
    case O::ID_DIPLOMATS: return &country.diplomats;
    case O::ID_MISSIONARIES: return &country.missionaries;
    default: return nullptr;
    }
}

// Keeps a province that is clicked twice from being listed twice; an entry already there keeps its
// place.
void AddUnlessListed(CObjectList<int>& list, int provinceId)
{
    if (!list.Contains(provinceId))
        list.Add(provinceId);
}

// A true result also proves that province.city is not null, which lets TakeOwnership and
// RemoveLandProvince write to the city without testing it.
bool IsCapitalCity(const CProvince& province)
{
    return province.city != nullptr && province.city->capital;
}

// The map colours the list being edited; after a click on the page the
// keyboard goes back to the map.
void ShowModeOnMap(int countryId, int mode)
{
    MapLink().FocusMap();
    MapLink().SetMapMode(countryId, mode);
    MapLink().MarkMapDirty();
}

} // namespace

COverviewPage::COverviewPage(CPanelSelection& shared, std::function<void(int)> selectCountry)
    : selection(shared), selectInSelector(std::move(selectCountry))
{
}

CDialogTemplate COverviewPage::Layout(int x, int y)
{
    CDialogTemplate layout;
    layout.resourceId = kResourceId;
    layout.x = x;
    layout.y = y;
    layout.width = 182;
    layout.height = 360;
    layout.Add(ID_PROVINCE_CONTROL, ControlKind::GroupBox, 2, 0, 178, 62, "Province Control");
    layout.Add(ID_OWNED, ControlKind::RadioButton, 6, 18, 80, 20, "Owned", ComboOrder::Unsorted, 1);
    layout.Add(ID_CONTROLLED, ControlKind::RadioButton, 88, 18, 90, 20, "Controlled", ComboOrder::Unsorted, 1);
    layout.Add(ID_NATIONAL, ControlKind::RadioButton, 6, 38, 80, 20, "National", ComboOrder::Unsorted, 1);
    layout.Add(ID_KNOWN, ControlKind::RadioButton, 88, 38, 90, 20, "Known", ComboOrder::Unsorted, 1);
    layout.Add(ID_PROVINCE, ControlKind::ListCombo, 4, 68, 174, 22, "", ComboOrder::Sorted);
    layout.Add(ID_CAPITAL, ControlKind::CheckBox, 4, 92, 174, 20, "Capital Province");
    layout.Add(ID_COPY_KNOWN_LABEL, ControlKind::Static, 4, 114, 174, 18, "Copy Known From:");
    layout.Add(ID_COPY_KNOWN, ControlKind::ListCombo, 4, 132, 174, 22, "", ComboOrder::Sorted);
    int rowY = 162;
    // Each label takes what its field leaves of the row.
    for (const CNumberRow& row : kNumberRows) {
        // The field ends at x 178, and the label starts at 4 and is editX - 6 wide, which leaves 2
        // units between them: a width of 72 gives editX 106 and a label from 4 to 104.
        const int editX = 178 - row.editWidth;
        layout.Add(row.labelId, ControlKind::Static, 4, rowY + 3, editX - 6, 18, row.resourceText);
        layout.Add(row.editId, ControlKind::NumberEdit, editX, rowY, row.editWidth, 22);
        rowY += 24;
    }
    return layout;
}

void COverviewPage::OnInit(CDialog& dialog)
{
    // The mode shared with the map (owned, unless an undo brings another back).
    for (const CModeButton& button : kModeButtons)
        dialog.CheckItem(button.id, button.mode == selection.countryMapMode);
    RefillCopyList(dialog);
    // Neither naval nor settledOnly, so all land provinces are listed and the country id 0 is not
    // used. The list does not depend on the country and needs no refill when another is chosen.
    FillProvinceCombo(dialog, ID_PROVINCE, false, 0, false);
    const struct {
        int id;
        const char* key;
    } plainLabels[] = {
        {ID_PROVINCE_CONTROL, "T_PROVINCE_CONTROL"}, {ID_OWNED, "T_OWNED"}, {ID_CONTROLLED, "T_CONTROLLED"},
        {ID_NATIONAL, "T_NATIONAL"}, {ID_KNOWN, "T_KNOWN"}, {ID_CAPITAL, "T_CAPITAL_PROVINCE"},
        {ID_COPY_KNOWN_LABEL, "T_COPY_KNOWN_FROM"},
    };
    for (const auto& label : plainLabels)
        dialog.SetItemText(label.id, Translate(label.key));
    for (const CNumberRow& row : kNumberRows)
        dialog.SetItemText(row.labelId, std::string(Translate(row.key)) + row.suffix);
}

void COverviewPage::RefillCopyList(CDialog& dialog)
{
    // Ids start at 1, so the excluded id 0 leaves nobody out. The selected country is therefore
    // offered too, and CopyKnownProvinces has to ignore it as a source.
    FillCountryCombo(dialog, ID_COPY_KNOWN, true, 0, false);
}

CCountry* COverviewPage::SelectedCountry() const
{
    // Looked up for each action instead of being kept, and callers must test for null, since there
    // may be no country chosen.
    return GetCountry(selection.country);
}

void COverviewPage::ShowMode()
{
    ShowModeOnMap(selection.country, selection.countryMapMode);
}

void COverviewPage::Refresh(CDialog& dialog, int countryId)
{
    // An id without a country leaves the page and the map as they were.
    CCountry* country = GetCountry(countryId);
    if (country == nullptr)
        return;
    // Must come before the buttons and the map are updated, because both take the mode from the
    // selection. The mode stays on controlled when another country is chosen afterwards.
    if (countryId == kRebels)
        selection.countryMapMode = CPanelSelection::MODE_CONTROLLED;
    ShowRestrictions(dialog, countryId);
    ShowModeButtons(dialog);
    // Sent straight to the link and not through ShowMode, which would also move the keyboard focus
    // to the map.
    MapLink().SetMapMode(countryId, selection.countryMapMode);
    MapLink().MarkMapDirty();
    ShowNumbers(dialog, *country);

    // Choosing a country selects its capital province: show it, and whether
    // it is the capital, so the box acts on what it shows.
    ShowSelectedProvince(dialog);
}

void COverviewPage::ShowSelectedProvince(CDialog& dialog)
{
    // Without a selected province the combo and the capital box keep what they showed. The item is
    // found by name because the combo is sorted, so its positions do not follow the ids.
    if (const CProvince* province = GetProvince(selection.province)) {
        dialog.ComboSelectString(ID_PROVINCE, province->name);
        ShowCapitalMark(dialog, selection.province);
    }
}

void COverviewPage::ShowRestrictions(CDialog& dialog, int countryId)
{
    const bool rebels = countryId == kRebels;
    // ID_CONTROLLED is not in the list, so the rebels keep the one mode that Refresh puts them in.
    for (int id : kControlsRebelsLack)
        dialog.EnableItem(id, !rebels);
}

void COverviewPage::ShowModeButtons(CDialog& dialog)
{
    for (const CModeButton& button : kModeButtons)
        dialog.CheckItem(button.id, button.mode == selection.countryMapMode);
}

// The stored values as they are: showing a country changes nothing (a
// negative inflation read from a file is shown, not set to 0).
void COverviewPage::ShowNumbers(CDialog& dialog, const CCountry& country)
{
    // The fields take whole numbers only. A fraction in the record is not shown, but it stays
    // stored until that very field is edited.
    dialog.SetItemInt(ID_BADBOY, country.badboy);
    dialog.SetItemInt(ID_GOLD, SaturatingToInt(country.treasury));
    dialog.SetItemInt(ID_VICTORY_POINTS, SaturatingToInt(country.startVp));
    dialog.SetItemInt(ID_MERCHANTS, SaturatingToInt(country.merchants));
    dialog.SetItemInt(ID_COLONISTS, SaturatingToInt(country.colonists));
    dialog.SetItemInt(ID_DIPLOMATS, SaturatingToInt(country.diplomats));
    dialog.SetItemInt(ID_MISSIONARIES, SaturatingToInt(country.missionaries));
    dialog.SetItemInt(ID_INFLATION, SaturatingToInt(country.inflation));
}

void COverviewPage::ShowCapitalMark(CDialog& dialog, int provinceId)
{
    // A missing province or one without a city clears the box.
    const CProvince* province = GetProvince(provinceId);
    dialog.CheckItem(ID_CAPITAL, province != nullptr && IsCapitalCity(*province));
}

// Expects selection.province to hold the clicked province already. The capital box is updated in
// any case, but the country changes only for an owner other than the selected one.
void COverviewPage::SelectOwner(CDialog& dialog, CCountry* owner)
{
    ShowCapitalMark(dialog, selection.province);
    if (owner == nullptr || owner->Id() == selection.country)
        return;
    if (const CProvince* province = GetProvince(selection.province))
        dialog.ComboSelectString(ID_PROVINCE, province->name);
    // Written before the selector is told and before Refresh, so that whatever reads the shared
    // selection during those calls finds the new country.
    selection.country = owner->Id();
    // Calling an empty std::function throws, so a page built without a selector skips this.
    if (selectInSelector)
        selectInSelector(owner->Id());
    Refresh(dialog, selection.country);
}

void COverviewPage::AddProvinceInMode(CDialog& dialog, int provinceId)
{
    CCountry* country = SelectedCountry();
    CProvince* province = GetProvince(provinceId);
    if (country == nullptr || province == nullptr)
        return;
    // Water can only be known: in the other modes a click on it changes no list. Land goes on to
    // AddLandProvince, which relies on the null tests above.
    if (province->terrain >= kFirstWaterTerrain) {
        if (selection.countryMapMode == CPanelSelection::MODE_KNOWN) {
            AddUnlessListed(country->knownProvinces, provinceId);
            province->MarkKnown(country->Id());
        }
    } else {
        AddLandProvince(dialog, *country, provinceId);
    }
    ShowMode();
}

void COverviewPage::AddLandProvince(CDialog& dialog, CCountry& country, int provinceId)
{
    // Dereferenced without a test, so the caller must have checked that the province exists.
    CProvince& province = *GetProvince(provinceId);
    dialog.ComboSelectString(ID_PROVINCE, province.name);
    const bool rebels = country.Id() == kRebels;
    switch (selection.countryMapMode) {
    // Knowledge is held twice, as an entry in the country's list and as a mark on the province,
    // and both are set together.
    case CPanelSelection::MODE_KNOWN:
        AddUnlessListed(country.knownProvinces, provinceId);
        province.MarkKnown(country.Id());
        break;
    case CPanelSelection::MODE_CONTROLLED:
        // A province without an owner gets no controller from here; RemoveLandProvince gives
        // control back to the owner and would have nobody to give it to.
        if (province.owner != nullptr)
            province.SetController(&country);
        AddUnlessListed(country.knownProvinces, provinceId);
        break;
    case CPanelSelection::MODE_OWNED:
        // Tested here although ShowRestrictions disables the button for the rebels, because the
        // mode is shared state and can be set from outside the page.
        if (!rebels)
            TakeOwnership(country, provinceId);
        break;
    case CPanelSelection::MODE_NATIONAL:
        if (!rebels)
            AddUnlessListed(country.nationalProvinces, provinceId);
        break;
    default:
        break;
    }
    MapLink().ProvinceChanged(provinceId);
    ShowCapitalMark(dialog, provinceId);
}

// The country takes the province with whatever stands there: the previous
// owner's city or trading post moves to the front of its own list, and an
// empty province gets a new city. A capital changing hands stops being one.
void COverviewPage::TakeOwnership(CCountry& country, int provinceId)
{
    CProvince& province = *GetProvince(provinceId);
    // Read before SetOwner replaces it, as the former owner's capital may have to be cleared
    // below.
    CCountry* previous = province.owner;
    province.SetOwner(&country);
    province.SetController(&country);
    // The mark on the city and the capital number in the country record state the same fact, so
    // they are cleared together; 0 means no capital.
    if (IsCapitalCity(province)) {
        province.city->capital = false;
        if (previous != nullptr)
            previous->capital = 0;
    }
    // The settlement is detached before it joins the new list, so that it does not end up in two
    // countries' lists. A city is looked for first, and a trading post only when there is none.
    if (CCity* city = province.city) {
        DetachCity(city);
        country.cities.AddFront(city);
    } else if (CTradingPost* post = province.tradingPost) {
        DetachTradingPost(post);
        country.tradingPosts.AddFront(post);
    } else {
        country.AddCity(provinceId);
    }
    AddUnlessListed(country.knownProvinces, provinceId);
}

void COverviewPage::RemoveProvinceInMode(CDialog& /*dialog*/, int provinceId)
{
    CCountry* country = SelectedCountry();
    CProvince* province = GetProvince(provinceId);
    if (country == nullptr || province == nullptr || province->terrain > kFirstWaterTerrain)
        return; // open water is known through the sea zones beside it
    // Of the water terrains only this one gets past the test above, and only its known entry can
    // be taken out.
    if (province->terrain == kFirstWaterTerrain) {
        if (selection.countryMapMode == CPanelSelection::MODE_KNOWN) {
            country->knownProvinces.Remove(provinceId);
            province->ClearKnown(country->Id());
        }
    } else {
        RemoveLandProvince(*country, provinceId);
        MapLink().ProvinceChanged(provinceId);
    }
    ShowMode();
}

// Undoes the relation of the current mode and nothing more. Taking ownership or control also
// enters the province in knownProvinces, and that entry stays until it is removed in known mode.
void COverviewPage::RemoveLandProvince(CCountry& country, int provinceId)
{
    CProvince& province = *GetProvince(provinceId);
    switch (selection.countryMapMode) {
    case CPanelSelection::MODE_KNOWN:
        country.knownProvinces.Remove(provinceId);
        province.ClearKnown(country.Id());
        break;
    case CPanelSelection::MODE_CONTROLLED:
        // Control goes back to the owner.
        if (province.controller == &country && province.owner != nullptr) {
            // When the country is itself the owner, the id leaves its list and comes straight
            // back, so control does not change.
            CCountry* owner = province.owner;
            country.controlledProvinces.Remove(provinceId);
            owner->controlledProvinces.Add(provinceId);
            province.SetController(owner);
        }
        break;
    case CPanelSelection::MODE_OWNED:
        // Only the selected country's own provinces can be given up; a click on another country's
        // province leaves its ownership alone.
        if (province.owner != &country)
            break;
        // Done before ClearOwnership and SetOwner, while the city can still be reached through the
        // province.
        if (IsCapitalCity(province)) {
            province.city->capital = false;
            country.capital = 0;
        }
        if (province.city != nullptr || province.tradingPost != nullptr)
            province.ClearOwnership();
        province.SetOwner(nullptr);
        province.SetController(nullptr);
        break;
    case CPanelSelection::MODE_NATIONAL:
        country.nationalProvinces.Remove(provinceId);
        break;
    default:
        break;
    }
}

// Number edits are handled first and return. Mode clicks come next because they need no country,
// and what follows the null test works on the selected country.
void COverviewPage::OnCommand(CDialog& dialog, int controlId, ControlNotification notification)
{
    if (notification == ControlNotification::EditChange) {
        // ShowNumbers writes to all eight fields. Without this test, a change notice caused by
        // such a write would store the displayed whole numbers over the fractions in the record.
        if (dialog.IsItemModified(controlId))
            OnNumberEdit(dialog, controlId);
        return;
    }
    // The mode is the page's own state: it holds with no country chosen, and
    // the buttons always show it.
    if (notification == ControlNotification::Clicked) {
        for (const CModeButton& button : kModeButtons) {
            // Only a button that is checked sets the mode; the call after the loop then brings all
            // four marks back in line with it.
            if (controlId == button.id && dialog.IsItemChecked(button.id))
                selection.countryMapMode = button.mode;
        }
        ShowModeButtons(dialog);
    }
    CCountry* country = SelectedCountry();
    if (country == nullptr) {
        // There is no country to copy into, so the choice is cleared and the combo does not
        // suggest that a copy took place.
        if (notification == ControlNotification::SelectionChange && controlId == ID_COPY_KNOWN)
            dialog.ComboSetSelection(ID_COPY_KNOWN, CDialog::kNoSelection);
        if (notification == ControlNotification::Clicked)
            ShowMode();
        return;
    }
    if (notification == ControlNotification::SelectionChange) {
        if (controlId == ID_COPY_KNOWN)
            CopyKnownProvinces(dialog, *country);
        return;
    }
    if (notification != ControlNotification::Clicked)
        return;
    if (controlId == ID_CAPITAL)
        OnCapitalBox(dialog, *country);
    ShowMode();
}

void COverviewPage::OnNumberEdit(CDialog& dialog, int controlId)
{
    CCountry* country = SelectedCountry();
    if (country == nullptr)
        return;
    const int value = SaturatingAtoi(dialog.GetItemText(controlId).c_str());
    switch (controlId) {
    // Limits apply as soon as a value is typed: a badboy of 250 is stored as 100 and -5 as 0,
    // while 9 merchants become 6 through the default case.
    case ID_BADBOY: country->badboy = std::clamp(value, 0, kMaxBadboy); break;
    case ID_VICTORY_POINTS: country->startVp = WholeAmount(value); break;
    case ID_GOLD: country->treasury = WholeAmount(value); break;
    case ID_INFLATION: country->inflation = WholeAmount(value); break;
    default:
        if (float* field = AgentField(*country, controlId))
            *field = static_cast<float>(std::clamp(value, 0, kMaxAgents));
        break;
    }
    // Limited once, here; the fields show what is stored.
    ShowNumbers(dialog, *country);
}

// The box changes only a city in a province the country owns; any other
// click is taken back.
void COverviewPage::OnCapitalBox(CDialog& dialog, CCountry& country)
{
    // The box acts on the shared selected province. hasCity includes owned, and owned includes the
    // null test, so the branches below can use province->city directly.
    CProvince* province = GetProvince(selection.province);
    const bool owned = province != nullptr && province->owner == &country;
    const bool hasCity = owned && province->city != nullptr;
    // The box already shows its state after the click: checked here means the user asks for this
    // province to become the capital.
    if (dialog.IsItemChecked(ID_CAPITAL)) {
        if (!hasCity) {
            dialog.CheckItem(ID_CAPITAL, false);
            return;
        }
        // The old capital loses its mark before the new one gets it. In the reverse order,
        // choosing the province that is already the capital would leave it unmarked.
        CProvince* former = GetProvince(country.capital);
        if (country.capital != 0 && former != nullptr && former->city != nullptr)
            former->city->capital = false;
        province->city->capital = true;
        country.capital = selection.province;
    } else if (!owned) {
        // The click has just unchecked the box, so checking it again restores what was shown.
        dialog.CheckItem(ID_CAPITAL, true);
    } else if (hasCity) {
        // The country has no capital from here on, until another city is chosen.
        province->city->capital = false;
        country.capital = 0;
    }
}

// The country comes to know what the chosen one knows, and nothing else.
// Copying from itself changes nothing.
void COverviewPage::CopyKnownProvinces(CDialog& dialog, CCountry& country)
{
    CCountry* source = GetCountry(static_cast<int>(dialog.ComboSelectedData(ID_COPY_KNOWN)));
    // With the country as its own source, RemoveAll would empty the list before the second loop
    // could read it.
    if (source != nullptr && source != &country) {
        // The old marks go first, while the list still tells which provinces carry them.
        for (int provinceId : country.knownProvinces) {
            if (CProvince* province = GetProvince(provinceId))
                province->ClearKnown(country.Id());
        }
        country.knownProvinces.RemoveAll();
        for (int provinceId : source->knownProvinces) {
            if (CProvince* province = GetProvince(provinceId))
                province->MarkKnown(country.Id());
            // Adding at the front reverses the order: a source list of 5, 8, 9 becomes 9, 8, 5. An
            // id without a province is still copied, and only its mark is skipped.
            country.knownProvinces.AddFront(provinceId);
        }
    }
    // Cleared after each choice, even one that copied nothing, because the combo works as a
    // command and does not show a stored value.
    dialog.ComboSetSelection(ID_COPY_KNOWN, CDialog::kNoSelection);
    ShowMode();
}
