#pragma once

#include "document/ScenarioYears.h"
#include "panels/ScenarioDialog.h"

#include <functional>

// File > New: asks for the flags and the years, starting from the template's
// years, then opens the scenario template in place of the open scenario and
// gives it those settings. The emperor and the default countries are the
// template's, so their combos are not shown (Properties edits them later).
class CNewScenarioDialog : public CScenarioDialog {
public:
    static constexpr const char* kTitle = "New Scenario";

    // templateYears: what the template covers (ReadScenarioYears).
    // openTemplate replaces the open scenario with the template (and brings
    // the editor's views up to date); false when it could not.
    CNewScenarioDialog(CScenarioYears templateYears, std::function<bool()> opener)
        : years(templateYears), openTemplate(std::move(opener))
    {
    }

    void OnInit(CDialog& dialog) override;
    void OnCommand(CDialog& dialog, int controlId, ControlNotification notification) override;

private:
    CScenarioYears years;
    std::function<bool()> openTemplate;
};
