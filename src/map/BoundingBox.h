#pragma once

#include <cstdint>

// A province's extent on the world map in zoom-0 world pixels, inclusive, as
// map\boundbox.tbl stores it.
struct BoundingBox {
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    std::int32_t x2 = 0;
    std::int32_t y2 = 0;

    friend bool operator==(const BoundingBox&, const BoundingBox&) = default;
};
