#pragma once

// What the panels ask of the map: to centre the view on a world point, to
// show a map mode, and to redraw. The shell connects the real map; until it
// does (and in tests) the requests are only counted.
class IMapLink {
public:
    virtual ~IMapLink() = default;
    virtual void CentreView(int worldX, int worldY) = 0;
    virtual void SetMapMode(int countryId, int mode) = 0;
    virtual void MarkMapDirty() = 0;
};

// The link in use (never null).
IMapLink& MapLink();
// Installs a link; null goes back to the one that only counts.
void SetMapLink(IMapLink* link);

// The link that only counts (what tests look at).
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
