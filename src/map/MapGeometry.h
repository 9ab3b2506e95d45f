#pragma once

#include "world/ProvinceIds.h" // kProvinceRecordCount, kWorldWidth

#include <cstdint>

// The world's geometry at zoom level 0, shared by the map tables, the view and
// the renderer. The world wraps east-west and not north-south.

inline constexpr int WORLD_WIDTH = kWorldWidth;
inline constexpr int WORLD_HEIGHT = 7296;

inline constexpr int kZoomLevelCount = 3;
inline constexpr int kTileSize = 32;
inline constexpr int kTileDepth = 5; // a tile is 2^5 pixels of its level on a side

// The tile grid of zoom level z: 592 x 228 tiles at zoom 0, halved per level.
constexpr int TileColumns(int zoom)
{
    return (WORLD_WIDTH / kTileSize) >> zoom;
}
constexpr int TileRows(int zoom)
{
    return (WORLD_HEIGHT / kTileSize) >> zoom;
}
constexpr int TileCount(int zoom)
{
    return TileColumns(zoom) * TileRows(zoom);
}

// Blocks of 2048 x 2048 world pixels each name up to 256 provinces (the id
// grid); a block's index is column * 4 + row.
inline constexpr int kBlockSize = 2048;
inline constexpr int kBlockColumns = 10;
inline constexpr int kBlockRows = 4;
inline constexpr int kBlockCount = kBlockColumns * kBlockRows;
inline constexpr int kIdsPerBlock = 256;

// Province record ids: 0 is no province, 1..1614 the map's provinces,
// 1615..1618 colour-only records that draw borders.
inline constexpr int kLastMapProvince = 1614;
inline constexpr int kMapProvinceCount = kLastMapProvince + 1; // ids 0..1614 carry map data
inline constexpr std::uint32_t kBorderProvince = 1615;         // full brightness
inline constexpr std::uint32_t kHalfBorderProvince = 1617;     // half brightness

// Brings x into 0..WORLD_WIDTH - 1 by adding or subtracting the width once;
// an x further out stays out of range, and callers check for that.
constexpr int WrapWorldX(int x)
{
    if (x < 0)
        return x + WORLD_WIDTH;
    if (x >= WORLD_WIDTH)
        return x - WORLD_WIDTH;
    return x;
}

constexpr bool IsProvinceRecordId(std::int64_t id)
{
    return id >= 0 && id < kProvinceRecordCount;
}
