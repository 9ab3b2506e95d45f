/*
 * Splits the bytes of a lightmap file into the tile offsets and the tile data of one zoom level,
 * and builds the file's name. The sizes are checked before anything is copied.
 */
#include "map/LightmapLevel.h"

#include "map/LittleEndian.h"
#include "map/MapGeometry.h"

#include <cstdio>

CResult ParseLightmapLevel(std::span<const std::uint8_t> bytes, int zoom, LightmapLevel& level)
{
    // Cleared first, so a failed parse leaves an empty level rather than the previous one.
    level = LightmapLevel{};
    if (zoom < 0 || zoom >= kZoomLevelCount) {
        return CResult::Failure("there is no zoom level " + std::to_string(zoom));
    }
    // With 100 tiles the offsets fill bytes 0 to 299, the size bytes 300 to 303, and the data
    // starts at 304.
    const std::size_t offsetBytes = static_cast<std::size_t>(TileCount(zoom)) * 3;
    if (bytes.size() < offsetBytes + 4) {
        return CResult::Failure("the tile offsets and data size need " + std::to_string(offsetBytes + 4) + " bytes, the file has " +
                std::to_string(bytes.size()));
    }
    const std::uint32_t dataSize = ReadLe32(bytes.data() + offsetBytes);
    // Cannot wrap below zero after the length check above.
    const std::size_t available = bytes.size() - offsetBytes - 4;
    if (dataSize > available) {
        return CResult::Failure("it announces " + std::to_string(dataSize) + " bytes of tile data, the file holds " +
                std::to_string(available));
    }
    level.offsets.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(offsetBytes));
    const auto data = bytes.subspan(offsetBytes + 4, dataSize);
    level.data.assign(data.begin(), data.end());
    level.dataSize = dataSize;
    return CResult::Ok();
}

std::string LightmapFileName(int zoom)
{
    char name[32];
    std::snprintf(name, sizeof name, "map\\lightmap%d.tbl", zoom + 1);
    return name;
}
