#pragma once

#include "panels/ScenarioDialog.h"

// File > Properties: shows the open scenario's flags, years, emperor and
// default countries; OK writes them back. The filled default-country slots
// and one empty slot are usable; choosing a country in a slot opens the
// next. OK changes only what the user changed: a year left as shown keeps
// its date. Without an open scenario only Cancel is usable.
class CPropertiesDialog : public CScenarioDialog {
public:
    explicit CPropertiesDialog(bool loaded) : scenarioLoaded(loaded) {}

    void OnInit(CDialog& dialog) override;
    void OnCommand(CDialog& dialog, int controlId, ControlNotification notification) override;

private:
    bool scenarioLoaded;
};
