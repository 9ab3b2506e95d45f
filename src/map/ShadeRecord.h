#pragma once

#include <cstdint>

// One zoom-0 tile's entry of map\incgrid.tbl: four local indices into the id
// list of the block that holds the tile, and a distance (0..255) to each of
// the provinces they name. The first distance is not read.
struct ShadeRecord {
    std::uint8_t k[4] = {};
    std::uint8_t d[4] = {};

    friend bool operator==(const ShadeRecord&, const ShadeRecord&) = default;
};

inline constexpr int kShadeRecordBytes = 8;
