#pragma once

#include "base/Result.h"
#include "map/LightmapLevel.h"
#include "map/MapProvinceTable.h"

#include <cstdint>
#include <string>
#include <vector>

// A world map for the benchmarks, built with the project's encoder: 1600
// provinces on a warped grid (cells of about 296 x 292 pixels with wavy
// borders, wrapping east-west), a smooth relief, and one-pixel owner borders
// as derived entries on the west and north side of every boundary.
class CSyntheticWorld {
public:
    CSyntheticWorld();

    // The province of zoom-0 world pixel (x, y), x in 0..18943, y in 0..7295.
    std::uint32_t ProvinceAt(int x, int y) const;
    std::uint8_t LightAt(int x, int y) const;

    // Each province's neighbours: the up to eight grid cells around it.
    void FillNeighbours(CMapProvinceTable& provinces) const;

    // Encodes every tile of a zoom level. Fails when a tile cannot be
    // encoded or the level does not read back.
    CResult BuildLevel(int zoom, LightmapLevel& level) const;

    static constexpr int kColumns = 64;
    static constexpr int kRows = 25;

private:
    std::vector<std::uint32_t> Neighbours(std::uint32_t id) const;

    std::vector<int> shiftX; // by y
    std::vector<int> shiftY; // by x
    std::vector<std::uint8_t> lightX;
    std::vector<std::uint8_t> lightY;
};
