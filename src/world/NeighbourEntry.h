#pragma once

#include <cstdint>

// One entry of a province's neighbour list, as map\adjacent.tbl stores it.
// The map loader fills the lists with these; the province records keep them.
struct NeighbourEntry {
    std::uint32_t neighbour = 0; // province id
    std::uint32_t crossing = 0;  // kind of crossing; kStraitCrossing marks a strait
    std::uint32_t extra = 0;     // kept with the entry for other readers

    friend bool operator==(const NeighbourEntry&, const NeighbourEntry&) = default;
};

inline constexpr std::uint32_t kStraitCrossing = 1;
