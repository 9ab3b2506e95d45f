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

// Whether a box can describe part of the world: x within one wrap either
// side of the world (provinces may reach across the east-west seam), y inside
// it, and no wider or taller than the world. Such boxes keep every centre and
// every shade-grid walk within bounds.
bool BoxFitsTheWorld(const BoundingBox& box);

// Gives each record 0..1614 its box from the file's bytes. Nothing is set
// when the file is too short or a box cannot describe part of the world; the
// result then says why.
CResult ReadBoundingBoxes(std::span<const std::uint8_t> bytes, CMapProvinces& provinces);
