#pragma once

#include "world/ProvinceIds.h" // kSeaArea, the area index of the sea

// The names of the areas, regions and continents that the province database
// turns into indices. Index 0 is "-" in each table.

inline constexpr int kAreaCount = 150;
inline constexpr int kRegionCount = 61;
inline constexpr int kContinentCount = 6;

// The area of every sea zone.

// The index of the first entry equal to name, ignoring the case of ASCII
// letters; 0 when there is none (or name is null).
int FindArea(const char* name);
int FindRegion(const char* name);
int FindContinent(const char* name);

// The name at an index; null outside the table.
const char* AreaName(int index);
const char* RegionName(int index);
const char* ContinentName(int index);
