#pragma once

#include "base/Result.h"
#include "map/MapGeometry.h"
#include "map/MapProvinces.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// map\boundbox.tbl: one bounding box of four int32 (x1, y1, x2, y2) per
// province id 0..1614, in id order.
inline constexpr std::size_t kBoundingBoxBytes = 16;
inline constexpr std::size_t kBoundingBoxFileBytes = kMapProvinceCount * kBoundingBoxBytes;

// Gives each record 0..1614 its box from the file's bytes. Nothing is set
// when the file is too short; the result then says why.
CResult ReadBoundingBoxes(std::span<const std::uint8_t> bytes, CMapProvinces& provinces);
