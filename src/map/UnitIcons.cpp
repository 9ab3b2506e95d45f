#include "map/UnitIcons.h"

#include "base/Numbers.h"
#include "graphics/ImageBase.h"
#include "graphics/MapProjection.h"
#include "graphics/MapSprite.h"
#include "map/MapGeometry.h"
#include "world/Country.h"
#include "world/CountryTable.h"
#include "world/Province.h"
#include "world/ProvinceIds.h"
#include "world/ProvinceTable.h"
#include "world/Unit.h"

#include <algorithm>
#include <array>

namespace {

// A province's stack moves this far per unit, and starts this far left of
// the province's point.
constexpr int kStackStep = 5;
constexpr int kStackStartX = -20;

const int* BasePoint(const CProvince& province, const CUnit& unit)
{
    const bool land = province.terrain < kFirstWaterTerrain;
    return land && unit.IsFleet() ? province.fleetPosition : province.armyPosition;
}

// The sprite's own scale that reduces its picture with the zoom only while
// the picture stays kMinIconSide pixels or more on a side.
int LegibleScale(const CMapSprite& sprite, int zoom)
{
    const CImageBase* picture = sprite.Picture();
    const int side = picture != nullptr ? std::min(sprite.FrameWidth(), picture->Height()) : 0;
    int reduction = 0;
    while (reduction < zoom && (side >> (reduction + 1)) >= CUnitIcons::kMinIconSide)
        ++reduction;
    return reduction - zoom;
}

std::unique_ptr<CMapSprite> IconSprite(const char* picture)
{
    auto sprite = std::make_unique<CMapSprite>();
    sprite->SetPicture(picture);
    return sprite;
}

} // namespace

std::vector<CUnitIconPlace> UnitIconPlaces(const CCountry& country)
{
    std::array<int, kProvinceCount> stacked{};
    std::vector<CUnitIconPlace> places;
    for (const CUnit* unit : country.units) {
        const int location = unit->Location();
        const CProvince* province = location != 0 && IsProvinceId(location) ? GetProvince(location) : nullptr;
        if (province == nullptr)
            continue;
        const int* base = BasePoint(*province, *unit);
        // Positions come from the province database and may lie anywhere in
        // the int range.
        const long long shift = static_cast<long long>(kStackStep) * stacked[static_cast<std::size_t>(location)]++;
        places.push_back({{ClampToInt(base[0] + shift + kStackStartX), ClampToInt(base[1] + shift)}, unit->IsFleet()});
    }
    return places;
}

CUnitIcons::CUnitIcons() : army(IconSprite(kArmyPicture)), fleet(IconSprite(kFleetPicture)) {}

CUnitIcons::~CUnitIcons() = default;

void CUnitIcons::Draw(int countryId)
{
    const CCountry* country = GetCountry(countryId);
    if (country == nullptr)
        return;
    const int zoom = MapProjection().Zoom();
    army->SetScale(LegibleScale(*army, zoom));
    fleet->SetScale(LegibleScale(*fleet, zoom));
    for (const CUnitIconPlace& place : UnitIconPlaces(*country)) {
        CMapSprite& sprite = place.fleet ? *fleet : *army;
        // A stack near the east end may run past it; the view wraps only
        // points west of the world's start itself.
        sprite.SetPosition(WrapWorldX(place.world.x), place.world.y);
        sprite.Draw(0);
    }
}
