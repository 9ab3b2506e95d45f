/*
 * Turns the inherited scenario dialog into one for a new scenario by unlocking the years and
 * hiding the emperor and country combos. On OK the template is opened first, and the settings are
 * applied only if that succeeded.
 */
#include "panels/NewScenarioDialog.h"

#include "platform/Dialog.h"

void CNewScenarioDialog::OnInit(CDialog& dialog)
{
    // The base set-up runs first, so the title, years and hidden items set below have the last
    // word.
    CScenarioDialog::OnInit(dialog);
    dialog.SetTitle(kTitle);
    dialog.EnableItem(ID_START_YEAR, true);
    dialog.EnableItem(ID_END_YEAR, true);
    ShowYears(dialog, years.start, years.end);
    for (int id : {int(ID_EMPEROR), int(ID_EMPEROR_LABEL), int(ID_COUNTRIES_GROUP)}) {
        dialog.EnableItem(id, false);
        dialog.ShowItem(id, false);
    }
    for (int slot = 0; slot < kCountrySlots; ++slot) {
        dialog.EnableItem(ID_FIRST_COUNTRY + slot, false);
        dialog.ShowItem(ID_FIRST_COUNTRY + slot, false);
    }
}

void CNewScenarioDialog::OnCommand(CDialog& dialog, int controlId, ControlNotification notification)
{
    switch (controlId) {
    case ID_OK:
        // The settings go into the template's scenario, not the one it replaces.
        if (openTemplate && openTemplate())
            Apply(dialog);
        dialog.End(ID_OK);
        return;
    case ID_CANCEL:
        dialog.End(ID_CANCEL);
        return;
    default:
        CScenarioDialog::OnCommand(dialog, controlId, notification);
    }
}
