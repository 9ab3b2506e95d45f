#pragma once

#include "base/Result.h"
#include "map/BoundingBox.h"
#include "map/MapGeometry.h"
#include "map/NeighbourEntry.h"
#include "map/ShadeRecord.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Writes the fixed map tables in the layout the map's loaders read.

// map\boundbox.tbl: the boxes of provinces 0..1614 in id order.
std::vector<std::uint8_t> EncodeBoundingBoxes(const std::array<BoundingBox, kMapProvinceCount>& boxes);

// map\adjacent.tbl from the neighbour lists of provinces 0..1614 (missing
// lists at the end are empty). Fails when there are lists beyond id 1614 or
// province 0 has neighbours.
CResult EncodeAdjacency(const std::vector<std::vector<NeighbourEntry>>& lists, std::vector<std::uint8_t>& file);

// map\idgrid.tbl: 40 blocks of 256 province ids, entry k of block b at
// b * 256 + k.
using IdGrid = std::array<std::uint32_t, static_cast<std::size_t>(kBlockCount) * kIdsPerBlock>;
std::vector<std::uint8_t> EncodeIdGrid(const IdGrid& grid);

// map\incgrid.tbl: one record per zoom-0 tile, row-major (592 per row).
// Fails when the count is not the world's tile count.
CResult EncodeShadeRecords(std::span<const ShadeRecord> records, std::vector<std::uint8_t>& file);
