/*
 * Remembers the pages' last request even while a menu choice overrides its mode, so following
 * again restores it.
 */
#include "shell/MapModeChoice.h"

void CMapModeChoice::PageAsks(int country, int mode)
{
    asked = CShown{country, mode};
}

void CMapModeChoice::Choose(int newChoice)
{
    choice = newChoice;
}

CMapModeChoice::CShown CMapModeChoice::Shown() const
{
    return choice == kFollowTheTab ? asked : CShown{asked.country, choice};
}
