#include "map/LightmapLevel.h"

#include "map/LittleEndian.h"
#include "map/MapGeometry.h"

#include <cstdio>

bool ParseLightmapLevel(std::span<const std::uint8_t> bytes, int zoom, LightmapLevel& level, std::string& error)
{
    level = LightmapLevel{};
    if (zoom < 0 || zoom >= kZoomLevelCount) {
        error = "there is no zoom level " + std::to_string(zoom);
        return false;
    }
    const std::size_t offsetBytes = static_cast<std::size_t>(TileCount(zoom)) * 3;
    if (bytes.size() < offsetBytes + 4) {
        error = "the tile offsets and data size need " + std::to_string(offsetBytes + 4) + " bytes, the file has " +
                std::to_string(bytes.size());
        return false;
    }
    const std::uint32_t dataSize = ReadLe32(bytes.data() + offsetBytes);
    const std::size_t available = bytes.size() - offsetBytes - 4;
    if (dataSize > available) {
        error = "it announces " + std::to_string(dataSize) + " bytes of tile data, the file holds " +
                std::to_string(available);
        return false;
    }
    level.offsets.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(offsetBytes));
    const auto data = bytes.subspan(offsetBytes + 4, dataSize);
    level.data.assign(data.begin(), data.end());
    level.dataSize = dataSize;
    return true;
}

std::string LightmapFileName(int zoom)
{
    char name[32];
    std::snprintf(name, sizeof name, "map\\lightmap%d.tbl", zoom + 1);
    return name;
}
