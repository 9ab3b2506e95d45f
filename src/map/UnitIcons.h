#pragma once

#include "graphics/Rect.h"

#include <memory>
#include <vector>

class CCountry;
class CMapSprite;

// One unit's icon on the world map: the world point it stands at and which
// picture shows it.
struct CUnitIconPlace {
    CPoint world;
    bool fleet = false;

    friend bool operator==(const CUnitIconPlace&, const CUnitIconPlace&) = default;
};

// Where the country's active units appear, in the order of its unit list.
// A unit stands at its province's army position; a fleet in a land province
// (a port) stands at the fleet position instead. The k-th unit in one
// province (armies and fleets counted together, from 0) is moved by
// (5k - 20, 5k), so a province's units form a diagonal stack. Units standing
// nowhere (province 0) are left out. The points are not wrapped at the
// east-west seam.
std::vector<CUnitIconPlace> UnitIconPlaces(const CCountry& country);

// The icons of one country's units, drawn over the map view onto the screen
// image after the map's layers. Every army shares the picture
// "gfx\infantry.bmp" and every fleet "gfx\boat.bmp", through the image cache.
// An icon is reduced with the zoom only down to kMinIconSide pixels on a side
// (a smaller picture keeps its size), so that it stays legible at the far
// zooms. Needs the display up; keep it no longer than the display.
class CUnitIcons {
public:
    CUnitIcons();
    ~CUnitIcons();
    CUnitIcons(const CUnitIcons&) = delete;
    CUnitIcons& operator=(const CUnitIcons&) = delete;

    // Draws the units of the country with this id where the view shows
    // them; nothing for an id without a country record.
    void Draw(int countryId);

    static constexpr const char* kArmyPicture = "gfx\\infantry.bmp";
    static constexpr const char* kFleetPicture = "gfx\\boat.bmp";
    static constexpr int kMinIconSide = 16;

private:
    std::unique_ptr<CMapSprite> army;
    std::unique_ptr<CMapSprite> fleet;
};
