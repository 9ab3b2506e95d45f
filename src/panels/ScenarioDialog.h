#pragma once

#include "platform/DialogHandler.h"
#include "platform/DialogTemplate.h"

class CDialog;

// The dialog that File > Properties and File > New share: the seven
// scenario flags, the start and end years (1419 to 1819), the emperor and
// eight default countries. The years keep the start at or before the end.
class CScenarioDialog : public IDialogHandler {
public:
    enum ControlId : int {
        ID_OK = 1,
        ID_CANCEL = 2,
        ID_FIRST_FLAG = 1066, // flags 0..6: 1066..1072
        ID_FIRST_COUNTRY = 1098, // default-country slots 1..8: 1098..1105
        ID_START_YEAR = 1106,
        ID_END_YEAR = 1109,
        ID_EMPEROR = 1112,
        ID_FLAGS_GROUP = 1190,
        ID_START_LABEL = 1191,
        ID_END_LABEL = 1192,
        ID_EMPEROR_LABEL = 1193,
        ID_COUNTRIES_GROUP = 1194,
    };
    static constexpr int kResourceId = 109;
    static constexpr int kFlagCount = 7;
    static constexpr int kCountrySlots = 8;
    static constexpr int kFirstYear = 1419;
    static constexpr int kLastYear = 1819;

    static CDialogTemplate Layout();

    // Fills the combos and sets every label from the editor texts.
    void OnInit(CDialog& dialog) override;
    // The year rule; OK and Cancel are the dialogs' own.
    void OnCommand(CDialog& dialog, int controlId, ControlNotification notification) override;

protected:
    // Selects the years the dialog starts from (a year outside the lists
    // selects nothing) and remembers them.
    void ShowYears(CDialog& dialog, int startYear, int endYear);
    // Writes the flags, years, emperor and default countries the dialog
    // shows into the scenario. A combo without a selection leaves its value
    // as it is; a country already chosen in another slot is not chosen twice.
    // A year is written only when it differs from the one ShowYears showed:
    // the start date becomes the first day of its year, the end date the
    // last, and a year left alone keeps the day and month of its date.
    void Apply(CDialog& dialog) const;

private:
    int shownStartYear = 0;
    int shownEndYear = 0;
};
