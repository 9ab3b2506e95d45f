/*
 * Translates area, region and continent names to fixed indices and back. Three constant tables
 * hold the names, and an entry's place in its table is its index. The Find functions go through a
 * name index built over the table, the Name functions read the table directly. The two directions
 * treat bad input differently: an unknown name becomes index 0, while an index outside the table
 * gives null.
 */
#include "map/GeographyNames.h"

#include "base/NameIndex.h"

#include <algorithm>
#include <span>

namespace {

// The order is the data: inserting or moving a name shifts the indices after it. "Sea" is 148 and
// "Lake" 149, the last of the 150. Too many names fail to compile, but too few would leave null
// entries at the end.
constexpr const char* kAreas[kAreaCount] = {
    "-", "Alaska", "Oregon", "California", "Sonora", "Nevada", "Azteca", "Costa Rica", "Panama", "Texas",
    "Louisiane", "Georgia", "Florida", "Kansas", "Illinois", "America", "Ohio", "Grand Lacs", "Plaines",
    "Maine", "Quebec", "Acadie", "Newfoundland", "Labrador", "Hudson Bay", "Cuba", "Haiti", "Antilles",
    "Orenoque", "Ecuador", "Inca", "Chili", "Guiana", "Amazonia", "Belem", "Recife", "Bahia", "Rio",
    "La Plata", "Paraguay", "Patagonia", "Falklands", "Ireland", "Scotland", "England", "Sweden", "Norway",
    "Finland", "Russia", "Baltic", "Poland", "Germany", "Ukraine", "Denmark", "Danube", "Balkans",
    "Low Countries", "Italy", "France", "Iberia", "Caucasus", "Anatolia", "Mediterranean", "Levant", "Nefud",
    "Aden", "Oman", "Sibir", "Kazakhstan", "Persia", "Bahk", "Lahore", "Punjab", "Delhi", "Gujarat",
    "Malabar", "Hyderabad", "Mahratti", "Oudh", "Bengal", "Orissa", "Carnatic", "Mysore", "Ceylon", "Omsk",
    "Jenisej", "Lena", "Baikal", "Amur", "Kamchatka", "Manchuria", "Korea", "Peking", "Shanghai", "Canton",
    "Annam", "Siam", "Malaya", "Ajeh", "Sumatra", "Nippon", "Formosa", "Lucon", "Borneo", "Java", "Surabaya",
    "Celebes", "Amboina", "Ternate", "Papua", "Kanguru", "Botany", "Maori", "Tasmania", "Maghreb", "Egypt",
    "Sudan", "Ethiopia", "Sofala", "Tanganyika", "Mozambicque", "The Cape", "Namibia", "Angola", "Congo",
    "Gabon", "Cameroon", "Ivory", "Gold", "Senegal", "Mauritania", "Madagascar", "The Mascarenes",
    "Seychelles", "Hawaii", "Polynesia", "Fiji", "Cape Verde", "St Helena", "Ob", "Afghanistan", "Bermuda",
    "Greenland", "Himalaya", "Chengdu", "Yunnan", "Sha Anxi", "Timbuktu", "Sea", "Lake",
};

// The spelling is the lookup key, so "Carribean" gives 3 and a spelling with one r gives 0.
// Indices 1 to 25 are land regions, 26 to 59 sea regions, and 60 is "Lake".
constexpr const char* kRegions[kRegionCount] = {
    "-", "North America", "Central America", "Carribean", "South America", "British Isles", "Scandinavia",
    "Eastern Europe", "HRE", "Central Europe", "Western Europe", "Southern Europe", "Middle East", "Siberia",
    "India", "China", "Indochina", "Indonesia", "Japan", "Australia", "North Africa", "East Africa",
    "West Africa", "Central Asia", "Pacific", "Caucasus", "AlaskaSea", "EPacificSea", "SWPacificSea",
    "SEPacificSea", "HudsonBaySea", "ENACoastSea", "CarribeanSea", "WCAtlanticSea", "SWAtlanticSea",
    "NCAtlanticSea", "SEAtlanticSea", "ECAtlanticSea", "TagoSea", "NAtlanticSea", "ArcticSeaSea",
    "ScandinaviaSea", "BiscaySea", "NorthSeaSea", "WMedSea", "EMedSea", "RedSeaSea", "GulfSea",
    "SWIndianSea", "NWIndianSea", "SEIndianSea", "NEIndianSea", "ThaiSea", "OceaniaSea", "BarrierReefSea",
    "WPacificSea", "ChinaSea", "JapanSea", "KamtchatkaSea", "NWPacificSea", "Lake",
};

// A name may stand in more than one table: "America" is continent 1 but area 15, so the tables
// need separate indices.
constexpr const char* kContinents[kContinentCount] = {"-", "America", "Europe", "Asia", "Oceania", "Africa"};

// A name not in its table answers 0, the "-" of no area, region or continent.
int Find(const CNameIndex& index, const char* name)
{
    return std::max(index.Find(name), 0);
}

// Callers must be ready for null, unlike with the Find functions, whose result is a valid index
// into their table.
const char* NameAt(std::span<const char* const> table, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        return nullptr;
    return table[static_cast<std::size_t>(index)];
}

} // namespace

int FindArea(const char* name)
{
    // Built on the first call and kept for the rest of the run, so later lookups do not pay for it
    // again.
    static const CNameIndex areas(kAreas);
    return Find(areas, name);
}

int FindRegion(const char* name)
{
    static const CNameIndex regions(kRegions);
    return Find(regions, name);
}

int FindContinent(const char* name)
{
    static const CNameIndex continents(kContinents);
    return Find(continents, name);
}

const char* AreaName(int index)
{
    return NameAt(kAreas, index);
}

const char* RegionName(int index)
{
    return NameAt(kRegions, index);
}

const char* ContinentName(int index)
{
    return NameAt(kContinents, index);
}
