#pragma once

#include "base/Result.h"
#include "map/MapGeometry.h"
#include "map/MapProvinces.h"
#include "map/NeighbourEntry.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The neighbour lists of map\adjacent.tbl: 1616 uint32 start indices (the
// last one is the number of entries E), then E entries of 12 bytes. Province
// p (1..1614) owns the entries start[p] .. start[p+1] - 1; province 0 owns
// none.
class CNeighbourTable {
public:
    static constexpr int kStartCount = kMapProvinceCount + 1;
    static constexpr std::size_t kStartBytes = kStartCount * 4;
    static constexpr std::size_t kEntryBytes = 12;

    // Reads the table from the file's bytes. Nothing is kept unless the whole
    // table is sound: the entries it announces are all there and every
    // province's range lies inside them. A neighbour id outside the province
    // records is traced and read as 0, keeping the entry's place in the list.
    // On failure the result says why.
    CResult Parse(std::span<const std::uint8_t> bytes);

    // Province p's entries in file order; empty for ids outside 1..1614.
    std::span<const NeighbourEntry> EntriesOf(int p) const;

    // Hands every list to the records in id order: province 0 gets an empty
    // list, each province 1..1614 its entries with the leading count taken
    // from the neighbours' current terrain.
    void HandTo(CMapProvinces& provinces) const;

    void Clear();

private:
    // The number of entries before the first whose neighbour has terrain 6
    // (all of them when there is none), given every record's terrain.
    static int LeadingCount(std::span<const NeighbourEntry> entries, std::span<const int> terrainOf);

    std::vector<std::uint32_t> start;
    std::vector<NeighbourEntry> entries;
};
