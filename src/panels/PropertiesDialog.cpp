/*
 * Fills the dialog from the global data and leaves writing back to Apply, which runs only on OK
 * with a scenario open. The default-country slots open one after another: OnInit sets how many are
 * usable and OnCommand opens the next. Commands not handled here go on to the base class.
 */
#include "panels/PropertiesDialog.h"

#include "data/CountryTags.h"
#include "document/GlobalData.h"
#include "document/GlobalFlags.h"
#include "document/ScenarioHeader.h"
#include "platform/Dialog.h"

namespace {

// A country missing from the list gives a negative index and leaves the box's selection as it was.
void SelectCountry(CDialog& dialog, int comboId, int countryId)
{
    const int index = dialog.ComboFindData(comboId, countryId);
    if (index >= 0)
        dialog.ComboSetSelection(comboId, index);
}

} // namespace

void CPropertiesDialog::OnInit(CDialog& dialog)
{
    CScenarioDialog::OnInit(dialog);
    if (!scenarioLoaded) {
        for (const CControl& control : dialog.Controls())
            dialog.EnableItem(control.Id(), control.Id() == ID_CANCEL);
        return;
    }
    const CGlobalData& global = GlobalData();
    if (const CGlobalFlags* flags = GlobalFlags()) {
        for (int i = 0; i < kFlagCount; ++i)
            dialog.CheckItem(ID_FIRST_FLAG + i, flags->IsSet(i));
    }
    ShowYears(dialog, global.startDate.year, global.endDate.year);
    dialog.EnableItem(ID_EMPEROR, true);
    SelectCountry(dialog, ID_EMPEROR, global.emperor);
    const int nations = global.header ? global.header->nationCount : 0;
    for (int slot = 0; slot < kCountrySlots; ++slot) {
        // With three nations, slots 0 to 2 are filled, slot 3 is usable but empty and the rest are
        // disabled.
        dialog.EnableItem(ID_FIRST_COUNTRY + slot, slot <= nations);
        if (slot < nations)
            SelectCountry(dialog, ID_FIRST_COUNTRY + slot, global.header->nationOrder[slot]);
    }
}

void CPropertiesDialog::OnCommand(CDialog& dialog, int controlId, ControlNotification notification)
{
    switch (controlId) {
    case ID_OK:
        if (scenarioLoaded)
            Apply(dialog);
        dialog.End(ID_OK);
        return;
    case ID_CANCEL:
        dialog.End(ID_CANCEL);
        return;
    default:
        break;
    }
    // The last slot is left out, because controlId + 1 would no longer be a country slot.
    if (notification == ControlNotification::SelectionChange && controlId >= ID_FIRST_COUNTRY &&
        controlId < ID_FIRST_COUNTRY + kCountrySlots - 1) {
        dialog.EnableItem(controlId + 1, true);
        return;
    }
    CScenarioDialog::OnCommand(dialog, controlId, notification);
}
