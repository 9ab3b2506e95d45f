/*
 * Runs the page that edits the scenario's centres of trade and their merchants. The centre list
 * carries pointers as item data, and each command looks its centre up again in the live list
 * before using it. OnCommand passes notifications to handlers that change the scenario at once and
 * then bring the controls into line, or put the old entry back when a change is refused.
 * rowCountry, skip and shownLocation record what the rows show; ShowRows sets them together, and
 * ChangeRowCountry needs rowCountry to know whose merchant the row held before the user's choice.
 */
#include "panels/CotPanel.h"

#include "base/MessageBox.h"
#include "base/Numbers.h"
#include "data/CountryTags.h"
#include "data/TextDatabase.h"
#include "panels/MapLink.h"
#include "panels/PanelHelpers.h"
#include "platform/Dialog.h"
#include "platform/Platform.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Merchant.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "world/TradeCentre.h"
#include "world/TradeCentreList.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using P = CCotPanel;

// The whole levels of a centre's merchants add up to at most this.
constexpr int kMaxMerchantTotal = 20;
// The top level as a whole number, to compare with the levels typed into the rows.
constexpr int kTopLevel = static_cast<int>(CMerchant::kMaxLevel);
// A row that takes a country without a merchant gives it one at this level.
constexpr float kNewMerchantLevel = 1.0f;

// Merchants sit in slots by country id with gaps between them, so counting walks all the slots. A
// null centre counts 0, so the page buttons can be set without a centre.
int MerchantCount(const CTradeCentre* centre)
{
    int count = 0;
    for (int id = 0; centre != nullptr && id < CTradeCentre::kMerchantSlotCount; ++id) {
        if (centre->Merchant(id) != nullptr)
            ++count;
    }
    return count;
}

// Only one merchant of a centre may stand at the top level.
bool OtherMerchantAtTop(const CTradeCentre& centre, int countryId)
{
    for (int id = 0; id < CTradeCentre::kMerchantSlotCount; ++id) {
        const CMerchant* merchant = centre.Merchant(id);
        // The country's own slot is passed over, so that a merchant already at the top does not
        // block itself.
        if (id != countryId && merchant != nullptr && merchant->level >= CMerchant::kMaxLevel)
            return true;
    }
    return false;
}

// Answers -1 when no item carries the data, the same index that ClearRow uses for a row without a
// choice.
int ComboIndexOfData(const CDialog& dialog, int comboId, std::intptr_t data)
{
    for (int index = 0; index < dialog.ComboCount(comboId); ++index) {
        if (dialog.ComboGetItemData(comboId, index) == data)
            return index;
    }
    return -1;
}

// Row controls have consecutive ids: with ID_ROW_COUNTRY at 1098 and seven rows, ids 1098 to 1104
// are country lists, and id minus first is the row.
bool IsRowControl(int id, int first)
{
    return id >= first && id < first + P::kRowCount;
}

void ShowCotNotKnown(int countryId)
{
    CMessageBox box;
    box.text = std::string(CountryName(countryId)) + " " + Translate("T_COT_NOT_KNOWN");
    box.caption = Translate("T_ILLEGAL_INSTRUCTION");
    Platform().MessageBox(box);
}

} // namespace

CDialogTemplate CCotPanel::Layout()
{
    // 182 pixels wide: each list across the page with its button under it,
    // then the merchant rows (country and level) and the page buttons.
    CDialogTemplate layout;
    layout.resourceId = kResourceId;
    layout.width = 182;
    layout.height = 500;
    layout.Add(ID_TITLE, ControlKind::Static, 4, 2, 174, 18, "Centres of Trade");
    layout.Add(ID_PROVINCE, ControlKind::ListCombo, 4, 20, 174, 22, "", ComboOrder::Sorted);
    layout.Add(ID_ADD, ControlKind::PushButton, 98, 46, 80, 24, "Add");
    layout.Add(ID_CENTRE, ControlKind::ListCombo, 4, 76, 174, 22, "", ComboOrder::Sorted);
    layout.Add(ID_DROP, ControlKind::PushButton, 98, 102, 80, 24, "Drop");
    layout.Add(ID_MERCHANTS_LABEL, ControlKind::Static, 4, 134, 174, 18, "Merchants");
    int y = 152;
    for (int row = 0; row < kRowCount; ++row) {
        layout.Add(ID_ROW_COUNTRY + row, ControlKind::ListCombo, 4, y, 122, 22, "", ComboOrder::Sorted);
        layout.Add(ID_ROW_LEVEL + row, ControlKind::NumberEdit, 130, y, 48, 22);
        y += 26;
    }
    // Rows stand 26 apart from 152, so the loop leaves y at 334 and the page buttons come at 338.
    // Another row count moves them along.
    layout.Add(ID_PREV, ControlKind::PushButton, 4, y + 4, 86, 24, "<< Prev");
    layout.Add(ID_NEXT, ControlKind::PushButton, 92, y + 4, 86, 24, "Next >>");
    return layout;
}

// Sets the texts and empties the rows. The province and centre lists stay unfilled until Refresh
// or Reshow calls FillLists.
void CCotPanel::OnInit(CDialog& dialog)
{
    dialog.SetItemText(ID_TITLE, Translate("T_CENTRES_OF_TRADE"));
    dialog.SetItemText(ID_MERCHANTS_LABEL, Translate("T_MERCHANTS"));
    dialog.SetItemText(ID_ADD, Translate("T_ADD"));
    dialog.SetItemText(ID_DROP, Translate("T_DROP"));
    dialog.SetItemText(ID_PREV, std::string("<< ") + Translate("T_PREV"));
    dialog.SetItemText(ID_NEXT, std::string(Translate("T_NEXT")) + " >>");
    for (int row = 0; row < kRowCount; ++row) {
        FillCountryCombo(dialog, ID_ROW_COUNTRY + row, true, 0, false);
        ClearRow(dialog, row);
    }
    dialog.EnableItem(ID_PREV, false);
    dialog.EnableItem(ID_NEXT, false);
}

int CCotPanel::RowCountry(int row) const
{
    return row >= 0 && row < kRowCount ? rowCountry[row] : 0;
}

void CCotPanel::Refresh(CDialog& dialog)
{
    ShowTradeCentre(dialog, FillLists(dialog), 0);
}

void CCotPanel::Reshow(CDialog& dialog)
{
    CTradeCentre* last = FillLists(dialog);
    // FillLists leaves shownLocation alone, so the centre is found again by its province and not
    // by a pointer kept from before.
    CTradeCentre* kept = shownLocation != 0 ? TradeCentres().SeatedAt(shownLocation) : nullptr;
    if (kept == nullptr) {
        ShowTradeCentre(dialog, last, 0);
        return;
    }
    dialog.ComboSetSelection(ID_CENTRE, dialog.ComboFindData(ID_CENTRE, reinterpret_cast<std::intptr_t>(kept)));
    // The old page stays while it still has a merchant: with skip at 7, eight merchants keep the
    // second page, but seven lead back to the first.
    ShowRows(dialog, kept, skip < MerchantCount(kept) ? skip : 0);
}

CTradeCentre* CCotPanel::FillLists(CDialog& dialog)
{
    // Both page buttons stay off until ShowRows sets them for the centre that ends up shown.
    dialog.EnableItem(ID_NEXT, false);
    dialog.EnableItem(ID_PREV, false);
    FillProvinceCombo(dialog, ID_PROVINCE, false, 0, true);
    // Countries may have been created or dropped while the page was hidden.
    for (int row = 0; row < kRowCount; ++row)
        FillCountryCombo(dialog, ID_ROW_COUNTRY + row, true, 0, false);

    dialog.ComboReset(ID_CENTRE);
    const CTradeCentreList& centres = TradeCentres();
    // With no centres in the scenario these stay null and -1, so nothing is chosen and the caller
    // clears the rows.
    CTradeCentre* last = nullptr;
    int lastIndex = -1;
    for (int i = 0; i < centres.Count(); ++i) {
        last = centres.At(i);
        // The list is sorted, so the index comes from the insertion and not from i. The last one
        // remains right because nothing is inserted after it.
        lastIndex = dialog.ComboAddString(ID_CENTRE, GetProvince(last->location)->name);
        dialog.ComboSetItemData(ID_CENTRE, lastIndex, reinterpret_cast<std::intptr_t>(last));
    }
    dialog.ComboSetSelection(ID_CENTRE, lastIndex);
    return last;
}

// Fills the rows and takes the map along to the centre's province, which becomes the selected one.
// Reshow calls ShowRows directly when the map must stay where it is.
void CCotPanel::ShowTradeCentre(CDialog& dialog, CTradeCentre* centre, int first)
{
    ShowRows(dialog, centre, first);
    if (centre == nullptr)
        return;
    const CProvince* province = GetProvince(centre->location);
    MapLink().CentreView(province->centre[0], province->centre[1]);
    MapLink().SelectProvince(centre->location);
    MapLink().MarkMapDirty();
}

void CCotPanel::ShowRows(CDialog& dialog, CTradeCentre* centre, int first)
{
    shownLocation = centre != nullptr ? centre->location : 0;
    skip = std::max(first, 0);
    int row = 0;
    int passed = 0;
    for (int id = 0; centre != nullptr && row < kRowCount && id < CTradeCentre::kMerchantSlotCount; ++id) {
        const CMerchant* merchant = centre->Merchant(id);
        // passed counts merchants, not slots, since an empty slot ends the test before the
        // increment. With skip at 7 the first seven merchants go by and the eighth lands in row 0.
        if (merchant == nullptr || passed++ < skip)
            continue;
        // Recorded first, because ShowRowCountry reads the country from here.
        rowCountry[row] = id;
        ShowRowCountry(dialog, row);
        dialog.SetItemInt(ID_ROW_LEVEL + row, SaturatingToInt(merchant->level));
        ++row;
    }
    // Rows beyond the last merchant are emptied, so that nothing of the page shown before remains.
    for (; row < kRowCount; ++row)
        ClearRow(dialog, row);
    EnablePageButtons(dialog, centre);
}

void CCotPanel::OnCommand(CDialog& dialog, int id, ControlNotification notification)
{
    switch (notification) {
    case ControlNotification::Clicked:
        if (id == ID_ADD)
            AddCentre(dialog);
        else if (id == ID_DROP)
            DropCentre(dialog);
        else if (id == ID_NEXT)
            TurnPage(dialog, 1);
        else if (id == ID_PREV)
            TurnPage(dialog, -1);
        return;
    case ControlNotification::SelectionChange:
        if (id == ID_CENTRE)
            ShowTradeCentre(dialog, SelectedCentre(dialog), 0);
        else if (IsRowControl(id, ID_ROW_COUNTRY))
            ChangeRowCountry(dialog, id - ID_ROW_COUNTRY);
        return;
    case ControlNotification::EditChange:
        // Only a field marked as modified counts as an edit; a change notice without that mark
        // leaves the merchant alone.
        if (IsRowControl(id, ID_ROW_LEVEL) && dialog.IsItemModified(id))
            ChangeRowLevel(dialog, id - ID_ROW_LEVEL);
        return;
    case ControlNotification::ReleasedCapture:
        return;
    }
}

// The centre chosen in the list, when the scenario still holds it.
CTradeCentre* CCotPanel::SelectedCentre(const CDialog& dialog) const
{
    const std::intptr_t data = dialog.ComboSelectedData(ID_CENTRE);
    const CTradeCentreList& centres = TradeCentres();
    // The item's pointer is only compared with the live centres and never followed, so an item
    // whose centre is gone gives null.
    for (int i = 0; i < centres.Count(); ++i) {
        if (reinterpret_cast<std::intptr_t>(centres.At(i)) == data)
            return centres.At(i);
    }
    return nullptr;
}

void CCotPanel::AddCentre(CDialog& dialog)
{
    auto centre = std::make_unique<CTradeCentre>();
    // A location that SetLocation refuses ends the attempt before the scenario's list is touched.
    if (!centre->SetLocation(static_cast<int>(dialog.ComboSelectedData(ID_PROVINCE))))
        return;
    // A refused centre (a seat already, or a full list) is gone; the page
    // still shows the list as it is.
    if (!TradeCentres().Add(std::move(centre)))
        return;
    // The new centre is the last of the list, the one a refresh shows.
    Refresh(dialog);
}

void CCotPanel::DropCentre(CDialog& dialog)
{
    CTradeCentre* centre = SelectedCentre(dialog);
    if (centre == nullptr)
        return;
    const CProvince* seat = GetProvince(centre->location);
    const std::string question = std::string("Drop the centre of trade in ") + (seat ? seat->name : "?") +
                                 "?\nIts merchants go with it.";
    if (!ConfirmRemoval("Drop centre of trade", question))
        return;
    TradeCentres().Remove(centre);
    // The list items hold pointers to centres, so they are rebuilt right after the removal. The
    // last remaining centre is then shown.
    Refresh(dialog);
}

// Moves by whole pages: with 10 merchants and skip at 0, Next shows the last three from 7 on; a
// further step would start at 14 and is refused, as is one below 0.
void CCotPanel::TurnPage(CDialog& dialog, int direction)
{
    CTradeCentre* centre = SelectedCentre(dialog);
    const int first = skip + direction * kRowCount;
    if (centre == nullptr || first < 0 || first >= MerchantCount(centre))
        return;
    ShowTradeCentre(dialog, centre, first);
}

// The list already displays the new choice when this runs, so each refusal calls ShowRowCountry to
// put the recorded country back.
void CCotPanel::ChangeRowCountry(CDialog& dialog, int row)
{
    CTradeCentre* centre = SelectedCentre(dialog);
    const int chosen = static_cast<int>(dialog.ComboSelectedData(ID_ROW_COUNTRY + row));
    const CCountry* country = GetCountry(chosen);
    if (centre == nullptr || country == nullptr) {
        ShowRowCountry(dialog, row);
        return;
    }
    if (!country->knownProvinces.Contains(centre->location)) {
        ShowCotNotKnown(chosen);
        ShowRowCountry(dialog, row);
        return;
    }
    if (chosen == rowCountry[row])
        return;
    // A country keeps one merchant per centre: one that has it on any page
    // is not chosen a second time.
    if (centre->Merchant(chosen) != nullptr) {
        ShowRowCountry(dialog, row);
        return;
    }
    // The row's merchant changes hands at its level; an empty row brings a
    // new merchant, which must still fit into the centre's total.
    const CMerchant* old = centre->Merchant(rowCountry[row]);
    const float level = old != nullptr ? old->level : kNewMerchantLevel;
    const long long oldWhole = old != nullptr ? SaturatingToInt(old->level) : 0;
    // The old merchant's level leaves the sum before the new one's enters, so a change of hands
    // keeps the total. A new merchant in an empty row raises 19 to 20, which fits, but 20 to 21,
    // which is refused.
    if (centre->MerchantTotal() - oldWhole + SaturatingToInt(level) > kMaxMerchantTotal) {
        ShowRowCountry(dialog, row);
        return;
    }
    // Merchants are looked up by country id, so the old one is removed under its id and a new one
    // is set under the chosen id.
    centre->RemoveMerchant(rowCountry[row]);
    auto merchant = std::make_unique<CMerchant>();
    merchant->SetCountry(chosen);
    merchant->level = level;
    centre->SetMerchant(std::move(merchant));
    dialog.SetItemInt(ID_ROW_LEVEL + row, SaturatingToInt(level));
    // The merchant stays in this row, even where its id belongs elsewhere in the order, until
    // ShowRows fills the rows again.
    rowCountry[row] = chosen;
    EnablePageButtons(dialog, centre);
}

void CCotPanel::ChangeRowLevel(CDialog& dialog, int row)
{
    const int edit = ID_ROW_LEVEL + row;
    CTradeCentre* centre = SelectedCentre(dialog);
    const int countryId = static_cast<int>(dialog.ComboSelectedData(ID_ROW_COUNTRY + row));
    CMerchant* merchant = centre != nullptr ? centre->Merchant(countryId) : nullptr;
    // A level needs a merchant to hold it; in an empty row the user has to choose the country
    // first.
    if (merchant == nullptr) {
        dialog.SetItemText(edit, "0");
        return;
    }
    // An emptied field is on its way to a new number, not a 0.
    const std::string text = dialog.GetItemText(edit);
    if (text.empty())
        return;
    int level = SaturatingAtoi(text.c_str());
    const int old = SaturatingToInt(merchant->level);
    const long long total = centre->MerchantTotal(); // levels from a file may be far below 0
    // Level 0 means no merchant, so typing 0 removes it and the rows are filled anew.
    if (level == 0) {
        centre->RemoveMerchant(countryId);
        // Stay on this page unless it has no merchant left.
        int first = skip;
        // If the page starting at 7 loses its only merchant, seven are left and first falls back
        // to 0. At 0 the loop ends even for a centre without merchants.
        while (first > 0 && first >= MerchantCount(centre))
            first -= kRowCount;
        ShowTradeCentre(dialog, centre, first);
        return;
    }
    // A number above the top is cut and written back, but must still pass the checks below.
    if (level > kTopLevel) {
        level = kTopLevel;
        dialog.SetItemInt(edit, level);
    }
    // The old level is taken out of the total first: raising a merchant from 1 to 2 takes a total
    // of 19 to 20, which fits, and one of 20 to 21, which is refused.
    if (total - old + level > kMaxMerchantTotal ||
        (level == kTopLevel && OtherMerchantAtTop(*centre, countryId))) {
        dialog.SetItemInt(edit, old);
        return;
    }
    merchant->SetLevel(static_cast<float>(level));
}

void CCotPanel::ShowRowCountry(CDialog& dialog, int row) const
{
    // By country id: a name may stand for more than one country.
    const int country = rowCountry[row];
    const int comboId = ID_ROW_COUNTRY + row;
    dialog.ComboSetSelection(comboId, country != 0 ? ComboIndexOfData(dialog, comboId, country) : -1);
}

// Clears the page's record and controls only; the centre keeps its merchants.
void CCotPanel::ClearRow(CDialog& dialog, int row)
{
    rowCountry[row] = 0;
    dialog.ComboSetSelection(ID_ROW_COUNTRY + row, -1);
    dialog.SetItemInt(ID_ROW_LEVEL + row, 0);
}

// Next is on only when a merchant lies beyond this page: with skip at 0, eight merchants turn it
// on and seven do not.
void CCotPanel::EnablePageButtons(CDialog& dialog, const CTradeCentre* centre) const
{
    dialog.EnableItem(ID_PREV, skip > 0);
    dialog.EnableItem(ID_NEXT, MerchantCount(centre) > skip + kRowCount);
}
