/*
 * Turns map tables held in memory into the bytes of their files, each encoder working
 * independently of the others. Tables whose size is fixed by their type are returned directly.
 * Those that can arrive in a wrong size report a result instead and clear the output first, so it
 * is empty after a failure.
 */
#include "mapencoder/MapTableEncoder.h"

#include "mapencoder/ByteWriter.h"

std::vector<std::uint8_t> EncodeBoundingBoxes(const std::array<BoundingBox, kMapProvinceCount>& boxes)
{
    std::vector<std::uint8_t> file;
    file.reserve(boxes.size() * 16);
    for (const BoundingBox& box : boxes) {
        AppendLe32(file, static_cast<std::uint32_t>(box.x1));
        AppendLe32(file, static_cast<std::uint32_t>(box.y1));
        AppendLe32(file, static_cast<std::uint32_t>(box.x2));
        AppendLe32(file, static_cast<std::uint32_t>(box.y2));
    }
    return file;
}

CResult EncodeAdjacency(const std::vector<std::vector<NeighbourEntry>>& lists, std::vector<std::uint8_t>& file)
{
    file.clear();
    if (lists.size() > static_cast<std::size_t>(kMapProvinceCount)) {
        return CResult::Failure("neighbour lists for " + std::to_string(lists.size()) + " provinces; ids end at 1614");
    }
    // The offset loop starts at 1 and does not count list 0, so entries there would shift the
    // lists after it.
    if (!lists.empty() && !lists[0].empty()) {
        return CResult::Failure("province 0 cannot have neighbours");
    }
    // Offsets count entries, not bytes, and there is one more than there are provinces: list p
    // runs from offset p to offset p + 1. Lists of 0, 2 and 3 entries give the offsets 0, 0, 2, 5
    // and then 5 to the end.
    std::uint32_t count = 0;
    AppendLe32(file, 0);
    for (int p = 1; p <= kMapProvinceCount; ++p) {
        AppendLe32(file, count);
        if (static_cast<std::size_t>(p) < lists.size())
            count += static_cast<std::uint32_t>(lists[static_cast<std::size_t>(p)].size());
    }
    for (const std::vector<NeighbourEntry>& list : lists) {
        for (const NeighbourEntry& entry : list) {
            AppendLe32(file, entry.neighbour);
            AppendLe32(file, entry.crossing);
            AppendLe32(file, entry.extra);
        }
    }
    return CResult::Ok();
}

std::vector<std::uint8_t> EncodeIdGrid(const IdGrid& grid)
{
    std::vector<std::uint8_t> file;
    file.reserve(grid.size() * 4);
    for (const std::uint32_t id : grid)
        AppendLe32(file, id);
    return file;
}

CResult EncodeShadeRecords(std::span<const ShadeRecord> records, std::vector<std::uint8_t>& file)
{
    file.clear();
    const std::size_t expected = static_cast<std::size_t>(TileCount(0));
    if (records.size() != expected) {
        return CResult::Failure(std::to_string(records.size()) + " shade records; the world has " +
                                std::to_string(expected) + " tiles");
    }
    file.reserve(records.size() * kShadeRecordBytes);
    for (const ShadeRecord& record : records) {
        file.insert(file.end(), record.k, record.k + 4);
        file.insert(file.end(), record.d, record.d + 4);
    }
    return CResult::Ok();
}
