/*
 * Collects tile records in any order and then writes them out as one table. SetTile appends unseen
 * bytes to the data block and notes where each tile's record starts. Build turns those notes into
 * the file and refuses while a tile still lacks one.
 */
#include "mapencoder/LightmapBuilder.h"

#include "mapencoder/ByteWriter.h"
#include "map/MapGeometry.h"

namespace {

constexpr std::size_t kOffsetLimit = std::size_t{1} << 24;

} // namespace

// A level out of range leaves the offset list empty, which SetTile and Build both report as an
// error.
CLightmapBuilder::CLightmapBuilder(int level)
    : zoom(level), offsets(static_cast<std::size_t>(level >= 0 && level < kZoomLevelCount ? TileCount(level) : 0),
                           kNoRecord)
{
}

bool CLightmapBuilder::SetTile(int column, int row, const std::vector<std::uint8_t>& record, std::string& error)
{
    if (offsets.empty() || column < 0 || column >= TileColumns(zoom) || row < 0 || row >= TileRows(zoom)) {
        error = "tile (" + std::to_string(column) + ", " + std::to_string(row) + ") is not part of zoom level " +
                std::to_string(zoom);
        return false;
    }
    if (record.empty()) {
        error = "an empty tile record";
        return false;
    }
    std::string key(record.begin(), record.end());
    auto found = shared.find(key);
    if (found == shared.end()) {
        // Only the start has to fit: a record starting at 16777215 is accepted although its later
        // bytes lie past the limit.
        if (data.size() >= kOffsetLimit) {
            error = "the tile data has reached " + std::to_string(data.size()) +
                    " bytes; a new record cannot start beyond 24-bit offsets";
            return false;
        }
        found = shared.emplace(std::move(key), static_cast<std::uint32_t>(data.size())).first;
        data.insert(data.end(), record.begin(), record.end());
    }
    // Setting a tile again replaces its offset, but the earlier record's bytes stay in the data
    // block.
    offsets[static_cast<std::size_t>(row * TileColumns(zoom) + column)] = found->second;
    return true;
}

bool CLightmapBuilder::Build(std::vector<std::uint8_t>& file, std::string& error) const
{
    file.clear();
    if (offsets.empty()) {
        error = "there is no zoom level " + std::to_string(zoom);
        return false;
    }
    file.reserve(offsets.size() * 3 + 4 + data.size());
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        if (offsets[i] == kNoRecord) {
            error = "tile " + std::to_string(i) + " of zoom level " + std::to_string(zoom) + " has no record";
            file.clear();
            return false;
        }
        // Offsets count from the start of the data block, not of the file.
        AppendLe24(file, offsets[i]);
    }
    AppendLe32(file, static_cast<std::uint32_t>(data.size()));
    file.insert(file.end(), data.begin(), data.end());
    return true;
}
