/*
 * Checks how the map's country and mode follow what the pages ask for, and how a mode chosen by
 * the user overrides only the mode.
 */
#include "shell/MapModeChoice.h"

#include <gtest/gtest.h>

namespace {

using CShown = CMapModeChoice::CShown;

TEST(MapModeChoice, FollowsThePagesUntilAModeIsChosenAndKeepsTheirCountryAfter)
{
    CMapModeChoice choice;
    EXPECT_EQ(choice.Shown(), (CShown{0, kMapModeTerrain}));
    choice.PageAsks(7, kMapModeKnown);
    EXPECT_EQ(choice.Shown(), (CShown{7, kMapModeKnown}));

    choice.Choose(kMapModeReligion);
    EXPECT_EQ(choice.Choice(), kMapModeReligion);
    EXPECT_EQ(choice.Shown(), (CShown{7, kMapModeReligion}));
    // While religion is chosen, the country still moves from 7 to 9.
    choice.PageAsks(0, kMapModeTerrain);
    choice.PageAsks(9, kMapModeOwnership);
    EXPECT_EQ(choice.Shown(), (CShown{9, kMapModeReligion}));

    // Following the tab again shows what the pages last asked for.
    choice.Choose(CMapModeChoice::kFollowTheTab);
    EXPECT_EQ(choice.Shown(), (CShown{9, kMapModeOwnership}));
}

} // namespace
