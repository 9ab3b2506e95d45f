/*
 * Builds the status bar's texts afresh on each call, keeping no state. The province text joins the
 * map mode's legend, when there is one, to the province's own facts, which read "none" where an
 * owner, controller or centre of trade is missing.
 */
#include "shell/MapStatusText.h"

#include "data/CountryTags.h"
#include "data/TerrainTypes.h"
#include "map/MapModeTable.h"
#include "world/Country.h"
#include "world/Province.h"
#include "world/ProvinceIds.h"
#include "world/ProvinceTable.h"
#include "world/TradeCentre.h"

namespace {

// The texts are single-byte: the middle dot is 0xB7 in the program's code page.
constexpr const char* kSeparator = "   \xB7   ";

std::string CountryText(const CCountry* country)
{
    return country != nullptr ? std::string(CountryName(country->Id())) : std::string("none");
}

std::string CentreText(const CTradeCentre* centre)
{
    const CProvince* seat = centre != nullptr ? GetProvince(centre->location) : nullptr;
    return seat != nullptr ? std::string(seat->name) : std::string("none");
}

} // namespace

std::string ProvinceStatusText(int provinceId, int mapMode, int country)
{
    // Tested before the lookup: id 0, negative ids and those from kProvinceCount up give an empty
    // text.
    if (provinceId < 1 || provinceId >= kProvinceCount)
        return {};
    const CProvince* province = GetProvince(provinceId);
    if (province == nullptr || province->terrain >= kFirstWaterTerrain)
        return {};
    const std::string legend = MapModeLegend(mapMode, provinceId, country);
    return (legend.empty() ? std::string() : legend + kSeparator) + province->name + " (" +
           std::to_string(provinceId) + ")" + kSeparator + "Owner: " + CountryText(province->owner) + kSeparator +
           "Controller: " + CountryText(province->controller) + kSeparator + "Terrain: " +
           TerrainName(province->terrain) + kSeparator + "Centre of trade: " + CentreText(province->centreOfTrade);
}

std::string ZoomStatusText(int zoomLevel)
{
    // Each level doubles the second number: level 2 gives 1 << 2, so "Zoom 1:4". A negative level
    // counts as 0.
    return "Zoom 1:" + std::to_string(1 << (zoomLevel < 0 ? 0 : zoomLevel));
}
