#pragma once

#include <cstdint>

// One entry of a province's neighbour list, as map\adjacent.tbl stores it.
struct NeighbourEntry {
    std::uint32_t neighbour = 0; // province id
    std::uint32_t crossing = 0;  // kind of crossing; kStraitCrossing marks a strait
    std::uint32_t extra = 0;     // kept with the entry for other readers; the map ignores it

    friend bool operator==(const NeighbourEntry&, const NeighbourEntry&) = default;
};

inline constexpr std::uint32_t kStraitCrossing = 1;
