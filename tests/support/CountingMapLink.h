#pragma once

#include "panels/MapLink.h"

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

    int lastCentre[2] = {0, 0};
    int centred = 0;
    int lastModeCountry = 0;
    int lastMode = 0;
    int dirtied = 0;
};
