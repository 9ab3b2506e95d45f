/*
 * Turns the raw bytes of the adjacency table into two arrays, a list of start indices and one flat
 * list of entries, and passes each province its slice. Parse must succeed first, since until then
 * every lookup gives an empty list. HandTo then cuts the slices, counts how many entries come
 * before the first lake neighbour and stores both through the province interface. That count uses
 * the terrain held at the time of the call, so a later terrain change needs another HandTo.
 */
#include "map/NeighbourTable.h"

#include "map/LittleEndian.h"
#include "base/DebugTrace.h"

namespace {

constexpr int kLakeTerrain = 6;

} // namespace

void CNeighbourTable::Clear()
{
    start.clear();
    entries.clear();
}

CResult CNeighbourTable::Parse(std::span<const std::uint8_t> bytes)
{
    // Clearing first means that a failed parse leaves an empty table, not the lists of an earlier
    // file.
    Clear();
    if (bytes.size() < kStartBytes) {
        return CResult::Failure("the start table needs " + std::to_string(kStartBytes) + " bytes, the file has " +
                std::to_string(bytes.size()));
    }
    std::vector<std::uint32_t> starts(kStartCount);
    for (int i = 0; i < kStartCount; ++i)
        starts[static_cast<std::size_t>(i)] = ReadLe32(bytes.data() + 4 * i);

    const std::uint64_t count = starts[kMapProvinceCount];
    // The division drops an incomplete last entry: 30 bytes after the start table hold 2 entries,
    // and the 6 left over are ignored.
    const std::uint64_t available = (bytes.size() - kStartBytes) / kEntryBytes;
    if (count > available) {
        return CResult::Failure("it announces " + std::to_string(count) + " entries, the file holds " + std::to_string(available));
    }
    // Checking each pair also proves that the starts never fall from province 1 onwards, which
    // lets EntriesOf subtract and slice without checks of its own. Equal starts are valid and mean
    // no neighbours.
    for (int p = 1; p <= kLastMapProvince; ++p) {
        const std::uint32_t first = starts[static_cast<std::size_t>(p)];
        const std::uint32_t end = starts[static_cast<std::size_t>(p) + 1];
        if (first > end || end > count) {
            return CResult::Failure("the entries of province " + std::to_string(p) + " (" + std::to_string(first) + " to " +
                    std::to_string(end) + ") are not inside the " + std::to_string(count) + " entries");
        }
    }

    std::vector<NeighbourEntry> read(static_cast<std::size_t>(count));
    const std::uint8_t* at = bytes.data() + kStartBytes;
    for (std::size_t i = 0; i < read.size(); ++i, at += kEntryBytes) {
        NeighbourEntry& entry = read[i];
        entry.neighbour = ReadLe32(at);
        entry.crossing = ReadLe32(at + 4);
        entry.extra = ReadLe32(at + 8);
        // LeadingCount uses this id as an index into an array with one terrain per record, so an
        // id outside the records must not get through.
        if (!IsProvinceRecordId(entry.neighbour)) {
            DebugTraceF("map\\adjacent.tbl: entry %zu names province %u, which does not exist; read as 0\n", i,
                        entry.neighbour);
            entry.neighbour = 0;
        }
    }
    // The members change only here, after the last check that can fail.
    start = std::move(starts);
    entries = std::move(read);
    return CResult::Ok();
}

std::span<const NeighbourEntry> CNeighbourTable::EntriesOf(int p) const
{
    if (p < 1 || p > kLastMapProvince || start.empty())
        return {};
    const std::uint32_t first = start[static_cast<std::size_t>(p)];
    const std::uint32_t end = start[static_cast<std::size_t>(p) + 1];
    return std::span<const NeighbourEntry>(entries).subspan(first, end - first);
}

// Neighbours with terrains 2, 0, 6, 3 give 2: the count stops at the first lake, and the 3 behind
// it is not counted.
int CNeighbourTable::LeadingCount(std::span<const NeighbourEntry> list, std::span<const int> terrainOf)
{
    int leading = 0;
    for (const NeighbourEntry& entry : list) {
        if (terrainOf[entry.neighbour] == kLakeTerrain)
            break;
        ++leading;
    }
    return leading;
}

void CNeighbourTable::HandTo(CMapProvinces& provinces) const
{
    // Every record's terrain read once, in id order, rather than once for
    // each entry naming it: the entries name the large records in no order.
    // Parse keeps every neighbour id inside the records.
    std::vector<int> terrainOf(kProvinceRecordCount);
    for (int id = 0; id < kProvinceRecordCount; ++id)
        terrainOf[static_cast<std::size_t>(id)] = provinces.Terrain(id);
    provinces.SetNeighbours(0, 0, {});
    for (int p = 1; p <= kLastMapProvince; ++p) {
        const std::span<const NeighbourEntry> list = EntriesOf(p);
        provinces.SetNeighbours(p, LeadingCount(list, terrainOf), list);
    }
}
