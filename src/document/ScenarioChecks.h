#pragma once

#include "script/Diagnostic.h"

#include <vector>

// The two consistency checks of a scenario.

// After a scenario has been read: every owned province needs a settlement
// and a controller, every controlled one an owner, and every centre of trade
// an owned province. Each finding is a warning about its province or centre.
std::vector<CDiagnostic> FindAfterLoadProblems();

// The check after reading: each finding goes to the diagnostic log (the
// trace, and the log in force); when there was any, one box "Scenario files
// had errors" tells the user. False when there was a finding.
bool CheckAfterLoad();

// A city larger than a village has no natives: every province holding one
// gets natives 0, as stored and as its default, so that none is written.
// Runs after every read, also when the editor reads back its own state
// (undo, recovery), which must show what opening its file shows.
void ClearTownNatives();

// Before saving: what a playable scenario lacks (a centre of trade, a
// default country, a province for each country that must own one, a country
// at all), in that order, each a warning (about the country where it is
// one). Changes nothing.
std::vector<CDiagnostic> FindBeforeSaveProblems();

// The check before saving: the first finding is shown in one information
// box. The save goes ahead either way. False when a box was shown.
bool CheckBeforeSave();
