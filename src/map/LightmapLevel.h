#pragma once

#include "base/Result.h"
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// One zoom level's tile store, as a map\lightmap%d.tbl file holds it: a
// 24-bit offset per tile into the data block, the data block's size, and the
// data block with the tile records.
struct LightmapLevel {
    std::vector<std::uint8_t> offsets; // 3 bytes per tile
    std::vector<std::uint8_t> data;
    std::uint32_t dataSize = 0;

    bool IsEmpty() const { return offsets.empty(); }
};

// Reads level zoom (0..2) from the bytes of its file: T x 3 bytes of
// offsets (T the level's tile count), a uint32 data size D, then D bytes.
// Fails, saying why, when the file is shorter than what it
// announces. Offsets are checked when a tile is decoded.
CResult ParseLightmapLevel(std::span<const std::uint8_t> bytes, int zoom, LightmapLevel& level);

// The level's data name: "map\lightmap1.tbl" for zoom 0, 2 and 3 for the
// others.
std::string LightmapFileName(int zoom);
