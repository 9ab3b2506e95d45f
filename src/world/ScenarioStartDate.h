#pragma once

#include "script/Date.h"

// The start date of the open scenario, which unit records need (a unit's
// travel time counts from it, a new fleet is in port from it). The scenario
// document above this layer holds the date; it sets the lookup when it is
// created.
using StartDateLookup = CDate (*)();
void SetStartDateLookup(StartDateLookup lookup);
StartDateLookup CurrentStartDateLookup();

// What the lookup answers. Without a lookup there is no scenario and so no
// start date: a null date, not a guessed year.
CDate ScenarioStartDate();
