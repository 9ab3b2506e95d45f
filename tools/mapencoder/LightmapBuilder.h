#pragma once

#include "base/Result.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// Assembles a map\lightmap%d.tbl file for one zoom level from encoded tile
// records: the 24-bit offset of each tile's record, the data size and the
// data block. Identical records are stored once and shared, which keeps
// every record's start below the 16 MiB that 24-bit offsets reach.
class CLightmapBuilder {
public:
    explicit CLightmapBuilder(int zoom);

    // Gives tile (column, row) of the level its record. Fails when the tile
    // lies outside the level, the record is empty, or a new record would
    // start beyond 24-bit offsets.
    CResult SetTile(int column, int row, const std::vector<std::uint8_t>& record);

    // The file's bytes. Fails when a tile has no record.
    CResult Build(std::vector<std::uint8_t>& file) const;

    int Zoom() const { return zoom; }
    std::size_t DataSize() const { return data.size(); }
    std::size_t DistinctRecords() const { return shared.size(); }

private:
    static constexpr std::uint32_t kNoRecord = 0xFFFFFFFF;

    int zoom;
    std::vector<std::uint32_t> offsets;
    std::vector<std::uint8_t> data;
    std::unordered_map<std::string, std::uint32_t> shared;
};
