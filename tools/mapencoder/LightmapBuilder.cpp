/*
 * Collects the encoded tile records of one zoom level and lays them out as a single table. SetTile
 * stores a record's bytes once, remembers where they start and points the tile at that place;
 * Build then writes offsets, data size and data. Tiles may be set in any sequence, but Build
 * succeeds only when each of them has a record.
 */
#include "mapencoder/LightmapBuilder.h"

#include "mapencoder/ByteWriter.h"
#include "map/MapGeometry.h"

namespace {

constexpr std::size_t kOffsetLimit = std::size_t{1} << 24;

} // namespace

// A level outside the known range leaves offsets empty, which SetTile and Build both take as the
// sign of a level that does not exist.
CLightmapBuilder::CLightmapBuilder(int level)
    : zoom(level), offsets(static_cast<std::size_t>(level >= 0 && level < kZoomLevelCount ? TileCount(level) : 0),
                           kNoRecord)
{
}

CResult CLightmapBuilder::SetTile(int column, int row, const std::vector<std::uint8_t>& record)
{
    if (offsets.empty() || column < 0 || column >= TileColumns(zoom) || row < 0 || row >= TileRows(zoom)) {
        return CResult::Failure("tile (" + std::to_string(column) + ", " + std::to_string(row) +
                                ") is not part of zoom level " + std::to_string(zoom));
    }
    if (record.empty()) {
        return CResult::Failure("an empty tile record");
    }
    std::string key(record.begin(), record.end());
    auto found = shared.find(key);
    if (found == shared.end()) {
        if (data.size() >= kOffsetLimit) {
            return CResult::Failure("the tile data has reached " + std::to_string(data.size()) +
                                    " bytes; a new record cannot start beyond 24-bit offsets");
        }
        // The record starts where the data ends now, so its place has to be taken before the bytes
        // are appended.
        found = shared.emplace(std::move(key), static_cast<std::uint32_t>(data.size())).first;
        data.insert(data.end(), record.begin(), record.end());
    }
    offsets[static_cast<std::size_t>(row * TileColumns(zoom) + column)] = found->second;
    return CResult::Ok();
}

CResult CLightmapBuilder::Build(std::vector<std::uint8_t>& file) const
{
    file.clear();
    if (offsets.empty()) {
        return CResult::Failure("there is no zoom level " + std::to_string(zoom));
    }
    file.reserve(offsets.size() * 3 + 4 + data.size());
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        if (offsets[i] == kNoRecord) {
            file.clear();
            return CResult::Failure("tile " + std::to_string(i) + " of zoom level " + std::to_string(zoom) +
                                    " has no record");
        }
        AppendLe24(file, offsets[i]);
    }
    AppendLe32(file, static_cast<std::uint32_t>(data.size()));
    file.insert(file.end(), data.begin(), data.end());
    return CResult::Ok();
}
