#pragma once

#include <cstdint>

// One entry of a province's neighbour list, as the adjacency table stores it.
struct NeighbourEntry {
    std::int32_t province = 0; // the neighbour's province id
    std::int32_t crossing = 0; // kStraitCrossing marks a strait
    std::int32_t extra = 0;    // stored with the entry, not used by the provinces

    static constexpr std::int32_t kStraitCrossing = 1;
};
