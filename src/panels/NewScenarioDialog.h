#pragma once

#include "panels/ScenarioDialog.h"

#include <functional>

// File > New: asks for the flags and the years, then opens the scenario
// template in place of the open scenario and gives it those settings. The
// emperor and the default countries are the template's.
class CNewScenarioDialog : public CScenarioDialog {
public:
    // openTemplate replaces the open scenario with the template (and brings
    // the editor's views up to date); false when it could not.
    explicit CNewScenarioDialog(std::function<bool()> opener) : openTemplate(std::move(opener)) {}

    void OnInit(CDialog& dialog) override;
    void OnCommand(CDialog& dialog, int controlId, ControlNotification notification) override;

private:
    std::function<bool()> openTemplate;
};
