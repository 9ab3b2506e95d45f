/*
 * Builds and fills the dialog for a scenario's flags, years, emperor and default countries, and
 * writes the choices into the global scenario data. OnInit has to fill the combos first, because
 * ShowYears and SelectedYear translate between a year and its position in those lists. ShowYears
 * records what the year combos ended up showing, and Apply compares against that record to tell an
 * edited year from an untouched one. In between, OnCommand only adjusts the year combos; nothing
 * reaches the scenario until Apply runs.
 */
#include "panels/ScenarioDialog.h"

#include "data/EditorText.h"
#include "document/GlobalData.h"
#include "document/GlobalFlags.h"
#include "document/ScenarioHeader.h"
#include "panels/PanelHelpers.h"
#include "platform/Dialog.h"

#include <string>

namespace {

// Months and days count from zero: Apply writes month 0, day 0 for the first day of a year, so
// month 11, day 29 closes a year of twelve thirty-day months.
constexpr int kLastDay = 29;
constexpr int kLastMonth = 11;

// The year a year combo shows, or 0 without a selection.
int SelectedYear(const CDialog& dialog, int comboId)
{
    // Zero can stand for "no selection" because the list starts at 1419; position 81, for example,
    // gives 1500.
    const int index = dialog.ComboGetSelection(comboId);
    return index < 0 ? 0 : CScenarioDialog::kFirstYear + index;
}

// Searches the header's whole list, not just the slots the dialog shows, and skips the slot itself
// so that a country left in place does not count as its own duplicate.
bool IsChosenElsewhere(const CScenarioHeader& header, int countryId, int slot)
{
    for (int i = 0; i < header.nationCount; ++i) {
        if (i != slot && header.nationOrder[i] == countryId)
            return true;
    }
    return false;
}

} // namespace

CDialogTemplate CScenarioDialog::Layout()
{
    CDialogTemplate layout;
    layout.resourceId = kResourceId;
    layout.title = "Scenario Properties";
    layout.width = 420;
    layout.height = 330;
    layout.Add(ID_FLAGS_GROUP, ControlKind::GroupBox, 8, 8, 196, 176, "Scenario Flags");
    const char* flagLabels[kFlagCount] = {"Treaty of Tordesillas", "The Reformation", "Calvin",
                                          "Council of Trent",      "Edict of Tolerance", "French Tricolor",
                                          "British Union Jack"};
    // The seventh box ends at 28 + 132 + 20 = 180, just inside the group's bottom edge at 184, so
    // another flag needs a taller group.
    for (int i = 0; i < kFlagCount; ++i)
        layout.Add(ID_FIRST_FLAG + i, ControlKind::CheckBox, 16, 28 + 22 * i, 180, 20, flagLabels[i]);
    layout.Add(ID_START_LABEL, ControlKind::Static, 8, 196, 90, 18, "Start Year");
    layout.Add(ID_START_YEAR, ControlKind::ListCombo, 100, 192, 104, 22);
    layout.Add(ID_END_LABEL, ControlKind::Static, 8, 224, 90, 18, "End Year");
    layout.Add(ID_END_YEAR, ControlKind::ListCombo, 100, 220, 104, 22);
    layout.Add(ID_EMPEROR_LABEL, ControlKind::Static, 8, 252, 196, 18, "Holy Roman Emperor");
    // Country lists are in the order of their names, as everywhere else.
    layout.Add(ID_EMPEROR, ControlKind::ListCombo, 8, 270, 196, 22, "", ComboOrder::Sorted);
    layout.Add(ID_COUNTRIES_GROUP, ControlKind::GroupBox, 212, 8, 200, 236, "Default Countries");
    for (int i = 0; i < kCountrySlots; ++i)
        layout.Add(ID_FIRST_COUNTRY + i, ControlKind::ListCombo, 220, 28 + 26 * i, 184, 22, "", ComboOrder::Sorted);
    layout.Add(ID_OK, ControlKind::PushButton, 236, 296, 80, 26, "OK");
    layout.Add(ID_CANCEL, ControlKind::PushButton, 324, 296, 80, 26, "Cancel");
    return layout;
}

void CScenarioDialog::OnInit(CDialog& dialog)
{
    for (int combo : {ID_START_YEAR, ID_END_YEAR}) {
        dialog.ComboReset(combo);
        // The years go in ascending and without gaps; the conversions by kFirstYear and the
        // comparison in OnCommand rely on position 0 being 1419 in both combos.
        for (int year = kFirstYear; year <= kLastYear; ++year)
            dialog.ComboAddString(combo, std::to_string(year));
        dialog.ComboSetSelection(combo, 0);
    }
    FillCountryCombo(dialog, ID_EMPEROR, true, 0, true);
    for (int i = 0; i < kCountrySlots; ++i)
        FillCountryCombo(dialog, ID_FIRST_COUNTRY + i, true, 0, false);

    const char* flagKeys[kFlagCount] = {"T_TREATY_OF_TORDESILLAS", "T_THE_REFORMATION",    "T_CALVIN",
                                        "T_COUNCIL_OF_TRENT",      "T_EDICT_OF_TOLERANCE", "T_FRENCH_TRICOLOR",
                                        "T_BRITISH_UNION_JACK"};
    // The keys must keep the order of the labels in Layout, since Apply stores box i as flag i.
    for (int i = 0; i < kFlagCount; ++i)
        dialog.SetItemText(ID_FIRST_FLAG + i, EditorText(flagKeys[i]));
    const std::pair<int, const char*> labels[] = {
        {ID_FLAGS_GROUP, "T_SCENARIO_FLAGS"},    {ID_START_LABEL, "T_START_YEAR"},
        {ID_END_LABEL, "T_END_YEAR"},            {ID_COUNTRIES_GROUP, "T_DEFAULT_COUNTRIES"},
        {ID_EMPEROR_LABEL, "T_HOLY_ROMAN_EMPEROR"}, {ID_OK, "T_OK"},
        {ID_CANCEL, "T_CANCEL"},
    };
    for (const auto& [id, key] : labels)
        dialog.SetItemText(id, EditorText(key));
    dialog.SetTitle(EditorText("T_SCENARIO_PROPERTIES"));
}

void CScenarioDialog::OnCommand(CDialog& dialog, int controlId, ControlNotification notification)
{
    if (notification != ControlNotification::SelectionChange)
        return;
    const int start = dialog.ComboGetSelection(ID_START_YEAR);
    const int end = dialog.ComboGetSelection(ID_END_YEAR);
    if (start < 0 || end < 0)
        return;
    // Both lists start at the same year, so positions compare like years. The combo just changed
    // gives way: with the end at 1600, choosing 1700 as the start puts the start back to 1600.
    if (controlId == ID_START_YEAR && start > end)
        dialog.ComboSetSelection(ID_START_YEAR, end);
    else if (controlId == ID_END_YEAR && end < start)
        dialog.ComboSetSelection(ID_END_YEAR, start);
}

void CScenarioDialog::ShowYears(CDialog& dialog, int startYear, int endYear)
{
    const auto select = [&dialog](int combo, int year) {
        const bool listed = year >= kFirstYear && year <= kLastYear;
        dialog.ComboSetSelection(combo, listed ? year - kFirstYear : -1);
    };
    select(ID_START_YEAR, startYear);
    select(ID_END_YEAR, endYear);
    // Reading the combos back records 0 for a year outside the lists, so whatever year is picked
    // later differs from it and gets written.
    shownStartYear = SelectedYear(dialog, ID_START_YEAR);
    shownEndYear = SelectedYear(dialog, ID_END_YEAR);
}

void CScenarioDialog::Apply(CDialog& dialog) const
{
    CGlobalData& global = GlobalData();
    if (CGlobalFlags* flags = GlobalFlags()) {
        for (int i = 0; i < kFlagCount; ++i)
            flags->flags[i] = dialog.IsItemChecked(ID_FIRST_FLAG + i);
    }
    if (const int year = SelectedYear(dialog, ID_START_YEAR); year != 0 && year != shownStartYear) {
        // The header may be absent; the scenario's date is set either way.
        if (global.header)
            global.header->startYear = year;
        global.startDate = CDate(year, 0, 0);
    }
    if (const int year = SelectedYear(dialog, ID_END_YEAR); year != 0 && year != shownEndYear) {
        if (global.header)
            global.header->endYear = year;
        global.endDate = CDate(year, kLastMonth, kLastDay);
    }
    if (const std::intptr_t emperor = dialog.ComboSelectedData(ID_EMPEROR); emperor > 0)
        global.emperor = static_cast<int>(emperor);
    if (!global.header)
        return;
    CScenarioHeader& header = *global.header;
    for (int slot = 0; slot < kCountrySlots; ++slot) {
        const std::intptr_t chosen = dialog.ComboSelectedData(ID_FIRST_COUNTRY + slot);
        // The test reads the header as it stands at this slot, including what earlier turns of the
        // loop changed, not what the other combos show.
        if (chosen <= 0 || IsChosenElsewhere(header, static_cast<int>(chosen), slot))
            continue;
        // A slot past the end of the list has no country to replace and passes 0; with five
        // nations listed, that holds for slots 5 to 7.
        const int old = slot < header.nationCount ? header.nationOrder[slot] : 0;
        header.SetSelectableNation(static_cast<int>(chosen), old);
    }
}
