#pragma once

// Province ids 0 to 1614 are the provinces that scenario files name; the
// record array also holds four colour records of the map (1615 to 1618).
inline constexpr int kProvinceCount = 1615;
inline constexpr int kProvinceRecordCount = 1619;

// An id that a province block, a settlement or a country's lists may use.
inline bool IsProvinceId(int id)
{
    return id >= 0 && id < kProvinceCount;
}

// Countries are known per index of the country table.
inline constexpr int kCountryIndexCount = 340;

// Terrain codes are the rows of the terrain table; 0 to 4 are land.
inline constexpr int kTerrainCodeCount = 10;
inline constexpr int kFirstWaterTerrain = 5; // also the sea
inline constexpr int kSeaTerrain = 5;
// The second water type: it ends the land part of a neighbour list, and
// knowledge of a province spreads into linked provinces of this terrain.
inline constexpr int kOpenWaterTerrain = 6;

inline bool IsTerrainCode(int code)
{
    return code >= 0 && code < kTerrainCodeCount;
}

// The width of the world in map pixels at the closest zoom, the unit of the
// provinces' centre points; the world wraps east-west across it.
inline constexpr int kWorldWidth = 18944;

// The area index of the sea.
inline constexpr int kSeaArea = 148;
