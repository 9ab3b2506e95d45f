#pragma once

#include "map/MapModeTable.h"

// Which map mode the map shows: the one the side panel's pages ask for (the
// default, View > Map Mode > Follow the Tab), or one chosen in the menu,
// which stays while the tabs and pages change. The country the pages choose
// always reaches the map, so that a whole-world mode marks its provinces.
class CMapModeChoice {
public:
    // The menu's choice of following the pages.
    static constexpr int kFollowTheTab = 0;

    struct CShown {
        int country;
        int mode;
        bool operator==(const CShown&) const = default;
    };

    // A page asks for a mode seen from a country.
    void PageAsks(int country, int mode);
    // The menu's choice: kFollowTheTab or a mode id.
    void Choose(int choice);

    int Choice() const { return choice; }
    // What the map is to show now.
    CShown Shown() const;

private:
    int choice = kFollowTheTab;
    CShown asked{0, kMapModeTerrain};
};
