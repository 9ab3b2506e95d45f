/*
 * Stands in for the map behind the panels: calls overwrite the last arguments, raise a counter or
 * append to a list, and tests read those fields afterwards.
 */
#pragma once

#include "panels/MapLink.h"

#include <vector>

// A map link that counts what the panels ask of the map.
struct CCountingMapLink : IMapLink {
    void CentreView(int x, int y) override
    {
        lastCentre[0] = x;
        lastCentre[1] = y;
        ++centred;
    }
    void SetMapMode(int countryId, int mode) override
    {
        lastModeCountry = countryId;
        lastMode = mode;
    }
    void MarkMapDirty() override { ++dirtied; }
    void SelectProvince(int provinceId) override { selected = provinceId; }
    void ProvinceChanged(int provinceId) override { changed.push_back(provinceId); }

    int lastCentre[2] = {0, 0};
    int centred = 0;
    int lastModeCountry = 0;
    int lastMode = 0;
    int dirtied = 0;
    // Starts at -1 so that a test can tell "nothing selected yet" from province 0.
    int selected = -1;
    std::vector<int> changed;
};
