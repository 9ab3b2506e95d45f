/*
 * Keeps one function pointer for the whole program, through which the start date is asked for;
 * setting it replaces the earlier one.
 */
#include "world/ScenarioStartDate.h"

namespace {

StartDateLookup startDateLookup = nullptr;

} // namespace

void SetStartDateLookup(StartDateLookup lookup)
{
    startDateLookup = lookup;
}

StartDateLookup CurrentStartDateLookup()
{
    return startDateLookup;
}

CDate ScenarioStartDate()
{
    return startDateLookup != nullptr ? startDateLookup() : CDate{};
}
