/*
 * Edits how the selected country stands towards one other country. Each command looks the pair up
 * afresh as both directions of the relation, the country's own record and the other's, and writes
 * straight into them. Value and trade agreement are kept equal on both sides, while refusal of
 * trade, military access, casus belli, guarantee and warning belong to the selected country's
 * record alone. ShowOther chooses the other country and shows the pair; OnCommand passes typed
 * values, list choices and clicks to their own handlers. Without a valid pair the page is emptied.
 */
#include "panels/RelationsPage.h"

#include "base/Numbers.h"
#include "data/TextDatabase.h"
#include "panels/PanelHelpers.h"
#include "panels/PanelSelection.h"
#include "platform/Dialog.h"
#include "script/Date.h"
#include "world/CasusBelli.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Relation.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace {

using R = CRelationsPage;

// Applies in both directions, from -200 to 200. The range is also written out in the value label,
// in Layout and in OnInit.
constexpr int kValueLimit = 200;
// A stored day never goes past the calendar's last one, whatever the list
// offers.
constexpr int kLastDay = CDate::kDaysPerMonth - 1;
// The year an unset date takes when its month or day list is used first.
constexpr int kYearOfUnsetDate = 1419;

// The four date groups: year, month and day lists.
struct CDateLists {
    int year;
    int month;
    int day;
};
// The enumerators are indexes into kDateGroups, so its rows must keep this order; kDateGroupCount
// has to stay last.
enum DateGroup : int { GROUP_CASUS_BELLI, GROUP_PEACE, GROUP_GUARANTEE, GROUP_WARNING, kDateGroupCount };
constexpr CDateLists kDateGroups[kDateGroupCount] = {
    {R::ID_CB_YEAR, R::ID_CB_MONTH, R::ID_CB_DAY},
    {R::ID_PEACE_YEAR, R::ID_PEACE_MONTH, R::ID_PEACE_DAY},
    {R::ID_GUARANTEE_YEAR, R::ID_GUARANTEE_MONTH, R::ID_GUARANTEE_DAY},
    {R::ID_WARNING_YEAR, R::ID_WARNING_MONTH, R::ID_WARNING_DAY},
};

enum class DatePart { Year, Month, Day };

// The group and part of a date list; false for any other control.
bool FindDateList(int id, int& group, DatePart& part)
{
    // The outputs are written only when the id is found, so on false the caller's values are
    // unchanged.
    for (int g = 0; g < kDateGroupCount; ++g) {
        const CDateLists& lists = kDateGroups[g];
        if (id != lists.year && id != lists.month && id != lists.day)
            continue;
        group = g;
        part = id == lists.year ? DatePart::Year : id == lists.month ? DatePart::Month : DatePart::Day;
        return true;
    }
    return false;
}

void ShowDate(CDialog& dialog, int group, const CDate& date)
{
    const CDateLists& lists = kDateGroups[group];
    SetDateCombos(dialog, lists.year, lists.month, lists.day, date);
}

void ClearDate(CDialog& dialog, int group)
{
    const CDateLists& lists = kDateGroups[group];
    ClearDateCombos(dialog, lists.year, lists.month, lists.day);
}

// Changes one part and leaves the other two. Filling up an unset date is the caller's work.
void SetDatePart(CDate& date, DatePart part, int value)
{
    switch (part) {
    case DatePart::Year: date.year = static_cast<std::int16_t>(value); break;
    case DatePart::Month: date.month = static_cast<std::int8_t>(value); break;
    case DatePart::Day: date.day = static_cast<std::int8_t>(std::min(value, kLastDay)); break;
    }
}

// The item's data is the address of the casus belli, which is how ChosenCasusBelli gets from the
// list back to the record. The index is returned because the list is sorted and a new item may
// land anywhere.
int AddCasusBelliItem(CDialog& dialog, const char* text, CCasusBelli* reason)
{
    const int index = dialog.ComboAddString(R::ID_CASUS_BELLI, text);
    dialog.ComboSetItemData(R::ID_CASUS_BELLI, index, reinterpret_cast<std::intptr_t>(reason));
    return index;
}

// An optional minus sign and at least one digit, nothing else.
bool IsWholeNumber(const std::string& text)
{
    // For a lone "-" this is 1, which equals the text's length, so the text is refused; "-5" has a
    // digit left and passes. Empty text fails with 0 against 0.
    const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    return text.size() > digits &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// Stacks the controls with a running y and takes the page's height from where it ends. The value
// row is at 46, the casus belli block runs from 72 to 178, the three dates end at 304 and the
// three marks at 370.
CDialogTemplate CRelationsPage::Layout()
{
    // 182 pixels wide: the other country, the value beside its label, the
    // casus belli under their label and New, with the chosen one's expiry
    // date and Drop below, the three dates under their labels, then the
    // three marks.
    CDialogTemplate layout;
    layout.resourceId = kResourceId;
    layout.width = 182;
    // All four dates share this row of three lists, so they line up below one another.
    auto addDate = [&layout](const CDateLists& lists, int y) {
        layout.Add(lists.year, ControlKind::ListCombo, 4, y, 70, 22);
        layout.Add(lists.month, ControlKind::ListCombo, 78, y, 48, 22);
        layout.Add(lists.day, ControlKind::ListCombo, 130, y, 48, 22);
    };
    int y = 2;
    layout.Add(ID_OTHER_LABEL, ControlKind::Static, 4, y, 174, 18, "Countries");
    layout.Add(ID_OTHER, ControlKind::ListCombo, 4, y + 18, 174, 22, "", ComboOrder::Sorted);
    y += 44;
    layout.Add(ID_VALUE_LABEL, ControlKind::Static, 4, y + 3, 132, 18, "Relation (-200 - 200):");
    layout.Add(ID_VALUE, ControlKind::SignedEdit, 138, y, 40, 22);
    y += 26;
    layout.Add(ID_CASUS_BELLI_LABEL, ControlKind::Static, 4, y + 3, 66, 18, "Casus Bellis");
    layout.Add(ID_NEW, ControlKind::PushButton, 74, y, 104, 24, "New");
    y += 26;
    layout.Add(ID_CASUS_BELLI, ControlKind::ListCombo, 4, y, 174, 22, "", ComboOrder::Sorted);
    addDate(kDateGroups[GROUP_CASUS_BELLI], y + 26);
    layout.Add(ID_DROP, ControlKind::PushButton, 98, y + 52, 80, 24, "Drop");
    y += 80;
    const struct {
        int labelId;
        const char* label;
        DateGroup group;
    } dates[] = {
        {ID_PEACE_LABEL, "Peace Treaty From:", GROUP_PEACE},
        {ID_GUARANTEE_LABEL, "Guaranteeing Indep. From:", GROUP_GUARANTEE},
        {ID_WARNING_LABEL, "Warning Issued:", GROUP_WARNING},
    };
    for (const auto& date : dates) {
        layout.Add(date.labelId, ControlKind::Static, 4, y, 174, 18, date.label);
        addDate(kDateGroups[date.group], y + 18);
        y += 42;
    }
    for (const auto& mark : {std::pair{ID_REFUSE_TRADE, "Refuse Trade"}, std::pair{ID_TRADE, "Trade Agreement"},
                             std::pair{ID_ACCESS, "Grant Military Access"}}) {
        layout.Add(mark.first, ControlKind::CheckBox, 4, y, 174, 20, mark.second);
        y += 22;
    }
    layout.height = y;
    return layout;
}

// Fills the lists and sets the translated labels; the relation itself is shown by Refresh or
// ShowOther.
void CRelationsPage::OnInit(CDialog& dialog)
{
    FillCountryCombo(dialog, ID_OTHER, true, selection.country, false);
    for (const CDateLists& lists : kDateGroups)
        FillDateCombos(dialog, lists.year, lists.month, lists.day, true);

    const struct {
        int id;
        const char* key;
    } labels[] = {
        {ID_OTHER_LABEL, "T_COUNTRIES"},
        {ID_CASUS_BELLI_LABEL, "T_CASUS_BELLIS"},
        {ID_NEW, "T_ADD_NEW_CB"},
        {ID_DROP, "T_DROP"},
        {ID_PEACE_LABEL, "T_PEACE_TREATY_FROM"},
        {ID_GUARANTEE_LABEL, "T_GUARANTEEING"},
        {ID_WARNING_LABEL, "T_WARNING_ISSUED"},
        {ID_REFUSE_TRADE, "T_REFUSE_TRADE"},
        {ID_TRADE, "T_TRADE_AGREEMENT"},
        {ID_ACCESS, "T_GRANT_MILITARY_ACCESS"},
    };
    for (const auto& label : labels)
        dialog.SetItemText(label.id, Translate(label.key));
    // Set apart from the table because the range is appended to the translated word.
    dialog.SetItemText(ID_VALUE_LABEL, std::string(Translate("T_RELATION")) + " (-200 - 200):");
}

// Gives both directions of the relation, or nothing when either id is no country or both are the
// same. The pointers lead into the countries' own records, so whatever is written through the pair
// is stored at once. Use a pair within one command and do not keep it.
std::optional<CRelationsPage::CChosenPair> CRelationsPage::PairOf(int countryId, int otherId)
{
    CCountry* country = countryId != CPanelSelection::kNoCountry ? GetCountry(countryId) : nullptr;
    CCountry* other = otherId > 0 && otherId != countryId ? GetCountry(otherId) : nullptr;
    if (country == nullptr || other == nullptr)
        return std::nullopt;
    return CChosenPair{country, otherId, country->relations.Entry(otherId), other->relations.Entry(countryId)};
}

// Takes the country from the shared selection and the other from the list, so it is only as
// current as the list is.
std::optional<CRelationsPage::CChosenPair> CRelationsPage::ChosenPair(const CDialog& dialog) const
{
    return PairOf(selection.country, static_cast<int>(dialog.ComboSelectedData(ID_OTHER)));
}

// Compares the item's data with the addresses in the record and never follows it. An item whose
// casus belli is gone therefore gives null instead of a dangling pointer.
CCasusBelli* CRelationsPage::ChosenCasusBelli(const CDialog& dialog, CRelation& relation)
{
    const std::intptr_t chosen = dialog.ComboSelectedData(ID_CASUS_BELLI);
    for (CCasusBelli* reason : relation.casusBelli) {
        if (reinterpret_cast<std::intptr_t>(reason) == chosen)
            return reason;
    }
    return nullptr;
}

// The chosen country is read before ShowOther refills the list, which is what keeps it chosen when
// the page is shown again or the selected country changes.
void CRelationsPage::Refresh(CDialog& dialog, int countryId)
{
    ShowOther(dialog, countryId, OtherCountry(dialog));
}

// A list without a usable choice gives kNoCountry, so callers need not know what the list returns
// then.
int CRelationsPage::OtherCountry(const CDialog& dialog)
{
    const auto chosen = static_cast<int>(dialog.ComboSelectedData(ID_OTHER));
    return chosen > 0 ? chosen : CPanelSelection::kNoCountry;
}

// Shows the relation to the given country, or an empty page for kNoCountry. If the selected
// country does not exist, the page is left untouched.
void CRelationsPage::ShowOther(CDialog& dialog, int countryId, int otherId)
{
    if (countryId == CPanelSelection::kNoCountry || GetCountry(countryId) == nullptr)
        return;
    // By id: an empty or shared name would choose another country.
    FillCountryCombo(dialog, ID_OTHER, true, countryId, false);
    dialog.ComboSetSelection(ID_OTHER, otherId != CPanelSelection::kNoCountry ? dialog.ComboFindData(ID_OTHER, otherId)
                                                                               : CDialog::kNoSelection);
    // The choice is read back from the list instead of using otherId, so the relation shown
    // belongs to the country the list really displays. A country that PairOf refuses, such as the
    // selected one itself, leaves the page empty.
    if (const std::optional<CChosenPair> pair =
            PairOf(countryId, static_cast<int>(dialog.ComboSelectedData(ID_OTHER))))
        ShowRelation(dialog, *pair);
    else
        ShowNothing(dialog);
}

// Also the answer to an edit without a valid pair, so it clears every field and mark that a
// relation would fill.
void CRelationsPage::ShowNothing(CDialog& dialog)
{
    dialog.ComboReset(ID_CASUS_BELLI);
    for (int group = 0; group < kDateGroupCount; ++group)
        ClearDate(dialog, group);
    dialog.SetItemInt(ID_VALUE, 0);
    for (int id : {ID_REFUSE_TRADE, ID_TRADE, ID_ACCESS})
        dialog.CheckItem(id, false);
}

// Puts the selected country's side of the pair on the page. Lists and dates are cleared first,
// because dates that are not set are skipped below and would otherwise keep showing those of the
// pair before.
void CRelationsPage::ShowRelation(CDialog& dialog, const CChosenPair& pair)
{
    const CRelation& relation = *pair.relation;
    dialog.ComboReset(ID_CASUS_BELLI);
    for (int group = 0; group < kDateGroupCount; ++group)
        ClearDate(dialog, group);
    // The last casus belli of the record stays chosen.
    for (CCasusBelli* reason : relation.casusBelli) {
        // Each item is chosen as it is added, with its date, so the loop ends on the last one.
        const int index = AddCasusBelliItem(dialog, reason->temporary ? "Temporary" : "Permanent", reason);
        dialog.ComboSetSelection(ID_CASUS_BELLI, index);
        ShowDate(dialog, GROUP_CASUS_BELLI, reason->expiryDate);
    }
    // The peace date is not part of the relation: it comes from the country's warDates, indexed by
    // the other country's id.
    const struct {
        DateGroup group;
        const CDate& date;
    } dates[] = {
        {GROUP_PEACE, pair.country->warDates[pair.otherId]},
        {GROUP_GUARANTEE, relation.guaranteed},
        {GROUP_WARNING, relation.warned},
    };
    // Year 0 marks a date that is not set; its lists stay empty.
    for (const auto& date : dates) {
        if (date.date.year != 0)
            ShowDate(dialog, date.group, date.date);
    }
    dialog.SetItemInt(ID_VALUE, SaturatingToInt(relation.GetValue()));
    dialog.CheckItem(ID_REFUSE_TRADE, relation.refuseTrade);
    dialog.CheckItem(ID_TRADE, relation.trade);
    dialog.CheckItem(ID_ACCESS, relation.access);
}

void CRelationsPage::OnCommand(CDialog& dialog, int controlId, ControlNotification notification)
{
    // An edit change counts only for the value field, and only when the dialog marks it as
    // modified. List choices and clicks always count; other notifications are ignored.
    const bool byUser = notification == ControlNotification::EditChange
                            ? controlId == ID_VALUE && dialog.IsItemModified(ID_VALUE)
                            : notification == ControlNotification::SelectionChange ||
                                  notification == ControlNotification::Clicked;
    if (!byUser)
        return;
    const std::optional<CChosenPair> pair = ChosenPair(dialog);
    if (!pair) {
        // Nothing to edit: what the user just set must not look stored.
        ShowNothing(dialog);
        return;
    }
    if (notification == ControlNotification::EditChange)
        OnValueTyped(dialog, *pair);
    else if (notification == ControlNotification::SelectionChange)
        OnSelection(dialog, controlId, *pair);
    else
        OnClick(dialog, controlId, *pair);
}

// Typing 250 stores 200 and rewrites the edit to 200; typing 150 stores it and leaves the edit as
// typed.
void CRelationsPage::OnValueTyped(CDialog& dialog, const CChosenPair& pair)
{
    const std::string text = dialog.GetItemText(ID_VALUE);
    bool isNumber = false;
    // The flag tells a real 0 from text that could not be read.
    int typed = dialog.GetItemInt(ID_VALUE, &isNumber);
    // Digits beyond the int range are beyond the limit too.
    if (!isNumber && IsWholeNumber(text)) {
        typed = SaturatingAtoi(text.c_str());
        isNumber = true;
    }
    // A number too large for an int has been cut to the int range above, so it ends at 200 or -200
    // here like other values out of range.
    const int value = std::clamp(typed, -kValueLimit, kValueLimit);
    // Out of range, or no number at all (empty, a lone "-", read as 0): the
    // edit shows what is stored.
    if (value != typed || !isNumber)
        dialog.SetItemInt(ID_VALUE, value);
    // The value is mutual, so both records get it; writing one alone would make the page show
    // another number when seen from the other country.
    pair.relation->SetValue(static_cast<float>(value));
    pair.reverse->SetValue(static_cast<float>(value));
}

void CRelationsPage::OnSelection(CDialog& dialog, int controlId, const CChosenPair& pair)
{
    // Refresh reads the list again, so the country just picked is the one it shows.
    if (controlId == ID_OTHER) {
        Refresh(dialog, selection.country);
    } else if (controlId == ID_CASUS_BELLI) {
        if (const CCasusBelli* reason = ChosenCasusBelli(dialog, *pair.relation))
            ShowDate(dialog, GROUP_CASUS_BELLI, reason->expiryDate);
        else
            ShowRelation(dialog, pair); // the list no longer matches the record
    } else {
        OnDateChosen(dialog, controlId, pair);
    }
}

// Stores one part of a date. A control that is no date list, or a list with nothing chosen, is
// ignored.
void CRelationsPage::OnDateChosen(CDialog& dialog, int controlId, const CChosenPair& pair)
{
    int group = 0;
    DatePart part = DatePart::Year;
    const int value = static_cast<int>(dialog.ComboSelectedData(controlId));
    if (!FindDateList(controlId, group, part) || value < 0)
        return;
    // Each casus belli has its own date, so the lists here belong to the one chosen in the box
    // above and not to the relation.
    if (group == GROUP_CASUS_BELLI) {
        CCasusBelli* reason = ChosenCasusBelli(dialog, *pair.relation);
        if (reason == nullptr) {
            ClearDate(dialog, group); // no casus belli to date
            return;
        }
        SetDatePart(reason->expiryDate, part, value);
        ShowDate(dialog, group, reason->expiryDate);
        return;
    }
    // A reference into the record, so the changes below are stored without a further step.
    CDate& date = group == GROUP_PEACE       ? pair.country->warDates[pair.otherId]
                  : group == GROUP_GUARANTEE ? pair.relation->guaranteed
                                             : pair.relation->warned;
    SetDatePart(date, part, value);
    // An unset date becomes a whole date as soon as any of its lists is used.
    if (part == DatePart::Year && date.day == 0)
        date.day = 1;
    // On an unset date, picking a month gives 1419 and day 1, while picking day 12 gives 1419 and
    // keeps the 12. Without a year the date would still count as unset and ShowRelation would
    // leave it out.
    if (part != DatePart::Year && date.year == 0) {
        date.year = kYearOfUnsetDate;
        if (part == DatePart::Month)
            date.day = 1;
    }
    // Shown again in full, as parts the user did not touch may have been filled in.
    ShowDate(dialog, group, date);
}

// Handles the two buttons and the three marks. After a click on a trade mark this country never
// has both an agreement and a refusal, since setting either one takes the other away.
void CRelationsPage::OnClick(CDialog& dialog, int controlId, const CChosenPair& pair)
{
    CRelation& relation = *pair.relation;
    const bool on = dialog.IsItemChecked(controlId);
    switch (controlId) {
    case ID_NEW:
        AddCasusBelli(dialog, relation);
        break;
    case ID_DROP:
        DropCasusBelli(dialog, relation);
        break;
    case ID_REFUSE_TRADE:
        // Refusing trade ends a trade agreement, on both sides.
        if (on && relation.trade) {
            dialog.CheckItem(ID_TRADE, false);
            relation.trade = false;
            pair.reverse->trade = false;
        }
        // Only this country's side: the other may go on accepting trade.
        relation.refuseTrade = on;
        break;
    case ID_TRADE:
        // An agreement lifts this country's refusal; the other's stays.
        if (on && relation.refuseTrade) {
            dialog.CheckItem(ID_REFUSE_TRADE, false);
            relation.refuseTrade = false;
        }
        // Both records change together, also when the mark is taken away, so an agreement never
        // ends on one side alone.
        relation.trade = on;
        pair.reverse->trade = on;
        break;
    case ID_ACCESS:
        // Access is granted one way; what the other country grants is in its own record.
        relation.access = on;
        break;
    default:
        break;
    }
}

// The new casus belli is permanent and starts with a whole date, so the date lists have something
// to show and to change right away.
void CRelationsPage::AddCasusBelli(CDialog& dialog, CRelation& relation)
{
    auto* reason = new CCasusBelli;
    reason->temporary = false;
    reason->expiryDate = CDate(kYearOfUnsetDate, 0, 1);
    // From here the record holds it, and DropCasusBelli deletes it through the same list. As it
    // goes to the front and ShowRelation ends on the last one, another may be chosen once the page
    // is shown again.
    relation.casusBelli.AddFront(reason);
    // Listed as new until the page shows the record again.
    dialog.ComboSetSelection(ID_CASUS_BELLI, AddCasusBelliItem(dialog, "New", reason));
    ShowDate(dialog, GROUP_CASUS_BELLI, reason->expiryDate);
}

// Does nothing when the chosen item matches no casus belli of the record.
void CRelationsPage::DropCasusBelli(CDialog& dialog, CRelation& relation)
{
    CCasusBelli* reason = ChosenCasusBelli(dialog, relation);
    if (reason == nullptr)
        return;
    // The pointer is dead after this call, so its item has to leave the list as well: a later
    // casus belli could get the same address and be mistaken for it.
    relation.casusBelli.RemoveAndDelete(reason);
    dialog.ComboDeleteItem(ID_CASUS_BELLI, dialog.ComboGetSelection(ID_CASUS_BELLI));
    // Moves on to the first item left. When none is left, nothing is found below and the date
    // lists are cleared.
    dialog.ComboSetSelection(ID_CASUS_BELLI, 0);
    if (const CCasusBelli* next = ChosenCasusBelli(dialog, relation))
        ShowDate(dialog, GROUP_CASUS_BELLI, next->expiryDate);
    else
        ClearDate(dialog, GROUP_CASUS_BELLI);
}
